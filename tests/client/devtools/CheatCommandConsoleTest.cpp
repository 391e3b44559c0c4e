/*
 * Types lines into the cheat console as a developer would, then checks both the written answers
 * and what became of a live stage. ConsoleFixture builds the stage, a short schedule, a hero and
 * an open console, and its Type method feeds one line through EnterLine and hands back what was
 * logged after it. The console, its log and its timed spawn jobs are reached through static
 * functions, so the fixture starts by dropping the previous console and log. An open console
 * pauses the stage, which is why several tests close it and call Step before they count new
 * monsters.
 */
#include "client/devtools/CheatCommandConsole.h"

#include <gtest/gtest.h>

#include "base/Clock.h"
#include "base/support/RecordingLogger.h"
#include "client/services/GameClient.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/conditional_effects/ConditionalEffectManager.h"
#include "client/stage/conditional_effects/ConditionalEffectRegistry.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/objects/items/RunPickups.h"
#include "engine/scene/GameTime.h"
#include "network/api/Http.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/AccountLevelStaticDataRepository.h"
#include "shared/static_data/heroes/ExpTable.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

using enum CharacterType;
using Shared::StageEventType;

// Builds one schedule row from the values that differ between rows. Both monster weights are fixed
// at 1. Rows that bring no monster, such as the RushWarning at 300 s, keep the defaults None and
// 0, and an event of a single moment has the same begin and end.
StageEventStaticData Row(StageEventType type, float beginAt, float endAt, CharacterType monster = None, int amount = 0,
                         int totalExp = 0) {
    return {.StageNumber = 4,
            .EventType = type,
            .BeginAt = beginAt,
            .EndAt = endAt,
            .MonsterType = monster,
            .Amount = amount,
            .RespawnPhasePeriod = 5,
            .MonsterHPWeight = 1,
            .MonsterAttackPowerWeight = 1,
            .TotalExp = totalExp,
            .CameraSize = 14};
}

// A running stage with its hero, a schedule with bosses at 60 s and 120 s that ends at 300 s, and the console open.
struct ConsoleFixture : MonsterStageFixture {
    // The tests built on TEST_F use the default Chapter; the clear test passes Defence and Raid,
    // whose rewards are reported differently.
    explicit ConsoleFixture(StageType type = StageType::Chapter) : MonsterStageFixture(4, type, 1) {
        // The instance and the log outlive a single test, so both are reset before the toggle
        // further down; otherwise that toggle could hide a console left open instead of showing a
        // new one.
        CheatCommandConsole::DestroyInstance();
        CheatCommandConsole::CheatLogs().clear();
        auto owned = std::make_unique<StageEventController>(
            std::vector{Row(StageEventType::MonsterSpawn, 20, 30, Primitive_Raptor, 4, 500),
                        Row(StageEventType::BossSpawn, 60, 60, Troy_BossAchilles, 1),
                        Row(StageEventType::BossSpawn, 120, 120, Troy_BossAchilles, 1),
                        Row(StageEventType::RushWarning, 300, 300)},
            TheStage->StaticData());
        // The raw pointer is taken before the move, since owned is empty afterwards. The stage
        // owns the schedule from then on, so Schedule may be used only while the stage lives.
        Schedule = owned.get();
        TheStage->SetSchedule(std::move(owned));
        Schedule->StartStageTimer(0);
        RegisterConditionalEffects();
        HeroEffects = &Effects;
        Hero = &SpawnHero({0, 0});
        // This first toggle creates the console and shows it, so Instance() is valid on the next
        // line and the test body starts with the stage paused. A test that needs a running stage
        // has to toggle once more.
        CheatCommandConsole::CheatConsoleOnOff(TimeScale);
        Console = CheatCommandConsole::Instance();
    }
    // The body runs while the fixture's own members and the base's stage both still exist. Effects
    // is destroyed before the base, so it has to leave the stage here. The null checks matter
    // because the last test resets TheStage itself.
    ~ConsoleFixture() {
        CheatCommandConsole::DestroyInstance();
        if (TheStage && TheStage->PC())
            Effects.ExitingFromStage(*TheStage->PC(), *TheStage);
    }

