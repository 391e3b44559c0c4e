/*
 * Keeps guilds as JSON text in the database and turns them into the public records that players
 * see. A change goes through a whole guild: it is loaded with its members inside, altered in
 * memory and saved again as one text. Contributions follow that path and then queue a line of news
 * under a setting of the guild's own, from which the chat takes it. Public records join a member's
 * guild record with the member's account data, where that can be loaded. Weekly points are not
 * cleared when a week ends; readers work out from the last contribution whether they still count.
 */
#include "server/game/guild/Guilds.h"

#include "network/chat/protocol/ChattingSystemMessageAssembler.h"
#include "network/chat/protocol/ChattingTypes.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/game_logic/DisguiseExtension.h"
#include "shared/game_logic/ResetSchedule.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"

namespace Server {

// Scans the members in order and returns a pointer into Members, or null when the account is not
// among them. The pointer holds only until the vector grows, shrinks or is destroyed.
const KeptGuildMember* KeptGuild::FindMember(std::int64_t accountId) const {
    const auto found = std::ranges::find(Members, accountId, &KeptGuildMember::AccountId);
    return found == Members.end() ? nullptr : &*found;
}

KeptGuildMember* KeptGuild::FindMember(std::int64_t accountId) {
    // Casting const away is allowed here because this overload runs on a guild that is not const
    // itself.
    return const_cast<KeptGuildMember*>(std::as_const(*this).FindMember(accountId));
}

std::optional<KeptGuild> LoadGuild(OperationContext& context, std::int64_t id) {
    // A negative id stands for no guild, so it gives nothing without asking the database.
    const std::optional<std::string> text = id >= 0 ? context.Database.LoadGuild(id) : std::nullopt;
    return text ? std::optional(FromJsonText<KeptGuild>(*text)) : std::nullopt;
}

void SaveGuild(OperationContext& context, const KeptGuild& guild) {
    context.Database.SaveGuild(guild.Id, ToJsonText(guild));
}

std::optional<UserGameData> AccountData(OperationContext& context, std::int64_t accountId) {
    // The caller's data may hold changes of the running operation that the stored text lacks, so
    // the copy in memory comes first. The result is a copy either way: changing it alters neither
    // the operation's data nor the database.
    if (accountId == context.AccountId && context.Data)
        return *context.Data;
    const std::optional<std::string> text = context.Database.LoadAccountData(accountId);
    return text ? std::optional(UserGameData::FromJson(JsonValue::Parse(*text))) : std::nullopt;
}

// The kit the main hero is drawn with: its own kit when none is chosen or the chosen one is hidden.
DisguiseKitId ShownKit(const UserGameData& data) {
    const HeroData* hero = data.GetSelectedHeroData();
    return hero ? DisguiseExtension::GetDisplayedDisguiseKitId(data.SelectedDisguiseKits, data.HiddenDisguiseKits,
                                                               hero->HeroType)
                : DisguiseKitId::Invalid;
}

Grade ShownGrade(const UserGameData& data) {
    const HeroData* hero = data.GetSelectedHeroData();
    return hero ? hero->Grade : Grade::D;
}

namespace {

std::string GuildNewsKey(std::int64_t guildId) {
    return Format("GuildNews/{0}", guildId);
}

}  // namespace

void AddGuildNews(OperationContext& context, std::int64_t guildId, std::string record) {
    // Taking the news also clears what is stored, so the write at the end has to put back the
    // older records together with the new one.
    std::vector<std::string> news = TakeGuildNews(context, guildId);
    news.push_back(std::move(record));
    // A guild whose chat nobody opens, or a server that runs none, would gather them for ever.
    if (news.size() > ChattingConstants::MESSAGE_CACHE_CAPACITY_PER_CHANNEL)
        news.erase(news.begin(),
                   news.end() - static_cast<std::ptrdiff_t>(ChattingConstants::MESSAGE_CACHE_CAPACITY_PER_CHANNEL));
    context.Database.WriteSetting(GuildNewsKey(guildId), ToJsonText(news));
}

std::vector<std::string> TakeGuildNews(OperationContext& context, std::int64_t guildId) {
    const std::optional<std::string> text = context.Database.ReadSetting(GuildNewsKey(guildId));
    if (!text || text->empty())
        return {};
    context.Database.WriteSetting(GuildNewsKey(guildId), "");
    return FromJsonText<std::vector<std::string>>(*text);
}

namespace {

PublicGuildMemberInfo MemberInfo(OperationContext& context, const KeptGuildMember& member) {
    // The guild's own record fills these fields first, so a member whose account cannot be loaded
    // is still listed, only without a nickname, grade or kit.
    PublicGuildMemberInfo info{.Id = member.AccountId,
                               .Role = member.Role,
                               .ContributionPoint = member.ContributionPoint.value_or(0),
                               .WeeklyContributionPoint = WeeklyContributionPointOf(member, context.Now),
                               .ContributedAt = LastContributedAt(member)};
    if (const std::optional<UserGameData> data = AccountData(context, member.AccountId)) {
        info.Nickname = data->Nickname;
        // A record without its own count shows the account's: no count with 500 on the account
        // gives 500, while a count of 120 gives 120 whatever the account says.
        info.ContributionPoint = member.ContributionPoint.value_or(data->ContributionPoint);
        if (data->GetSelectedHeroData()) {
            info.Grade = ShownGrade(*data);
            info.DisguiseKitId = ShownKit(*data);
        }
    }
    return info;
}

// What anyone may see of a guild, at the place the caller has worked out: -1 for a closed one.
PublicGuildInfo InfoWithRank(OperationContext& context, const KeptGuild& guild, std::int64_t rank) {
    PublicGuildInfo info{.Rank = rank,
                         .RankingScore = guild.ReputationPoint,
                         .Id = guild.Id,
                         .Name = guild.Name,
                         .Notice = guild.Notice,
                         .ReputationPoint = guild.ReputationPoint,
                         .MemberCount = static_cast<std::int64_t>(guild.Members.size())};
    // The leader is found by role, not by position. Without a leader, LeaderInfo keeps its
    // default.
    for (const KeptGuildMember& member : guild.Members)
        if (member.Role == GuildMemberRole::Leader)
            info.LeaderInfo = MemberInfo(context, member);
    return info;
}

}  // namespace

std::vector<PublicGuildMemberInfo> MemberInfosOf(OperationContext& context, const KeptGuild& guild) {
    std::vector<PublicGuildMemberInfo> members;
    for (const KeptGuildMember& member : guild.Members)
        members.push_back(MemberInfo(context, member));
    return members;
}

std::vector<PublicGuildInfo> RankedGuilds(OperationContext& context, std::int64_t first, std::int64_t last) {
    std::vector<PublicGuildInfo> page;
    std::int64_t rank = first;
    // Both ends belong to the page: places 10 to 19 ask for 19 - 10 + 1 = 10 guilds.
    for (const std::int64_t id : context.Database.RankedGuilds(first, last - first + 1))
        if (const std::optional<KeptGuild> guild = LoadGuild(context, id))
            page.push_back(InfoWithRank(context, *guild, rank++));
    return page;
}

PublicGuildInfo PublicInfoOf(OperationContext& context, const KeptGuild& guild) {
    if (guild.IsClosed)
        return InfoWithRank(context, guild, -1);
    return InfoWithRank(context, guild, context.Database.GuildsAhead(guild.Id, guild.ReputationPoint));
}

std::optional<PublicGuildInfo> GuildInfoOfPlayer(OperationContext& context) {
    const std::optional<KeptGuild> guild = LoadGuild(context, context.Player().GuildId);
    // The guild's member list decides, not the player's GuildId alone: a player who is no longer
    // listed gets nothing. A closed guild that still lists the player is returned, with -1 as its
    // place.
    if (!guild || !guild->FindMember(context.AccountId))
        return std::nullopt;
    return PublicInfoOf(context, *guild);
}

DateTime LastContributedAt(const KeptGuildMember& member) {
    // Joining counts as activity, so a member who has not contributed yet is dated by JoinedAt.
    return std::max(member.ContributedAt, member.JoinedAt);
}

std::int64_t WeeklyContributionPointOf(const KeptGuildMember& member, DateTime now) {
    const DateTime weekBegan = ResetSchedule::StartOfWeek(now, GameConstants::WEEKLY_CONTENTS_UPDATE_DAY);
    // The stored points are left alone and merely read as 0 once they are old. With 300 points
    // last earned on Saturday, this gives 300 until Sunday 00:00 UTC and 0 from then on.
    return LastContributedAt(member) >= weekBegan ? member.WeeklyContributionPoint : 0;
}

void Contribute(OperationContext& context, ContributionPointCategory category, std::int64_t times) {
    ContributePoints(context, StaticDataRepository::Instance().Guilds().GetContributionPoint(category) * times);
}

void ContributePoints(OperationContext& context, std::int64_t points) {
    UserGameData& data = context.Player();
    if (points <= 0 || data.GuildId < 0)
        return;
    std::optional<KeptGuild> guild = LoadGuild(context, data.GuildId);
    // The pointer leads into the loaded guild, so what is written through it below is stored by
    // SaveGuild. A closed guild collects nothing.
    KeptGuildMember* member = guild && !guild->IsClosed ? guild->FindMember(context.AccountId) : nullptr;
    if (!member)
        return;
    // A developer's twin acting as of another day still contributes now.
    const DateTime now = context.ClockNow.value_or(context.Now);
    // This must come before ContributedAt is set, or last week's points would pass for this
    // week's. Earning 50 on top of 300 gives 350 within the same week and 50 in a new one.
    member->WeeklyContributionPoint = WeeklyContributionPointOf(*member, now) + points;
    // The first contribution of a record without a count starts from the account's: 1200 there and
    // 50 earned are kept as 1250, and the account's number is not read for this member again.
    member->ContributionPoint = member->ContributionPoint.value_or(data.ContributionPoint) + points;
    member->ContributedAt = now;
    guild->ReputationPoint += points;
    SaveGuild(context, *guild);
    AddGuildNews(context, guild->Id,
                 ChattingSystemMessageAssembler::MakeRawSystemMessageString(
                     ChattingSystemMessageType::GUILD_CONTRIBUTION, AccountLogic::TrimNickname(data.Nickname),
                     std::to_string(points)));
}

int GuildReputationLevel(OperationContext& context) {
    const UserGameData& data = context.Player();
    if (data.GuildId < 0)
        return 0;
    const std::optional<KeptGuild> guild = LoadGuild(context, data.GuildId);
    // Only the level is used from the pair; a guild that cannot be loaded counts as level 0.
    return guild ? StaticDataRepository::Instance()
                       .Guilds()
                       .GetReputationLevelAndRemainingPoint(guild->ReputationPoint)
                       .first
                 : 0;
}

}  // namespace Server
