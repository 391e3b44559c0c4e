// Founding, joining, leaving and running a guild, and the way into its chat.
#pragma once

#include "shared/protocols/ChattingServerInfo.h"
#include "shared/protocols/Protocol.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/AcquiredItemWrapper.h"
#include "shared/user_data/PublicInfos.h"

namespace Shared {

// Carries the guild operations as pairs of request and response, each with its own result enum
// that spells out the refusals. Creating, joining and fetching a guild return the whole picture:
// guild, members, contribution points and possibly a daily reward. The member-management calls
// return only the refreshed guild and member list, which the client can put in place of its copy.
// The enums also imply an order of calls: a leader hands over the lead before leaving, and a
// deputy is dismissed before being expelled. Entering the chat starts with a call that supplies
// the server and a token.
VEXEL_ENUM(CreateGuildResultCode, Success, InvalidSession, SystemError, InvalidGuildName, InvalidGuildNotice,
           AlreadyInGuild, NotEnoughGem, DuplicatedGuildName);

struct CreateGuildResponse {
    CreateGuildResultCode ResultCode{};
    // Founding costs gems, as NotEnoughGem shows, so both gem balances come back. The names are
    // singular here, unlike ResultPaidGems in the event and harvest responses.
    std::optional<std::int64_t> ResultPaidGem;
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> GuildId;
    std::optional<std::int64_t> ContributionPoint;
    std::optional<PublicGuildInfo> GuildInfo;
    // A plain vector beside an optional GuildInfo: on refusal it is simply empty, so ResultCode
    // and not the size tells whether the call worked.
    std::vector<PublicGuildMemberInfo> MemberInfos;
    std::optional<AchievementUpdates> UpdatedAchievements;
    std::optional<DateTime> GuildDailyRewardReceivedAt;
    std::optional<AcquiredItemWrapper> GuildDailyReward;
    // Separate from UpdatedAchievements above, which belongs to the founding itself. A client has
    // to apply both sets, or progress that came from the daily reward goes missing.
    std::optional<AchievementUpdates> UpdatedAchievementsFromGuildDailyReward;

    VEXEL_FIELDS(ResultCode, ResultPaidGem, ResultFreeGem, GuildId, ContributionPoint, GuildInfo, MemberInfos,
                 UpdatedAchievements, GuildDailyRewardReceivedAt, GuildDailyReward,
                 UpdatedAchievementsFromGuildDailyReward)
};

struct CreateGuildRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CreateGuild/";
    using Response = CreateGuildResponse;

    std::string GuildName;
    std::string GuildNotice;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildName, GuildNotice)
};

// ClosedGuild, GuildMembersFull and BlockedUser are refusals by the chosen guild, so another guild
// may still accept the player; AlreadyInGuild concerns the player and holds for every guild.
VEXEL_ENUM(JoinGuildResultCode, Success, InvalidSession, SystemError, AlreadyInGuild, InvalidGuildId, ClosedGuild,
           GuildMembersFull, BlockedUser);

struct JoinGuildResponse {
    JoinGuildResultCode ResultCode{};
    std::optional<std::int64_t> GuildId;
    std::optional<std::int64_t> ContributionPoint;
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;
    std::optional<DateTime> GuildDailyRewardReceivedAt;
    std::optional<AcquiredItemWrapper> GuildDailyReward;
    // The one achievement field in this response; joining has no set of its own as founding does.
    std::optional<AchievementUpdates> UpdatedAchievementsFromGuildDailyReward;

    VEXEL_FIELDS(ResultCode, GuildId, ContributionPoint, GuildInfo, MemberInfos, GuildDailyRewardReceivedAt,
                 GuildDailyReward, UpdatedAchievementsFromGuildDailyReward)
};

struct JoinGuildRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/JoinGuild/";
    using Response = JoinGuildResponse;

    std::int64_t GuildId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId)
};

// GuildLeader is a refusal: a leader cannot simply walk out, but has to delegate the lead first or
// close the guild.
VEXEL_ENUM(LeaveGuildResultCode, Success, InvalidSession, SystemError, NotInGuild, InvalidGuildId, GuildLeader);

struct LeaveGuildResponse {
    LeaveGuildResultCode ResultCode{};
    std::optional<std::int64_t> GuildId;
    // Contribution points are returned even when the player leaves, so the client can refresh its
    // figure without another call.
    std::optional<std::int64_t> ContributionPoint;

