// The stage screen in real play, through the scripts beside this file: a sample account well into the game, on a seed
// of its own, against the server inside the program.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "base/Files.h"
#include "base/JsonBinding.h"
#include "base/Text.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/runtime/Stage.h"
#include "drive/AttendedDays.h"
#include "drive/Driver.h"
#include "drive/GuidedMissions.h"
#include "drive/TestHomes.h"
#include "engine/ui/UIProbe.h"
#include "server/game/GameDatabase.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

class StageScreen : public testing::Test {
protected:
    void SetUp() override { Home = FreshHome("stage-screen-" + std::string(Name())); }

    static std::string Name() { return testing::UnitTest::GetInstance()->current_test_info()->name(); }

    // Plays tests/drive/scripts/NAME.txt from the first launch of the home.
    int Play(const std::string& script, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}, .Account = "mid"}, Out);
        return _driver->RunScript(ShareFolder() / "tests" / "drive" / "scripts" / (script + ".txt"));
    }

    // Plays steps from the first launch of the home.
    int PlaySteps(const std::string& steps, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(
            DriveOptions{.App = {.Home = Home, .Seed = seed, .Development = Development}, .Account = "mid"}, Out);
        std::istringstream in(steps);
        return _driver->RunSteps(in, Name());
    }

    int PlayStepsAgain(const std::string& steps, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}}, Out);
        std::istringstream in(steps);
        return _driver->RunSteps(in, Name());
    }

    // Plays tests/drive/scripts/NAME.txt on the account that an earlier launch of the home made.
    int PlayAgain(const std::string& script, std::uint64_t seed) {
        _driver = std::make_unique<Driver>(DriveOptions{.App = {.Home = Home, .Seed = seed}}, Out);
        return _driver->RunScript(ShareFolder() / "tests" / "drive" / "scripts" / (script + ".txt"));
    }

    // Goes on with the client that the last script left running.
    int Continue(const std::string& steps) {
        std::istringstream in(steps);
        return _driver->Continue(in, Name());
    }

    // The time by the driver's clock at which the next run starts.
    DateTime Now() const { return DriveClock::TimeOf(Home); }

    void EditPlayer(const std::function<void(Shared::UserGameData&)>& edit) {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        auto data = Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
        edit(data);
        database.SaveAccountData(1, data.ToJson().Dump());
    }

    // The first launch of a sample account announces what its progress opened, shows the day's attendance books and
    // asks once for a rating.
    static constexpr const char* ThroughTheAnnouncements = R"(
wait _mainLobbyPage
wait UnlockContentPopup
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
until ReviewPopup/_closeButton DisplayCharacterPopup/_confirmButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton
until !ReviewPopup ReviewPopup/_closeButton
)";

    Shared::UserGameData StoredPlayer() const {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    }

    std::filesystem::path Home;
    std::ostringstream Out;
    // The environment with the developer tools, for the launches from then on.
    bool Development = false;

private:
    std::unique_ptr<Driver> _driver;
};

// The sample account's gold before the run, and what clearing chapter 3 pays.
constexpr std::int64_t SampleGold = 25'000;
constexpr std::int64_t ChapterThreeClearGold = 4'200;

