// vexel-drive killed at any moment, in the start-up, in the lobby, in a chapter or around a purchase, a claim or a
// level-up: the next launch starts on the whole account, a chapter that was under way is offered for resuming, and an
// operation is kept once or not at all.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "base/Format.h"
#include "base/JsonBinding.h"
#include "drive/Driver.h"
#include "drive/GiftMail.h"
#include "drive/GuidedMissions.h"
#include "drive/TestHomes.h"
#include "engine/ui/UIProbe.h"
#include "server/game/GameDatabase.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Vexel {
namespace {

std::filesystem::path DriveProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "vexel-drive";
}

// Starts vexel-drive on the script and kills it with SIGKILL when `killAt` says, or once it has written `mark`.
class KilledRun {
public:
    KilledRun(const std::filesystem::path& home, const std::filesystem::path& script) {
        _pid = fork();
        if (_pid == 0) {
            const std::string program = DriveProgram().string(), homeText = home.string(), scriptText = script.string();
            // Its own output would only bury the test's: it goes beside the script, for a failure to be looked into.
            const std::string output = scriptText + ".out";
            freopen(output.c_str(), "w", stdout);
            freopen(output.c_str(), "a", stderr);
            execl(program.c_str(), program.c_str(), "--home", homeText.c_str(), "run", scriptText.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    KilledRun(const KilledRun&) = delete;
    ~KilledRun() { Kill(); }

    // True while it runs.
    bool IsRunning() {
        if (_pid <= 0)
            return false;
        int status = 0;
        if (waitpid(_pid, &status, WNOHANG) == 0)
            return true;
        _pid = -1;
        return false;
    }

    void Kill() {
        if (_pid <= 0)
            return;
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
        _pid = -1;
    }

private:
    pid_t _pid = -1;
};

// Waits for the run to write the file; false when the run ended first. Every step of a script ends within its own
// number of frames, so a run that never gets there ends too, however slowly a loaded machine plays it.
bool WaitFor(const std::filesystem::path& file, KilledRun& run) {
    while (!std::filesystem::exists(file)) {
        if (!run.IsRunning())
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::filesystem::path WriteScript(const std::filesystem::path& folder, const std::string& name,
                                  const std::string& steps) {
    const std::filesystem::path file = folder / name;
    std::ofstream(file) << steps;
    return file;
}

// Lets the run go on for `after`, then waits for `moment`, looking as often as it can; false when the run ended first
// or, given the longest wait, the moment did not come within it. Without one it waits as long as the run goes on: the
// next answer after a kill that falls early in a chapter is the chapter's finish, minutes away when the machine is
// busy.
bool WaitForMoment(std::chrono::milliseconds after, const std::function<bool()>& moment, KilledRun& run,
                   std::optional<std::chrono::milliseconds> longest = std::nullopt) {
    const auto from = std::chrono::steady_clock::now() + after;
    while (std::chrono::steady_clock::now() < from)
        if (!run.IsRunning())
            return false;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    moment();  // what came before does not count
    while (!moment())
        if (!run.IsRunning() || (longest && std::chrono::steady_clock::now() > from + *longest))
            return false;
        else
            std::this_thread::sleep_for(std::chrono::microseconds(100));
    return true;
}

// The account as the tutorial left it: nothing lost and nothing paid twice.
const std::string LobbyAsTheTutorialLeftIt = R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
expect _chapterNumberText Chapter 1
expect _goldAmountText 1.2K
expect _level Lv 1
)";

// A first launch through the tutorial to the lobby.
const std::string ThroughTheTutorial = R"(
until _mainLobbyPage _skipButton _skillCard0 _continueButton ErrorMessagePopup/_centerButton CommonPopup/_centerButton
until !ReviewPopup ReviewPopup/_closeButton
)";

const std::string OfferOfTheChapter = R"(
until CommonPopup/_messageText ErrorMessagePopup/_centerButton
expect CommonPopup/_messageText A chapter is still under way
)";

// A piece of equipment at level 1, as a drop brings it.
Shared::EquipmentInstanceId AddPiece(Shared::UserGameData& data, Shared::EquipmentId id, Grade grade) {
    const Shared::EquipmentData piece{.InstanceId = Shared::EquipmentInstanceId::CreateNew(),
                                      .EquipmentId = id,
                                      .Grade = grade,
                                      .Level = 1,
                                      .CreateAt = data.Heroes.begin()->second.CreatedAt};
    data.Equipments.Add(piece.InstanceId, piece);
    return piece.InstanceId;
}

// Nine plain armours, which the combine button turns into pieces of the grades above.
void AddPlainArmours(Shared::UserGameData& data) {
    for (int i = 0; i < 9; ++i)
        AddPiece(data, Shared::EquipmentId::InvaderArmor, Grade::D);
}

class KillTest : public testing::Test {
protected:
    KillTest() {
        std::filesystem::remove_all(Folder);
        std::filesystem::create_directories(Folder);
    }

    // A launch in this process on the same home, which must get through these steps.
    void Relaunch(const std::string& after, const std::string& steps) {
        std::ostringstream out;
        Driver driver({.App = {.Home = Home}}, out);
        std::istringstream script(steps);
        EXPECT_EQ(driver.RunSteps(script, "relaunch after " + after), 0) << out.str();
    }

    // The account as the server keeps it; it must read back whole.
    Shared::UserGameData StoredPlayer() {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        return Shared::UserGameData::FromJson(JsonValue::Parse(database.LoadAccountData(1).value()));
    }

    // A full bar of stamina: how many chapters the round trips get through before a kill depends on how the runs
    // go, and what they spend is not what is looked at.
    void FillStamina() {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        Shared::UserGameData data = StoredPlayer();
        data.Stamina = 30;
        database.SaveAccountData(1, data.ToJson().Dump());
    }

    // True whenever the server has written ahead into its log since the last look, as it does when it keeps an answer.
    // The log's time and size are looked at, since two writes can share a tick of the file system's clock.
    std::function<bool()> ServerWrites() const {
        return [log = Home / "LocalServer.sqlite-wal",
                last = std::pair<std::filesystem::file_time_type, std::uintmax_t>{}]() mutable {
            std::error_code missing;
            const std::pair written{std::filesystem::last_write_time(log, missing),
                                    std::filesystem::file_size(log, missing)};
            return !missing && std::exchange(last, written) != written;
        };
    }

    // True while the game writes its preferences: it writes them aside first, then moves them in place.
    bool GameSaves() const {
        for (const auto& entry : std::filesystem::directory_iterator(Home))
            if (const std::string name = entry.path().filename().string();
                name.starts_with("preferences.json.") && name != "preferences.json.corrupt")
                return true;
        return false;
    }

    const std::filesystem::path Folder = RunFolder() / "killed";
    const std::filesystem::path Home = Folder / "home";
};

TEST_F(KillTest, TheNextLaunchStartsOnTheWholeAccountAndOffersTheRunUnderWay) {
    std::mt19937 draw(17);
    // Killed at random moments of its first launch: in the intro, the tutorial or the lobby after it.
    const std::filesystem::path firstLaunch = WriteScript(Folder, "first.txt", R"(
until _mainLobbyPage _skipButton _skillCard0 _continueButton DialogPopup/_nextButton
run 600
)");
    for (int kill = 0; kill < 3; ++kill) {
        KilledRun run(Home, firstLaunch);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(100, 3000)(draw)));
        run.Kill();
    }
    // Then through the tutorial to the lobby, which any later launch comes back to.
    {
        KilledRun run(Home, WriteScript(Folder, "tutorial.txt", R"(
until _mainLobbyPage _skipButton _skillCard0 _continueButton DialogPopup/_nextButton ErrorMessagePopup/_centerButton CommonPopup/_centerButton
shot )" + (Folder / "lobby.png").string() + "\nrun 600\n"));
        ASSERT_TRUE(WaitFor(Folder / "lobby.png", run));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 500)(draw)));
    }
    Relaunch("the lobby", LobbyAsTheTutorialLeftIt);

    // Killed inside the first chapter, once its progress is kept: the next launch offers it, resuming it takes the
    // player back in, and giving it up leaves the account as it was.
    const std::filesystem::path inChapter = Folder / "in-chapter.png";
    const std::filesystem::path chapter = WriteScript(Folder, "chapter.txt", R"(
until _pauseButton _battleStartButton GrowthGuidePopup/_ignoreButton ReviewPopup/_closeButton CommonPopup/_leftButton ErrorMessagePopup/_centerButton
run 12
shot )" + inChapter.string() + "\nrun 600\n");
    for (const bool resume : {true, false}) {
        std::filesystem::remove(inChapter);
        {
            KilledRun run(Home, chapter);
            ASSERT_TRUE(WaitFor(inChapter, run));
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(0, 1500)(draw)));
        }
        if (resume)
            Relaunch("a chapter, resumed", OfferOfTheChapter + "tap CommonPopup/_leftButton\nwait _pauseButton\n");
        else
            Relaunch("a chapter, given up",
                     OfferOfTheChapter + "tap CommonPopup/_rightButton\n" + LobbyAsTheTutorialLeftIt);
    }
}

