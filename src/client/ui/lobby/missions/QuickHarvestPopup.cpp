/*
 * Shows the quick harvest bundle for the cleared chapter and lets the player claim it with an
 * advert or with stamina. The constructor builds the widgets once, and Initialize binds them to a
 * harvest status and fills them in. Update then polls the stamina, since it can change with time
 * alone. Both ways to pay end in RequestAcquireQuickHarvestReward, whose response writes the
 * status back, tells the opener, redraws the popup and shows what was gained. The stamina button
 * is rewired only when its wanted state differs from _staminaButtonState, so code that touches the
 * button directly must keep that field in step.
 */
#include "client/ui/lobby/missions/QuickHarvestPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/display/GradeExtension.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shop/ShopGroups.h"
#include "engine/scene/GameTime.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/HarvestRewardStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::GameConstants::QUICK_HARVEST_REQUIRED_STAMINA;

StaminaButtonState WantedStaminaButtonState(int leftChances, int currentStamina) {
    // Chances are tested before stamina, so a player with neither is not sent to the shop for
    // stamina that could not be used. With 0 chances the result is NotInteractable whatever the
    // stamina; with 1 chance, one point below the cost gives GoToStaminaShop and exactly the cost
    // gives QuickHarvest.
    if (leftChances < 1)
        return StaminaButtonState::NotInteractable;
    if (currentStamina < QUICK_HARVEST_REQUIRED_STAMINA)
        return StaminaButtonState::GoToStaminaShop;
    return StaminaButtonState::QuickHarvest;
}

// Builds the widget tree and keeps pointers to the parts that change later. Most labels start
// empty, because Initialize and UpdateQuickHarvestPopup set their text.
QuickHarvestPopup::QuickHarvestPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_quickHarvestText");
    _quickHarvestText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _descriptionText = &AddText(panel, "_descriptionText", "", CaptionText(), {.Size = {840, 110}});
    _rewards.Build(panel, "_rewardsScrollView", {840, 420});
    _leftChancesText = &AddText(panel, "_leftChancesText", "", BodyText().OnOneLine(), {.Size = {840, 60}});
    Widget& buttons = Theme::AddRow(panel, "_buttons");
    buttons.EditChildLayout()->Spacing = 30;
    _adButtonWidget = &Place(SecondaryButton(buttons, "_adButton", "🎬"), {.Size = {380, 150}});
    // Each advert button is a pair: the widget is what gets shown or hidden, and the component on
    // it handles the advert and its availability.
    _adButton = &_adButtonWidget->AddComponent<VexelAdButton>(*_adButtonWidget);
    _vvipAdButtonWidget = &Place(SecondaryButton(buttons, "_vvipAdButton"), {.Size = {380, 150}});
    _vvipAdButton = &_vvipAdButtonWidget->AddComponent<VexelAdButton>(*_vvipAdButtonWidget);
    // The button's own label gives way to the two lines of the column added below.
    _vvipAdButtonWidget->ButtonText()->SetActive(false);
    // Hidden until UpdateQuickHarvestPopup has looked at the subscription, so the two advert
    // buttons do not stand side by side.
    _vvipAdButtonWidget->SetActive(false);
    // The column lies over the button and takes no input, so that a tap on its text still reaches
    // the button.
    Widget& vvip = Place(Theme::AddColumn(*_vvipAdButtonWidget, "_vvipIcon"), {.Pin = Anchor::Center, .Input = false});
    _vvipText = &AddText(vvip, "_vvipText", "", CaptionText().Tinted(Colors::Gold).OnOneLine(), {.Size = {360, 44}});
    _skipText = &AddText(vvip, "_skipText", "", CaptionText().OnOneLine(), {.Size = {360, 44}});
    _staminaButton = &Place(PrimaryButton(buttons, "_staminaButton"), {.Size = {380, 150}});
    _staminaButton->ButtonText()->SetActive(false);
    // Takes no input for the same reason as the VVIP column: the icon and the cost cover the
    // middle of the button.
    Widget& cost = Place(Theme::AddRow(*_staminaButton, "_cost"), {.Pin = Anchor::Center, .Input = false});
    Image& staminaIcon = AddImage(cost, "_staminaIcon", {.Size = {64, 64}, .Input = false});
    staminaIcon.SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Stamina_Icon.png"));
    _requiredStaminaText = &AddText(cost, "_requiredStaminaText", "", NumberText().OnOneLine(), {.Size = {200, 64}});
    _redDotSensor = &_staminaButton->AddChild<QuickHarvestButtonRedDotSensor>("_quickHarvestRedDotSensor");
    // Keeps the dot out of the button's layout, so that it stays pinned to the corner.
    _redDotSensor->SetIgnoresLayout(true);
    _redDotSensor->PinTo(Anchor::TopRight, {-10, -10});
}

