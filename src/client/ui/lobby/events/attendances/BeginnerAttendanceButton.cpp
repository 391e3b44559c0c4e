/*
 * Puts the beginner book's entry on the main page, with a badge that tells when something can be
 * claimed. Button, badge and click handler each read the cached player data anew, so they follow a
 * claim without being told of it. Initialize wires the click and the caption after construction,
 * Update takes the button off the page once the book is used up, and a click opens the popup with
 * the current status.
 */
#include "client/ui/lobby/events/attendances/BeginnerAttendanceButton.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "client/ui/lobby/shell/MainLobbyPage.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;
using Shared::AttendanceEventId;

RedDotStatus BeginnerAttendanceRedDot::Check() {
    // Until the lobby has finished initializing, the badge stays dark and the locker is not asked.
    if (!_root.IsCompleteInitialize() || !_root.Locker().IsUnlocked(Shared::ContentType::Attendance))
        return RedDotStatus::None;
    return Check(GameClient::CachedPlayerData());
}

// Judges by the player data alone, without the lobby's state or the content lock, so a caller that
// needs those conditions must test them itself.
RedDotStatus BeginnerAttendanceRedDot::Check(const Shared::UserGameData* data) {
    const Shared::AttendanceStatus* status = FindAttendanceStatus(data, AttendanceEventId::Beginner);
    if (!status)
        return RedDotStatus::None;
    const auto* event = Shared::StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Beginner);
    if (!event) {
        Log::I().Error(
            Format("{0} 출석보상 테이블이 없음. 데이터 확인하고 추가해주세요.", AttendanceEventId::Beginner));
        return RedDotStatus::None;
    }
    // Either kind of reward lights the badge: with three days attended and two rewarded it is lit
    // even when no point reward is pending.
    return PendingPointRewards(*status, *event) > 0 || status->RewardedCount < status->AttendedDays
               ? RedDotStatus::Updated
               : RedDotStatus::None;
}

BeginnerAttendanceButton::BeginnerAttendanceButton(LobbySceneUIRoot& root) : _root(root) {
    // A column of its one button, so the main page fits it to the side buttons' size as it does a group of buttons.
    EditChildLayout()->Kind = LayoutKind::Column;
    // The public pointers refer to children of this widget; the label is the button's own text,
    // not a second one.
    _button = &SecondaryButton(*this, "_button");
    _button->SetMinSize({});
    _button->SetSize(MainLobbyPage::SideButtonSize);
    _button->ButtonText()->SetStyle(CaptionText().OnOneLine());
    _labelText = _button->ButtonText();
    // One word with no picture beside it: it takes the button's width, not the padded middle, to keep its letter size.
    _labelText->StretchOverParent(Insets(12, 0, 12, 0));
    _redDot = &_button->AddChild<BeginnerAttendanceRedDot>("_redDotSensor", root);
    // On the corner, as the other side buttons have theirs, clear of the caption's last letter.
    PinBadgeOnCorner(*_redDot);
}

void BeginnerAttendanceButton::Initialize() {
    // Old handlers are dropped first, so calling Initialize again does not make one click open the
    // popup twice.
    _button->onClick().Clear();
    _button->onClick().Add([this] { OnClick(); });
    _labelText->SetText(Localize("UI_ATTENDANCE_EVENT_BEGINNER_ICON_NAME"));
    _redDot->Initialize();
}

// Counts against the book's length and not the attended days: with two of seven days claimed the
// button stays, even if nothing can be claimed until tomorrow.
bool BeginnerAttendanceButton::IsOffered(const Shared::UserGameData* data) {
    const Shared::AttendanceStatus* status = FindAttendanceStatus(data, AttendanceEventId::Beginner);
    const auto* event = Shared::StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Beginner);
    return status && event && status->RewardedCount < event->DayCount();
}

void BeginnerAttendanceButton::Update() {
    if (IsOffered(GameClient::CachedPlayerData()))
        return;
    // The button is hidden before the columns are regrouped, so that the regrouping finds it
    // already gone. Nothing in this method shows it again.
    SetActive(false);
    _root.MainPage().UpdateSideButtonGroups();
}

void BeginnerAttendanceButton::OnClick() {
    const Shared::AttendanceStatus* status =
        FindAttendanceStatus(GameClient::CachedPlayerData(), AttendanceEventId::Beginner);
    if (!status)
        return;
    const auto* event = Shared::StaticDataRepository::Instance().Attendances().Get(AttendanceEventId::Beginner);
    if (!event) {
        Log::I().Error(
            Format("{0} 출석보상 테이블이 없음. 데이터 확인하고 구현해주세요.", AttendanceEventId::Beginner));
        return;
    }
    // The click is ignored only when no point reward is pending and every day is claimed; a book
    // with days still to come opens even if today's reward is taken.
    if (PendingPointRewards(*status, *event) <= 0 && status->RewardedCount >= event->DayCount())
        return;
    // The requester goes through AddPopupOfKind before it is handed to Initialize, so the two
    // calls must keep this order. A null popup means none was added, and the click then has no
    // effect.
    BasePopup::CloseRequester close;
    if (auto* popup = _root.AddPopupOfKind<BeginnerAttendancePopup>(BeginnerAttendancePopup::Kind, close))
        popup->Initialize(*status, close, true);
}

}  // namespace Vexel
