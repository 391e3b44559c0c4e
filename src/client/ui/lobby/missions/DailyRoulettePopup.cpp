/*
 * Runs the daily roulette popup of the lobby: a wheel of prizes spun for free, for an advert or
 * for a store purchase, with a button and badge that lead to it. The server or the store decides
 * the prize first; the wheel is then turned to the slot that matches the amounts received. Control
 * circles through the status: SetRoulette dresses the wheel and its button, a request answers,
 * ChangeStatus stores the new status, SpinRouletteWheel plays the turn, and SetRoulette runs again
 * once the reward popup is done. The status lives outside the popup and is held by pointer, so it
 * must outlive it.
 */
#include "client/ui/lobby/missions/DailyRoulettePopup.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/StoreService.h"
#include "client/ui/common/CommonWidgets.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/EventOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::RouletteId;
using Shared::RouletteState;

namespace {

const Sprite* SpriteAt(const std::string& address) {
    return ResourcePool::Instance().LoadResource<Sprite>(address);
}

// Null when the static data has no such roulette; the callers below check for it.
const Shared::RouletteStaticData* FindRoulette(RouletteId id) {
    return Shared::StaticDataRepository::Instance().Roulettes().FindRoulette(id);
}

// The single entry of a prize: gems, else gold, else supply-box keys.
std::optional<Shared::RewardItemData> PrizeOf(std::int64_t gems, std::int64_t golds, std::int64_t supplyBoxes) {
    // The order decides which amount is shown when several are set: 50 gems and 1000 gold give a
    // prize of 50 gems. FillSlots picks a slot's card in the same order, so the prize agrees with
    // the card under the pointer.
    if (gems > 0)
        return Shared::RewardItemData::Create(RewardItemType::Gem, gems);
    if (golds > 0)
        return Shared::RewardItemData::Create(RewardItemType::Gold, golds);
    if (supplyBoxes >= 1)
        return Shared::RewardItemData::CreateForPackageBoxKey(Shared::PackageBoxKey::NormalSupplyBox, supplyBoxes);
    // Zero or negative amounts give no prize, which SpinRouletteWheel turns into an empty result
    // text and an empty reward list.
    return std::nullopt;
}

// Judged against the clock at the moment of the call, so the spin button keeps its look until
// SetSpinButton runs again.
bool IsVVIP(const LobbySceneUIRoot& root) {
    return HasActiveVVIPSubscription(root.PlayerData(), UIServices::Current().UtcNow());
}

}  // namespace

