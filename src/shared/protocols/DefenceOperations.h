// Space defence: its runs and quick escapes, its rewards, rocket fuel and the space-coin exchange.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/DefenceTypes.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/ShopTypes.h"
#include "shared/types/StageTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/DisguiseKitData.h"
#include "shared/user_data/HeroData.h"
#include "shared/user_data/ModeStatusData.h"
#include "shared/user_data/ShopStatusData.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {

// Rocket fuel has the part here that stamina has for chapters: InsufficientRocketFuel stands where
// EnterChapterResultCode has InsufficientStamina. AlreadyPlaying likewise matches
// AlreadyChapterPlaying.
VEXEL_ENUM(EnterDefenceResultCode, Success, InvalidSession, SystemError, InvalidDefenceNumber, AlreadyPlaying,
           NotClearedPreviousDefence, NotClearedOpenConditionChapter, InsufficientRocketFuel, InsufficientSubHeroes,
           InvalidSpecialDefenceAssignment, NotClearedHighestDefence, AlreadyCompletedToday, NotCandidate);

struct EnterDefenceResponse {
    EnterDefenceResultCode ResultCode{};
    // Shared:: is required wherever a member here is named like its type, as with RocketFuelData
    // below. The bare name would change its meaning within the class, which is an error in C++.
    std::optional<Shared::StagePlayStatus> StagePlayStatus;
    std::optional<int> CurrentStageNumber;
    // Comes as a whole struct, not as a single total like ResultStamina for chapters, so a client
    // takes over all of it at once.
    std::optional<Shared::RocketFuelData> RocketFuelData;
    std::optional<Shared::SpecialDefenceAssignmentStatusData> SpecialDefenceAssignmentStatusData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, StagePlayStatus, CurrentStageNumber, RocketFuelData, SpecialDefenceAssignmentStatusData,
                 UpdatedAchievements)
};

struct EnterDefenceRequest : SessionRequestBase {
    // Has no slash at the end, unlike the paths of the account and chapter calls. The other paths
    // in this file are written the same way, so keep to that form when adding one.
    static constexpr std::string_view Path = "api/Game/EnterDefence";
    using Response = EnterDefenceResponse;

    int DefenceNumber = 0;
    Shared::EnterChapterOption EnterChapterOption{};
    // The braces give the type's default, so a request in which no assignment was chosen still
    // carries a definite value.
    SpecialDefenceAssignmentId SelectedSpecialDefenceAssignment{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, DefenceNumber, EnterChapterOption, SelectedSpecialDefenceAssignment)
};

// Spelled with a small d, unlike the structs around it. A search for FinishDefenceResultCode does
// not find it.
VEXEL_ENUM(FinishdefenceResultCode, Success, InvalidSession, SystemError, InvalidDefenceNumber, NotPlaying,
           NotClearedPreviousDefence);

// Each of the six Reward amounts has a Result partner. With 40 in RewardGold and 1040 in
// ResultGold the run is already part of the total, so a client shows the first and stores the
// second.
struct FinishDefenceResponse {
    FinishdefenceResultCode ResultCode{};
    std::optional<std::int64_t> RewardGold;
    // Not an optional, unlike RewardGold, so it cannot tell an answer without elements from one
    // where none were won. Look at ResultCode first.
    SlotAmounts RewardEquipmentElements;
    std::optional<std::int64_t> RewardMainHeroElements;
    std::optional<std::int64_t> RewardSubHeroElements;
    std::optional<std::int64_t> RewardTemporarySpaceCoins;
    std::optional<std::int64_t> RewardAccountExp;
    std::optional<Shared::AccountLevelUpRewardData> AccountLevelUpRewardData;
    std::optional<std::vector<HeroData>> AcquiredHeroesByLevelUp;
    std::optional<std::int64_t> ResultGold;
    SlotAmounts ResultEquipmentElements;
    std::optional<std::int64_t> ResultMainHeroElements;
    std::optional<std::int64_t> ResultSubHeroElements;
    std::optional<std::int64_t> ResultTemporarySpaceCoins;
    std::optional<int> ResultAccountLevel;
    std::optional<std::int64_t> ResultAccountExp;
    std::optional<int> ClearedHighestDefenceNumber;
    // An int, while the request reports PlayedTime as a float: a run of 95.5 cannot be returned as
    // it was sent.
    std::optional<int> HighestDefenceTime;
    std::optional<Shared::SpecialDefenceAssignmentStatusData> SpecialDefenceAssignmentStatusData;
    std::optional<AchievementUpdates> UpdatedAchievements;
    std::optional<DisguiseKitMap> ResultDisguiseKits;
    // Counts by kit, where FinishChapterResponse has a single DailyCompanionCount.
    std::optional<OrderedMap<DisguiseKitId, int>> DailyCompanionCounts;

