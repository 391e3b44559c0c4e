// Turns a button into a watch-an-advert button for one kind of reward, or into a plain action button. In advert mode
// it is usable only while an advert is ready (or adverts are removed for the player).
#pragma once

#include "base/Enum.h"
#include "client/ui/framework/VexelButton.h"

namespace Vexel {

VEXEL_ENUM(AdButtonMode, AdsButton = 0, NormalButton = 1);
VEXEL_ENUM(AdContent, None = 0, DailyRoulette = 1, QuickHarvest = 2, DailyShopFreeGem = 3, GoldShopFreeGold = 4,
           NormalSupplyBox = 5, RareSupplyBox = 6, StaminaShopFreeStamina = 7, Resurrection = 8,
           RocketFuelShopFreeRocketFuel = 9, QuickEscape = 10, WatchDailyShopFreeWatchTicket = 11);

class VexelAdButton : public Component {
public:
    explicit VexelAdButton(VexelButton& vexelButton) : _vexelButton(vexelButton) {}

    void InitializeAdsButton(AdContent adContent, std::function<void(const std::string&)> rewardGranter,
                             std::function<void()> onAdOpened, std::function<void()> onAdClosed);
    void InitializeNormalButton(std::function<void()> buttonAction);
    void RemoveAllButtonActions() { _vexelButton.onClick().Clear(); }
    void SetAvailable(bool available);

    void Update() override;
    void OnEnable() override { _vexelButton.SetEnabled(true); }
    void OnDisable() override { _vexelButton.SetEnabled(false); }

    AdButtonMode Mode() const { return _mode; }
    const std::string& AdUnitId() const { return _adUnitId; }

private:
    void OnAdClick(const std::function<void(const std::string&)>& rewardGranter,
                   const std::function<void()>& onAdOpened, const std::function<void()>& onAdClosed);

    VexelButton& _vexelButton;
    AdButtonMode _mode = AdButtonMode::NormalButton;
    AdContent _adContent = AdContent::None;
    std::string _adUnitId;
    bool _isAvailableFromGame = true;
};

}  // namespace Vexel