// Killed just as the server inside the program writes an answer of the chapter's round trip (entering, finishing,
// anything it keeps), or just as the game writes its preferences, where the run under way is kept: the server's record
// reads back whole with nothing lost, the next launch shows that record, and a run still open is resumed.
TEST_F(KillTest, AKillAsTheServerAnswersOrTheGameSavesLosesNothing) {
    std::mt19937 draw(23);
    Relaunch("nothing", ThroughTheTutorial);
    const std::string roundTrip = R"(
until _pauseButton _battleStartButton GrowthGuidePopup/_ignoreButton ReviewPopup/_closeButton CommonPopup/_leftButton ErrorMessagePopup/_centerButton UnlockContentPopup/_backgroundButton ChapterGuidePopup/_continueButton
pilot StageResultPopup _skillCard0 SkillBoxPopup/_continueButton GoldRoulettePopup/_skipButton ResurrectionPopup/_exitButton ErrorMessagePopup/_centerButton
until _mainLobbyPage StageResultPopup/_confirmButton ErrorMessagePopup/_centerButton
)";
    // More round trips than the latest kill can need: however fast the runs go, answers and saves go on past it.
    const std::filesystem::path roundTrips =
        WriteScript(Folder, "round-trips.txt", roundTrip + roundTrip + roundTrip + roundTrip + "run 600\n");
    const std::function<bool()> serverWrote = ServerWrites();
    const std::function<bool()> gameSaves = [this] { return GameSaves(); };
    std::int64_t goldBefore = StoredPlayer().Gold;
    // Each kill comes at the first answer or save after a random spell of the round trips: entering a chapter, in it,
    // finishing it, or back in the lobby.
    for (const bool atAnAnswer : {true, false, true, false}) {
        const int after = std::uniform_int_distribution(0, 25'000)(draw);
        FillStamina();
        {
            KilledRun run(Home, roundTrips);
            ASSERT_TRUE(WaitForMoment(std::chrono::milliseconds(after), atAnAnswer ? serverWrote : gameSaves, run))
                << (atAnAnswer ? "the server wrote" : "the game saved") << " nothing after " << after
                << " ms, before the run ended";
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(draw)));
        }
        const std::string moment = Format("the first {0} after {1} ms", atAnAnswer ? "answer" : "save", after);
        const Shared::UserGameData killed = StoredPlayer();
        EXPECT_GE(killed.Gold, goldBefore) << "killed at " << moment;
        // A run that is offered is resumed, then given up; the lobby then shows what the server keeps.
        {
            std::ostringstream out;
            Driver driver({.App = {.Home = Home}}, out);
            std::istringstream start("run 3\n");
            ASSERT_EQ(driver.RunSteps(start, "relaunch after a kill at " + moment), 0) << out.str();
            std::istringstream toLobby(std::string(UIProbe::Find("_mainLobbyPage") ? "" : R"(
expect CommonPopup/_messageText A chapter is still under way
tap CommonPopup/_leftButton
until _homeButton _pauseButton _skillCard0 SkillBoxPopup/_continueButton
until _mainLobbyPage _homeButton CommonPopup/_leftButton StageResultPopup/_confirmButton
)") + R"(
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
until !UnlockContentPopup UnlockContentPopup/_backgroundButton
)");
            ASSERT_EQ(driver.Continue(toLobby, "relaunch after a kill at " + moment), 0) << out.str();
            std::istringstream shown("expect _goldAmountText " +
                                     Shared::NumericText::ToShortNumericText(StoredPlayer().Gold) + "\n");
            EXPECT_EQ(driver.Continue(shown, "the lobby after a kill at " + moment), 0) << out.str();
        }
        // The launch clears away what the killed save left, and its own saves, which run on a thread of their own, have
        // all ended with it: a copy still beside the preferences is one that nothing will ever finish.
        EXPECT_FALSE(gameSaves()) << "a save cut short left its copy beside the preferences after " << moment;
        goldBefore = StoredPlayer().Gold;
        EXPECT_GE(goldBefore, killed.Gold) << "after the launch that followed a kill at " << moment;
    }
}

