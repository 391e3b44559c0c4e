/*
 * Plays one tween sequence over a heart and a label that share a body widget: the two images fade
 * on their own while the body carries both upwards. DisplayPointUp can be called repeatedly,
 * because it finishes the previous run and resets colour and position before it starts the next.
 */
#include "client/ui/lobby/kits/affinity/AffinityPointUpDisplayer.h"

#include "base/Format.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/affinity/AffinityLevelDisplayer.h"
#include "engine/tween/Tweens.h"

namespace Vexel {

using namespace ScreenKit;

AffinityPointUpDisplayer::AffinityPointUpDisplayer() {
    SetSize({300, 300});
    ReceivesInput = false;
    _displayerBody = &Place(AddChild<Widget>("_displayerBody"), {.Size = {260, 90}, .Pin = {Anchor::Center, {}}});
    _displayerBody->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 8, .Horizontal = Align::Center, .Vertical = Align::Center});
    _heartImage = &AddImage(*_displayerBody, "_heartImage", {.Size = {72, 72}, .Input = false});
    _heartImage->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(AffinityLevelDisplayer::ACTIVE_HEART_PATH));
    _pointUpText = &AddText(*_displayerBody, "_pointUpText", "", NumberText().OnOneLine(), {.Size = {160, 80}});
}

// Hides the floater through alpha 0 and leaves the widgets active. DisplayPointUp sets the same
// start values itself.
void AffinityPointUpDisplayer::Initialize() {
    _heartImage->SetColor({1, 1, 1, 0});
    _pointUpText->SetColor({1, 1, 1, 0});
    _displayerBody->SetAnchoredPosition({0, 0});
}

void AffinityPointUpDisplayer::DisplayPointUp(std::int64_t point) {
    // Has to come before the resets below: completing the old sequence puts its end values in
    // place, alpha 0 and y 195, and these would otherwise overwrite the new start.
    _pointUpSequence.Complete();
    _pointUpText->SetText(Format("+ {0}", point));
    _heartImage->SetColor({1, 1, 1, 0});
    _pointUpText->SetColor({1, 1, 1, 0});
    _displayerBody->SetAnchoredPosition({0, 0});
    // Append starts after all steps so far, Join runs beside the last appended one. The 1.0 s move
    // outlasts the 0.5 s fades, so the second group starts at 1.0 s.
    _pointUpSequence = Tweens::Sequence(*this)
                           .Append(Tweens::Fade(*_heartImage, 1, 0.5f).SetEase(Ease::OutQuart))
                           .Join(Tweens::Fade(*_pointUpText, 1, 0.5f).SetEase(Ease::OutQuart))
                           .Join(Tweens::AnchorMove(*_displayerBody, Vec2{0, 75}, 1.0f).SetEase(Ease::OutQuart))
                           .Append(Tweens::AnchorMove(*_displayerBody, Vec2{0, 195}, 0.5f).SetEase(Ease::InQuart))
                           .Join(Tweens::Fade(*_heartImage, 0, 0.5f).SetEase(Ease::InQuart))
                           .Join(Tweens::Fade(*_pointUpText, 0, 0.5f).SetEase(Ease::InQuart));
}

}  // namespace Vexel
