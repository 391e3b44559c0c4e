/*
 * Shows the accumulated harvest, lets the player collect it and decides when the harvest badges
 * light. The popup points to a status owned by its caller, which must outlive it; ChangeStatus
 * writes new data there and then tells the caller. Update refreshes the clock, asks the server for
 * a new calculation when the last one is old enough, and keeps the harvest button in step. Replies
 * reach the popup through a handle, since it may have closed by then.
 */
#include "client/ui/lobby/missions/HarvestPopup.h"

#include "client/foundation/Localize.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/QuickHarvestPopup.h"
#include "engine/ui/ScrollView.h"
#include "shared/game_logic/StaminaLogic.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Vexel {

// The message box, the reward display and the quick harvest popup can each be opened from this
// popup. The size is written out, so another path needs a larger array as well.
const char* const HarvestPopup::OpensOverIt[3] = {CommonPopup::TEMPLATE_PATH, RewardDisplayerPopup::TEMPLATE_PATH,
                                                  QuickHarvestPopup::TEMPLATE_PATH};

using namespace ScreenKit;
using Shared::ContentType;

// GameClient::Instance() is used for harvest calls only after this holds: the client exists, is
// initialized and has user data. Without it the screens keep showing the status they have.
bool CanAskServerForHarvest() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    return client && client->IsInitialized() && client->CS().UserGameData();
}

// Falls back to level 0 without an initialized client, so the refill of quick harvest chances can
// still run.
int HarvestGuildReputationLevel() {
    const GameClient* client = ProcessWide<GameClient>::TryGet();
    return client && client->IsInitialized() ? client->CS().GuildReputationLevel() : 0;
}

// Serves both the main page's button and the popup's own harvest button, so each sensor is told
// which button it sits on. It keeps a handle, and Check reports None once that button is gone.
void HarvestButtonRedDotSensor::Initialize(VexelButton& button) {
    InitializeBase();
    _button = Handle<VexelButton>(&button);
}

RedDotStatus HarvestButtonRedDotSensor::Check() {
    LobbySceneUIRoot* root = CurrentLobby();
    const VexelButton* button = _button.Get();
    // The lobby must be fully initialized before its locker and player data are consulted; the
    // order of these tests also keeps a null root from being used.
    if (!root || !root->IsCompleteInitialize() || !root->Locker().IsUnlocked(ContentType::Harvest) || !button ||
        !button->IsActive())
        return RedDotStatus::None;
    return HasHarvestRewards(root->PlayerData().HarvestStatusData) ? RedDotStatus::Updated : RedDotStatus::None;
}

// Lit only when nothing has been spent: the account is level 4 or higher, stamina is at its
// maximum and no quick harvest chance has been used. One missing condition is enough to keep it
// dark.
bool IsQuickHarvestBadgeLit(const Shared::UserGameData& data, DateTime utcNow) {
    if (data.AccountLevel <= 3)
        return false;
    const int stamina =
        Shared::StaminaLogic::CalculateCurrentStamina(data.Stamina, data.StaminaLastUsedAt, data.Subscriptions, utcNow);
    // Stamina is worked out for the given time, and its maximum depends on the subscriptions too,
    // so both calls must get the same utcNow.
    if (stamina < Shared::StaminaLogic::CalculateMaxStamina(data.Subscriptions, utcNow))
        return false;
    // Builds the full daily number of chances from the base plus the bonus of each active
    // subscription. If the base were 2 and one active subscription added 1, the badge would need 3
    // chances left, and 2 would leave it dark. With both subscriptions active the bonuses add up.
    int fullChances = Shared::GameConstants::QUICK_HARVEST_CHANCES_PER_DAY;
    const auto& rewards = Shared::StaticDataRepository::Instance().SubscriptionRewards();
    for (const Shared::SubscriptionId id :
         {Shared::SubscriptionId::Monthly_Gem_VIP, Shared::SubscriptionId::Monthly_Gem_VVIP}) {
        const Shared::SubscriptionStatusData* subscription = data.Subscriptions.Find(id);
        const Shared::SubscriptionRewardsStaticData* reward = rewards.Find(id);
        // A subscription counts only if the user has it, it has a reward entry and it is still
        // active; an expired one would otherwise raise the target beyond what the user can hold.
        if (subscription && reward && subscription->IsActivated(utcNow))
            fullChances += reward->AdditionalQuickHarvestChances;
    }
    return data.HarvestStatusData.QuickHarvestLeftChances >= fullChances;
}

RedDotStatus QuickHarvestButtonRedDotSensor::Check() {
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root || !root->IsCompleteInitialize() || !root->Locker().IsUnlocked(ContentType::Harvest))
        return RedDotStatus::None;
    return IsQuickHarvestBadgeLit(root->PlayerData(), UIServices::Current().UtcNow()) ? RedDotStatus::Updated
                                                                                      : RedDotStatus::None;
}

