// The doctors, the helmet rider and XxperMan: where the triple charges aim, the guns that follow the hero, the
// bouncing lava balls, the fire pillars, the eye rings, the side-firing charges and XxperMan's ground strikes.
#include <gtest/gtest.h>

#include "client/bosses/BossArena.h"
#include "client/foundation/ResourcePool.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "engine/animation/Rig.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class EarthGuardianDoctorsTest : public testing::Test, public BossRowArena {
protected:
    // Runs the skill out, adding up the projectiles that each frame brings.
    int ProjectilesUntilIdle(Monster& boss) {
        int launched = 0;
        while (!boss.Action().IsIdle()) {
            const int before = TheStage->AliveProjectileCount();
            Frames(1);
            launched += std::max(0, TheStage->AliveProjectileCount() - before);
        }
        return launched;
    }

    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

// The way the boss went in its first frame of each charge, and the hero as the test placed him for that charge.
TEST_F(EarthGuardianDoctorsTest, TheTripleChargeAimsAtTheStartAtTheFirstLandingAndAsTheLastSetsOff) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianDrLeeAI, {0, 0});
    Hero->GetNode().SetPosition({6, 0});
    Start(boss, "MultiDashSkill");
    // Each placing comes a frame after the aim the charge should keep, or before the aim it should take.
    const Vec2 placings[] = {{0, 6}, {-6, 0}, {0, -6}};
    std::vector<Vec2> ways;
    std::vector<Vec2> aims{{6, 0}};
    Frames(1);
    Hero->GetNode().SetPosition(placings[0]);
    bool moving = false;
    while (!boss.Action().IsIdle()) {
        const Vec2 from = boss.Pos();
        Frames(1);
        const bool moved = Distance(from, boss.Pos()) > 1e-4f;
        if (moved && !moving) {
            ways.push_back((boss.Pos() - from).Normalized());
        } else if (!moved && moving && ways.size() < 3) {
            // A landing: the next charge takes its aim now, or (the last) as it starts to move.
            aims.push_back(ways.size() == 1 ? Hero->Pos() - boss.Pos() : placings[2] - boss.Pos());
            Frames(1);
            Hero->GetNode().SetPosition(placings[ways.size()]);
        }
        moving = moved;
    }
    ASSERT_EQ(ways.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(Dot(ways[i], aims[i].Normalized()), 1, 0.02f) << i;
}

// With the hero on the boss as the first charge winds up, its aim is nothing; the charge takes one in its own frames,
// as soon as the hero has stepped off, rather than standing through its whole run.
TEST_F(EarthGuardianDoctorsTest, ATripleChargeThatFindsTheHeroUnderItAimsAgainAsItRuns) {
    Hero->SetImmuneToHit();
    Hero->GetNode().FindComponent<Engine::CircleCollider>()->SetEnabled(false);
    for (const MonsterAIType type : {MonsterAIType::EarthGuardianDrBinAI, MonsterAIType::EarthGuardianDrKimAI,
                                     MonsterAIType::EarthGuardianDrLeeAI}) {
        SCOPED_TRACE(static_cast<int>(type));
        Monster& boss = Spawn(type, {0, 0});
        Hero->GetNode().SetPosition(boss.Pos());
        const BossSkill& skill = Start(boss, "MultiDashSkill");
        Frames(1);
        Hero->GetNode().SetPosition(boss.Pos() + Vec2{6, 0});
        const bool isKim = type == MonsterAIType::EarthGuardianDrKimAI;
        const float runEnds = skill.Start() + skill.Measure(isKim ? "3/DashBegin" : "DashBegin") +
                              (type == MonsterAIType::EarthGuardianDrBinAI ? 1.35f : 1.0f);
        const Vec2 from = boss.Pos();
        while (GameTime::Now() < runEnds - 0.1f)
            Frames(1);
        EXPECT_GT(boss.Pos().X - from.X, 5) << "the first charge stood still";
        EXPECT_NEAR(boss.Pos().Y, from.Y, 0.1f);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

TEST_F(EarthGuardianDoctorsTest, DrKimsGunsFollowTheHeroWithTwoFansOfTwoFromEachGunAndLetTheMuzzleGoWhenCutShort) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianDrKimAI);
    Hero->GetNode().SetPosition({8, -4});
    BossSkill& skill = Start(boss, "MultiProjectileSkill");
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    Engine::RigBone& muzzle = *body.FindBone("muzzle");
    while (GameTime::Now() < skill.Start() + skill.Measure("1/PrepareSingleExecutionBegin") + 0.1f)
        Frames(1);
    // Held 10 units out from the boss's middle towards the hero.
    EXPECT_NEAR(Distance(muzzle.WorldPosition(), boss.CenterPos()), 10, 0.1f);
    EXPECT_NEAR(Dot((muzzle.WorldPosition() - boss.CenterPos()).Normalized(), (Hero->Pos() - boss.Pos()).Normalized()),
                1, 1e-3f);
    EXPECT_EQ(ProjectilesUntilIdle(boss), 8);
    EXPECT_EQ(muzzle.LocalPosition, muzzle.SetupPosition());

    Start(boss, "MultiProjectileSkill");
    Seconds(1.5f);
    ASSERT_NE(muzzle.LocalPosition, muzzle.SetupPosition());
    Stun(boss);
    EXPECT_EQ(muzzle.LocalPosition, muzzle.SetupPosition());
}

