// The strategy every boss fights under: its cool times, pickers, openings and movers.
#include <gtest/gtest.h>

#include "client/bosses/kit/BossKitFixture.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

// Skills of one second that note when they start.
void NoteA(BossSkill& skill) {
    skill.SetLength(1);
    Note(Format("A {0}", skill.Start()));
}
void NoteB(BossSkill& skill) {
    skill.SetLength(1);
    Note(Format("B {0}", skill.Start()));
}
void NoteC(BossSkill& skill) {
    skill.SetLength(1);
    Note(Format("C {0}", skill.Start()));
}

TEST_F(BossKitTest, TheStrategyWaitsItsCoolTimeFromEachSkillsEndAndNeverRepeatsOneOfThree) {
    static const BossRow row{.Name = "Three",
                             .AIType = MonsterAIType::IceGolemAI,
                             .FirstWait = 2,
                             .CoolTime = 2,
                             .Skills = {{"A", NoteA}, {"B", NoteB}, {"C", NoteC}},
                             .Mover = BossMover::Stand};
    const float spawnedAt = GameTime::Now();
    SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(40);
    ASSERT_GE(Journal.size(), 10u);
    float previousStart = 0;
    for (std::size_t i = 0; i < Journal.size(); ++i) {
        const float start = std::stof(Journal[i].substr(2));
        if (i == 0) {
            EXPECT_GT(start, spawnedAt + 2);
            EXPECT_LT(start, spawnedAt + 2.1f);
        } else {
            EXPECT_NE(Journal[i][0], Journal[i - 1][0]);
            // One second of skill, then the cool time counted from the frame it ended, strictly after it.
            EXPECT_GT(start - previousStart, 3);
            EXPECT_LT(start - previousStart, 3.07f);
        }
        previousStart = start;
    }
}

void NoteOpening(BossSkill& skill) {
    skill.SetLength(3);
    Note(Format("O {0} {1}", skill.Start(), skill.Target() ? "aimed" : "unaimed"));
}

TEST_F(BossKitTest, AnOpeningSkillComesOnceAtTheFirstIdleWithNoTargetAndTheSearchWaitsForItsEnd) {
    static const SkillDefinition opening{"Opening", NoteOpening};
    static const BossRow row{.Name = "Opens",
                             .AIType = MonsterAIType::IceGolemAI,
                             .FirstWait = 2,
                             .CoolTime = 2,
                             .Skills = {{"A", NoteA}},
                             .Mover = BossMover::Stand,
                             .Opening = &opening};
    SpawnBoss(Golem(), CreateBossIdleStrategy(row, true));
    const float appearedAt = GameTime::Now();
    Seconds(10);
    // The hero goes out of reach, so the boss goes back to its idle, and comes back.
    Hero->GetNode().SetPosition({0, 80});
    Seconds(4);
    Hero->GetNode().SetPosition({0, -8});
    Seconds(10);
    ASSERT_GE(Journal.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(Journal, [](const std::string& line) { return line[0] == 'O'; }), 1);
    const float opened = std::stof(Journal[0].substr(2));
    EXPECT_EQ(Journal[0].substr(Journal[0].find(' ', 2) + 1), "unaimed");
    EXPECT_LT(opened - appearedAt, 0.05f);
    // Past the 2 s wait, the first skill comes as the 3 s opening ends.
    const float first = std::stof(Journal[1].substr(2));
    EXPECT_GT(first - opened, 3);
    EXPECT_LT(first - opened, 3.1f);
}

void NoteFollowing(BossSkill& skill) {
    skill.SetLength(0.5f);
    Note(Format("F {0} {1}", skill.Start(), skill.Target() ? "aimed" : "unaimed"));
}

