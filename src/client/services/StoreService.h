// The store that sells products for real money. This build has none, so a stand-in takes its place: it names its
// prices and titles from a small catalogue of its own, shows its purchase sheet over the game, and a purchase the
// player confirms there is delivered by the game server, which has changed the player's data by the time the buyer
// hears of it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Platform.h"
#include "shared/protocols/StoreOperations.h"

namespace Vexel {

class StoreService final : public IStore {
public:
    // Success, or why the purchase did not go through: `Cancelled` when the player closed the sheet.
    using OnPurchased = std::function<void(Shared::DeliverStorePurchaseResultCode)>;
    // Shows the sheet with the product's title and price, and hears once whether the player bought it.
    using ShowSheet = std::function<void(const std::string& title, const std::string& price,
                                         std::function<void(bool bought)> onAnswer)>;

    static StoreService& Instance();

    // Whether the store has named its prices.
    bool HasInitialized() const { return true; }
    // Empty for a product the store does not sell.
    std::string GetLocalizedPriceString(const std::string& productId) const;
    std::string GenerateLocalizedOriginalPriceString(const std::string& productId, float originalPriceMultiplier) const;

    // The title that the store lists the product under; empty for one it does not sell.
    std::string TitleOf(const std::string& productId) const;
    // The app gives the store its sheet. Without one, as in a test with no screens, a purchase goes through unasked.
    void SetPurchaseSheet(ShowSheet show);

    // Reports once, on the main thread, after the player has answered the sheet. A second purchase of a product whose
    // first has not been answered is refused, until the first's request has ended: answered, given up after its
    // retries, or gone with the client that sent it.
    void Purchase(const std::string& productId, OnPurchased onDone);

    // Reviews go to the platform's store.
    void RequestReview(OnResult onDone) override;
    void LaunchReview(OnResult onDone) override;
    std::optional<StorePrice> PriceOf(const std::string& productId) const override;
    void Purchase(const std::string& productId, OnResult onDone) override;

private:
    struct PendingPurchase;

    void EndPurchase(const std::string& productId, std::uint64_t purchase);
    void Deliver(std::shared_ptr<const PendingPurchase> pending, OnPurchased onDone);

    // The purchase on its way for each product, by its number.
    std::map<std::string, std::uint64_t> _pending;
    std::uint64_t _lastPurchase = 0;
    ShowSheet _showSheet;
};

}  // namespace Vexel