    // The console's answers to the line, without the line itself.
    std::vector<std::string> Type(const std::string& line) {
        // The log keeps growing during a test, so its size is noted first and only what comes
        // after it is returned. EnterLine writes the typed line itself before any answer, and the
        // + 1 skips that echo. A line without an answer therefore gives an empty vector. If
        // nothing at all were logged, the range would start past its end.
        const std::size_t before = CheatCommandConsole::CheatLogs().size();
        Console->InputText = line;
        Console->EnterLine();
        const auto& logs = CheatCommandConsole::CheatLogs();
        return {logs.begin() + static_cast<std::ptrdiff_t>(before) + 1, logs.end()};
    }
    // Counts dead monsters too, as they stay listed for a while. Tests that want the living ones
    // filter by IsDead.
    int Monsters() const { return static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size()); }
    int Pickups() const { return static_cast<int>(TheStage->AcquirableItems().size()); }

    // TimeScale is what the console pauses and resumes through, so it has to outlive the console;
    // the destructor destroys the console first.
    TimeScaleController TimeScale;
    ConditionalEffectManager Effects;
    StageEventController* Schedule = nullptr;
    PlayerCharacter* Hero = nullptr;
    CheatCommandConsole* Console = nullptr;
};

// GoogleTest makes a new object for each TEST_F, so every test gets a fresh stage, hero and
// console.
class CheatCommandConsoleTest : public testing::Test, public ConsoleFixture {};

using Lines = std::vector<std::string>;

TEST_F(CheatCommandConsoleTest, TogglingPausesTheStageWhileShownAndResumesAtTheNewSpeed) {
    EXPECT_TRUE(Console->IsShown());
    EXPECT_EQ(GameTime::Scale(), 0);
    // The new speed is only remembered while the console is open: the scale stays 0 here and
    // becomes 2 once the console is hidden.
    EXPECT_EQ(Type("changespeed 2"), Lines{});
    EXPECT_EQ(GameTime::Scale(), 0);  // still open
    // A refused speed must not replace the remembered one, which is why 2 and not -1 shows up
    // after closing.
    EXPECT_EQ(Type("changespeed -1"), Lines{"The speed must not be negative."});
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);
    EXPECT_FALSE(Console->IsShown());
    EXPECT_EQ(GameTime::Scale(), 2);
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);
    EXPECT_EQ(CheatCommandConsole::Instance(), Console);  // the same console comes back
    // GameTime::Scale() is static, so the speed of 2 would otherwise carry over into later tests.
    TimeScale.ChangeTimeScale(1);
}