TEST_F(StageScreen, AutoPlayClearsAChapterAgainAtTheChosenSpeedAndTheClearIsPaidOnce) {
    ASSERT_EQ(Play("auto-play", 3), 0) << Out.str();
    // The reveal of the rewards was skipped on every frame it showed; the server has kept the run's gold and the
    // clear's once, as the result shows them.
    const auto shownGold = [](const std::string& name) {
        return std::stoll(Replace(UIProbe::TextOf(UIProbe::Get("StageResultPopup/" + name)), ",", ""));
    };
    const std::int64_t runGold = shownGold("_goldResultText");
    EXPECT_EQ(shownGold("_clearResultText"), ChapterThreeClearGold);
    EXPECT_EQ(StoredPlayer().Gold, SampleGold + runGold + ChapterThreeClearGold);
    // Confirmed, the result leads back to the lobby on the chapter still to clear.
    ASSERT_EQ(Continue(R"(
tap StageResultPopup/_confirmButton
wait _mainLobbyPage
expect _chapterNumberText Chapter 4
)"),
              0)
        << Out.str();
    EXPECT_EQ(StoredPlayer().StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

// The hero's skills and their levels.
std::map<Shared::SkillId, int> HeroSkills() {
    std::map<Shared::SkillId, int> levels;
    for (const Shared::SkillKey& key : Stage::Current()->PC()->Skills()->GetAcquiredSkillKeys())
        levels[key.Id] = key.Level;
    return levels;
}

TEST_F(StageScreen, ATapOnACardLevelsItsSkillAndTheGameGoesOnAtTheChosenSpeed) {
    ASSERT_EQ(Play("level-up", 13), 0) << Out.str();
    const std::string offered = UIProbe::TextOf(UIProbe::Get("_skillCard0/_skillNameText"));
    const std::map<Shared::SkillId, int> before = HeroSkills();
    ASSERT_EQ(Continue("tap _skillCard0\nuntil !SkillSelectorPopup\nspeed 2\n"), 0) << Out.str();
    // Exactly the tapped card's skill went up by one level, or came at level 1.
    std::map<Shared::SkillId, int> after = HeroSkills();
    std::vector<Shared::SkillId> raised;
    for (const auto& [id, level] : after)
        if (level != (before.contains(id) ? before.at(id) : 0)) {
            raised.push_back(id);
            EXPECT_EQ(level, (before.contains(id) ? before.at(id) : 0) + 1);
            EXPECT_EQ(Shared::StaticDataRepository::Instance().Skills().Get({id, level}).Name, offered);
        }
    EXPECT_EQ(raised.size(), 1u) << offered;
}

TEST_F(StageScreen, AChallengeShowsItsObjectiveAndQuestsAndIsGivenUp) {
    ASSERT_EQ(Play("challenge", 5), 0) << Out.str();
    const Shared::UserGameData player = StoredPlayer();
    EXPECT_EQ(player.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
    EXPECT_FALSE(player.ClearedChapterChallenges.Find(1));
}

TEST_F(StageScreen, AHeroRevivesOnceARunByACoinByGemsAndByAnAdvert) {
    ASSERT_EQ(PlaySteps(ThroughTheAnnouncements, 7), 0) << Out.str();
    // The hero back at its first level with nothing worn, so that standing still it falls twice in every run.
    EditPlayer([](Shared::UserGameData& data) {
        data.ResurrectionCoin = 1;
        data.Heroes.At(data.SelectedHero).Level = 1;
        data.EquipmentSlots.Clear();
    });
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(PlayAgain("revival", 7), 0) << Out.str();
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.ResurrectionCoin, 0);
    // The revival by gems takes 75 of them, once; a run that lasts until its boss may pick up a gem or two on the way.
    const std::int64_t spentGems = before.GetTotalGemAmount() - after.GetTotalGemAmount();
    EXPECT_GE(spentGems, 70);
    EXPECT_LE(spentGems, 75);
    EXPECT_GT(after.ResurrectedByWatchingAdAt, before.ResurrectedByWatchingAdAt);
    EXPECT_EQ(after.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
}

TEST_F(StageScreen, EveryModeIsGivenUpFromThePauseMenu) {
    ASSERT_EQ(PlaySteps(ThroughTheAnnouncements, 11), 0) << Out.str();
    EditPlayer([this](Shared::UserGameData& data) {
        data.ClearedHighestChapter = 10;
        ClaimAttendedDays(data);
        ClaimFirstGuidedMission(data);
        data.HologramDiscData = {.HologramDiscs = 1, .LeftDailyGemPurchaseCount = 3, .LastRefilledAt = Now()};
        data.RocketFuelData = {.RocketFuels = 2, .RemainingChancesToRefuel = 1, .UpdatedAt = Now()};
        data.SubHeroTemplates.clear();
        for (const Shared::HeroType type :
             {Shared::HeroType::Alpha, Shared::HeroType::Direraz, Shared::HeroType::Zodovevo}) {
            const Shared::HeroData hero{
                .InstanceId = Shared::HeroInstanceId::CreateNew(), .HeroType = type, .Level = 1, .CreatedAt = Now()};
            data.Heroes.Add(hero.InstanceId, hero);
            data.SubHeroTemplates.push_back({.SelectedHero = hero.InstanceId, .EquipmentSlots = {}});
        }
    });
    // What chapter 10 opens is announced one by one, once.
    std::string announcements = "wait _mainLobbyPage\n";
    for (int round = 0; round < 6; ++round)
        announcements += "run 2\nuntil !UnlockContentPopup UnlockContentPopup/_backgroundButton\n";
    ASSERT_EQ(PlayStepsAgain(announcements, 11), 0) << Out.str();
    const Shared::UserGameData before = StoredPlayer();
    ASSERT_EQ(PlayAgain("give-up", 11), 0) << Out.str();
    // Each entry was paid, and one paid draw of the dungeon's skills; nothing is left under way.
    const Shared::UserGameData after = StoredPlayer();
    EXPECT_EQ(after.StagePlayStatus, Shared::StagePlayStatus::NotInStage);
    EXPECT_EQ(after.HologramDiscData.HologramDiscs, 0);
    EXPECT_EQ(after.RocketFuelData.RocketFuels, 1);
    EXPECT_EQ(after.RaidStatusData.LeftChances, 1);  // of the day's two free raids
    EXPECT_EQ(after.GetTotalGemAmount(), before.GetTotalGemAmount() - 45);
}

// The console's field holds the keyboard, so the backquote that closes it arrives there as the character it types.
TEST_F(StageScreen, TheBackquoteKeyClosesTheDeveloperConsoleWhileItsFieldHasTheKeyboard) {
    Development = true;
    ASSERT_EQ(PlaySteps(std::string("tap _startGameButton\n") + ThroughTheAnnouncements + R"(
tap _goToChallengePageButton
wait _chapterChallengeButton
tap _chapterChallengeButton/_button
run 1
tap ChapterChallengeBar1/_challengeButton
wait ChapterChallengeDetailPopup/_startButton
tap ChapterChallengeDetailPopup/_startButton
wait _pauseButton
key BackQuote
wait _cheatInputField
speed 0
key BackQuote
until !_cheatInputField
)",
                        5),
              0)
        << Out.str();
}

}  // namespace
}  // namespace Vexel
