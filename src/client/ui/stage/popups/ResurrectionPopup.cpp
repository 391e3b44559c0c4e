/*
 * Runs the offer to revive a fallen hero and makes sure that it ends in a revival or in the run's
 * result. Both ways of paying, the advert and the pay button, meet in RequestResurrect, whose
 * answer handler calls the stage back or leaves the outcome to the advert's close. Declining by
 * hand and running out of time both go through the exit button's handler. The flags for advert,
 * payment, gem offer and revival decide whether the countdown runs and whether declining is
 * allowed, so Initialize has to reset them before each offer.
 */
#include "client/ui/stage/popups/ResurrectionPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/VexelAdButton.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

constexpr Color WarningRed = Color::FromBytes(182, 32, 32, 255);
constexpr Color PriceRed = Color::FromBytes(255, 0, 0, 255);

}  // namespace

ResurrectionPopup::ResurrectionPopup() {
    // Wide enough for the gem shop's three cards a row with their first top-up tags in the gaps between them.
    Image& panel = PopupPanel(*this, "_panel", 1000);
    _titleText = &AddTitle(panel, "_titleText", "");
    _countdownOutline = &panel.AddChild<Image>("_countdownOutline", PillShape(Colors::Inset));
    _countdownOutline->SetSize({200, 200});
    _countdownRing = &_countdownOutline->AddChild<Image>("_countdownRing");
    _countdownRing->StretchOverParent();
    _countdownRing->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(COUNTDOWN_RING_PATH));
    // The ring is drawn as a partial circle whose share UpdateLogic sets from the time left.
    _countdownRing->Style.Fill = FillMethod::Clockwise;
    _countdownText = &_countdownOutline->AddChild<Label>("_countdownText", "", TitleText().Sized(96).OnOneLine());
    _countdownText->StretchOverParent();
    _messageText = &AddText(panel, "_messageText", "");
    Widget& buttons = AddColumn(panel, "_buttons");
    _vvipAdButton = &PrimaryButton(buttons, "_vvipAdButton");
    _vvipAd = &_vvipAdButton->AddComponent<VexelAdButton>(*_vvipAdButton);
    // The caption in the middle, as on the pay button; the membership tag at the left and what it skips at the right,
    // each inside the button.
    Image& vvipTag = _vvipAdButton->AddChild<Image>("_vvipAdButtonTag", PillShape(Colors::Inset));
    vvipTag.ReceivesInput = false;
    vvipTag.PinTo(Anchor::Left, {32, 0});
    vvipTag.SetSize({120, 48});
    _vvipAdButtonText =
        &vvipTag.AddChild<Label>("_vvipAdButtonText", "", CaptionText().Tinted(Colors::Gold).OnOneLine());
    _vvipAdButtonText->StretchOverParent();
    _vvipAdButtonSkipText = &_vvipAdButton->AddChild<Label>("_vvipAdButtonSkipText", "", CaptionText().OnOneLine());
    _vvipAdButtonSkipText->PinTo(Anchor::Right, {-32, 0});
    _vvipAdButtonSkipText->SetSize({200, 48});
    // The caption centres between the two.
    _vvipAdButton->EditChildLayout()->Padding.Left = 32 + 120 + 16;
    // Each padding is the offset of the label on that side, its width and a gap of 16: 168 on the
    // left and 248 on the right. A change to either label's size or offset must be repeated here,
    // or the caption runs into it.
    _vvipAdButton->EditChildLayout()->Padding.Right = 32 + 200 + 16;
    _payButton = &PrimaryButton(buttons, "_payButton");
    Widget& price = AddRow(*_payButton, "_price");
    price.PinTo(Anchor::Right, {-40, 0});
    _payButtonIcon = &price.AddChild<Label>("_payButtonIcon", "", BodyText().OnOneLine());
    _payButtonPriceText = &price.AddChild<Label>("_payButtonPriceText", "", NumberText().OnOneLine());
    _exitButton = &SecondaryButton(buttons, "_exitButton");
    _gemIAPProductGroup = &panel.AddChild<GemIAPProductGroup>("_gemIAPProductGroup");
}

