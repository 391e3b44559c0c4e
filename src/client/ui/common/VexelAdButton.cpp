/*
 * Drives a VexelButton as either an advert button or a plain action button and keeps its
 * interactable state current. An initializer sets the mode and replaces the click handlers; after
 * that, Update polls whether the button may be pressed, from the game's own flag and, in advert
 * mode, from the advert services. A click in advert mode runs OnAdClick, which grants the reward
 * at once, hands over to the lobby's popup or plays the advert itself.
 */
#include "client/ui/common/VexelAdButton.h"

#include "client/foundation/Log.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/UIServices.h"

namespace Vexel {

namespace {

// Null while no UI services exist, so callers check the result before using it.
const Adverts* AdvertsOrNull() {
    const UIServices* services = UIServices::TryCurrent();
    return services ? &services->Ads : nullptr;
}

bool IsAdsRemoved() {
    const Adverts* ads = AdvertsOrNull();
    return ads && ads->IsAdsRemoved && ads->IsAdsRemoved();
}

std::string UnitOf(AdContent content) {
    const Adverts* ads = AdvertsOrNull();
    // A default Adverts supplies the unit ids when there are no services, so a button can still be
    // set up without them.
    const Adverts fallback;
    const Adverts& units = ads ? *ads : fallback;
    switch (content) {
        case AdContent::DailyRoulette:
        case AdContent::QuickHarvest:
        case AdContent::Resurrection:
        case AdContent::RocketFuelShopFreeRocketFuel: return units.ADUNIT_HIGH;
        case AdContent::DailyShopFreeGem:
        case AdContent::RareSupplyBox:
        case AdContent::StaminaShopFreeStamina:
        case AdContent::QuickEscape: return units.ADUNIT_MID;
        case AdContent::GoldShopFreeGold:
        case AdContent::NormalSupplyBox:
        case AdContent::WatchDailyShopFreeWatchTicket: return units.ADUNIT_LOW;
        // None leaves the switch and reaches the throw, so an advert button cannot be initialized
        // with it.
        case AdContent::None: break;
    }
    throw NotImplementedException(Format("광고 보상 {0}이(가) 구현되지 않았습니다", EnumName(content)));
}

}  // namespace

void VexelAdButton::InitializeAdsButton(AdContent adContent, std::function<void(const std::string&)> rewardGranter,
                                        std::function<void()> onAdOpened, std::function<void()> onAdClosed) {
    _isAvailableFromGame = true;
    _mode = AdButtonMode::AdsButton;
    _adContent = adContent;
    _adUnitId = UnitOf(adContent);
    // Starts disabled; the next Update enables it once an advert is ready or adverts are removed.
    _vexelButton.SetInteractable(false, true);
    // Without this, setting the button up again would stack handlers and one click could grant
    // twice.
    RemoveAllButtonActions();
    _vexelButton.onClick().Add(
        [this, rewardGranter = std::move(rewardGranter), onAdOpened = std::move(onAdOpened),
         onAdClosed = std::move(onAdClosed)] { OnAdClick(rewardGranter, onAdOpened, onAdClosed); });
}

void VexelAdButton::OnAdClick(const std::function<void(const std::string&)>& rewardGranter,
                              const std::function<void()>& onAdOpened, const std::function<void()>& onAdClosed) {
    // With adverts removed the click itself earns the reward: the granter gets the content's name,
    // such as "QuickHarvest", and onAdOpened is skipped because nothing opens.
    if (IsAdsRemoved()) {
        _vexelButton.SetInteractable(false, true);
        if (rewardGranter)
            rewardGranter(EnumName(_adContent));
        if (onAdClosed)
            onAdClosed();
        return;
    }
    BaseSceneUIRoot* root = CurrentSceneUIRoot();
    // If the popup is not added, the click falls through and plays the advert directly.
    if (root && root->GetSceneType() == SceneType::Lobby &&
        root->AddWatchAdPopup(_adUnitId, ToNumber(_adContent), rewardGranter, onAdOpened, onAdClosed))
        return;
    _vexelButton.SetInteractable(false, true);
    const Adverts* ads = AdvertsOrNull();
    if (ads && ads->TryPlayAdUnit && ads->TryPlayAdUnit(_adUnitId, rewardGranter, onAdOpened, onAdClosed))
        return;
    Log::I().Warn("Ad hasn't played. AdUnitId[" + _adUnitId + "]. Trying to load it again...");
    if (ads && ads->PreloadAndCacheAdUnit)
        ads->PreloadAndCacheAdUnit(_adUnitId);
    ShowCommonMessage("Preparing Ads Now", "Please try it again, later.", "OK", [] {});
}

void VexelAdButton::InitializeNormalButton(std::function<void()> buttonAction) {
    _isAvailableFromGame = true;
    _mode = AdButtonMode::NormalButton;
    _adContent = AdContent::None;
    _vexelButton.SetInteractable(true, true);
    RemoveAllButtonActions();
    if (buttonAction)
        _vexelButton.onClick().Add(std::move(buttonAction));
}

// Only switching off acts at once. Switching on waits for Update, because in advert mode an advert
// must be ready too.
void VexelAdButton::SetAvailable(bool available) {
    _isAvailableFromGame = available;
    if (!available)
        _vexelButton.SetInteractable(false, true);
}

void VexelAdButton::Update() {
    bool usable = _isAvailableFromGame;
    if (_mode == AdButtonMode::AdsButton) {
        const Adverts* ads = AdvertsOrNull();
        usable = usable && (IsAdsRemoved() || (ads && ads->IsAdAvailable && ads->IsAdAvailable(_adUnitId)));
    }
    // Touches the button only when the state differs, not on each Update.
    if (usable != _vexelButton.Interactable())
        _vexelButton.SetInteractable(usable, true);
}

}  // namespace Vexel