    VEXEL_FIELDS(ResultCode, RewardGold, RewardEquipmentElements, RewardMainHeroElements, RewardSubHeroElements,
                 RewardTemporarySpaceCoins, RewardAccountExp, AccountLevelUpRewardData, AcquiredHeroesByLevelUp,
                 ResultGold, ResultEquipmentElements, ResultMainHeroElements, ResultSubHeroElements,
                 ResultTemporarySpaceCoins, ResultAccountLevel, ResultAccountExp, ClearedHighestDefenceNumber,
                 HighestDefenceTime, SpecialDefenceAssignmentStatusData, UpdatedAchievements, ResultDisguiseKits,
                 DailyCompanionCounts)
};

// The client's report of the run. Its numbers start at 0, so one that is not filled in counts as
// nothing gained or beaten.
struct FinishDefenceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/FinishDefence";
    using Response = FinishDefenceResponse;

    int DefenceNumber = 0;
    StagePlayResult PlayResult{};
    std::int64_t GainedGold = 0;
    // One sum for the equipment elements. The answer gives RewardEquipmentElements as SlotAmounts,
    // so it is the answer and not the request that says how they are spread.
    std::int64_t GainedEquipmentElements = 0;
    std::int64_t GainedMainHeroElements = 0;
    std::int64_t GainedSubHeroElements = 0;
    std::int64_t GainedTemporarySpaceCoins = 0;
    float PlayedTime = 0;
    std::int64_t EliminatedBosses = 0;
    std::int64_t EliminatedElites = 0;
    std::int64_t EliminatedMonsters = 0;
    // False unless the client sets it, and it does not name the assignment; that was given in
    // EnterDefenceRequest when the run began.
    bool HasCompletedSpecialDefenceAssignment = false;

    // The base comes first, then the members in the order they are declared. A new member needs
    // its name here as well.
    VEXEL_FIELDS_AFTER(SessionRequestBase, DefenceNumber, PlayResult, GainedGold, GainedEquipmentElements,
                       GainedMainHeroElements, GainedSubHeroElements, GainedTemporarySpaceCoins, PlayedTime,
                       EliminatedBosses, EliminatedElites, EliminatedMonsters, HasCompletedSpecialDefenceAssignment)
};

// Has no code for a wrong defence number because the request sends none. The state without a run
// is NotInStage here but NotPlaying in FinishdefenceResultCode.
VEXEL_ENUM(GiveUpDefenceResultCode, Success, InvalidSession, SystemError, NotInStage);

struct GiveUpDefenceResponse {
    GiveUpDefenceResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

struct GiveUpDefenceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GiveUpDefence";
    using Response = GiveUpDefenceResponse;
};

// NoClearedDefence is for an account that has nothing to collect from yet. The fuel code ends in
// an s here, unlike the one in EnterDefenceResultCode.
VEXEL_ENUM(QuickEnterAndFinishDefenceResultCode, Success, InvalidSession, SystemError, NoClearedDefence,
           NoRemainingChances, InsufficientRocketFuels);

