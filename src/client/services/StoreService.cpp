/*
 * Sells the products of a fixed table and has the game server deliver them. A purchase is checked
 * against the table, entered in _pending, confirmed on the sheet if one is set, and then sent to
 * the server by Deliver. The entry blocks a second purchase of the same product until the first is
 * cancelled, answered, failed or dropped. Price texts are built by PriceStrings, which calls back
 * into PriceOf, and review requests go to the platform's store.
 */
#include "client/services/StoreService.h"

#include <array>
#include <utility>

#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/services/PriceStrings.h"
#include "network/api/CSClient.h"

namespace Vexel {
namespace {

// What the stand-in store sells: each product's price in US dollars and the title that its sheet shows, as a store
// lists them.
struct StandInProduct {
    // Compared with the requested id as a whole, so case and prefix must match.
    std::string_view Id;
    double Price;
    std::string_view Title;
};
// Searched from the top, and the first match wins, so an id should stand here once. A product
// without a row has no price, and Purchase refuses it as unknown.
constexpr StandInProduct StandInProducts[] = {
    {"vexel.gem_80", 0.99, "80 Gems"},
    {"vexel.gem_500", 4.99, "500 Gems"},
    {"vexel.gem_1200", 9.99, "1,200 Gems"},
    {"vexel.gem_2500", 19.99, "2,500 Gems"},
    {"vexel.gem_6500", 49.99, "6,500 Gems"},
    {"vexel.gem_14000", 99.99, "14,000 Gems"},
    {"vexel.level1_package", 0.99, "Level-up Package 1"},
    {"vexel.level2_package", 1.99, "Level-up Package 2"},
    {"vexel.level3_package", 2.99, "Level-up Package 3"},
    {"vexel.level4_package", 3.99, "Level-up Package 4"},
    {"vexel.level5_package", 4.99, "Level-up Package 5"},
    {"vexel.level6_package", 5.99, "Level-up Package 6"},
    {"vexel.level7_package", 6.99, "Level-up Package 7"},
    {"vexel.level8_package", 7.99, "Level-up Package 8"},
    {"vexel.level9_package", 8.99, "Level-up Package 9"},
    {"vexel.level10_package", 9.99, "Level-up Package 10"},
    {"vexel.level11_package", 9.99, "Level-up Package 11"},
    {"vexel.level12_package", 9.99, "Level-up Package 12"},
    {"vexel.cindergrave_package_5", 9.99, "Cindergrave Package 5"},
    {"vexel.cindergrave_package_6", 19.99, "Cindergrave Package 6"},
    {"vexel.cindergrave_package_7", 29.99, "Cindergrave Package 7"},
    {"vexel.cindergrave_package_10", 49.99, "Cindergrave Package 10"},
    {"vexel.cindergrave_package_11", 49.99, "Cindergrave Package 11"},
    {"vexel.do_not_give_up", 2.99, "Don't Give Up Package"},
    {"vexel.weekend_gem", 4.99, "Weekend Gems"},
    {"vexel.special_zodovevo_a_to_a1", 19.99, "Zodovevo A to A1 Special"},
    {"vexel.special_gum_a_to_a1", 19.99, "Gum A to A1 Special"},
    {"vexel.special_doduz_a_to_a1", 19.99, "Doduz A to A1 Special"},
    {"vexel.special_ziduv_a_to_a1", 19.99, "Ziduv A to A1 Special"},
    {"vexel.weekend_time_ruler_armor", 9.99, "Weekend Time Ruler Armor"},
    {"vexel.weekend_time_ruler_gloves", 9.99, "Weekend Time Ruler Gloves"},
    {"vexel.weekend_time_ruler_shoes", 9.99, "Weekend Time Ruler Shoes"},
    {"vexel.dungeon_starter_package", 4.99, "Dungeon Starter Package"},
    {"vexel.dungeon_jumping_package", 9.99, "Dungeon Jump Package"},
    {"vexel.vip", 4.99, "VIP Monthly"},
    {"vexel.vvip", 14.99, "VVIP Monthly"},
    {"vexel.star_candy_subscription", 4.99, "Star Candy Subscription"},
    {"vexel.dungeon_pass", 4.99, "Dungeon Pass"},
    {"vexel.festival_pass", 9.99, "Festival Pass"},
    {"vexel.time_ruler_pass", 9.99, "Time Ruler Pass"},
    {"vexel.special_roulette", 0.99, "Special Roulette Spin"},
    {"vexel.chapteradventure_01_advanced", 4.99, "Chapter Adventure 1, Advanced"},
    {"vexel.chapteradventure_01_premium", 9.99, "Chapter Adventure 1, Premium"},
    {"vexel.chapteradventure_02_advanced", 4.99, "Chapter Adventure 2, Advanced"},
    {"vexel.chapteradventure_02_premium", 9.99, "Chapter Adventure 2, Premium"},
    {"vexel.leveladventure_01_advanced", 4.99, "Level Adventure 1, Advanced"},
    {"vexel.leveladventure_01_premium", 9.99, "Level Adventure 1, Premium"},
    {"vexel.leveladventure_02_advanced", 4.99, "Level Adventure 2, Advanced"},
    {"vexel.leveladventure_02_premium", 9.99, "Level Adventure 2, Premium"},
    {"vexel.linear_ostrel_2", 0.99, "Ostrel Track, Reward 2"},
    {"vexel.linear_ostrel_4", 1.99, "Ostrel Track, Reward 4"},
    {"vexel.linear_ostrel_5", 2.99, "Ostrel Track, Reward 5"},
    {"vexel.linear_ostrel_6", 3.99, "Ostrel Track, Reward 6"},
    {"vexel.linear_ostrel_8", 4.99, "Ostrel Track, Reward 8"},
    {"vexel.linear_ostrel_hyper_2", 4.99, "Ostrel Hyper Track, Reward 2"},
    {"vexel.linear_ostrel_hyper_4", 9.99, "Ostrel Hyper Track, Reward 4"},
    {"vexel.linear_ostrel_hyper_5", 14.99, "Ostrel Hyper Track, Reward 5"},
    {"vexel.linear_ostrel_hyper_6", 19.99, "Ostrel Hyper Track, Reward 6"},
    {"vexel.linear_ostrel_hyper_8", 29.99, "Ostrel Hyper Track, Reward 8"},
    {"vexel.ostrel_package_1", 0.99, "Ostrel Package 1"},
    {"vexel.ostrel_package_2", 4.99, "Ostrel Package 2"},
    {"vexel.ostrel_package_3", 9.99, "Ostrel Package 3"},
    {"vexel.ostrel_package_4", 19.99, "Ostrel Package 4"},
    {"vexel.ostrel_package_5", 49.99, "Ostrel Package 5"},
    {"vexel.ostrel2_package_4", 9.99, "Ostrel II Package 4"},
    {"vexel.ostrel2_package_5", 19.99, "Ostrel II Package 5"},
    {"vexel.ostrel2b_package_4", 9.99, "Ostrel II-B Package 4"},
    {"vexel.ostrel2b_package_5", 19.99, "Ostrel II-B Package 5"},
    {"vexel.space_coin_1", 0.99, "Space Coin Pack 1"},
    {"vexel.space_coin_2", 4.99, "Space Coin Pack 2"},
    {"vexel.space_coin_3", 9.99, "Space Coin Pack 3"},
    {"vexel.space_coin_4", 19.99, "Space Coin Pack 4"},
    {"vexel.space_coin_5", 49.99, "Space Coin Pack 5"},
    {"vexel.space_coin_6", 99.99, "Space Coin Pack 6"},
};

}  // namespace

StoreService& StoreService::Instance() {
    // Created on the first call and kept until the process ends. Purchases under way hold a
    // pointer or a reference to the service, so it has to outlive their handlers.
    static StoreService service;
    return service;
}

std::string StoreService::GetLocalizedPriceString(const std::string& productId) const {
    // Passes itself as the store, so the amount comes from PriceOf below. PriceOf does not check
    // the initialisation; this method does, and gives an empty text until then.
    return HasInitialized() ? PriceStrings::GetLocalizedPriceString(*this, productId) : std::string();
}

std::string StoreService::GenerateLocalizedOriginalPriceString(const std::string& productId,
                                                               float originalPriceMultiplier) const {
    return HasInitialized()
               ? PriceStrings::GenerateLocalizedOriginalPriceString(*this, productId, originalPriceMultiplier)
               : std::string();
}

namespace {

const StandInProduct* FindProduct(const std::string& productId) {
    for (const StandInProduct& product : StandInProducts)
        if (product.Id == productId)
            return &product;
    // Null stands for an unknown id; PriceOf turns it into an empty optional and TitleOf into an
    // empty string.
    return nullptr;
}

}  // namespace

std::optional<StorePrice> StoreService::PriceOf(const std::string& productId) const {
    // Text stays empty because the price functions here use only the amount and the currency. For
    // 4.99 they produce $4.99.
    if (const StandInProduct* product = FindProduct(productId))
        return StorePrice{.Amount = product->Price, .Text = {}, .Currency = "USD"};
    return std::nullopt;
}

std::string StoreService::TitleOf(const std::string& productId) const {
    const StandInProduct* product = FindProduct(productId);
    return product ? std::string(product->Title) : std::string();
}

// Ends its purchase when the last copy of its request's handlers goes, so that a request the client dropped, as it
// does when it ends, does not keep its product from being bought for as long as the process lives.
struct StoreService::PendingPurchase {
    // A reference, as the destructor has to reach the service's _pending map.
    StoreService& Store;
    const std::string ProductId;
    // Tells this purchase from a later one of the same product, which has the same id but a higher
    // number.
    const std::uint64_t Number;

