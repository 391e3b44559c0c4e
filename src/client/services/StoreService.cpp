#include "client/services/StoreService.h"

#include <array>
#include <utility>

#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/services/PriceStrings.h"
#include "network/api/CSClient.h"

namespace Vexel {
namespace {

// What the stand-in store asks, in US dollars.
constexpr std::pair<std::string_view, double> StandInPrices[] = {
    {"vexel.gem_80", 0.99},
    {"vexel.gem_500", 4.99},
    {"vexel.gem_1200", 9.99},
    {"vexel.gem_2500", 19.99},
    {"vexel.gem_6500", 49.99},
    {"vexel.gem_14000", 99.99},
    {"vexel.level1_package", 0.99},
    {"vexel.level2_package", 1.99},
    {"vexel.level3_package", 2.99},
    {"vexel.level4_package", 3.99},
    {"vexel.level5_package", 4.99},
    {"vexel.level6_package", 5.99},
    {"vexel.level7_package", 6.99},
    {"vexel.level8_package", 7.99},
    {"vexel.level9_package", 8.99},
    {"vexel.level10_package", 9.99},
    {"vexel.level11_package", 9.99},
    {"vexel.level12_package", 9.99},
    {"vexel.cindergrave_package_5", 9.99},
    {"vexel.cindergrave_package_6", 19.99},
    {"vexel.cindergrave_package_7", 29.99},
    {"vexel.cindergrave_package_10", 49.99},
    {"vexel.cindergrave_package_11", 49.99},
    {"vexel.do_not_give_up", 2.99},
    {"vexel.weekend_gem", 4.99},
    {"vexel.special_zodovevo_a_to_a1", 19.99},
    {"vexel.special_gum_a_to_a1", 19.99},
    {"vexel.special_doduz_a_to_a1", 19.99},
    {"vexel.special_ziduv_a_to_a1", 19.99},
    {"vexel.weekend_time_ruler_armor", 9.99},
    {"vexel.weekend_time_ruler_gloves", 9.99},
    {"vexel.weekend_time_ruler_shoes", 9.99},
    {"vexel.dungeon_starter_package", 4.99},
    {"vexel.dungeon_jumping_package", 9.99},
    {"vexel.vip", 4.99},
    {"vexel.vvip", 14.99},
    {"vexel.star_candy_subscription", 4.99},
    {"vexel.dungeon_pass", 4.99},
    {"vexel.festival_pass", 9.99},
    {"vexel.time_ruler_pass", 9.99},
    {"vexel.special_roulette", 0.99},
    {"vexel.chapteradventure_01_advanced", 4.99},
    {"vexel.chapteradventure_01_premium", 9.99},
    {"vexel.chapteradventure_02_advanced", 4.99},
    {"vexel.chapteradventure_02_premium", 9.99},
    {"vexel.leveladventure_01_advanced", 4.99},
    {"vexel.leveladventure_01_premium", 9.99},
    {"vexel.leveladventure_02_advanced", 4.99},
    {"vexel.leveladventure_02_premium", 9.99},
    {"vexel.linear_ostrel_2", 0.99},
    {"vexel.linear_ostrel_4", 1.99},
    {"vexel.linear_ostrel_5", 2.99},
    {"vexel.linear_ostrel_6", 3.99},
    {"vexel.linear_ostrel_8", 4.99},
    {"vexel.linear_ostrel_hyper_2", 4.99},
    {"vexel.linear_ostrel_hyper_4", 9.99},
    {"vexel.linear_ostrel_hyper_5", 14.99},
    {"vexel.linear_ostrel_hyper_6", 19.99},
    {"vexel.linear_ostrel_hyper_8", 29.99},
    {"vexel.ostrel_package_1", 0.99},
    {"vexel.ostrel_package_2", 4.99},
    {"vexel.ostrel_package_3", 9.99},
    {"vexel.ostrel_package_4", 19.99},
    {"vexel.ostrel_package_5", 49.99},
    {"vexel.ostrel2_package_4", 9.99},
    {"vexel.ostrel2_package_5", 19.99},
    {"vexel.ostrel2b_package_4", 9.99},
    {"vexel.ostrel2b_package_5", 19.99},
    {"vexel.space_coin_1", 0.99},
    {"vexel.space_coin_2", 4.99},
    {"vexel.space_coin_3", 9.99},
    {"vexel.space_coin_4", 19.99},
    {"vexel.space_coin_5", 49.99},
    {"vexel.space_coin_6", 99.99},
};

}  // namespace

StoreService& StoreService::Instance() {
    static StoreService service;
    return service;
}

std::string StoreService::GetLocalizedPriceString(const std::string& productId) const {
    return HasInitialized() ? PriceStrings::GetLocalizedPriceString(*this, productId) : std::string();
}

std::string StoreService::GenerateLocalizedOriginalPriceString(const std::string& productId,
                                                               float originalPriceMultiplier) const {
    return HasInitialized()
               ? PriceStrings::GenerateLocalizedOriginalPriceString(*this, productId, originalPriceMultiplier)
               : std::string();
}

std::optional<StorePrice> StoreService::PriceOf(const std::string& productId) const {
    for (const auto& [id, amount] : StandInPrices)
        if (id == productId)
            return StorePrice{.Amount = amount, .Text = {}, .Currency = "USD"};
    return std::nullopt;
}

// Ends its purchase when the last copy of its request's handlers goes, so that a request the client dropped, as it
// does when it ends, does not keep its product from being bought for as long as the process lives.
struct StoreService::PendingPurchase {
    StoreService& Store;
    const std::string ProductId;
    const std::uint64_t Number;

