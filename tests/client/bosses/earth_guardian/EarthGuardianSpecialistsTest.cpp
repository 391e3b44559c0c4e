// The special-operations soldiers, the one-eyed boss, the hard helmet rider and XxperMan and the doctors: where the
// hand-laid squares start, what the skills loose, and what a stun leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigDefinition.h"

namespace Vexel {
namespace {

class EarthGuardianSpecialistsTest : public testing::Test, public BossRowArena {
protected:
    // Where each of the boss's projectiles was on the frame it first showed, until the boss is idle again: each
    // frame's living ones that the frame before lacked, as a spent one may come back from its pool.
    std::vector<Vec2> ShotsAsTheyCome(Monster& boss, const std::function<void(int frame)>& eachFrame = {}) {
        std::set<const IStageProjectile*> before;
        std::vector<Vec2> came;
        for (int frame = 0; !boss.Action().IsIdle(); ++frame) {
            Frames(1);
            if (eachFrame)
                eachFrame(frame);
            std::vector<IStageProjectile*> alive;
            TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({}, 500), alive);
            std::set<const IStageProjectile*> now;
            for (const IStageProjectile* shot : alive) {
                now.insert(shot);
                if (!before.contains(shot))
                    came.push_back(shot->Position());
            }
            before = std::move(now);
        }
        return came;
    }

    Vec2 BoneOf(Monster& boss, const char* name) {
        return static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController())
            .Body()
            .FindBone(name)
            ->WorldPosition();
    }

    // Whether a point lies within the distance of one of the expected ones.
    static bool NearOneOf(Vec2 point, const std::vector<Vec2>& expected, float within) {
        for (const Vec2 e : expected)
            if (Distance(point, e) < within)
                return true;
        return false;
    }

    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }
};

// Each side's four balls start on an arc of radius 10 about the point 10 behind the bone, 1.2 diameters (1.68) apart
// along it, whatever the hero's place: a side that leaves upwards starts below the bone, and so on round.
TEST_F(EarthGuardianSpecialistsTest, ThePlainSquareClosesAlongTheAxesOnTheBone) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_SpecialOperationsSoldierAI);
    Hero->GetNode().SetPosition({9, -3});
    Start(boss, "SpecialOperationSoldierSquareProjectileAction");
    // The bone as the volley leaves: the frame's own, as the shots are first seen after it.
    Vec2 bone;
    const std::vector<Vec2> shots = ShotsAsTheyCome(boss, [&](int) {
        if (ShotsWithin({}, 500).empty())
            bone = BoneOf(boss, "attack");
    });
    ASSERT_EQ(shots.size(), 16u);
    std::vector<Vec2> expected;
    for (const Vec2 v : {Vec2{-1, 0}, Vec2{0, -1}, Vec2{1, 0}, Vec2{0, 1}})
        for (const float j : {-3.f, -1.f, 1.f, 3.f})
            expected.push_back(bone - v * 10 + v.Rotated(j / 2 * 0.168f * Rad2Deg) * 10);
    // A ball has flown at most one frame (10 × 0.02) when it is first seen.
    for (const Vec2 shot : shots)
        EXPECT_TRUE(NearOneOf(shot, expected, 0.3f)) << shot.X << ", " << shot.Y;
}

