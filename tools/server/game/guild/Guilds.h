// How the server keeps a guild, and the public records that it makes of one for the answers.
#pragma once

#include "server/game/Grants.h"
#include "shared/user_data/PublicInfos.h"

namespace Server {

struct KeptGuildMember {
    std::int64_t AccountId = 0;
    GuildMemberRole Role{};
    std::int64_t WeeklyContributionPoint = 0;
    DateTime JoinedAt;

    VEXEL_FIELDS(AccountId, Role, WeeklyContributionPoint, JoinedAt)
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

    VEXEL_FIELDS(Id, Name, Notice, ReputationPoint, IsClosed, CreatedAt, Members)
};

std::optional<KeptGuild> LoadGuild(OperationContext& context, std::int64_t id);
void SaveGuild(OperationContext& context, const KeptGuild& guild);
// The reputation level of the caller's guild, 0 outside one.
int GuildReputationLevel(OperationContext& context);
// Ranked by reputation, then by age; closed guilds are not ranked.
std::vector<PublicGuildInfo> RankedGuilds(OperationContext& context);
PublicGuildInfo PublicInfoOf(OperationContext& context, const KeptGuild& guild);
std::vector<PublicGuildMemberInfo> MemberInfosOf(OperationContext& context, const KeptGuild& guild);
// Another account's data, or the caller's own as the operation has changed it.
std::optional<UserGameData> AccountData(OperationContext& context, std::int64_t accountId);
// How the account shows itself to its guild: its selected hero's kit and grade.
DisguiseKitId ShownKit(const UserGameData& data);
Grade ShownGrade(const UserGameData& data);

// What the guild chat announces to the guild's members, oldest first: written by the operations, taken by the chat.
void AddGuildNews(OperationContext& context, std::int64_t guildId, std::string record);
std::vector<std::string> TakeGuildNews(OperationContext& context, std::int64_t guildId);

// The player's guild, for the read of the player's data; nothing outside a guild.
std::optional<PublicGuildInfo> GuildInfoOfPlayer(OperationContext& context);

}  // namespace Server