// A kill the moment the server has kept a purchase from the stand-in store: the next launch shows the gems, and the
// store delivers them once.
TEST_F(KillTest, AKillRightAfterAPurchaseIsAnsweredKeepsThePurchase) {
    Relaunch("nothing", ThroughTheTutorial);
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        Shared::UserGameData data = StoredPlayer();
        data.ClearedHighestChapter = 3;
        data.FreeGem = 0;
        data.PaidGem = 0;
        ClaimFirstGuidedMission(data);
        database.SaveAccountData(1, data.ToJson().Dump());
    }
    const std::filesystem::path buy = WriteScript(Folder, "buy.txt", R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton
run 1
until _shopPage/_dailyShopProducts UnlockContentPopup/_backgroundButton ReviewPopup/_closeButton AttendancePopup/_closeButton BeginnerAttendancePopup/_closeButton OstrelAttendancePopup/_closeButton Ostrel2AttendancePopup/_closeButton Ostrel3AttendancePopup/_closeButton CindergraveAttendancePopup/_closeButton _goToShopPageButton
run 2
until !ReviewPopup ReviewPopup/_closeButton
tap _gemShopButton
run 1
ready _gem_500/_button
tap _gem_500/_button
ready StorePurchaseSheet/_buyButton
tap StorePurchaseSheet/_buyButton
run 600
)");
    const std::function<bool()> delivered = [&] { return StoredPlayer().PaidGem > 0; };
    {
        KilledRun run(Home, buy);
        ASSERT_TRUE(WaitForMoment(std::chrono::milliseconds(0), delivered, run))
            << "the purchase never reached the server";
    }
    const Shared::UserGameData killed = StoredPlayer();
    EXPECT_EQ(killed.PaidGem, 500);
    EXPECT_EQ(killed.FreeGem, 600) << "the first purchase's bonus of 550 beside its own 50";
    Relaunch("a kill after the purchase", R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton
until !CommonPopup CommonPopup/_centerButton ErrorMessagePopup/_centerButton
run 2
expect _gemAmountText 1100
)");
    EXPECT_EQ(StoredPlayer().GetTotalGemAmount(), 1100) << "delivered once";
}