// Each hand aims from itself, at the hero and 22.5 degrees clockwise of him; a volley is caught in its first frame.
TEST_F(EarthGuardianDoctorsTest, DrLeeLoosesTwoVolleysOfFourBouncingBallsFromBothHands) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianDrLeeAI);
    Hero->GetNode().SetPosition({8, -4});
    Start(boss, "ReflectionProjectileSkill");
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    const auto near = [this](Vec2 hand) {
        std::vector<Vec2> found;
        for (const Vec2 ball : AreaEffectsOf<ReflectionAreaEffectObject>())
            if (Distance(ball, hand) < 0.25f)
                found.push_back(ball);
        return found;
    };
    std::vector<std::size_t> volleys;
    while (!boss.Action().IsIdle()) {
        const std::size_t before = AreaEffectsOf<ReflectionAreaEffectObject>().size();
        Frames(1);
        const std::size_t after = AreaEffectsOf<ReflectionAreaEffectObject>().size();
        if (after <= before)
            continue;
        volleys.push_back(after - before);
        for (const char* name : {"attack_l", "attack_r"}) {
            const Vec2 hand = body.FindBone(name)->WorldPosition();
            const std::vector<float> angles = SortedAnglesFrom(Hero->Pos() - hand, hand, near(hand));
            ASSERT_EQ(angles.size(), 2u) << name;
            EXPECT_NEAR(angles[0], -22.5f, 3) << name;
            EXPECT_NEAR(angles[1], 0, 3) << name;
        }
    }
    EXPECT_EQ(volleys, (std::vector<std::size_t>{4, 4}));
}

TEST_F(EarthGuardianDoctorsTest, DrBinsPillarsBlinkUntilTheHitThenRiseOnSevenCellsApart) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianDrBinAI);
    Start(boss, "FireAreaEffectSkill");
    Frames(1);
    EXPECT_EQ(TheStage->Extension<AreaIndicatorManager>().AliveCount(), 7);
    EXPECT_TRUE(AreaEffectsOf<FirePillarAreaEffectObject>().empty());
    std::vector<Vec2> pillars;
    while (pillars.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        pillars = AreaEffectsOf<FirePillarAreaEffectObject>();
    }
    ASSERT_EQ(pillars.size(), 7u);
    for (std::size_t i = 0; i < pillars.size(); ++i)
        for (std::size_t j = i + 1; j < pillars.size(); ++j)
            EXPECT_GT(Distance(pillars[i], pillars[j]), 4.5f - 3) << i << " " << j;
}

TEST_F(EarthGuardianDoctorsTest, TheDoctorsMissilesLeaveTheirThreeLaunchersStraightUp) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        const char* Launchers[3];
    } cases[] = {
        {MonsterAIType::EarthGuardianDrBinAI, "HomingMissileSkill", {"missile_a", "missile_a2", "missile_a3"}},
        {MonsterAIType::EarthGuardianDrKimAI, "WeekHomingMissileSkill", {"roket", "roket2", "roket3"}},
        {MonsterAIType::EarthGuardianDrLeeAI, "HomingMissileSkill", {"r_missile_sa", "r_missile_sb", "r_missile_sc"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(c.Boss);
        Hero->GetNode().SetPosition({0, -12});
        Start(boss, c.Skill);
        auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
        bool seen[3] = {};
        std::size_t most = 0;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            const std::vector<Vec2> missiles = AreaEffectsOf<DrHomingMissileAreaEffectObject>();
            most = std::max(most, missiles.size());
            // Each is caught in its first frame, just above its launcher.
            for (int i = 0; i < 3; ++i) {
                const Vec2 launcher = body.FindBone(c.Launchers[i])->WorldPosition();
                for (const Vec2 missile : missiles)
                    if (std::abs(missile.X - launcher.X) < 0.2f && missile.Y > launcher.Y &&
                        missile.Y < launcher.Y + 0.6f)
                        seen[i] = true;
            }
        }
        EXPECT_EQ(most, 3u);
        EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(8);
    }
}

