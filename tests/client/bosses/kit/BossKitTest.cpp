// The boss kit's steps: their timing, the chain of clips they set, and the guards a skill gives back.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossKitFixture.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// Runs boss skills on a golem against a hero and checks what they did, down to the frame in which
// a step ran. A skill is a function that receives a BossSkill, gives it a length and adds steps; a
// SkillDefinition pairs it with the name its error reports begin with. Steps mostly write into
// Journal through Note. UpdateAt drives one running skill through chosen moments, counted from its
// start and journalled as @ entries, while Seconds and Frames let the stage run. Fired, Drawn,
// Lanes and StruckArena pass data between a skill function and its test, so they must be set or
// read in that order.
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

// The moments are picked to land on due times and just past them, because the kinds differ there.
// At and Times run in a frame that lands on their moment, while After and Every need a frame
// strictly past it.
TEST_F(BossKitTest, StepsRunAtOrPastTheirMomentsInTheOrderTheyWereAdded) {
    static const SkillDefinition skill{"Steps", StepsOfEveryKind};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    // At 0.5 the run of Every due at 0 comes before the run of Times due at 0.5, though Times was
    // added first: steps of one frame go by due moment. Only equal moments fall back on the order
    // of adding, as at 1.25, where After and the third run of Every are both due at 1.
    UpdateAt(running, {0, 0.5f, 1, 1.25f, 1.5f, 2.25f, 2.4f, 2.5f});
    // The During window from 2 to 2.5 leaves out its end: it runs at 2.25 and 2.4 but not at 2.5.
    EXPECT_EQ(Journal, (std::vector<std::string>{"@0", "@0.5", "every 0", "times 0", "@1", "every 1", "at 1",
                                                 "at 1 again", "@1.25", "after 1", "every 2", "@1.5", "times 1",
                                                 "@2.25", "every 3", "during", "@2.4", "during", "@2.5"}));
}

void WindowClosingPastItsEnd(BossSkill& skill) {
    skill.SetLength(3);
    // The window is 1 to 2. A plain window stays silent in a frame on its end, so the two closing
    // flags together are what give the runs at 2 and at the first frame after it.
    skill.During({.Start = skill.Start() + 1, .End = skill.Start() + 2, .ClosingFrame = true, .ClosesPastEnd = true},
                 [](Cast&) { Note("moves"); });
}

// Such a window runs in every frame up to its end, one landing on it included, and once more in the first frame past
// it, however early or late its own first frame comes.
TEST_F(BossKitTest, AWindowThatClosesPastItsEndRunsOnceMoreInTheFirstFramePastIt) {
    static const SkillDefinition skill{"PastEnd", WindowClosingPastItsEnd};
    // In the last case no frame falls inside the window at all: the skill's first frame is 2.25,
    // and the closing run still comes there, once, with nothing more at 2.5.
    const struct {
        std::initializer_list<float> Moments;
        std::vector<std::string> Expected;
    } cases[] = {
        {{1.5f, 2, 2.25f, 2.5f}, {"@1.5", "moves", "@2", "moves", "@2.25", "moves", "@2.5"}},
        {{2, 2.25f, 2.5f}, {"@2", "moves", "@2.25", "moves", "@2.5"}},  // the first frame lands on the end
        {{2.25f, 2.5f}, {"@2.25", "moves", "@2.5"}},
    };
    // The skill lasts 3 s and no case goes beyond 2.5, so it is still running after its last
    // moment. It is ended by hand before the next case spawns another boss and reads a cleared
    // Journal.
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
    // The shots are due at 0.5, 1, 1.5 and 2. Without OnePerFrame a late frame would fire
    // everything already due together.
    skill.Times({.First = skill.Start() + 0.5f, .Count = 4, .Period = 0.5f, .OnePerFrame = true},
                [](Cast&, int i) { Note(Format("shot {0}", i)); });
}

TEST_F(BossKitTest, ARepeatOfOneRunAFrameMakesUpWhatALongFramePassedOverAndKeepsTheLaterMoments) {
    static const SkillDefinition skill{"OneAFrame", OneShotAFrame};
    Monster& boss = SpawnBoss(Golem());
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    // At 1.2 two shots are due but only shot 0 goes; shot 1 follows at 1.22, and 1.24 has nothing
    // left to make up. Shots 2 and 3 still come at 1.5 and 2, so the catching up doesn't shift the
    // rest of the row.
    UpdateAt(running, {1.2f, 1.22f, 1.24f, 1.5f, 2, 2.02f});
    EXPECT_EQ(Journal, (std::vector<std::string>{"@1.2", "shot 0", "@1.22", "shot 1", "@1.24", "@1.5", "shot 2", "@2",
                                                 "shot 3", "@2.02"}));
}