TEST_F(CheatCommandConsoleTest, AnswersMistypedLinesAndChangesNothing) {
    // Empty Answers mean that the console stays silent about the line, not that the line did
    // anything. The loop below checks for each row that the stage is untouched.
    const struct {
        std::string Line;
        Lines Answers;
    } cases[] = {
        {"fly", {"Command not found."}},
        {" killmonster", {"Command not found."}},
        {"spawnmonster Dragonfly", {"You entered an invalid characterType value."}},
        {"spawnmonster Dragonfly 3", {"You entered an invalid characterType value."}},
        {"spawnmonster Primitive_Raptor  3", {}},  // the empty count is a format error
        {"spawnmonster Primitive_Raptor x", {}},
        {"dropbomb 0", {}},
        {"dropbomb -2", {}},
        {"dropbomb lots", {}},
        {"setlevel high", {"Invalid parameter. Set a level with a integer."}},
        {"setlevel 0", {"Invalid parameter. Set a level with a integer."}},
        {"setlevel -3", {"Invalid parameter. Set a level with a integer."}},
        {"spawnhero Nobody", {"You entered an invalid characterType value."}},
        // A number counts only when it names a member; a type that is no monster is no monster's.
        {"spawnhero 9999", {"You entered an invalid characterType value."}},
        {"spawnmonster 99999", {"You entered an invalid characterType value."}},
        {"spawnmonster 99999 2", {"You entered an invalid characterType value."}},
        {"spawnmonster None", {"You entered an invalid characterType value."}},
        {"learnskill 999", {"You entered an invalid skill id value."}},
        {"learnskill 999 2", {"You entered an invalid skill id value."}},
        {"learnskill Invalid", {"You entered an invalid skill id value."}},
        {"learnskill -1 2", {"You entered an invalid skill id value."}},
        {"spawnmonstersbytime 99999 10 3", {"You entered invalid CharacterType. [CharacterType] but [99999]"}},
        {"spawnmonstersbytime None 10 3", {"You entered invalid CharacterType. [CharacterType] but [None]"}},
        {"addeffect Nothing 1 2", {"You entered an invalid EffectType id value."}},
        {"addgradeeffect AddMaxHP x", {}},
        {"gaintimechange 300", {"The time must lie from 0 to before 300 seconds."}},
        {"learnskill Nothing", {"You entered an invalid skill id value."}},
        {"learnskill Nothing 2", {"You entered an invalid skill id value."}},
        {"damagemonster 0", {"Invalid parameter. [MaxHPPercent] ex) damagemonster 30"}},
        {"damagemonster much", {"Invalid parameter. [MaxHPPercent] ex) damagemonster 30"}},
        {"timechange 300", {"The time must lie from 0 to before 300 seconds."}},
        {"timechange -5", {"The time must lie from 0 to before 300 seconds."}},
        {"dropgoldbox 3", {}},  // outside a defence stage
        {"dropstarcore", {}},
        {"dropdefencesupportbox", {}},
        {"spawnmonstersbytime", {"You entered invalid arguments. [CharacterType] [SpawnAmount] [{SpawnDuration}]"}},
        {"spawnmonstersbytime Primitive_Raptor 10",
         {"You entered invalid arguments. [CharacterType] [SpawnAmount] [SpawnDuration] but [Primitive_Raptor 10]"}},
        {"spawnmonstersbytime primitive_raptor 10 3",
         {"You entered invalid CharacterType. [CharacterType] but [primitive_raptor]"}},
        {"spawnmonstersbytime Primitive_Raptor ten 3", {"You entered invalid amount. [int] but [ten]"}},
        {"spawnmonstersbytime Primitive_Raptor 10 soon", {"You entered invalid SpawnDuration. [float] but [soon]"}},
    };
    // Taken once before the loop, so a change made by any row also shows up in the rows after it.
    const int level = Hero->Level().Level();
    const float now = Schedule->StageRunningTime();
    for (const auto& c : cases) {
        EXPECT_EQ(Type(c.Line), c.Answers) << c.Line;
        // With no answer the echo is the last log entry, and it must equal the typed text exactly,
        // leading space included. With an answer, something else must come last.
        EXPECT_EQ(CheatCommandConsole::CheatLogs().back() == c.Line, c.Answers.empty()) << c.Line;
        EXPECT_EQ(Monsters(), 0) << c.Line;
        EXPECT_EQ(Pickups(), 0) << c.Line;
        EXPECT_EQ(Schedule->StageRunningTime(), now) << c.Line;
        EXPECT_EQ(Hero->Level().Level(), level) << c.Line;
    }
    // The rejected spawnmonstersbytime lines must not leave a job behind that would send monsters
    // later.
    EXPECT_EQ(CheatCommandConsole::TimedSpawnJobCount(), 0);
    EXPECT_EQ(TakeStageErrors(), Lines{});
}

