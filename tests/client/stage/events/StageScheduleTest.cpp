#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "client/foundation/CameraController.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/scenes/SceneChanger.h"
#include "client/stage/events/StageDifficulty.h"
#include "client/stage/events/StageEventController.h"
#include "client/stage/events/StageEvents.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/objects/StageEnterEffect.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/objects/items/RunPickups.h"
#include "client/stage/runtime/StageObjects.h"
#include "engine/physics/Body.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {
namespace {

using enum CharacterType;
using Shared::StageEventType;

StageEventStaticData Row(StageEventType type, float beginAt, float endAt, float tickPeriod = 0,
                         CharacterType monster = None, int amount = 0, int totalExp = 0) {
    return {.StageNumber = 4,
            .EventType = type,
            .BeginAt = beginAt,
            .EndAt = endAt,
            .MonsterType = monster,
            .Amount = amount,
            .TickPeriod = tickPeriod,
            .RespawnPhasePeriod = 5,
            .MonsterHPWeight = 1,
            .MonsterAttackPowerWeight = 1,
            .TotalExp = totalExp,
            .CameraSize = 14};
}

class StageScheduleTest : public MonsterStageTest {
protected:
    using MonsterStageTest::MonsterStageTest;

    StageEventController& Install(std::vector<StageEventStaticData> rows) {
        auto owned = std::make_unique<StageEventController>(rows, TheStage->StaticData());
        StageEventController& schedule = *owned;
        TheStage->SetSchedule(std::move(owned));
        return schedule;
    }