// Unlike FinishDefenceResponse it has no gold, no cleared number or best time, and no disguise
// kits or companion counts. Code that handles both answers cannot rely on those members.
struct QuickEnterAndFinishDefenceResponse {
    QuickEnterAndFinishDefenceResultCode ResultCode{};
    SlotAmounts RewardEquipmentElements;
    std::optional<std::int64_t> RewardMainHeroElements;
    std::optional<std::int64_t> RewardSubHeroElements;
    std::optional<std::int64_t> RewardTemporarySpaceCoins;
    std::optional<std::int64_t> RewardAccountExp;
    std::optional<Shared::AccountLevelUpRewardData> AccountLevelUpRewardData;
    std::optional<std::vector<HeroData>> AcquiredHeroesByLevelUp;
    SlotAmounts ResultEquipmentElements;
    std::optional<std::int64_t> ResultMainHeroElements;
    std::optional<std::int64_t> ResultSubHeroElements;
    std::optional<std::int64_t> ResultTemporarySpaceCoins;
    std::optional<int> ResultAccountLevel;
    std::optional<std::int64_t> ResultAccountExp;
    // Returned together with the fuel because a quick escape is limited twice. NoRemainingChances
    // and InsufficientRocketFuels say which limit was met, and a client should update both.
    std::optional<Shared::QuickEscapeStatusData> QuickEscapeStatusData;
    std::optional<Shared::RocketFuelData> RocketFuelData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, RewardEquipmentElements, RewardMainHeroElements, RewardSubHeroElements,
                 RewardTemporarySpaceCoins, RewardAccountExp, AccountLevelUpRewardData, AcquiredHeroesByLevelUp,
                 ResultEquipmentElements, ResultMainHeroElements, ResultSubHeroElements, ResultTemporarySpaceCoins,
                 ResultAccountLevel, ResultAccountExp, QuickEscapeStatusData, RocketFuelData, UpdatedAchievements)
};

// Collects the rewards of a cleared defence without playing it.
struct QuickEnterAndFinishDefenceRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/QuickEnterAndFinishDefence";
    using Response = QuickEnterAndFinishDefenceResponse;

    // The only thing the caller chooses: no defence number is sent, so the server has to pick the
    // defence. There is no separate refusal for ads, unlike in ResurrectResultCode.
    bool ByWatchingAd = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ByWatchingAd)
};

// A reward that cannot be taken yet and one that was taken before have separate codes, so a
// repeated request can be told from an early one.
VEXEL_ENUM(AcquireDefenceRewardResultCode, Success, InvalidSession, SystemError, InvalidDefenceReward, NotAvailable,
           AlreadyAcquired);

struct AcquireDefenceRewardResponse {
    AcquireDefenceRewardResultCode ResultCode{};
    std::optional<OrderedMap<int, int>> DefenceRewardStatuses;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, DefenceRewardStatuses, AcquiredItemWrapper, UpdatedAchievements)
};

struct AcquireDefenceRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireDefenceReward";
    using Response = AcquireDefenceRewardResponse;

    int DefenceNumber = 0;
    // Has a meaning only together with DefenceNumber, as the two name one reward. Both start at 0,
    // so set both.
    int DefenceRewardIndex = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, DefenceNumber, DefenceRewardIndex)
};

// NotEnoughGem does not say whether paid or free gems ran short; the balances have to show it.
VEXEL_ENUM(RerollSpecialDefenceAssignmentCandidatesResultCode, Success, InvalidSession, SystemError, NotEnoughGem,
           NoRemainingChances);

struct RerollSpecialDefenceAssignmentCandidatesResponse {
    RerollSpecialDefenceAssignmentCandidatesResultCode ResultCode{};
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<Shared::SpecialDefenceAssignmentStatusData> SpecialDefenceAssignmentStatusData;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultPaidGems, ResultFreeGems, SpecialDefenceAssignmentStatusData, UpdatedAchievements)
};

// Sends no wish of its own. The new candidates come back in SpecialDefenceAssignmentStatusData,
// and one of them is chosen later, in EnterDefenceRequest.
struct RerollSpecialDefenceAssignmentCandidatesRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/RerollSpecialDefenceAssignmentCandidates";
    using Response = RerollSpecialDefenceAssignmentCandidatesResponse;
};

// Has a code for used-up chances but none for a lack of money, and the answer returns fuel and no
// currency totals.
VEXEL_ENUM(BuyRocketFuelShopProductResultCode, Success, InvalidSessionInfo, SystemError, NoChancesRemaining);

struct BuyRocketFuelShopProductResponse {
    BuyRocketFuelShopProductResultCode ResultCode{};
    std::optional<Shared::RocketFuelData> RocketFuelData;

    VEXEL_FIELDS(ResultCode, RocketFuelData)
};

// Names no product or amount, so one call stands for one purchase.
struct BuyRocketFuelShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/BuyRocketFuelShopProduct";
    using Response = BuyRocketFuelShopProductResponse;
};

