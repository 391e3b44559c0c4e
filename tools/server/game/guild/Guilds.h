// How the server keeps a guild, and the public records that it makes of one for the answers.
#pragma once

#include "server/game/Grants.h"
#include "shared/user_data/PublicInfos.h"

namespace Server {

struct KeptGuildMember {
    std::int64_t AccountId = 0;
    GuildMemberRole Role{};
    // The points of the week of the last contribution; weeks begin on Sunday at 00:00 UTC, as the weekly products'.
    std::int64_t WeeklyContributionPoint = 0;
    DateTime JoinedAt;
    // Everything earned for the guild since joining. Records kept before the guild counted it have none, and the
    // member's account holds what stood then, until the member's first contribution takes it over.
    std::optional<std::int64_t> ContributionPoint;
    // The last contribution; none before the first.
    DateTime ContributedAt;

    VEXEL_FIELDS(AccountId, Role, WeeklyContributionPoint, JoinedAt, ContributionPoint, ContributedAt)
};

struct KeptGuild {
    std::int64_t Id = 0;
    std::string Name;
    std::string Notice;
    std::int64_t ReputationPoint = 0;
    bool IsClosed = false;
    DateTime CreatedAt;
    std::vector<KeptGuildMember> Members;

    const KeptGuildMember* FindMember(std::int64_t accountId) const;
    KeptGuildMember* FindMember(std::int64_t accountId);

    VEXEL_FIELDS(Id, Name, Notice, ReputationPoint, IsClosed, CreatedAt, Members)
};

std::optional<KeptGuild> LoadGuild(OperationContext& context, std::int64_t id);
void SaveGuild(OperationContext& context, const KeptGuild& guild);
// The reputation level of the caller's guild, 0 outside one.
int GuildReputationLevel(OperationContext& context);
// Ranked by reputation, then by age; closed guilds are not ranked.
// The places first to last of the guilds' ranking; only they are read.
std::vector<PublicGuildInfo> RankedGuilds(OperationContext& context, std::int64_t first, std::int64_t last);
PublicGuildInfo PublicInfoOf(OperationContext& context, const KeptGuild& guild);
std::vector<PublicGuildMemberInfo> MemberInfosOf(OperationContext& context, const KeptGuild& guild);
// Another account's data, or the caller's own as the operation has changed it.
std::optional<UserGameData> AccountData(OperationContext& context, std::int64_t accountId);
// How the account shows itself to its guild: its selected hero's kit and grade.
DisguiseKitId ShownKit(const UserGameData& data);
Grade ShownGrade(const UserGameData& data);

// What the member has earned this week, 0 once a new week has begun since.
std::int64_t WeeklyContributionPointOf(const KeptGuildMember& member, DateTime now);
// When the member last did something for the guild: the last contribution, or joining.
DateTime LastContributedAt(const KeptGuildMember& member);

// One of the caller's actions done `times` at once, paid for its guild: the category's points each time, added to the
// member's counts and the guild's reputation and told in the guild's chat. Nothing outside a guild, and nothing for a
// category that the sheet gives no points.
void Contribute(OperationContext& context, ContributionPointCategory category, std::int64_t times = 1);
// The same for points that the caller's purchase earns as they stand, such as a store product's own.
void ContributePoints(OperationContext& context, std::int64_t points);

// What the guild chat announces to the guild's members, oldest first: written by the operations, taken by the chat.
// No more wait than a member's chat shows at once; the oldest go first.
void AddGuildNews(OperationContext& context, std::int64_t guildId, std::string record);
std::vector<std::string> TakeGuildNews(OperationContext& context, std::int64_t guildId);

// The player's guild, for the read of the player's data; nothing outside a guild.
std::optional<PublicGuildInfo> GuildInfoOfPlayer(OperationContext& context);

}  // namespace Server