    // Those that are leaving or dying do not count.
    int MonstersOnStage() const {
        const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
        return static_cast<int>(
            std::count_if(monsters.begin(), monsters.end(), [](Character* c) { return !c->IsDead(); }));
    }
};

TEST_F(StageScheduleTest, OrdersCallsByTimeThenRowThenKindAndCountsWholeTicks) {
    const StageEventController& schedule = Install({
        Row(StageEventType::RushWarning, 5, 5),
        Row(StageEventType::RushWarning, 0, 4.9f, 1),
        Row(StageEventType::BossSpawn, 5, 5, 0, Troy_BossAchilles, 1),
    });
    std::vector<std::string> calls;
    for (const StageEventExecutionInfo& entry : schedule.Entries())
        calls.push_back(Format("{0}:{1}{2}", entry.ExecutingAt, entry.PriorityIndex, entry.CallType));
    // (4.9 - 0) / 1 gives four ticks, the first with the begin; a boss fight has no end of its own.
    EXPECT_EQ(calls, (std::vector<std::string>{"0:1Begin", "0:1Update", "1:1Update", "2:1Update", "3:1Update",
                                               "4.9:1End", "5:0Begin", "5:0End", "5:2Begin"}));
    EXPECT_EQ(schedule.MaxStageTime(), 5);
    EXPECT_EQ(schedule.GetLastBossSpawnTime(), 5);
    EXPECT_EQ(schedule.GetTotalBossAmount(), 1);
}

TEST_F(StageScheduleTest, ClearsTheStageOneSecondAfterItsLastCall) {
    SpawnHero();
    StageEventController& schedule = Install({Row(StageEventType::RushWarning, 2, 3)});
    EXPECT_FALSE(schedule.StartStageTimer(0.05f));  // a fresh start
    RunFor(3.9f);
    EXPECT_FALSE(TheStage->HasStagePlayResult());
    RunFor(0.2f);
    EXPECT_EQ(TheStage->Result(), StagePlayResult::Cleared);
}

TEST_F(StageScheduleTest, AWaveDropsExactlyItsExperienceAndItsLastMonsterTakesTheRest) {
    SpawnHero({0, 0});
    StageEventController& schedule = Install({Row(StageEventType::MonsterSpawn, 0, 4, 1, Primitive_Caveman, 10, 1000)});
    schedule.StartStageTimer(0);
    RunFor(4.1f);
    EXPECT_EQ(MonstersOnStage(), 10);
    TheStage->KillAllMonsterAllianceCharacters();
    EXPECT_EQ(Drops().DroppedExp(), 1000);
    EXPECT_EQ(TheStage->EliminatedMonsters(), 10);
}

TEST_F(StageScheduleTest, AResumedStageReplaysItsLastTenSecondsAndRunsTheLaterCallsOfEventsThatBeganBefore) {
    SpawnHero({0, 0});
    StageEventController& schedule = Install({
        Row(StageEventType::StageEnterInit, std::numeric_limits<float>::lowest(), 0, 0, Primitive_Caveman, 4, 40),
        Row(StageEventType::MonsterSpawn, 50, 102, 0, Primitive_Caveman, 6, 60),
        Row(StageEventType::MonsterSpawn, 95, 101, 0, Primitive_Raptor, 3, 30),
        // A crowd that began before the replay: its ticks call in nobody, but its end reports the experience left.
        Row(StageEventType::AutoRespawnMonster, 60, 101.5f, 0.166f, Primitive_Raptor, 10, 500),
    });
    EXPECT_TRUE(schedule.StartStageTimer(100));
    RunFor(2.5f);
    // The entry ring never comes, the wave that began at 50 ends with nobody left to send, the one from 95 arrives
    // whole.
    EXPECT_EQ(MonstersOnStage(), 3);
    EXPECT_EQ(TheStage->CharactersOf(AllianceType::Monsters).front()->Type, Primitive_Raptor);
    EXPECT_GT(schedule.StageRunningTime(), 101.5f);
    std::vector<std::string> crowdEnds;
    for (const std::string& line : Logger.Lines(LogLevel::Info))
        if (line.find("AutoRespawnMonsterStageEvent") != std::string::npos)
            crowdEnds.push_back(line);
    EXPECT_EQ(crowdEnds, std::vector<std::string>{"AutoRespawnMonsterStageEvent Stage[4] [60] 남은 경험치 500 / 500"});
}

// The landing's burst plays to its end after the show is over, and then its pool has it again for the next entry.
TEST_F(StageScheduleTest, TheEntryShowsBurstPlaysOutAndGoesBackToItsPool) {
    SpawnHero({0, 0});
    StageEventController& schedule = Install(
        {Row(StageEventType::StageEnterInit, std::numeric_limits<float>::lowest(), 0, 0, Primitive_Caveman, 4, 40),
         Row(StageEventType::RushWarning, 30, 30)});
    // The show takes the burst that went back last.
    Node& burst = ResourcePool::Instance().InstantiateFromResource(StageEnterEffect::BOOM_PATH);
    ResourcePool::Instance().PutBackInstance(StageEnterEffect::BOOM_PATH, burst);
    schedule.InitializeStageEnterEvent(*TheStage);
    schedule.StartStageTimer(0);
    RunFor(1.1f);  // landed a second in, and the show ended on the frame after
    ASSERT_GT(schedule.StageRunningTime(), 0);
    EXPECT_EQ(schedule.Pauser(), nullptr);
    EXPECT_TRUE(burst.IsActive()) << "the burst is cut off";
    RunFor(1);
    EXPECT_FALSE(burst.IsActive());
    Node& next = ResourcePool::Instance().InstantiateFromResource(StageEnterEffect::BOOM_PATH);
    EXPECT_EQ(&next, &burst) << "the burst is still held";
    ResourcePool::Instance().PutBackInstance(StageEnterEffect::BOOM_PATH, next);
}

// A run resumed in the middle of a boss row's ticks, past the row's beginning, calls no boss in.
TEST_F(StageScheduleTest, AResumedRunThatMeetsOnlyTheTicksOfABossRowBringsNoBoss) {
    RegisterMonsterAI(MonsterAIType::TroyAchillesAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                       [](Stage&, Monster&, Character&) { return nullptr; });
    });
    SpawnHero({0, 0});
    StageEventController& schedule = Install({Row(StageEventType::BossSpawn, 2, 30, 1, Troy_BossAchilles, 1, 900),
                                              Row(StageEventType::RushWarning, 40, 40)});
    ASSERT_TRUE(schedule.StartStageTimer(20));
    RunFor(2);
    EXPECT_EQ(MonstersOnStage(), 0);
    EXPECT_EQ(schedule.Pauser(), nullptr);
    EXPECT_GT(schedule.StageRunningTime(), 21.5f);
}

TEST_F(StageScheduleTest, TheAutoRespawnCrowdRefillsAfterEveryRemovalNotOnlyDeaths) {
    SpawnHero({0, 0});
    StageEventController& schedule =
        Install({Row(StageEventType::AutoRespawnMonster, 0, 60, 0.166f, Primitive_Caveman, 12, 600)});
    schedule.StartStageTimer(0);
    RunFor(0.5f);
    EXPECT_EQ(MonstersOnStage(), 12);
    TheStage->RemoveAllMonstersOnBossSpawn();
    RunFor(0.5f);
    EXPECT_EQ(MonstersOnStage(), 12);
}