void StepPastTheEnd(BossSkill& skill) {
    skill.SetLength(1);
    // Due at 2 s in a skill of 1 s, and not marked as a step that may be late, so it has to end in
    // an error.
    skill.At(skill.Start() + 2, [](Cast&) { Note("lost"); });
}

TEST_F(BossKitTest, AStepLaterThanTheSkillsEndIsReported) {
    static const SkillDefinition skill{"Late", StepPastTheEnd};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Seconds(1.5f);
    EXPECT_TRUE(Journal.empty());
    // The report gives both times counted from the skill's start. Comparing the whole list also
    // shows that the step is reported just once.
    EXPECT_EQ(TakeStageErrors(), std::vector<std::string>{"Late: a step at 2 s comes after the skill's end at 1 s."});
}

// Steps that long clips may push past the end, of every kind, beside one written wrong.
void StepsThatMayComeTooLate(BossSkill& skill) {
    // With a length of 1 s, the steps below fall on both sides of the end, so that repeats are cut
    // run by run and not dropped whole.
    const float t = skill.Start();
    skill.SetLength(1);
    skill.After(
        t + 0.5f, [](Cast&) { Note("in time"); }, LateStep::Dropped);
    skill.After(
        t + 2, [](Cast&) { Note("after"); }, LateStep::Dropped);
    skill.At(
        t + 2, [](Cast&) { Note("at"); }, LateStep::Dropped);
    // Due at 0.9, 1.4 and 1.9, so run 0 is kept and the other two are dropped. The Every below has
    // the same three moments: a duration of 1 at a period of 0.5 gives runs at both ends.
    skill.Times({.First = t + 0.9f, .Count = 3, .Period = 0.5f, .IfLate = LateStep::Dropped},
                [](Cast&, int i) { Note(Format("times {0}", i)); });
    skill.Every({.First = t + 0.9f, .Duration = 1, .Period = 0.5f, .IfLate = LateStep::Dropped},
                [](Cast&, int i) { Note(Format("every {0}", i)); });
    // Two loops of 1 s from 0.5 put the hits at 0.5 and 1.5, of which only the first is within the
    // skill.
    skill.AtEachHit(
        Span{.Start = t + 0.5f, .End = t + 2.5f, .Loops = 2, .Period = 1},
        [](Cast&, int i) { Note(Format("hit {0}", i)); }, LateStep::Dropped);
}

void ALateStepAmongThoseThatMayBe(BossSkill& skill) {
    StepsThatMayComeTooLate(skill);
    // This step leaves IfLate at its default, so it alone must be reported, even with dropped
    // steps around it.
    skill.After(skill.Start() + 3, [](Cast&) { Note("lost"); });
}

// The same steps run twice, without and with the unmarked late one. The Journal must come out
// alike both times: the kept steps are due at 0.5, 0.5, 0.9 and 0.9, and equal moments keep the
// order of adding. Only the errors differ.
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
    // The second frame lands exactly on the step's moment, which is not yet past it, and the skill
    // is ended before another frame comes.
    UpdateAt(running, {0.5f, 1});
    running.End(TheStage.get());
    EXPECT_EQ(Journal, (std::vector<std::string>{"@0.5", "@1"}));
    EXPECT_TRUE(TakeStageErrors().empty());
}

void HeldShots(BossSkill& skill) {
    skill.SetLength(3);
    // While the target is down, steps that fall due wait instead of running. The skill's own time
    // goes on, so its end isn't pushed back.
    skill.HoldWhileTargetDown();
    skill.After(skill.Start() + 0.5f, [](Cast&) { Note("shot 0.5"); });
    skill.After(skill.Start() + 1, [](Cast&) { Note("shot 1"); });
    skill.After(skill.Start() + 2.5f, [](Cast&) { Note("shot 2.5"); });
}