// The hard square's eight volleys all leave from where the bone was at the first, though the boss moves on; the last
// volley starts on the axes, two units out.
TEST_F(EarthGuardianSpecialistsTest, TheHardSquareKeepsTheFirstVolleysPlace) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI);
    const Vec2 bone = BoneOf(boss, "attack");
    Start(boss, "SpecialOperationsSoldierHardSquareProjectileAction");
    std::size_t before = 0;
    const std::vector<Vec2> shots = ShotsAsTheyCome(boss, [&](int) {
        std::vector<IStageProjectile*> alive;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({}, 500), alive);
        if (before == 0 && !alive.empty())
            boss.GetNode().SetPosition(boss.Pos() + Vec2{5, 0});
        before = alive.size();
    });
    ASSERT_EQ(shots.size(), 32u);
    const std::vector<Vec2> first(shots.begin(), shots.begin() + 4), last(shots.end() - 4, shots.end());
    // Down, left, right and up, each shifted seven diameters to its left at first; flown up to a frame at 6.
    std::vector<Vec2> firstExpected, lastExpected;
    for (const Vec2 d : {Vec2{0, -1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}}) {
        firstExpected.push_back(bone + d * 2 + d.Rotated(90) * 7);
        lastExpected.push_back(bone + d * 2);
    }
    for (const Vec2 shot : first)
        EXPECT_TRUE(NearOneOf(shot, firstExpected, 0.2f)) << shot.X << ", " << shot.Y;
    for (const Vec2 shot : last)
        EXPECT_TRUE(NearOneOf(shot, lastExpected, 0.2f)) << shot.X << ", " << shot.Y;
}

// Balls at 0, 0.25, 0.5 and 0.75 s of the one-second run, none as it ends.
TEST_F(EarthGuardianSpecialistsTest, TheHardChargeShedsFourBallsThatTurnAtTheWalls) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI);
    Hero->GetNode().SetPosition({0, -12});
    Start(boss, "SpecialOperationsSoldierHardDashReflectionObjectAction");
    std::set<const IStageAreaEffect*> seen;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<SpecialOperationsSoldierHardReflectionHomingObject*>(&effect))
                seen.insert(&effect);
            return true;
        });
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(EarthGuardianSpecialistsTest, EachSkillLoosesItsCountOfBodies) {
    using T = EarthGuardianSpecialistsTest;
    ExpectBodiesOverOneUse({
        {MonsterAIType::EarthGuardian_SpecialOperationsSoldierAI, "SpecialOperationSoldierCircleReflectionObjectAction",
         &T::CameUntilIdle<ReflectionAreaEffectObject>, 10},
        {MonsterAIType::EarthGuardian_SpecialOperationsSoldierHardAI,
         "SpecialOperationSoldierHardCircleReflectionObjectAction", &T::CameUntilIdle<ReflectionAreaEffectObject>, 16},
        // One blast for each of the three attack loops.
        {MonsterAIType::EarthGuardian_MonoEyeAI, "MonoEyeAreaEffectAction", &T::CameUntilIdle<ExplosionAreaEffect>, 3},
        {MonsterAIType::EarthGuardian_MonoEyeAI, "MonoEyeCircleHomingProjectileAction",
         &T::CameUntilIdle<HomingProjectileAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardian_MonoEyeAI, "MonoEyeDashHomingProjectileAction",
         &T::CameUntilIdle<HomingProjectileAreaEffectObject>, 3},
        // A homing ball at each half-step point of the ring only.
        {MonsterAIType::EarthGuardian_HelmetRiderHardAI, "HelmetRiderHardCircleProjectileAndHomingObjectAction",
         &T::CameUntilIdle<HomingProjectileAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_HelmetRiderHardAI, "HelmetRiderHardMultiAreaEffectAction",
         &T::CameUntilIdle<SkeletalBodyAreaEffectObject>, 12},
        // Pairs at 0, 0.5, 1 and 1.5 s of the run, its end included.
        {MonsterAIType::EarthGuardian_XxperManHardAI, "XxperManHardDashSplitObjectAction",
         &T::CameUntilIdle<SplitAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_XxperManHardAI, "XxperManHardSpinAreaEffectAction",
         &T::CameUntilIdle<SpinMoveObject>, 24},
        {MonsterAIType::EarthGuardianDrKooAI, "DrKooReflectionObjectAction",
         &T::CameUntilIdle<ReflectionAreaEffectObject>, 12},
        {MonsterAIType::EarthGuardianDrKooAI, "DrKooMissileAction", &T::CameUntilIdle<DrHomingMissileAreaEffectObject>,
         3},
        // Rings at 0, 0.5, 1 and 1.5 s of the run.
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardDashCircleReflectionObjectActioncs",
         &T::CameUntilIdle<ReflectionAreaEffectObject>, 24},
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardHomingSplitObjectAction",
         &T::CameUntilIdle<HomingSplitObject>, 3},
        // Four pairs in each of three charges.
        {MonsterAIType::EarthGuardian_Dr_KimHardAI, "DrKimHardMultiDashSplitObjectAction",
         &T::CameUntilIdle<SplitAreaEffectObject>, 24},
        {MonsterAIType::EarthGuardian_DrBinHardAI, "DrBinHardMultipleRandomAreaEffectAction",
         &T::CameUntilIdle<FirePillarAreaEffectObject>, 20},
        {MonsterAIType::EarthGuardian_DrBinHardAI, "DrBinHardMultipleRandomAreaEffectAction",
         &T::CameUntilIdle<ReflectionAreaEffectObject>, 4},
        {MonsterAIType::EarthGuardian_DrBinHardAI, "DrBinHardDiagonalMultipleProjectileAction",
         &T::CameUntilIdle<DiagonalProjectileCreateObject>, 1},
    });
}

