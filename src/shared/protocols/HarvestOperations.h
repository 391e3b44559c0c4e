// The harvest, which gathers rewards while the player is away.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HarvestStatusData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {

// Moves the rewards of the harvest to the player in two steps, with a quick harvest beside them.
// Calculating brings the HarvestStatusData up to date, and acquiring then pays out;
// NeedCalculation sends the caller back to the first step, while NotNeedCalculation says there was
// nothing to work out. The quick harvest has no such code and is limited by stamina, ads and
// remaining chances instead. Both payouts return what was gained next to the resulting balances,
// so the client can show the one and store the other.
VEXEL_ENUM(CalculateHarvestRewardResultCode, Success, InvalidSession, SystemError, NotNeedCalculation,
           InvalidHarvestReward);

struct CalculateHarvestRewardResponse {
    CalculateHarvestRewardResultCode ResultCode{};
    // The only payload, since calculating pays nothing out: no balance changes until the reward is
    // acquired.
    std::optional<HarvestStatusData> HarvestStatus;

    VEXEL_FIELDS(ResultCode, HarvestStatus)
};

struct CalculateHarvestRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CalculateHarvestReward/";
    using Response = CalculateHarvestRewardResponse;
};

// Shifts the time by an offset, so a long absence can be tried without waiting. It hides Path but
// keeps the inherited Response, so the answer is read just like the ordinary one.
struct TEST_CalculateHarvestRewardRequest : CalculateHarvestRewardRequest {
    static constexpr std::string_view Path = "api/Game/TEST_CalculateHarvestReward/";

    TimeSpan OffsetToFuture;

    VEXEL_FIELDS_AFTER(CalculateHarvestRewardRequest, OffsetToFuture)
};

VEXEL_ENUM(AcquireHarvestRewardResultCode, Success, InvalidSession, SystemError, NeedCalculation, InvalidRequest,
           InvalidHarvestReward);

struct AcquireHarvestRewardResponse {
    AcquireHarvestRewardResultCode ResultCode{};
    std::optional<int> ResultStamina;
    // Travels with ResultStamina. Store the two together, because a new amount beside an old time
    // would not describe the same moment.
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<HarvestStatusData> HarvestStatus;
    // The HarvestReward fields are gains and the Result fields further down are totals. With 1000
    // golds before and 200 gained, HarvestRewardGolds is 200 and ResultGolds 1200, provided
    // nothing else paid golds; a level-up in the same answer may bring its own reward.
    std::optional<std::int64_t> HarvestRewardGolds;
    std::optional<std::int64_t> HarvestRewardGems;
    std::optional<std::int64_t> HarvestRewardAccountExps;
    std::optional<std::int64_t> HarvestRewardSupplyBoxes;
    std::optional<std::int64_t> HarvestRewardRareSupplyBoxes;
    std::optional<std::int64_t> HarvestRewardCharacterTickets;
    std::optional<std::int64_t> HarvestRewardArmorTickets;
    std::optional<std::int64_t> HarvestRewardGlovesTickets;
    std::optional<std::int64_t> HarvestRewardShoesTickets;
    std::optional<std::int64_t> HarvestRewardNecklaceTickets;
    std::optional<std::int64_t> HarvestRewardRingTickets;
    // Equipment has no matching Result field, so these entries have to be added to the inventory,
    // whereas the currencies are overwritten with their totals.
    std::optional<std::vector<EquipmentData>> HarvestRewardEquipments;
    std::optional<int> ResultAccountLevel;
    std::optional<std::int64_t> ResultAccountExp;
    // Filled apart from the harvest gains, so that the client can present a level-up by itself.
    std::optional<AccountLevelUpRewardData> LevelUpRewardData;
    // Heroes gained through the level-up are not among the harvest rewards and have to be added to
    // the collection separately.
    std::optional<std::vector<HeroData>> AcquiredHeroesByLevelUp;
    std::optional<std::int64_t> ResultGolds;
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    // No harvest reward field corresponds to this balance, so a change in it cannot be explained
    // from the HarvestReward values alone.
    std::optional<std::int64_t> ResultResurrectionCoins;
    std::optional<std::int64_t> ResultSupplyBoxes;
    std::optional<std::int64_t> ResultRareSupplyBoxes;
    std::optional<std::int64_t> ResultCharacterTickets;
    std::optional<std::int64_t> ResultArmorTickets;
    std::optional<std::int64_t> ResultGlovesTickets;
    std::optional<std::int64_t> ResultShoesTickets;
    std::optional<std::int64_t> ResultNecklaceTickets;
    std::optional<std::int64_t> ResultRingTickets;
    std::optional<AchievementUpdates> UpdatedAchievements;

    // With this many members the list is easy to get out of step: a new reward needs its gain
    // field, usually a balance field, and both names here.
    VEXEL_FIELDS(ResultCode, ResultStamina, StaminaLastUsedAt, HarvestStatus, HarvestRewardGolds, HarvestRewardGems,
                 HarvestRewardAccountExps, HarvestRewardSupplyBoxes, HarvestRewardRareSupplyBoxes,
                 HarvestRewardCharacterTickets, HarvestRewardArmorTickets, HarvestRewardGlovesTickets,
                 HarvestRewardShoesTickets, HarvestRewardNecklaceTickets, HarvestRewardRingTickets,
                 HarvestRewardEquipments, ResultAccountLevel, ResultAccountExp, LevelUpRewardData,
                 AcquiredHeroesByLevelUp, ResultGolds, ResultPaidGems, ResultFreeGems, ResultResurrectionCoins,
                 ResultSupplyBoxes, ResultRareSupplyBoxes, ResultCharacterTickets, ResultArmorTickets,
                 ResultGlovesTickets, ResultShoesTickets, ResultNecklaceTickets, ResultRingTickets, UpdatedAchievements)
};