// Killed just as the server keeps an answer of the avatar page: gloves reinforced twice and reset, round after round,
// after nine plain armours were combined at once. Whatever answer the kill cut off, the kept account adds up (the
// gold and tickets that the gloves' level cost are gone, no more; three armours of a grade became one of the next)
// and the next launch shows it.
TEST_F(KillTest, AKillDuringACombineOrAResetLosesNoAnsweredOperation) {
    std::mt19937 draw(31);
    Relaunch("nothing", ThroughTheTutorial);
    Shared::EquipmentInstanceId gloves;
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        Shared::UserGameData data = StoredPlayer();
        data.Gold = 200000;
        data.FreeGem = 500;
        data.EquipmentElementGloves = 200;
        ClaimFirstGuidedMission(data);
        gloves = AddPiece(data, Shared::EquipmentId::PredatorGloves, Grade::A1);
        data.EquipmentSlots.Set(Shared::EquipmentSlot::Gloves, gloves);
        AddPlainArmours(data);
        database.SaveAccountData(1, data.ToJson().Dump());
    }
    const Shared::UserGameData start = StoredPlayer();
    // Three pieces of a grade combine into one of the next, so the armours' weight by grade stays the same.
    const auto armourWeight = [](const Shared::UserGameData& data) {
        std::int64_t weight = 0;
        for (const auto& [id, piece] : data.Equipments)
            if (piece.EquipmentId == Shared::EquipmentId::InvaderArmor)
                weight += static_cast<std::int64_t>(std::pow(3, static_cast<int>(piece.Grade)));
        return weight;
    };
    const std::string toGloves = R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton CommonPopup/_centerButton
