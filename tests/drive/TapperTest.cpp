#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "base/Format.h"
#include "base/JsonBinding.h"
#include "client/foundation/ScreenPreviews.h"
#include "drive/Driver.h"
#include "drive/TestHomes.h"
#include "server/game/GameDatabase.h"
#include "server/game/guild/Guilds.h"
#include "shared/static_data/GameConstants.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

// A short spell of random taps, drags, back keys and restarts from a first launch, on a few seeds.
TEST(Tapper, ASpellOfRandomInputLogsNoErrorAndNeverGetsStuck) {
    for (const std::uint64_t seed : {1, 7}) {
        std::ostringstream out;
        Driver driver({.App = {.Home = FreshHome("tapper-" + std::to_string(seed))}}, out);
        EXPECT_EQ(driver.Tap(seed, 120), 0) << out.str();
        EXPECT_NE(out.str().find("120 steps tapped on seed " + std::to_string(seed)), std::string::npos) << out.str();
    }
}

// The lobby's popups that have a preview, each once: a preview of one state of a popup is named after the popup's
// template address with the state after it.
std::set<std::string> LobbyPopups() {
    std::set<std::string> popups;
    for (const ScreenPreview& preview : ScreenPreviews::Current().All())
        if (preview.Name.starts_with("Lobbys/") && preview.Name.ends_with("Popup"))
            popups.insert(preview.Name);
    return popups;
}

// The popups that a first launch of the account opens one after the other, gone through once.
const std::string ThroughTheFirstPopups = R"(
until ReviewPopup UnlockContentPopup/_backgroundButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton RewardDisplayerPopup/_blackBackgroundTouchScreen
until !ReviewPopup ReviewPopup/_closeButton
)";

// A home of the account with its first launch behind it, made once a run and copied for each spell.
const std::filesystem::path& OpenedHome(const std::string& account) {
    static std::map<std::string, std::filesystem::path> homes;
    if (const auto found = homes.find(account); found != homes.end())
        return found->second;
    const std::filesystem::path home = FreshHome("tapper-" + account);
    std::ostringstream out;
    Driver driver({.App = {.Home = home}, .Account = account}, out);
    std::istringstream steps(ThroughTheFirstPopups);
    EXPECT_EQ(driver.RunSteps(steps, "the first launch"), 0) << out.str();
    return homes[account] = home;
}

// One spell of random input on a copy of an account's opened home, which `prepare` may change first: the player's
// records on the local server, or the clock the player comes back at.
struct Spell {
    std::string Account;
    std::uint64_t Seed = 0;
    bool Faults = false;
    std::function<void(const std::filesystem::path& home)> Prepare;
    int Steps = 160;
};

// What the spells saw, and the lobby's popups, which are known while a client runs.
struct Reach {
    std::set<std::string> Seen;
    std::set<std::string> Popups;

    bool SawPopup(const std::string& popup) const {
        return std::ranges::any_of(Seen, [&](const std::string& name) { return name.ends_with("/" + popup); });
    }

    // How many of the lobby's popups were seen, with a line that names those that were not.
    std::size_t CountReached() const {
        std::vector<std::string> reached, missed;
        for (const std::string& popup : Popups)
            (Seen.contains(popup) ? reached : missed).push_back(popup);
        std::cout << reached.size() << " of " << Popups.size() << " popups reached; never:";
        for (const std::string& popup : missed)
            std::cout << ' ' << popup;
        std::cout << '\n';
        return reached.size();
    }
};

Reach PagesAndPopupsOf(const std::vector<Spell>& spells) {
    Reach reach;
    for (const Spell& spell : spells) {
        const std::filesystem::path home = FreshHome(Format("tapper-{0}-{1}", spell.Account, spell.Seed));
        std::filesystem::copy(OpenedHome(spell.Account), home, std::filesystem::copy_options::recursive);
        if (spell.Prepare)
            spell.Prepare(home);
        DriveOptions options{.App = {.Home = home}};
        if (spell.Faults) {
            options.App.NetworkFaults = VexelClient::NetworkFaults{.Seed = spell.Seed};
            options.ErrorsFail = false;
        }
        std::ostringstream out;
        Driver driver(options, out);
        EXPECT_EQ(driver.Tap(spell.Seed, spell.Steps), 0) << spell.Account << ": " << out.str();
        reach.Seen.insert(driver.PagesAndPopupsSeen().begin(), driver.PagesAndPopupsSeen().end());
        reach.Popups = LobbyPopups();
    }
    return reach;
}

void EditPlayer(const std::filesystem::path& home, const std::function<void(Shared::UserGameData&)>& edit) {
    Server::GameDatabase database((home / "LocalServer.sqlite").string());
    constexpr std::int64_t AccountId = 1;
    auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(AccountId).value()));
    edit(data);
    database.SaveAccountData(AccountId, data.ToJson().Dump());
}

