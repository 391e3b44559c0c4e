/*
 * Closes stage runs, works out subscription bonuses and judges whether a claimed play time is
 * possible. Two facts are kept per account in the database settings: when the current stage was
 * entered, and when the highest dungeon was cleared. KeepStageEntry has to run on entry for the
 * later check to have a wall time to compare with; without it only the stage's schedule bounds the
 * claim.
 */
#include "server/game/stages/StageRuns.h"

#include <cmath>

#include "base/Math.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Server {
namespace {

// The stage's speed-up button goes up to twice the speed.
constexpr double FastestStageTimeScale = 2;
// A clear is decided a second after the schedule's end.
constexpr float ClearDelay = 1;
// What a frame's step, the rounding of a float clock summed over a run and the trip to the server may add.
constexpr double Allowance = 1;

// The key names the account but no stage, so it stands for the player's latest entry in whichever
// mode.
std::string StageEntryKey(std::int64_t accountId) {
    return Format("stage-entry:{0}", accountId);
}

// The stage timer's last event: the start of every event, each of its ticks, and the end of every event but a boss
// fight, which ends when the boss dies while the timer stands still.
float ScheduleEnd(int stageNumber) {
    const StageStaticDataRepository& stages = StaticDataRepository::Instance().Stages();
    const StageStaticDataRepository::Schedule* rows = stages.FindStageEvents(stageNumber);
    // A stage without events falls back on its total time. An unknown stage gives 0, which leaves
    // a claim at most two seconds.
    if (!rows || rows->empty()) {
        const StageStaticData* stage = stages.Find(stageNumber);
        return stage ? stage->TotalStageTimeSec : 0;
    }
    float end = 0;
    for (const StageEventStaticData& row : *rows) {
        end = std::max(end, row.BeginAt);
        if (row.TickPeriod > 0) {
            // The first tick falls on BeginAt itself, hence the minus one. From 10 to 20 with a
            // period of 3 there are 3 ticks, at 10, 13 and 16. The check on the period also
            // prevents a division by zero.
            const int ticks = ToInt((row.EndAt - row.BeginAt) / row.TickPeriod);
            if (ticks > 0)
                end = std::max(end, row.BeginAt + row.TickPeriod * static_cast<float>(ticks - 1));
        }
        if (row.EventType != StageEventType::BossSpawn)
            end = std::max(end, row.EndAt);
    }
    return end;
}

std::string DungeonRecordKey(std::int64_t accountId) {
    return Format("dungeon-record:{0}", accountId);
}

// The dungeon's number is kept beside the time so that DungeonRecordTime can tell whether the time
// still belongs to the player's highest dungeon.
struct KeptDungeonRecord {
    int DungeonNumber = 0;
    DateTime ClearedAt;
    VEXEL_FIELDS(DungeonNumber, ClearedAt)
};

}  // namespace

int RunningSubscriptionsPercent(const UserGameData& data, DateTime now, float SubscriptionRewardsStaticData::*bonus) {
    const SubscriptionRewardsStaticDataRepository& rewards = StaticDataRepository::Instance().SubscriptionRewards();
    float percent = 0;
    for (const auto& [id, status] : data.Subscriptions)
        if (const SubscriptionRewardsStaticData* row = rewards.Find(id); row && status.IsActivated(now))
            percent += row->*bonus;
    // The fraction is cut off after summing, not for each row: 12.5 and 12.5 give 25, not 24.
    return static_cast<int>(percent);
}

std::int64_t WithPercent(std::int64_t amount, int percent) {
    // Multiplies before dividing and rounds down for positive amounts: 15 raised by 10 percent is
    // 1650 / 100, so 16.
    return amount * (100 + percent) / 100;
}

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

void KeepStageEntry(OperationContext& context) {
    context.Database.WriteSetting(StageEntryKey(context.AccountId), context.Now.ToString());
}

bool IsPlayedTimeBelievable(OperationContext& context, const PlayedRun& run) {
    const float playedTime = run.PlayedTime;
    // NaN compares false with everything, so without this test it would pass the schedule bounds
    // below.
    if (!std::isfinite(playedTime) || playedTime < 0)
        return false;
    if (context.Settings.DevelopmentMode || !context.Settings.BoundsPlayedTime)
        return true;
    const float end = ScheduleEnd(run.StageNumber);
    // With a schedule ending at 300, a clear must claim from 300 to 302 seconds, while a failed
    // run may claim anything up to 302.
    if (playedTime > end + ClearDelay + Allowance || (run.IsCleared && playedTime < end))
        return false;
    if (run.ReportsWholeStage)
        return true;
    // A missing entry and one that cannot be parsed both end up as no entry, which is accepted
    // below.
    const std::optional<std::string> text = context.Database.ReadSetting(StageEntryKey(context.AccountId));
    const std::optional<DateTime> enteredAt = text ? DateTime::TryParse(*text) : std::nullopt;
    // A run entered before entries were kept.
    if (!enteredAt)
        return true;
    const double wall = (context.Now - *enteredAt).TotalSeconds();
    // A run entered 100 seconds ago may claim up to 201 seconds.
    return playedTime <= wall * FastestStageTimeScale + Allowance;
}

// Reads the highest dungeon from the player, so it must be called after a clear has raised that
// number.
void KeepDungeonRecordTime(OperationContext& context) {
    const KeptDungeonRecord record{.DungeonNumber = context.Player().ClearedHighestDungeonNumber,
                                   .ClearedAt = context.Now};
    context.Database.WriteSetting(DungeonRecordKey(context.AccountId), ToJsonText(record));
}

DateTime DungeonRecordTime(OperationContext& context, std::int64_t accountId, int clearedHighestDungeonNumber) {
    const std::optional<std::string> text = context.Database.ReadSetting(DungeonRecordKey(accountId));
    if (!text)
        return {};
    const auto record = FromJsonText<KeptDungeonRecord>(*text);
    return record.DungeonNumber == clearedHighestDungeonNumber ? record.ClearedAt : DateTime{};
}

}  // namespace Server