// Prepares the popup for one offer, clearing what an earlier one left behind. The two callbacks
// are kept as members, because the answer or the decline that uses them comes long after this
// returns.
void ResurrectionPopup::Initialize(int stageNumber, bool isAbleToUseResurrectByWatchingAd,
                                   std::function<void()> onRevived, std::function<void()> addResultPopup,
                                   CloseRequester closeRequester) {
    InitializeBase(std::move(closeRequester));
    _isPlayingAds = false;
    _isAdRewarded = false;
    _isPaying = false;
    _isRevived = false;
    _stageNumber = stageNumber;
    _onRevived = std::move(onRevived);
    _addResultPopup = std::move(addResultPopup);
    InitializeAdButton(isAbleToUseResurrectByWatchingAd);
    InitializePayButton();
    _isGemProductButtonClick = false;
    InitializeGemIAPProductGroup();
    _exitButton->SetActive(true);
    _exitButton->ButtonText()->SetText(Localize("UI_NO"));
    // Without the clear, a second Initialize would add another Decline to the same button.
    _exitButton->onClick().Clear();
    _exitButton->onClick().Add([this] { Decline(); });
    // Two clocks start together. The shown one reaches zero after 10 seconds, while the real one
    // declines after 20, so the player has ten more seconds with the display at 0.
    _showCountdownTime = ShowCountdownSeconds;
    _realCountdownTime = RealCountdownSeconds;
    _countdownText->SetText("10");
    _countdownRing->SetFillAmount(1);
    // Takes away the red that UpdateLogic gave the number in the last seconds of an earlier offer.
    _countdownText->SetStyle(TitleText().Sized(96).OnOneLine());
    _titleText->SetText(Localize("UI_RESURRECTION_POPUP_TITLE"));
    _messageText->SetText(Localize("UI_RESURRECTION_POPUP_MESSAGE"));
}

// Hides the button first and shows it again only if an advert may be used. The three callbacks
// passed on are for the reward, the start of the advert, which halts the countdown, and its close.
void ResurrectionPopup::InitializeAdButton(bool isAbleToUseResurrectByWatchingAd) {
    _vvipAdButton->SetActive(false);
    _vvipAdButtonText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    _vvipAdButtonSkipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    _vvipAdButton->ButtonText()->SetText(Localize("UI_RESURRECTIONPOPUP_AD_OK"));
    if (!isAbleToUseResurrectByWatchingAd)
        return;
    _vvipAdButton->SetActive(true);
    _vvipAd->SetEnabled(true);
    _vvipAd->InitializeAdsButton(
        AdContent::Resurrection,
        [this](const std::string&) {
            _vvipAd->SetEnabled(false);
            // Set before the request goes out, so that an advert closing while the answer is still
            // awaited does not open the result.
            _isAdRewarded = true;
            RequestResurrect(true);
        },
        [this] { _isPlayingAds = true; }, [this] { OnAdClosed(); });
}

// The advert's close ends the offer. Without its reward nothing is on its way to the server, so the run goes on to
// its result; with it, the server's answer decides.
void ResurrectionPopup::OnAdClosed() {
    _isPlayingAds = false;
    // Closes the popup whatever the outcome. If the server refused the revival while the advert
    // was still open, the answer handler has cleared _isAdRewarded by now, and the result is
    // opened here.
    Close(false);
    if (!_isAdRewarded && _addResultPopup)
        _addResultPopup();
}

// Sets the price and the handler from the player's present balance. It runs at the start of the
// offer and again from the gem group's callback, so that newly bought gems make the button usable
// without reopening the popup.
void ResurrectionPopup::InitializePayButton() {
    _payButton->SetActive(true);
    _payButton->ButtonText()->SetText(Localize("UI_RESURRECTIONPOPUP_OK"));
    // Cleared on each refresh, so that a press never runs Pay twice, and a button that cannot be
    // paid keeps no handler.
    _payButton->onClick().Clear();
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    // Missing user data counts as an empty purse: the gem price is shown in red and the button is
    // disabled.
    const std::int64_t coins = data ? data->ResurrectionCoin : 0;
    const std::int64_t gems = data ? data->GetTotalGemAmount() : 0;
    const std::int64_t cost = Shared::GameConstants::RESURRECTION_GEM_COST;
    // A coin takes precedence over gems. Three coins are shown as "3/1", what is owned against
    // what is needed; without a coin the gem cost is shown instead, in red if the gems fall short.
    if (coins >= 1) {
        _payButtonIcon->SetText("🪙");
        _payButtonPriceText->SetText(std::to_string(coins) + "/1");
        _payButtonPriceText->SetStyle(NumberText().OnOneLine());
    } else {
        _payButtonIcon->SetText("💎");
        _payButtonPriceText->SetText(std::to_string(cost));
        _payButtonPriceText->SetStyle(NumberText().Tinted(gems >= cost ? Colors::Text : PriceRed).OnOneLine());
    }
    const bool payable = coins >= 1 || gems >= cost;
    _payButton->SetInteractable(payable);
    if (payable)
        _payButton->onClick().Add([this] { Pay(); });
}

void ResurrectionPopup::InitializeGemIAPProductGroup() {
    const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
    // The same test as for the pay button, with missing data counted as unable to pay. The gem
    // shop is therefore offered only to a player who has neither a coin nor enough gems.
    const bool canPay = data && (data->ResurrectionCoin >= 1 ||
                                 data->GetTotalGemAmount() >= Shared::GameConstants::RESURRECTION_GEM_COST);
    _gemIAPProductGroup->SetActive(!canPay);
    if (canPay)
        return;
    // The first callback marks that a product was tapped, which halts the countdown; the second
    // refreshes the pay button.
    _gemIAPProductGroup->InitializeWithResurrectionPopup(
        data ? data->BonusReceivedGemIAPProducts : std::set<Shared::GemIAPProductId>{},
        [this] { _isGemProductButtonClick = true; }, [this] { InitializePayButton(); });
    _gemIAPProductGroup->RebuildLayout();
}