// A boss that holds the clock leaves the calls due in its frame behind. A developer's jump forward from there hands out
// what those calls and the later ones would have given, scattered evenly round the hero, and moves on past them.
TEST_F(StageScheduleTest, AJumpThatGrantsTheSkippedWavesTakesUpTheCallsABossLeftBehind) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    StageEventStaticData wave = Row(StageEventType::MonsterSpawn, 10, 12, 0, Primitive_Caveman, 4, 1000);
    wave.DropItems.assign(400, DropItemType::ItemBox);
    wave.DropItems.push_back(DropItemType::SkillBox);
    wave.DropItems.push_back(DropItemType::ExpS);  // neither box: nothing
    StageEventStaticData last = Row(StageEventType::RushWarning, 300, 300);
    last.CameraSize = 17;
    StageEventController& schedule =
        Install({Row(StageEventType::BossSpawn, 10, 10, 0, Troy_BossAchilles, 1, 900), wave, last});
    schedule.StartStageTimer(0);
    RunFor(10.05f);
    ASSERT_NE(schedule.Pauser(), nullptr);
    ASSERT_GT(schedule.StageRunningTime(), 10);  // the wave's begin, due at 10, is still to run
    const std::set<IStageAcquirableItem*> lyingBefore(TheStage->AcquirableItems().begin(),
                                                      TheStage->AcquirableItems().end());

    ASSERT_TRUE(schedule.Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(*TheStage, 20));
    EXPECT_FLOAT_EQ(schedule.StageRunningTime(), 20);
    EXPECT_FLOAT_EQ(Cameras.TargetOrthographicSize(), 17);
    // The wave's begin and end: twice its experience and twice its boxes. Drops of experience that lie together merge.
    std::int64_t exp = 0;
    std::vector<Vec2> boxes;
    for (IStageAcquirableItem* item : TheStage->AcquirableItems()) {
        if (lyingBefore.contains(item))
            continue;
        if (auto* drop = dynamic_cast<ExpObject*>(item); drop && !drop->IsReserved())
            exp += drop->ExpAmount();
        if (item->ItemType() == DropItemType::SkillBox)
            boxes.push_back(item->Position());
    }
    EXPECT_EQ(exp, 2000);
    EXPECT_EQ(boxes.size(), 2u);
    for (IStageBreakableItem* item : TheStage->BreakableItemObjects())
        if (dynamic_cast<ItemBoxObject*>(item))
            boxes.push_back(item->Position());
    EXPECT_EQ(boxes.size(), 2u + 800u);
    // Between 2 and 10 units off, in directions drawn evenly: as many lie nearer a diagonal as nearer an axis.
    int nearerADiagonal = 0;
    for (Vec2 at : boxes) {
        const Vec2 offset = at - hero.CenterPos();
        EXPECT_GE(offset.Magnitude(), 2 - 1e-3f);
        EXPECT_LE(offset.Magnitude(), 10 + 1e-3f);
        const float degrees = std::fmod(std::atan2(std::abs(offset.Y), std::abs(offset.X)) * 180 / Pi, 90.0f);
        nearerADiagonal += std::abs(degrees - 45) < 22.5f;
    }
    EXPECT_NEAR(static_cast<float>(nearerADiagonal) / static_cast<float>(boxes.size()), 0.5f, 0.05f);
    EXPECT_EQ(MonstersOnStage(), 0);  // the wave itself never came
    // Outside the schedule: refused, nothing moved.
    EXPECT_FALSE(schedule.Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(*TheStage, 300));
    EXPECT_FALSE(schedule.Test_MoveStageRunningTime_And_GainEXP_And_DropItem_Only_Use_CheatCommand(*TheStage, -1));
    EXPECT_FLOAT_EQ(schedule.StageRunningTime(), 20);
}

// Its lots come only on ticks, so a row that has none would stand empty.
TEST_F(StageScheduleTest, TheTestOfEveryMonsterWarnsOfARowWithoutTicks) {
    const struct {
        float TickPeriod;
        bool Warned;
    } cases[] = {{1, false}, {0, true}, {3000, true}};  // over an event of 2000 s
    for (const auto& c : cases) {
        Install({Row(StageEventType::TEST_SpawnAllMonsters, 0, 2000, c.TickPeriod)});
        const Lines expected =
            c.Warned ? Lines{"TEST_SpawnAllMonstersStageEvent는 Update 틱이 없어 몬스터를 소환하지 않습니다. "
                             "TickPeriod를 확인해주세요. Stage[4] [0]"}
                     : Lines{};
        EXPECT_EQ(Logger.Lines(LogLevel::Warn), expected) << c.TickPeriod;
        Logger.Clear();
    }
}

// The stage screen's message popups, held until the test presses their button.
class RecordingSceneUIRoot final : public Component, public ISceneUIRoot {
public:
    void ClearBeforeChangingScene(Scene&) override {}
    void AddErrorMessagePopup(ErrorMessage) override {}
    void AddCommonMessagePopup(const std::string& title, const std::string& message, const std::string& okButtonText,
                               std::function<void()> okButtonAction) override {
        Messages.push_back(title + " / " + message + " / " + okButtonText);
        OnOK = std::move(okButtonAction);
    }
    void AddOKCancelPopup(const std::string&, const std::string&, const std::string&, std::function<void()>,
                          const std::string&, std::function<void()>) override {}