    VEXEL_FIELDS(ResultCode, GuildId, ContributionPoint)
};

struct LeaveGuildRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/LeaveGuild/";
    using Response = LeaveGuildResponse;

    std::int64_t GuildId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId)
};

// HasOtherMembers means the leader must be the last one in the guild. With three members, two have
// to leave or be expelled before closing can succeed.
VEXEL_ENUM(CloseGuildResultCode, Success, InvalidSession, SystemError, NotInGuild, InvalidGuildId, NotGuildLeader,
           HasOtherMembers);

struct CloseGuildResponse {
    CloseGuildResultCode ResultCode{};
    std::optional<std::int64_t> GuildId;
    std::optional<std::int64_t> ContributionPoint;

    VEXEL_FIELDS(ResultCode, GuildId, ContributionPoint)
};

struct CloseGuildRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CloseGuild/";
    using Response = CloseGuildResponse;

    std::int64_t GuildId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId)
};

// Leader and deputies may both expel, but neither can be the target. To remove a deputy, the
// leader calls DismissGuildDeputy first and then this operation.
VEXEL_ENUM(ExpelGuildMemberResultCode, Success, InvalidSession, SystemError, InvalidGuildId,
           RequestedUserIsNotLeaderOrDeputy, TargetUserIsNotInGuild, TargetUserIsLeaderOrDeputy);

struct ExpelGuildMemberResponse {
    ExpelGuildMemberResultCode ResultCode{};
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;

    VEXEL_FIELDS(ResultCode, GuildInfo, MemberInfos)
};

struct ExpelGuildMemberRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ExpelGuildMember/";
    using Response = ExpelGuildMemberResponse;

    std::int64_t GuildId = 0;
    // Both ids are 64-bit integers that start at 0, so the compiler will not notice if guild and
    // user are swapped.
    std::int64_t TargetUserId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId, TargetUserId)
};

// Only the leader may appoint, which is narrower than expelling. GuildDeputiesFull shows a cap on
// deputies, so one may have to be dismissed to make room.
VEXEL_ENUM(AppointGuildDeputyResultCode, Success, InvalidSession, SystemError, InvalidGuildId, GuildDeputiesFull,
           RequestedUserIsNotLeader, TargetUserIsNotInGuild, TargetUserIsLeaderOrDeputy);

struct AppointGuildDeputyResponse {
    AppointGuildDeputyResultCode ResultCode{};
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;

    VEXEL_FIELDS(ResultCode, GuildInfo, MemberInfos)
};

struct AppointGuildDeputyRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/AppointGuildDeputy/";
    using Response = AppointGuildDeputyResponse;

    std::int64_t GuildId = 0;
    std::int64_t TargetUserId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId, TargetUserId)
};

// Tells apart two wrong targets, the leader and an ordinary member, where the appointing enum
// folds leader and deputy into one code.
VEXEL_ENUM(DismissGuildDeputyResultCode, Success, InvalidSession, SystemError, InvalidGuildId, RequestedUserIsNotLeader,
           TargetUserIsNotInGuild, TargetUserIsLeader, TargetUserIsNotDeputy);

struct DismissGuildDeputyResponse {
    DismissGuildDeputyResultCode ResultCode{};
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;

    VEXEL_FIELDS(ResultCode, GuildInfo, MemberInfos)
};

struct DismissGuildDeputyRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DismissGuildDeputy/";
    using Response = DismissGuildDeputyResponse;

    std::int64_t GuildId = 0;
    std::int64_t TargetUserId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId, TargetUserId)
};

// Naming oneself has its own code, RequestedUserAndTargetUserAreSame, apart from
// TargetUserIsLeader, so a client should handle both.
VEXEL_ENUM(DelegateGuildLeaderResultCode, Success, InvalidSession, SystemError, RequestedUserAndTargetUserAreSame,
           InvalidGuildId, RequestedUserIsNotLeader, TargetUserIsNotInGuild, TargetUserIsLeader);

struct DelegateGuildLeaderResponse {
    DelegateGuildLeaderResultCode ResultCode{};
    // After a handover the caller is no longer leader, so rights held on the client have to be
    // worked out again from this data.
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;

