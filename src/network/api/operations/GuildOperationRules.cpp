// The guilds: founding, joining and leaving one, which is all that the cached guild info follows.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// What joining, founding and reading one's guild have in common.
template <class Response>
void TakeMembership(CSClient& client, Response& response) {
    // Callers must have tested the response for success already, because the values below are read
    // without another test.
    UserGameData& data = CachedData(client);
    data.GuildId = VEXEL_VALUE(response, GuildId);
    data.ContributionPoint = VEXEL_VALUE(response, ContributionPoint);
    // The presence of ResultPaidGem is tested at compile time and picks out responses such as
    // CreateGuildResponse, where founding costs gems. For a response type without that field the
    // refresh is dropped entirely, so the type need not have UpdatedAchievements.
    if constexpr (requires { response.ResultPaidGem; })
        RefreshAchievements(client, response.UpdatedAchievements);
    data.GuildDailyRewardReceivedAt = VEXEL_VALUE(response, GuildDailyRewardReceivedAt);
    // The daily reward is optional: a response without one still updates the membership and merely
    // skips the items.
    if (response.GuildDailyReward)
        data.AcquireItemsInAcquiredItemWrapper(*response.GuildDailyReward, client.UtcNow());
    // Achievements earned through the daily reward come in a list of their own, separate from
    // UpdatedAchievements, and are added directly without a refresh.
    if (response.UpdatedAchievementsFromGuildDailyReward)
        data.Achievement.UpdateAchievements(*response.UpdatedAchievementsFromGuildDailyReward);
    client.SetGuildInfo(response.GuildInfo);
}

// Founding is joining plus a payment, so the gem balances are set here and the rest is left to
// TakeMembership.
void ApplyCreateGuild(CSClient& client, const CreateGuildRequest&, CreateGuildResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    TakeMembership(client, response);
}

void ApplyJoinGuild(CSClient& client, const JoinGuildRequest&, JoinGuildResponse& response) {
    if (Succeeded(response))
        TakeMembership(client, response);
}

// Reading one's guild has three outcomes: success takes over the membership, NotInGuild erases it,
// and any other result leaves the cache as it was, so a passing failure does not make the player
// look guildless.
void ApplyOwnGuild(CSClient& client, const GetGuildInfoAndMemberInfosRequest&,
                   GetGuildInfoAndMemberInfosResponse& response) {
    if (Succeeded(response)) {
        TakeMembership(client, response);
    } else if (response.ResultCode == GetGuildInfoAndMemberInfosResultCode::NotInGuild) {
        UserGameData& data = CachedData(client);
        // In this branch the ID is set here and not read from the response, since the request did
        // not succeed. All three fields change together, so no points or guild info outlive the
        // membership.
        data.GuildId = -1;
        data.ContributionPoint = 0;
        client.SetGuildInfo(std::nullopt);
    }
}

// Shared by leaving and closing a guild. Unlike the NotInGuild case, the new GuildId and points
// come from the response.
template <class Request, class Response>
void ApplyLeaving(CSClient& client, const Request&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.GuildId = VEXEL_VALUE(response, GuildId);
    data.ContributionPoint = VEXEL_VALUE(response, ContributionPoint);
    // The cached info describes the guild just left, so it is emptied along with the membership.
    client.SetGuildInfo(std::nullopt);
}

}  // namespace

// Requests that change the player's own membership have an apply function; those from
// ExpelGuildMemberRequest on pass through without one from this file.
VEXEL_OPERATION_RULES(CreateGuildRequest, MakeRules<CreateGuildRequest>(&ApplyCreateGuild))
VEXEL_OPERATION_RULES(JoinGuildRequest, MakeRules<JoinGuildRequest>(&ApplyJoinGuild))
VEXEL_OPERATION_RULES(GetGuildInfoAndMemberInfosRequest, MakeRules<GetGuildInfoAndMemberInfosRequest>(&ApplyOwnGuild))
VEXEL_OPERATION_RULES(LeaveGuildRequest,
                      MakeRules<LeaveGuildRequest>(&ApplyLeaving<LeaveGuildRequest, LeaveGuildResponse>))
VEXEL_OPERATION_RULES(CloseGuildRequest,
                      MakeRules<CloseGuildRequest>(&ApplyLeaving<CloseGuildRequest, CloseGuildResponse>))
VEXEL_OPERATION_RULES(ExpelGuildMemberRequest, PassThroughRules<ExpelGuildMemberRequest>())
VEXEL_OPERATION_RULES(AppointGuildDeputyRequest, PassThroughRules<AppointGuildDeputyRequest>())
VEXEL_OPERATION_RULES(DismissGuildDeputyRequest, PassThroughRules<DismissGuildDeputyRequest>())
VEXEL_OPERATION_RULES(DelegateGuildLeaderRequest, PassThroughRules<DelegateGuildLeaderRequest>())
VEXEL_OPERATION_RULES(ChangeGuildNoticeRequest, PassThroughRules<ChangeGuildNoticeRequest>())
VEXEL_OPERATION_RULES(GetGuildInfosInRankingRangeRequest, PassThroughRules<GetGuildInfosInRankingRangeRequest>())
VEXEL_OPERATION_RULES(PrepareEnterGuildChattingChannelRequest,
                      PassThroughRules<PrepareEnterGuildChattingChannelRequest>())

}  // namespace VexelClient