    std::vector<std::string> Messages;
    std::function<void()> OnOK;
};

// The developer's test of every monster: each kind of the data but the goblins and the rocket comes once, fifty
// kinds to a lot, a lot every 30 s; then play stops on a message that leads to the lobby.
TEST_F(StageScheduleTest, TheTestOfEveryMonsterBringsThemFiftyAtATimeAndEndsOnAMessageThatLeadsToTheLobby) {
    auto& screen = EngineGlobal::Scenes()
                       .GetCurrentScene()
                       ->GetNode()
                       .GetScene()
                       .CreateNode(ISceneUIRoot::NodeName)
                       .AddComponent<RecordingSceneUIRoot>();
    // The bosses' own strategies are not part of the stage: those that have none stand still here.
    const std::vector<MonsterAIType> registered = RegisteredMonsterAITypes();
    for (const auto& [type, row] : TheStage->Data().Monsters().Monsters())
        if (std::ranges::find(registered, row.AIType) == registered.end())
            RegisterMonsterAI(row.AIType, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
                return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                               [](Stage&, Monster&, Character&) { return nullptr; });
            });
    PlayerCharacter& hero = SpawnHero({0, 0});
    const float dodgeRate = hero.HeroStats().DodgeRate.Value();
    StageEventController& schedule = Install({Row(StageEventType::TEST_SpawnAllMonsters, 0, 2000, 1)});
    schedule.StartStageTimer(0);
    Step();

    std::vector<CharacterType> everyMonster;
    for (const auto& [type, row] : TheStage->Data().Monsters().Monsters())
        everyMonster.push_back(type);
    std::ranges::sort(everyMonster, std::greater{});
    const auto& event = dynamic_cast<const TEST_SpawnAllMonstersStageEvent&>(*schedule.Events().front());
    EXPECT_EQ(event.MonsterTypes(), everyMonster);
    ASSERT_NE(TheStage->Rocket(), nullptr);
    EXPECT_EQ(TheStage->Rocket()->Type, Defence_Spaceship);
    EXPECT_EQ(TheStage->Rocket()->Alliance(), AllianceType::Players);
    EXPECT_FLOAT_EQ(hero.HeroStats().DodgeRate.Value(), dodgeRate + 1);
    EXPECT_EQ(TheStage->FenceRect(), Rect::FromCenter({0, 0}, {50, 50}));
    EXPECT_EQ(GameTime::Scale(), 3);

    const auto spawnLogs = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : Logger.Lines(LogLevel::Info))
            if (line.starts_with("소환한 몬스터"))
                lines.push_back(line);
        return lines;
    };
    const auto isSkipped = [](CharacterType type) {
        return type == None || type == Special_Gold_Goblin || type == Special_Gem_Goblin || type == Defence_Spaceship ||
               type == Special_EventRuletteTicket_Goblin;
    };
    const std::size_t total = everyMonster.size();
    int lots = 0;
    for (std::size_t from = 0; from < total; from += 50) {
        ++lots;
        const std::size_t to = std::min(from + 50, total);
        ASSERT_EQ(spawnLogs().size(), static_cast<std::size_t>(lots));
        EXPECT_EQ(spawnLogs().back(), Format("소환한 몬스터: {0}/{1}", to, total));
        // This lot came in the frame in which the last was killed (some leave others behind as they die), and is on
        // the arena from the next.
        Step();
        std::map<CharacterType, int> alive;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (!character->IsDead()) {
                ++alive[character->Type];
                const auto& monster = dynamic_cast<const Monster&>(*character);
                EXPECT_FALSE(monster.IsBoss());
                if (std::find(everyMonster.begin() + static_cast<std::ptrdiff_t>(from),
                              everyMonster.begin() + static_cast<std::ptrdiff_t>(to),
                              monster.Type) == everyMonster.begin() + static_cast<std::ptrdiff_t>(to))
                    continue;
                EXPECT_EQ(monster.InitialHPWeight, std::numeric_limits<float>::max());
                EXPECT_FLOAT_EQ(monster.InitialAttackPowerWeight, 0.001f);
                EXPECT_EQ(monster.DropExp, 0);
                EXPECT_TRUE(monster.DropItems.empty());
            }
        for (std::size_t i = from; i < to; ++i)
            EXPECT_EQ(alive[everyMonster[i]] > 0, !isSkipped(everyMonster[i])) << EnumName(everyMonster[i]);
        // Nothing more for 30 s of play, then the next lot or the end.
        RunFor(29.4f / 3);
        EXPECT_EQ(spawnLogs().size(), static_cast<std::size_t>(lots));
        for (int frame = 0;
             frame < 50 && spawnLogs().size() == static_cast<std::size_t>(lots) && screen.Messages.empty(); ++frame)
            Step();
        ASSERT_FALSE(TheStage->Result());
    }
    EXPECT_EQ(lots, static_cast<int>((total + 49) / 50));
    ASSERT_EQ(screen.Messages, Lines{"Test Stage / Success / Good"});
    EXPECT_EQ(GameTime::Scale(), 0);
    for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
        EXPECT_TRUE(character->IsDead());
    EXPECT_EQ(std::ranges::count(Recorder.Calls, "LeaveForLobby Enter Test Stage 성공"), 0);
    screen.OnOK();
    EXPECT_EQ(std::ranges::count(Recorder.Calls, "LeaveForLobby Enter Test Stage 성공"), 1);
    RunFor(1);
    EXPECT_EQ(screen.Messages.size(), 1u);  // once only
}