HarvestPopup::HarvestPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_harvestText");
    _harvestText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Image& panel = frame.Panel;
    _timeText = &AddText(panel, "_timeText", "", NumberText().OnOneLine().Tinted(Colors::Gold), {.Size = {840, 80}});
    _rewardsDescriptionText = &AddText(panel, "_rewardsDescriptionText", "", CaptionText(), {.Size = {840, 100}});
    Widget& list = Place(panel.AddChild<Widget>("_rewardsArea"), {.Size = {840, 600}});
    _rewards.Build(list, "_rewardsScrollView", {840, 600});
    // Lies centred over the reward list and takes no input, so it does not block scrolling beneath
    // it.
    _noRewardsText = &AddText(list, "_noRewardsText", "", BodyText().Tinted(Colors::TextDim),
                              {.Size = {800, 80}, .Pin = Anchor::Center, .Input = false});
    Widget& buttons = Theme::AddRow(panel, "_buttons");
    buttons.EditChildLayout()->Spacing = 30;
    _quickHarvestButton = &Place(SecondaryButton(buttons, "_quickHarvestButton"), {.Size = {380, 140}});
    _quickHarvestText = _quickHarvestButton->ButtonText();
    _quickHarvestRedDotSensor =
        &_quickHarvestButton->AddChild<QuickHarvestButtonRedDotSensor>("_quickHarvestRedDotSensor");
    _quickHarvestRedDotSensor->PinTo(Anchor::TopRight, {-10, -10});
    _harvestButton = &Place(PrimaryButton(buttons, "_harvestButton"), {.Size = {380, 140}});
    _harvestNowText = _harvestButton->ButtonText();
    _harvestRedDotSensor = &_harvestButton->AddChild<HarvestButtonRedDotSensor>("_harvestRedDotSensor");
    _harvestRedDotSensor->PinTo(Anchor::TopRight, {-10, -10});
    _testHarvestButton = &SecondaryButton(panel, "_testHarvestButton", "+1h");
    _testHarvestDayButton = &SecondaryButton(panel, "_testHarvestDayButton", "+24h");
}

// Reinitialize runs this again on the same popup, so every step must bear repeating; that is why
// click handlers are cleared before they are added.
void HarvestPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick, LobbySceneUIRoot& root,
                              HarvestStatusChanged onHarvestStatusChanged, Shared::HarvestStatusData& harvestStatus,
                              int clearedHighestChapter) {
    // Copied before the move on the next line, because Reinitialize needs the requester again.
    _close = closeRequester;
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _root = &root;
    _onHarvestStatusChanged = std::move(onHarvestStatusChanged);
    _harvestStatus = &harvestStatus;
    _clearedHighestChapter = clearedHighestChapter;
    _quickHarvestText->SetText(Localize("UI_QUICK_HARVEST"));
    _harvestText->SetText(Localize("UI_HARVEST"));
    CloseOnClick(*_closeButton, true);
    // Shown by default; UpdateHarvestButton hides it when it sets up a button with rewards, so
    // that call has to come later.
    _noRewardsText->SetActive(true);
    _noRewardsText->SetText(Localize("UI_NO_HARVEST_REWARDS"));
    _rewardsDescriptionText->SetText(Localize("UI_HARVEST_REWARDS_DESCRIPTION"));
    _isCalculating = false;
    const Shared::UserGameData& data = root.PlayerData();
    // Refills the chances before the badge and the quick harvest popup look at them. This writes
    // straight into the caller's status, without calling _onHarvestStatusChanged.
    _harvestStatus->CheckAndRefillQuickHarvestChances(UIServices::Current().UtcNow(), data.Subscriptions,
                                                      HarvestGuildReputationLevel());
    _quickHarvestButton->SetInteractable(true);
    _quickHarvestButton->onClick().Clear();
    _quickHarvestButton->onClick().Add([this] {
        // The quick harvest popup works on the same status object. Its callback goes through
        // ChangeStatus, so the news travels on to whoever opened this popup.
        AddQuickHarvestPopup(
            *_root,
            [self = Handle<HarvestPopup>(this)](const Shared::HarvestStatusData& status) {
                if (HarvestPopup* popup = self.Get())
                    popup->ChangeStatus(status);
            },
            *_harvestStatus, _clearedHighestChapter);
    });
    // Starts out not interactable and gets its click handler only from UpdateHarvestButton, once
    // there are rewards.
    _harvestButton->SetInteractable(false);
    _harvestRedDotSensor->Initialize(*_harvestButton);
    _quickHarvestRedDotSensor->Initialize();
    UpdateHarvestButton();
    _timeText->SetPlainText(HarvestElapsedText(_harvestStatus->HarvestedAt, UIServices::Current().UtcNow()));
    _rewards.ShowAmounts(HarvestAmounts::Accumulated(*_harvestStatus));
    _testHarvestButton->SetActive(false);
    _testHarvestDayButton->SetActive(false);
}

