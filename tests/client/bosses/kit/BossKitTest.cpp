// The boss kit's vocabulary: the shapes of volleys, points, the timing of steps, guards and the strategy.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

std::vector<float> AnglesFrom(Vec2 axis, const std::vector<Vec2>& directions) {
    std::vector<float> angles;
    for (const Vec2 direction : directions)
        angles.push_back(SignedAngle(axis, direction));
    return angles;
}

void ExpectAngles(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 0.001f) << i;
}

TEST(BossDirections, EachFanPlacesItsMembersItsOwnWay) {
    const Vec2 aim{1, 0};
    const struct {
        std::vector<Vec2> Directions;
        std::vector<float> Angles;
    } cases[] = {
        {CentredFan(aim, {.Count = 3, .Sector = 75}), {-25, 0, 25}},
        {CentredFan(aim, {.Count = 6, .Sector = 60}), {-25, -15, -5, 5, 15, 25}},
        {CentredFan(aim, {.Count = 7, .Sector = 150}),
         {-64.2857f, -42.8571f, -21.4286f, 0, 21.4286f, 42.8571f, 64.2857f}},
        // A lone member goes along the aim; a pair stands a quarter of the sector to each side, not half.
        {CentredFan(aim, {.Count = 1, .Sector = 90}), {0}},
        {CentredFan(aim, {.Count = 2, .Sector = 80}), {-20, 20}},
        {FloorFan(aim, {.Count = 5, .Sector = 60}), {-24, -12, 0, 12, 24}},
        // An even floor fan has one more member on the clockwise side.
        {FloorFan(aim, {.Count = 4, .Sector = 105}), {-52.5f, -26.25f, 0, 26.25f}},
        {FloorFan(aim, {.Count = 6, .Sector = 90}), {-45, -30, -15, 0, 15, 30}},
        {LopsidedFan(aim, {.Count = 4, .Sector = 120}), {-60, -30, 0, 30}},
        {EdgeFan(aim, {.Count = 3, .Sector = 90}), {-45, 0, 45}},
        {EdgeFan(aim, {.Count = 1, .Sector = 90}), {0}},
        {SteppedFan(aim, 3, 20), {-20, 0, 20}},
        {Sides(aim), {90, -90}},
    };
    for (const auto& c : cases)
        ExpectAngles(AnglesFrom(aim, c.Directions), c.Angles);
}

TEST(BossDirections, RingsStartStraightUpAndGoCounterClockwise) {
    const std::vector<Vec2> ring = Ring({.Count = 4});
    const Vec2 expected[] = {{0, 1}, {-1, 0}, {0, -1}, {1, 0}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(ring[i].X, expected[i].X, 1e-5f);
        EXPECT_NEAR(ring[i].Y, expected[i].Y, 1e-5f);
    }
    ExpectAngles(AnglesFrom({0, 1}, Ring({.Count = 3, .Offset = 20, .Clockwise = true})), {20, -100, 140});
}

TEST(BossPoints, SummonsBesideTheBossMoveInwardWhereASideLeavesTheArena) {
    const Rect arena{-10, -10, 20, 20};
    const struct {
        Vec2 Boss;
        Vec2 Left, Right;
    } cases[] = {
        {{0, 0}, {-5, 0}, {5, 0}},
        {{-7, 3}, {-7, -2}, {-2, 3}},  // above the middle: down
        {{-7, 0}, {-7, 5}, {-2, 0}},   // on the middle line: up
        {{8, -4}, {3, -4}, {8, 1}},
    };
    for (const auto& c : cases) {
        const SidePoints sides = BesideInside(c.Boss, 5, arena);
        EXPECT_EQ(sides.Left, c.Left);
        EXPECT_EQ(sides.Right, c.Right);
    }
}