    PendingPurchase(StoreService& store, std::string productId, std::uint64_t number)
        : Store(store), ProductId(std::move(productId)), Number(number) {}
    // Copying is barred so that one purchase has one destructor run; the handlers share the object
    // through a shared_ptr instead.
    PendingPurchase(const PendingPurchase&) = delete;
    // Has no effect if the purchase was already ended by a handler, because EndPurchase then finds
    // no entry with this number.
    ~PendingPurchase() { Store.EndPurchase(ProductId, Number); }
};

// May be called more than once for a purchase. If purchase 1 has ended and the player has started
// purchase 2 of the same product, the late destructor of 1 finds number 2 in the map and leaves it
// alone.
void StoreService::EndPurchase(const std::string& productId, std::uint64_t purchase) {
    // A later purchase of the same product is not this one's to end.
    if (const auto found = _pending.find(productId); found != _pending.end() && found->second == purchase)
        _pending.erase(found);
}

// Reports an unknown product or a repeated purchase through onDone before returning. Otherwise
// onDone is called when the player cancels or the server answers; a request that fails for good
// goes to the error handler and does not call it.
void StoreService::Purchase(const std::string& productId, OnPurchased onDone) {
    using Code = Shared::DeliverStorePurchaseResultCode;
    if (!PriceOf(productId)) {
        Log::I().Error("The store does not sell " + productId + ".");
        onDone(Code::UnknownProduct);
        return;
    }
    const std::uint64_t number = ++_lastPurchase;
    // The insertion is the test as well: try_emplace leaves an existing entry as it is, so the
    // running purchase keeps its number. The refused attempt has used up a number, which does no
    // harm, since numbers only need to differ.
    if (!_pending.try_emplace(productId, number).second) {
        Log::I().Warn("A purchase of " + productId + " is still on its way.");
        onDone(Code::SystemError);
        return;
    }
    // Created only after the entry is in the map, so a refused attempt has no object whose
    // destructor could touch the running purchase.
    const auto pending = std::make_shared<const PendingPurchase>(*this, productId, number);
    // Without a sheet there is nothing to confirm, and the purchase goes straight to delivery.
    if (!_showSheet) {
        Deliver(pending, std::move(onDone));
        return;
    }
    // The sheet should answer once, because a yes moves onDone out of the callback. If the sheet
    // discards the callback unanswered, the last copy of pending goes with it and frees the
    // product, but onDone is not called.
    _showSheet(TitleOf(productId), GetLocalizedPriceString(productId),
               [this, pending, onDone = std::move(onDone)](bool bought) mutable {
                   if (bought) {
                       Deliver(pending, std::move(onDone));
                       return;
                   }
                   Log::I().Info("The player cancelled the purchase of " + pending->ProductId + ".");
                   // Ended before onDone runs, so that onDone may start the same purchase again at
                   // once. Waiting for the destructor would be too late, as this callback still
                   // holds pending.
                   EndPurchase(pending->ProductId, pending->Number);
                   onDone(Code::Cancelled);
               });
}

// Sends the product id to the game server and passes its result code on. Both handlers hold
// pending, so the product stays blocked for as long as the request can still be answered.
void StoreService::Deliver(std::shared_ptr<const PendingPurchase> pending, OnPurchased onDone) {
    using Code = Shared::DeliverStorePurchaseResultCode;
    // Refers into the pending object, which the parameter keeps alive until this method returns.
    const std::string& productId = pending->ProductId;
    Log::I().Info("The stand-in store sells " + productId + "; the game server delivers it.");
    Shared::DeliverStorePurchaseRequest request;
    request.PlatformProductId = productId;
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, pending, onDone = std::move(onDone)](Shared::DeliverStorePurchaseResponse& response) {
            // Frees the product before onDone, as on cancelling, whatever the result code says. A
            // code other than Success is logged as a warning and still handed to the caller.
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
            // Frees the product before the game client's standard handler takes over. The caller's
            // onDone is not captured here and so gets no result.
            EndPurchase(pending->ProductId, pending->Number);
            onError(std::move(reason), std::move(url), std::move(version), accountId, std::move(error));
        },
        GameClient::StandardWaitBeforeRetry());
}

