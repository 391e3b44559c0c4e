// Asked before a rewarded advert plays in the lobby: what the advert gives, watch or cancel, and beside it the VVIP
// subscription that does away with adverts. The reward itself comes through the callbacks of the button that asked.
#pragma once

#include "client/ui/common/VexelAdButton.h"
#include "client/ui/framework/BasePopup.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

class WatchAdPopup final : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/WatchAdPopups/WatchAdPopup";

    WatchAdPopup();
    void Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, const std::string& adUnitId,
                    AdContent adContent, std::function<void(const std::string&)> adRewardGranter,
                    std::function<void()> onAdOpened, std::function<void()> onAdClosed);
    void Update() override;
    // For a subscription just bought while the popup is open: the advert's reward without the advert.
    void GiveAdRewardAndClose(bool skipAnimation);

    Label* _watchAdTitleText = nullptr;
    Label* _watchAdMessageText = nullptr;
    VexelButton* _cancelButton = nullptr;
    VexelButton* _watchAdButton = nullptr;
    Label* _vvipTitleText = nullptr;
    VexelButton* _openSubscriptionPopupButton = nullptr;
    Label* _noAdsText = nullptr;
    Label* _speedUpText = nullptr;
    Label* _rightNowGemsText = nullptr;
    Label* _rightNowGemsAmountText = nullptr;
    Label* _dailyGemsText = nullptr;
    Label* _dailyGemsAmountText = nullptr;
    Label* _vvipDescriptionText = nullptr;
    VexelButton* _buyNowButton = nullptr;
    Label* _priceText = nullptr;
    Label* _buyNowText = nullptr;

private:
    void Watch();
    void Buy();

    const Shared::SubscriptionRewardsStaticData* _vvip = nullptr;
    AdContent _adContent = AdContent::None;
    std::string _adUnitId;
    std::function<void(const std::string&)> _adRewardGranter;
    std::function<void()> _onAdOpened;
    std::function<void()> _onAdClosed;
    bool _isPriceTextUpdated = false;
};

// The message of an advert kind; a kind that has none is not implemented.
std::string_view WatchAdMessageKey(AdContent adContent);

}  // namespace Vexel