// The hard helmet rider's warning circles, the ring's and the blow's, are laid in the skill's first frame, not as it
// begins, and once.
TEST(EarthGuardianHelmetRiderHard, HisCirclesComeInTheSkillsFirstFrame) {
    for (const char* skill :
         {"HelmetRiderHardCircleProjectileAndHomingObjectAction", "HelmetRiderHardMultiAreaEffectAction"}) {
        SCOPED_TRACE(skill);
        BossRowArena arena;
        arena.Hero->SetImmuneToHit();
        Monster& boss = arena.Spawn(MonsterAIType::EarthGuardian_HelmetRiderHardAI);
        const int circles = arena.LaidCircles();
        arena.Start(boss, skill);
        EXPECT_EQ(arena.LaidCircles(), circles) << "no circle as the skill begins";
        arena.Frames(1);
        EXPECT_EQ(arena.LaidCircles(), circles + 1);
        arena.Frames(1);
        EXPECT_EQ(arena.LaidCircles(), circles + 1) << "one circle, not a second";
        EXPECT_EQ(arena.TakeStageErrors(), std::vector<std::string>{});
    }
}

TEST_F(EarthGuardianSpecialistsTest, EachVolleyLoosesItsCountOfShots) {
    const struct {
        MonsterAIType Boss;
        const char* Skill;
        std::size_t Expected;
    } cases[] = {
        {MonsterAIType::EarthGuardian_HelmetRiderHardAI, "HelmetRiderHardCircleProjectileAndHomingObjectAction", 16},
        // Seven layers of five, all at once.
        {MonsterAIType::EarthGuardian_XxperManHardAI, "XxperManHardDashSectorProjectileAction", 35},
        // Five attack loops make six fans: the last falls on the end clip's hit.
        {MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI, "DrKooHardSectorProjectileAction", 36},
        {MonsterAIType::EarthGuardian_Dr_KimHardAI, "DrKimHardProjectileAction", 18},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CountOverOneUse(c.Boss, c.Skill, [&](Monster& boss) { return ShotsAsTheyCome(boss).size(); }),
                  c.Expected)
            << c.Skill;
}