// The tutorial's first stage.
class FirstStageScheduleTest : public StageScheduleTest {
protected:
    FirstStageScheduleTest() : StageScheduleTest(0, StageType::Chapter, 0) {}
};

TEST_F(FirstStageScheduleTest, ThePlayersFirstRunMeetsStrongerWavesFromNinetySecondsOn) {
    const struct {
        float HighestStageTime;
        float BeginAt;
        int Monsters;
        float HpWeight;
    } cases[] = {
        {0, 90, 13, 12},  // ten, and thirty percent more, twelve times as tough
        {0, 95, 13, 12},  // the last second that counts
        {0, 96, 10, 1},   // too late in the run
        {0, 89, 10, 1},   // too early
        {5, 90, 10, 1},   // the player has played before
    };
    SpawnHero({0, 0});
    for (const auto& c : cases) {
        TheStage->Extension<StageDifficulty>().HighestStageTimeInSeconds = c.HighestStageTime;
        StageEventStaticData wave =
            Row(StageEventType::MonsterSpawn, c.BeginAt, c.BeginAt + 1, 0, Primitive_Caveman, 10, 100);
        wave.StageNumber = 0;
        // Resumed just before the wave, past the opening show.
        StageEventController& schedule = Install(
            {Row(StageEventType::StageEnterInit, std::numeric_limits<float>::lowest(), 0, 0, Primitive_Caveman, 4, 40),
             wave, Row(StageEventType::RushWarning, 500, 500)});
        schedule.StartStageTimer(c.BeginAt - 0.5f);
        RunFor(2);
        const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
        EXPECT_EQ(monsters.size(), static_cast<std::size_t>(c.Monsters)) << c.HighestStageTime << " " << c.BeginAt;
        ASSERT_FALSE(monsters.empty()) << c.BeginAt;
        EXPECT_FLOAT_EQ(dynamic_cast<Monster&>(*monsters.front()).InitialHPWeight, c.HpWeight) << c.BeginAt;
        TheStage->RemoveAllMonstersOnBossSpawn();
        RunFor(1);
        ASSERT_FALSE(TheStage->Result()) << c.BeginAt;
    }
}

TEST_F(StageScheduleTest, ABossHoldsTheClockUntilItDiesAndItsFightEndsOnce) {
    RegisterMonsterAI(MonsterAIType::TroyAchillesAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                       [](Stage&, Monster&, Character&) { return nullptr; });
    });
    SpawnHero({0, 0});
    StageEventController& schedule = Install({
        Row(StageEventType::AutoRespawnMonster, 0, 30, 0.166f, Primitive_Caveman, 5, 100),
        // Ticks of the fight that fall after the boss's death find it over.
        Row(StageEventType::BossSpawn, 2, 4, 0.5f, Troy_BossAchilles, 1, 900),
        Row(StageEventType::RushWarning, 3, 3),
    });
    schedule.StartStageTimer(0);
    RunFor(2.1f);
    EXPECT_EQ(MonstersOnStage(), 0);  // the crowd left for the fight
    RunFor(1.3f);
    ASSERT_EQ(MonstersOnStage(), 1);
    Character& boss = *TheStage->CharactersOf(AllianceType::Monsters).back();
    EXPECT_TRUE(boss.IsBoss());
    RunFor(10);
    EXPECT_NEAR(schedule.StageRunningTime(), 2, 0.05f);
    boss.ForceKillSelf(*TheStage);
    RunFor(1);
    EXPECT_GT(schedule.StageRunningTime(), 2.5f);
    EXPECT_EQ(schedule.Pauser(), nullptr);
    EXPECT_GE(Drops().DroppedExp(), 900);
    EXPECT_EQ(TheStage->EliminatedBosses(), 1);
    // The fight's last ticks find it over and let go of the clock no second time.
    RunFor(1);
    EXPECT_GT(schedule.StageRunningTime(), 3.6f);
}