// Reads the stored state as it stands and does not move it on with the clock;
// BuildDailyRouletteButton and the popup do that through CheckAndUpdateRouletteState. A spin that
// needs an advert raises no dot.
RedDotStatus DailyRouletteRedDotSensor::Check() {
    auto* root = CurrentLobby();
    if (!root)
        return RedDotStatus::None;
    const RouletteState state = root->PlayerData().DailyRouletteStatusData.RouletteState;
    return state == RouletteState::NormalRouletteForFree || state == RouletteState::SpecialRouletteForPurchase
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

// Finds the slot whose gems, gold and supply boxes all equal the amounts received. All three must
// match: 100 gems with 0 gold does not match a slot of 100 gems and 500 gold. Of two slots with
// equal prizes the first is taken.
int DailyRouletteTargetSlot(const Shared::RouletteStaticData& roulette, std::int64_t rewardGems,
                            std::int64_t rewardGolds, std::int64_t rewardSupplyBoxes) {
    for (std::size_t i = 0; i < roulette.RouletteRewards.size(); ++i) {
        const Shared::RouletteRewardStaticData& reward = roulette.RouletteRewards[i];
        if (reward.GetTotalGemAmount() == rewardGems && reward.Golds == rewardGolds &&
            reward.SupplyBoxes == rewardSupplyBoxes)
            return static_cast<int>(i);
    }
    // Amounts that match no slot stop the wheel at slot 0. The reward popup does not depend on the
    // slot, as its prize is built from the amounts themselves.
    return 0;
}

// The whole turns only lengthen the spin, and the remainder picks the slot: slot 2 with 5 extra
// turns gives 3 × 45 + 5 × 360 = 1935 degrees, which rests at 135. Slot 7 gives a full 360, so it
// rests where the wheel began.
float DailyRouletteAngle(int slot, int extraTurns) {
    return static_cast<float>((slot + 1) * 45 + extraTurns * 360);
}

std::string DailyRouletteLeftTimeText(const Shared::DailyRouletteStatusData& status, bool isSpecialRouletteOnSale,
                                      DateTime utcNow) {
    // The special wheel counts down to the end of its sale, the normal one to the next midnight in
    // UTC: at 21:30:15 it shows 02:29:45.
    const DateTime target = isSpecialRouletteOnSale ? status.EndOfSpecialRouletteAt : utcNow.Date().AddDays(1);
    TimeSpan left = target - utcNow;
    // The end can pass while a purchase or a spin holds back the change of wheel in Update. The
    // sign is dropped then, so five seconds past the end reads 00:00:05.
    if (left < TimeSpan{})
        left = -left;
    return Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string SpecialRouletteProbabilityText(const Shared::RouletteStaticData& roulette) {
    // Pointers are sorted instead of the rewards, because the order in the static data is also the
    // order of the slots and has to stay as it is.
    std::vector<const Shared::RouletteRewardStaticData*> rewards;
    for (const Shared::RouletteRewardStaticData& reward : roulette.RouletteRewards)
        rewards.push_back(&reward);
    // Largest gem prize first; the stable sort leaves prizes of equal gems in slot order.
    std::stable_sort(rewards.begin(), rewards.end(),
                     [](const auto* a, const auto* b) { return a->GetTotalGemAmount() > b->GetTotalGemAmount(); });
    std::string text;
    for (const Shared::RouletteRewardStaticData* reward : rewards) {
        // The casts come before the division, which would otherwise cut the share to a whole
        // number. A weight of 5 in a total of 200 gives 2.50%.
        const float share = static_cast<float>(reward->Weight) / static_cast<float>(roulette.TotalWeight) * 100.0f;
        text += Format("{0} Gems: {1:0.00}%\n", reward->GetTotalGemAmount(), share);
    }
    return text;
}

DailyRoulettePopup::DailyRoulettePopup() {
    StretchOverParent();
    Image& panel = PopupPanel(*this, "_panel", 980);
    panel.SetChildLayout(
        {.Kind = LayoutKind::Column, .Spacing = Spacing, .Padding = Padding, .Horizontal = Align::Center});
    Widget& titles = Place(panel.AddChild<Widget>("_titles"), {.Size = {900, 100}});
    _normalTitleGroup =
        &Place(titles.AddChild<Widget>("_normalTitleGroup"), {.Size = {900, 100}, .Pin = Anchor::Center});
    _normalTitleText = &AddText(*_normalTitleGroup, "_normalTitleText", "", HeadingText().OnOneLine(),
                                {.Size = {900, 100}, .Pin = Anchor::Center, .Input = false});
    _specialTitleGroup =
        &Place(titles.AddChild<Widget>("_specialTitleGroup"), {.Size = {900, 100}, .Pin = Anchor::Center});
    _specialTitleText =
        &AddText(*_specialTitleGroup, "_specialTitleText", "", HeadingText().OnOneLine().Tinted(Colors::Gold),
                 {.Size = {900, 100}, .Pin = Anchor::Center, .Input = false});

    Widget& wheel = Place(panel.AddChild<Widget>("_wheelArea"), {.Size = {WheelSize, WheelSize + 60}});
    // The wheel turns about its middle, below the pointer.
    const PinPoint middle{Anchor::Center, {0, -30}};
    // The cards become children of this image and so turn with it, while the front image and the
    // pointer are its siblings and stay still.
    _rouletteBack = &AddImage(wheel, "_rouletteBack", {.Size = {WheelSize, WheelSize}, .Pin = middle, .Input = false});
    // Slot i stands (i + 1) eighths clockwise of the pointer, so that turning the wheel by (i + 1) × 45 degrees
    // brings it under the pointer.
    constexpr float radius = WheelSize / 2 - 110;
    AddWheelSpokes(*_rouletteBack, Shared::RouletteStaticData::ROULETTE_REWARDS_COUNT, 45, WheelSize / 2 - 20);
    for (int i = 0; i < Shared::RouletteStaticData::ROULETTE_REWARDS_COUNT; ++i) {
        // Angles here run anticlockwise from the right, so 90 is the top. Slot 0 gets 45 degrees,
        // up and to the right; slot 1 gets 0, straight right; slot 7 gets -270, which is the top
        // again.
        const float degrees = 90.0f - 45.0f * static_cast<float>(i + 1);
        const float radians = degrees * 3.14159265f / 180.0f;
        RewardItemCard& card = Place(_rouletteBack->AddChild<RewardItemCard>(Format("_rewardItemCard{0}", i)),
                                     {.Size = {140, 140},
                                      .Pin = {Anchor::Center, {radius * std::cos(radians), radius * std::sin(radians)}},
                                      .Input = false});
        // Tilts the card by the same angle the wheel later turns back, so the winning card stands
        // upright under the pointer.
        card.SetLocalRotation(-45.0f * static_cast<float>(i + 1));
        _rewardItemCards[static_cast<std::size_t>(i)] = &card;
    }
    _rouletteFront =
        &AddImage(wheel, "_rouletteFront", {.Size = {WheelSize, WheelSize}, .Pin = middle, .Input = false});
    _rouletteCenter = &AddImage(wheel, "_rouletteCenter", {.Size = {180, 180}, .Pin = middle, .Input = false});
    AddText(wheel, "_pointer", "▼", TitleText().Tinted(Colors::Negative),
            {.Size = {80, 80}, .Pin = {Anchor::Top, {}}, .Input = false});
    _lightingAnimation = &Place(wheel.AddChild<RigView>("_lightingAnimation", LIGHTING_PATH),
                                {.Size = {WheelSize, WheelSize}, .Pin = middle, .Input = false});
    _maskedWhiteImage =
        &AddImage(wheel, "_maskedWhiteImage", {.Size = {WheelSize, WheelSize}, .Pin = middle, .Input = false});
    _maskedWhiteImage->SetShape(Shape{.Top = Color::White, .Radius = WheelSize / 2});
    _resultEffectAnimation = &Place(wheel.AddChild<RigView>("_resultEffectAnimation", RESULT_EFFECT_PATH),
                                    {.Size = {400, 400}, .Pin = middle, .Input = false});
    _resultText = &AddText(wheel, "_resultText", "", TitleText().OnOneLine().Tinted(Colors::Gold),
                           {.Size = {700, 240}, .Pin = middle, .Input = false});

    Widget& timer = Theme::AddRow(panel, "_leftTime");
    _leftTimeDescriptionText =
        &AddText(timer, "_leftTimeDescriptionText", "", CaptionText().OnOneLine(), {.Size = {560, 60}});
    _leftTimeText = &AddText(timer, "_leftTimeText", "", NumberText().OnOneLine(), {.Size = {240, 60}});

    Widget& lower = Place(panel.AddChild<Widget>("_lower"), {.Size = {900, 140}});
    _buttonsGroup = &Place(Theme::AddRow(lower, "_buttonsGroup"), {.Pin = Anchor::Center});
    _buttonsGroup->EditChildLayout()->Spacing = 24;
    _probabilityButton = &Place(SecondaryButton(*_buttonsGroup, "_probabilityButton", "%"), {.Size = {130, 130}});
    _probabilityButton->SetMinSize({});
    _spinButtonWidget = &Place(PrimaryButton(*_buttonsGroup, "_spinButton"), {.Size = {380, 130}});
    // Two pointers serve one button: _spinButton holds its actions and whether it can be pressed,
    // _spinButtonWidget its sprite and the parts laid over it.
    _spinButton = &_spinButtonWidget->AddComponent<VexelAdButton>(*_spinButtonWidget);
    _spinButtonText = _spinButtonWidget->ButtonText();
    _adIcon = &AddText(*_spinButtonWidget, "_adIcon", "🎬", HeadingText(),
                       {.Size = {120, 90}, .Pin = Anchor::Center, .Input = false});
    _vvipTwinkle = &AddText(*_spinButtonWidget, "_vvipTwinkle", "✨", CaptionText(),
                            {.Size = {50, 50}, .Pin = {Anchor::TopRight, {-8, -4}}, .Input = false});
    _vvipAdIcon = &AddText(*_spinButtonWidget, "_vvipAdIcon", "👑", CaptionText(),
                           {.Size = {50, 50}, .Pin = {Anchor::TopLeft, {8, -4}}, .Input = false});
    _vvipSkipText = &AddText(*_spinButtonWidget, "_vvipSkipText", "", CaptionText().Sized(24).OnOneLine(),
                             {.Size = {300, 36}, .Pin = {Anchor::Bottom, {0, 14}}, .Input = false});
    // These parts are pinned to places on the button; left in its layout they would be lined up
    // with its text instead.
    for (Widget* part : std::initializer_list<Widget*>{_adIcon, _vvipTwinkle, _vvipAdIcon, _vvipSkipText})
        part->SetIgnoresLayout(true);
    _closeButton = &Place(SecondaryButton(*_buttonsGroup, "_closeButton"), {.Size = {220, 130}});
    _closeButton->SetMinSize({});
    _closeButtonText = _closeButton->ButtonText();
    // A child of the lower area and not of _buttonsGroup, because it has to stay visible during a
    // spin, when that group is hidden.
    _skipButton = &Place(SecondaryButton(lower, "_skipButton", "▶▶"), {.Size = {200, 110}, .Pin = Anchor::Center});
    _redDotSensor = &_spinButtonWidget->AddChild<DailyRouletteRedDotSensor>("_redDotSensor");
    _redDotSensor->SetIgnoresLayout(true);
    _redDotSensor->PinTo(Anchor::TopRight, {-10, -10});
}

// Needs `root` and `status` to outlive the popup, as both are kept by pointer. They are set before
// SetRoulette, which reads the player's data through _root when it prepares the spin button.
void DailyRoulettePopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                    Shared::DailyRouletteStatusData& status,
                                    DailyRouletteStatusChanged onDailyRouletteStatusChanged) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _status = &status;
    // The stored state may date from an earlier day or a sale now over, so it is brought up to the
    // present before the wheel is chosen from it.
    _status->CheckAndUpdateRouletteState(UIServices::Current().UtcNow());
    _onDailyRouletteStatusChanged = std::move(onDailyRouletteStatusChanged);
    _closeButton->SetInteractable(true);
    _closeButtonText->SetText(Localize("UI_CLOSE"));
    CloseOnClick(*_closeButton, true);
    _probabilityButton->SetInteractable(true);
    // Cleared before adding, so that a second Initialize does not leave two handlers on the
    // button.
    _probabilityButton->onClick().Clear();
    _probabilityButton->onClick().Add([this] { ShowProbabilities(); });
    _skipButton->SetActive(false);
    _skipButton->onClick().Clear();
    _redDotSensor->Initialize();
    SetRoulette(*_status);
}