// The hard XxperMan's seven layers leave together along the same five ways, 24 degrees apart; they differ only in how
// fast they speed up, so on each way one ball gains 2.5 units per second each second, the next 3.5, and so on to 8.5.
TEST_F(EarthGuardianSpecialistsTest, TheHardXxperMansLayersShareTheirWaysAndSpeedUpEachByItsOwn) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_XxperManHardAI, {0, 12});
    Start(boss, "XxperManHardDashSectorProjectileAction");
    std::vector<const ProjectileObject*> balls;
    while (balls.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        std::vector<IStageProjectile*> alive;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({}, 500), alive);
        for (const IStageProjectile* shot : alive)
            if (const auto* ball = dynamic_cast<const ProjectileObject*>(shot))
                balls.push_back(ball);
    }
    ASSERT_EQ(balls.size(), 35u);
    std::vector<float> firstSpeeds;
    for (const ProjectileObject* ball : balls)
        firstSpeeds.push_back(ball->Speed());
    static constexpr float Elapsed = 0.2f;
    Seconds(Elapsed);

    // Each way, as degrees off the middle one, with the speeding-up of the balls that took it.
    const Vec2 middle = (Hero->Pos() - boss.CenterPos()).Normalized();
    std::map<int, std::vector<float>> accelerationsByWay;
    for (std::size_t i = 0; i < balls.size(); ++i) {
        const Vec2 way = balls[i]->Direction();
        const float degrees =
            std::atan2(middle.X * way.Y - middle.Y * way.X, middle.X * way.X + middle.Y * way.Y) * 180 / 3.14159265f;
        accelerationsByWay[static_cast<int>(std::lround(degrees))].push_back((balls[i]->Speed() - firstSpeeds[i]) /
                                                                             Elapsed);
    }
    const std::vector<int> ways = {-48, -24, 0, 24, 48};
    std::vector<int> seen;
    for (auto& [way, accelerations] : accelerationsByWay) {
        seen.push_back(way);
        std::ranges::sort(accelerations);
        ASSERT_EQ(accelerations.size(), 7u) << way;
        for (int layer = 0; layer < 7; ++layer)
            EXPECT_NEAR(accelerations[layer], 2.5f + static_cast<float>(layer), 0.05f) << "way " << way;
    }
    EXPECT_EQ(seen, ways);
}

// The hard XxperMan's three waves of spirals: the first and the third alike, turning counter-clockwise, the second
// their mirror image, turning clockwise.
TEST_F(EarthGuardianSpecialistsTest, TheHardXxperMansSecondSpiralMirrorsTheOthers) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_XxperManHardAI, {0, 0});
    Hero->GetNode().SetPosition({0, -20});
    Start(boss, "XxperManHardSpinAreaEffectAction");
    const Vec2 centre = boss.CenterPos();
    struct Ball {
        int Wave;
        Vec2 Last;
    };
    std::map<const IStageAreaEffect*, Ball> balls;
    std::vector<std::vector<Vec2>> waves;
    std::vector<float> turning;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        bool newWave = false;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (!dynamic_cast<SpinMoveObject*>(&effect))
                return true;
            const Vec2 at = effect.Position() - centre;
            if (auto known = balls.find(&effect); known != balls.end()) {
                turning[known->second.Wave] += known->second.Last.X * at.Y - known->second.Last.Y * at.X;
                known->second.Last = at;
                return true;
            }
            if (!newWave) {
                waves.emplace_back();
                turning.push_back(0);
                newWave = true;
            }
            balls[&effect] = {static_cast<int>(waves.size()) - 1, at};
            waves.back().push_back(at);
            return true;
        });
    }
    ASSERT_EQ(waves.size(), 3u);
    EXPECT_GT(turning[0], 0) << "counter-clockwise";
    EXPECT_LT(turning[1], 0) << "clockwise";
    EXPECT_GT(turning[2], 0) << "counter-clockwise";
    for (const std::vector<Vec2>& wave : waves)
        ASSERT_EQ(wave.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(NearOneOf(waves[2][i], waves[0], 0.05f)) << waves[2][i].X << ", " << waves[2][i].Y;
        const Vec2 mirrored{-waves[1][i].X, waves[1][i].Y};
        EXPECT_TRUE(NearOneOf(mirrored, waves[0], 0.05f)) << waves[1][i].X << ", " << waves[1][i].Y;
    }
}

