/*
 * Decides, pass by pass, which attendance book opens by itself in the lobby. The state sits in a
 * widget under the lobby root, so it lasts as long as that lobby. A pass first sends one fetch of
 * the statuses; its answer sets a flag without which no book opens, and a successful answer starts
 * another pass. Each book then goes through its gates, spends its turn for this entry of the main
 * page, and opens if its status has something new. In both checks a true result ends the pass and
 * a false one lets the next check run.
 */
#include "client/ui/lobby/events/attendances/AttendanceAutoPopups.h"

#include <algorithm>

#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/events/attendances/AttendancePopup.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendanceButton.h"
#include "client/ui/lobby/events/attendances/BeginnerAttendancePopup.h"
#include "client/ui/lobby/events/attendances/CollaborationAttendancePopup.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {

using Shared::AttendanceEventId;

namespace {

// Any id besides Basic and Beginner must have a collaboration book, because the result of the
// lookup is dereferenced unchecked here and in Open.
const LobbyPopupKind& KindOf(AttendanceEventId id) {
    if (id == AttendanceEventId::Basic)
        return AttendancePopup::Kind;
    if (id == AttendanceEventId::Beginner)
        return BeginnerAttendancePopup::Kind;
    return FindCollaborationAttendanceBook(id)->Kind;
}

// The daily book also opens on a new day, so that the player sees the day attended.
bool HasSomethingNew(const Shared::AttendanceStatus& status, const Shared::AttendanceEventStaticData& event,
                     DateTime now) {
    if (HasAttendanceRewardWaiting(status, event))
        return true;
    // With 4 days attended and 3 rewarded the daily book is new. Otherwise the date decides: for a
    // last attendance at 22:00, Date() gives that day's midnight and one day more the following
    // midnight, from which on the book counts as new.
    return event.Id == AttendanceEventId::Basic &&
           (status.RewardedCount < status.AttendedDays || status.LastAttendedAt.Date() + TimeSpan::FromDays(1) <= now);
}

void Open(LobbySceneUIRoot& root, AttendanceEventId id, const Shared::AttendanceStatus& status) {
    switch (id) {
        case AttendanceEventId::Basic: UpdateAttendancePopup(root, status); return;
        case AttendanceEventId::Beginner:
            // The side button may have been hidden when the main page was built, so it is shown
            // and redrawn before its group is updated. If the button is not found, the popup still
            // opens.
            if (auto* button = dynamic_cast<BeginnerAttendanceButton*>(
                    root.MainPage().FindDescendant(BeginnerAttendanceButton::NodeName))) {
                button->SetActive(true);
                button->Initialize();
                root.MainPage().UpdateSideButtonGroups();
            }
            UpdateBeginnerAttendancePopup(root, status);
            return;
        default: AddCollaborationAttendancePopup(root, *FindCollaborationAttendanceBook(id), status); return;
    }
}

}  // namespace

AttendanceAutoPopups& AttendanceAutoPopups::Of(LobbySceneUIRoot& root) {
    if (auto* own = dynamic_cast<AttendanceAutoPopups*>(root.FindChild(NodeName)))
        return *own;
    auto& made = root.AddChild<AttendanceAutoPopups>(NodeName);
    // The widget only carries state, so it must not take input from the page.
    made.ReceivesInput = false;
    return made;
}

bool AttendanceAutoPopups::CheckAttendanceStatuses(LobbySceneUIRoot& root) {
    if (root.CurrentPage() != LobbyPageType::MainLobbyPage || _isAttendanceStatusesChecked)
        return false;
    // Set before the call, so that a pass running ahead of the answer sends no second request. A
    // pass on another page returns earlier and leaves the flag unset, so the fetch can still go
    // out later.
    _isAttendanceStatusesChecked = true;
    // The lobby may be gone when the answer arrives, hence the handle; the state is looked up
    // again through the lobby instead of capturing this.
    auto onAnswer = [handle = Handle<LobbySceneUIRoot>(&root)](Shared::CheckAttendanceStatusesResponse& response) {
        LobbySceneUIRoot* lobby = handle.Get();
        // A refused refresh leaves the books as the login brought them; the next pass goes on with those.
        if (lobby)
            Of(*lobby)._areAttendanceStatusesAnswered = true;
        if (response.ResultCode != Shared::CheckAttendanceStatusesResultCode::Success) {
            Log::I().Error(
                Format("출석부 정보를 가져오는데 실패했습니다. ResultCode[{0}]", EnumName(response.ResultCode)));
            return;
        }
        // The pass that sent the fetch ended there, so a new one is started now that the books may
        // open.
        if (lobby)
            lobby->CheckAndOpenAutoPopups();
    };
    GameClient::Instance().CS().Call(Shared::CheckAttendanceStatusesRequest{}, std::move(onAnswer),
                                     GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    return true;
}

// When the entry counter differs from the noted one, all turns are given back. If Basic was
// considered in entry 3, a second pass in entry 3 gets false, and the first pass in entry 4 gets
// true.
bool AttendanceAutoPopups::TakeTurn(LobbySceneUIRoot& root, AttendanceEventId id) {
    if (_mainPageEntry != root.MainPageEntries()) {
        _mainPageEntry = root.MainPageEntries();
        _opened.clear();
    }
    return _opened.insert(id).second;
}

bool AttendanceAutoPopups::CheckAndOpenAttendancePopup(LobbySceneUIRoot& root, AttendanceEventId id) {
    // Comes before the gates: a book already up ends the pass, so no later popup is stacked on it,
    // and its turn is not spent.
    if (root.FindPopupOfKind(KindOf(id)))
        return true;
    if (!root.Locker().IsUnlocked(Shared::ContentType::Attendance) ||
        root.CurrentPage() != LobbyPageType::MainLobbyPage || !_areAttendanceStatusesAnswered)
        return false;
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // A collaboration book waits for the third chapter, and is considered again once it is cleared.
    if (FindCollaborationAttendanceBook(id) && (!data || data->ClearedHighestChapter <= 2))
        return false;
    // Must follow the gates above, which leave the turn unspent so that a later pass can try
    // again. From here on the turn is gone, even if the book turns out to have nothing new.
    if (!TakeTurn(root, id))
        return false;
    const Shared::AttendanceStatus* status = FindAttendanceStatus(data, id);
    // A missing status ends the pass, while a missing table row below only skips this book and
    // lets the later checks run.
    if (!status) {
        Log::I().Error(Format("출석부 상태 정보가 없습니다. 확인이 필요합니다. {0}", id));
        return true;
    }
    const auto* event = Shared::StaticDataRepository::Instance().Attendances().Get(id);
    if (!event) {
        Log::I().Error(Format("{0} 출석보상 테이블이 없음. 데이터 확인하고 추가해주세요.", id));
        return false;
    }
    if (!HasSomethingNew(*status, *event, UIServices::Current().UtcNow()))
        return false;
    Open(root, id, *status);
    return true;
}

}  // namespace Vexel