// Dresses the popup for the wheel the status calls for and puts it back at rest: rotation zero, no
// result text, buttons shown. It sets _isSpecialRouletteOnSale, which from then on tells which
// wheel is on screen, even when the stored status has already moved on.
void DailyRoulettePopup::SetRoulette(const Shared::DailyRouletteStatusData& status) {
    _isSpecialRouletteOnSale = false;
    _isPriceTextUpdated = false;
    const bool special = status.RouletteState == RouletteState::SpecialRouletteForPurchase;
    if (special) {
        _isSpecialRouletteOnSale = true;
        _leftTimeDescriptionText->SetText(Localize("UI_LEFT_TIME_DESCRIPTION_FOR_SPECIAL_ROULETTE"));
        _specialTitleGroup->SetActive(true);
        _specialTitleText->SetText(Localize("UI_DAILY_ROULETTE_TITLE_SPECIAL"));
        _normalTitleGroup->SetActive(false);
        _rouletteBack->SetSprite(SpriteAt(SPECIAL_ROULETTE_BACK_PATH));
        _rouletteFront->SetSprite(SpriteAt(SPECIAL_ROULETTE_FRONT_PATH));
        _rouletteCenter->SetSprite(SpriteAt(SPECIAL_ROULETTE_CENTER_PATH));
        _lightingAnimation->Play(LIGHTING_READY_ANIMATION_NAME, false);
        _maskedWhiteImage->SetActive(true);
        // A white disc covers the wheel and fades within one second, so the special wheel appears
        // out of a flash. An earlier fade is killed first, or two would work on the same opacity
        // and the older one could hide the disc early.
        _maskedWhiteImage->Opacity = 1;
        Tweens::Kill(*_maskedWhiteImage);
        Tweens::Fade(*_maskedWhiteImage, 0, 1).OnComplete([white = _maskedWhiteImage] { white->SetActive(false); });
    } else {
        _leftTimeDescriptionText->SetText(Localize("UI_LEFT_TIME_DESCRIPTION_FOR_NORMAL_ROULETTE"));
        _normalTitleGroup->SetActive(true);
        _normalTitleText->SetText(Localize("UI_DAILY_ROULETTE_TITLE_NORMAL"));
        _specialTitleGroup->SetActive(false);
        _rouletteBack->SetSprite(SpriteAt(NORMAL_ROULETTE_BACK_PATH));
        _rouletteFront->SetSprite(SpriteAt(NORMAL_ROULETTE_FRONT_PATH));
        _rouletteCenter->SetSprite(SpriteAt(NORMAL_ROULETTE_CENTER_PATH));
        // Added to track 0 instead of played at once, so that the closing animation started just
        // before this call, when a special spin has ended, is not replaced.
        _lightingAnimation->GetRig().AddAnimation(0, LIGHTING_IDLE_ANIMATION_NAME, false);
        _maskedWhiteImage->SetActive(false);
    }
    _rouletteBack->SetLocalRotation(0);
    _rouletteCenter->SetLocalRotation(0);
    // Without static data for the wheel the cards keep what they showed before.
    if (const Shared::RouletteStaticData* roulette = FindRoulette(special ? RouletteId::Special : RouletteId::Normal))
        FillSlots(*roulette, special);
    _resultEffectAnimation->Play(RESULT_EFFECT_IDLE_ANIMATION_NAME, false);
    _resultText->SetActive(false);
    _buttonsGroup->SetActive(true);
    // Runs after the two flags at the top were reset, since the price shown on the special wheel's
    // button depends on both.
    SetSpinButton(status);
    _probabilityButton->SetActive(special);
}

