/*
 * Closes a player's stage run and counts its kills. EndStageRun does so whatever the status is,
 * while LeaveStage acts only when the player is in the kind of stage named, and otherwise changes
 * nothing.
 */
#include "server/game/StageRuns.h"

namespace Server {

void TakeOutOfStage(UserGameData& data) {
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
}

void EndStageRun(OperationContext& context, std::int64_t killedMonsters, std::int64_t killedBosses) {
    context.Achieve(AchievementId::KillMonsters, killedMonsters);
    context.Achieve(AchievementId::KillBosses, killedBosses);
    TakeOutOfStage(context.Player());
}

bool LeaveStage(UserGameData& data, StagePlayStatus inStage) {
    if (data.StagePlayStatus != inStage)
        return false;
    TakeOutOfStage(data);
    return true;
}

}  // namespace Server