TEST_F(CheatCommandConsoleTest, SpawnsAndHurtsMonstersAroundTheHero) {
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);  // a paused stage takes in no new monsters
    // Command and type are matched without regard to case, while the answer uses the spelling of
    // the enum member. A line without a count answers; the lines with a count below stay silent.
    EXPECT_EQ(Type("SpawnMonster primitive_raptor"), Lines{"Primitive_Raptor Spawn"});
    // The number of a member stands for it.
    EXPECT_EQ(Type("spawnmonster " + std::to_string(static_cast<int>(Primitive_Raptor)) + " 4"), Lines{});
    // A negative count is accepted silently and adds nothing, so the total below is 1 + 4 + 0 = 5.
    EXPECT_EQ(Type("spawnmonster Primitive_Raptor -1"), Lines{});
    // Spawned monsters join the stage only with its next step; counting before it would miss them.
    Step();
    EXPECT_EQ(TakeStageErrors(), Lines{});
    ASSERT_EQ(Monsters(), 5);
    // The hero stands at (0, 0), so the monsters appear around a point five units above and not on
    // top of the hero.
    for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
        EXPECT_LE(Distance(monster->GetNode().Position(), Vec2{0, 5}), 5.5f);
    RunFor(2);  // until they have appeared
    Hero->SetImmuneToHit();
    // The percentage is of MaxHP, not of what is left. The first 50 leaves each monster at half,
    // and the 100 that follows is twice what remains, so all five die.
    EXPECT_EQ(Type("damagemonster 50"), Lines{"Damaged 5 monsters by 50% of MaxHP."});
    for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
        EXPECT_FLOAT_EQ(monster->CurrentHP(), monster->MaxHP() / 2);
    EXPECT_EQ(Type("damagemonster 100"), Lines{"Damaged 5 monsters by 100% of MaxHP."});
    for (Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
        EXPECT_TRUE(monster->IsDead());
    EXPECT_EQ(Type("massmonster"), Lines{});
    Step();
    // The five killed above may still be listed, so only the living are counted: exactly the 50
    // new ones.
    EXPECT_EQ(std::ranges::count_if(TheStage->CharactersOf(AllianceType::Monsters),
                                    [](Character* c) { return !c->IsDead(); }),
              50);
    // No Step comes between this line and the count, so the kill has to take effect at once.
    EXPECT_EQ(Type("killmonster"), Lines{});
    EXPECT_EQ(std::ranges::count_if(TheStage->CharactersOf(AllianceType::Monsters),
                                    [](Character* c) { return !c->IsDead(); }),
              0);
}

// A console monster is as strong as one of the schedule: the stage's difficulty comes on top of the weights of the
// stage's first row once, as the monster spawns.
TEST_F(CheatCommandConsoleTest, AConsoleMonsterTakesTheStagesDifficultyOnce) {
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);
    StageDifficulty& difficulty = TheStage->Extension<StageDifficulty>();
    // The two additions differ, so mixing up health and attack power would fail the test.
    difficulty.AdditionalMaxHPWeight = 0.5f;
    difficulty.AdditionalAttackPowerWeight = 0.25f;
    // The weights are read from the stage's static data, not from the rows the fixture made with
    // Row. The pointer can be null, hence the check before front() is used.
    const auto* rows = TheStage->Data().Stages().FindStageEvents(TheStage->StageNumber());
    ASSERT_TRUE(rows && !rows->empty());
    const Shared::MonsterStaticData& raptor = TheStage->Data().Monsters().Get(Primitive_Raptor);
    EXPECT_EQ(Type("spawnmonster Primitive_Raptor"), Lines{"Primitive_Raptor Spawn"});
    Step();
    ASSERT_EQ(Monsters(), 1);
    const Character& monster = *TheStage->CharactersOf(AllianceType::Monsters).front();
    // The difficulty is added to the weight, not multiplied with it. With a row weight of 1 the
    // monster has 1.5 times the raptor's MaxHP; adding the 0.5 twice would give 2 times.
    EXPECT_FLOAT_EQ(monster.MaxHP(), raptor.MaxHP * (rows->front().MonsterHPWeight + 0.5f));
    EXPECT_FLOAT_EQ(monster.Stats().AttackPower.Value(),
                    raptor.CollisionAttackPower * (rows->front().MonsterAttackPowerWeight + 0.25f));
}

TEST_F(CheatCommandConsoleTest, DropsPickupsNearTheHero) {
    // Unlike monsters, pickups are there at once, without a Step and with the console still open.
    // The counts build up: 3 bombs, a skill box makes 4, gold makes 5.
    EXPECT_EQ(Type("dropbomb 3"), Lines{});
    EXPECT_EQ(Pickups(), 3);
    EXPECT_EQ(Type("dropskillbox"), Lines{});
    EXPECT_EQ(Pickups(), 4);
    EXPECT_EQ(Type("dropgold"), Lines{});
    ASSERT_EQ(Pickups(), 5);
    // New items go to the end of the list, so back() is the gold just dropped.
    EXPECT_EQ(TheStage->AcquirableItems().back()->ItemType(), Shared::DropItemType::Gold);
    // Drops lie at most 5 units from the hero's centre; the extra 0.01 allows for float rounding.
    for (IStageAcquirableItem* item : TheStage->AcquirableItems())
        EXPECT_LE(Distance(item->Position(), Hero->CenterPos()), 5.01f);
    EXPECT_EQ(Type("massexp"), Lines{});
    // The bombs, box and gold from above are still on the ground. The cast gives null for them, so
    // the sum holds experience drops alone, and reserved ones are left out. It has to come to
    // 2500.
    std::int64_t exp = 0;
    for (IStageAcquirableItem* item : TheStage->AcquirableItems())
        if (auto* drop = dynamic_cast<ExpObject*>(item); drop && !drop->IsReserved())
            exp += drop->ExpAmount();
    EXPECT_EQ(exp, 50 * 50);
}