void DailyRoulettePopup::FillSlots(const Shared::RouletteStaticData& roulette, bool isSpecial) {
    // Stops at the shorter of the two lists, so a table with fewer rewards than cards is never
    // read past its end.
    for (std::size_t i = 0; i < _rewardItemCards.size() && i < roulette.RouletteRewards.size(); ++i) {
        const Shared::RouletteRewardStaticData& reward = roulette.RouletteRewards[i];
        RewardItemCard& card = *_rewardItemCards[i];
        const std::int64_t gems = reward.GetTotalGemAmount();
        // Only the special wheel's large gem prizes get their own picture; smaller ones, and those
        // of the normal wheel, use the common gem card.
        if (isSpecial && gems >= SPECIAL_GEM_CARD_LEAST_GEMS)
            card.InitializeForCustomItem(SpriteAt("Commons/CardIcons/Gem_Back.png"), SpriteAt(SPECIAL_GEM_PATH),
                                         std::to_string(gems), Shared::ItemType::Gem);
        else if (gems > 0)
            card.Initialize(RewardItemType::Gem, gems);
        else if (reward.Golds > 0)
            card.Initialize(RewardItemType::Gold, reward.Golds);
        else if (reward.SupplyBoxes > 0)
            card.InitializeForPackageBoxKey(Shared::PackageBoxKey::NormalSupplyBox, reward.SupplyBoxes);
    }
}

