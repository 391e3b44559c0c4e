// Roles in a guild, what its members earn for it and what it grants them.
#pragma once

#include "base/Enum.h"

namespace Shared {

// Numbers guild roles and the effects and contributions tied to a guild. Roles rise with rank,
// Member at 0 to Leader at 2, so they can be compared by value. The reputation and ranking effects
// are separate lists that both start at 0, so a bare number is ambiguous without its type.
VEXEL_ENUM(GuildMemberRole, Member = 0, Deputy, Leader);

VEXEL_ENUM(ReputationEffectType, AddMaxHp = 0, AddAttackPower, AddAddAttackPowerAndMaxHp,
           RecoverHpOverTimeOnBossAppears, AcquireDailyStamina, AcquireDailyGem1, AcquireDailyGem2,
           AcquireDailyRocketFuel, IncreaseQuickHarvestChance, IncreaseQuickEscapeChance,
           IncreaseMaxMainChapterRewardMultiplier, IncreaseMaxMemberCount);

VEXEL_ENUM(GuildRankingEffectType, CreateExpMagnetOnEnterStage = 0, IncreaseSkillRefreshChance, IncreaseRocketMaxHp,
           IncreaseSkillRefreshChanceOnKillBoss, AcquireShieldOnOnAcquiredHeart, CreateSkillBoxOnLevelUp,
           IncreaseResurrectionCount);

// The values run from 0 to QuickHarvest at 14, then ConsumeEventDice is 25. A table indexed by
// category needs 26 places although there are only 16 names.
VEXEL_ENUM(ContributionPointCategory, ClearMainChapter1 = 0, ClearMainChapter2, ClearMainChapter3,
           ClearChapterChallenge, ClearRaid, ClearDefence, ClearDungeon, SpinRoulette, BuyDailyShopProduct,
           BuyGoldShopProduct, BuyStaminaShopProduct, OpenNormalSupplyBox, OpenRareSupplyBox, OpenLegendarySupplyBox,
           QuickHarvest, ConsumeEventDice = 25);

}  // namespace Shared