TEST_F(CheatCommandConsoleTest, ChangesTheHero) {
    EXPECT_EQ(Type("gainexp 40"), Lines{});
    EXPECT_GE(Hero->Level().ReservedExp(), 40);
    EXPECT_EQ(Type("setlevel 7"), Lines{});
    EXPECT_EQ(Hero->Level().Level(), 7);
    // An account stops growing before a run does: the console goes no further than the account can.
    const auto& data = Shared::StaticDataRepository::Instance();
    // The cap is read from the data instead of being written down. The assertion makes sure it
    // lies below the run's own top level; otherwise the cases could not tell which of the two
    // limits was applied.
    const int accountCap = data.AccountLevels().MaxLevel();
    ASSERT_LT(accountCap, data.ExpTable().MaxLevel());
    const struct {
        std::string Line;
        int Level;
    } cases[] = {{"setlevel 500", accountCap}, {"setlevel 70", accountCap}, {"setlevel 12", 12}, {"setlevel 60", 60}};
    // Each case starts again from level 7, so a line that did nothing would leave 7 and fail. The
    // row for 70 expects the cap itself, so it relies on a cap of 70 or less.
    for (const auto& c : cases) {
        EXPECT_EQ(Type("setlevel 7"), Lines{});
        EXPECT_EQ(Type(c.Line), Lines{});
        EXPECT_EQ(Hero->Level().Level(), std::min(c.Level, accountCap)) << c.Line;
    }
    Type("setlevel 7");
    // The button needs no number here: it takes the hero from 7 straight to the account's cap.
    Console->PressSetLevel();
    EXPECT_EQ(Hero->Level().Level(), accountCap);
    // Raising the maximum has to fill the hero up as well, so current and maximum health end
    // equal.
    Console->CheatAddMaxHP();
    EXPECT_GE(Hero->MaxHP(), 9999999);
    EXPECT_EQ(Hero->CurrentHP(), Hero->MaxHP());
    EXPECT_EQ(Type("invincibility"), Lines{});
    // A hit of 1e9 is about a hundred times the 9999999 health just checked, so it is the
    // invincibility that keeps the hero alive and not the raised maximum.
    Hero->Hitted(*TheStage, nullptr, 1e9f, false, {}, {}, "");
    EXPECT_FALSE(Hero->IsDead());
    // killself has to work even on a hero made invincible just before.
    EXPECT_EQ(Type("killself"), Lines{});
    EXPECT_TRUE(Hero->IsDead());
}

TEST_F(CheatCommandConsoleTest, MovesTheClockAndJumpsToTheBosses) {
    // The times come from the two BossSpawn rows of the schedule, in order. PressBoss takes a
    // zero-based index into them, so 1 means the boss at 120 s.
    EXPECT_EQ(Console->BossEventTimes(), (std::vector<float>{60, 120}));
    EXPECT_EQ(Type("timechange 42.5"), Lines{});
    EXPECT_FLOAT_EQ(Schedule->StageRunningTime(), 42.5f);
    EXPECT_EQ(Type("spawnmonster Primitive_Raptor 2"), Lines{});
    Step();
    Console->PressBoss(1);
    EXPECT_FLOAT_EQ(Schedule->StageRunningTime(), 120);
    // Subtracts the dead from all listed monsters, so the check is that none is alive after the
    // jump.
    EXPECT_EQ(Monsters() - std::ranges::count_if(TheStage->CharactersOf(AllianceType::Monsters),
                                                 [](Character* c) { return c->IsDead(); }),
              0);
    Console->PressBoss(2);  // there is no third boss
    EXPECT_FLOAT_EQ(Schedule->StageRunningTime(), 120);
    // Closing and reopening must not lose the boss times, and the jump that follows goes
    // backwards, from 120 s to 60 s.
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);
    CheatCommandConsole::CheatConsoleOnOff(TimeScale);
    Console->PressBoss(0);
    EXPECT_FLOAT_EQ(Schedule->StageRunningTime(), 60);
    TimeScale.ChangeTimeScale(1);
}