// Binds the popup to its data and must run before the popup is of use. The status is kept by
// address and written to later, so it has to outlive the popup.
void QuickHarvestPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                                   HarvestStatusChanged onHarvestStatusChanged,
                                   Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _onHarvestStatusChanged = std::move(onHarvestStatusChanged);
    _harvestStatus = &harvestStatus;
    _clearedHighestChapter = clearedHighestChapter;
    _isRequestProcessing = false;
    // Comes before anything is drawn, so that the chances shown and the state of the stamina
    // button rest on the refilled count.
    _harvestStatus->CheckAndRefillQuickHarvestChances(UIServices::Current().UtcNow(), root.PlayerData().Subscriptions,
                                                      HarvestGuildReputationLevel());
    DisplayRewards();
    _quickHarvestText->SetText(Localize("UI_QUICK_HARVEST"));
    _descriptionText->SetText(Localize("UI_QUICK_HARVEST_DESCRIPTION"));
    _requiredStaminaText->SetPlainText(Format("X {0}", QUICK_HARVEST_REQUIRED_STAMINA));
    CloseOnClick(*_closeButton, true);
    _redDotSensor->Initialize();
    // Last, because it reads the root and the status stored above.
    UpdateQuickHarvestPopup();
}

// Fills the list in three steps: Clear drops the earlier cards, Take hands out one card for each
// reward, and Lay arranges them once all are taken.
void QuickHarvestPopup::DisplayRewards() {
    _rewards.Clear();
    // The bundle depends on the cleared chapter alone, so the list is filled once in Initialize
    // and not again after a claim.
    const Shared::QuickHarvestRewardStaticData& bundle =
        Shared::StaticDataRepository::Instance().HarvestRewards().FindQuickHarvestRewardByChapterRequirement(
            _clearedHighestChapter);
    // A reward the bundle does not contain has an amount of 0 and gets no card, so no empty card
    // is left in the list.
    auto add = [this](RewardItemType type, std::int64_t amount) {
        if (amount > 0)
            _rewards.Take().Initialize(type, amount);
    };
    // For rewards given by an icon path instead of a RewardItemType. The card is put together from
    // a grade D background, the icon, the amount as text and the item type for the tooltip.
    auto addCustom = [this](const char* icon, std::int64_t amount, Shared::ItemType tooltip) {
        if (amount <= 0)
            return;
        ResourcePool& pool = ResourcePool::Instance();
        _rewards.Take().InitializeForCustomItem(
            pool.LoadResource<Sprite>(GradeExtension::IconBackgroundPath(Shared::Grade::D, false)),
            pool.LoadResource<Sprite>(icon), std::to_string(amount), tooltip);
    };
    add(RewardItemType::Gold, bundle.Golds);
    add(RewardItemType::Gem, bundle.Gems);
    add(RewardItemType::Exp, bundle.AccountExps);
    // Boxes are described by a package box key, so they go past both helpers and repeat the test
    // for a positive amount.
    if (bundle.SupplyBoxes > 0)
        _rewards.Take().InitializeForPackageBoxKey(Shared::PackageBoxKey::NormalSupplyBox, bundle.SupplyBoxes);
    if (bundle.RareSupplyBoxes > 0)
        _rewards.Take().InitializeForPackageBoxKey(Shared::PackageBoxKey::RareSupplyBox, bundle.RareSupplyBoxes);
    add(RewardItemType::MainCharacterTicket, bundle.CharacterTickets);
    addCustom(EQUIPMENT_TICKET_ICON_PATH, bundle.EquipmentTickets, Shared::ItemType::RandomEquipmentReinforceTicket);
    addCustom(EQUIPMENT_BOX_ICON_PATH, bundle.Equipments, Shared::ItemType::NormalEquipmentRandomBox);
    _rewards.Lay();
}

