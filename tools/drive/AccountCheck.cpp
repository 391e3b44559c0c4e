/*
 * Compares two JSON copies of an account and lists where they disagree; an empty list means that
 * they agree. AccountDifferences reads both into records, applies the resets due at one common
 * moment, levels stamps of the same day, turns the records back into JSON and lets Compare walk
 * the two trees. Resets must come before the levelling, since they can set new stamps. Everything
 * happens on parsed copies, so the caller's JSON stays as it was.
 */
#include "drive/AccountCheck.h"

#include "base/Format.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

using Shared::UserGameData;

// What either side does to a record that a new day, week or season renews, when it next looks at it.
void BringUpToDate(UserGameData& data, DateTime now, int guildReputationLevel) {
    // A kind of record that renews itself needs its call here. Without it, a side that has looked
    // at the record since the reset would differ from one that has not.
    data.DailyShopStatusData.CheckAndRefillChances(now);
    data.GoldShopStatusData.CheckAndRefillChances(now);
    data.StaminaShopStatusData.CheckAndRefillChances(now);
    data.PeriodicProductStatusData.CheckAndReset(now);
    data.PiecesShopStatusData.CheckAndClearPiecesShopStatus(now);
    data.RaidStatusData.CheckAndRefillChances(now);
    data.HologramDiscData.CheckAndRefillChances(now);
    // The fuels, the quick escape and the quick harvest are worked out from the record's own
    // subscriptions, so a subscription that differs can bring further differences with it.
    data.RocketFuelData.CheckAndUpdateFuels(now, data.Subscriptions);
    data.QuickEscapeStatusData.CheckAndUpdateStatus(now, data.Subscriptions, guildReputationLevel);
    data.SpecialDefenceAssignmentStatusData.CheckAndUpdateStatus(now);
    data.HarvestStatusData.CheckAndRefillQuickHarvestChances(now, data.Subscriptions, guildReputationLevel);
    data.DisguiseAffinityMissionStatusData.CheckAndResetDaily(now);
    data.DailyRouletteStatusData.CheckAndUpdateRouletteState(now);
    data.Achievement.CheckAndClearAchievements(now);
    data.MissionStatusData.CheckAndClearMissionStatus(now);
    Shared::BattlePassStatusDataExtension::CheckAndClearBattlePassStatuses(data.BattlePassStatuses, now);
    Shared::DiceBoardGameDataExtension::CheckAndAddDiceBoardGameDatas(data.DiceBoardGameDatas, now);
}

// A record renewed on both sides within one day may carry the moment that each side first looked at it, which is no
// difference: a spell of play lasts minutes, so two stamps of one reset period fall on one day.
void TakeStampOfTheSameDay(DateTime client, DateTime& server) {
    // The calendar date decides, not the time between: 00:01 and 23:59 of one day are levelled,
    // while 23:59 and 00:01 of the next day stay apart and are reported. Only the server's copy is
    // changed.
    if (client.Date() == server.Date())
        server = client;
}

void TakeStampsOfTheSameDay(const UserGameData& client, UserGameData& server) {
    TakeStampOfTheSameDay(client.DailyShopStatusData.UpdatedAt, server.DailyShopStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.GoldShopStatusData.UpdatedAt, server.GoldShopStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.StaminaShopStatusData.UpdatedAt, server.StaminaShopStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.PiecesShopStatusData.UpdatedAt, server.PiecesShopStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.RaidStatusData.UpdatedAt, server.RaidStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.HologramDiscData.LastRefilledAt, server.HologramDiscData.LastRefilledAt);
    TakeStampOfTheSameDay(client.RocketFuelData.UpdatedAt, server.RocketFuelData.UpdatedAt);
    TakeStampOfTheSameDay(client.QuickEscapeStatusData.UpdatedAt, server.QuickEscapeStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.SpecialDefenceAssignmentStatusData.UpdatedAt,
                          server.SpecialDefenceAssignmentStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.HarvestStatusData.QuickHarvestUpdatedAt,
                          server.HarvestStatusData.QuickHarvestUpdatedAt);
    TakeStampOfTheSameDay(client.DisguiseAffinityMissionStatusData.UpdatedAt,
                          server.DisguiseAffinityMissionStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.DailyRouletteStatusData.UpdatedAt, server.DailyRouletteStatusData.UpdatedAt);
    TakeStampOfTheSameDay(client.Achievement.DailyAchievementsUpdatedAt, server.Achievement.DailyAchievementsUpdatedAt);
    TakeStampOfTheSameDay(client.Achievement.WeeklyAchievementsUpdatedAt,
                          server.Achievement.WeeklyAchievementsUpdatedAt);
    TakeStampOfTheSameDay(client.MissionStatusData.DailyMissionsUpdatedAt,
                          server.MissionStatusData.DailyMissionsUpdatedAt);
    TakeStampOfTheSameDay(client.MissionStatusData.WeeklyMissionsUpdatedAt,
                          server.MissionStatusData.WeeklyMissionsUpdatedAt);
    // Find gives a pointer into the server's map, so the stamp is changed in place. A pass that
    // only one side has is left alone and shows up in the comparison.
    for (const auto& [pass, stamp] : client.Achievement.BattlePassAchievementsUpdatedAt)
        if (DateTime* other = server.Achievement.BattlePassAchievementsUpdatedAt.Find(pass))
            TakeStampOfTheSameDay(stamp, *other);
    for (const auto& [pass, stamp] : client.MissionStatusData.BattlePassMissionsUpdatedAt)
        if (DateTime* other = server.MissionStatusData.BattlePassMissionsUpdatedAt.Find(pass))
            TakeStampOfTheSameDay(stamp, *other);
}