// The wave from 20 s to 30 s is skipped twice, at its begin and its end: twice its 500 experience, in 100 drops.
TEST_F(CheatCommandConsoleTest, GrantsTheExperienceOfTheSkippedWaves) {
    // The clock starts at 0, so a jump to 45 s passes both ends of the wave but stops short of the
    // first boss at 60 s.
    EXPECT_EQ(Type("gaintimechange 45"), Lines{});
    EXPECT_FLOAT_EQ(Schedule->StageRunningTime(), 45);
    std::int64_t exp = 0;
    // Sums the experience lying on the ground and not yet reserved; the hero is not credited
    // directly.
    for (IStageAcquirableItem* item : TheStage->AcquirableItems())
        if (auto* drop = dynamic_cast<ExpObject*>(item); drop && !drop->IsReserved())
            exp += drop->ExpAmount();
    EXPECT_EQ(exp, 1000);
    EXPECT_EQ(Monsters(), 0);  // the wave itself never came
}

// Answers nothing: the companion needs only what the client already holds.
struct Offline final : IHttpTransport {
    // This is no coroutine, so the exception leaves the call itself and not the returned Task. Any
    // request that was really sent would show up at once.
    Task<HttpResponse> Send(HttpRequest) override { throw HttpRequestException("offline"); }
};

TEST_F(CheatCommandConsoleTest, SpawnsACompanionThatFollowsTheHeroWithThePlayersGuild) {
    // The client is given pointers to these three objects. They are declared before it and so are
    // destroyed after it.
    RecordingLogger logger;
    Offline offline;
    ManualClock clock{DateTime(2026, 3, 4, 9, 0, 0)};
    GameClient client;
    client.Initialize({.Logger = &logger, .Transport = &offline, .Clock = &clock});
    // 600 reputation points lie past the 500 of the first level.
    client.CS().SetGuildInfo(Shared::PublicGuildInfo{.Rank = 3, .ReputationPoint = 600});

    // The console is never handed this client, yet the companion's loadout below has to carry the
    // guild level and rank set on it.
    EXPECT_EQ(Type("spawnhero direraz"), Lines{"Direraz Spawn"});
    ASSERT_EQ(TheStage->PlayerCharacters().size(), 2u);
    // Index 0 is the fixture's hero; the companion is added behind it.
    PlayerCharacter& companion = *TheStage->PlayerCharacters()[1];
    EXPECT_EQ(companion.StaticData().HeroType, Shared::HeroType::Direraz);
    EXPECT_TRUE(companion.IsAIPC());
    EXPECT_EQ(companion.Pos(), Hero->Pos());
    EXPECT_EQ(companion.Loadout().GuildReputationLevel, 2);
    EXPECT_EQ(companion.Loadout().GuildRank, 3);
}

TEST_F(CheatCommandConsoleTest, AddsANamedEffectToTheHero) {
    // Read before the effect is added, so the check below measures the flat gain of 10 and does
    // not depend on the hero's base value.
    const float maxHP = Hero->HeroStats().MaxHP.Value();
    EXPECT_EQ(Type("AddEffect addmaxhp 10"), Lines{});
    EXPECT_EQ(Effects.ConditionalEffects().size(), 1u);
    EXPECT_FLOAT_EQ(Hero->HeroStats().MaxHP.Value(), maxHP + 10);
}

TEST_F(CheatCommandConsoleTest, ClearsTheStageAsARealEndWould) {
    EXPECT_EQ(Type("stageclear"), Lines{});
    // Exactly one result and one report: a clear that ended the stage twice would fail here. Gold
    // and time are the fixed 999, whatever the run really gathered.
    ASSERT_EQ(Recorder.Results, std::vector{StagePlayResult::Cleared});
    ASSERT_EQ(Recorder.Reports.size(), 1u);
    EXPECT_EQ(Recorder.Reports[0].Gold, 999);
    EXPECT_EQ(Recorder.Reports[0].PlayedTime, 999);
}