// Wraps the other overload for callers that expect a StoreResult. The lambda's parameter type
// selects the overload that takes a result code, so this one does not call itself.
void StoreService::Purchase(const std::string& productId, OnResult onDone) {
    Purchase(productId, [onDone = std::move(onDone)](Shared::DeliverStorePurchaseResultCode code) {
        using Code = Shared::DeliverStorePurchaseResultCode;
        // Cancelled keeps its own result, while every other failure becomes Unavailable: an
        // unknown product and a purchase still on its way look the same to this caller.
        onDone(code == Code::Success     ? StoreResult::NoError
               : code == Code::Cancelled ? StoreResult::Cancelled
                                         : StoreResult::Unavailable);
    });
}

// Applies to purchases started afterwards. An empty function removes the sheet, and purchases are
// then delivered without asking.
void StoreService::SetPurchaseSheet(ShowSheet show) {
    _showSheet = std::move(show);
}

// Goes to the platform's store and not to the product table; the callback is handed over, so the
// result does not pass through this class.
void StoreService::RequestReview(OnResult onDone) {
    IPlatform::Current().Store().RequestReview(std::move(onDone));
}

void StoreService::LaunchReview(OnResult onDone) {
    IPlatform::Current().Store().LaunchReview(std::move(onDone));
}

}  // namespace Vexel