run 1
until !ReviewPopup ReviewPopup/_closeButton UnlockContentPopup/_backgroundButton ErrorMessagePopup/_centerButton
until _equipmentSlotGloves/_button _goToAvatarPageButton ReviewPopup/_closeButton UnlockContentPopup/_backgroundButton ErrorMessagePopup/_centerButton
)";
    const std::string combine = R"(
tap _equipmentSlotArmor/_button
ready _equipmentCardTabGroup/_combiningButton
tap _equipmentCardTabGroup/_combiningButton
ready CombinePopup/_autoCombineButton
tap CombinePopup/_autoCombineButton
until !CombinePopup CombinePopup/_resultPopup/_closeScreen CombinePopup/_closeButton RewardDisplayerPopup/_blackBackgroundTouchScreen
run 1
until !RewardDisplayerPopup RewardDisplayerPopup/_blackBackgroundTouchScreen
)";
    // Each round comes back to the page afresh, with no slot's panel open.
    const std::string round = R"(
tap _goToMainLobbyPageButton
until _equipmentSlotGloves/_button _goToAvatarPageButton ReviewPopup/_closeButton UnlockContentPopup/_backgroundButton ErrorMessagePopup/_centerButton
tap _equipmentSlotArmor/_button
run 1
tap _equipmentSlotGloves/_button
wait _equipmentSidePopup/_inspectButton
run 1
ready _equipmentSidePopup/_inspectButton
tap _equipmentSidePopup/_inspectButton
ready EquipmentCardDetailPopup/_reinforceButton
tap EquipmentCardDetailPopup/_reinforceButton
run 0.5
ready EquipmentCardDetailPopup/_reinforceButton
tap EquipmentCardDetailPopup/_reinforceButton
run 0.5
tap EquipmentCardDetailPopup/_resetEquipmentButton
ready ResetEquipmentPopup/_button
tap ResetEquipmentPopup/_button
wait RewardDisplayerPopup
until !RewardDisplayerPopup RewardDisplayerPopup/_blackBackgroundTouchScreen
tap ResetEquipmentPopup/_closeButton
until !ResetEquipmentPopup
tap EquipmentCardDetailPopup/_closeButton
until !EquipmentCardDetailPopup
)";
    const std::filesystem::path rounds =
        WriteScript(Folder, "avatar-rounds.txt",
                    toGloves + combine + round + round + round + round + round + round + round + round + "run 600\n");
    const std::function<bool()> serverWrote = ServerWrites();
    for (int kill = 0; kill < 3; ++kill) {
        // The rounds go by in about two seconds, as the driver runs frames as fast as it can.
        const int after = std::uniform_int_distribution(300, 1'700)(draw);
        {
            KilledRun run(Home, rounds);
            ASSERT_TRUE(WaitForMoment(std::chrono::milliseconds(after), serverWrote, run))
                << "the server wrote nothing after " << after << " ms, before the run ended";
            std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(draw)));
        }
        const std::string moment = Format("the first answer after {0} ms", after);
        std::ostringstream out;
        Driver driver({.App = {.Home = Home}}, out);
        std::istringstream lobby(toGloves);
        ASSERT_EQ(driver.RunSteps(lobby, "relaunch after a kill at " + moment), 0) << out.str();
        const Shared::UserGameData killed = StoredPlayer();
        const Shared::EquipmentData& kept = killed.Equipments.At(gloves);
        const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
        std::int64_t gold = 0;
        std::int64_t tickets = 0;
        for (int level = 2; level <= kept.Level; ++level) {
            gold += equipments.GetReinforcementCostForTargetLevel(level).RequiredGoldsForReinforcement;
            tickets += equipments.GetReinforcementCostForTargetLevel(level).RequiredElementsForReinforcement;
        }
        EXPECT_EQ(killed.Gold + gold, start.Gold) << "killed at " << moment << " with the gloves at " << kept.Level;
        EXPECT_EQ(killed.EquipmentElementGloves + tickets, start.EquipmentElementGloves) << "killed at " << moment;
        EXPECT_EQ(armourWeight(killed), armourWeight(start)) << "killed at " << moment;
        // The relaunched game shows the level the server keeps.
        std::istringstream shown(Format(R"(
tap _equipmentSlotArmor/_button
run 1
tap _equipmentSlotGloves/_button
wait _equipmentSidePopup/_inspectButton
run 1
ready _equipmentSidePopup/_inspectButton
tap _equipmentSidePopup/_inspectButton
wait EquipmentCardDetailPopup/_levelText
expect EquipmentCardDetailPopup/_levelText {0}/
)",
                                        kept.Level));
        EXPECT_EQ(driver.Continue(shown, "the avatar page after a kill at " + moment), 0) << out.str();
    }
}

