/*
 * Fills one mission row from the static data and the player's records, and sends the claim of
 * finished missions. Initialize looks up the mission and its achievement, works out the progress
 * and hands two callbacks to the base row: GoNow leads the player to the mission center,
 * RequestComplete claims this one mission. RequestCompleteEventMissions is a free function, so
 * that a single row and a claim of many missions share one request and one handling of its
 * answers. It holds only copies of its arguments, so an answer can arrive after the row has been
 * given to another mission.
 */
#include "client/ui/lobby/events/missions/EventMissionDisplayer.h"

#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/MissionOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/missions/MissionStaticDataRepository.h"

namespace Vexel {

void EventMissionDisplayer::Initialize(Shared::EventMissionId eventMissionId, std::vector<std::string> targetEventNames,
                                       const Shared::Achievement& achievement,
                                       const Shared::MissionStatusData& missionStatus,
                                       std::function<void()> onGoNowButtonClicked,
                                       std::function<void()> onMissionCompleted) {
    const auto& missions = Shared::StaticDataRepository::Instance().Missions();
    const Shared::EventMissionStaticData* mission = missions.FindEventMission(eventMissionId);
    // The check comes before any member is set, so a row whose mission is unknown throws with its
    // former content untouched.
    if (!mission)
        throw DataErrorException(Format("Event mission [{0}] is not in the static data.", EnumName(eventMissionId)));
    // The mission gives the amounts and the event, while the achievement gives the description,
    // the default progress and the content that GoNow checks.
    const Shared::AchievementStaticData& goal = missions.GetAchievement(mission->TargetAchievement);
    _eventMissionId = eventMissionId;
    _content = goal.MetaGameContent;
    _targetEventNames = std::move(targetEventNames);
    _onGoNowButtonClicked = std::move(onGoNowButtonClicked);
    _onMissionCompleted = std::move(onMissionCompleted);
    _rewardItemCard->Initialize(Shared::GameConstants::GetBoardGameDiceRewardItemType(mission->TargetEvent),
                                mission->RewardAmount);
    // The description is a template that takes the target amount: "Win {0} games" with a
    // TargetAmount of 3 would read "Win 3 games".
    SetDescription(Format(goal.Description, mission->TargetAmount));
    // Find gives null when the player has no completed set for this event, and HasCompleted below
    // then comes out false.
    const std::set<Shared::EventMissionId>* completed = missionStatus.CompletedEventMissions.Find(mission->TargetEvent);
    const MissionProgress progress{.AchievedAmount = Shared::AchievementExtension::GetAchievedAmountOrDefaultValue(
                                       achievement.DailyAchievements, mission->TargetAchievement, goal.DefaultValue),
                                   .TargetAmount = mission->TargetAmount,
                                   .HasCompleted = completed && completed->contains(eventMissionId)};
    ShowProgress(
        progress, [this] { GoNow(); }, [this] { RequestComplete(); });
}

// Does nothing unless the achievement belongs to the mission center. The scene root is fetched
// before the callback runs, and after the callback only that local is used and no member of the
// row, so the callback may give the row away.
void EventMissionDisplayer::GoNow() {
    if (_content != Shared::MetaGameContent::MissionCenterPopup)
        return;
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>();
    if (_onGoNowButtonClicked)
        _onGoNowButtonClicked();
    if (!root)
        return;
    // The mission center is opened by invoking the lobby button's own click handlers. If the
    // widget is not found or is not a button, the cast gives null and nothing more happens.
    if (auto* button = dynamic_cast<VexelButton*>(root->MainPage().FindDescendant("_missionCenterButton")))
        button->onClick().Invoke();
}

void EventMissionDisplayer::RequestComplete() {
    _button->SetInteractable(false);
    RequestCompleteEventMissions(_targetEventNames, {_eventMissionId}, _onMissionCompleted);
}

void RequestCompleteEventMissions(std::vector<std::string> targetEvents, std::vector<Shared::EventMissionId> ids,
                                  std::function<void()> onCompleted) {
    Shared::CompleteEventMissionRequest request;
    request.TargetEvents = std::move(targetEvents);
    request.EventMissionIds = std::move(ids);
    // onCompleted is captured by copy, as the row that passed it may hold another callback by the
    // time the answer comes.
    auto onAnswered = [onCompleted](Shared::CompleteEventMissionResponse& response) {
        using Code = Shared::CompleteEventMissionResultCode;
        constexpr const char* Name = "CompleteEventMissionRequest";
        switch (response.ResultCode) {
            case Code::Success: {
                std::vector<Shared::RewardItemData> rewards;
                // An answer without amounts counts as an empty map, so the popup then gets an
                // empty list. Otherwise each event name becomes one reward of that event's dice
                // type.
                for (const auto& [eventName, amount] :
                     response.RewardDiceAmountByEventName.value_or(OrderedMap<std::string, std::int64_t>{}))
                    rewards.push_back(Shared::RewardItemData::Create(
                        Shared::GameConstants::GetBoardGameDiceRewardItemType(eventName), amount));
                if (auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<LobbySceneUIRoot>())
                    root->AddRewardDisplayerPopup(rewards);
                if (onCompleted)
                    onCompleted();
                return;
            }
            case Code::InvalidSession: ReactToInvalidSession(Name); return;
            // An honest player meets these: the page stood open past midnight, when the server began the day's
            // missions again, or a row's claim and the claim of all crossed.
            case Code::NotAchievedTargetAmount:
            case Code::AlreadyCompletedMission:
                Log::I().Warn(Format("[{0}] 지난 이벤트 미션 완료 요청으로 실패함. 목록을 새로 고칩니다.",
                                     EnumName(response.ResultCode)));
                if (Shared::UserGameData* data = GameClient::Instance().CS().UserGameData()) {
                    // Both records are checked against the same instant, so that a midnight
                    // falling between the two calls cannot clear one and leave the other. Without
                    // player data the step is skipped, but onCompleted still runs.
                    const DateTime now = UIServices::Current().UtcNow();
                    data->Achievement.CheckAndClearAchievements(now);
                    data->MissionStatusData.CheckAndClearMissionStatus(now);
                }
                if (onCompleted)
                    onCompleted();
                return;
            case Code::InvalidMission:
            case Code::NotAvailableGame:
            case Code::DifferentTargetEvent: ReactToAbuse(Name); return;
            default: ReactToSystemError(Name); return;
        }
    };
    GameClient::Instance().CS().Call(std::move(request), std::move(onAnswered), GameClient::StandardOnError(),
                                     GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