// The stage's own rectangle stands about the origin whatever its fence, so a narrow one sends both summons to one spot.
TEST(BossPoints, OnANarrowStageBothSummonsBesideTheBossMoveToOneSpot) {
    const Shared::StageStaticData narrow{.Width = 8, .Height = 30};
    EXPECT_EQ(StageRect(narrow), (Rect{-4, -15, 8, 30}));
    const SidePoints sides = BesideInside({0, 2}, 5, StageRect(narrow));
    EXPECT_EQ(sides.Left, (Vec2{0, -3}));
    EXPECT_EQ(sides.Right, (Vec2{0, -3}));
}

TEST(BossPoints, PointsBeyondTheSidesLieOutsideWithinTheirBandAndReachEverySide) {
    const Rect arena{-10, -5, 20, 10};
    const BeyondTheSides beyond{.Near = 10, .Far = 15, .Overhang = 15};
    Random random(3);
    bool sides[4] = {};
    for (int i = 0; i < 400; ++i) {
        const Vec2 p = PointBeyondASide(arena, beyond, random);
        const bool alongX = p.X >= -25 && p.X <= 25, alongY = p.Y >= -20 && p.Y <= 20;
        const bool left = p.X >= -25 && p.X <= -20 && alongY, right = p.X >= 20 && p.X <= 25 && alongY;
        const bool below = p.Y >= -20 && p.Y <= -15 && alongX, above = p.Y >= 15 && p.Y <= 20 && alongX;
        EXPECT_TRUE(left || right || below || above) << p.X << ", " << p.Y;
        for (const auto& [index, on] : {std::pair{0, left}, {1, right}, {2, below}, {3, above}})
            sides[index] = sides[index] || on;
    }
    EXPECT_TRUE(sides[0] && sides[1] && sides[2] && sides[3]);
}

TEST(BossPoints, SpacedPointsKeepApartWhileThereIsRoomAndStillComeWhenThereIsNone) {
    // Six spots 3.75 apart fit easily in a disc of 10; in a disc of 1 every draw after the first is too near.
    for (int seed = 1; seed <= 20; ++seed) {
        Random random(seed);
        const auto spots = SpacedInDisc({5, -5}, 10, 6, 3.75f, 50, random);
        ASSERT_EQ(spots.size(), 6u);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            EXPECT_LE(Distance(spots[i], {5, -5}), 10.0f);
            for (std::size_t j = 0; j < i; ++j)
                EXPECT_GE(Distance(spots[i], spots[j]), 3.75f);
        }
        const auto crowded = SpacedInDisc({0, 0}, 1, 6, 3.75f, 50, random);
        ASSERT_EQ(crowded.size(), 6u);
        for (const Vec2 spot : crowded)
            EXPECT_LE(Distance(spot, {0, 0}), 1.0f);
    }
}

