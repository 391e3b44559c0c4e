// What is on sale for a time: limited and periodic offers, and subscriptions.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/ShopTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/HarvestStatusData.h"
#include "shared/user_data/ModeStatusData.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {

// Defines the messages for starting a limited sale, paying for offers and subscriptions with gems,
// and claiming a subscription's daily reward. A limited offer takes two calls in order, first the
// one that starts its sale and then the purchase, which has a SaleNotStarted code for the wrong
// order. Purchase answers bring back gem balances and acquired items, and some add further state
// that a bought product can change, so a client can update itself from the answer. The TEST_
// variants shift the time by adding one field to the normal request.
VEXEL_ENUM(StartLimitedTimeIAPProductSaleResultCode, Success, InvalidSession, SystemError, SaleAlreadyStarted,
           NotRepurchasable, BeforeOpeningDay, NotInSaleDuration);

struct StartLimitedTimeIAPProductSaleResponse {
    StartLimitedTimeIAPProductSaleResultCode ResultCode{};
    // Absent unless the answer carries it, so a caller must not assume a running sale from
    // ResultCode's default, which is Success.
    std::optional<Shared::LimitedTimeIAPProductStatusData> LimitedTimeIAPProductStatusData;

    VEXEL_FIELDS(ResultCode, LimitedTimeIAPProductStatusData)
};

struct StartLimitedTimeIAPProductSaleRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/StartLimitedTimeIAPProductSale";
    using Response = StartLimitedTimeIAPProductSaleResponse;

    LimitedTimeIAPProductId TargetLimitedTimeIAPProduct{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetLimitedTimeIAPProduct)
};

// Shares Response with the normal request; only Path and the added time differ.
struct TEST_StartLimitedTimeIAPProductSaleRequest : StartLimitedTimeIAPProductSaleRequest {
    static constexpr std::string_view Path = "api/Game/TEST_StartLimitedTimeIAPProductSale";

    DateTime TestTime;

    VEXEL_FIELDS_AFTER(StartLimitedTimeIAPProductSaleRequest, TestTime)
};

// The numbers are particular to this enum: NotEnoughGem counts as 7 here but as 4 in
// PurchaseSubscriptionByGemResultCode. Handle the codes by name.
VEXEL_ENUM(PurchaseLimitedTimeIAPProductByGemResultCode, Success, InvalidSession, SystemError, SaleNotStarted,
           SaleEnded, AlreadyPurchased, InvalidProductSaleType, NotEnoughGem);

struct PurchaseLimitedTimeIAPProductByGemResponse {
    PurchaseLimitedTimeIAPProductByGemResultCode ResultCode{};
    // Paid and free gems are two balances, each optional on its own. A total needs both, and an
    // absent one must not be counted as 0.
    std::optional<std::int64_t> ResultPaidGems;
    std::optional<std::int64_t> ResultFreeGems;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // The product bought may touch subscriptions, harvest or stamina, so these fields are filled
    // as needed. Leave the client's state alone for those that are absent.
    std::optional<SubscriptionMap> Subscriptions;
    std::optional<HarvestStatusData> HarvestStatus;
    // Stamina comes as an amount and the time of last use. Take both from the same answer, so that
    // anything worked out from the time starts from the matching amount.
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultPaidGems, ResultFreeGems, AcquiredItemWrapper, Subscriptions, HarvestStatus,
                 ResultStamina, StaminaLastUsedAt, UpdatedAchievements)
};

struct PurchaseLimitedTimeIAPProductByGemRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchaseLimitedTimeIAPProductByGem";
    using Response = PurchaseLimitedTimeIAPProductByGemResponse;

    LimitedTimeIAPProductId TargetLimitedTimeIAPProduct{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetLimitedTimeIAPProduct)
};

struct TEST_PurchaseLimitedTimeIAPProductByGemRequest : PurchaseLimitedTimeIAPProductByGemRequest {
    static constexpr std::string_view Path = "api/Game/TEST_PurchaseLimitedTimeIAPProductByGem";

    DateTime TestTime;

    // The direct parent is named so that TargetLimitedTimeIAPProduct is still sent along with
    // TestTime.
    VEXEL_FIELDS_AFTER(PurchaseLimitedTimeIAPProductByGemRequest, TestTime)
};

VEXEL_ENUM(PurchasePeriodicProductByGemResultCode, Success, InvalidSession, SystemError, InvalidId, NotOnSale,
           InvalidProductSaleType, NoRemainingPurchaseChance, NotEnoughGem);

