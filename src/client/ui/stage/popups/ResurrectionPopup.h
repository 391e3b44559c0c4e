// Offered when the hero falls and may still rise: revive by an advert, by a resurrection coin or 75 gems, or decline.
// A countdown declines by itself. The server grants every revival; its answer decides.
#pragma once

#include <functional>

#include "client/ui/framework/BasePopup.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexel {

using namespace Engine;

class VexelAdButton;
class GemIAPProductGroup;

class ResurrectionPopup : public BasePopup {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/Popups/ResurrectionPopup/ResurrectionPopup";
    static constexpr float ShowCountdownSeconds = 10;
    static constexpr float RealCountdownSeconds = 20;
    static constexpr const char* COUNTDOWN_RING_PATH = "Stages/UIs/Popups/ResurrectionPopup/CountdownRing";

    ResurrectionPopup();

    // `onRevived` runs once the server has granted a revival; `addResultPopup` once the player has declined.
    void Initialize(int stageNumber, bool isAbleToUseResurrectByWatchingAd, std::function<void()> onRevived,
                    std::function<void()> addResultPopup, CloseRequester closeRequester);
    // On unscaled time, as play is paused.
    void UpdateLogic(float deltaTime);

    // A payment has been asked of the server and not yet answered.
    bool IsPaying() const { return _isPaying; }
    // The ring's share of its circle, which empties with the shown countdown.
    float CountdownFill() const { return _countdownRing->FillAmount(); }

private:
    void InitializeAdButton(bool isAbleToUseResurrectByWatchingAd);
    void InitializePayButton();
    void InitializeGemIAPProductGroup();
    void Pay();
    void Decline();
    void OnAdClosed();
    void RequestResurrect(bool payByWatchingAd);

    VexelButton* _vvipAdButton;
    VexelAdButton* _vvipAd;
    Label* _vvipAdButtonText;
    Label* _vvipAdButtonSkipText;
    VexelButton* _payButton;
    Label* _payButtonPriceText;
    Label* _payButtonIcon;
    VexelButton* _exitButton;
    Image* _countdownOutline;
    Image* _countdownRing;
    Label* _countdownText;
    Label* _titleText;
    Label* _messageText;
    GemIAPProductGroup* _gemIAPProductGroup;
    float _showCountdownTime = ShowCountdownSeconds;
    float _realCountdownTime = RealCountdownSeconds;
    bool _isPlayingAds = false;
    // A gem offer was tapped: the countdown stops for good, so a store purchase is not cut short.
    bool _isGemProductButtonClick = false;
    // The advert granted its reward, so a revival by it is on its way to the server.
    bool _isAdRewarded = false;
    bool _isPaying = false;
    bool _isRevived = false;
    int _stageNumber = 0;
    std::function<void()> _onRevived;
    std::function<void()> _addResultPopup;
};

}  // namespace Vexel
