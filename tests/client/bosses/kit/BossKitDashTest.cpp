// The kit's dash: its wind-up, its aim, how long it runs and the shots it fires on the way.
#include <gtest/gtest.h>

#include "client/bosses/kit/BossKitFixture.h"
#include "client/stage/characters/MonsterAnimationController.h"

namespace Vexel {
namespace {

void Dashing(BossSkill& skill) {
    skill.Dash({.Speed = 10, .Duration = 1, .Ready = "dash_ready", .Move = "dash", .Landing = "dash_end"});
}

void DashingWarnedAtFirstFrame(BossSkill& skill) {
    skill.Dash({.Speed = 10,
                .Duration = 1,
                .Ready = "dash_ready",
                .Move = "dash",
                .Landing = "dash_end",
                .WarnsAtFirstFrame = true});
}

// The wind-up's turn and warning come with the skill's start or with its first frame.
TEST_F(BossKitTest, ADashTurnsAndWarnsAsItBeginsOrInItsFirstFrame) {
    static const SkillDefinition atOnce{"Dash", Dashing};
    static const SkillDefinition firstFrame{"DashWarnedLater", DashingWarnedAtFirstFrame};
    for (const bool later : {false, true}) {
        SCOPED_TRACE(later);
        Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
        animator.UpdateBodyDirectionByMoveDirection({1, 0});
        const bool facingRight = animator.IsFlippedX();
        Hero->GetNode().SetPosition({-8, 0});
        const int before = Things();
        StartBossSkill(*TheStage, boss, Hero, later ? firstFrame : atOnce);
        EXPECT_EQ(animator.IsFlippedX() == facingRight, later);
        Frames(1);
        EXPECT_NE(animator.IsFlippedX(), facingRight);
        EXPECT_EQ(Things() - before, 1) << "the lane";
        Seconds(3);
    }
}

TEST_F(BossKitTest, ADashTakesItsAimAtItsFirstMoveAndRunsItsTimeOutPastTheArenasEdge) {
    static const SkillDefinition skill{"Dash", Dashing};
    // The arena's edge is 22 from the centre: the first run ends inside it, the second 3 units beyond it.
    for (const float from : {0.0f, 15.0f}) {
        SCOPED_TRACE(from);
        Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {from, 0});
        Hero->GetNode().SetPosition({from, -5});
        StartBossSkill(*TheStage, boss, Hero, skill);
        Seconds(0.5f);  // the wind-up: the hero steps aside before the move
        Hero->GetNode().SetPosition({30, 0});
        Seconds(3);
        EXPECT_NEAR(boss.Pos().Y, 0, 0.01f);
        EXPECT_NEAR(boss.Pos().X, from + 10, 0.5f);
    }
}

void DashingUnturned(BossSkill& skill) {
    skill.Dash({.Speed = 10,
                .Duration = 1,
                .Ready = "dash_ready",
                .Move = "dash",
                .Landing = "dash_end",
                .Warning = DashWarning::None,
                .TurnsAtWindUp = false});
}

// Through its wind-up a dash faces the hero, or, told not to turn, keeps its old facing until it runs.
TEST_F(BossKitTest, ADashTurnsToTheHeroAtItsWindUpOrOnlyAsItRuns) {
    for (const bool turns : {true, false}) {
        SCOPED_TRACE(turns);
        static const SkillDefinition turning{"Dash", Dashing};
        static const SkillDefinition unturned{"DashUnturned", DashingUnturned};
        Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
        animator.UpdateBodyDirectionByMoveDirection({1, 0});
        const bool facingRight = animator.IsFlippedX();
        Hero->GetNode().SetPosition({-8, 0});
        StartBossSkill(*TheStage, boss, Hero, turns ? turning : unturned);
        Seconds(0.1f);
        EXPECT_EQ(animator.IsFlippedX() != facingRight, turns);
        // Once it runs, it faces the hero either way.
        for (int frame = 0; frame < 100 && boss.Pos().X > -0.5f; ++frame)
            Seconds(0.05f);
        ASSERT_LT(boss.Pos().X, -0.5f);
        EXPECT_NE(animator.IsFlippedX(), facingRight);
        Seconds(3);
    }
}

// How long a dash runs and how often it shoots.
struct ShotPlan {
    float Duration;
    float Period;
    bool ToTheEnd;
};
ShotPlan Plan;

void DashShooting(BossSkill& skill) {
    skill.Dash({.Speed = 1,
                .Duration = Plan.Duration,
                .Ready = "dash_ready",
                .Move = "dash",
                .ShotPeriod = Plan.Period,
                .ShotsToTheEnd = Plan.ToTheEnd,
                .Shot = [](Cast&, Vec2) { Note("shot"); }});
}

TEST_F(BossKitTest, ADashsShotsAreCountedByIndexWithOrWithoutTheRunsEnd) {
    static const SkillDefinition skill{"Shooting", DashShooting};
    const struct {
        ShotPlan Plan;
        std::size_t Shots;
    } cases[] = {
        {{1.5f, 0.3f, false}, 5},  // none at 1.5, though five periods make it
        {{1.5f, 0.5f, false}, 3},  // 0, 0.5 and 1
        {{1.0f, 0.5f, true}, 3},   // the last at the run's very end
        {{1.2f, 0.3f, true}, 5},   // summed moments would overshoot the end and drop the last
        {{1.5f, 0.3f, true}, 6},   // the same
        {{1.0f, 0.75f, true}, 2},  // 0 and 0.75
    };
    for (const auto& c : cases) {
        Journal.clear();
        Plan = c.Plan;
        BossArena arena;
        Monster& boss = arena.SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        StartBossSkill(*arena.TheStage, boss, arena.Hero, skill);
        arena.Seconds(5);
        EXPECT_EQ(Journal.size(), c.Shots) << c.Plan.Duration << " " << c.Plan.Period;
    }
}

std::shared_ptr<const Vec2> DashWay;
bool BetweenCentres = false;

void DashAimed(BossSkill& skill) {
    DashWay = skill.Dash({.Speed = 1, .Duration = 0.5f, .AimsBetweenCentres = BetweenCentres}).Direction;
}

TEST_F(BossKitTest, ADashAimsFromFeetToFeetOrBetweenTheTwoMiddles) {
    static const SkillDefinition skill{"Aimed", DashAimed};
    for (const bool centres : {false, true}) {
        BetweenCentres = centres;
        BossArena arena;
        Monster& boss = arena.SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
        arena.Hero->GetNode().SetPosition({10, 0});
        StartBossSkill(*arena.TheStage, boss, arena.Hero, skill);
        arena.Seconds(1.5f);
        ASSERT_NE(DashWay, nullptr);
        // The boss set out from the origin, so its middle stood its middle's height above it.
        const Vec2 bossMiddle = boss.CenterPos() - boss.Pos();
        const Vec2 expected = centres ? (arena.Hero->CenterPos() - bossMiddle).Normalized() : Vec2{1, 0};
        EXPECT_NEAR(DashWay->X, expected.X, 1e-4f) << centres;
        EXPECT_NEAR(DashWay->Y, expected.Y, 1e-4f) << centres;
    }
    // The two middles stand at different heights over the feet, so the two aims differ.
    EXPECT_GT(std::abs(DashWay->Y), 0.01f);
}

std::vector<Vec2> ShotFrom;

void FiringCharge(BossSkill& skill) {
    skill.Dash({.Speed = 10,
                .Duration = 1,
                .Ready = "dash_ready",
                .Move = "dash",
                .Landing = "dash_end",
                .ShotPeriod = 0.5f,
                .ShotsStrict = false,
                .ShotsBeforeMove = true,
                .Shot = [](Cast& cast, Vec2) { ShotFrom.push_back(cast.Feet()); }});
}

TEST_F(BossKitTest, AChargeFiresWhatIsDueFromWhereItStandsBeforeEachFramesStepAndStopsBeforeItsEnd) {
    static const SkillDefinition skill{"Charge", FiringCharge};
    ShotFrom.clear();
    Monster& boss = SpawnBoss(Golem(), std::make_unique<StillStrategy>(), {0, 0});
    Hero->GetNode().SetPosition({20, 0});
    BossSkill& charge = StartBossSkill(*TheStage, boss, Hero, skill);
    // The run is due 1 s in (the wind-up's length), with shots then and half a second later; each frame steps 0.2.
    UpdateAt(charge, {0.99f, 1.01f, 1.21f, 1.51f, 1.99f, 2.01f});
    ASSERT_EQ(ShotFrom.size(), 2u);
    EXPECT_NEAR(ShotFrom[0].X, 0, 0.001f);
    EXPECT_NEAR(ShotFrom[1].X, 0.4f, 0.001f);
    // Four frames of the run, none at or past its end.
    EXPECT_NEAR(boss.Pos().X, 0.8f, 0.001f);
}

}  // namespace
}  // namespace Vexel
