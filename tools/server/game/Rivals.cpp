/*
 * Fills the world once with made-up players and guilds, so that rankings and guild lists are not
 * empty. SeedRivalsOnce makes the accounts first, then deals their ids out to guilds, as a guild
 * stores the account ids of its members. Each guild is inserted, saved again with its id, and only
 * then written into the data of its members. The links thus run both ways and are kept in step
 * here by hand.
 */
#include "server/game/Rivals.h"

#include "server/game/Guilds.h"
#include "server/game/NewAccount.h"
#include "server/game/Rankings.h"
#include "server/game/Secrets.h"

namespace Server {
namespace {

// The array is sized by RivalGuildCount: more names than that would not compile, and fewer would
// leave null pointers at the end.
constexpr const char* GuildNames[RivalGuildCount] = {
    "Starforge",  "Ironclad",  "Moonwake",   "Emberfall",  "Skyreach",  "Tidecall",    "Stormhold",
    "Duskriders", "Frostvale", "Sunspire",   "Nightbloom", "Thornwall", "Goldcrest",   "Ashborn",
    "Wildmane",   "Silverfin", "Cinderhelm", "Oakheart",   "Voidwatch", "Brightblade", "Rivermark",
    "Stoneveil",  "Galecrown", "Redfang",    "은하수길드"};
constexpr const char* Nicknames[] = {"Arlo", "Bexa", "Cato", "Dune", "Esra", "Fenn", "Gala", "Hiro",
                                     "Iska", "Juno", "Kael", "Lumi", "Mika", "Nilo", "Orin", "Pia"};

// A lower index makes a stronger rival. Past the champions league the chapter multiplies before it
// divides: one place down gives 3 / 4 = 0 and chapter 30, two give 6 / 4 = 1 and chapter 29, and
// from 40 places on it is 0.
std::int64_t MakeRival(OperationContext& context, int index) {
    // A secret hash that no secret stretches to: the account exists only to be seen.
    const std::int64_t id = context.Database.InsertAccount(Format("rival-{0}", index + 1), NewSalt(), NewAccessToken());
    UserGameData data = MakeNewAccountData(context, id, LanguageType::English);
    // The names repeat after 16 rivals and the number tells them apart: index 17 gives
    // "Bexa#1629".
    data.Nickname = Format("{0}#{1}", Nicknames[index % std::size(Nicknames)], 1000 + index * 37);
    // Spread over the chapters, the first ones furthest on: those of the champions league from 77 down to 60, the
    // others from 30 down.
    data.ClearedHighestChapter = index < ChampionsLeagueRivalCount
                                     ? ChampionsLeagueChapter + ChampionsLeagueRivalCount - 1 - index
                                     : std::max(0, 30 - (index - ChampionsLeagueRivalCount) * 3 / 4);
    data.HighestStageTimeInSeconds = 600 - index * 11;
    data.AccountLevel = std::max(1, 40 - index);
    context.Database.SaveAccountData(id, data.ToJson().Dump());
    return id;
}

void SaveMembership(OperationContext& context, std::int64_t accountId, std::int64_t guildId) {
    // The stored data is read without a check, so the account must have been saved before, as
    // MakeRival does.
    UserGameData data = UserGameData::FromJson(JsonValue::Parse(*context.Database.LoadAccountData(accountId)));
    data.GuildId = guildId;
    context.Database.SaveAccountData(accountId, data.ToJson().Dump());
}

// Guild i is led by rival i; the rivals past the guilds join the first ones. Every fourth leader has not played for a
// week, so the joinable filter has guilds to hide.
void FoundRivalGuild(OperationContext& context, int index, const std::vector<std::int64_t>& members) {
    const DateTime joinedAt = index % 4 == 3 ? context.Now.AddDays(-7) : context.Now;
    KeptGuild guild{.Name = GuildNames[index],
                    .Notice = Format("{0} welcomes everyone who plays every day.", GuildNames[index]),
                    .ReputationPoint = 24000 - index * 900,
                    .CreatedAt = context.Now};
    // The size is read before the member is added, so the first in the list leads with 500 points,
    // the second gets 460.
    for (const std::int64_t member : members)
        guild.Members.push_back({.AccountId = member,
                                 .Role = guild.Members.empty() ? GuildMemberRole::Leader : GuildMemberRole::Member,
                                 .WeeklyContributionPoint = 500 - static_cast<std::int64_t>(guild.Members.size()) * 40,
                                 .JoinedAt = joinedAt});
    // The text inserted here has no id yet, as the database gives it; hence the second save below.
    const std::optional<std::int64_t> id = context.Database.InsertGuild(guild.Name, ToJsonText(guild));
    if (!id)
        return;
    guild.Id = *id;
    SaveGuild(context, guild);
    for (const std::int64_t member : members)
        SaveMembership(context, member, guild.Id);
}

}  // namespace

void SeedRivalsOnce(OperationContext& context) {
    constexpr const char* SeededKey = "RivalsSeeded";
    if (!context.Settings.SeedsRivals || context.Database.ReadSetting(SeededKey))
        return;
    // Set before any rival is made, so a later call stops at the check above.
    context.Database.WriteSetting(SeededKey, "1");
    std::vector<std::int64_t> rivals;
    for (int i = 0; i < RivalPlayerCount; ++i)
        rivals.push_back(MakeRival(context, i));
    for (int i = 0; i < RivalGuildCount; ++i) {
        std::vector<std::int64_t> members{rivals[static_cast<std::size_t>(i)]};
        // Steps by the number of guilds: with 25 of them, guild 3 takes rivals 3, 28, 53 and so
        // on.
        for (int extra = RivalGuildCount + i; extra < RivalPlayerCount; extra += RivalGuildCount)
            members.push_back(rivals[static_cast<std::size_t>(extra)]);
        FoundRivalGuild(context, i, members);
    }
}

}  // namespace Server
