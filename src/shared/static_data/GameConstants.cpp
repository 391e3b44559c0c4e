/*
 * Answers rule questions that need a small table or a choice, beside the plain constants of the
 * header. Lookups by grade or rarity throw for a value they do not list, whereas the lookup by
 * event name falls back to the standard dice.
 */
#include "shared/static_data/GameConstants.h"

#include "base/Errors.h"
#include "base/Format.h"

namespace Shared::GameConstants {

int HeroMaxLevel(Grade grade) {
    using enum Grade;
    static constexpr std::pair<Grade, int> MaxLevels[] = {
        {D, 10}, {C, 20}, {B, 30}, {A, 50}, {A1, 60}, {A2, 70}, {S, 80}, {S1, 90}, {S2, 100}, {S3, 110}, {SS, 150},
    };
    for (const auto& [candidate, maxLevel] : MaxLevels)
        if (candidate == grade)
            return maxLevel;
    // Reached by a grade that has no row in the table, so a new grade needs one before a hero can
    // have it.
    throw NotImplementedException(Format("{0} 구현 안 됨.", grade));
}

int EquipmentMaxLevel(Grade grade) {
    return HeroMaxLevel(grade);
}

Grade InitialGrade(Rarity rarity) {
    switch (rarity) {
        case Rarity::Common: return Grade::D;
        case Rarity::Special: return Grade::A;
    }
    throw NotImplementedException(Format("{0} 구현 안 됨.", rarity));
}

RewardItemType GetBoardGameDiceRewardItemType(std::string_view eventName) {
    static constexpr std::pair<std::string_view, RewardItemType> DiceByEvent[] = {
        {FIRSTYEAR_EVENT_A_NAME, RewardItemType::BoardGameDiceA},
        {FIRSTYEAR_EVENT_B_NAME, RewardItemType::BoardGameDiceB},
        {OSTREL2_EVENT_A_NAME, RewardItemType::BoardGameCardA},
        {OSTREL2_EVENT_B_NAME, RewardItemType::BoardGameCardB},
        {CINDERGRAVE_EVENT_A_NAME, RewardItemType::CindergraveBoardGameDiceA},
        {CINDERGRAVE_EVENT_B_NAME, RewardItemType::CindergraveBoardGameDiceB},
    };
    for (const auto& [name, dice] : DiceByEvent)
        if (name == eventName)
            return dice;
    return RewardItemType::BoardGameDice;
}

std::int64_t MoonCandyShoopGetRequiredGemsForCatalogReroll(int currentRerollCountByGem) {
    // Any count but 0 costs 500, so the lower price returns only when the caller's counter is back
    // at 0.
    return currentRerollCountByGem == 0 ? 300 : 500;
}

}  // namespace Shared::GameConstants
