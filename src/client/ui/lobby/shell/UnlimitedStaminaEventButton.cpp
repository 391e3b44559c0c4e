/*
 * Offers the unlimited stamina event in the lobby as a drifting figure, and counts down the time
 * left once it runs. Initialize decides from the player's status, the chapter reached and the
 * event in progress whether the button shows and whether it can be clicked. A click opens a
 * confirmation, whose OK sends the start request; the reply then updates _canStart and _endAt.
 * Update reads _endAt for the countdown, and the badge's condition reads _canStart.
 */
#include "client/ui/lobby/shell/UnlimitedStaminaEventButton.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/BaseSceneUIRoot.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIProbe.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/events/UnlimitedStaminaEventStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

std::string UnlimitedStaminaRemainingText(TimeSpan remaining) {
    return Localize("UI_EVENT_ON_LEFT_TIME_MINUTES_SECONDS", Format("{0:00}", remaining.Minutes()),
                    Format("{0:00}", remaining.Seconds()));
}

UnlimitedStaminaEventButton::UnlimitedStaminaEventButton() {
    SetSize({200, 240});
    AddComponent<UIProbe::MovesOnItsOwn>();
    _button = &SecondaryButton(*this, "_button");
    _button->SetMinSize({});
    _button->StretchOverParent();
    // The button itself draws nothing; the figure and caption inside it are what the player sees
    // and clicks.
    _button->SetColor(Color::Clear);
    _button->SetShape(std::nullopt);
    _animation = &AddText(*_button, "_animation", "🦸", TitleText().Sized(130).OnOneLine());
    _animation->SetSize({200, 130});
    _animation->PinTo(Anchor::Top, {0, 0});
    // Two lines if it needs them, so that a long caption keeps its size under the figure.
    TextStyle caption = ButtonText().Sized(32);
    caption.Wraps = true;
    _descriptionText = &AddText(*_button, "_descriptionText", "", caption);
    _descriptionText->SetSize({200, 84});
    _descriptionText->PinTo(Anchor::Bottom, {0, 44});
    _remainingTimeText = &AddText(*this, "_remainingTimeText", "", NumberText().Tinted(Colors::Gold).OnOneLine());
    _remainingTimeText->SetSize({200, 50});
    _remainingTimeText->PinTo(Anchor::Bottom, {0, 0});
    // The label lies over the button's lower edge and would otherwise take the clicks meant for
    // it.
    _remainingTimeText->ReceivesInput = false;
    _redDotSensor = &AddBadge(*this, [this] { return _canStart; });
}

// Blocks the click and removes its handler. Initialize calls this first, so running it again never
// leaves two handlers on the button.
void UnlimitedStaminaEventButton::StopTaking() {
    _button->SetInteractable(false, false);
    _button->onClick().Clear();
}