// The hero is down at 0.6 and 1.2, when the first two shots fall due, so both run at 1.4 once he
// is up, in their order. He is down again at 2.6, and the skill ends with shot 2.5 still waiting;
// that shot is lost without an error, as it was due before the end at 3.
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
// The skill itself lasts only 0.5 s, but its bodies live for 8, so the test can follow them after
// the skill is over.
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
        // A fallen hero is no target, so the bodies set off without one. A failed ASSERT here
        // leaves only the lambda; Fired then stays short and the size check in the test stops it.
        ASSERT_EQ(cast.Target(), nullptr);
        // The inner function keeps a reference to the body and asks for its position when called,
        // so it follows the flight but must not be called once the body is gone.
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
    // One frame is enough for the step due at the skill's start. The hero must still be down in
    // it, so he gets up only afterwards.
    Frames(1);
    ASSERT_EQ(Fired.size(), 3u);
    // The three bodies start from the same point and fly straight up, so one starting X serves for
    // them all.
    const float startX = Fired[0]().X;
    Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController()));
    // The hero goes 10 to the right of the boss. A body that never turned would keep its X, so any
    // clear gain in X must come from homing.
    Hero->GetNode().SetPosition(boss.CenterPos() + Vec2{10, 2});
    Seconds(1);
    for (const auto& whereIs : Fired)
        EXPECT_GT(whereIs().X - startX, 0.2f) << "turned towards the hero on the right";
    // The functions refer to bodies of this test's stage, so they are let go before it is torn
    // down.
    Fired.clear();
}

// Bodies whose pictures also serve smaller shots, each noted with the scale it is drawn at.
std::vector<std::pair<std::string, float>> Drawn;
// A picture is scaled by Radius over PictureRadius, so that what is drawn covers what hits. A body
// that names no PictureRadius is drawn at scale 1, whatever its Radius.
void BodiesDrawnAtTheirHits(BossSkill& skill) {
    static constexpr Homing Ring{
        .Body = "Stages/Projectiles/LaserBallRadius0_3", .Radius = 1, .Speed = 1, .LifeTime = 8, .PictureRadius = 0.3f};
    static constexpr Homing Plain{
        .Body = "Stages/Projectiles/LaserBallRadius0_3", .Radius = 1, .Speed = 1, .LifeTime = 8};
    static constexpr Reflecting Heart{.Type = AreaEffectType::CaptainLoveDashReflectionObject,
                                      .Radius = 0.7f,
                                      .Speed = 1,
                                      .LifeTime = 8,
                                      .PictureRadius = 0.5f};
    static constexpr SpiralRing Spinners{.Body = "Stages/AreaEffects/Lava_AttackObject",
                                         .Count = 1,
                                         .AttackRadius = 1,
                                         .LifeTime = 8,
                                         .Spiral = {.StartRadius = 1, .RadiusUpSpeed = 1},
                                         .PictureRadius = 0.25f};
    // It stands still, so it bursts into its shards at once.
    static constexpr Splitting Star{.Radius = 0.6f,
                                    .Bounces = false,
                                    .Shards = {.Amount = 2,
                                               .Radius = 0.5f,
                                               .Speed = 1,
                                               .Body = "Stages/Projectiles/StarSmallRadius0_3",
                                               .PictureRadius = 0.3f},
                                    .Body = "Stages/Projectiles/StarRadius0_6"};
    skill.SetLength(0.5f);
    skill.After(skill.Start(), [](Cast& cast) {
        // The star and the spiral ring are not noted in Drawn; the test looks for the shards and
        // the spinner on the stage instead.
        Fire(cast, Star, cast.Center(), {0, 1}, 1, 1);
        Drawn.emplace_back("ring", Fire(cast, Ring, cast.Center(), {0, 1}, 1).GetNode().LocalScale().X);
        Drawn.emplace_back("plain", Fire(cast, Plain, cast.Center(), {0, 1}, 1).GetNode().LocalScale().X);
        Drawn.emplace_back("heart", Fire(cast, Heart, cast.Center(), {0, 1}, 1).GetNode().LocalScale().X);
        FireSpiralRing(cast, Spinners, cast.Center(), false, 1);
    });
}

