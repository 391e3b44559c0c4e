#include "client/ui/lobby/battle_entry/ModeBadges.h"

#include <algorithm>

#include "client/ui/framework/UIServices.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/modes/DefenceStaticDataRepository.h"
#include "shared/static_data/modes/DungeonStaticDataRepository.h"

namespace Vexel {

RedDotStatus CheckRaidBadge(const ContentLocker& locker, Shared::UserGameData* data) {
    if (!locker.IsUnlocked(Shared::ContentType::Raid) || !data)
        return RedDotStatus::None;
    data->RaidStatusData.CheckAndRefillChances(UIServices::Current().UtcNow() + TimeSpan::FromSeconds(3));
    return data->RaidStatusData.LeftChances >= 1 ? RedDotStatus::Updated : RedDotStatus::None;
}

bool CheckChapterChallengeGroupRedDotStatus(const Shared::UserGameData& data) {
    for (int chapter = 1; chapter <= data.ClearedHighestChapter; ++chapter) {
        const Shared::ChapterChallengeType* cleared = data.ClearedChapterChallenges.Find(chapter);
        if (!cleared || *cleared != Shared::ChapterChallengeType::Hell)
            return true;
    }
    return false;
}

bool CheckSpaceDefenceGroupRedDotStatus(const Shared::UserGameData& data) {
    const auto& defences = Shared::StaticDataRepository::Instance().Defences();
    for (int number = 1; number <= std::min(data.ClearedHighestDefenceNumber, defences.FINAL_DEFENCE_NUMBER());
         ++number)
        if (const auto* rewards = defences.FindDefenceReward(number))
            if (data.DefenceRewardStatuses.GetOr(number, 0) <
                static_cast<int>(rewards->AvailableTimesAndRewards.size()))
                return true;
    const auto* next = defences.FindDefence(data.ClearedHighestDefenceNumber + 1);
    return next && data.ClearedHighestChapter >= next->OpenConditionChapter;
}

bool CheckDungeonGroupRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data) {
    if (!locker.IsUnlocked(Shared::ContentType::Dungeon))
        return false;
    const auto* next =
        Shared::StaticDataRepository::Instance().Dungeons().FindDungeon(data.ClearedHighestDungeonNumber + 1);
    return next && data.ClearedHighestChapter >= next->OpenConditionChapter;
}

bool CheckChallengeNavigationRedDotStatus(const ContentLocker& locker, const Shared::UserGameData& data) {
    using Shared::ContentType;
    if (!locker.IsUnlocked(ContentType::Challenge))
        return false;
    return CheckChapterChallengeGroupRedDotStatus(data) || CheckSpaceDefenceGroupRedDotStatus(data) ||
           CheckDungeonGroupRedDotStatus(locker, data);
}

}  // namespace Vexel