TEST(BossPoints, ASafeLaneMovesOneOrTwoLanesFromWaveToWave) {
    const struct {
        std::optional<int> Last;
        std::vector<int> Candidates;
    } cases[] = {
        {{}, {0, 1, 2, 3, 4}}, {0, {1, 2}}, {1, {0, 2, 3}}, {2, {0, 1, 3, 4}}, {3, {1, 2, 4}}, {4, {2, 3}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeLaneCandidates(5, c.Last, 2), c.Candidates) << c.Last.value_or(-1);
    std::vector<int> seen(5);
    for (int seed = 1; seed <= 40; ++seed) {
        Random random(seed);
        const std::vector<int> safe = SafeLanes(5, 3, 2, random);
        ASSERT_EQ(safe.size(), 3u);
        ++seen[static_cast<std::size_t>(safe[0])];
        for (std::size_t i = 1; i < safe.size(); ++i) {
            EXPECT_NE(safe[i], safe[i - 1]);
            EXPECT_LE(std::abs(safe[i] - safe[i - 1]), 2);
        }
    }
    // The first wave may leave any lane safe.
    EXPECT_EQ(std::ranges::count(seen, 0), 0);
}

// What the test skills did, in order.
std::vector<std::string> Journal;

void Note(const std::string& line) {
    Journal.push_back(line);
}

class BossKitTest : public testing::Test, public BossArena {
protected:
    BossKitTest() { Journal.clear(); }

    const BossRow& Golem() const { return *FindBoss(MonsterAIType::IceGolemAI); }

    // Runs the skill's updates at the moments given, counted from its start.
    void UpdateAt(BossSkill& skill, std::initializer_list<float> moments) {
        for (const float moment : moments) {
            Journal.push_back(Format("@{0}", moment));
            skill.Update(TheStage.get(), 0.02f, skill.Start() + moment);
        }
    }
};

void StepsOfEveryKind(BossSkill& skill) {
    const float t = skill.Start();
    skill.SetLength(3);
    skill.After(t + 1, [](Cast&) { Note("after 1"); });
    skill.At(t + 1, [](Cast&) { Note("at 1"); });
    skill.At(t + 1, [](Cast&) { Note("at 1 again"); });
    skill.Times({.First = t + 0.5f, .Count = 2, .Period = 1}, [](Cast&, int i) { Note(Format("times {0}", i)); });
    skill.Every({.First = t, .Duration = 1.5f, .Period = 0.5f}, [](Cast&, int i) { Note(Format("every {0}", i)); });
    skill.During({.Start = t + 2, .End = t + 2.5f}, [](Cast&) { Note("during"); });
}

TEST_F(BossKitTest, StepsRunAtOrPastTheirMomentsInTheOrderTheyWereAdded) {
    static const SkillDefinition skill{"Steps", StepsOfEveryKind};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    UpdateAt(running, {0, 0.5f, 1, 1.25f, 1.5f, 2.25f, 2.4f, 2.5f});
    EXPECT_EQ(Journal, (std::vector<std::string>{"@0", "@0.5", "every 0", "times 0", "@1", "every 1", "at 1",
                                                 "at 1 again", "@1.25", "after 1", "every 2", "@1.5", "times 1",
                                                 "@2.25", "every 3", "during", "@2.4", "during", "@2.5"}));
}

void WindowClosingPastItsEnd(BossSkill& skill) {
    skill.SetLength(3);
    skill.During({.Start = skill.Start() + 1, .End = skill.Start() + 2, .ClosingFrame = true, .ClosesPastEnd = true},
                 [](Cast&) { Note("moves"); });
}

// Such a window runs in every frame up to its end, one landing on it included, and once more in the first frame past
// it, however early or late its own first frame comes.
TEST_F(BossKitTest, AWindowThatClosesPastItsEndRunsOnceMoreInTheFirstFramePastIt) {
    static const SkillDefinition skill{"PastEnd", WindowClosingPastItsEnd};
    const struct {
        std::initializer_list<float> Moments;
        std::vector<std::string> Expected;
    } cases[] = {
        {{1.5f, 2, 2.25f, 2.5f}, {"@1.5", "moves", "@2", "moves", "@2.25", "moves", "@2.5"}},
        {{2, 2.25f, 2.5f}, {"@2", "moves", "@2.25", "moves", "@2.5"}},  // the first frame lands on the end
        {{2.25f, 2.5f}, {"@2.25", "moves", "@2.5"}},
    };
    for (const auto& c : cases) {
        Journal.clear();
        Monster& boss = SpawnBoss(Golem());
        BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
        UpdateAt(running, c.Moments);
        EXPECT_EQ(Journal, c.Expected);
        running.End(TheStage.get());
    }
}

void OneShotAFrame(BossSkill& skill) {
    skill.SetLength(3);
    skill.Times({.First = skill.Start() + 0.5f, .Count = 4, .Period = 0.5f, .OnePerFrame = true},
                [](Cast&, int i) { Note(Format("shot {0}", i)); });
}

TEST_F(BossKitTest, ARepeatOfOneRunAFrameMakesUpWhatALongFramePassedOverAndKeepsTheLaterMoments) {
    static const SkillDefinition skill{"OneAFrame", OneShotAFrame};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    UpdateAt(running, {1.2f, 1.22f, 1.24f, 1.5f, 2, 2.02f});
    EXPECT_EQ(Journal, (std::vector<std::string>{"@1.2", "shot 0", "@1.22", "shot 1", "@1.24", "@1.5", "shot 2", "@2",
                                                 "shot 3", "@2.02"}));
}

void StepPastTheEnd(BossSkill& skill) {
    skill.SetLength(1);
    skill.At(skill.Start() + 2, [](Cast&) { Note("lost"); });
}

TEST_F(BossKitTest, AStepLaterThanTheSkillsEndIsReported) {
    static const SkillDefinition skill{"Late", StepPastTheEnd};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.5f);
    EXPECT_TRUE(Journal.empty());
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{"Late: a step at 2 s comes after the skill's end at 1 s."});
}

