/*
 * Sends the claims for a day's reward and for point rewards. Both go through the button's lock,
 * which hands the sender an unlock function to call on the answer. The player's money is noted
 * before the request leaves and compared with the cached data once the claim succeeds, which gives
 * analytics the change. Only after that does the caller's callback run, so screens are redrawn
 * last. Refusals end before both steps.
 */
#include "client/ui/lobby/events/attendances/AttendanceRequests.h"

#include "client/foundation/Log.h"
#include "client/services/AnalyticsClient.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"

namespace Vexel {

namespace {

constexpr const char* GetAttendanceRewardName = "GetAttendanceRewardRequest";

// LogOnly leaves before the switch, so the reactions below concern strict claims alone. Codes not
// named in the switch, including any added to the enum later, count as a system error.
void HandleRefusedDay(Shared::GetAttendanceRewardResultCode code, AttendanceRefusal refusal) {
    using Code = Shared::GetAttendanceRewardResultCode;
    if (refusal == AttendanceRefusal::LogOnly) {
        Log::I().Error(Format("GetAttendanceRewardResultCode: {0}", EnumName(code)));
        return;
    }
    switch (code) {
        case Code::InvalidEventId:
        case Code::NoRightToReceiveReward:
            Log::I().Error(Format("GetAttendanceReward Result Code: [{0}]", EnumName(code)));
            ReactToAbuse(GetAttendanceRewardName);
            return;
        case Code::InvalidSessionInfo: ReactToInvalidSession(GetAttendanceRewardName); return;
        default: ReactToSystemError(GetAttendanceRewardName); return;
    }
}

}  // namespace

// The claim's Reward must not be null and must stay valid until the answer, where the day number
// is read from it again.
bool RequestGetAttendanceReward(VexelButton& button, AttendanceClaim claim) {
    return RequestButtonLock::TrySend(button, [claim = std::move(claim)](std::function<void()> unlock) {
        const Shared::AttendanceRewardStaticData& reward = *claim.Reward;
        Shared::GetAttendanceRewardRequest request;
        request.EventId = reward.EventId;
        request.TargetDayNumber = reward.DayNumber;
        // The money is noted while this callback is being built, that is before the call below.
        // Noting it inside the callback would compare the new balance with itself and hide the
        // change.
        auto onAnswer = [claim, unlock, noted = NotedMoney::Of(GameClient::CachedPlayerData())](
                            Shared::GetAttendanceRewardResponse& response) {
            // Comes before the result check, so that a refused claim frees the button too.
            unlock();
            if (response.ResultCode != Shared::GetAttendanceRewardResultCode::Success) {
                HandleRefusedDay(response.ResultCode, claim.Refusal);
                return;
            }
            const int day = claim.Reward->DayNumber;
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::AttendanceReward, MoneyChangeCategory::Content,
                                                     std::to_string(day), day, noted, GameClient::CachedPlayerData());
            // The callback is optional, and it gets the response by reference, so pointers into it
            // must not be kept after the callback returns.
            if (claim.OnClaimed)
                claim.OnClaimed(response);
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The request names only the event, not a slot, so the client does not choose which reached
// rewards are paid. Analytics therefore records the event id where a day claim records its day
// number.
bool RequestGetAttendancePointReward(VexelButton& button, Shared::AttendanceEventId eventId,
                                     std::function<void(Shared::GetAttendancePointRewardResponse&)> onClaimed) {
    return RequestButtonLock::TrySend(button, [eventId, onClaimed](std::function<void()> unlock) {
        Shared::GetAttendancePointRewardRequest request;
        request.EventId = eventId;
        auto onAnswer = [eventId, onClaimed, unlock, noted = NotedMoney::Of(GameClient::CachedPlayerData())](
                            Shared::GetAttendancePointRewardResponse& response) {
            unlock();
            if (response.ResultCode != Shared::GetAttendancePointRewardResultCode::Success)
                return;
            AnalyticsClient::CheckAndLogMoneyChanged(MoneyChangeReason::AttendancePointReward,
                                                     MoneyChangeCategory::Content, std::string(EnumName(eventId)),
                                                     static_cast<int>(eventId), noted, GameClient::CachedPlayerData());
            if (onClaimed)
                onClaimed(response);
        };
        GameClient::Instance().CS().Call(std::move(request), std::move(onAnswer), GameClient::StandardOnError(),
                                         GameClient::StandardWaitBeforeRetry());
    });
}

// The pointer leads into the given vector and is valid only as long as the response that holds it.
// Both a missing list and an absent id give null; if an id occurs twice, the first entry is taken.
const Shared::AttendanceStatus* StatusIn(const std::optional<std::vector<Shared::AttendanceStatus>>& statuses,
                                         Shared::AttendanceEventId id) {
    if (!statuses)
        return nullptr;
    const auto found = std::ranges::find(*statuses, id, &Shared::AttendanceStatus::Id);
    return found == statuses->end() ? nullptr : &*found;
}

}  // namespace Vexel