// What a hero has collected, so that a clear can be seen to report it or not.
void Collect(PlayerCharacter& hero) {
    // The amounts are all different, so a total that took the wrong counter shows up as a wrong
    // number.
    hero.GainGold(70);
    hero.AcquiredRandomEquipmentBox = 3;
    hero.AcquiredRandomEquipmentElement = 4;
    hero.AcquiredMainHeroElement = 5;
    hero.AcquiredSubHeroElement = 6;
    hero.AcquiredEventRouletteTickets = 2;
}

TEST(CheatCommandConsoleClear, ReportsFixedTotalsAndOfARaidOnlyTheKindOfRewardChosen) {
    using Shared::RaidRewardType;
    struct Expected {
        std::int64_t Gold, Gem, Elements, Boxes, MainHeroElements, SubHeroElements, Tickets;
    };
    // Compares every total, including those that must be zero, so a reward leaking into the wrong
    // kind of stage is caught. Kills and quests are zero for each kind of stage tried.
    const auto expect = [](const StageRunTotals& totals, const Expected& e) {
        EXPECT_EQ(totals.Report.Result, StagePlayResult::Cleared);
        EXPECT_EQ(totals.Report.PlayedTime, 999);
        EXPECT_EQ(totals.Report.EliminatedMonsters + totals.Report.EliminatedElites + totals.Report.EliminatedBosses,
                  0);
        EXPECT_EQ(totals.Report.Gold, e.Gold);
        EXPECT_EQ(totals.Report.Gem, e.Gem);
        EXPECT_EQ(totals.Report.RandomEquipmentElements, e.Elements);
        EXPECT_EQ(totals.RandomEquipmentBoxes, e.Boxes);
        EXPECT_EQ(totals.MainHeroElements, e.MainHeroElements);
        EXPECT_EQ(totals.SubHeroElements, e.SubHeroElements);
        EXPECT_EQ(totals.EventRouletteTickets, e.Tickets);
        EXPECT_EQ(totals.CompletedQuests, 0);
    };
    {
        // The braces end each fixture before the next begins. There is one shared console, and a
        // second fixture would destroy the console of the first.
        ConsoleFixture chapter;
        Collect(*chapter.Hero);
        // Gold, gems and elements are fixed numbers here: the 70 gold and 4 elements collected do
        // not appear. Of what the hero collected, only the 2 tickets are reported.
        expect(CheatStageClearTotals(*chapter.TheStage, {}), {999, 9, 3, 0, 0, 0, 2});
    }
    {
        ConsoleFixture defence(StageType::Defence);
        Collect(*defence.Hero);
        // A defence stage reports the fixed gold alone, and even the tickets are dropped.
        expect(CheatStageClearTotals(*defence.TheStage, {}), {999, 0, 0, 0, 0, 0, 0});
    }
    ConsoleFixture raid(StageType::Raid);
    Collect(*raid.Hero);
    // A raid is the reverse of a chapter: it reports what was really collected, but only of the
    // chosen kind. With Gold chosen, the 70 appears and the 3 boxes, 4 elements and 5 main hero
    // elements stay at zero.
    const struct {
        RaidRewardType Chosen;
        Expected Totals;
    } raids[] = {
        {RaidRewardType::Gold, {70, 0, 0, 0, 0, 0, 0}},
        {RaidRewardType::RandomEquipmentBox, {0, 0, 0, 3, 0, 0, 0}},
        {RaidRewardType::RandomEquipmentElement, {0, 0, 4, 0, 0, 0, 0}},
        {RaidRewardType::MainHeroElement, {0, 0, 0, 0, 5, 0, 0}},
    };
    // All rows use the same stage, so working out the totals must not use up what the hero holds.
    for (const auto& c : raids) {
        SCOPED_TRACE(EnumName(c.Chosen));
        expect(CheatStageClearTotals(*raid.TheStage, c.Chosen), c.Totals);
    }
}

