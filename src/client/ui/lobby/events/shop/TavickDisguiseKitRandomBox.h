// The Tavick event's shop box: a sure Tavick kit for the event's keys, with its odds a tap away.
#pragma once

#include <cstdint>
#include <string>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/framework/VexelButton.h"
#include "shared/static_data/shops/ShopStaticDataRepository.h"

namespace Vexel {

class TavickDisguiseKitRandomBox final : public Widget {
public:
    static constexpr Shared::PackageShopProductId PRODUCT_ID = Shared::PackageShopProductId::TavickDisguiseKitRandomBox;

    TavickDisguiseKitRandomBox();
    void OnEnable() override;
    void Update() override;
    void ShowProbability();
    void RequestBuyPackageShopProduct();
    std::int64_t HeldKeys() const;
    // One line per kit of the box, in the box's order, each ending with a line break.
    static std::string ProbabilityText(const Shared::PackageBoxStaticData& box);

    Label* _labelText = nullptr;
    Label* _titleText = nullptr;
    Label* _titleShadowText = nullptr;
    Label* _descriptionText = nullptr;
    Label* _descriptionShadowText = nullptr;
    VexelButton* _buyButton = nullptr;
    Label* _buyButtonText = nullptr;
    Label* _priceText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;
    VexelButton* _probabilityButton = nullptr;

private:
    void RefreshPrice();

    const Shared::PackageShopProductStaticData& _product;
};

}  // namespace Vexel
