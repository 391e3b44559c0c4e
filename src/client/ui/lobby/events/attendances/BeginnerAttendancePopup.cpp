/*
 * Builds the beginner book's panel once and fills it from a status each time it is initialized. A
 * slot's claim button leads to a server request, and its answer refreshes the open popup from the
 * cached player data, shows the items gained and schedules the next reminder. The answer goes
 * through UpdateBeginnerAttendancePopup, which works on the lobby and not on the popup that sent
 * the request, so the popup may have closed in between.
 */
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/services/NotificationService.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/attendances/AttendanceRequests.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/user_data/LocalizedLogicTime.h"

namespace Vexel {

using namespace ScreenKit;

BeginnerAttendancePopup::BeginnerAttendancePopup() {
    auto frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 980);
    frame.Title.SetText(Localize("UI_ATTENDANCE_EVENT_BEGINNER_ICON_NAME"));
    _closeButton = &frame.CloseButton;
    _descriptionText =
        &AddText(frame.Panel, "_descriptionText", "", BodyText().Tinted(Colors::TextDim), {.Size = {900, 80}});
    Widget* row = nullptr;
    for (int day = 1; day <= Slots; ++day) {
        // A new row starts at day 1 and at day 4, giving rows of three and four slots. Day 1 must
        // start one, since row is null until then.
        if (day == 1 || day == 4)
            row = &Theme::AddRow(frame.Panel, Format("_slotRow{0}", day));
        _slots.push_back(&row->AddChild<DailyBeginnerAttendanceSlot>(Format("_slot{0}", day)));
        // The slot just added is the one for this day, so the headline background lands on that
        // slot alone.
        if (day == DailyBeginnerAttendanceSlot::HeadlineDay)
            _slots.back()->_background->SetSprite(
                ResourcePool::Instance().LoadResource<Sprite>(DailyBeginnerAttendanceSlot::BACKGROUND_HEADLINE_PATH));
    }
    _day7NameText =
        &AddText(frame.Panel, "_day7NameText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(), {.Size = {900, 70}});
    _day7DescriptionText = &AddText(frame.Panel, "_day7DescriptionText", "", BodyText(), {.Size = {900, 90}});
}

void BeginnerAttendancePopup::Initialize(const Shared::AttendanceStatus& status, CloseRequester closeRequester,
                                         bool isCloseOnOutsideClick) {
    // The requester is moved into InitializeBook and must not be used after this call. A null
    // event ends the method with texts and slots left as they were.
    const Shared::AttendanceEventStaticData* event =
        InitializeBook(status, std::move(closeRequester), isCloseOnOutsideClick);
    if (!event)
        return;
    _descriptionText->SetText(event->Description);
    _day7DescriptionText->SetText(Localize("UI_ATTENDANCE_EVENT_ALPHA_DESC"));
    _day7NameText->SetText(Localize("UI_ATTENDANCE_EVENT_ALPHA_TITLE"));
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const int index = static_cast<int>(i);
        // Slots beyond the book's length are hidden: a five-day book shows indexes 0 to 4 and
        // hides 5 and 6. They are skipped before GetReward, which is thus never asked for a day
        // outside the book.
        _slots[i]->SetActive(index < event->DayCount());
        if (index >= event->DayCount())
            continue;
        // Rewards are numbered from day 1 while slots and AttendanceStateOf count from 0, hence
        // the index + 1 here and the plain index for the state.
        const Shared::AttendanceRewardStaticData& reward = event->GetReward(index + 1);
        // The reward is held by reference and its address goes on into the request, so the static
        // data must stay in place while a slot or a pending claim can use it.
        _slots[i]->Initialize(index + 1, reward, AttendanceStateOf(index, status),
                              [this, &reward](VexelButton& button) { OnAcquireButtonClickEvent(button, reward); });
    }
}

void BeginnerAttendancePopup::OnAcquireButtonClickEvent(VexelButton& button,
                                                        const Shared::AttendanceRewardStaticData& reward) {
    RequestGetAttendanceReward(
        button,
        {.Reward = &reward, .OnClaimed = [&reward](auto& response) {
             // The lobby is looked up when the answer arrives, as the player may have left it
             // since the click. Without one, the popup and the item display are skipped.
             LobbySceneUIRoot* root = CurrentLobby();
             if (root && reward.EventId == Shared::AttendanceEventId::Beginner) {
                 // The status is read again from the cached data, because the one the popup was
                 // opened with predates the claim.
                 if (const auto* status = FindAttendanceStatus(GameClient::CachedPlayerData(), reward.EventId))
                     UpdateBeginnerAttendancePopup(*root, *status);
             } else if (root) {
                 Log::I().Error(
                     Format("잘못된 이벤트 타입입니다. AttendanceEventID "
                            "Beginner가 아닙니다.{0}",
                            reward.EventId));
             }
             if (root && response.AcquiredItemWrapper)
                 root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
             // This stands outside the lobby checks, so the reminder is scheduled even if the
             // lobby is gone. The time is turned to local first, since the reminder is set by the
             // player's own calendar day.
             const DateTime utcNow = UIServices::Current().UtcNow();
             NotificationService::Instance().ScheduleNotification(
                 NextBeginnerAttendanceReminder(Shared::LocalizedLogicTime::GetLocalNow(utcNow).ToDateTimeFormat()),
                 Shared::NotificationMessageId::BeginerAttendanceRewardAvailable);
         }});
}

// An open popup is refreshed in place, so no second copy is stacked on it; if none is open, one is
// added and initialized with the same status.
void UpdateBeginnerAttendancePopup(LobbySceneUIRoot& root, const Shared::AttendanceStatus& status) {
    if (auto* open = root.OpenPopupOfKind<BeginnerAttendancePopup>(BeginnerAttendancePopup::Kind)) {
        open->Refresh(status);
        return;
    }
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<BeginnerAttendancePopup>(BeginnerAttendancePopup::Kind, close))
        popup->Initialize(status, close, true);
}

// The time of day is dropped before a day is added: a claim at 23:50 gives a reminder a little
// over nine hours later, one at 02:00 gives 09:00 the next morning, 31 hours on.
DateTime NextBeginnerAttendanceReminder(DateTime localNow) {
    return localNow.Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(9);
}

}  // namespace Vexel