// Steps that long clips may push past the end, of every kind, beside one written wrong.
void StepsThatMayComeTooLate(BossSkill& skill) {
    const float t = skill.Start();
    skill.SetLength(1);
    skill.After(
        t + 0.5f, [](Cast&) { Note("in time"); }, LateStep::Dropped);
    skill.After(
        t + 2, [](Cast&) { Note("after"); }, LateStep::Dropped);
    skill.At(
        t + 2, [](Cast&) { Note("at"); }, LateStep::Dropped);
    skill.Times({.First = t + 0.9f, .Count = 3, .Period = 0.5f, .IfLate = LateStep::Dropped},
                [](Cast&, int i) { Note(Format("times {0}", i)); });
    skill.Every({.First = t + 0.9f, .Duration = 1, .Period = 0.5f, .IfLate = LateStep::Dropped},
                [](Cast&, int i) { Note(Format("every {0}", i)); });
    skill.AtEachHit(
        Span{.Start = t + 0.5f, .End = t + 2.5f, .Loops = 2, .Period = 1},
        [](Cast&, int i) { Note(Format("hit {0}", i)); }, LateStep::Dropped);
}

void ALateStepAmongThoseThatMayBe(BossSkill& skill) {
    StepsThatMayComeTooLate(skill);
    skill.After(skill.Start() + 3, [](Cast&) { Note("lost"); });
}