// What the server keeps for its own bookkeeping and the client neither takes from an answer nor reads: the ranking
// season that the player's last look settled, and that season's place.
constexpr std::string_view ServersOwn[] = {"LastSeasonId", "LastSeasonRank", "WasLastSeasonChampions"};

// A null pointer means that the member is absent and gives "(none)", whereas a JSON null is dumped
// as such. A text of 300 bytes stays whole; one of 301 is cut to 300 and gets the dots.
std::string Shortened(const JsonValue* value) {
    constexpr std::size_t Longest = 300;
    std::string text = value ? value->Dump() : "(none)";
    return text.size() > Longest ? text.substr(0, Longest) + "..." : text;
}

// Walks down the members that both sides have as objects, so that a difference names the innermost place it lies in.
void Compare(const std::string& path, const JsonValue* client, const JsonValue* server,
             std::vector<std::string>& differences) {
    // Equal subtrees end here, so the walk goes down only where something differs.
    if (client && server && *client == *server)
        return;
    // Only objects are entered. Lists are compared whole, so one changed element reports the
    // entire list, shortened.
    if (client && server && client->IsObject() && server->IsObject()) {
        for (const auto& [name, value] : client->AsObject())
            Compare(path + "." + name, &value, server->Find(name), differences);
        // The first loop has already handled the shared names and those that only the client has.
        // This one adds what only the server has, so no member is reported twice.
        for (const auto& [name, value] : server->AsObject())
            if (!client->Find(name))
                Compare(path + "." + name, nullptr, &value, differences);
        return;
    }
    // Paths grow with a leading dot, which substr removes: ".Gold" with 5 and 7 gives "Gold:
    // client 5 / server 7". The root's path is empty and substr(1) would throw on it, but both
    // roots are objects and so return above.
    differences.push_back(Format("{0}: client {1} / server {2}", path.substr(1), Shortened(client), Shortened(server)));
}

}  // namespace

std::vector<std::string> AccountDifferences(const JsonValue& client, const JsonValue& server, DateTime now,
                                            int guildReputationLevel) {
    // This has to come before the parsing, which expects an account's object.
    if (server.IsNull())
        return {"the server keeps no such account"};
    // Reading into records evens out the form: a missing member becomes zero or empty, and an
    // unknown one is dropped. A side that omits Gold therefore equals one that writes 0. Text of
    // the wrong type throws out of this function.
    UserGameData clientCopy = UserGameData::FromJson(client);
    UserGameData serverCopy = UserGameData::FromJson(server);
    BringUpToDate(clientCopy, now, guildReputationLevel);
    BringUpToDate(serverCopy, now, guildReputationLevel);
    TakeStampsOfTheSameDay(clientCopy, serverCopy);
    std::vector<std::string> differences;
    JsonValue clientJson = clientCopy.ToJson(), serverJson = serverCopy.ToJson();
    // The server's value is copied over the client's instead of being removed from both, so
    // Compare finds the two equal and says nothing.
    for (const std::string_view name : ServersOwn)
        if (const JsonValue* kept = serverJson.Find(name))
            clientJson.Set(name, *kept);
    Compare("", &clientJson, &serverJson, differences);
    return differences;
}

}  // namespace Vexel