void DailyRoulettePopup::ShowVVIP(bool shown) {
    _vvipTwinkle->SetActive(shown);
    _vvipAdIcon->SetActive(shown);
    _vvipSkipText->SetActive(shown);
}

// Sets up the button from nothing for each state: actions, availability and added icons are reset
// first, so nothing of the previous state stays behind. Each case then changes only what differs
// from the plain yellow button with text.
void DailyRoulettePopup::SetSpinButton(const Shared::DailyRouletteStatusData& status) {
    _spinButton->RemoveAllButtonActions();
    _spinButton->SetAvailable(true);
    _adIcon->SetActive(false);
    ShowVVIP(false);
    _spinButtonText->SetActive(true);
    _spinButtonWidget->SetSprite(SpriteAt(YELLOW_BUTTON_PATH));
    // The advert may end after the popup has closed, so its action holds a handle and does nothing
    // once the popup is gone.
    auto spin = [self = Handle<DailyRoulettePopup>(this)](const std::string&) {
        if (DailyRoulettePopup* popup = self.Get())
            popup->RequestSpinNormalRoulette();
    };
    switch (status.RouletteState) {
        case RouletteState::NormalRouletteForFree:
            _spinButton->InitializeNormalButton([this] { RequestSpinNormalRoulette(); });
            _spinButtonText->SetText(Localize("UI_SPIN_ROULETTE"));
            return;
        case RouletteState::NormalRouletteForWatchingAd:
            _spinButton->InitializeAdsButton(AdContent::DailyRoulette, spin, {}, {});
            // A VVIP subscriber keeps the yellow button and gets a text and badges; other players
            // see the mint button with only the advert icon.
            if (IsVVIP(*_root)) {
                _spinButtonText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
                ShowVVIP(true);
                _vvipSkipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
            } else {
                _spinButtonWidget->SetSprite(SpriteAt(MINT_BUTTON_PATH));
                _spinButtonText->SetActive(false);
                _adIcon->SetActive(true);
            }
            return;
        case RouletteState::SpecialRouletteForPurchase:
            _spinButton->InitializeNormalButton([this] { RequestPurchaseAndSpinSpecialRoulette(); });
            // Shut, with a dash for the price, until SetPriceText has a price from the store. The
            // purchase can therefore not start before the player has seen what it costs.
            _spinButton->SetAvailable(false);
            _isPriceTextUpdated = false;
            _spinButtonText->SetPlainText("-");
            return;
        case RouletteState::Completed:
            // No action is added here; the button stays shut until a later status brings a wheel
            // that can be spun.
            _spinButton->SetAvailable(false);
            _spinButtonText->SetText(Localize("UI_SPIN_ROULETTE"));
            return;
    }
}