TEST_F(BossKitTest, StepsThatSayTheyMayComeTooLateAreDroppedQuietlyAndOnlyTheOthersAreReported) {
    static const SkillDefinition quiet{"Quiet", StepsThatMayComeTooLate}, late{"Late", ALateStepAmongThoseThatMayBe};
    for (const SkillDefinition* skill : {&quiet, &late}) {
        SCOPED_TRACE(skill->Name);
        Journal.clear();
        Monster& boss = SpawnBoss(Golem());
        StartBossSkill(*TheStage, boss, Hero, *skill);
        Seconds(1.5f);
        // A hit without a clip falls at its loop's start.
        EXPECT_EQ(Journal, (std::vector<std::string>{"in time", "hit 0", "times 0", "every 0"}));
        const std::vector<std::string> expected =
            skill == &late ? std::vector<std::string>{"Late: a step at 3 s comes after the skill's end at 1 s."}
                           : std::vector<std::string>{};
        EXPECT_EQ(TakeStageErrors(), expected);
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// A step due at the very end runs only if the last frame comes strictly after it, which is no fault of the skill.
void StepAtTheEnd(BossSkill& skill) {
    skill.SetLength(1);
    skill.After(skill.Start() + 1, [](Cast&) { Note("at the end"); });
}

TEST_F(BossKitTest, AStepDueAtTheVeryEndMayBeLostWithoutAReport) {
    static const SkillDefinition skill{"Edge", StepAtTheEnd};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    UpdateAt(running, {0.5f, 1});
    running.End(TheStage.get());
    EXPECT_EQ(Journal, (std::vector<std::string>{"@0.5", "@1"}));
    EXPECT_TRUE(TakeStageErrors().empty());
}

void HeldShots(BossSkill& skill) {
    skill.SetLength(3);
    skill.HoldWhileTargetDown();
    skill.After(skill.Start() + 0.5f, [](Cast&) { Note("shot 0.5"); });
    skill.After(skill.Start() + 1, [](Cast&) { Note("shot 1"); });
    skill.After(skill.Start() + 2.5f, [](Cast&) { Note("shot 2.5"); });
}

TEST_F(BossKitTest, ASkillThatHoldsWhileItsTargetIsDownRunsTheStepsDueMeanwhileLateAndLosesThosePastItsEnd) {
    static const SkillDefinition skill{"Held", HeldShots};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    UpdateAt(running, {0.6f, 1.2f});
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    UpdateAt(running, {1.4f});
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    UpdateAt(running, {2.6f});
    EXPECT_EQ(Journal, (std::vector<std::string>{"@0.6", "@1.2", "@1.4", "shot 0.5", "shot 1", "@2.6"}));
    running.End(TheStage.get());
    EXPECT_TRUE(TakeStageErrors().empty());
}

// Each straight up from the boss's middle, at a hero who has fallen.
std::vector<std::function<Vec2()>> Fired;
void HomingBodiesAtAFallenHero(BossSkill& skill) {
    static constexpr Homing Thorn{.Body = "Stages/Projectiles/PlantThornRadius0_25",
                                  .Radius = 0.25f,
                                  .Speed = 6,
                                  .HomingPower = 2,
                                  .LifeTime = 8};
    // This one turns only as it comes off a wall, so it flies fast to the top of the arena.
    static constexpr ReflectingHoming Mushroom{
        .Type = AreaEffectType::FirstMateHardReflectionHomingObject, .Radius = 0.5f, .Speed = 40, .LifeTime = 8};
    static constexpr Missile Rocket{.Radius = 0.5f, .Speed = 6, .HomingPower = 2, .LifeTime = 8};
    skill.SetLength(0.5f);
    skill.After(skill.Start(), [](Cast& cast) {
        ASSERT_EQ(cast.Target(), nullptr);
        const auto whereIs = [](const auto& body) { return [&body] { return body.Position(); }; };
        Fired = {whereIs(Fire(cast, Thorn, cast.Center(), {0, 1}, 1)),
                 whereIs(Fire(cast, Mushroom, cast.Center(), {0, 1}, 1)),
                 whereIs(Fire(cast, Rocket, cast.Center(), {0, 1}, 1))};
    });
}

TEST_F(BossKitTest, BodiesFiredAtAFallenHeroHomeOnHimOnceHeIsBackOnHisFeet) {
    static const SkillDefinition skill{"AtTheFallen", HomingBodiesAtAFallenHero};
    Monster& boss = SpawnBoss(Golem());
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    StartBossSkill(*TheStage, boss, Hero, skill);
    Frames(1);
    ASSERT_EQ(Fired.size(), 3u);
    const float startX = Fired[0]().X;
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{10, 2});
    Seconds(1);
    for (const auto& whereIs : Fired)
        EXPECT_GT(whereIs().X - startX, 0.2f) << "turned towards the hero on the right";
    Fired.clear();
}

void GuardedShot(BossSkill& skill) {
    skill.SetLength(2);
    skill.Immune();
    skill.SkipHitAnimation();
    skill.MoveBone("aiming").SetWorldPosition({30, 30});
    skill.After(skill.Start() + 1, [](Cast&) { Note("shot"); });
    skill.OnFinish([](Cast&) { Note("finished"); });
}

TEST_F(BossKitTest, AStunStopsPendingShotsAndGivesEveryGuardBack) {
    static const SkillDefinition skill{"Guarded", GuardedShot};
    Monster& boss = SpawnBoss(Golem());
    auto& rig = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    const Vec2 aimAtRest = rig.FindBone("aiming")->WorldPosition();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(0.5f);
    EXPECT_TRUE(boss.IsImmuneToHit());
    EXPECT_NE(rig.FindBone("aiming")->WorldPosition(), aimAtRest);
    boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 0.5f));
    EXPECT_FALSE(boss.IsImmuneToHit());
    EXPECT_FALSE(boss.AnimationController().IsSkipHitAnimation());
    EXPECT_EQ(rig.FindBone("aiming")->WorldPosition(), aimAtRest);
    Seconds(2);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(BossKitTest, AFinishedSkillRunsItsFinishingStepsAndGivesItsGuardsBack) {
    static const SkillDefinition skill{"Guarded", GuardedShot};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2.2f);
    EXPECT_EQ(Journal, (std::vector<std::string>{"shot", "finished"}));
    EXPECT_FALSE(boss.IsImmuneToHit());
}

