/*
 * Turns an effect's type and tier into one line of text on a pill. The type selects the static
 * data, and the tier selects the pair of parameters that goes into its description.
 */
#include "client/ui/lobby/kits/disguise/BaseEffectDisplayer.h"

#include "base/Format.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

BaseEffectDisplayer::BaseEffectDisplayer() {
    SetSize({960, 96});
    ReceivesInput = false;
    _background = &AddImage(*this, "_background");
    _background->SetShape(Theme::PillShape(Color::White));
    _background->StretchOverParent();
    TextStyle style = BodyText().Sized(32).Aligned(TextAlign::Left);
    style.Outline = {};
    _descriptionText = &AddText(*this, "_descriptionText", "", style);
    _descriptionText->StretchOverParent({30, 0, 30, 0});
    _descriptionText->SetColor({0, 0, 0, 1});
}

void BaseEffectDisplayer::Initialize(const Shared::DisguiseEffectData& baseEffectData) {
    const auto& effect = Shared::StaticDataRepository::Instance().Disguises().GetDisguiseEffect(baseEffectData.Type);
    // The tiers of a type share one DescriptionFormat and differ only in this pair. The pair fills
    // placeholders 0 and 1, and the colour name fills placeholder 2.
    const auto [first, second] = effect.ParametersByTier.At(baseEffectData.Tier);
    _descriptionText->SetText(Format(effect.DescriptionFormat, first, second, "black"));
}

}  // namespace Vexel