void DailyRoulettePopup::Update() {
    BasePopup::Update();
    // Null until Initialize has run.
    if (!_status)
        return;
    // The special wheel's sale ended, or a new day began, while the popup stood open: the wheel that a status read now
    // brings is shown, rather than a purchase the server refuses or a wheel shut until the next midnight.
    if (!_isPurchasing && !IsSpinning()) {
        // Tried on a copy, so that the stored status changes only through ChangeStatus, which also
        // tells the listener. Not done during a spin, since SetRoulette would set the turning
        // wheel back to zero, nor during a purchase, whose answer brings its own status.
        Shared::DailyRouletteStatusData reset = *_status;
        reset.CheckAndUpdateRouletteState(UIServices::Current().UtcNow());
        if (reset.RouletteState != _status->RouletteState) {
            ChangeStatus(reset);
            SetRoulette(*_status);
        }
    }
    _leftTimeText->SetPlainText(
        DailyRouletteLeftTimeText(*_status, _isSpecialRouletteOnSale, UIServices::Current().UtcNow()));
    // Asks again at each update until the store has given a price. On the normal wheel the flag
    // stays false and SetPriceText returns at once.
    if (!_isPriceTextUpdated)
        SetPriceText();
}

void DailyRoulettePopup::SetPriceText() {
    if (!_isSpecialRouletteOnSale || !StoreService::Instance().HasInitialized())
        return;
    const std::string price = StoreService::Instance().GetLocalizedPriceString(
        Shared::StaticDataRepository::Instance().GameService().SpecialRoulettePlatformProductId);
    // An empty price leaves the flag unset, so the next update tries again.
    if (price.empty())
        return;
    _spinButton->SetAvailable(true);
    _spinButtonText->SetPlainText(price);
    // Also keeps the button shut during a purchase: without the flag the next update would come
    // back here and make it available again.
    _isPriceTextUpdated = true;
}

void DailyRoulettePopup::ChangeStatus(const Shared::DailyRouletteStatusData& status) {
    // The status passed in may be the very record _status points to, as when a purchase hands over
    // the player's own data; copying it onto itself is skipped.
    if (&status != _status)
        *_status = status;
    // The new status is brought up to the present before the listener sees it, so popup and
    // listener work from the same state.
    _status->CheckAndUpdateRouletteState(UIServices::Current().UtcNow());
    if (_onDailyRouletteStatusChanged)
        _onDailyRouletteStatusChanged(*_status);
}