void ClipsSetByTheirSteps(BossSkill& skill) {
    skill.SetsClipsBySteps();
    skill.Play("attack_ready");
    skill.Stretch("attack2", 0.5f);
}

// Nothing plays as the skill begins: each clip comes in the first frame past its start, the stretched one at the
// speed that makes it last its time.
TEST_F(BossKitTest, AChainSetByStepsShowsEachClipInTheFramePastItsStart) {
    static const SkillDefinition skill{"ClipsBySteps", ClipsSetByTheirSteps};
    Monster& boss = SpawnBoss(Golem());
    const std::string before = BodyClip(boss);
    ASSERT_NE(before, "attack_ready");
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    EXPECT_EQ(running.Duration(), 1.5f);
    EXPECT_EQ(BodyClip(boss), before);
    const struct {
        float Moment;
        std::string Clip;
    } frames[] = {{0, before}, {0.02f, "attack_ready"}, {1, "attack_ready"}, {1.02f, "attack2"}};
    for (const auto& frame : frames) {
        UpdateAt(running, {frame.Moment});
        EXPECT_EQ(BodyClip(boss), frame.Clip) << frame.Moment;
    }
    EXPECT_FLOAT_EQ(BodyTrack(boss)->TimeScale, BodyTrack(boss)->Clip->Duration / 0.5f);
    EXPECT_FALSE(BodyTrack(boss)->Loop);
}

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

void GroundsMarked(BossSkill& skill) {
    skill.SetLength(2);
    MarkSummonGround(skill, {3, 3}, 0.3f, 2);
}

TEST_F(BossKitTest, ASummonGroundGoesBackAtItsOwnSizeAndStillHoweverTheSkillEnds) {
    static const SkillDefinition skill{"Grounds", GroundsMarked};
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        // The pool hands the skill this very ground, as it was the last put back.
        Engine::Node& ground = ResourcePool::Instance().InstantiateFromResource(ThreeKingdomsSummonGround);
        ResourcePool::Instance().PutBackInstance(ThreeKingdomsSummonGround, ground);
        Monster& boss = SpawnBoss(Golem());
        StartBossSkill(*TheStage, boss, Hero, skill);
        Seconds(0.5f);
        EXPECT_TRUE(ground.IsActive());
        EXPECT_FLOAT_EQ(ground.LocalScale().X, 0.3f);
        EXPECT_EQ(FirstTrackClip(ground), "summon");
        if (cutShort)
            boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 0.5f));
        else
            Seconds(2);
        EXPECT_FALSE(ground.IsActive());
        EXPECT_FLOAT_EQ(ground.LocalScale().X, 1);
        EXPECT_EQ(FirstTrackClip(ground), "");
        Seconds(1);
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