    VEXEL_FIELDS(ResultCode, GuildInfo, MemberInfos)
};

struct DelegateGuildLeaderRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DelegateGuildLeader/";
    using Response = DelegateGuildLeaderResponse;

    std::int64_t GuildId = 0;
    std::int64_t TargetUserId = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId, TargetUserId)
};

VEXEL_ENUM(ChangeGuildNoticeResultCode, Success, InvalidSession, SystemError, InvalidGuildNotice, InvalidGuildId,
           NotGuildLeader);

struct ChangeGuildNoticeResponse {
    ChangeGuildNoticeResultCode ResultCode{};
    // A plain string, so an empty notice and an unset one look the same; check ResultCode before
    // showing it.
    std::string GuildNotice;

    VEXEL_FIELDS(ResultCode, GuildNotice)
};

struct ChangeGuildNoticeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ChangeGuildNotice/";
    using Response = ChangeGuildNoticeResponse;

    std::int64_t GuildId = 0;
    std::string GuildNotice;

    VEXEL_FIELDS_AFTER(SessionRequestBase, GuildId, GuildNotice)
};

// Has no SystemError, unlike the guild operations above, so shared error handling cannot assume
// that every enum offers it.
VEXEL_ENUM(GetGuildInfosInRankingRangeResultCode, Success, InvalidSession, InvalidRankingRange);

struct GetGuildInfosInRankingRangeResponse {
    GetGuildInfosInRankingRangeResultCode ResultCode{};
    std::vector<PublicGuildInfo> GuildInfos;

    VEXEL_FIELDS(ResultCode, GuildInfos)
};

struct GetGuildInfosInRankingRangeRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetGuildInfosInRankingRange/";
    using Response = GetGuildInfosInRankingRangeResponse;

    // Both ends count: 1 to 10 covers ten ranks, and 5 to 5 covers exactly one. For pages of ten
    // the next request starts at 11, since starting at 10 would fetch that rank twice.
    std::int64_t StartRankInclusive = 0;
    std::int64_t EndRankInclusive = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, StartRankInclusive, EndRankInclusive)
};

VEXEL_ENUM(GetGuildInfoAndMemberInfosResultCode, Success, InvalidSession, NotInGuild);

struct GetGuildInfoAndMemberInfosResponse {
    GetGuildInfoAndMemberInfosResultCode ResultCode{};
    std::optional<std::int64_t> GuildId;
    std::optional<std::int64_t> ContributionPoint;
    std::optional<PublicGuildInfo> GuildInfo;
    std::vector<PublicGuildMemberInfo> MemberInfos;
    // Fetching the guild can also deliver the daily reward, so this is more than a plain query. A
    // client that ignores these three fields would miss a granted item and its achievement
    // progress.
    std::optional<DateTime> GuildDailyRewardReceivedAt;
    std::optional<AcquiredItemWrapper> GuildDailyReward;
    std::optional<AchievementUpdates> UpdatedAchievementsFromGuildDailyReward;

    VEXEL_FIELDS(ResultCode, GuildId, ContributionPoint, GuildInfo, MemberInfos, GuildDailyRewardReceivedAt,
                 GuildDailyReward, UpdatedAchievementsFromGuildDailyReward)
};

// Sends no guild id; the guild follows from the session, and NotInGuild answers a player without
// one.
struct GetGuildInfoAndMemberInfosRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/GetGuildInfoAndMemberInfos/";
    using Response = GetGuildInfoAndMemberInfosResponse;
};

VEXEL_ENUM(PrepareEnterGuildChattingChannelResultCode, Success, InvalidSessionInfo, NotInGuild, SystemError);

struct PrepareEnterGuildChattingChannelResponse {
    PrepareEnterGuildChattingChannelResultCode ResultCode{};
    // Shared:: is needed because the member is named like its type.
    std::optional<Shared::ChattingServerInfo> ChattingServerInfo;
    // Not optional, so an empty string stands for no token; connect only after Success.
    std::string AccessToken;

    VEXEL_FIELDS(ResultCode, ChattingServerInfo, AccessToken)
};

struct PrepareEnterGuildChattingChannelRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/PrepareEnterGuildChattingChannel/";
    using Response = PrepareEnterGuildChattingChannelResponse;
};

}  // namespace Shared
