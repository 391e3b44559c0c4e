// Subscriptions sold for gems: subscribing pays its reward and starts its days, extending near the end adds days and
// pays the extension's reward, and every day it runs pays one daily reward, claimed whenever the player comes by.
#include "server/game/Grants.h"
#include "server/game/guild/Guilds.h"
#include "server/game/shop/StoreDeliveries.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Server {
namespace {

// Starts the subscription's days or, while it runs, adds a period, and pays the matching reward.
std::pair<std::vector<std::string>, AcquiredItemWrapper> Subscribe(OperationContext& context,
                                                                   const SubscriptionRewardsStaticData& row,
                                                                   bool extends) {
    // A first purchase creates the entry, which is why its id is set below; a later one reuses the
    // same entry.
    SubscriptionStatusData& status = context.Player().Subscriptions.GetOrAdd(row.SubscriptionId);
    status.Id = row.SubscriptionId;
    if (extends) {
        // Counted from the old end and not from now, so the days left are kept: with 2 days left
        // and a period of 30, it ends 32 days from now.
        status.EndAt = status.EndAt + TimeSpan::FromDays(row.Days);
    } else {
        // A subscription that has run out starts afresh from now too, as its old end no longer
        // matters.
        status.EndAt = context.Now + TimeSpan::FromDays(row.Days);
        // The first day's reward waits to be claimed.
        status.RewardReceivedAt = context.Now.AddDays(-1);
    }
    // The two rewards are separate and either may be missing; then the list stays empty and no id
    // is returned.
    const ItemWrapperStaticData* reward = extends ? row.ExtensionReward : row.SubscriptionReward;
    std::vector<const ItemWrapperStaticData*> bundles;
    if (reward)
        bundles.push_back(reward);
    std::vector<std::string> ids;
    for (const ItemWrapperStaticData* bundle : bundles)
        ids.push_back(bundle->Id);
    // The ids go out beside the items because the gem purchase reports both, while the store
    // delivery keeps only the items.
    return {std::move(ids), GrantItemWrappers(context, bundles)};
}

// Whether a subscription runs now, and whether it may be bought again: not while it runs unless near its end.
std::optional<bool> ExtendsOrRefuses(const UserGameData& data, const SubscriptionRewardsStaticData& row, DateTime now) {
    // There are three answers: true to extend, false to start anew, and none to refuse.
    const SubscriptionStatusData* running = data.Subscriptions.Find(row.SubscriptionId);
    // A subscription never bought and one that has run out both give false here, and so start
    // anew.
    const bool extends = running && running->IsActivated(now);
    // Testing extends first also guarantees that running is not null when it is used.
    if (extends && !running->IsExtendable(now, row.ExtendableDays))
        return std::nullopt;
    return extends;
}

PurchaseSubscriptionByGemResponse PurchaseSubscriptionByGem(OperationContext& context,
                                                            const PurchaseSubscriptionByGemRequest& request) {
    using Code = PurchaseSubscriptionByGemResultCode;
    const auto refuse = [&](Code code) {
        return PurchaseSubscriptionByGemResponse{.ResultCode = code, .SubscriptionId = request.SubscriptionId};
    };
    const SubscriptionRewardsStaticData* row =
        StaticDataRepository::Instance().SubscriptionRewards().Find(request.SubscriptionId);
    if (!row)
        return refuse(Code::SystemError);
    // Subscriptions sold another way are refused here; those sold for real money are paid through
    // DeliverSubscription.
    if (row->ProductSaleType != ProductSaleType::ByGem)
        return refuse(Code::InvalidProductSaleType);
    UserGameData& data = context.Player();
    const std::optional<bool> extends = ExtendsOrRefuses(data, *row, context.Now);
    // This tests for a missing answer, not for false: a first purchase holds false and goes on.
    if (!extends)
        return refuse(Code::NotExtendable);
    if (data.GetTotalGemAmount() < row->GemPrice)
        return refuse(Code::NotEnoughGem);
    // Every refusal lies above this line, so a refused purchase costs no gems and changes no
    // subscription. A price equal to the player's total is still accepted.
    SpendGems(data, row->GemPrice);
    context.Achieve(AchievementId::ConsumeGem, row->GemPrice);
    auto [ids, items] = Subscribe(context, *row, *extends);
    // Each purchase, a first or an extension, earns the subscription's points, as one from the store does.
    ContributePoints(context, row->ContributionPoint);
    // The totals are read only after the reward is granted, so they include both the price paid
    // and whatever the reward added.
    return {.ResultCode = Code::Success,
            .SubscriptionId = request.SubscriptionId,
            .ResultPaidGem = data.PaidGem,
            .ResultFreeGem = data.FreeGem,
            .AcquiredRewardIds = std::move(ids),
            .AcquiredItemWrapper = std::move(items),
            .HarvestStatus = data.HarvestStatusData,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .RocketFuelData = data.RocketFuelData,
            .QuickEscapeStatusData = data.QuickEscapeStatusData,
            .Subscriptions = data.Subscriptions,
            .UpdatedAchievements = context.TakeAchievements()};
}

// Every day since the last claim, up to the subscription's last day, pays its daily reward.
AcquireSubscriptionDailyRewardResponse AcquireDailyReward(OperationContext& context, SubscriptionId id) {
    using Code = AcquireSubscriptionDailyRewardResultCode;
    const auto refuse = [&](Code code) {
        return AcquireSubscriptionDailyRewardResponse{.ResultCode = code, .SubscriptionId = id};
    };
    const SubscriptionRewardsStaticData* row = StaticDataRepository::Instance().SubscriptionRewards().Find(id);
    // A subscription that has no daily reward is refused in the same way as an unknown one, which
    // also makes the later uses of DailyReward valid.
    if (!row || !row->DailyReward)
        return refuse(Code::NotFoundSubscriptionRewards);
    UserGameData& data = context.Player();
    SubscriptionStatusData* status = data.Subscriptions.Find(id);
    // An entry exists from the first purchase on and is not removed here when the days run out, so
    // this refuses only a player without one.
    if (!status)
        return refuse(Code::NotPurchased);
    // The count is taken from the status before the claim time moves below; the other order would
    // measure from a claim made just now.
    const int days = status->GetAvailableDailyRewardsCount(context.Now);
    if (days < 1)
        return refuse(Code::NoAvailableRewards);
    // One claim settles all the days counted, so the time moves to now and not forward by a single
    // day.
    status->RewardReceivedAt = context.Now;
    // The same bundle is repeated once per day: 3 days due give 3 grants here and 3 equal ids in
    // the answer. The check above keeps the count at 1 or more, so the cast cannot wrap.
    const std::vector<const ItemWrapperStaticData*> bundles(static_cast<std::size_t>(days), row->DailyReward);
    AcquiredItemWrapper items = GrantItemWrappers(context, bundles);
    return {.ResultCode = Code::Success,
            .SubscriptionId = id,
            .DailyRewardItemWrapperIds = std::vector<std::string>(bundles.size(), row->DailyReward->Id),
            .AcquiredItemWrapper = std::move(items),
            .Subscriptions = data.Subscriptions,
            .UpdatedAchievements = context.TakeAchievements()};
}

AcquireSubscriptionDailyRewardResponse AcquireSubscriptionDailyReward(
    OperationContext& context, const AcquireSubscriptionDailyRewardRequest& request) {
    return AcquireDailyReward(context, request.SubscriptionId);
}

AcquireSubscriptionDailyRewardResponse TestAcquireSubscriptionDailyReward(
    OperationContext& context, const TEST_AcquireSubscriptionDailyRewardRequest& request) {
    // The shifted time stays in the context for the rest of the operation, so both the count of
    // days and the recorded claim time follow it.
    context.Now = context.Now + request.OffsetToFuture;
    return AcquireDailyReward(context, request.SubscriptionId);
}

}  // namespace