void BouncerWithARider(BossSkill& skill) {
    static constexpr Reflecting Bouncer{
        .Type = AreaEffectType::GrimwaldReflectionObject, .Radius = 0.4f, .Speed = 1, .LifeTime = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& body = Fire(now, Bouncer, now.Center(), {1, 0}, 1);
    RideEvery(now, body, {.First = skill.Start(), .Duration = 1.5f, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, ARiderFiresFromItsBodyLongAfterTheSkillEndedAndStopsWithIt) {
    static const SkillDefinition skill{"Rider", BouncerWithARider};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(0.7f);
    EXPECT_TRUE(boss.Action().IsIdle());
    EXPECT_EQ(TheStage->AliveProjectileCount(), 2);  // at the start and half a second on
    Seconds(2);
    // Four in all: the period's sum reaches the duration's end, which counts.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
}

// A multi-hit ball of a second's life that rings a spark every half second of it: the ring due as it ends falls with
// it, as the lightning ball's, the hammer's and the stone's do.
void RingsOverABallsLife(BossSkill& skill) {
    static constexpr BouncingMultiHit Ball{
        .Body = "Stages/Projectiles/LightningBall2Radius1_5", .Radius = 1.5f, .Speed = 1, .LifeTime = 1};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideEvery(now, ball, {.First = now.Now, .Duration = Ball.LifeTime, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, ARingDueAsItsBallsLifeEndsFallsWithTheBall) {
    static const SkillDefinition skill{"LastRing", RingsOverABallsLife};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2);
    EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 2);  // at 0 and 0.5 s
}

void ShotWithARider(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideEvery(now, ball, {.First = skill.Start(), .Duration = 5, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        Fire(cast, Spark, at, {0, 1}, 1);
    });
}

TEST_F(BossKitTest, AShotsRiderFiresFromWhereTheShotIsUntilTheShotIsSpent) {
    static const SkillDefinition skill{"ShotRider", ShotWithARider};
    Monster& boss = SpawnBoss(Golem());
    const Vec2 from = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.1f);
    // The ball and the sparks of its first three periods, at 0, 0.5 and 1 s; the first two from where the ball was
    // then, risen since at a unit a second.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
    for (const float x : {0.0f, 1.0f})
        EXPECT_EQ(ShotsWithin(from + Vec2{x, 1.1f - x / 2}, 0.2f).size(), 1u) << x;
    // The ball flies its 50 units in 25 s, far past the rider's 5 s: ten periods and the end, then no more.
    Seconds(6);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 12);
}

// Where each bullet of the ring stood as it was handed on.
std::vector<Vec2> RingBullets;

// Four weaving bullets, the first to the left, each leaving 3 units out from the boss's centre.
void FourWeavingBullets(BossSkill& skill) {
    static constexpr Wave Bullet{
        .Flight = {.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2},
        .Frequency = 4,
        .Amplitude = 0.5f};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    Fire(now, {.Bullet = Bullet, .Shape = {.Count = 4, .Offset = 90}, .StartDistance = 3}, now.Center(), 1,
         [](ProjectileObject& bullet) { RingBullets.push_back(bullet.Position()); });
}

TEST_F(BossKitTest, ARingOfWeavingBulletsLeavesInTheRingsOrderFromItsStartDistance) {
    static const SkillDefinition skill{"WeavingRing", FourWeavingBullets};
    RingBullets.clear();
    Monster& boss = SpawnBoss(Golem());
    const Vec2 centre = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    const Vec2 expected[] = {{-3, 0}, {0, -3}, {3, 0}, {0, 3}};
    ASSERT_EQ(RingBullets.size(), std::size(expected));
    for (std::size_t i = 0; i < RingBullets.size(); ++i) {
        EXPECT_NEAR(RingBullets[i].X, centre.X + expected[i].X, 0.001f) << i;
        EXPECT_NEAR(RingBullets[i].Y, centre.Y + expected[i].Y, 0.001f) << i;
    }
    Seconds(0.1f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
}

// A bouncer that drops a ball every half second; each ball, a fifth of a second later, fires a spark from where it
// has got to: riders two deep, both long after the skill.
void RidersTwoDeep(BossSkill& skill) {
    static constexpr Reflecting Bouncer{
        .Type = AreaEffectType::GrimwaldReflectionObject, .Radius = 0.4f, .Speed = 0.5f, .LifeTime = 3};
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 2};
    static constexpr Straight Spark{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& bouncer = Fire(now, Bouncer, now.Center(), {1, 0}, 1);
    RideEvery(now, bouncer, {.First = skill.Start(), .Duration = 1, .Period = 0.5f}, [](Cast& cast, Vec2 at) {
        auto& ball = Fire(cast, Ball, at, {0, 1}, 1);
        RideAt(cast, ball, cast.Now + 0.2f, [](Cast& riding, Vec2 from) { Fire(riding, Spark, from, {-1, 0}, 1); });
    });
}

TEST_F(BossKitTest, ARidersBodyCarriesRidersOfItsOwnThatFireFromWhereThatBodyHasGot) {
    static const SkillDefinition skill{"TwoDeep", RidersTwoDeep};
    Monster& boss = SpawnBoss(Golem());
    const Vec2 from = boss.CenterPos();
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.7f);
    // Balls at 0, 0.5 and 1 s (the end counts), each with its spark 0.2 s on.
    EXPECT_EQ(TheStage->AliveProjectileCount(), 6);
    // The first ball left the bouncer's start a frame in and had risen some 0.4 when its spark left it; the spark
    // has flown left since, a unit a second.
    const float sparkAge = 1.7f - 0.02f - 0.2f - 0.02f;
    EXPECT_EQ(ShotsWithin(from + Vec2{0.01f - sparkAge, 0.44f}, 0.15f).size(), 1u);
    EXPECT_TRUE(boss.Action().IsIdle());
}

// A ball that counts its riders' runs: a fixed count, or a periodic rider whose end is one moment more.
void CountedRiders(BossSkill& skill) {
    static constexpr Straight Ball{.Body = "Stages/Projectiles/BulletSmallRadius0_2", .Radius = 0.2f, .Speed = 1};
    skill.SetLength(0.2f);
    const Cast now = skill.Present();
    auto& ball = Fire(now, Ball, now.Center(), {1, 0}, 1);
    RideTimes(now, ball, {.First = skill.Start(), .Count = 2, .Period = 0.5f},
              [](Cast&, Vec2, int index) { Note(Format("times {0}", index)); });
    RideEvery(now, ball, {.First = skill.Start(), .Duration = 1, .Period = 0.5f}, [](Cast&, Vec2) { Note("every"); });
}

TEST_F(BossKitTest, ACountedRiderRunsItsCountWhereAPeriodicOneAlsoRunsAtItsEnd) {
    static const SkillDefinition skill{"Counted", CountedRiders};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2);
    EXPECT_EQ(Journal, (std::vector<std::string>{"times 0", "every", "times 1", "every", "every"}));
}

