// The era's own Neo helmet rider and the third hard Dr. Bin: what each skill looses, the rider given back however his
// jumps and charges end, the rocks that hurt by his attack, the one-shot kill's walls, shove and volley, his enraged
// phase, the doctor's lopsided fan, his grid of explosions and the shield that goes down with it.
#include <gtest/gtest.h>

#include <cmath>

#include "client/bosses/BossArena.h"
#include "client/bosses/earth_guardian/chapters_73_to_79/NeoHelmetRider.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/Shield.h"
#include "engine/physics/Collider.h"

namespace Vexel {
namespace {

constexpr const char* Jump = "EarthGuardian_Boss_NeoHelmetRiderJumpMultiAreaEffectAction";
constexpr const char* Dash = "EarthGuardian_Boss_NeoHelmetRiderDashImpactChainExplosionAction";
constexpr const char* EnragedDash = "EarthGuardian_Boss_NeoHelmetRiderEnragedDashImpactChainExplosionAction";
constexpr const char* OneShotKill = "EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction";
constexpr const char* Grid = "EarthGuardian_Boss_Dr_BinHard3GridAreaEffectAction";

class EarthGuardianLastTest : public testing::Test, public BossRowArena {
protected:
    void Stun(Monster& boss) {
        boss.Action().ChangeTo(TheStage.get(), std::make_unique<StunAction>(boss.AnimationController(), 1));
    }

    static bool IsSolid(Monster& boss) {
        const auto* collider = boss.GetNode().FindComponent<Engine::CircleCollider>();
        return collider && collider->IsEnabled();
    }
    static bool IsGivenBack(Monster& boss) {
        return !boss.IsImmuneToHit() && boss.IsCheckHitOnCollisionArea() && IsSolid(boss);
    }

    Rect Arena() const { return TheStage->FenceRect().value_or(TheStage->WalkableArea()); }

    std::string Running(Monster& boss) const {
        auto* skill = dynamic_cast<BossSkill*>(&boss.Action().CurrentAction());
        return skill ? skill->Name() : "";
    }

    // Where the one-shot kill's balls are, told from the walls' by their size.
    std::vector<Vec2> BigBalls() const {
        std::vector<IStageProjectile*> found;
        TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea({}, 1000), found);
        std::vector<Vec2> balls;
        for (const IStageProjectile* projectile : found)
            if (projectile->CollidingRadius() > 1.5f)
                balls.push_back(projectile->Position());
        return balls;
    }
};

TEST_F(EarthGuardianLastTest, EachSkillLoosesItsCountOfBodies) {
    ExpectBodiesOverOneUse({
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderCircularFireHomingProjectileAction",
         &EarthGuardianLastTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 8},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI,
         "EarthGuardian_Boss_NeoHelmetRiderEnragedCircularFireHomingProjectileAction",
         &EarthGuardianLastTest::CameUntilIdle<HomingProjectileAreaEffectObject>, 10},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI, Jump,
         &EarthGuardianLastTest::CameUntilIdle<FallingRockAreaEffectObject>, 20},
        // Nine rays of fifty, and twelve: six hundred explosions in one frame.
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI, Dash,
         &EarthGuardianLastTest::CameUntilIdle<ExplosionAreaEffect>, 450},
        {MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI, EnragedDash,
         &EarthGuardianLastTest::CameUntilIdle<ExplosionAreaEffect>, 600},
        {MonsterAIType::EarthGuardian_Boss_Dr_BinHard3AI, "EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction",
         &EarthGuardianLastTest::CameUntilIdle<ReflectionHomingBoomerangObject>, 5},
    });
}