// Serves both the free spin and the one after an advert. The button is shut and loses its actions
// before the request leaves, so a second press cannot send another; SetSpinButton gives it new
// ones after the spin.
void DailyRoulettePopup::RequestSpinNormalRoulette() {
    _spinButton->SetAvailable(false);
    _spinButton->RemoveAllButtonActions();
    auto onCompleted = [self = Handle<DailyRoulettePopup>(this)](Shared::SpinNormalRouletteResponse& response) {
        using Code = Shared::SpinNormalRouletteResultCode;
        constexpr const char* Name = "RequestSpinNormalRoulette";
        // May be null when the answer comes after the popup has closed. Only the success case
        // needs the popup, so the error reactions run either way.
        DailyRoulettePopup* popup = self.Get();
        switch (response.ResultCode) {
            case Code::Success:
                if (!popup || !response.DailyRouletteStatusData)
                    return;
                // The status is stored before the wheel turns, so the spin counts as used even if
                // the popup closes during the animation. An amount left out of the answer counts
                // as zero, which is what the matching slot holds for it.
                popup->ChangeStatus(*response.DailyRouletteStatusData);
                popup->SpinRouletteWheel(RouletteId::Normal, *popup->_status, response.RewardGems.value_or(0),
                                         response.RewardGolds.value_or(0), response.RewardSupplyBoxes.value_or(0), 0,
                                         0);
                return;
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::SpecialRouletteOnSale:
            case Code::AlreadyCompleted: ReactToAbuse(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(Shared::SpinNormalRouletteRequest{}, std::move(onCompleted),
                                     GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void DailyRoulettePopup::RequestPurchaseAndSpinSpecialRoulette() {
    _spinButton->SetAvailable(false);
    // Holds back the change of wheel in Update until the store has answered, even if the sale ends
    // meanwhile.
    _isPurchasing = true;
    const std::string productId =
        Shared::StaticDataRepository::Instance().GameService().SpecialRoulettePlatformProductId;
    // The delivery answers with the player's data, so the prize is what the spin added to it.
    const auto holdings = [](const Shared::UserGameData& data) {
        return std::array{data.GetTotalGemAmount(), data.Gold,
                          data.PackageBoxKeys.GetOr(Shared::PackageBoxKey::NormalSupplyBox)};
    };
    // Copied by value before the purchase, since the delivery changes the player's data in place.
    // With 1200 gems before and 1500 after, the prize is 300 gems, and the wheel looks for the
    // slot of exactly 300 gems with no gold or boxes.
    const std::array before = holdings(_root->PlayerData());
    StoreService::Instance().Purchase(productId, [productId, before, holdings, self = Handle<DailyRoulettePopup>(this)](
                                                     Shared::DeliverStorePurchaseResultCode code) {
        DailyRoulettePopup* popup = self.Get();
        if (!popup)
            return;
        // Cleared on success and failure alike, or Update would never again look for a change of
        // wheel.
        popup->_isPurchasing = false;
        const Shared::UserGameData& data = popup->_root->PlayerData();
        popup->ChangeStatus(data.DailyRouletteStatusData);
        if (code == Shared::DeliverStorePurchaseResultCode::Success) {
            const std::array after = holdings(data);
            popup->SpinRouletteWheel(RouletteId::Special, *popup->_status, after[0] - before[0], after[1] - before[1],
                                     after[2] - before[2], after[0], after[1]);
            return;
        }
        popup->_spinButton->SetAvailable(true);
        Log::I().Error(Format("The purchase of {0} failed: {1}", productId, EnumName(code)));
        popup->_root->AddCommonMessagePopup(Localize("UI_PURCHASE_FAILURE_TITLE"),
                                            Localize("UI_PURCHASE_FAILURE_MESSAGE"), Localize("UI_OK"), {});
    });
}

void DailyRoulettePopup::ShowProbabilities() {
    const Shared::RouletteStaticData* special = FindRoulette(RouletteId::Special);
    if (!special)
        return;
    _root->AddCommonMessagePopup("Special Roulette Probability", SpecialRouletteProbabilityText(*special), "OK", {});
}

// Turns the wheel to the slot of the given amounts, shows the prize, then the reward popup, and
// last the wheel that comes next. The prize is already granted when this runs; nothing here
// changes the player's holdings. The two unnamed totals are not used.
void DailyRoulettePopup::SpinRouletteWheel(RouletteId targetRoulette, const Shared::DailyRouletteStatusData& status,
                                           std::int64_t rewardGems, std::int64_t rewardGolds,
                                           std::int64_t rewardSupplyBoxes, std::int64_t, std::int64_t) {
    const Shared::RouletteStaticData* roulette = FindRoulette(targetRoulette);
    const int slot = roulette ? DailyRouletteTargetSlot(*roulette, rewardGems, rewardGolds, rewardSupplyBoxes) : 0;
    Random* draw = UIServices::Current().Draw;
    // Stands in when the services offer no shared source of random numbers. The draw only varies
    // the number of whole turns, never the prize.
    Random fallback;
    const float angle = DailyRouletteAngle(slot, (draw ? *draw : fallback).Range(5, 7));
    const std::optional<Shared::RewardItemData> prize = PrizeOf(rewardGems, rewardGolds, rewardSupplyBoxes);
    // A copy, because `status` refers to the popup's own record, which can change before the
    // reward popup is closed and the last callback reads it.
    const Shared::DailyRouletteStatusData shownAfter = status;
    Image& back = *_rouletteBack;
    Image& center = *_rouletteCenter;
    Tweens::Kill(back);
    Tweens::Kill(center);
    // Six seconds in all, each Join running beside the Append before it. For an angle of 1935 the
    // wheel eases to 1945 in 5 seconds, swings back to 1930 in 0.3 and settles on 1935 in 0.1,
    // while the centre turns the opposite way. The result text then grows to size 150 in 0.3
    // seconds, with short pauses around it.
    _spin = Tweens::Sequence(back)
                .OnStart([this] {
                    // The stored status has already moved on, but this flag still describes the
                    // wheel on screen, because SetRoulette has not run since.
                    if (_isSpecialRouletteOnSale)
                        _lightingAnimation->Play(LIGHTING_TWINKLE_ANIMATION_NAME, true);
                    _buttonsGroup->SetActive(false);
                })
                .Append(Tweens::LocalRotate(back, angle + 10, 5, Tweens::RotateMode::Full).SetEase(Ease::OutCubic))
                .Join(Tweens::LocalRotate(center, -(angle + 10), 5, Tweens::RotateMode::Full).SetEase(Ease::OutCubic))
                .Append(Tweens::LocalRotate(back, angle - 5, 0.3f))
                .Join(Tweens::LocalRotate(center, -(angle - 5), 0.3f))
                .Append(Tweens::LocalRotate(back, angle, 0.1f))
                .Join(Tweens::LocalRotate(center, -angle, 0.1f))
                .AppendInterval(0.1f)
                .AppendCallback([this, prize] {
                    _resultEffectAnimation->Play(RESULT_EFFECT_BLINK_ANIMATION_NAME, false);
                    _resultText->SetActive(true);
                    _resultText->SetPlainText(prize ? std::to_string(prize->Amount) : std::string());
                })
                .Append(Tweens::Value(*_resultText, 0, 150, 0.3f,
                                      [text = _resultText](float size) { text->SetStyle(text->Style().Sized(size)); })
                            .SetEase(Ease::OutBack))
                .AppendInterval(0.2f)
                .OnComplete([this, angle, prize, shownAfter] {
                    // Sets the exact final angles, so the wheel rests on the slot whether the spin
                    // ran its course or was skipped.
                    _rouletteBack->SetLocalRotation(angle);
                    _rouletteCenter->SetLocalRotation(-angle);
                    _resultEffectAnimation->Play(RESULT_EFFECT_IDLE_ANIMATION_NAME, false);
                    _resultText->SetActive(false);
                    _skipButton->SetActive(false);
                    std::vector<Shared::RewardItemData> rewards;
                    if (prize)
                        rewards.push_back(*prize);
                    _root->AddRewardDisplayerPopup(rewards, [self = Handle<DailyRoulettePopup>(this), shownAfter] {
                        DailyRoulettePopup* popup = self.Get();
                        if (!popup)
                            return;
                        // Has to come before SetRoulette, which overwrites the flag and would hide
                        // that a special wheel was just spun.
                        if (popup->_isSpecialRouletteOnSale)
                            popup->_lightingAnimation->Play(LIGHTING_END_ANIMATION_NAME, false);
                        popup->SetRoulette(shownAfter);
                        popup->_buttonsGroup->SetActive(true);
                    });
                });
    _skipButton->SetActive(true);
    // Each spin adds its own handler, so the one from the spin before is removed first.
    _skipButton->onClick().Clear();
    // Jumps to the end of the sequence; its completion step then opens the reward popup just as
    // after a full spin.
    _skipButton->onClick().Add([this] { _spin.Complete(true); });
}

float DailyRoulettePopup::WheelAngle() const {
    return _rouletteBack->LocalRotation();
}

// Returns null when the lobby adds no popup. `close` is filled by AddPopupOfKind and must be ready
// before Initialize takes it, which is why the popup is set up in a second step.
DailyRoulettePopup* AddDailyRoulettePopup(LobbySceneUIRoot& root, Shared::DailyRouletteStatusData& status,
                                          DailyRouletteStatusChanged onDailyRouletteStatusChanged) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<DailyRoulettePopup>(DailyRoulettePopup::Kind, close);
    if (popup)
        popup->Initialize(close, false, root, status, std::move(onDailyRouletteStatusChanged));
    return popup;
}

Widget& BuildDailyRouletteButton(LobbySceneUIRoot& root, Widget& parent) {
    VexelButton& button = SecondaryButton(parent, "_dailyRouletteButton", Localize("UI_DAILY_ROULETTE"));
    auto& badge = button.AddChild<DailyRouletteRedDotSensor>("_dailyRouletteRedDotSensor");
    badge.SetIgnoresLayout(true);
    badge.PinTo(Anchor::TopRight, {-10, -10});
    badge.Initialize();
    // The badge reads the stored state without checking the clock, so a status left from an
    // earlier day is renewed here.
    root.MutablePlayerData().DailyRouletteStatusData.CheckAndUpdateRouletteState(UIServices::Current().UtcNow());
    button.onClick().Add([&root] {
        // The record is fetched at each click, not when the button is built. The listener is empty
        // because the popup writes straight into the player's own record, which leaves nothing to
        // copy back. `root` is captured by reference and must outlive the button.
        AddDailyRoulettePopup(root, root.MutablePlayerData().DailyRouletteStatusData,
                              [](const Shared::DailyRouletteStatusData&) {});
    });
    return button;
}

}  // namespace Vexel
