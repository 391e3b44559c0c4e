// Missions, passes and adventures.
#pragma once

#include "base/Enum.h"
#include "base/Time.h"

namespace Shared {

// Identifies missions, adventures and passes, and holds one small record that ties a battle pass
// to a starting time. Normal missions are named by period, then by what is counted, then by level,
// while event and battle pass missions put the event or pass first. Several lists here run in
// parallel and have to be changed together. NormalMissionType itself counts from Lifetime to
// Daily, the reverse of PeriodicContentType.
VEXEL_ENUM(NormalMissionType, Lifetime = 0, Weekly, Daily);

// Daily missions take 0 to 7, weekly ones 8 to 15, and the lifetime ones everything from 16 up, so
// a new daily or weekly mission cannot join its block without moving the next. Lifetime numbers
// have gaps, for example from 28 to 51 and from 135 to 156, so looping over the range meets values
// with no name. Levels need not be in number order either: Lifetime_ClearMainChapter_Level1 is
// 123, while Level2 is 27 and Level3 is 28. Reach the next level by name, not by adding one.
VEXEL_ENUM(NormalMissionId, Daily_Attend = 0, Daily_EnterMainChapter, Daily_KillMonsters, Daily_AcquireHarvestReward,
           Daily_BuyDailyShopProduct, Daily_ReinforceEquipment, Daily_ConsumeSupplyBox, Daily_EnterRaid, Weekly_Attend,
           Weekly_ClearMainChapter, Weekly_KillMonsters, Weekly_KillBosses, Weekly_CombineEquipment, Weekly_ConsumeGem,
           Weekly_ConsumeStamina, Weekly_CompleteDailyMission, Lifetime_ClearedHighestMainChapter_Level1,
           Lifetime_ClearedHighestMainChapter_Level2, Lifetime_AcquireHarvestReward_Level1,
           Lifetime_ClearedHighestMainChapter_Level3, Lifetime_ClearedHighestMainChapter_Level4 = 20,
           Lifetime_KillMonsters_Level1, Lifetime_KillMonsters_Level2, Lifetime_KillMonsters_Level3,
           Lifetime_KillBosses_Level1, Lifetime_KillBosses_Level2, Lifetime_KillBosses_Level3,
           Lifetime_ClearMainChapter_Level2, Lifetime_ClearMainChapter_Level3, Lifetime_EquipArmor_OnlyOnce = 51,
           Lifetime_EquipGloves_OnlyOnce, Lifetime_ReinforcedHighestAlphaLevel_Level1,
           Lifetime_ReinforcedHighestArmorLevel_Level1 = 55, Lifetime_ReinforcedHighestGlovesLevel_Level1,
           Lifetime_ResearchBasicEvolution_Level1 = 60, Lifetime_ResearchBasicEvolution_Level2,
           Lifetime_ResearchBasicEvolution_Level3, Lifetime_ResearchSpecialEvolution_Level1,
           Lifetime_ResearchSpecialEvolution_Level2, Lifetime_ResearchSpecialEvolution_Level3,
           Lifetime_SelectAlpha_OnlyOnce, Lifetime_SelectDireraz_OnlyOnce, Lifetime_AcquireConquestReward_Level1,
           Lifetime_AcquireConquestReward_Level2, Lifetime_AcquireConquestReward_Level3,
           Lifetime_AcquireConquestReward_Level4, Lifetime_AcquireConquestReward_Level5,
           Lifetime_AcquireConquestReward_Level6, Lifetime_AcquireConquestReward_Level7,
           Lifetime_AcquireConquestReward_Level8, Lifetime_AcquireConquestReward_Level9,
           Lifetime_HighestChapter1SurvivalTime_Level1, Lifetime_ParticipatedRankingSeasonCount_Level1 = 87,
           Lifetime_AcquireQuickHarvestReward_Level1, Lifetime_CombineEquipment_Level1,
           Lifetime_ReinforecHighestZavodLevel_Level1, Lifetime_BuyLegendarySupplyBox_Level1,
           Lifetime_BuyCharacterPiece_Level1, Lifetime_BuyDailyShopFreeStarCandy_OnlyOnce = 94,
           Lifetime_EquipRing_OnlyOnce, Lifetime_EquipNecklace_OnlyOnce, Lifetime_EquipShoes_OnlyOnce,
           Lifetime_ReinforcedHighestShoesLevel_Level1, Lifetime_ReinforcedHighestNecklaceLevel_Level1,
           Lifetime_ReinforcedHighestRingLevel_Level1 = 100, Lifetime_BuyDailyShopFreeGem_OnlyOnce,
           Lifetime_SelectDice_OnlyOnce, Lifetime_EquipEpicEquipment_OnlyOnce, Lifetime_RecoveryEmail_OnlyOnce = 121,
           Lifetime_ConsumeSupplyBox_Level1, Lifetime_ClearMainChapter_Level1, Lifetime_SelectedSubHeroes_Level1 = 134,
           Lifetime_EnterDefence_Level1, Lifetime_ReinforceHero_OnlyOnce = 156);

// Every event contributes four missions in the same order: attend, enter a chapter, kill monsters,
// collect harvest. The value divided by 4 gives the event and the remainder the kind:
// Tavick_KillMonsters is 6, so event 1, kind 2. A new event needs all four to keep this.
VEXEL_ENUM(EventMissionId, Ostrel_Attend = 0, Ostrel_EnterMainChapter, Ostrel_KillMonsters, Ostrel_AcquireHarvestReward,
           Tavick_Attend, Tavick_EnterMainChapter, Tavick_KillMonsters, Tavick_AcquireHarvestReward, Pellow_Attend,
           Pellow_EnterMainChapter, Pellow_KillMonsters, Pellow_AcquireHarvestReward, FirstYear_Attend,
           FirstYear_EnterMainChapter, FirstYear_KillMonsters, FirstYear_AcquireHarvestReward, Ostrel2_Attend,
           Ostrel2_EnterMainChapter, Ostrel2_KillMonsters, Ostrel2_AcquireHarvestReward, Ostrel2B_Attend,
           Ostrel2B_EnterMainChapter, Ostrel2B_KillMonsters, Ostrel2B_AcquireHarvestReward, Cindergrave_Attend,
           Cindergrave_EnterMainChapter, Cindergrave_KillMonsters, Cindergrave_AcquireHarvestReward);

// Level and chapter adventures are interleaved: LevelAdventure_03 is 2, ChapterAdventure_01 is 3,
// and LevelAdventure_04 is 6. The goal therefore cannot be told from a single threshold on the
// value.
VEXEL_ENUM(AdventureId, LevelAdventure_01 = 0, LevelAdventure_02, LevelAdventure_03, ChapterAdventure_01,
           ChapterAdventure_02, ChapterAdventure_03, LevelAdventure_04, LevelAdventure_05, ChapterAdventure_04,
           ChapterAdventure_05, ChapterAdventure_06);

VEXEL_ENUM(AdventureGoal, AccountLevel = 0, MainChapter);

VEXEL_ENUM(AdventureType, Normal = 0, Advanced, Premium);

// BattlePassMissionGroup and BattlePassRewardGroup repeat these names in this order, so equal
// numbers mean the same pass in all three. A new pass belongs at the same place in each.
VEXEL_ENUM(BattlePassId, ZodovevoFestival = 0, FullMoonFestival, ZiduvSparklingInvasion, YoyoXmas, OstrelEvent,
           TavickEvent, TimeRulerEquipmentPass, FullMoonMegaDeal, LunarNewYearFestival);

// One season of a battle pass: a pass that repeats starts its progress afresh each time.
struct BattlePassSeason {
    // Starts at zero, which is ZodovevoFestival and not an empty mark, because BattlePassId has no
    // Invalid. The same Id can occur in several seasons, so it does not identify one by itself.
    BattlePassId Id{};
    // Tells apart two seasons that share an Id, so progress has to be matched on both fields.
    DateTime BeginAt;
};

// Twelve missions per pass, four kinds of three levels each. OstrelEvent_KillMonsters_Level2 is 12
// for the second block, 6 for the third kind and 1 for the level: 19. The block does not follow
// from BattlePassId, where OstrelEvent is 4.
VEXEL_ENUM(BattlePassMissionId, ZodovevoFestival_Attend_Level1 = 0, ZodovevoFestival_Attend_Level2,
           ZodovevoFestival_Attend_Level3, ZodovevoFestival_EnterMainChapter_Level1,
           ZodovevoFestival_EnterMainChapter_Level2, ZodovevoFestival_EnterMainChapter_Level3,
           ZodovevoFestival_KillMonsters_Level1, ZodovevoFestival_KillMonsters_Level2,
           ZodovevoFestival_KillMonsters_Level3, ZodovevoFestival_ConsumeStamina_Level1,
           ZodovevoFestival_ConsumeStamina_Level2, ZodovevoFestival_ConsumeStamina_Level3, OstrelEvent_Attend_Level1,
           OstrelEvent_Attend_Level2, OstrelEvent_Attend_Level3, OstrelEvent_EnterMainChapter_Level1,
           OstrelEvent_EnterMainChapter_Level2, OstrelEvent_EnterMainChapter_Level3, OstrelEvent_KillMonsters_Level1,
           OstrelEvent_KillMonsters_Level2, OstrelEvent_KillMonsters_Level3, OstrelEvent_ConsumeStamina_Level1,
           OstrelEvent_ConsumeStamina_Level2, OstrelEvent_ConsumeStamina_Level3);

VEXEL_ENUM(BattlePassMissionGroup, ZodovevoFestival = 0, FullMoonFestival, ZiduvSparklingInvasion, YoyoXmas,
           OstrelEvent, TavickEvent, TimeRulerEquipmentPass, FullMoonMegaDeal, LunarNewYearFestival);

VEXEL_ENUM(BattlePassRewardGroup, ZodovevoFestival = 0, FullMoonFestival, ZiduvSparklingInvasion, YoyoXmas, OstrelEvent,
           TavickEvent, TimeRulerEquipmentPass, FullMoonMegaDeal, LunarNewYearFestival);

// Premium is 1 here but 2 in AdventureType, so the two reward tracks cannot share a number.
VEXEL_ENUM(BattlePassRewardType, Free = 0, Premium);

// Each round adds three passes in the order plain, Hyper, Special, so a value is 3 * round +
// variant, both counted from 0. Ostrel_Hyper3 is 3 * 2 + 1 = 7. The digit in the name is the
// round, not the value: Ostrel2 is 3.
VEXEL_ENUM(LinearPassId, Ostrel = 0, Ostrel_Hyper, Ostrel_Special, Ostrel2, Ostrel_Hyper2, Ostrel_Special2, Ostrel3,
           Ostrel_Hyper3, Ostrel_Special3);

}  // namespace Shared