TEST_F(EarthGuardianLastTest, TheRingsTurnTenDegreesEachFromStraightRight) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI, {0, 0});
    Hero->GetNode().SetPosition({12, -12});
    Start(boss, "EarthGuardian_Boss_NeoHelmetRiderCircularFireProjectileAction");
    std::vector<std::vector<float>> rings;
    std::size_t seen = 0;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        const std::vector<Vec2> shots = ShotsWithin(boss.CenterPos(), 3);
        if (shots.size() > seen)
            rings.push_back(SortedAnglesFrom({1, 0}, boss.CenterPos(), shots));
        seen = shots.size();
    }
    ASSERT_EQ(rings.size(), 3u);
    for (std::size_t k = 0; k < rings.size(); ++k) {
        ASSERT_EQ(rings[k].size(), 16u) << k;
        // The member nearest straight right in this ring.
        float nearest = 180;
        for (const float angle : rings[k])
            nearest = std::abs(angle - 10.0f * static_cast<float>(k)) < std::abs(nearest) ? angle : nearest;
        EXPECT_NEAR(nearest, 10.0f * static_cast<float>(k), 0.5f) << k;
    }
}

// Each cut comes where the boss is out of reach or passes through everyone: in the air, or on the run.
TEST_F(EarthGuardianLastTest, AJumpOrAChargeCutShortGivesTheRiderBackWhole) {
    const struct {
        const char* Skill;
        float CutAt;
    } cases[] = {{Jump, 1.25f}, {Dash, 1.3f}, {EnragedDash, 1.3f}, {OneShotKill, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
        ASSERT_TRUE(IsGivenBack(boss));
        Start(boss, c.Skill);
        Seconds(c.CutAt);
        EXPECT_FALSE(IsSolid(boss));
        Stun(boss);
        EXPECT_TRUE(IsGivenBack(boss));
        Seconds(2);
        EXPECT_TRUE(IsGivenBack(boss));
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
    }
}

TEST_F(EarthGuardianLastTest, FallingRocksHurtByTheRidersSpecialAttack) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
    Start(boss, Jump);
    std::vector<Vec2> rocks;
    while (rocks.empty() && !boss.Action().IsIdle()) {
        Frames(1);
        rocks = AreaEffectsOf<FallingRockAreaEffectObject>();
    }
    ASSERT_FALSE(rocks.empty());
    Hero->GetNode().SetPosition(rocks.front());
    float lost = 0;
    for (int frame = 0; frame < 100 && lost <= 0; ++frame) {
        const float before = Hero->CurrentHP();
        Step();
        lost = before - Hero->CurrentHP();
    }
    // The bare coefficient would take a single point.
    EXPECT_GT(lost, 0.2f * boss.SpecialAttackPower());
}

TEST_F(EarthGuardianLastTest, TheOneShotKillShovesEveryoneLeftWallsThemInAndSweepsTheDangerArea) {
    const Rect fence = Arena();
    const Rect danger = OneShotKillDangerArea(fence);
    EXPECT_FLOAT_EQ(danger.X, fence.X - 2);
    EXPECT_FLOAT_EQ(danger.X + danger.Width, fence.X + fence.Width - 6);
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
    Hero->GetNode().SetPosition({fence.X + fence.Width - 3, fence.Y + fence.Height / 2});
    Start(boss, OneShotKill);

    // Airborne at the danger area's right edge, then shoved to the line 3 in from the left edge.
    while (!boss.IsImmuneToHit())
        Frames(1);
    EXPECT_NEAR(boss.Pos().X, danger.X + danger.Width, 1e-3f);
    while (boss.IsImmuneToHit())
        Frames(1);
    Seconds(0.1f);
    EXPECT_NEAR(Hero->CenterPos().X, fence.X + 3, 0.5f);

    // Each wall as it leaves: rows in pairs from the bottom, the first and third walls the even pairs.
    const int rows = static_cast<int>(std::trunc(fence.Height / 2));
    Hero->GetNode().SetPosition({fence.X + fence.Width / 2, fence.Y - 30});
    std::vector<std::vector<float>> walls;
    std::size_t seen = 0;
    std::vector<Vec2> shots;
    while (walls.size() < 3 && !boss.Action().IsIdle()) {
        Frames(1);
        shots = ShotsWithin({fence.X + fence.Width - 1, fence.Y + fence.Height / 2}, fence.Height);
        if (shots.size() > seen) {
            std::vector<float> heights;
            for (const Vec2 shot : shots)
                if (shot.X > fence.X + fence.Width - 2)
                    heights.push_back(shot.Y);
            std::ranges::sort(heights);
            walls.push_back(heights);
        }
        seen = shots.size();
    }
    ASSERT_EQ(walls.size(), 3u);
    for (std::size_t k = 0; k < walls.size(); ++k) {
        std::vector<float> expected;
        for (int i = 0; i < rows; ++i)
            if (((i / 2) % 2 == 0) == (k % 2 == 0))
                expected.push_back(fence.Y + 1 + 2 * static_cast<float>(i));
        ASSERT_EQ(walls[k].size(), expected.size()) << k;
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(walls[k][i], expected[i], 1.0f) << k << " " << i;
    }

    // The volley: a ball every 3 up the danger area's left edge, each leaving lethal lightning where it flies.
    std::size_t balls = 0;
    while (balls == 0 && !boss.Action().IsIdle()) {
        Frames(1);
        balls = BigBalls().size();
    }
    EXPECT_EQ(balls, static_cast<std::size_t>(std::trunc(danger.Height / 3)));
    for (const Vec2 ball : BigBalls())
        EXPECT_LT(ball.X, danger.X + 1.5f);
    // Lightning comes down where the balls are, every 0.1 s, for as long as they fly.
    std::size_t most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        most = std::max(most, AreaEffectsOf<ZeusLightningAreaEffectObject>().size());
    }
    EXPECT_GE(most, balls);
}