// Repeats the whole setup with the stored requester, callback and chapter. Initialize takes the
// first two by value, so it can assign to the members they were copied from. Closing on an outside
// click is switched on here, whatever the first call chose.
void HarvestPopup::Reinitialize(const Shared::HarvestStatusData& status) {
    if (&status != _harvestStatus)
        *_harvestStatus = status;
    Initialize(_close, true, *_root, _onHarvestStatusChanged, *_harvestStatus, _clearedHighestChapter);
}

// The one path by which new data reaches both the shared status and the listener. The copy comes
// first, because the listener is handed the shared object; it is skipped when status already is
// that object.
void HarvestPopup::ChangeStatus(const Shared::HarvestStatusData& status) {
    if (&status != _harvestStatus)
        *_harvestStatus = status;
    if (_onHarvestStatusChanged)
        _onHarvestStatusChanged(*_harvestStatus);
}

void HarvestPopup::Update() {
    BasePopup::Update();
    // The status pointer is null until Initialize, and the calls below use it unchecked.
    if (!_harvestStatus)
        return;
    CheckRecalculation();
    UpdateHarvestButton();
    _timeText->SetPlainText(HarvestElapsedText(_harvestStatus->HarvestedAt, UIServices::Current().UtcNow()));
}

// Asks the server for new amounts when none are on the way, the harvest is not yet full and the
// last calculation is at least ten minutes old. If CalculatedAt is 12:00:00, an Update at 12:09:59
// does nothing and one at 12:10:00 sends the request. From MAX_HARVEST_TIME after the last harvest
// no more requests go out.
void HarvestPopup::CheckRecalculation() {
    const DateTime now = UIServices::Current().UtcNow();
    if (_isCalculating || now - _harvestStatus->HarvestedAt >= Shared::GameConstants::MAX_HARVEST_TIME ||
        now - _harvestStatus->CalculatedAt < TEN_MINUTES)
        return;
    if (!CanAskServerForHarvest())
        return;
    // Set before the call, since Update comes back here while the reply is pending and would send
    // the request again.
    _isCalculating = true;
    auto onCompleted = [self = Handle<HarvestPopup>(this)](Shared::CalculateHarvestRewardResponse& response) {
        HarvestPopup* popup = self.Get();
        if (!popup)
            return;
        // Cleared before the result is judged, so a refused calculation does not block later ones.
        popup->_isCalculating = false;
        if (response.ResultCode != Shared::CalculateHarvestRewardResultCode::Success || !response.HarvestStatus)
            return;
        popup->ChangeStatus(*response.HarvestStatus);
        // The cards are redrawn only when amounts may have changed; the time text is the part that
        // Update refreshes itself. ChangeStatus must come first, as the amounts are read from the
        // shared status.
        popup->_rewards.ShowAmounts(HarvestAmounts::Accumulated(*popup->_harvestStatus));
    };
    GameClient::Instance().CS().Call(Shared::CalculateHarvestRewardRequest{}, std::move(onCompleted),
                                     GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void HarvestPopup::UpdateHarvestButton() {
    if (HasHarvestRewards(*_harvestStatus)) {
        if (_harvestButton->IsActive())
            return;
        _noRewardsText->SetActive(false);
        _harvestButton->onClick().Clear();
        // The old handler was cleared above, so repeated setups still send one request per tap.
        _harvestButton->onClick().Add([this] { RequestAcquireHarvestReward(); });
        _harvestButton->SetEnabled(true);
        // Rewards can still be present while a collect request is under way; the flag keeps the
        // button from taking taps until the reply.
        _harvestButton->SetInteractable(!_isHarvestRequested);
        _harvestNowText->SetText(Localize("UI_HARVEST_NOW"));
        return;
    }
    // Without rewards the button's label serves as a countdown reckoned from the last harvest.
    _harvestNowText->SetPlainText(HarvestCountdownText(_harvestStatus->HarvestedAt, UIServices::Current().UtcNow()));
}

// Sends the collect request and handles its reply in two parts: analytics and the notification,
// which need no popup, and then what the popup shows. The button and _isHarvestRequested are both
// set before the call, so a second tap ends at the check below.
void HarvestPopup::RequestAcquireHarvestReward() {
    CSClient& cs = GameClient::Instance().CS();
    // Notes the money before the request, so that the log can compare it with the balance after
    // the harvest.
    const std::optional<NotedMoney> noted = NotedMoney::Of(cs.UserGameData());
    if (!_harvestButton->IsEnabled() || _isHarvestRequested)
        return;
    _harvestButton->SetEnabled(false);
    _harvestButton->SetInteractable(false);
    _isHarvestRequested = true;
    // Captured by value because the log needs the chapter even if the popup has closed by the time
    // of the reply.
    const int chapter = _clearedHighestChapter;
    auto onCompleted = [noted, chapter,
                        self = Handle<HarvestPopup>(this)](Shared::AcquireHarvestRewardResponse& response) {
        using Code = Shared::AcquireHarvestRewardResultCode;
        constexpr const char* Name = "RequestAcquireHarvestReward";
        CSClient& cs = GameClient::Instance().CS();
        const Shared::UserGameData* data = cs.UserGameData();
        if (response.ResultCode == Code::Success) {
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::Harvest, MoneyChangeCategory::Content,
                                                     std::to_string(chapter), 0, noted, data);
            // Collects the harvested pieces and those of a level-up it caused, so the log covers
            // both. The reward display further down gets only the harvested ones.
            std::vector<Shared::EquipmentData> gained =
                response.HarvestRewardEquipments.value_or(std::vector<Shared::EquipmentData>{});
            if (response.LevelUpRewardData)
                gained.insert(gained.end(), response.LevelUpRewardData->Equipments.begin(),
                              response.LevelUpRewardData->Equipments.end());
            AnalyticsClient::LogGainEquipments(gained, MoneyChangeReason::Harvest, MoneyChangeCategory::Content, data);
            // The harvest starts filling anew, so the reminder is set for one full
            // MAX_HARVEST_TIME from now; it is skipped where no notification service exists.
            if (ProcessWide<NotificationService>::TryGet())
                NotificationService::Instance().ScheduleNotification(
                    Shared::GameConstants::MAX_HARVEST_TIME, Shared::NotificationMessageId::HarvestRewardIsFull);
        }
        // Without the popup only what it would show is lost: a stale session, a forged request or a restart still
        // happens.
        HarvestPopup* popup = self.Get();
        // The Success and NeedCalculation cases below use popup without a check, and this return
        // is what allows it. Another case that touches the popup must be added to the condition.
        if (!popup && (response.ResultCode == Code::Success || response.ResultCode == Code::NeedCalculation))
            return;
        // Releases the button for every result, so the player can try again after a refusal.
        if (popup) {
            popup->_isHarvestRequested = false;
            popup->_harvestButton->SetEnabled(true);
            popup->_harvestButton->SetInteractable(true);
        }
        switch (response.ResultCode) {
            case Code::Success: {
                // The status may be absent from a successful reply; the old one then stays, and
                // the amounts below are drawn from it.
                if (response.HarvestStatus)
                    popup->ChangeStatus(*response.HarvestStatus);
                popup->_noRewardsText->SetActive(true);
                // Takes back the release above, because the rewards have just been collected.
                popup->_harvestButton->SetInteractable(false);
                popup->_rewards.ShowAmounts(HarvestAmounts::Accumulated(*popup->_harvestStatus));
                // The display shows what this reply granted, not what the status holds. Fields the
                // server left out count as zero, or as an empty equipment list.
                DisplayAcquiredHarvestRewards(
                    *popup->_root, {.Golds = response.HarvestRewardGolds.value_or(0),
                                    .Gems = response.HarvestRewardGems.value_or(0),
                                    .AccountExps = response.HarvestRewardAccountExps.value_or(0),
                                    .SupplyBoxes = response.HarvestRewardSupplyBoxes.value_or(0),
                                    .RareSupplyBoxes = response.HarvestRewardRareSupplyBoxes.value_or(0),
                                    .CharacterTickets = response.HarvestRewardCharacterTickets.value_or(0),
                                    .ArmorTickets = response.HarvestRewardArmorTickets.value_or(0),
                                    .GlovesTickets = response.HarvestRewardGlovesTickets.value_or(0),
                                    .ShoesTickets = response.HarvestRewardShoesTickets.value_or(0),
                                    .NecklaceTickets = response.HarvestRewardNecklaceTickets.value_or(0),
                                    .RingTickets = response.HarvestRewardRingTickets.value_or(0),
                                    .Equipments = HarvestAmounts::PiecesOf(response.HarvestRewardEquipments.value_or(
                                        std::vector<Shared::EquipmentData>{}))});
                return;
            }
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::NeedCalculation:
                popup->_root->AddCommonMessagePopup("수확 보상 획득 실패", "잠시 후 다시 시도하세요.", "확인", {});
                return;
            case Code::InvalidRequest:
            case Code::InvalidHarvestReward: ReactToAbuse(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    cs.Call(Shared::AcquireHarvestRewardRequest{}, std::move(onCompleted), GameClient::StandardOnError(),
            GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
