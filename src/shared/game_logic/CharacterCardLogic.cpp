/*
 * Compares what the account holds with the cost of a hero's next level, and turns promotion points
 * into grades at prices from the static data. The check changes nothing, while promotion writes
 * only to the hero it is given.
 */
#include "shared/game_logic/CharacterCardLogic.h"

#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace CharacterCardLogic {
namespace {

const HeroStaticDataRepository& Heroes() {
    return StaticDataRepository::Instance().Heroes();
}

}  // namespace

bool IsCharacterAbleToLevelUp(const UserGameData& data, const HeroData& hero) {
    // The level cap is tested first, so no cost is looked up past it.
    if (!data.Heroes.Contains(hero.InstanceId) || hero.Level >= GameConstants::HeroMaxLevel(hero.Grade))
        return false;
    const HeroReinforcementCostStaticData& cost = Heroes().GetReinforcementCostForTargetLevel(hero.Level + 1);
    return data.Gold >= cost.RequiredGoldsForReinforcement && data.HeroElement >= cost.RequiredElementsForReinforcement;
}

void AcquirePromotionPoints(HeroData& hero, std::int64_t points) {
    hero.PromotionPoint += points;
    while (hero.Grade < GameConstants::IMPLEMENTED_MAX_GRADE) {
        const std::int64_t needed = Heroes().GetHeroPromotionData(hero.Grade).PromotionPointsForNextGrade;
        if (hero.PromotionPoint < needed)
            break;
        // Each grade takes its own price: at prices of 10 and 20, 35 points raise two grades and
        // leave 5.
        hero.PromotionPoint -= needed;
        hero.Grade = static_cast<Grade>(ToNumber(hero.Grade) + 1);
    }
}

}  // namespace CharacterCardLogic
}  // namespace Shared