// Volleys 0.15 s apart over 2.25 s from the game's first moment, 100 s, where summing the periods as floats lands the
// sixteenth just past the end; those already due run together in the first frame.
void DriftingVolleys(BossSkill& skill) {
    static constexpr float From = 100;
    skill.SetLength(From + 2.5f - skill.Start());
    skill.Every({.First = From, .Duration = 0.15f * 15, .Period = 0.15f},
                [](Cast&, int i) { Note(Format("volley {0}", i)); });
}

TEST_F(BossKitTest, APeriodicRepeatCountsItsRunsByIndexWhateverTheStartTime) {
    EXPECT_EQ(PeriodicCount(0.15f * 15, 0.15f), 16);
    EXPECT_EQ(PeriodicCount(1.2f, 0.4f), 4);
    EXPECT_EQ(PeriodicCount(1.19f, 0.4f), 3);
    EXPECT_EQ(PeriodicCount(0, 0.4f), 1);
    EXPECT_EQ(PeriodicCount(-1, 0.4f), 0);
    static const SkillDefinition skill{"Drift", DriftingVolleys};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(2.6f);
    EXPECT_EQ(Journal.size(), 16u);
    EXPECT_EQ(Journal.back(), "volley 15");
}

TEST_F(BossKitTest, APeriodFromClipsCountsOnlyWhileItIsPositive) {
    static const SkillDefinition skill{"Rings", [](BossSkill& s) { s.SetLength(1); }};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    const struct {
        float Period;
        std::optional<float> Expected;
    } cases[] = {{0.25f, 0.25f}, {1e-6f, 1e-6f}, {0, std::nullopt}, {-0.5f, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(running.PositivePeriod(c.Period, "the rings"), c.Expected) << c.Period;
    EXPECT_EQ(TakeStageErrors(),
              (std::vector<std::string>{"Rings: the rings leaves a period of 0 s, so it is skipped.",
                                        "Rings: the rings leaves a period of -0.5 s, so it is skipped."}));
}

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

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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

}  // namespace
}  // namespace Vexel

namespace Vexel {
namespace {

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

}  // namespace
}  // namespace Vexel