// Redraws everything that a claim can change: the advert buttons, the chances left and the stamina
// button. It runs on Initialize and after each successful claim.
void QuickHarvestPopup::UpdateQuickHarvestPopup() {
    const Shared::HarvestStatusData& status = *_harvestStatus;
    // An advert can end after the popup is gone. The handle then yields null and no request is
    // sent from here.
    auto grant = [self = Handle<QuickHarvestPopup>(this)](const std::string&) {
        if (QuickHarvestPopup* popup = self.Get())
            popup->RequestAcquireQuickHarvestReward(true);
    };
    // Once the advert is used, the ordinary button is shown disabled to everyone, VVIP players
    // included, and the VVIP button is hidden.
    if (status.HasWatchedAdForQuickHarvest) {
        _adButtonWidget->SetActive(true);
        _adButton->SetAvailable(false);
        _vvipAdButton->SetAvailable(false);
        _vvipAdButtonWidget->SetActive(false);
    } else {
        // Exactly one of the two advert buttons is visible, and only that one is made available
        // and given the grant callback.
        const bool isVVIP = HasActiveVVIPSubscription(_root->PlayerData(), UIServices::Current().UtcNow());
        _adButtonWidget->SetActive(!isVVIP);
        _vvipAdButtonWidget->SetActive(isVVIP);
        VexelAdButton& used = isVVIP ? *_vvipAdButton : *_adButton;
        used.SetAvailable(true);
        used.InitializeAdsButton(AdContent::QuickHarvest, grant, {}, {});
    }
    _vvipText->SetText(Localize("UI_VVIP_AD_BUTTON_VVIP"));
    _skipText->SetText(Localize("UI_VVIP_AD_BUTTON_SKIP"));
    _leftChancesText->SetText(Localize("UI_QUICK_HARVEST_LEFT_CHANCES", status.QuickHarvestLeftChances));
    // WantedStaminaButtonState does not return None, so this makes the next call see a difference
    // and set the handler, the colour and the interactable flag anew. Without it, a state equal to
    // the stored one would be skipped.
    _staminaButtonState = StaminaButtonState::None;
    UpdateStaminaButton();
}

// Worked out afresh at each call, because the stored count is only right together with the time of
// last use.
int QuickHarvestPopup::CurrentStamina() const {
    const Shared::UserGameData& data = _root->PlayerData();
    return Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions,
                                                         UIServices::Current().UtcNow());
}

void QuickHarvestPopup::UpdateStaminaButton() {
    const StaminaButtonState wanted =
        WantedStaminaButtonState(_harvestStatus->QuickHarvestLeftChances, CurrentStamina());
    // The usual outcome of the polling. Leaving early keeps the present handler instead of
    // replacing it twice a second.
    if (wanted == _staminaButtonState)
        return;
    _staminaButtonState = wanted;
    // The old handler has to go before a new one is added, otherwise a tap would both open the
    // shop popup and send a request after a change of state.
    _staminaButton->onClick().Clear();
    switch (wanted) {
        case StaminaButtonState::QuickHarvest:
            _staminaButton->SetInteractable(true);
            _staminaButton->onClick().Add([this] { RequestAcquireQuickHarvestReward(false); });
            _requiredStaminaText->SetColor(Color::White);
            return;
        case StaminaButtonState::GoToStaminaShop:
            _staminaButton->SetInteractable(true);
            _staminaButton->onClick().Add([this] {
                // The shortage is taken at the moment of the tap, not when the handler was added,
                // as stamina may have grown in between. A player 3 points below the cost is told
                // of 3.
                _root->AddInsufficientItemPopup(InsufficientItemType::Stamina,
                                                QUICK_HARVEST_REQUIRED_STAMINA - CurrentStamina());
            });
            _requiredStaminaText->SetColor({1, 0, 0, 1});
            return;
        case StaminaButtonState::NotInteractable:
            // The handlers were cleared above and none is added, so the button does nothing in
            // this state.
            _staminaButton->SetInteractable(false);
            _requiredStaminaText->SetColor(Color::White);
            return;
        // Here only to complete the switch, as the wanted state is never None.
        case StaminaButtonState::None: return;
    }
}

void QuickHarvestPopup::Update() {
    BasePopup::Update();
    // Until Initialize has run there is neither a status nor a root, and CurrentStamina needs the
    // root.
    if (!_harvestStatus)
        return;
    const float now = GameTime::Now();
    // With an interval of 0.5 and a last check at 10.0, a frame at 10.5 still waits and one at
    // 10.6 checks. This is how a button leading to the shop turns into the harvest once enough
    // stamina is back.
    if (now > _staminaButtonUpdatedAt + STAMINA_BUTTON_UPDATE_INTERVAL) {
        _staminaButtonUpdatedAt = now;
        UpdateStaminaButton();
    }
}