    PendingPurchase(StoreService& store, std::string productId, std::uint64_t number)
        : Store(store), ProductId(std::move(productId)), Number(number) {}
    PendingPurchase(const PendingPurchase&) = delete;
    ~PendingPurchase() { Store.EndPurchase(ProductId, Number); }
};

void StoreService::EndPurchase(const std::string& productId, std::uint64_t purchase) {
    // A later purchase of the same product is not this one's to end.
    if (const auto found = _pending.find(productId); found != _pending.end() && found->second == purchase)
        _pending.erase(found);
}

void StoreService::Purchase(const std::string& productId, OnPurchased onDone) {
    using Code = Shared::DeliverStorePurchaseResultCode;
    if (!PriceOf(productId)) {
        Log::I().Error("The store does not sell " + productId + ".");
        onDone(Code::UnknownProduct);
        return;
    }
    const std::uint64_t number = ++_lastPurchase;
    if (!_pending.try_emplace(productId, number).second) {
        Log::I().Warn("A purchase of " + productId + " is still on its way.");
        onDone(Code::SystemError);
        return;
    }
    const auto pending = std::make_shared<const PendingPurchase>(*this, productId, number);
    Log::I().Info("The stand-in store sells " + productId + "; the game server delivers it.");
    Shared::DeliverStorePurchaseRequest request;
    request.PlatformProductId = productId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, pending, onDone = std::move(onDone)](Shared::DeliverStorePurchaseResponse& response) {
            EndPurchase(pending->ProductId, pending->Number);
            if (response.ResultCode != Code::Success)
                Log::I().Warn("The store's purchase of " + pending->ProductId +
                              " was not delivered: " + EnumName(response.ResultCode));
            onDone(response.ResultCode);
        },
        // A request that failed for good restarts the game, and the product can be bought again after it.
        [this, pending, onError = GameClient::StandardOnError()](std::string reason, std::string url,
                                                                 std::string version, std::int64_t accountId,
                                                                 std::exception_ptr error) {
            EndPurchase(pending->ProductId, pending->Number);
            onError(std::move(reason), std::move(url), std::move(version), accountId, std::move(error));
        },
        GameClient::StandardWaitBeforeRetry());
}

void StoreService::Purchase(const std::string& productId, OnResult onDone) {
    Purchase(productId, [onDone = std::move(onDone)](Shared::DeliverStorePurchaseResultCode code) {
        onDone(code == Shared::DeliverStorePurchaseResultCode::Success ? StoreResult::NoError
                                                                       : StoreResult::Unavailable);
    });
}

void StoreService::RequestReview(OnResult onDone) {
    IPlatform::Current().Store().RequestReview(std::move(onDone));
}

void StoreService::LaunchReview(OnResult onDone) {
    IPlatform::Current().Store().LaunchReview(std::move(onDone));
}

}  // namespace Vexel
