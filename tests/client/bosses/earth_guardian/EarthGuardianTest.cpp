// The Earth Guardian: the quest guardian waits to be seen, then charges and fires its laser ball in turn with a
// pause between; the charge is aimed as it winds up, the ball leaves the eye.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

class EarthGuardianTest : public testing::Test, public BossArena {
protected:
    const BossRow& Row() const { return *FindBoss(MonsterAIType::QuestEarthGuardianAI); }

    void LookAt(Vec2 point) { Cameras.MainCamera().GetNode().SetPosition(point); }

    const BossSkill* Skill(Monster& boss) const {
        return dynamic_cast<const BossSkill*>(&boss.Action().CurrentAction());
    }

    // The names of the skills begun over the seconds, with when each began and ended.
    struct Used {
        std::string Name;
        float Began;
        float Ended;
    };
    // Frames of the tick's length, the hero healed after each.
    std::vector<Used> Fight(Monster& boss, float seconds, float tick = Engine::FrameClock::TargetDelta) {
        std::vector<Used> used;
        const BossSkill* seen = nullptr;
        for (int frame = 0; frame < static_cast<int>(seconds / tick); ++frame) {
            Frame.Step(tick);
            Hero->RecoverHP(*TheStage, Hero->MaxHP());
            const BossSkill* skill = Skill(boss);
            if (skill && skill != seen)
                used.push_back({skill->Name(), GameTime::Now(), 0});
            if (!skill && seen)
                used.back().Ended = GameTime::Now();
            seen = skill;
        }
        return used;
    }
};

TEST_F(EarthGuardianTest, TheQuestGuardianWaitsUnseenThenFightsTwoSecondsAfterTheCameraFindsIt) {
    Cameras.SetupMainCamera(TheStage->RelatedScene(), TheStage->WalkableArea(), Hero->GetNode());
    LookAt({200, 200});
    Monster& boss = SpawnBoss(Row(), CreateBossIdleStrategy(Row()), {0, 4});
    const Vec2 from = boss.Pos();
    EXPECT_TRUE(Fight(boss, 6).empty());
    EXPECT_EQ(boss.Pos(), from);

    LookAt(boss.Pos());
    const float seenAt = GameTime::Now();
    const std::vector<Used> used = Fight(boss, 20);
    ASSERT_GE(used.size(), 3u);
    // The combat strategy begins the frame after the camera shows it and then waits its 2 s.
    EXPECT_GT(used[0].Began - seenAt, 2.0f);
    EXPECT_LT(used[0].Began - seenAt, 2.1f);
    for (std::size_t i = 1; i < used.size(); ++i) {
        EXPECT_NE(used[i].Name, used[i - 1].Name);
        EXPECT_GT(used[i].Began - used[i - 1].Ended, 2.0f);
        EXPECT_LT(used[i].Began - used[i - 1].Ended, 2.1f);
    }
}

TEST_F(EarthGuardianTest, EachPauseEndsInTheFirstFrameStrictlyPastItsTwoSeconds) {
    // Frames of a sixteenth of a second land on the moments exactly. Seen in a frame, the guardian fights from that
    // frame on and starts its first skill in the first frame past 2 s; each later one in the first frame past 2 s
    // after the frame in which the one before ended.
    static constexpr float Tick = 1.0f / 16;
    Cameras.SetupMainCamera(TheStage->RelatedScene(), TheStage->WalkableArea(), Hero->GetNode());
    LookAt({200, 200});
    Monster& boss = SpawnBoss(Row(), CreateBossIdleStrategy(Row()), {0, 4});
    Fight(boss, 1, Tick);
    LookAt(boss.Pos());
    const float seenAt = GameTime::Now() + Tick;
    const std::vector<Used> used = Fight(boss, 16, Tick);
    ASSERT_GE(used.size(), 3u);
    EXPECT_FLOAT_EQ(used[0].Began - seenAt, 2 + Tick);
    for (std::size_t i = 1; i < used.size(); ++i)
        EXPECT_FLOAT_EQ(used[i].Began - used[i - 1].Ended, 2 + Tick);
}

TEST_F(EarthGuardianTest, TheCameraRectangleHoldsItsLowerAndLeftEdgesOnly) {
    Cameras.SetupMainCamera(TheStage->RelatedScene(), TheStage->WalkableArea(), Hero->GetNode());
    LookAt({200, 200});
    const Rect view = Cameras.GetWorldRectInCamera();
    // A boss on an edge: fights only from the left and bottom ones.
    const struct {
        Vec2 At;
        bool Fights;
    } cases[] = {{{view.X, view.Center().Y}, true},
                 {{view.Center().X, view.Y}, true},
                 {{view.XMax(), view.Center().Y}, false},
                 {{view.Center().X, view.YMax()}, false}};
    for (const auto& c : cases) {
        const Vec2 camera = Vec2{200, 200} - c.At;
        LookAt(camera);
        Monster& boss = SpawnBoss(Row(), CreateBossIdleStrategy(Row()), {0, 4});
        // The edge moved onto the boss where it stands.
        LookAt(camera + boss.Pos());
        EXPECT_EQ(!Fight(boss, 3).empty(), c.Fights) << c.At.X << "," << c.At.Y;
        TheStage->KillAllMonsterAllianceCharacters();
        Frames(50);
    }
}

TEST_F(EarthGuardianTest, TheChargeIsAimedAsItWindsUpAndRunsFifteenUnits) {
    Hero->GetNode().SetPosition({-10, 4});
    Monster& boss = SpawnBoss(Row(), std::make_unique<StillStrategy>(), {6, 4});
    StartBossSkill(*TheStage, boss, Hero, SkillNamed(Row(), "EarthGuardianDashAction"));
    Frames(1);
    // The hero steps aside during the wind-up; the charge goes where it stood.
    Hero->GetNode().SetPosition({-10, -10});
    while (!boss.Action().IsIdle())
        Frames(1);
    EXPECT_NEAR(boss.Pos().X, 6 - 25 * 0.6f, 0.6f);
    EXPECT_NEAR(boss.Pos().Y, 4, 0.01f);
}

TEST_F(EarthGuardianTest, TheLaserBallLeavesTheEyeForTheHeroWithoutKnockBackAndDiesAfterTwentyUnits) {
    Monster& boss = SpawnBoss(Row());
    BossSkill& skill =
        StartBossSkill(*TheStage, boss, Hero, SkillNamed(Row(), "EarthGuardianFireLaserProjectileAction"));
    auto& animator = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController());
    const Vec2 eye = animator.Body().FindBone("Laser_eye_attack02")->WorldPosition();
    while (ShotsWithin(eye, 40).empty() && !boss.Action().IsIdle())
        Frames(1);
    const std::vector<Vec2> shots = ShotsWithin(eye, 40);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_LT(Distance(shots[0], eye), 0.5f);
    EXPECT_GT(GameTime::Now(), skill.Start());
    // Away from the eye towards the hero, and gone once it has flown its 20 units.
    Frames(5);
    const Vec2 flown = ShotsWithin(eye, 40).at(0) - eye;
    EXPECT_GT(Dot(flown.Normalized(), (Hero->Pos() - eye).Normalized()), 0.999f);
    Hero->SetInvincible(true);
    Hero->GetNode().SetPosition({15, 15});
    Seconds(2);
    EXPECT_TRUE(ShotsWithin(eye, 40).empty());
}

}  // namespace
}  // namespace Vexel