// Dr. Koo's missiles hurt by his attack as each leaves its launcher: weakened to a fifth after the skill began, he
// hurts by the weakened attack.
TEST_F(EarthGuardianDoctorsTest, DrKoosMissilesHurtByHisAttackAsTheyLeave) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardianDrKooAI);
    Hero->GetNode().SetPosition({10, -10});
    Start(boss, "DrKooMissileAction");
    Frames(1);
    const float began = boss.SpecialAttackPower();
    boss.Stats().AttackPower.AddModifier(MakeModifier(-0.8f, StatModType::PercentMult));
    ASSERT_NEAR(boss.SpecialAttackPower(), 0.2f * began, 1e-3f * began);
    ASSERT_GT(Hero->MaxHP(), began);
    float lost = 0;
    for (int frame = 0; frame < 400 && lost <= 0; ++frame) {
        const float before = Hero->CurrentHP();
        Step();
        lost = before - Hero->CurrentHP();
    }
    EXPECT_GT(lost, 0);
    EXPECT_LE(lost, 0.2f * began * 1.01f);
}

// Rings of sixteen, 22.5 degrees apart, the second turned by 15.
TEST_F(EarthGuardianDoctorsTest, TheEyeRingsOfTheHelmetRiderAndXxperManTurnBy15Degrees) {
    for (const MonsterAIType type :
         {MonsterAIType::EarthGuardianHelmetRiderAI, MonsterAIType::EarthGuardianXxperManAI}) {
        SCOPED_TRACE(static_cast<int>(type));
        Monster& boss = Spawn(type);
        Hero->GetNode().SetPosition({20, 20});
        Start(boss, "MultiProjectileSkill");
        auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
        std::vector<std::vector<float>> rings;
        bool leftBefore = false;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            // A ring is caught in its first frame, before it has left the eye.
            const Vec2 eye = body.FindBone("Laser_eye_attack02")->WorldPosition();
            const std::vector<Vec2> leaving = ShotsWithin(eye, 0.5f);
            if (!leaving.empty() && !leftBefore)
                rings.push_back(SortedAnglesFrom({0, 1}, eye, leaving));
            leftBefore = !leaving.empty();
        }
        ASSERT_EQ(rings.size(), 2u);
        for (std::size_t ring = 0; ring < 2; ++ring) {
            ASSERT_EQ(rings[ring].size(), 16u) << ring;
            // From straight up (or 15 degrees on) counter-clockwise, as angles in [-180, 180).
            const float turn = 15 * static_cast<float>(ring);
            for (int i = 0; i < 16; ++i) {
                float expected = turn + 22.5f * static_cast<float>(i);
                if (expected >= 180)
                    expected -= 360;
                EXPECT_TRUE(std::ranges::any_of(rings[ring], [&](float a) { return std::abs(a - expected) < 1; }))
                    << ring << " " << expected;
            }
        }
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

// Five pairs to a charge, or six when the summed periods fall a hair short of its end. A frame that falls on the very
// start of the run fires its pair with the run's aim, not with none.
TEST_F(EarthGuardianDoctorsTest, SideFiringChargesShedAPairEvery0_3Seconds) {
    const struct {
        MonsterAIType Boss;
        int Charges;
    } cases[] = {{MonsterAIType::EarthGuardianXxperManAI, 1}, {MonsterAIType::EarthGuardianHelmetRiderAI, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Charges);
        Monster& boss = Spawn(c.Boss, {-6, 0});
        Hero->GetNode().SetPosition({6, 0});
        Start(boss, "ProjectileDashSkill");
        // Each pair is caught in its first frame, still at the boss's middle.
        int shots = 0;
        bool leftBefore = false;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            const std::vector<Vec2> leaving = ShotsWithin(boss.CenterPos(), 0.35f);
            if (!leaving.empty() && !leftBefore) {
                shots += static_cast<int>(leaving.size());
                // Already parting to either side, the first pair of a charge too.
                ASSERT_EQ(leaving.size(), 2u);
                EXPECT_GT(Distance(leaving[0], leaving[1]), 0.1f) << shots;
            }
            leftBefore = !leaving.empty();
        }
        EXPECT_GE(shots, 10 * c.Charges);
        EXPECT_LE(shots, 12 * c.Charges);
        EXPECT_EQ(shots % 2, 0);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

// Angles of the orbs in their first frame, seen from Gruffin's middle, from the way to the hero's feet.
TEST_F(EarthGuardianDoctorsTest, GruffinThrowsHisOrbsInAFanARingAndACrossThenIdlesTwoSeconds) {
    // From the feet (the fan) or the middle (the cross) to the hero, or straight up (the ring).
    enum class Axis { Feet, Middle, Up };
    const struct {
        const char* Skill;
        std::vector<float> Angles;
        Axis From;
    } cases[] = {{"SectorProjectile", {-36, -18, 0, 18, 36}, Axis::Feet},
                 {"CircleProjectile", {-180, -120, -60, 0, 60, 120}, Axis::Up},
                 {"CrossProjectileSkill", {-180, -90, 0, 90}, Axis::Middle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(MonsterAIType::EarthGuardianGruffinAI);
        Hero->GetNode().SetPosition({7, -3});
        BossSkill& skill = Start(boss, c.Skill);
        std::vector<Vec2> orbs;
        while (orbs.empty() && !boss.Action().IsIdle()) {
            Frames(1);
            orbs = AreaEffectsOf<ReflectionSplitAreaEffectObject>();
        }
        const Vec2 axis =
            c.From == Axis::Up ? Vec2{0, 1} : Hero->Pos() - (c.From == Axis::Feet ? boss.Pos() : boss.CenterPos());
        const std::vector<float> angles = SortedAnglesFrom(axis, boss.CenterPos(), orbs);
        ASSERT_EQ(angles.size(), c.Angles.size());
        for (std::size_t i = 0; i < angles.size(); ++i)
            EXPECT_NEAR(angles[i], c.Angles[i], 1.5f) << i;
        // The clips, then two seconds of idling.
        EXPECT_NEAR(skill.Duration(),
                    skill.Measure("PeriodicExecutionBegin") + skill.Measure("PeriodicExecutionRepeat") +
                        skill.Measure("PeriodicExecutionEnd") + 2,
                    1e-4f);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(6);
    }
}

// The strike effect is one picture for both strikes; it goes back to its pool when the skill ends, finished or cut
// short, so the next one taken is that very picture.
TEST_F(EarthGuardianDoctorsTest, XxperManChargesToWhereTheHeroStoodAndGivesHisStrikeEffectBack) {
    static constexpr const char* StrikePath = "Stages/AreaEffects/Egypt_BossAnubisMask_eff2";
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        Monster& boss = Spawn(MonsterAIType::EarthGuardianXxperManAI, {0, 6});
        Hero->GetNode().SetPosition({0, -4});
        Engine::Node& lent = ResourcePool::Instance().InstantiateFromResource(StrikePath);
        ResourcePool::Instance().PutBackInstance(StrikePath, lent);
        Start(boss, "MultiDashSkill");
        const Vec2 stood = Hero->Pos();
        // The hero leaves as soon as the first charge has set off; it still ends where he stood.
        const Vec2 from = boss.Pos();
        while (boss.Pos() == from)
            Frames(1);
        Hero->GetNode().SetPosition({8, 6});
        for (Vec2 last = from; Distance(last, boss.Pos()) > 1e-4f;) {
            last = boss.Pos();
            Frames(1);
        }
        EXPECT_LT(Distance(boss.Pos(), stood), 0.5f);
        if (cutShort)
            Stun(boss);
        while (!boss.Action().IsIdle())
            Frames(1);
        Engine::Node& next = ResourcePool::Instance().InstantiateFromResource(StrikePath);
        EXPECT_EQ(&next, &lent);
        ResourcePool::Instance().PutBackInstance(StrikePath, next);
        TheStage->KillAllMonsterAllianceCharacters();
        Seconds(3);
    }
}

}  // namespace
}  // namespace Vexel