// A second reset has its own code, AlreadyReset, so calling again can be told from a failure.
VEXEL_ENUM(ResetSpaceCoinExchangeShopStatusResultCode, Success, InvalidSession, SystemError,
           InvalidExchangeShopSchedule, AlreadyReset);

// The Converted members tell what was exchanged, the Result members what is held afterwards.
// Adding ConvertedGolds to ResultGolds would count the exchange twice.
struct ResetSpaceCoinExchangeShopStatusResponse {
    ResetSpaceCoinExchangeShopStatusResultCode ResultCode{};
    std::optional<std::int64_t> ConvertedTemporarySpaceCoins;
    std::optional<std::int64_t> ConvertedPermanentSpaceCoins;
    std::optional<std::int64_t> ConvertedGolds;
    std::optional<std::int64_t> ResultTemporarySpaceCoins;
    std::optional<std::int64_t> ResultPermanentSpaceCoins;
    std::optional<std::int64_t> ResultGolds;
    std::optional<SpaceCoinExchangeShopStatusData> SpaceCoinExchangeShopStatus;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ConvertedTemporarySpaceCoins, ConvertedPermanentSpaceCoins, ConvertedGolds,
                 ResultTemporarySpaceCoins, ResultPermanentSpaceCoins, ResultGolds, SpaceCoinExchangeShopStatus,
                 UpdatedAchievements)
};

// Starts a new shop period, converting what is left of the last one's coins.
struct ResetSpaceCoinExchangeShopStatusRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ResetSpaceCoinExchangeShopStatus";
    using Response = ResetSpaceCoinExchangeShopStatusResponse;
};

// Shares the Response of its parent but needs its own Path, because the inherited one would send
// the test call to the normal endpoint.
struct TEST_ResetSpaceCoinExchangeShopStatusRequest : ResetSpaceCoinExchangeShopStatusRequest {
    static constexpr std::string_view Path = "api/Game/TEST_ResetSpaceCoinExchangeShopStatus";

    DateTime TestTime;

    // Goes through the parent's name, which in turn stands on SessionRequestBase, and adds only
    // the time.
    VEXEL_FIELDS_AFTER(ResetSpaceCoinExchangeShopStatusRequest, TestTime)
};

// StatusResetRequired ties this call to ResetSpaceCoinExchangeShopStatus: on that code a client
// has to make the reset first and then ask for the purchase again.
VEXEL_ENUM(PurchaseSpaceCoinExchangeShopProductResultCode, Success, InvalidSession, SystemError, InvalidProduct,
           InvalidExchangeShopSchedule, StatusResetRequired, NoRemainingPurchaseChances, InsufficientSpaceCoins);

struct PurchaseSpaceCoinExchangeShopProductResponse {
    PurchaseSpaceCoinExchangeShopProductResultCode ResultCode{};
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // Temporary and permanent coins are returned separately, although InsufficientSpaceCoins is
    // one code for both. Take over both totals after a purchase.
    std::optional<std::int64_t> ResultTemporarySpaceCoins;
    std::optional<std::int64_t> ResultPermanentSpaceCoins;
    std::optional<SpaceCoinExchangeShopStatusData> SpaceCoinExchangeShopStatus;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, AcquiredItemWrapper, ResultTemporarySpaceCoins, ResultPermanentSpaceCoins,
                 SpaceCoinExchangeShopStatus, UpdatedAchievements)
};

struct PurchaseSpaceCoinExchangeShopProductRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchaseSpaceCoinExchangeShopProduct";
    using Response = PurchaseSpaceCoinExchangeShopProductResponse;

    // No quantity goes with it, so buying a product three times takes three requests.
    SpaceCoinExchangeShopProductId TargetSpaceCoinExchangeShopProduct{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetSpaceCoinExchangeShopProduct)
};

// Keeps the parent's product member and Response; its own Path keeps it off the normal purchase
// endpoint.
struct TEST_PurchaseSpaceCoinExchangeShopProductRequest : PurchaseSpaceCoinExchangeShopProductRequest {
    static constexpr std::string_view Path = "api/Game/TEST_PurchaseSpaceCoinExchangeShopProduct";

    DateTime TestTime;

    // The product is covered by the parent's list and must not be named here again.
    VEXEL_FIELDS_AFTER(PurchaseSpaceCoinExchangeShopProductRequest, TestTime)
};

}  // namespace Shared