TEST_F(EarthGuardianLastTest, DownToTwoFifthsTheRiderSweepsAtOnceAndThenFightsWithTheEnragedList) {
    Row = FindBoss(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
    Monster& boss = SpawnBoss(*Row, CreateBossIdleStrategy(*Row));
    Hero->SetImmuneToHit();
    Seconds(3);
    EXPECT_EQ(Running(boss), "");
    boss.SetCurrnetHP(boss.MaxHP() * 0.401f);
    Hero->UnsetImmuneToHit();
    std::vector<std::string> started;
    std::string last;
    for (int frame = 0; frame < 4 * 50 && started.empty(); ++frame) {
        Frames(1);
        if (Running(boss) != "")
            started.push_back(Running(boss));
    }
    ASSERT_FALSE(started.empty());
    EXPECT_NE(started.front(), OneShotKill);
    while (!boss.Action().IsIdle())
        Frames(1);
    boss.SetCurrnetHP(boss.MaxHP() * 0.4f);
    Frames(1);
    EXPECT_EQ(Running(boss), OneShotKill);
    EXPECT_EQ(static_cast<int>(std::ranges::count(Recorder.Calls, "BeginBossEnragedWarning")), 1);
    started.clear();
    for (int frame = 0; frame < 60 * 50; ++frame) {
        Frames(1);
        const std::string now = Running(boss);
        if (now != "" && now != last)
            started.push_back(now);
        last = now;
        boss.SetCurrnetHP(boss.MaxHP() * 0.3f);
        // The sweep kills whoever it catches.
        if (Hero->IsDead())
            Hero = &SpawnHero({0, -8});
    }
    ASSERT_GE(started.size(), 5u);
    // The sweep runs out before the next one starts, and everything after it is from the enraged list.
    for (std::size_t i = 1; i < started.size(); ++i)
        EXPECT_TRUE(started[i].find("Enraged") != std::string::npos || started[i] == OneShotKill) << started[i];
    EXPECT_EQ(static_cast<int>(std::ranges::count(Recorder.Calls, "BeginBossEnragedWarning")), 1);

    // With nobody to fight he waits for no one: he acts in the first frames that someone is back.
    while (!boss.Action().IsIdle())
        Frames(1);
    // Heroes the sweep killed may have risen again beside the ones spawned in their place.
    const auto everyHero = [&](void (Character::*change)()) {
        for (Character* hero : TheStage->CharactersOf(AllianceType::Players))
            (hero->*change)();
    };
    everyHero(&Character::SetImmuneToHit);
    // Less than the 2 s that an idle boss waits before he looks for a target.
    Seconds(1);
    EXPECT_EQ(Running(boss), "");
    everyHero(&Character::UnsetImmuneToHit);
    if (Hero->IsDead())
        Hero = &SpawnHero({0, -8});
    Frames(3);
    EXPECT_NE(Running(boss), "");
}

TEST_F(EarthGuardianLastTest, TheDoctorsFanIsLopsidedAboutTheHero) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_BinHard3AI, {0, 0});
    Hero->GetNode().SetPosition({0, -6});
    Start(boss, "EarthGuardian_Boss_Dr_BinHard3DashReflectionObjectAction");
    std::vector<Vec2> fan;
    Vec2 from, aim;
    while (fan.empty() && !boss.Action().IsIdle()) {
        from = boss.CenterPos();
        aim = Hero->Pos() - from;
        Frames(1);
        fan = AreaEffectsOf<ReflectionHomingBoomerangObject>();
    }
    ASSERT_EQ(fan.size(), 5u);
    const std::vector<float> angles = SortedAnglesFrom(aim, from, fan);
    const float expected[] = {-30, -18, -6, 6, 18};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(angles[i], expected[i], 0.5f) << i;
}

