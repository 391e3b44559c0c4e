// The season rankings and the unified ones.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/types/ContentTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/PublicInfos.h"

namespace Shared {

VEXEL_ENUM(ReadMyRankingResultCode, Success, InvalidSession, SystemError, InvalidRetrievalCount);

// One answer can bring up to three rewards: for the last season, for entering the new one and for
// the day. Each is optional by itself and has its own achievement updates, so test and apply them
// separately.
struct ReadMyRankingResponse {
    ReadMyRankingResultCode ResultCode{};
    std::optional<std::int64_t> RankingSeasonId;
    std::optional<std::int64_t> RankingGroupId;
    std::optional<DateTime> SeasonEndAt;
    std::optional<bool> IsChampionsLeague;
    std::optional<PublicRankingMemberInfo> MyRankInfo;
    // The two lists are plain vectors: empty may mean a refusal or no members, and ResultCode
    // decides which.
    std::vector<PublicRankingMemberInfo> MemberInfos;
    std::vector<PublicRankingMemberInfo> TopRankerInfos;
    std::optional<std::int64_t> LastSeasonRank;
    std::optional<AcquiredItemWrapper> LastSeasonRankReward;
    std::optional<AchievementUpdates> UpdatedAchievementsFromLastSeasonRankReward;
    std::optional<AcquiredItemWrapper> NewSeasonEnterReward;
    std::optional<AchievementUpdates> UpdatedAchievementsFromNewSeasonEnterReward;
    std::optional<DateTime> RankingDailyRewardReceivedAt;
    std::optional<AcquiredItemWrapper> RankingDailyReward;
    std::optional<AchievementUpdates> UpdatedAchievementsFromRankingDailyReward;

    VEXEL_FIELDS(ResultCode, RankingSeasonId, RankingGroupId, SeasonEndAt, IsChampionsLeague, MyRankInfo, MemberInfos,
                 TopRankerInfos, LastSeasonRank, LastSeasonRankReward, UpdatedAchievementsFromLastSeasonRankReward,
                 NewSeasonEnterReward, UpdatedAchievementsFromNewSeasonEnterReward, RankingDailyRewardReceivedAt,
                 RankingDailyReward, UpdatedAchievementsFromRankingDailyReward)
};

// Also grants the season and daily rewards that are due.
struct ReadMyRankingRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReadMyRanking/";
    using Response = ReadMyRankingResponse;

    // Starts at 0 and has to be set; a count that the server does not accept gives
    // InvalidRetrievalCount.
    int RetrievalCount = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, RetrievalCount)
};

VEXEL_ENUM(ReadRankingResultCode, Success, InvalidSession, SystemError, InvalidRankRange);

struct ReadRankingResponse {
    ReadRankingResultCode ResultCode{};
    std::optional<std::int64_t> RankingGroupId;
    std::vector<PublicRankingMemberInfo> MemberInfos;
    std::optional<bool> IsChampionsLeague;

    VEXEL_FIELDS(ResultCode, RankingGroupId, MemberInfos, IsChampionsLeague)
};

// ReadChampionsLeague picks the ranking to read, and IsChampionsLeague in the response tells which
// kind came back. It is false unless set.
struct ReadRankingRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReadRanking/";
    using Response = ReadRankingResponse;

    std::int64_t StartRank = 0;
    std::int64_t EndRank = 0;
    bool ReadChampionsLeague = false;

    VEXEL_FIELDS_AFTER(SessionRequestBase, StartRank, EndRank, ReadChampionsLeague)
};

// There is no SystemError here, so the third place belongs to InvalidRankingRange. A number from
// this enum must not be read with another operation's enum.
VEXEL_ENUM(GetUserInfosInUnifiedRankingRangeResultCode, Success, InvalidSession, InvalidRankingRange);

struct GetUserInfosInUnifiedRankingRangeResponse {
    GetUserInfosInUnifiedRankingRangeResultCode ResultCode{};
    std::vector<PublicUserInfo> UserInfos;

    VEXEL_FIELDS(ResultCode, UserInfos)
};

struct GetUserInfosInUnifiedRankingRangeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetUserInfosInUnifiedRankingRange/";
    using Response = GetUserInfosInUnifiedRankingRangeResponse;

    // Qualified because the member bears the name of its type.
    Shared::UnifiedRankingType UnifiedRankingType{};
    // Both ends belong to the range, so it covers EndRankInclusive - StartRankInclusive + 1 ranks:
    // 1 to 50 asks for 50 users, and 1 to 1 for a single one.
    std::int64_t StartRankInclusive = 0;
    std::int64_t EndRankInclusive = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, UnifiedRankingType, StartRankInclusive, EndRankInclusive)
};

}  // namespace Shared