void QuickHarvestPopup::RequestAcquireQuickHarvestReward(bool byWatchingAd) {
    // This flag is what holds back a second request. The disabled button is not enough, since
    // Update may wire it again while the first request is under way, and an advert comes in by
    // another path.
    if (_isRequestProcessing)
        return;
    CSClient& cs = GameClient::Instance().CS();
    // Taken before the call, so that the response can be logged as a change from this balance to
    // the new one.
    const std::optional<NotedMoney> noted = NotedMoney::Of(cs.UserGameData());
    // Set along with the button itself to keep the stored state true. If the request is refused,
    // the next poll sees that another state is wanted and restores the button.
    _staminaButtonState = StaminaButtonState::NotInteractable;
    _staminaButton->onClick().Clear();
    _staminaButton->SetInteractable(false);
    _isRequestProcessing = true;
    Shared::AcquireQuickHarvestRewardRequest request;
    request.ByWatchingAd = byWatchingAd;
    // Copied because the log needs it even when the popup no longer exists at the time of the
    // response.
    const int chapter = _clearedHighestChapter;
    auto onCompleted = [noted, chapter,
                        self = Handle<QuickHarvestPopup>(this)](Shared::AcquireQuickHarvestRewardResponse& response) {
        const bool succeeded = response.ResultCode == Shared::AcquireQuickHarvestRewardResultCode::Success;
        const Shared::UserGameData* data = GameClient::Instance().CS().UserGameData();
        // Logging comes before the popup is looked up, so a harvest granted after the popup was
        // closed is still recorded.
        if (succeeded) {
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::QuickHarvest, MoneyChangeCategory::Content,
                                                     std::to_string(chapter), 0, noted, data);
            std::vector<Shared::EquipmentData> gained =
                response.QuickHarvestRewardEquipments.value_or(std::vector<Shared::EquipmentData>{});
            // The exp of a harvest may raise the account level. Pieces from that are joined to the
            // harvested ones, so that a single log entry covers both.
            if (response.LevelUpRewardData)
                gained.insert(gained.end(), response.LevelUpRewardData->Equipments.begin(),
                              response.LevelUpRewardData->Equipments.end());
            AnalyticsClient::LogGainEquipments(gained, MoneyChangeReason::QuickHarvest, MoneyChangeCategory::Content,
                                               data);
        }
        QuickHarvestPopup* popup = self.Get();
        if (!popup)
            return;
        // Cleared before the result is tested, so that a refused claim can be tried again.
        popup->_isRequestProcessing = false;
        if (!succeeded)
            return;
        // Compares addresses: if the response already refers to the bound status, there is nothing
        // to copy. Otherwise the copy goes into the shared object, so its other readers see the
        // new values too.
        if (response.HarvestStatus && &*response.HarvestStatus != popup->_harvestStatus)
            *popup->_harvestStatus = *response.HarvestStatus;
        // Called after the copy, so the opener receives the new status. The callback may be empty.
        if (popup->_onHarvestStatusChanged)
            popup->_onHarvestStatusChanged(*popup->_harvestStatus);
        popup->UpdateQuickHarvestPopup();
        // Shown after the popup has been redrawn. Amounts absent from the response count as 0 and
        // absent equipment as an empty list. Pieces gained by a level up are logged above but are
        // not part of this display.
        DisplayAcquiredHarvestRewards(
            *popup->_root, {.Golds = response.QuickHarvestRewardGolds.value_or(0),
                            .Gems = response.QuickHarvestRewardGems.value_or(0),
                            .AccountExps = response.QuickHarvestRewardAccountExps.value_or(0),
                            .SupplyBoxes = response.QuickHarvestRewardSupplyBoxes.value_or(0),
                            .RareSupplyBoxes = response.QuickHarvestRewardRareSupplyBoxes.value_or(0),
                            .CharacterTickets = response.QuickHarvestRewardCharacterTickets.value_or(0),
                            .ArmorTickets = response.QuickHarvestRewardArmorTickets.value_or(0),
                            .GlovesTickets = response.QuickHarvestRewardGlovesTickets.value_or(0),
                            .ShoesTickets = response.QuickHarvestRewardShoesTickets.value_or(0),
                            .NecklaceTickets = response.QuickHarvestRewardNecklaceTickets.value_or(0),
                            .RingTickets = response.QuickHarvestRewardRingTickets.value_or(0),
                            .Equipments = HarvestAmounts::PiecesOf(
                                response.QuickHarvestRewardEquipments.value_or(std::vector<Shared::EquipmentData>{}))});
    };
    cs.Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
            GameClient::StandardWaitBeforeRetry());
}

QuickHarvestPopup* AddQuickHarvestPopup(LobbySceneUIRoot& root, HarvestStatusChanged onHarvestStatusChanged,
                                        Shared::HarvestStatusData& harvestStatus, int clearedHighestChapter) {
    BasePopup::CloseRequester close;
    auto* popup = root.AddPopupOfKind<QuickHarvestPopup>(QuickHarvestPopup::Kind, close);
    // Initialize runs only on a popup that was really added, and gets the requester that
    // AddPopupOfKind was given. The false means that a tap outside does not close it.
    if (popup)
        popup->Initialize(close, false, root, std::move(onHarvestStatusChanged), harvestStatus, clearedHighestChapter);
    return popup;
}

}  // namespace Vexel