// From an account with every feature open, its first popups gone through, a few spells of random input go through
// every page of the navigation bar and a good share of the lobby's popups, one on a network that loses, delays and
// garbles answers.
TEST(Tapper, AnAccountWithEverythingOpenReachesEveryPageAndManyPopups) {
    const Reach reach = PagesAndPopupsOf({{.Account = "master", .Seed = 1, .Steps = 250},
                                          {.Account = "master", .Seed = 2, .Steps = 250},
                                          {.Account = "master", .Seed = 3, .Faults = true, .Steps = 250}});
    for (const char* page :
         {"_mainLobbyPage", "_shopPage", "_avatarPage", "_challengePage", "_evolutionResearchPage", "_battlePage"})
        EXPECT_TRUE(reach.Seen.contains(page)) << page << " was never reached";
    EXPECT_GE(reach.CountReached() * 3, reach.Popups.size());
}

// A mid-game player who has left the guild they founded, which another member now leads: one who may found a guild
// or join one.
void LeaveTheGuild(const std::filesystem::path& home) {
    Server::GameDatabase database((home / "LocalServer.sqlite").string());
    EditPlayer(home, [&database](Shared::UserGameData& data) {
        if (const std::optional<std::string> record = database.LoadGuild(data.GuildId)) {
            auto guild = FromJsonText<Server::KeptGuild>(*record);
            std::erase_if(guild.Members,
                          [&](const Server::KeptGuildMember& member) { return member.AccountId == data.Id; });
            if (!guild.Members.empty())
                guild.Members.front().Role = Shared::GuildMemberRole::Leader;
            database.SaveGuild(guild.Id, ToJsonText(guild));
        }
        data.GuildId = -1;
    });
}

// The popups that only some players can open, each reached by a player in that state: one with no guild, weaker than
// the chapters ahead, in two spells, as one spell's route shifts whenever the lobby's layout moves a button, and one
// back at lunch time, with heroes and kits at their highest grade still holding promotion points.
TEST(Tapper, PlayersInOtherStatesReachThePopupsThatNeedThem) {
    // Back at lunch time, when the lunch letter waits in the mailbox.
    const auto comeBackAtLunch = [](const std::filesystem::path& home) {
        const DateTime morning = DriveClock::TimeOf(home);
        DriveClock::SetTime(home, DateTime(morning.Year(), morning.Month(), morning.Day(), 13, 0, 0));
        EditPlayer(home, [](Shared::UserGameData& data) {
            for (auto& [id, hero] : data.Heroes)
                if (hero.Grade >= Shared::GameConstants::IMPLEMENTED_MAX_GRADE)
                    hero.PromotionPoint = 40;
            for (auto& [id, kit] : data.DisguiseKits)
                if (kit.Grade >= Shared::GameConstants::IMPLEMENTED_MAX_DISGUISE_GRADE)
                    kit.PromotionPoint = 40;
        });
    };
    const Reach reach = PagesAndPopupsOf({{.Account = "mid", .Seed = 50, .Prepare = &LeaveTheGuild, .Steps = 400},
                                          {.Account = "mid", .Seed = 51, .Prepare = &LeaveTheGuild, .Steps = 400},
                                          {.Account = "master", .Seed = 61, .Prepare = comeBackAtLunch, .Steps = 400}});
    for (const char* popup : {"CreateGuildPopup", "ConvertExcessPromotionPointPopup"})
        EXPECT_TRUE(reach.SawPopup(popup)) << popup << " was never reached";
    EXPECT_GE(reach.CountReached() * 5, reach.Popups.size() * 2);
}

// The mail list asked for as the lobby loads is lost, so its retry prompt stands on the lobby before the automatic
// popups open over it: after the last step the tapper closes them, as a player would, to reach the prompt.
TEST(Tapper, PutsAwayThePopupsThatOpenOverARetryPromptToAnswerIt) {
    const std::filesystem::path home = FreshHome("tapper-covered-prompt");
    std::filesystem::copy(OpenedHome("master"), home, std::filesystem::copy_options::recursive);
    std::ostringstream out;
    Driver driver({.App = {.Home = home,
                           .NetworkFaults = VexelClient::NetworkFaults{.Seed = 1,
                                                                       .LostRequest = 1,
                                                                       .LostAnswer = 0,
                                                                       .LateAnswer = 0,
                                                                       .GarbledAnswer = 0,
                                                                       .OnlyOn = "GetValidMailList",
                                                                       .MostFaults = 1}},
                   .ErrorsFail = false},
                  out);
    EXPECT_EQ(driver.Tap(1, 1), 0) << out.str();
    EXPECT_NE(out.str().find("The client's copy of the account is the server's."), std::string::npos) << out.str();
}

// With no scene opened there is nothing on the screen to tap, which the tapper reports as a stuck screen.
TEST(Tapper, AScreenWithNothingToTapFails) {
    std::ostringstream out;
    Driver driver({.App = {.Home = FreshHome("tapper-stuck"), .OpensSplash = false}}, out);
    EXPECT_EQ(driver.Tap(3, 1000), 1);
    EXPECT_NE(out.str().find("The screen has had nothing to tap for 120 s"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Vexel