TEST_F(CheatCommandConsoleTest, DropsItemBoxesWritesTheHerosStatsAndKnowsEveryNameOfAddEffect) {
    // The stage may already have boxes of its own, so the test compares against the number before
    // the command.
    const std::size_t boxes = TheStage->BreakableItemObjects().size();
    EXPECT_EQ(Type("dropitembox 2"), Lines{});
    EXPECT_EQ(TheStage->BreakableItemObjects().size(), boxes + 2);

    // Cleared so that the stats line found below can only come from this command. Other info lines
    // may stand beside it.
    Logger.Clear();
    EXPECT_EQ(Type("playerstatinfo"), Lines{});
    const Lines infos = Logger.Lines(LogLevel::Info);
    EXPECT_TRUE(std::ranges::any_of(infos, [&](const std::string& line) { return line == Hero->Stats().ToString(); }));

    EXPECT_EQ(Type("clearmainchapter"), Lines{});  // accepted, and nothing more
    EXPECT_EQ(Monsters(), 0);

    const float maxHP = Hero->HeroStats().MaxHP.Value();
    // The three names must each add an effect of their own and not replace one another: 3 effects
    // of 10 give the 30 checked below.
    for (const char* name : {"addgradeeffect", "adddisguiseeffect", "addalchemyeffect"})
        EXPECT_EQ(Type(std::string(name) + " addmaxhp 10"), Lines{}) << name;
    EXPECT_EQ(Effects.ConditionalEffects().size(), 3u);
    EXPECT_FLOAT_EQ(Hero->HeroStats().MaxHP.Value(), maxHP + 30);
}

TEST(CheatCommandConsoleSpawning, SendsItsBatchesOnlyWhileItsStageRuns) {
    // A local fixture instead of TEST_F, since this test tears the stage down halfway through.
    ConsoleFixture run;
    EXPECT_EQ(run.Type("spawnmonstersbytime Primitive_Raptor 10 3"), Lines{});
    ASSERT_EQ(CheatCommandConsole::TimedSpawnJobCount(), 1);
    CheatCommandConsole::UpdateTimedSpawnJobs(0);  // the first batch comes at once, paused or not
    // Three seconds' worth of updates pass while the console is open, and the job must not move on
    // during them.
    for (int i = 0; i < 30; ++i)
        CheatCommandConsole::UpdateTimedSpawnJobs(0.1f);
    CheatCommandConsole::CheatConsoleOnOff(run.TimeScale);
    run.Step();
    // Each batch has 10 / 3 monsters, rounded down to 3.
    EXPECT_EQ(run.Monsters(), 3);  // and no other while the console keeps the stage paused
    for (int i = 0; i < 30; ++i)
        CheatCommandConsole::UpdateTimedSpawnJobs(0.1f);
    run.Step();
    // Three batches of 3 make 9. The remainder of the division is never sent, so the tenth monster
    // does not come, and the finished job removes itself.
    EXPECT_EQ(run.Monsters(), 9);
    EXPECT_EQ(CheatCommandConsole::TimedSpawnJobCount(), 0);

    EXPECT_EQ(run.Type("spawnmonstersbytime Primitive_Raptor 10 0.5"), Lines{});
    CheatCommandConsole::UpdateTimedSpawnJobs(0);
    run.Step();
    EXPECT_EQ(run.Monsters(), 9);  // one batch of none
    CheatCommandConsole::UpdateTimedSpawnJobs(1.1f);
    EXPECT_EQ(CheatCommandConsole::TimedSpawnJobCount(), 0);

    // This job still has batches to send when its stage goes away.
    EXPECT_EQ(run.Type("spawnmonstersbytime Primitive_Raptor 10 5"), Lines{});
    CheatCommandConsole::UpdateTimedSpawnJobs(0);
    run.TheStage->ClearBeforeChangingScene(run.TheStage->RelatedScene());
    run.Controller.reset();
    run.TheStage.reset();
    // The stage is gone by now, so the update has to notice that and drop the job without touching
    // the stage.
    CheatCommandConsole::UpdateTimedSpawnJobs(1.1f);
    EXPECT_EQ(CheatCommandConsole::TimedSpawnJobCount(), 0);
}

}  // namespace
}  // namespace Vexel