// The fans after the first leave where the first did, though the boss has been moved away meanwhile.
TEST_F(EarthGuardianSpecialistsTest, TheHardDrKoosFansAllLeaveFromTheFirstOnesPlace) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI);
    Hero->GetNode().SetPosition({12, -12});
    Start(boss, "DrKooHardSectorProjectileAction");
    std::optional<Vec2> first;
    const std::vector<Vec2> shots = ShotsAsTheyCome(boss, [&](int) {
        if (!first && !ShotsWithin({}, 500).empty()) {
            first = boss.CenterPos();
            boss.GetNode().SetPosition(boss.Pos() + Vec2{-6, 3});
        }
    });
    ASSERT_TRUE(first);
    ASSERT_EQ(shots.size(), 36u);
    // Seen after at most a frame's flight from the common point.
    for (const Vec2 shot : shots)
        EXPECT_LT(Distance(shot, *first), 0.3f) << shot.X << ", " << shot.Y;
}

// With the hero on the boss's middle the first fan has no way to go; the next takes its aim afresh, from the place
// the first left.
TEST_F(EarthGuardianSpecialistsTest, TheHardDrKooAimsHisFansAgainWhileTheAimIsNothing) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_KooHardAI);
    Hero->GetNode().SetPosition(boss.CenterPos());
    BossSkill& skill = Start(boss, "DrKooHardSectorProjectileAction");
    const Vec2 firePos = boss.CenterPos();
    Seconds(skill.Measure("PrepareSingleExecutionBegin") + skill.Measure("PrepareSingleExecutionRepeat") +
            skill.MeasureHit("SingleExecutionAction") + 0.05f);
    Hero->GetNode().SetPosition(firePos + Vec2{10, 0});
    while (!boss.Action().IsIdle())
        Frames(1);
    Frames(5);
    // Five fans of six, all on their way to the right.
    std::size_t right = 0;
    for (const Vec2 shot : ShotsWithin(firePos, 500))
        right += shot.X > firePos.X + 1 ? 1 : 0;
    EXPECT_GE(right, 30u);
}

// The muzzle that aims the hard Dr. Kim's guns is back in its setup pose after a stun cuts the skill short.
TEST_F(EarthGuardianSpecialistsTest, AStunGivesTheHardDrKimsMuzzleBack) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Dr_KimHardAI);
    Hero->GetNode().SetPosition({12, -12});
    auto& body = static_cast<SkeletalMonsterAnimationController&>(boss.AnimationController()).Body();
    Engine::RigBone& muzzle = *body.FindBone("muzzle");
    const Vec2 atRest = muzzle.LocalPosition;
    Start(boss, "DrKimHardProjectileAction");
    while (muzzle.LocalPosition == atRest && !boss.Action().IsIdle())
        Frames(1);
    ASSERT_NE(muzzle.LocalPosition, atRest);
    Stun(boss);
    EXPECT_EQ(muzzle.LocalPosition, atRest);
}

// The ground marks and the signal of a call go back to their pools whether the call runs its whole length or a stun
// cuts it short; each use takes them anew.
TEST_F(EarthGuardianSpecialistsTest, ACallGivesItsMarksAndSignalBackHoweverItEnds) {
    static constexpr const char* Mark = "Stages/ETCEffects/edf_summon_eff";
    static constexpr const char* Signal = "Stages/SkillEffects/FX_EarthGuardian_Wifi";
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort ? "cut short" : "whole");
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_MonoEyeAI);
        // The pools hand out the picture put back last first, so the call takes these very ones.
        Engine::Node* lent[2] = {&ResourcePool::Instance().InstantiateFromResource(Mark),
                                 &ResourcePool::Instance().InstantiateFromResource(Signal)};
        ResourcePool::Instance().PutBackInstance(Mark, lent[0]);
        ResourcePool::Instance().PutBackInstance(Signal, lent[1]);
        Start(boss, "MonoEyeSummonAction");
        Frames(2);
        for (Engine::Node* picture : lent)
            ASSERT_TRUE(picture->IsActive());
        if (cutShort)
            Stun(boss);
        else
            while (!boss.Action().IsIdle())
                Frames(1);
        for (Engine::Node* picture : lent)
            EXPECT_FALSE(picture->IsActive());
        boss.ForceKillSelf(*TheStage);
        Seconds(2);
    }
}

}  // namespace
}  // namespace Vexel