// The hero's effects hear of the fight as it begins and of the boss in the frame after it came, and the warning rows
// raise their banners and take them down.
TEST_F(StageScheduleTest, ABossFightTellsTheHerosEffectsOfItsComingAndArrivalAndTheWarningRowsRaiseTheirBanners) {
    RegisterMonsterAI(MonsterAIType::TroyAchillesAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                       [](Stage&, Monster&, Character&) { return nullptr; });
    });
    RecordingEffects effects;
    HeroEffects = &effects;
    SpawnHero({0, 0});
    StageEventController& schedule = Install({
        Row(StageEventType::BossWarning, 0.5f, 1.5f),
        Row(StageEventType::BossSpawn, 2, 2, 0, Troy_BossAchilles, 1, 900),
    });
    schedule.StartStageTimer(0);
    RunFor(0.6f);
    EXPECT_EQ(std::ranges::count(Recorder.Calls, "BeginScheduledWarning BossWarning"), 1);
    EXPECT_EQ(std::ranges::count(Recorder.Calls, "EndWarning"), 0);
    RunFor(1.5f);
    EXPECT_EQ(std::ranges::count(Recorder.Calls, "EndWarning"), 1);
    EXPECT_EQ(effects.Calls, std::vector<std::string>{"EnterredIntoBossStageEvent"}) << "the boss is not there yet";
    RunFor(1.3f);
    ASSERT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 1u);
    EXPECT_EQ(std::ranges::count(effects.Calls, "OnBossAppeared"), 1);
    TheStage->CharactersOf(AllianceType::Monsters).back()->ForceKillSelf(*TheStage);
    RunFor(0.1f);
    EXPECT_EQ(std::ranges::count(effects.Calls, "OnBossAppeared"), 1);
}

// On an open stage the Illaro fight is fenced in by a ring, the dire wolf chief's by a taller square and the others'
// by a square of 30, each a little ahead of the hero and each of posts no more than 1.2 apart; the fence comes down
// with the boss.
TEST(OpenStageBossFence, TakesItsShapeAndSizeFromTheBoss) {
    const struct {
        CharacterType Boss;
        Vec2 Size;
        bool Round;
        int Posts;
    } cases[] = {
        {Inca_BossIllaro, {30, 30}, true, 79},                       // 2 pi 15 / 1.2 = 78.5
        {IceAge_BossDireWolfChief, {35, 40}, false, 2 * (30 + 34)},  // 35 / 1.2 = 29.2, 40 / 1.2 = 33.3
        {Troy_BossAchilles, {30, 30}, false, 4 * 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Boss));
        MonsterStageFixture open(2, StageType::Chapter, 2);
        ASSERT_EQ(open.TheStage->StaticData().StageFormType, Shared::StageFormType::Infinite);
        RegisterMonsterAI(open.TheStage->Data().Monsters().Get(c.Boss).AIType,
                          [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
                              return std::make_unique<GenericIdleAIStrategy>(
                                  IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; });
                          });
        const PlayerCharacter& hero = open.SpawnHero({3, -2});
        auto owned = std::make_unique<StageEventController>(
            std::vector{Row(StageEventType::BossSpawn, 1, 1, 0, c.Boss, 1, 0)}, open.TheStage->StaticData());
        StageEventController& schedule = *owned;
        open.TheStage->SetSchedule(std::move(owned));
        schedule.StartStageTimer(0);
        open.RunFor(1.1f);
        EXPECT_EQ(open.TheStage->FenceRect(), Rect::FromCenter(hero.CenterPos() + Vec2{0, 5}, c.Size));
        EXPECT_EQ(open.TheStage->IsFenceRound(), c.Round);
        int posts = 0;
        open.TheStage->ForAllFenceObjects([&](IStageBreakableItem&) { ++posts; });
        EXPECT_EQ(posts, c.Posts);
        open.RunFor(1.3f);
        ASSERT_EQ(open.TheStage->CharactersOf(AllianceType::Monsters).size(), 1u);
        if (Engine::IsKeepingPictures()) {
            CameraController::Current().SetupMainCamera(open.TheStage->RelatedScene(), open.TheStage->WalkableArea(),
                                                        hero.GetNode());
            CameraController::Current().Update();
            CameraController::Current().MainCamera().OrthographicSize = 24;
            Engine::KeepPicture(Engine::CaptureWorld(), "BossFence_" + EnumName(c.Boss));
        }
        open.TheStage->CharactersOf(AllianceType::Monsters).back()->ForceKillSelf(*open.TheStage);
        open.RunFor(0.1f);
        EXPECT_FALSE(open.TheStage->FenceRect());
        posts = 0;
        open.TheStage->ForAllFenceObjects([&](IStageBreakableItem&) { ++posts; });
        EXPECT_EQ(posts, 0);
        EXPECT_EQ(open.TakeStageErrors(), std::vector<std::string>{});
    }
}

