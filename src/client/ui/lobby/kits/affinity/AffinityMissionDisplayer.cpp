/*
 * Lays out a pill with a description, a count and a check mark, all built once in the constructor.
 * Initialize then rewrites the three labels from its arguments and keeps none of them, so a
 * changed count needs another call.
 */
#include "client/ui/lobby/kits/affinity/AffinityMissionDisplayer.h"

#include "base/Format.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

AffinityMissionDisplayer::AffinityMissionDisplayer() {
    SetSize({960, 70});
    ReceivesInput = false;
    Image& background = AddImage(*this, "_background");
    background.SetShape(Theme::PillShape(Theme::Colors::Inset));
    background.StretchOverParent();
    _descriptionText = &AddText(*this, "_descriptionText", "", CaptionText().Aligned(TextAlign::Left),
                                {.Size = {700, 64}, .Pin = {Anchor::Left, {30, 0}}, .Input = false});
    _progressText = &AddText(*this, "_progressText", "", NumberText().Sized(30).OnOneLine(),
                             {.Size = {110, 60}, .Pin = {Anchor::Right, {-90, 0}}, .Input = false});
    _check = &AddText(*this, "_check", "✅", CaptionText().OnOneLine(),
                      {.Size = {56, 56}, .Pin = {Anchor::Right, {-24, 0}}, .Input = false});
}

void AffinityMissionDisplayer::Initialize(const std::string& descriptionText, int currentCount, int maxCount) {
    _descriptionText->SetText(descriptionText);
    _progressText->SetText(Format("{0}/{1}", currentCount, maxCount));
    // Reaching the maximum is enough and passing it does no harm: with a maximum of 3, counts 3
    // and 4 show the check and 2 does not. The count itself is printed unclamped, as in 4/3.
    _check->SetEnabled(currentCount >= maxCount);
}

}  // namespace Vexel