std::optional<StoreDelivery> DeliverSubscription(OperationContext& context, std::string_view platformProductId) {
    const SubscriptionRewardsStaticData* row =
        StaticDataRepository::Instance().SubscriptionRewards().FindByIAPProductId(platformProductId);
    // A subscription sold for gems answers none even if its product id matches, so the delivery
    // goes on to the next kind.
    if (!row || row->ProductSaleType != ProductSaleType::ByIAP)
        return std::nullopt;
    const std::optional<bool> extends = ExtendsOrRefuses(context.Player(), *row, context.Now);
    // The store's answer for a subscription that runs and is not yet near its end; the gem
    // purchase calls the same case NotExtendable.
    if (!extends)
        return StoreDelivery{.ResultCode = DeliverStorePurchaseResultCode::AlreadyPurchased};
    // The points are only handed back, because DeliverStorePurchase contributes them for every
    // kind; contributing them here as well would count them twice.
    return StoreDelivery{.Items = Subscribe(context, *row, *extends).second,
                         .ContributionPoint = row->ContributionPoint};
}

void ServeSubscriptionOperations(GameServer& server) {
    server.Serve<PurchaseSubscriptionByGemRequest>(&PurchaseSubscriptionByGem);
    server.Serve<AcquireSubscriptionDailyRewardRequest>(&AcquireSubscriptionDailyReward);
    server.Serve<TEST_AcquireSubscriptionDailyRewardRequest>(&TestAcquireSubscriptionDailyReward);
}

}  // namespace Server