// What a purchase, a claim, a combine or a level-up can change: the wallet, the heroes' levels, the pieces owned and
// the shops' counts. A kill leaves it as it was before the operation or as the whole operation leaves it, never in
// between.
std::string WalletAndItems(const Shared::UserGameData& data) {
    int levels = 0;
    for (const auto& [id, hero] : data.Heroes)
        levels += hero.Level;
    const int* smallGold = data.GoldShopStatusData.ProductPurchaseCounts.Find(Shared::GoldShopProductId::SmallGold);
    const Shared::DiceBoardGameData* board = data.DiceBoardGameDatas.Find("CindergraveA");
    std::map<int, int> armoursByGrade;
    for (const auto& [id, piece] : data.Equipments)
        if (piece.EquipmentId == Shared::EquipmentId::InvaderArmor)
            ++armoursByGrade[static_cast<int>(piece.Grade)];
    std::string armours;
    for (const auto& [grade, count] : armoursByGrade)
        armours += Format(" {0} of grade {1}", count, grade);
    return Format(
        "gold {0}, gems {1} free and {2} paid, star candies {3}, hero elements {4}, hero levels {5}, "
        "pieces {6}, armours{7}, daily slot 3 left {8}, small gold bought {9}, event cards {10} with the token at {11}",
        data.Gold, data.FreeGem, data.PaidGem, data.StarCandy, data.HeroElement, levels, data.Equipments.Count(),
        armours, data.DailyShopStatusData.GetLeftChance(3), smallGold ? *smallGold : 0,
        board ? board->AvailableDices : 0, board ? board->PawnPosition : 0);
}

// Through the lobby's first popups to the main page, on the account that the killed operations start from.
const std::string ToTheLobby = R"(
until AttendancePopup UnlockContentPopup/_backgroundButton DisplayCharacterPopup/_confirmButton ErrorMessagePopup/_centerButton
until !AttendancePopup AttendancePopup/_closeButton
run 1
until !BeginnerAttendancePopup BeginnerAttendancePopup/_closeButton
run 1
until !OstrelAttendancePopup OstrelAttendancePopup/_closeButton
run 1
until !Ostrel2AttendancePopup Ostrel2AttendancePopup/_closeButton
run 1
until !Ostrel3AttendancePopup Ostrel3AttendancePopup/_closeButton
run 1
until !CindergraveAttendancePopup CindergraveAttendancePopup/_closeButton
run 1
until !ReviewPopup ReviewPopup/_closeButton
run 1
)";

