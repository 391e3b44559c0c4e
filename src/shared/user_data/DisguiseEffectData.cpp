/*
 * Looks up the static data of a rolled effect by its type and builds the effect's text from that
 * record and the tier, so the object itself holds only type and tier.
 */
#include "shared/user_data/DisguiseEffectData.h"

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Shared {
namespace {

const DisguiseEffectStaticData& StaticDataOf(DisguiseEffectType type) {
    return StaticDataRepository::Instance().Disguises().GetDisguiseEffect(type);
}

std::string_view ColourOf(DisguiseEffectTier tier) {
    switch (tier) {
        case DisguiseEffectTier::Low: return "green";
        case DisguiseEffectTier::Medium: return "blue";
        case DisguiseEffectTier::High: return "red";
        default: return "black";
    }
}

}  // namespace

DisguiseEffectData::DisguiseEffectData(DisguiseEffectType type, DisguiseEffectTier tier) : Type(type), Tier(tier) {
    // Only this constructor checks; a later assignment to Type does not pass through here.
    if (type == DisguiseEffectType::Invalid)
        throw ArgumentException("Invalid 타입의 변장 효과 데이터는 생성할 수 없습니다.");
}

bool DisguiseEffectData::IsCrownDisguiseEffect() const {
    return StaticDataOf(Type).IsCrownDisguiseEffect;
}

std::string DisguiseEffectData::Description() const {
    const DisguiseEffectStaticData& effect = StaticDataOf(Type);
    // The format takes its arguments by position: {0} and {1} are the two parameters of the tier,
    // {2} is the colour name from ColourOf.
    const auto [first, second] = effect.ParametersByTier.GetOr(Tier);
    return Format(effect.DescriptionFormat, first, second, ColourOf(Tier));
}

}  // namespace Shared