void UnlimitedStaminaEventButton::Initialize(const Shared::UnlimitedStaminaEventStatusData& status,
                                             int clearedHighestChapter) {
    StopTaking();
    const DateTime utcNow = UIServices::Current().UtcNow();
    const LocalizedLogicTime clientNow = LocalizedLogicTime::GetLocalNow(utcNow);
    const auto* event =
        Shared::StaticDataRepository::Instance().UnlimitedStaminaEvents().FindEventInProgress(clientNow);
    // The event is tested first, as the status is only asked when there is one. Both clocks are
    // passed on: local logic time and UTC.
    _canStart = event && status.CanStart(clientNow, utcNow);
    // The button stays for a player who can start the event or has it running; in the second case
    // it shows the countdown but takes no click. Past this check `event` is not null, which the
    // lines below rely on.
    if (clearedHighestChapter < UnlockChapter || !event || (!_canStart && !status.IsActivated(utcNow))) {
        SetActive(false);
        return;
    }
    SetActive(true);
    if (_canStart) {
        _button->SetInteractable(true, false);
        // Name and description are captured on their own, so the handler does not need the event
        // pointer when the click comes.
        _button->onClick().Add([this, name = event->EventName, description = event->EventDescription] {
            if (auto* root = FindComponentInParents<BaseSceneUIRoot>())
                root->AddOKCancelPopup(
                    name, description, Localize("UI_HOT_TIME_BUTTON_OK"),
                    [self = Handle<UnlimitedStaminaEventButton>(this)] {
                        // The popup's callback holds a handle instead of `this`, because the
                        // button may be gone by the time OK is pressed.
                        if (UnlimitedStaminaEventButton* button = self.Get())
                            button->RequestStartUnlimitedStaminaEvent();
                    },
                    Localize("UI_HOT_TIME_BUTTON_CANCEL"), [] {});
        });
    }
    _descriptionText->SetPlainText(event->EventButtonText);
    _endAt = status.EndAt();

    // The figure drifts from side to side, turning about at each end, and bobs up and down.
    _animation->SetLocalScale(Vec2{1, 1});
    // Initialize can run more than once, and an old pair of endless tweens would go on writing the
    // same _drift as the new pair.
    _vertical.Kill();
    _horizontal.Kill();
    _drift = {300, 550};
    // This tween writes X and the one below writes Y, both into _drift. Each then sets the whole
    // position from it, so neither undoes the other's part.
    _vertical = Tweens::Value(*this, 300, -300, 10,
                              [this](float x) {
                                  _drift.X = x;
                                  SetAnchoredPosition(_drift);
                              })
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete([this] {
                        // Runs at the end of each pass: at X = -300 the figure is mirrored for the
                        // way back, and at 300 it is turned to its first side again.
                        _animation->SetLocalScale(Vec2{_drift.X > 0 ? 1.0f : -1.0f, 1});
                    });
    _horizontal = Tweens::Value(*this, 550, 650, 2.5f,
                                [this](float y) {
                                    _drift.Y = y;
                                    SetAnchoredPosition(_drift);
                                })
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo);
    // Starts the bobbing halfway through its 2.5 second pass, so Y begins near 600, the middle
    // between 550 and 650.
    _horizontal.Goto(1.25f, true);
}

void UnlimitedStaminaEventButton::RequestStartUnlimitedStaminaEvent() {
    // Switched off while the request is out. The reply handler switches it on again before looking
    // at the result, so that holds for every result code.
    SetEnabled(false);
    Shared::StartUnlimitedStaminaEventRequest request;
    request.ClientNow = LocalizedLogicTime::GetLocalNow(UIServices::Current().UtcNow());
    auto onCompleted =
        [self = Handle<UnlimitedStaminaEventButton>(this)](Shared::StartUnlimitedStaminaEventResponse& response) {
            // Null if the button was destroyed meanwhile. The session and error reactions below
            // still run then, as they do not need it.
            UnlimitedStaminaEventButton* button = self.Get();
            if (button)
                button->SetEnabled(true);
            constexpr const char* Name = "StartUnlimitedStaminaEventRequest";
            using Code = Shared::StartUnlimitedStaminaEventResultCode;
            switch (response.ResultCode) {
                case Code::Success:
                    if (button) {
                        button->StopTaking();
                        button->_canStart = false;
                        // The end time is replaced only when the reply carries a status; otherwise
                        // the earlier one stands.
                        if (response.UnlimitedStaminaEventStatusData)
                            button->_endAt = response.UnlimitedStaminaEventStatusData->EndAt();
                    }
                    return;
                case Code::InvalidSession: ReactToInvalidSession(Name); return;
                case Code::SystemError: ReactToSystemError(Name); return;
                // The event's hours ended while the button stood offering it, at midnight of its last day: the
                // button goes as it would have on the next opening of the lobby.
                case Code::NoEventInProgress:
                    Log::I().Warn(Format("{0} Result Code: {1}", Name, EnumName(response.ResultCode)));
                    // Initialize decides anew from the cached player data, and hides the button
                    // when it finds no event in progress either.
                    if (const Shared::UserGameData* data = GameClient::CachedPlayerData(); button && data)
                        button->Initialize(data->UnlimitedStaminaEventStatusData, data->ClearedHighestChapter);
                    return;
                default: ReactToAbuse(Name, EnumName(response.ResultCode)); return;
            }
        };
    GameClient::Instance().CS().Call(std::move(request), std::move(onCompleted), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

void UnlimitedStaminaEventButton::Update() {
    const TimeSpan remaining = _endAt - UIServices::Current().UtcNow();
    // Strictly greater, so the label disappears at exactly zero and a past end never shows a
    // negative time.
    const bool counting = remaining > TimeSpan{};
    _remainingTimeText->SetActive(counting);
    if (counting)
        _remainingTimeText->SetText(UnlimitedStaminaRemainingText(remaining));
}

}  // namespace Vexel