TEST_F(BossKitTest, ABodyWhosePictureServesSmallerShotsIsDrawnAtItsOwnHit) {
    static const SkillDefinition skill{"DrawnAtTheirHits", BodiesDrawnAtTheirHits};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    Frames(1);
    using Noted = std::vector<std::pair<std::string, float>>;
    // The entries are in firing order: ring, plain, heart. They come to 1 / 0.3, about 3.33, then
    // 1, then 0.7 / 0.5 = 1.4.
    ASSERT_EQ(Drawn.size(), 3u);
    EXPECT_EQ(Drawn[1], (Noted::value_type{"plain", 1}));
    EXPECT_EQ(Drawn[0].first, "ring");
    EXPECT_FLOAT_EQ(Drawn[0].second, 1 / 0.3f);
    EXPECT_FLOAT_EQ(Drawn[2].second, 0.7f / 0.5f);
    // Stays 0 if no spinner is found, which then fails the check for 1 / 0.25 = 4.
    float spinner = 0;
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (auto* body = dynamic_cast<SpinMoveObject*>(&effect))
            spinner = body->GetNode().LocalScale().X;
        return true;
    });
    EXPECT_FLOAT_EQ(spinner, 4);
    // Gives the star time to burst. The shards move at speed 1, so they are still well within 5 of
    // the boss's middle when they are looked up.
    Frames(2);
    std::vector<IStageProjectile*> shards;
    TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(boss.CenterPos(), 5), shards);
    ASSERT_EQ(shards.size(), 2u);
    for (IStageProjectile* shard : shards)
        EXPECT_FLOAT_EQ(dynamic_cast<ProjectileObject&>(*shard).ProjectileBody().Body().LocalScale().X, 0.5f / 0.3f);
    Drawn.clear();
}

// A wave of lanes strikes the odd rows of seven with what it names, each circle where the lane's bands put it.
LaneStrike Lanes;
// The arena as the skill saw it, kept so that the test works out its bands from the same
// rectangle.
Rect StruckArena;
void StrikeTheLanes(BossSkill& skill) {
    skill.SetLength(0.1f);
    // The lanes are struck while the skill is being set up, through a Cast for the present moment,
    // and not from a step.
    const Cast now = skill.Present();
    StruckArena = now.Arena();
    StrikeLanes(now, Lanes);
}

// Once with each kind of hit, the strikes on the stage are compared with the places LaneBands
// gives for the same arena and settings.
TEST_F(BossKitTest, LanesAreStruckDownTheirBandsByWhatTheWaveNames) {
    static const SkillDefinition skill{"Lanes", StrikeTheLanes};
    for (const LaneHit hit : {LaneHit::Missiles, LaneHit::Lightning}) {
        SCOPED_TRACE(static_cast<int>(hit));
        // Set before the skill starts, because the skill function reads it at once.
        Lanes = {.Rows = true, .Inversed = true, .Hit = hit};
        Monster& boss = SpawnBoss(Golem());
        StartBossSkill(*TheStage, boss, Hero, skill);
        Frames(1);
        std::vector<Vec2> expected;
        const std::vector<LaneBand> bands = LaneBands(StruckArena, Lanes);
        // Counted from 0, the odd rows of seven are 1, 3 and 5.
        ASSERT_EQ(bands.size(), 3u);
        for (const LaneBand& band : bands)
            expected.insert(expected.end(), band.Strikes.begin(), band.Strikes.end());
        const std::vector<Vec2> explosions = AreaEffectsOf<ExplosionAreaEffect>();
        const std::vector<Vec2> lightning = AreaEffectsOf<ZeusLightningAreaEffectObject>();
        const std::vector<Vec2>& struck = hit == LaneHit::Lightning ? lightning : explosions;
        EXPECT_TRUE((hit == LaneHit::Lightning ? explosions : lightning).empty());
        // The loop below only finds places that were missed; equal sizes are what rule out strikes
        // too many.
        ASSERT_EQ(struck.size(), expected.size());
        for (const Vec2 at : expected)
            EXPECT_TRUE(std::ranges::any_of(struck, [&](Vec2 s) { return Distance(s, at) < 1e-3f; }))
                << at.X << ", " << at.Y;
        boss.ForceKillSelf(*TheStage);
        // The strikes of this pass must be gone before the next one, which expects none of the
        // other kind on the stage.
        Seconds(5);
    }
}

void GuardedShot(BossSkill& skill) {
    skill.SetLength(2);
    skill.Immune();
    skill.SkipHitAnimation();
    // Far from where the bone rests, so that its return can be told from its never having moved.
    skill.MoveBone("aiming").SetWorldPosition({30, 30});
    skill.After(skill.Start() + 1, [](Cast&) { Note("shot"); });
    skill.OnFinish([](Cast&) { Note("finished"); });
}