// Once the last boss of a stage falls, what lies about far from the hero comes to it: the equipment elements, and in
// a raid the gold and the equipment boxes too. An earlier boss's fall leaves everything lying.
class LastBossLeftoversTest : public testing::TestWithParam<StageType>, public MonsterStageFixture {
protected:
    LastBossLeftoversTest() : MonsterStageFixture(4, GetParam(), GetParam() == StageType::Chapter ? 1 : -1) {}
};

TEST_P(LastBossLeftoversTest, TheLastBossesFallBringsTheHeroTheLeftoversOfItsKind) {
    RegisterMonsterAI(MonsterAIType::TroyAchillesAI, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
        return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                       [](Stage&, Monster&, Character&) { return nullptr; });
    });
    SpawnHero({0, 0});
    const bool raid = GetParam() == StageType::Raid;
    using Shared::DropItemType;
    const struct {
        DropItemType Type;
        int CollectedAtTheEnd;
    } cases[] = {
        {DropItemType::RandomEquipmentElement, 1},
        {DropItemType::Gold, raid ? 1 : 0},
        {DropItemType::RandomEquipmentBox, raid ? 1 : 0},
        {DropItemType::MainHeroElement, 0},
        {DropItemType::ExpS, 0},
    };
    std::vector<TestPickup*> pickups;
    for (int i = 0; i < std::ssize(cases); ++i)
        pickups.push_back(&DropPickup({12, 2.0f * i}, cases[i].Type));
    auto owned = std::make_unique<StageEventController>(
        std::vector{Row(StageEventType::BossSpawn, 2, 2, 0, Troy_BossAchilles, 1, 0),
                    Row(StageEventType::BossSpawn, 3, 3, 0, Troy_BossAchilles, 1, 0)},
        TheStage->StaticData());
    StageEventController& schedule = *owned;
    TheStage->SetSchedule(std::move(owned));
    schedule.StartStageTimer(0);
    // Each boss comes 1.2 s after its row's second.
    const auto killTheBossAfter = [&](float seconds) {
        RunFor(seconds);
        ASSERT_EQ(TheStage->CharactersOf(AllianceType::Monsters).size(), 1u);
        TheStage->CharactersOf(AllianceType::Monsters).back()->ForceKillSelf(*TheStage);
        RunFor(0.1f);
    };
    killTheBossAfter(3.5f);
    for (const TestPickup* pickup : pickups)
        EXPECT_EQ(pickup->Acquired, 0) << EnumName(pickup->Type) << " after the first boss";
    killTheBossAfter(2.5f);
    ASSERT_EQ(TheStage->EliminatedBosses(), 2);
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(pickups[i]->Acquired, cases[i].CollectedAtTheEnd) << EnumName(cases[i].Type);
    // Off the floor, so that no one picks them up a second time.
    for (int i = 0; i < std::ssize(cases); ++i)
        EXPECT_EQ(std::ranges::count(TheStage->AcquirableItems(), pickups[i]), 1 - cases[i].CollectedAtTheEnd)
            << EnumName(cases[i].Type);
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, LastBossLeftoversTest, testing::Values(StageType::Chapter, StageType::Raid),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

// A chapter whose run was cut off at 100 s goes on from there on a fresh stage: no entry show, the last ten seconds'
// waves again, and on to its clearing.
TEST(ResumedChapter, GoesOnFromItsSavedTimeToTheEnd) {
    MonsterStageFixture resumed(4, StageType::Chapter, 4);
    for (MonsterAIType boss :
         {MonsterAIType::TroyAchillesAI, MonsterAIType::TroyAresAI, MonsterAIType::TroyTrojanHorseAI,
          MonsterAIType::TroyGreekGeneralAI, MonsterAIType::TroyZeusAI})
        RegisterMonsterAI(boss, [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
            return std::make_unique<GenericIdleAIStrategy>(IdleRecord{},
                                                           [](Stage&, Monster&, Character&) { return nullptr; });
        });
    PlayerCharacter& hero = resumed.SpawnHero({0, 0});
    hero.Stats().MaxHP.SetBaseValue(1e9f);
    StageEventController& schedule = StageEventController::Start(*resumed.TheStage, 100);
    resumed.Step();
    EXPECT_GE(schedule.StageRunningTime(), 100);
    EXPECT_EQ(resumed.TheStage->EliminatedMonsters(), 0);  // the entry ring never came
    int bosses = 0;
    for (const float end = GameTime::Now() + 1000; GameTime::Now() < end && !resumed.TheStage->HasStagePlayResult();) {
        resumed.Step();
        hero.RecoverHP(*resumed.TheStage, hero.MaxHP());
        for (Character* monster : resumed.TheStage->CharactersOf(AllianceType::Monsters))
            if (monster->IsBoss() && !monster->IsDead()) {
                monster->ForceKillSelf(*resumed.TheStage);
                ++bosses;
            }
    }
    EXPECT_EQ(resumed.TheStage->Result(), StagePlayResult::Cleared);
    // Those of 120, 180, 240, 300 and 360 s; the one of 60 s fell in the part that was played before.
    EXPECT_EQ(bosses, 5);
    EXPECT_EQ(resumed.TakeStageErrors(), std::vector<std::string>{});
}

