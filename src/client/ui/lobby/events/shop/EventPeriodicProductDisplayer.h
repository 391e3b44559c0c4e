// One product of an event's shop: up to three rewards, the time to its next reset, the purchases left, the price in
// gems or the store's price, a discount mark and a badge while it is free to take.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"
#include "shared/user_data/ShopStatusData.h"

namespace Vexel {

class EventPeriodicProductDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/EventPeriodicProductDisplayer";
    static constexpr const char* GEM_BACKGROUND_PATH = "Commons/CardIcons/Gem_Back.png";
    static const std::map<Shared::PeriodicProductId, int>& DISCOUNT_PERCENTAGE();
    static constexpr std::size_t CardCount = 3;

    EventPeriodicProductDisplayer();
    void Initialize(const Shared::PeriodicProductStaticData& periodicProduct,
                    const Shared::PeriodicProductStatusData& periodicProductStatus,
                    std::function<void()> onPurchaseCompleted);
    void Update() override;

    // The picture of a gem reward by its size.
    static const char* GemIconPath(std::int64_t gems);
    // "UI_REMAINING_TIME_FOR_RESET_..." filled for the product's period; empty for a lifetime product.
    static std::string RemainingTimeText(Shared::PeriodicContentType period, DateTime utcNow);

    Image* _background = nullptr;
    std::array<RewardItemCard*, CardCount> _rewardItemCards{};
    Label* _remainingTimeText = nullptr;
    Label* _stockText = nullptr;
    VexelButton* _purchaseButton = nullptr;
    Image* _gemIcon = nullptr;
    Label* _priceText = nullptr;
    Image* _discountBackground = nullptr;
    Label* _discountText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;

private:
    void ShowRewards(const Shared::ItemWrapperStaticData& wrapper);
    bool IsInSalePeriod() const;
    void PurchaseByGem();
    void PurchaseInStore();
    void ShowPurchaseFailure() const;

    const Shared::PeriodicProductStaticData* _product = nullptr;
    std::function<void()> _onPurchaseCompleted;
    bool _isPriceTextUpdated = false;
    bool _isSoldOut = false;
    std::string _iapProductId;
};

}  // namespace Vexel
