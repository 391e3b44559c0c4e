#include "server/game/ranking/Rivals.h"

#include "server/game/Secrets.h"
#include "server/game/account/NewAccount.h"
#include "server/game/account/SampleAccounts.h"
#include "server/game/guild/Guilds.h"
#include "server/game/ranking/Rankings.h"

namespace Server {
namespace {

constexpr const char* GuildNames[RivalGuildCount] = {
    "Starforge",  "Ironclad",  "Moonwake",   "Emberfall",  "Skyreach",  "Tidecall",    "Stormhold",
    "Duskriders", "Frostvale", "Sunspire",   "Nightbloom", "Thornwall", "Goldcrest",   "Ashborn",
    "Wildmane",   "Silverfin", "Cinderhelm", "Oakheart",   "Voidwatch", "Brightblade", "Rivermark",
    "Stoneveil",  "Galecrown", "Redfang",    "은하수길드"};
// One name a rival, so that no two rows of a ranking read alike.
constexpr const char* Nicknames[RivalPlayerCount] = {
    "Arlo", "Bexa", "Cato",  "Dune", "Esra", "Fenn", "Gala", "Hiro",   "Iska", "Juno", "Kael", "Lumi", "Mika",  "Nilo",
    "Orin", "Pia",  "Quill", "Rhea", "Sora", "Tavi", "Ulla", "Vesper", "Wren", "Xan",  "Yara", "Zeph", "Astra", "Brio",
    "Coda", "Dax",  "Elio",  "Faye", "Grit", "Halo", "Ivo",  "Jinx",   "Koa",  "Lyra", "Mako", "Nova"};

// Players choose their account names freely, so a rival takes the first name that nobody has taken yet.
std::string FreeRivalName(OperationContext& context, int index) {
    std::string name = Format("rival-{0}", index + 1);
    for (int again = 2; context.Database.FindAccountByName(name); ++again)
        name = Format("rival-{0}-{1}", index + 1, again);
    return name;
}

std::int64_t MakeRival(OperationContext& context, int index) {
    // A secret hash that no secret stretches to: the account exists only to be seen.
    const std::int64_t id = context.Database.InsertAccount(FreeRivalName(context, index), NewSalt(), NewAccessToken());
    UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
    data.Nickname = Format("{0}#{1}", Nicknames[index], 1000 + index * 37);
    // Spread over the chapters, the first ones furthest on: those of the champions league from 77 down to 60, the
    // others from 30 down.
    data.ClearedHighestChapter = index < ChampionsLeagueRivalCount
                                     ? ChampionsLeagueChapter + ChampionsLeagueRivalCount - 1 - index
                                     : std::max(0, 30 - (index - ChampionsLeagueRivalCount) * 3 / 4);
    // Every hero, its pieces, kits and evolutions as a player this far on has them, every other rival a level behind,
    // so that their battle power follows the same rule as the player's own.
    GrowAsFarAsChapter(data, data.ClearedHighestChapter, index % 2, context.Now);
    data.HighestStageTimeInSeconds = 600 - index * 11;
    context.Database.SaveAccountData(id, data.ToJson().Dump());
    return id;
}

void SaveMembership(OperationContext& context, const KeptGuildMember& member, std::int64_t guildId) {
    UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(member.AccountId)));
    data.GuildId = guildId;
    data.ContributionPoint = member.ContributionPoint.value_or(0);
    context.Database.SaveAccountData(member.AccountId, data.ToJson().Dump());
}

// Guild i is led by rival i; the rivals past the guilds join the first ones. Every fourth leader has not played for a
// week, so the joinable filter has guilds to hide, and has earned nothing this week. A member's points in the guild
// count everything since joining, so they are never fewer than this week's; one who joined a week ago has earned as
// much again before.
void FoundRivalGuild(OperationContext& context, int index, const std::vector<std::int64_t>& members) {
    const bool isLeaderIdle = index % 4 == 3;
    const DateTime joinedAt = isLeaderIdle ? context.Now.AddDays(-7) : context.Now;
    KeptGuild guild{.Name = GuildNames[index],
                    .Notice = Format("{0} welcomes everyone who plays every day.", GuildNames[index]),
                    .ReputationPoint = 24000 - index * 900,
                    .CreatedAt = context.Now};
    for (const std::int64_t member : members) {
        const bool isLeader = guild.Members.empty();
        const std::int64_t weekly = 500 - static_cast<std::int64_t>(guild.Members.size()) * 40;
        guild.Members.push_back({.AccountId = member,
                                 .Role = isLeader ? GuildMemberRole::Leader : GuildMemberRole::Member,
                                 .WeeklyContributionPoint = weekly,
                                 .JoinedAt = joinedAt,
                                 .ContributionPoint = weekly * (joinedAt < context.Now ? 2 : 1),
                                 .ContributedAt = isLeader && isLeaderIdle ? joinedAt : context.Now});
    }
    const std::optional<std::int64_t> id = context.Database.InsertGuild(guild.Name, ToJsonText(guild));
    if (!id)
        return;
    guild.Id = *id;
    SaveGuild(context, guild);
    for (const KeptGuildMember& member : guild.Members)
        SaveMembership(context, member, guild.Id);
}

}  // namespace

void SeedRivalsOnce(OperationContext& context) {
    constexpr const char* SeededKey = "RivalsSeeded";
    if (!context.Settings.SeedsRivals || context.Database.ReadSetting(SeededKey))
        return;
    context.Database.WriteSetting(SeededKey, "1");
    std::vector<std::int64_t> rivals;
    for (int i = 0; i < RivalPlayerCount; ++i)
        rivals.push_back(MakeRival(context, i));
    for (int i = 0; i < RivalGuildCount; ++i) {
        std::vector<std::int64_t> members{rivals[static_cast<std::size_t>(i)]};
        for (int extra = RivalGuildCount + i; extra < RivalPlayerCount; extra += RivalGuildCount)
            members.push_back(rivals[static_cast<std::size_t>(extra)]);
        FoundRivalGuild(context, i, members);
    }
}

}  // namespace Server