TEST_F(BossKitTest, AnOpeningAtATargetWaitsForOneAndTheFollowingOpeningComesOnceAsItEnds) {
    static const SkillDefinition opening{"Opening", NoteOpening};
    static const SkillDefinition following{"Following", NoteFollowing};
    static const BossRow row{.Name = "OpensAtTarget",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .FirstWait = 2,
                             .CoolTime = 1,
                             .Skills = {{"A", NoteA}},
                             .Mover = BossMover::Stand,
                             .Opening = &opening,
                             .OpeningAtTarget = true,
                             .FollowingOpening = &following};
    // Nobody to fight while the hero lies down.
    const auto down = [this] {
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    };
    const auto up = [this] {
        Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    };
    down();
    SpawnBoss(Golem(), CreateBossIdleStrategy(row, true));
    Seconds(5);
    EXPECT_TRUE(Journal.empty());
    up();
    const float cameAt = GameTime::Now();
    Seconds(10);
    down();
    Seconds(4);
    up();
    Seconds(6);
    ASSERT_GE(Journal.size(), 4u);
    EXPECT_EQ(Journal[0][0], 'O');
    EXPECT_EQ(Journal[0].substr(Journal[0].find(' ', 2) + 1), "aimed");
    const float opened = std::stof(Journal[0].substr(2));
    EXPECT_LT(opened - cameAt, 0.05f);
    // The following opening starts on the first free frame; the boss, long past its wait, hands over in that frame,
    // and its first skill waits for the following one's end.
    ASSERT_EQ(Journal[1][0], 'F');
    EXPECT_EQ(Journal[1].substr(Journal[1].find(' ', 2) + 1), "unaimed");
    const float followed = std::stof(Journal[1].substr(2));
    EXPECT_GE(followed - opened, 2.999f);
    EXPECT_LT(followed - opened, 3.05f);
    EXPECT_EQ(Journal[2][0], 'A');
    EXPECT_GE(std::stof(Journal[2].substr(2)) - followed, 0.499f);
    EXPECT_LT(std::stof(Journal[2].substr(2)) - followed, 0.6f);
    // A fall back to idle opens nothing again.
    for (std::size_t i = 2; i < Journal.size(); ++i)
        EXPECT_EQ(Journal[i][0], 'A') << i;
}

TEST_F(BossKitTest, APickerByDistanceTakesTheLastSkillForAHeroStrictlyNearer) {
    static const BossRow row{.Name = "Near",
                             .AIType = MonsterAIType::EgyptAnubisMaskAI,
                             .Skills = {{"A", NoteA}, {"B", NoteB}},
                             .Picker = BossPicker::ByDistance,
                             .NearDistance = 6,
                             .Mover = BossMover::Stand};
    const struct {
        float Distance;
        char Skill;
    } cases[] = {{5.9f, 'B'}, {6, 'A'}, {9, 'A'}};
    for (const auto& c : cases) {
        Journal.clear();
        Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row), {0, 4});
        Hero->GetNode().SetPosition(boss.Pos() - Vec2{0, c.Distance});
        Seconds(2.5f);
        ASSERT_FALSE(Journal.empty()) << c.Distance;
        EXPECT_EQ(Journal.front()[0], c.Skill) << c.Distance;
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

TEST_F(BossKitTest, TwoSkillsTakenInTurnEachWaitAlsoForItsOwnCoolTimeUpToAndAtItsMoment) {
    // One-second skills, 2 s of common cool time strictly after each end, and 6 s after a skill's own end.
    static const BossRow row{.Name = "Turns",
                             .AIType = MonsterAIType::IceGolemAI,
                             .CoolTime = 2,
                             .SkillCoolTime = 6,
                             .Skills = {{"A", NoteA}, {"B", NoteB}},
                             .Picker = BossPicker::RandomThenAlternating,
                             .Mover = BossMover::Stand};
    SpawnBoss(Golem(), CreateBossIdleStrategy(row));
    Seconds(30);
    ASSERT_GE(Journal.size(), 5u);
    for (std::size_t i = 1; i < Journal.size(); ++i) {
        EXPECT_NE(Journal[i][0], Journal[i - 1][0]);
        const float gap = std::stof(Journal[i].substr(2)) - std::stof(Journal[i - 1].substr(2));
        // The first follows the common pause alone; later each waits for its own 6 s since its last end.
        if (i == 1) {
            EXPECT_GT(gap, 3);
            EXPECT_LT(gap, 3.07f);
        } else {
            // Its own 6 s since it last ended, met in the very frame it is over, or the common pause if later.
            const float sinceOwn = std::stof(Journal[i].substr(2)) - std::stof(Journal[i - 2].substr(2)) - 1;
            EXPECT_GE(sinceOwn, 6 - 0.001f);
            EXPECT_LT(sinceOwn, 6.03f);
            EXPECT_GE(gap, 3);
        }
    }
}