// Hiding the button also guards against a second payment, since a repeated call finds it inactive
// and returns. _isPaying is set before the request, so Decline is blocked from the moment the
// payment is on its way.
void ResurrectionPopup::Pay() {
    if (!_payButton->IsActive())
        return;
    _payButton->SetActive(false);
    _isPaying = true;
    RequestResurrect(false);
}

void ResurrectionPopup::Decline() {
    // A payment on its way would revive a hero whose run had already ended: "No" waits for its answer.
    if (!_exitButton->IsActive() || _isPaying || _isRevived)
        return;
    // The hidden button makes a later call return at once, so the result is not added twice.
    _exitButton->SetActive(false);
    Close(false);
    if (_addResultPopup)
        _addResultPopup();
}

// Asks the server for a revival. The answer handler holds copies of the callbacks and a handle to
// the popup, not a bare pointer, because it may run after the popup has gone.
void ResurrectionPopup::RequestResurrect(bool payByWatchingAd) {
    Shared::ResurrectRequest request;
    request.StageNumber = _stageNumber;
    request.PayByWatchingAd = payByWatchingAd;
    Handle<ResurrectionPopup> self(*this);
    // The balance is noted before the call, so that the log can compare it with the balance after
    // the answer.
    const std::optional<NotedMoney> noted = NotedMoney::Of(GameClient::Instance().CS().UserGameData());
    // The advert's close may have taken the popup away before the answer comes: the stage hears of it all the same.
    GameClient::Instance().CS().Call(
        std::move(request),
        [self, noted, payByWatchingAd, stageNumber = _stageNumber, onRevived = _onRevived,
         addResultPopup = _addResultPopup](Shared::ResurrectResponse& response) {
            ResurrectionPopup* popup = self.Get();
            if (popup && !payByWatchingAd)
                popup->_isPaying = false;
            if (response.ResultCode != Shared::ResurrectResultCode::Success) {
                // A refused payment leaves the offer as it is, the countdown running. A refused advert revival ends
                // the run: at once if its advert has closed, else when it closes.
                if (!payByWatchingAd)
                    return;
                // With the popup still open, clearing the flag leaves it to OnAdClosed to open the
                // result. With the popup closing or gone, that moment has passed, so the result is
                // opened from here.
                if (popup && !popup->IsClosing())
                    popup->_isAdRewarded = false;
                else if (addResultPopup)
                    addResultPopup();
                return;
            }
            AnalyticsClient::CheckAndLogMoneyChanged(
                MoneyChangeReason::Resurrect, payByWatchingAd ? MoneyChangeCategory::IAA : MoneyChangeCategory::Content,
                std::to_string(stageNumber), stageNumber, noted, GameClient::Instance().CS().UserGameData());
            // Marked before the stage is told, so the countdown cannot decline a run that has just
            // been revived.
            if (popup)
                popup->_isRevived = true;
            if (onRevived)
                onRevived();
            // Only a payment closes the popup here; for an advert, OnAdClosed does it.
            if (popup && !payByWatchingAd)
                popup->Close(false);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

// Both clocks stand still during an advert, after a tap on a gem offer, after a revival and while
// closing. A pending payment does not stop them.
void ResurrectionPopup::UpdateLogic(float deltaTime) {
    if (_isPlayingAds || _isGemProductButtonClick || _isRevived || IsClosing())
        return;
    if (_showCountdownTime > 0) {
        _showCountdownTime -= deltaTime;
        if (_showCountdownTime > 0) {
            // The cast drops the fraction, so 9.98 seconds reads "9" and the last second reads
            // "0". The ring keeps the fraction: 5 seconds left fills 0.5 of it.
            _countdownText->SetText(std::to_string(static_cast<int>(_showCountdownTime)));
            _countdownRing->SetFillAmount(_showCountdownTime / ShowCountdownSeconds);
            // Below 4 seconds the number shown is 3 or less, so the red begins together with the
            // "3".
            if (_showCountdownTime < 4)
                _countdownText->SetStyle(TitleText().Sized(96).Tinted(WarningRed).OnOneLine());
        } else {
            _countdownText->SetText("0");
            _countdownRing->SetFillAmount(0);
        }
    }
    if (_realCountdownTime > 0)
        _realCountdownTime -= deltaTime;
    // Invoked on each update once time is up. Decline ignores it while a payment is pending; if
    // that payment is refused, the next update ends the offer.
    if (_realCountdownTime <= 0)
        _exitButton->onClick().Invoke();
}

}  // namespace Vexel
