#include "server/game/stages/StageRuns.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Server {
namespace {

std::string DungeonRecordKey(std::int64_t accountId) {
    return Format("dungeon-record:{0}", accountId);
}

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
    return static_cast<int>(percent);
}

std::int64_t WithPercent(std::int64_t amount, int percent) {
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

void KeepDungeonRecordTime(OperationContext& context) {
    const KeptDungeonRecord record{.DungeonNumber = context.Player().ClearedHighestDungeonNumber,
                                   .ClearedAt = context.Now};
    context.Database.WriteSetting(DungeonRecordKey(context.AccountId), ToJsonText(record));
}

DateTime DungeonRecordTime(OperationContext& context, const UserGameData& player) {
    const std::optional<std::string> text = context.Database.ReadSetting(DungeonRecordKey(player.Id));
    if (!text)
        return {};
    const auto record = FromJsonText<KeptDungeonRecord>(*text);
    return record.DungeonNumber == player.ClearedHighestDungeonNumber ? record.ClearedAt : DateTime{};
}

}  // namespace Server
