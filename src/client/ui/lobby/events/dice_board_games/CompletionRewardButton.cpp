/*
 * Shows one completion reward with its progress and lets the player claim it. Initialize stores
 * the reward's data and routes taps on the item card to OnTouch, which either sends a claim or
 * opens the item's popup. The claim's answer can arrive after the button is gone, so its handler
 * separates what the player should see from what needs the button. New progress goes out through
 * the onClaimed callback, and UpdateStatus draws whatever status it is given.
 */
#include "client/ui/lobby/events/dice_board_games/CompletionRewardButton.h"

#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/lobby/events/EventBadges.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/BriefPopup.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/EventPlayerData.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/EventOperations.h"

namespace Vexel {

using namespace ScreenKit;

// The reward has to be reached and still lie above the last one rewarded. With 5 completions and 3
// as the last rewarded count, the rewards for 4 and 5 can be claimed, while those for 3 and 6
// cannot. A null status means no claim.
bool CanClaimCompletionReward(const Shared::DiceBoardGameData* status, int completionCount) {
    return status && status->NumberOfCompletions >= completionCount &&
           status->LastRewardedCompletionCount < completionCount;
}

CompletionRewardButton::CompletionRewardButton() {
    SetSize({170, 230});
    _rewardItemCard =
        &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -6}}});
    _claimedIcon =
        &Place(AddImage(*this, "_claimedIcon"), {.Size = {90, 90}, .Pin = {Anchor::Top, {0, -36}}, .Input = false});
    _claimedIcon->SetSprite(
        ResourcePool::Instance().LoadResource<Sprite>("Lobbys/UIs/Events/CompletionRewardClaimed.png"));
    // Same size and place as the item card, so it dims the card exactly. It takes no input, which
    // leaves the card below it tappable.
    _notAvailableIcon = &Place(AddImage(*this, "_notAvailableIcon"),
                               {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -6}}, .Input = false});
    _notAvailableIcon->SetShape(Shape{.Top = Color{0, 0, 0, 0.45f}, .Radius = 24});
    _completionText = &AddText(*this, "_completionText", "", CaptionText().OnOneLine(),
                               {.Size = {170, 60}, .Pin = {Anchor::Bottom, {0, 4}}, .Input = false});
    _redDotSensor = &AddChild<DiceBoardGameCompletionRewardButtonRedDotSensor>("_redDotSensor");
    _redDotSensor->PinTo(Anchor::TopRight, {-6, -6});
}

void CompletionRewardButton::Initialize(const std::string& eventName,
                                        const Shared::DiceBoardGameCompletionRewardStaticData& staticData,
                                        const Shared::DiceBoardGameData& boardGameStatus, OnClaimed onClaimed) {
    _eventName = eventName;
    // Stored before UpdateStatus runs below, since that reads the required count from it.
    _staticData = staticData;
    _onClaimed = std::move(onClaimed);
    if (_staticData.RewardItem)
        _rewardItemCard->InitializeForSingleItemInItemWrapperStaticData(*_staticData.RewardItem);
    _redDotSensor->Initialize(staticData);
    _rewardItemCard->ChangeIconTouchAction([this] { OnTouch(); });
    UpdateStatus(boardGameStatus);
}

void CompletionRewardButton::UpdateStatus(const Shared::DiceBoardGameData& status) {
    const int count = _staticData.CompletionCount;
    // Claimed is tested first, as it overrides the progress display whatever the number of
    // completions.
    if (status.LastRewardedCompletionCount >= count) {
        _claimedIcon->SetActive(true);
        _notAvailableIcon->SetActive(false);
        _completionText->SetText(Localize("UI_REWARD_STATE_ALREADY_GOT"));
        return;
    }
    const bool isShort = status.NumberOfCompletions < count;
    _claimedIcon->SetActive(false);
    _notAvailableIcon->SetActive(isShort);
    // For a reward at 3, two completions give a dimmed card and "2/3" with the 2 in red, while
    // four give a clear card and "4/3" in plain text.
    _completionText->SetText(
        Format(isShort ? "<color=\"red\">{0}</color>/{1}" : "{0}/{1}", status.NumberOfCompletions, count));
}

void CompletionRewardButton::OnTouch() {
    // Looks the progress up at the moment of the tap, so the choice does not rest on the status
    // last drawn. Without player data the status is null and the tap opens the popup.
    const Shared::UserGameData* data = EventPlayerData(this);
    const Shared::DiceBoardGameData* status = data ? data->DiceBoardGameDatas.Find(_staticData.GameName) : nullptr;
    if (CanClaimCompletionReward(status, _staticData.CompletionCount)) {
        RequestClaim();
        return;
    }
    BriefPopup::AddBriefPopupToUIRoot(_rewardItemCard->GetItemType(), *_rewardItemCard);
    // The tap is also a chance to redraw progress that has moved on since the last UpdateStatus.
    if (status)
        UpdateStatus(*status);
}

void CompletionRewardButton::RequestClaim() {
    _isClaiming = true;
    // Taking the touch action away stops a second tap from sending another claim while this one is
    // unanswered. The completion handler puts it back.
    _rewardItemCard->ChangeIconTouchAction(nullptr);
    Shared::ClaimDiceBoardGameCompletionRewardRequest request;
    request.GameName = _eventName;
    // Captures a handle instead of this, and a copy of the event name, because the messages below
    // need the name even when the button no longer exists.
    auto onCompleted = [self = Handle<CompletionRewardButton>(this),
                        eventName = _eventName](Shared::ClaimDiceBoardGameCompletionRewardResponse& response) {
        using Code = Shared::ClaimDiceBoardGameCompletionRewardResultCode;
        constexpr const char* Name = "ClaimDiceBoardGameCompletionRewardRequest";
        // A strip rebuilt or closed meanwhile takes the button along; the player still hears the answer.
        CompletionRewardButton* button = self.Get();
        if (button) {
            button->_isClaiming = false;
            button->_rewardItemCard->ChangeIconTouchAction([button] { button->OnTouch(); });
        }
        switch (response.ResultCode) {
            case Code::Success: {
                std::vector<Shared::RewardItemData> rewards;
                // A response without item wrappers counts as an empty list. One wrapper can add
                // several entries to the rewards.
                for (const Shared::AcquiredItemWrapper& wrapper :
                     response.AcquiredItemWrappers.value_or(std::vector<Shared::AcquiredItemWrapper>{}))
                    wrapper.GetRewardItemDatas(rewards);
                // The popup hangs on the lobby root and not on this button, so it appears even if
                // the button has gone. It is skipped when the current scene has no lobby root.
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                    root->AddRewardDisplayerPopup(rewards);
                // The button does not redraw itself here; showing the new progress is left to the
                // callback, which needs a living button and a response that carries the data.
                if (button && button->_onClaimed && response.ResultDiceBoardGameData)
                    button->_onClaimed(*response.ResultDiceBoardGameData);
                return;
            }
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            case Code::SystemError: ReactToSystemError(Name); return;
            // Both refusals are ordinary outcomes, so the player gets a message, whereas
            // unexpected codes below are just logged.
            case Code::NotAvailableGame:
            case Code::NothingToClaim:
                ShowCommonMessage(
                    eventName,
                    response.ResultCode == Code::NotAvailableGame ? "The event has ended." : "No reward to claim.",
                    Localize("UI_OK"));
                return;
            default:
                Log::I().Error(Format("{0} {1} Failed. [{2}]", eventName, Name, EnumName(response.ResultCode)));
                return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