TEST_F(EarthGuardianLastTest, TheGridCutsTheArenaIntoSevenAndTakesEveryOtherBand) {
    const Rect arena{0, 0, 20, 30};
    const struct {
        bool Vertical;
        bool Inversed;
        std::size_t Bands;
        float Radius;
        std::size_t PerBand;
        float FirstCentre;
    } cases[] = {
        // 30 / (20 / 7) is 10.5: eleven circles, the last past the top edge.
        {true, false, 4, 10.0f / 7, 11, 10.0f / 7},
        {true, true, 3, 10.0f / 7, 11, 30.0f / 7},
        // 20 / (30 / 7) is about 4.67: five circles.
        {false, false, 4, 15.0f / 7, 5, 15.0f / 7},
        {false, true, 3, 15.0f / 7, 5, 45.0f / 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Vertical << c.Inversed);
        const std::vector<LaneBand> bands = LaneBands(arena, {.Rows = !c.Vertical, .Inversed = c.Inversed});
        ASSERT_EQ(bands.size(), c.Bands);
        for (const LaneBand& band : bands) {
            EXPECT_NEAR(band.Radius, c.Radius, 1e-4f);
            EXPECT_EQ(band.Strikes.size(), c.PerBand);
            EXPECT_NEAR(c.Vertical ? band.Height : band.Width, c.Vertical ? 30 : 20, 1e-4f);
        }
        const Vec2 first = bands.front().Strikes.front();
        EXPECT_NEAR(c.Vertical ? first.X : first.Y, c.FirstCentre, 1e-4f);
        EXPECT_NEAR(c.Vertical ? first.Y : first.X, c.Radius, 1e-4f);
    }
}

// A shield of 80 hits is 50 while the grid runs and nothing once it has run out; a grid cut short leaves it at 50.
TEST_F(EarthGuardianLastTest, TheGridShieldHoldsFiftyHitsAndGoesDownAtTheGridsEnd) {
    for (const bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_Dr_BinHard3AI);
        Hero->GetNode().SetPosition({12, -12});
        boss.CreateShield();
        boss.GetShield()->ChangeShieldAmount(80);
        Start(boss, Grid);
        Frames(1);
        EXPECT_EQ(boss.GetShield()->Amount(), 50);
        if (cutShort) {
            // After the first pass and before the second.
            Seconds(1.5f);
            const std::size_t made = AreaEffectsOf<ExplosionAreaEffect>().size();
            EXPECT_GT(made, 0u);
            Stun(boss);
            Seconds(1.2f);
            EXPECT_EQ(AreaEffectsOf<ExplosionAreaEffect>().size(), made);
        } else {
            while (!boss.Action().IsIdle())
                Frames(1);
        }
        ASSERT_NE(boss.GetShield(), nullptr);
        EXPECT_EQ(boss.GetShield()->Amount(), cutShort ? 50 : 0);
        boss.ForceKillSelf(*TheStage);
        Seconds(20);
    }
}

}  // namespace
}  // namespace Vexel