struct AcquireHarvestRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireHarvestReward/";
    using Response = AcquireHarvestRewardResponse;
};

// Derives from the acquiring request, not from the calculating test request, so an offset given
// there is not carried over and has to be set again.
struct TEST_AcquireHarvestRewardRequest : AcquireHarvestRewardRequest {
    static constexpr std::string_view Path = "api/Game/TEST_AcquireHarvestReward/";

    TimeSpan OffsetToFuture;

    VEXEL_FIELDS_AFTER(AcquireHarvestRewardRequest, OffsetToFuture)
};

// Tells a missing resource from a used-up allowance: InsufficientStamina may pass with time, while
// AlreadyWatchedAd rules out the ad route and NoQuickHarvestChancesLeft reports that no chance
// remains.
VEXEL_ENUM(AcquireQuickHarvestRewardResultCode, Success, InvalidSession, SystemError, InsufficientStamina,
           AlreadyWatchedAd, NoQuickHarvestChancesLeft, InvalidQuickHarvestReward);

struct AcquireQuickHarvestRewardResponse {
    AcquireQuickHarvestRewardResultCode ResultCode{};
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<HarvestStatusData> HarvestStatus;
    // Same layout as the ordinary harvest but with the QuickHarvestReward prefix. The two structs
    // are unrelated types, so shared client code needs a template or a conversion, and a reward
    // added to one has to be added to the other by hand.
    std::optional<std::int64_t> QuickHarvestRewardGolds;
    std::optional<std::int64_t> QuickHarvestRewardGems;
    std::optional<std::int64_t> QuickHarvestRewardAccountExps;
    std::optional<std::int64_t> QuickHarvestRewardSupplyBoxes;
    std::optional<std::int64_t> QuickHarvestRewardRareSupplyBoxes;
    std::optional<std::int64_t> QuickHarvestRewardCharacterTickets;
    std::optional<std::int64_t> QuickHarvestRewardArmorTickets;
    std::optional<std::int64_t> QuickHarvestRewardGlovesTickets;
    std::optional<std::int64_t> QuickHarvestRewardShoesTickets;
    std::optional<std::int64_t> QuickHarvestRewardNecklaceTickets;
    std::optional<std::int64_t> QuickHarvestRewardRingTickets;
    std::optional<std::vector<EquipmentData>> QuickHarvestRewardEquipments;
    std::optional<int> ResultAccountLevel;
    std::optional<std::int64_t> ResultAccountExp;
    std::optional<AccountLevelUpRewardData> LevelUpRewardData;
    std::optional<std::vector<HeroData>> AcquiredHeroesByLevelUp;
    std::optional<std::int64_t> ResultGolds;
    // Compare the sum of both gem balances with the gain, because QuickHarvestRewardGems does not
    // say which of the two it went to.
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<std::int64_t> ResultResurrectionCoins;
    std::optional<std::int64_t> ResultSupplyBoxes;
    std::optional<std::int64_t> ResultRareSupplyBoxes;
    std::optional<std::int64_t> ResultCharacterTickets;
    std::optional<std::int64_t> ResultArmorTickets;
    std::optional<std::int64_t> ResultGlovesTickets;
    std::optional<std::int64_t> ResultShoesTickets;
    std::optional<std::int64_t> ResultNecklaceTickets;
    std::optional<std::int64_t> ResultRingTickets;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultStamina, StaminaLastUsedAt, HarvestStatus, QuickHarvestRewardGolds,
                 QuickHarvestRewardGems, QuickHarvestRewardAccountExps, QuickHarvestRewardSupplyBoxes,
                 QuickHarvestRewardRareSupplyBoxes, QuickHarvestRewardCharacterTickets, QuickHarvestRewardArmorTickets,
                 QuickHarvestRewardGlovesTickets, QuickHarvestRewardShoesTickets, QuickHarvestRewardNecklaceTickets,
                 QuickHarvestRewardRingTickets, QuickHarvestRewardEquipments, ResultAccountLevel, ResultAccountExp,
                 LevelUpRewardData, AcquiredHeroesByLevelUp, ResultGolds, ResultPaidGems, ResultFreeGems,
                 ResultResurrectionCoins, ResultSupplyBoxes, ResultRareSupplyBoxes, ResultCharacterTickets,
                 ResultArmorTickets, ResultGlovesTickets, ResultShoesTickets, ResultNecklaceTickets, ResultRingTickets,
                 UpdatedAchievements)
};

struct AcquireQuickHarvestRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireQuickHarvestReward/";
    using Response = AcquireQuickHarvestRewardResponse;

    // Chooses how the quick harvest is claimed. It starts as false, so a caller that forgets to
    // set it asks for the route without an ad.
    bool ByWatchingAd = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ByWatchingAd)
};

}  // namespace Shared
