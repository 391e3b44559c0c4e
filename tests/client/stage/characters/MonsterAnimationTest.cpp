/*
 * Drives animation controllers on a real rig and checks which clip plays, how fast, which way the
 * body faces and how it is tinted. The fixture makes a body node with a rig and a renderer in the
 * stage's scene and puts a controller on top, without any monster. Stage time moves through the
 * fixture's stepping, and the tint tests then call the controller's Update by hand to bring its
 * colours up to date. Clip lookup and the hero's running pace are checked through static
 * functions.
 */
#include "client/stage/support/StageTest.h"

#include "client/foundation/ResourcePool.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"

namespace Vexel {
namespace {

class MonsterAnimationTest : public StageTest {
protected:
    // Makes a new body and controller on each call. The new controller replaces the one held by
    // the fixture, so a reference from an earlier call dangles afterwards. The facing is written
    // to the rig before the controller is built, which lets a test start from a mirrored body.
    SkeletalMonsterAnimationController& Controller(bool isBoss = false, float facing = 1) {
        Node& body = TheStage->RelatedScene().CreateNode("Body");
        auto& rig = body.AddComponent<Rig>(
            ResourcePool::Instance().LoadResource<RigDefinition>("Stages/Monsters/Primitive_Caveman"));
        rig.ScaleX = facing;
        auto& renderer = body.AddComponent<RigRenderer>(rig);
        _controller = std::make_unique<SkeletalMonsterAnimationController>(rig, &renderer, isBoss,
                                                                           CharacterType::Primitive_Caveman);
        return *_controller;
    }
    std::unique_ptr<SkeletalMonsterAnimationController> _controller;
};

TEST_F(MonsterAnimationTest, AHitWhileWalkingPlaysOnceThenWalksOn) {
    SkeletalMonsterAnimationController& animator = Controller();
    animator.PlayMoveInfinitely({1, 0});
    EXPECT_TRUE(animator.IsPlayingMovement());
    // The hit interrupts the walk and no one asks for the walk again, so the controller itself has
    // to return to it within 0.3 s.
    animator.PlayHitted(true);
    EXPECT_EQ(animator.GetCurrentAnimation(), animator.FindAnimation("hitted"));
    RunFor(0.3f);
    EXPECT_TRUE(animator.IsPlayingMovement());
}

// The art faces left, so a walk to the right mirrors it; straight up or down it faces left.
TEST_F(MonsterAnimationTest, FacesTheWayItWalksWhicheverWayItFacedWhenMade) {
    const struct {
        Vec2 Way;
        float Facing;
    } walk[] = {{{-1, 0}, 1}, {{1, 0}, -1}, {{1, 1}, -1}, {{0, 1}, 1}, {{1, 0}, -1}};
    // Both starting directions must give the same results: the facing is set outright, not by
    // flipping what was there. The step straight up follows one to the right, so it also shows
    // that the mirrored facing is not kept.
    for (const float made : {1.0f, -1.0f}) {
        SkeletalMonsterAnimationController& animator = Controller(false, made);
        for (const auto& step : walk) {
            animator.UpdateBodyDirectionByMoveDirection(step.Way);
            EXPECT_EQ(animator.Body().ScaleX, step.Facing) << "made facing " << made << ", walking x " << step.Way.X;
        }
    }
}

TEST_F(MonsterAnimationTest, AShortAttackPlaysAtNormalSpeedThenIdles) {
    SkeletalMonsterAnimationController& animator = Controller();
    // The time given, 5, is longer than the clip, yet the clip is not stretched to fill it: it
    // runs at scale 1 and is over within 1.2 s.
    animator.PlayAttackForce(5);
    EXPECT_FLOAT_EQ(animator.Body().GetCurrent(3)->TimeScale, 1);
    RunFor(1.2f);
    EXPECT_EQ(animator.GetCurrentAnimation(), animator.FindAnimation("idle"));
    // This variant does stretch the clip. Its scale is the clip's length over the time given, so a
    // clip of 1 s would run at 0.5 to last 2 s.
    animator.PlayAttackForceSlowwing(2);
    EXPECT_FLOAT_EQ(animator.Body().GetCurrent(3)->TimeScale, animator.AttackAnimationDuration() / 2);
}

TEST_F(MonsterAnimationTest, AHitFlashesWhiteAndFaintlyOnBosses) {
    SkeletalMonsterAnimationController& monster = Controller(false);
    monster.BeginHittedBodyEffect(false);
    EXPECT_FLOAT_EQ(monster.FillPhase(), 0.55f);
    // The flash starts at 0.55 and rises to 0.95 on the next frame; both the step and the Update
    // are needed to see it.
    Step();
    monster.Update();
    EXPECT_FLOAT_EQ(monster.FillPhase(), 0.95f);
    RunFor(0.2f);
    monster.Update();
    EXPECT_FLOAT_EQ(monster.FillPhase(), 0) << "the tint clears when the flash ends";
    EXPECT_FLOAT_EQ(monster.Body().FillPhase, 0);

    // The faint tint follows the argument, as this controller was made as an ordinary monster.
    monster.BeginHittedBodyEffect(true);
    EXPECT_FLOAT_EQ(monster.FillPhase(), 0.05f);
}

TEST_F(MonsterAnimationTest, ABurnReturnsWhenAHitFlashEnds) {
    SkeletalMonsterAnimationController& monster = Controller();
    monster.BeginBurnBodyEffect(2);
    // The flash covers the burn without ending it. After 0.2 s the flash is over while the burn of
    // 2 s still runs, so its red has to come back, not a clear body.
    monster.BeginHittedBodyEffect(false);
    RunFor(0.2f);
    monster.Update();
    EXPECT_FLOAT_EQ(monster.FillPhase(), 0.55f);
    EXPECT_EQ(monster.FillColor(), (Color{1, 0, 0, 1}));
}

TEST_F(MonsterAnimationTest, FindsTheEventsOfAClipByName) {
    SkeletalMonsterAnimationController& animator = Controller();
    const RigClip* attack = animator.FindAnimation("attack");
    // The list starts with a null entry to show that the search empties it before filling it, even
    // when nothing is found.
    std::vector<const RigEvent*> events{nullptr};
    CharacterAnimationController::FindAllEventsInAnimationTimeline(attack, "hit", events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FLOAT_EQ(events[0]->Time, SkeletalMonsterAnimationController::FindHitTime(attack));
    CharacterAnimationController::FindAllEventsInAnimationTimeline(attack, "absent", events);
    EXPECT_TRUE(events.empty()) << "what was there before is gone";
    EXPECT_EQ(CharacterAnimationController::FindEventInAnimationTimeline(nullptr, "hit"), nullptr);
}

TEST(PCAnimationController, RunsAtAPaceThatFollowsThePush) {
    // The scale does not simply grow with the push: 0.75 gives 1.3, but 0.8 gives 0.8, so the rule
    // changes somewhere between those two.
    const struct { float Speed, Scale; } cases[] = {{0.5f, 0.8f}, {0.1f, 0.3f}, {0.75f, 1.3f}, {0.8f, 0.8f}, {1, 1}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PCAnimationController::RunTimeScale(c.Speed), c.Scale) << c.Speed;
}

}  // namespace
}  // namespace Vexel