// Killed at random moments around one purchase, claim, combine, level-up or card drawn: before its request goes, while
// the server keeps it, just after the answer and while the game saves. Each kill starts from the same account, and the
// next launch must start and find the account whole on the server, as before the operation or as after it once. Every
// kill's seed and moment are in the failure message; KILL_SEED in the environment picks another first seed.
TEST_F(KillTest, AKillAroundAPurchaseAClaimACombineOrALevelUpLosesNothingAndPaysNothingTwice) {
    const char* seedText = std::getenv("KILL_SEED");
    const std::uint32_t firstSeed = seedText ? static_cast<std::uint32_t>(std::stoul(seedText)) : 41;
    Relaunch("nothing", ThroughTheTutorial);
    {
        Server::GameDatabase database((Home / "LocalServer.sqlite").string());
        Shared::UserGameData data = StoredPlayer();
        data.ClearedHighestChapter = 3;
        data.Gold = 200000;
        data.FreeGem = 5000;
        data.HeroElement = 500;
        // The level at which the festival pass shows its button.
        data.AccountLevel = 3;
        data.DiceBoardGameDatas.Set("CindergraveA", {.GameName = "CindergraveA", .AvailableDices = 3});
        AddPlainArmours(data);
        ClaimFirstGuidedMission(data);
        database.SaveAccountData(1, data.ToJson().Dump());
        SendGiftMail(database);
    }
    const std::filesystem::path start = Folder / "start";
    std::filesystem::copy(Home, start, std::filesystem::copy_options::recursive);

    const std::string attended = R"(
until AttendancePopup UnlockContentPopup/_backgroundButton ErrorMessagePopup/_centerButton
ready AttendancePopup/_dailyAttendanceBar1/_claimButton
tap AttendancePopup/_dailyAttendanceBar1/_claimButton
wait RewardDisplayerPopup
)";
    const struct {
        const char* Operation;
        std::string Steps;
    } operations[] = {
        {"gold bought for gems in the shop", ToTheLobby + R"(
tap _goToShopPageButton
wait _shopPage/_dailyShopProducts
tap _goldShopButton
run 1
ready _smallGoldButton/_button
tap _smallGoldButton/_button
wait ConfirmPurchasePopup/_purchaseButton
tap ConfirmPurchasePopup/_purchaseButton
wait RewardDisplayerPopup
)"},
        {"the daily product bought for gold", ToTheLobby + R"(
tap _goToShopPageButton
wait _shopPage/_dailyShopProducts
ready _product3/_button
tap _product3/_button
wait ConfirmPurchasePopup/_purchaseButton
tap ConfirmPurchasePopup/_purchaseButton
wait RewardDisplayerPopup
)"},
        {"gems bought from the store", ToTheLobby + R"(
tap _goToShopPageButton
wait _shopPage/_dailyShopProducts
tap _gemShopButton
run 1
ready _gem_500/_button
tap _gem_500/_button
ready StorePurchaseSheet/_buyButton
tap StorePurchaseSheet/_buyButton
run 1
)"},
        {"nine armours combined", ToTheLobby + R"(
tap _goToAvatarPageButton
wait _equipmentSlotArmor/_button
tap _equipmentSlotArmor/_button
ready _equipmentCardTabGroup/_combiningButton
tap _equipmentCardTabGroup/_combiningButton
ready CombinePopup/_autoCombineButton
tap CombinePopup/_autoCombineButton
run 1
)"},
        {"a hero levelled up", ToTheLobby + R"(
tap _goToAvatarPageButton
wait _avatarPage/_characterLevelInfoGroup/_levelUpButton
ready _characterLevelInfoGroup/_levelUpButton
tap _characterLevelInfoGroup/_levelUpButton
run 1
)"},
        {"a mail claimed", ToTheLobby + R"(
tap _menuButton
ready _mailBoxButton
tap _mailBoxButton
wait MailDisplayer0
tap MailDisplayer0
wait MailInfoPopup/_claimButton
tap MailInfoPopup/_claimButton
wait RewardDisplayerPopup
)"},
        {"a pass's reward claimed", ToTheLobby + R"(
ready _battlePassButtons/_battlePassButton
tap _battlePassButtons/_battlePassButton
wait BattlePassPopup/_acquireAllButton
run 1
ready BattlePassPopup/_acquireAllButton
tap BattlePassPopup/_acquireAllButton
wait RewardDisplayerPopup
)"},
        {"an attendance day claimed", attended},
        {"a card drawn on the event's board", ToTheLobby + R"(
until !DisplayCharacterPopup DisplayCharacterPopup/_confirmButton
tap _eventBannerGroup/_previousButton
run 0.5
until CindergraveEventButton/_button _eventBannerGroup/_previousButton
run 1.5
ready CindergraveEventButton/_button
tap CindergraveEventButton/_button
wait CindergraveEventPopup/_boardGameAPage/_rollButton
until !CommonPopup CommonPopup/_centerButton
tap _boardGameAPage/_rollButton
run 1.5
tap _boardGameAPage/_cardDisplayer/_boardGameCard2
wait RewardDisplayerPopup
)"},
    };
    const auto copyStart = [&] {
        std::filesystem::remove_all(Home);
        std::filesystem::copy(start, Home, std::filesystem::copy_options::recursive);
    };
    const std::function<bool()> serverWrote = ServerWrites();
    const std::function<bool()> gameSaves = [this] { return GameSaves(); };
    std::uint32_t seed = firstSeed;
    for (const auto& operation : operations) {
        // The account before the operation, and after it once, from a run that nothing stops.
        copyStart();
        const std::string before = WalletAndItems(StoredPlayer());
        Relaunch(operation.Operation, operation.Steps + "run 2\n");
        const std::string after = WalletAndItems(StoredPlayer());
        ASSERT_NE(before, after) << operation.Operation << " changed nothing";
        // How long a killed run takes to get there, so that the kills fall around it.
        copyStart();
        const std::filesystem::path script = WriteScript(Folder, "operation.txt", operation.Steps + "run 600\n");
        const auto launched = std::chrono::steady_clock::now();
        {
            KilledRun run(Home, script);
            ASSERT_TRUE(WaitForMoment(
                std::chrono::milliseconds(0), [&] { return WalletAndItems(StoredPlayer()) == after; }, run))
                << operation.Operation << " never reached the server";
        }
        const int done = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - launched).count());
        for (int kill = 0; kill < 3; ++kill, ++seed) {
            std::mt19937 draw(seed);
            copyStart();
            // Mostly in the last stretch before the answer is kept, where the request goes and comes back.
            const int after_ms = std::uniform_int_distribution(done * 2 / 3, done + 200)(draw);
            const int kind = std::uniform_int_distribution(0, 2)(draw);
            const char* kinds[] = {"after", "at the first answer after", "at the first save after"};
            const std::string moment =
                Format("{0}, killed {1} {2} ms (seed {3}; the operation is kept after some {4} ms)",
                       operation.Operation, kinds[kind], after_ms, seed, done);
            {
                KilledRun run(Home, script);
                if (kind == 0) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(after_ms));
                } else {
                    // The moment may not come when the run has nothing more to write: the kill then comes anyway.
                    WaitForMoment(std::chrono::milliseconds(after_ms), kind == 1 ? serverWrote : gameSaves, run,
                                  std::chrono::seconds(5));
                    std::this_thread::sleep_for(
                        std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(draw)));
                }
            }
            Relaunch(moment, R"(
until _mainLobbyPage ErrorMessagePopup/_centerButton CommonPopup/_centerButton AttendancePopup/_closeButton UnlockContentPopup/_backgroundButton
)");
            EXPECT_FALSE(gameSaves()) << "a save cut short left its copy beside the preferences: " << moment;
            const std::string kept = WalletAndItems(StoredPlayer());
            EXPECT_TRUE(kept == before || kept == after)
                << moment << "\n  before: " << before << "\n  once:   " << after << "\n  kept:   " << kept;
        }
    }
}

}  // namespace
}  // namespace Vexel