// A dungeon's hero waits out of sight, out of the player's hands and too heavy to be pushed, until its boss comes; then
// it flies in by air and is the player's again.
TEST(DungeonEntrance, TheHeroWaitsUnmovedAndComesInByAirWithItsBoss) {
    MonsterStageFixture dungeon(3001, StageType::Dungeon, -1);
    RegisterMonsterAI(MonsterAIType::Dungeon_Boss_MammothChiefAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
                          return std::make_unique<GenericIdleAIStrategy>(
                              IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; });
                      });
    PlayerCharacter& hero = dungeon.SpawnHero({0, 0});
    hero.Stats().MaxHP.SetBaseValue(1e9f);
    StageEventController::Start(*dungeon.TheStage);
    const auto controls = [&] {
        std::vector<std::string> found;
        for (const std::string& call : dungeon.Recorder.Calls)
            if (call.starts_with("HeroControl"))
                found.push_back(call);
        return found;
    };
    dungeon.RunFor(1);
    EXPECT_EQ(controls(), std::vector<std::string>{"HeroControlOff"});
    EXPECT_FLOAT_EQ(hero.RigidBody().Mass, PlayerCharacter::MAX_RIGIDBODY_MASS);
    EXPECT_FALSE(hero.Body().IsActive());
    const auto& monsters = dungeon.TheStage->CharactersOf(AllianceType::Monsters);
    const auto bossIsThere = [&] {
        return std::any_of(monsters.begin(), monsters.end(), [](Character* c) { return c->IsBoss(); });
    };
    for (const float end = GameTime::Now() + 60; GameTime::Now() < end && !bossIsThere();)
        dungeon.Step();
    ASSERT_TRUE(bossIsThere());
    EXPECT_EQ(controls(), (std::vector<std::string>{"HeroControlOff", "HeroControlOn"}));
    EXPECT_FLOAT_EQ(hero.RigidBody().Mass, PlayerCharacter::DEFAULT_RIGIDBODY_MASS);
    EXPECT_TRUE(hero.Body().IsActive());
    EXPECT_EQ(hero.GetEntryStatus(), EntryStatus::Entering);
    dungeon.RunFor(0.5f);
    EXPECT_EQ(hero.GetEntryStatus(), EntryStatus::Entered);
    EXPECT_EQ(dungeon.TakeStageErrors(), std::vector<std::string>{});
}

// The first dungeon gives its boss 120 s; the hero, out of sight until the boss comes, falls when they run out.
TEST(DungeonTimeAttack, KillsTheHeroWithoutARevivalWhenTheBossOutlivesItsTimer) {
    MonsterStageFixture dungeon(3001, StageType::Dungeon, -1);
    RegisterMonsterAI(MonsterAIType::Dungeon_Boss_MammothChiefAI,
                      [](Monster&, std::unique_ptr<MonsterAIBlackboardBase>) {
                          return std::make_unique<GenericIdleAIStrategy>(
                              IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; });
                      });
    PlayerCharacter& hero = dungeon.SpawnHero({0, 0});
    hero.Stats().MaxHP.SetBaseValue(1e9f);  // outlasts the waves before the boss
    StageEventController::Start(*dungeon.TheStage);
    const auto runFor = [&](float seconds) {
        for (const float end = GameTime::Now() + seconds; GameTime::Now() < end;) {
            dungeon.Step();
            hero.RecoverHP(*dungeon.TheStage, hero.MaxHP());
        }
    };
    runFor(47);
    const auto& monsters = dungeon.TheStage->CharactersOf(AllianceType::Monsters);
    ASSERT_TRUE(
        std::any_of(monsters.begin(), monsters.end(), [](Character* c) { return c->IsBoss() && !c->IsDead(); }));
    EXPECT_TRUE(hero.Body().IsActive());
    runFor(110);
    EXPECT_FALSE(hero.IsDead());
    runFor(12);
    EXPECT_TRUE(hero.IsDead());
    EXPECT_EQ(dungeon.TheStage->Result(), StagePlayResult::Failed);
    EXPECT_EQ(std::count(dungeon.Recorder.Calls.begin(), dungeon.Recorder.Calls.end(), "AskResurrection"), 0);
}

}  // namespace
}  // namespace Vexel
