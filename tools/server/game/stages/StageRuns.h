// How a run in any mode ends on the server (a finish counts its kills, a give-up only leaves), and what running
// subscriptions add to the rewards of a run or of the harvest.
#pragma once

#include "server/game/GameServer.h"
#include "shared/static_data/shops/SubscriptionRewardsStaticDataRepository.h"

namespace Server {

void TakeOutOfStage(UserGameData& data);
// Counts the run's kills for the achievements and takes the player out of the stage.
void EndStageRun(OperationContext& context, std::int64_t killedMonsters, std::int64_t killedBosses);
// Takes the player out of a stage of this kind; false, changing nothing, when they are not in one.
bool LeaveStage(UserGameData& data, StagePlayStatus inStage);

// The whole percentage that the player's running subscriptions add to a reward, summed over them.
int RunningSubscriptionsPercent(const UserGameData& data, DateTime now, float SubscriptionRewardsStaticData::*bonus);
// The amount raised by that percentage.
std::int64_t WithPercent(std::int64_t amount, int percent);

// When the player entered the stage they are in, for the wall time that a finish may claim; kept on an entry, not on
// going back into the same run.
void KeepStageEntry(OperationContext& context);

// A finish's claim of how long its run was played.
struct PlayedRun {
    int StageNumber = 0;
    float PlayedTime = 0;
    bool IsCleared = false;
    // The tutorial's lost run reports the whole stage, however soon the hero fell.
    bool ReportsWholeStage = false;
};

// Whether a finish's played time fits the run: a number of seconds no longer than the stage's schedule runs (a clear
// comes a second after its end, so a clear no shorter than that end), and no longer than the wall time since the
// entry at the fastest speed a stage can be played at. A developer's server, whose clients may play on clocks of
// their own or clear a stage from the cheat console, and which hands out anything through its test operations, takes
// any time that is a number.
bool IsPlayedTimeBelievable(OperationContext& context, const PlayedRun& run);

// When the player reached their highest cleared dungeon, which the dungeon ranking shows; none is kept for a player
// whose data says otherwise (no clear, or a record kept for another dungeon).
void KeepDungeonRecordTime(OperationContext& context);
DateTime DungeonRecordTime(OperationContext& context, std::int64_t accountId, int clearedHighestDungeonNumber);

}  // namespace Server
