// The counters that missions are measured against. Each needs a row in the sheet Achievements.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Gives each counter a fixed number, counting up by one from the last value written out. The run
// from ClearMainChapter at 0 ends with ParticipatedRankingSeasonCount at 48; RecoveryEmail then
// jumps to 76 and ConsumeMoonCandy to 85. The values are therefore not dense: an array indexed by
// them needs 86 places, not one per name. A name inserted mid-run would renumber the names after
// it, up to the next written value.
VEXEL_ENUM(AchievementId, ClearMainChapter = 0, EnterMainChapter, ClearChapterChallenge, EnterRaid, EnterDefence,
           EnterDungeon, KillMonsters, KillBosses, Attend, ConsumeGold, ConsumeGem, ConsumeStamina, ConsumeEventDice,
           ConsumeSupplyBox, BuyLegendarySupplyBox, BuyDailyShopProduct, BuyDailyShopFreeGem, BuyDailyShopFreeStarCandy,
           BuyCharacterPiece, AcquireHarvestReward, AcquireQuickHarvestReward, AcquireConquestReward, SpinRoulette,
           CompleteDailyMission, ReinforceHero, ReinforceEquipment, CombineEquipment, ResearchBasicEvolution,
           ResearchSpecialEvolution, EquipArmor, EquipGloves, EquipShoes, EquipNecklace, EquipRing, EquipEpicEquipment,
           ReinforcedHighestArmorLevel, ReinforcedHighestGlovesLevel, ReinforcedHighestShoesLevel,
           ReinforcedHighestNecklaceLevel, ReinforcedHighestRingLevel, ReinforcedHighestZavodLevel,
           ReinforcedHighestAlphaLevel, SelectAlpha, SelectDireraz, SelectDice, SelectedSubHeroes,
           ClearedHighestMainChapter, HighestChapter1SurvivalTime, ParticipatedRankingSeasonCount, RecoveryEmail = 76,
           ConsumeMoonCandy = 85);

}  // namespace Shared