struct PurchasePeriodicProductByGemResponse {
    PurchasePeriodicProductByGemResultCode ResultCode{};
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    // Repeats which product the count and time below belong to, so they can be stored without the
    // request at hand.
    std::optional<Shared::PeriodicProductId> PeriodicProductId;
    // An int in an optional: 0 and absent are different answers, so use has_value and not a
    // comparison with 0.
    std::optional<int> PurchaseCount;
    std::optional<DateTime> PurchaseTime;
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, AcquiredItemWrapper, PeriodicProductId, PurchaseCount, PurchaseTime, ResultPaidGem,
                 ResultFreeGem, UpdatedAchievements)
};

struct PurchasePeriodicProductByGemRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchasePeriodicProductByGem";
    using Response = PurchasePeriodicProductByGemResponse;

    PeriodicProductId TargetPeriodicProductId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, TargetPeriodicProductId)
};

VEXEL_ENUM(PurchaseSubscriptionByGemResultCode, Success, InvalidSessionInfo, SystemError, InvalidProductSaleType,
           NotEnoughGem, NotExtendable);

struct PurchaseSubscriptionByGemResponse {
    PurchaseSubscriptionByGemResultCode ResultCode{};
    // Unlike its neighbours this is not optional. It always holds some value, a zero one by
    // default, so its presence doesn't show that the purchase went through.
    Shared::SubscriptionId SubscriptionId{};
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    // The ids of the rewards stand beside AcquiredItemWrapper, which holds the items. The two are
    // separate optionals, so one can be set without the other.
    std::optional<std::vector<std::string>> AcquiredRewardIds;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<HarvestStatusData> HarvestStatus;
    std::optional<int> ResultStamina;
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<Shared::RocketFuelData> RocketFuelData;
    std::optional<Shared::QuickEscapeStatusData> QuickEscapeStatusData;
    // A map of subscriptions, not just the one bought; SubscriptionId tells which entry the
    // purchase was about.
    std::optional<SubscriptionMap> Subscriptions;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, SubscriptionId, ResultPaidGem, ResultFreeGem, AcquiredRewardIds, AcquiredItemWrapper,
                 HarvestStatus, ResultStamina, StaminaLastUsedAt, RocketFuelData, QuickEscapeStatusData, Subscriptions,
                 UpdatedAchievements)
};

struct PurchaseSubscriptionByGemRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PurchaseSubscriptionByGem/";
    using Response = PurchaseSubscriptionByGemResponse;

    // The braces make an unset id zero instead of indeterminate, but it is still sent, so set it
    // before the call.
    Shared::SubscriptionId SubscriptionId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, SubscriptionId)
};

// NoAvailableRewards and NotPurchased are separate codes, so a client can tell an owner with
// nothing to claim from a player without the subscription.
VEXEL_ENUM(AcquireSubscriptionDailyRewardResultCode, Success, InvalidSessionInfo, SystemError, NoAvailableRewards,
           NotPurchased, NotFoundSubscriptionRewards);

struct AcquireSubscriptionDailyRewardResponse {
    AcquireSubscriptionDailyRewardResultCode ResultCode{};
    Shared::SubscriptionId SubscriptionId{};
    // May be present and empty, which is not the same as absent; check the optional first and then
    // the list.
    std::optional<std::vector<std::string>> DailyRewardItemWrapperIds;
    std::optional<Shared::AcquiredItemWrapper> AcquiredItemWrapper;
    std::optional<SubscriptionMap> Subscriptions;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, SubscriptionId, DailyRewardItemWrapperIds, AcquiredItemWrapper, Subscriptions,
                 UpdatedAchievements)
};

struct AcquireSubscriptionDailyRewardRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AcquireSubscriptionDailyReward/";
    using Response = AcquireSubscriptionDailyRewardResponse;

    Shared::SubscriptionId SubscriptionId{};

    VEXEL_FIELDS_AFTER(SessionRequestBase, SubscriptionId)
};

// Derives from the normal claim and keeps its Response, while the Path declared here hides the
// inherited one.
struct TEST_AcquireSubscriptionDailyRewardRequest : AcquireSubscriptionDailyRewardRequest {
    static constexpr std::string_view Path = "api/Game/TEST_AcquireSubscriptionDailyReward/";

    // A span and not a point in time, unlike TestTime in the other TEST_ requests here. An offset
    // of two days means two days ahead, whatever the date, so the two kinds of field can't be
    // exchanged.
    TimeSpan OffsetToFuture;

    VEXEL_FIELDS_AFTER(AcquireSubscriptionDailyRewardRequest, OffsetToFuture)
};

}  // namespace Shared