TEST_F(BossKitTest, AStopAndGoBossWalksAndStandsByTurnsThroughItsCoolTime) {
    // One-second skills and a 2 s cool time: the first cool time walks, stands, walks and stands for half a second
    // each, and the next skill comes as it ends.
    static const BossRow row{.Name = "Steps",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .CoolTime = 2,
                             .Skills = {{"A", NoteA}},
                             .Mover = BossMover::StopAndGo};
    Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row), {0, 10});
    Hero->GetNode().SetPosition({0, -10});
    while (Journal.empty())
        Frames(1);
    while (!boss.Action().IsIdle())
        Frames(1);
    const float coolFrom = GameTime::Now();
    const auto walking = [&](float at) {
        while (GameTime::Now() < coolFrom + at)
            Frames(1);
        const Vec2 before = boss.Pos();
        Frames(1);
        return Distance(before, boss.Pos()) > 0.001f;
    };
    EXPECT_TRUE(walking(0.25f));
    EXPECT_FALSE(walking(0.75f));
    EXPECT_TRUE(walking(1.25f));
    EXPECT_FALSE(walking(1.75f));
    EXPECT_EQ(Journal.size(), 1u);
    Seconds(0.3f);
    EXPECT_EQ(Journal.size(), 2u);
}

TEST_F(BossKitTest, AStopAndGoBossBeginsTheNextCoolTimeWithAStopWhenItsSkillCameAsItWalked) {
    // A cool time of 1.25 s ends in the second walk, so the skill comes as it walks; that walk is over by the skill's
    // end, and the next cool time stands first.
    static const BossRow row{.Name = "Steps",
                             .AIType = MonsterAIType::IceGolemAI,
                             .Family = BossFamily::StaticList,
                             .CoolTime = 1.25f,
                             .Skills = {{"A", NoteA}},
                             .Mover = BossMover::StopAndGo};
    Monster& boss = SpawnBoss(Golem(), CreateBossIdleStrategy(row), {0, 10});
    Hero->GetNode().SetPosition({0, -10});
    const auto coolTimeAfterSkill = [&](std::size_t skills) {
        while (Journal.size() < skills)
            Frames(1);
        while (!boss.Action().IsIdle())
            Frames(1);
        return GameTime::Now();
    };
    const auto walking = [&](float from, float at) {
        while (GameTime::Now() < from + at)
            Frames(1);
        const Vec2 before = boss.Pos();
        Frames(1);
        return Distance(before, boss.Pos()) > 0.001f;
    };
    const float first = coolTimeAfterSkill(1);
    EXPECT_TRUE(walking(first, 0.25f));
    EXPECT_FALSE(walking(first, 0.75f));
    EXPECT_TRUE(walking(first, 1.1f));
    const float second = coolTimeAfterSkill(2);
    EXPECT_FALSE(walking(second, 0.25f));
    EXPECT_TRUE(walking(second, 0.75f));
}

TEST_F(BossKitTest, EachFamilyEndsItsFirstWaitAndItsCoolTimeStrictlyAfterOrAtTheirMoment) {
    // Frames of a sixteenth of a second land on the moments exactly. The fight begins in the frame the first wait is
    // over and its first skill comes in the next; each skill lasts 1 s and is followed by 2 s of cool time.
    static constexpr float Tick = 1.0f / 16;
    const struct {
        BossFamily Family;
        bool WaitsStrictly;
        bool CoolsStrictly;
    } cases[] = {
        {BossFamily::InstanceList, true, true},
        {BossFamily::StaticList, false, false},
        {BossFamily::Hybrid, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Family));
        Journal.clear();
        static BossRow row;
        row = BossRow{.Name = "Families",
                      .AIType = MonsterAIType::IceGolemAI,
                      .Family = c.Family,
                      .FirstWait = 2,
                      .CoolTime = 2,
                      .Skills = {{"A", NoteA}},
                      .Mover = BossMover::Stand};
        Monster& boss = SpawnBoss(Golem());
        const float idleFrom = GameTime::Now();
        boss.Controller()->InitializeWith(boss, *TheStage, CreateBossIdleStrategy(row));
        for (int frame = 0; frame < 16 * 11; ++frame) {
            Frame.Step(Tick);
            Hero->RecoverHP(*TheStage, Hero->MaxHP());
        }
        ASSERT_GE(Journal.size(), 3u);
        const float first = 2 + (c.WaitsStrictly ? Tick : 0) + Tick;
        EXPECT_FLOAT_EQ(std::stof(Journal[0].substr(2)) - idleFrom, first);
        for (std::size_t i = 1; i < Journal.size(); ++i)
            EXPECT_FLOAT_EQ(std::stof(Journal[i].substr(2)) - std::stof(Journal[i - 1].substr(2)),
                            1 + 2 + (c.CoolsStrictly ? Tick : 0));
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