// The stun comes at 0.5 s, before the shot due at 1. The guards are checked right after the change
// of action with no frame between, so they must be given back by the change itself and not by a
// later update.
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
    // Runs past both the shot's moment and the skill's length. The empty Journal shows that a
    // skill cut short skips its OnFinish steps as well as its pending ones.
    Seconds(2);
    EXPECT_TRUE(Journal.empty());
}

TEST_F(BossKitTest, AFinishedSkillRunsItsFinishingStepsAndGivesItsGuardsBack) {
    static const SkillDefinition skill{"Guarded", GuardedShot};
    Monster& boss = SpawnBoss(Golem());
    StartBossSkill(*TheStage, boss, Hero, skill);
    // Slightly longer than the skill's 2 s, so that a frame past the end comes and the finishing
    // step runs.
    Seconds(2.2f);
    EXPECT_EQ(Journal, (std::vector<std::string>{"shot", "finished"}));
    EXPECT_FALSE(boss.IsImmuneToHit());
}

// No SetLength here: the clips make up the length. The test expects 1.5 s, which is 1 s of
// attack_ready and the 0.5 s that attack2 is stretched to.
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
    // If the boss already showed attack_ready, the frames below couldn't tell when the skill set
    // it.
    ASSERT_NE(before, "attack_ready");
    BossSkill& running = StartBossSkill(*TheStage, boss, Hero, skill);
    EXPECT_EQ(running.Duration(), 1.5f);
    EXPECT_EQ(BodyClip(boss), before);
    // The frame at 1 lands on the start of attack2 and still shows attack_ready; the change needs
    // a frame past it, here 1.02.
    const struct {
        float Moment;
        std::string Clip;
    } frames[] = {{0, before}, {0.02f, "attack_ready"}, {1, "attack_ready"}, {1.02f, "attack2"}};
    for (const auto& frame : frames) {
        UpdateAt(running, {frame.Moment});
        EXPECT_EQ(BodyClip(boss), frame.Clip) << frame.Moment;
    }
    // Speed is the clip's own length over the wanted time: a clip of 1 s would play at 2 to fit
    // into 0.5 s.
    EXPECT_FLOAT_EQ(BodyTrack(boss)->TimeScale, BodyTrack(boss)->Clip->Duration / 0.5f);
    EXPECT_FALSE(BodyTrack(boss)->Loop);
}

void GroundsMarked(BossSkill& skill) {
    skill.SetLength(2);
    MarkSummonGround(skill, {3, 3}, 0.3f, 2);
}

// One pass lets the skill run out, the other stuns the boss after 0.5 s. Both must return the
// ground inactive and at scale 1, or the 0.3 would stay on it for whoever takes it from the pool
// next.
TEST_F(BossKitTest, ASummonGroundGoesBackAtItsOwnSizeAndStillHoweverTheSkillEnds) {
    static const SkillDefinition skill{"Grounds", GroundsMarked};
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        // The pool hands the skill this very ground, as it was the last put back.
        Engine::Node& ground = ResourcePool::Instance().InstantiateFromResource(ThreeKingdomsSummonGround);
        // The reference is kept after the ground goes back, which lets the test watch the same
        // node through the skill and after it.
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

// Volleys 0.15 s apart over 2.25 s from the game's first moment, 100 s, where summing the periods as floats lands the
// sixteenth just past the end; those already due run together in the first frame.
void DriftingVolleys(BossSkill& skill) {
    static constexpr float From = 100;
    // Counts the length from the skill's own start so that it ends at 102.5 whenever it began,
    // 0.25 s after the last volley at 102.25.
    skill.SetLength(From + 2.5f - skill.Start());
    skill.Every({.First = From, .Duration = 0.15f * 15, .Period = 0.15f},
                [](Cast&, int i) { Note(Format("volley {0}", i)); });
}

// Both ends of the duration count, so the result is the whole periods that fit plus one: 1.2 holds
// three of 0.4 and gives 4, while 1.19 holds two and gives 3. A duration of 0 still has its first
// run, and a negative one has none.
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

// PositivePeriod hands a positive period back as it is, however small, and otherwise returns
// nothing and reports the skill's name, the given label and the period. The caller is then left to
// skip that repeat.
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
    // Two entries for four cases: the accepted periods, 1e-6 among them, leave no report.
    EXPECT_EQ(TakeStageErrors(),
              (std::vector<std::string>{"Rings: the rings leaves a period of 0 s, so it is skipped.",
                                        "Rings: the rings leaves a period of -0.5 s, so it is skipped."}));
}

}  // namespace
}  // namespace Vexel
