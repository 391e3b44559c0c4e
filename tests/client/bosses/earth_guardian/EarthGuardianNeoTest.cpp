// The later earth-guardian bosses: volleys that are counted by their index, bodies that go on firing after their
// boss has fallen, and the Neo XxperMan's sweep.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/characters/Shield.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class EarthGuardianNeoTest : public testing::Test, public BossRowArena {
protected:
    // Shots that left the boss's centre until the skill is over, each volley counted in the first frame it shows.
    int ShotsLeavingUntilIdle(Monster& boss) {
        int left = 0;
        std::size_t before = 0;
        while (!boss.Action().IsIdle()) {
            Frames(1);
            const std::size_t now = ShotsWithin(boss.CenterPos(), 0.1f).size();
            left += before == 0 ? static_cast<int>(now) : 0;
            before = now;
        }
        return left;
    }
};

// A period that does not add up exactly in floats must not lose the volley that falls on the end of the span.
TEST_F(EarthGuardianNeoTest, TheNeoValorRangerSpraysOneVolleyMoreThanHisCountOfPeriods) {
    const struct {
        const char* Skill;
        int Shots;
    } cases[] = {
        {"EarthGuardian_Boss_NeoValorRangerCircleProjectileAction", (15 + 1) * (4 + 4)},
        {"EarthGuardian_Boss_NeoValorRangerSectorProjectileAction", (3 + 1) * 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Skill);
        Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoValorRangerAI);
        Start(boss, c.Skill);
        EXPECT_EQ(ShotsLeavingUntilIdle(boss), c.Shots);
        boss.ForceKillSelf(*TheStage);
        Seconds(3);
    }
}

// The orb rings out seven laser balls every second of its twelve, the first as it leaves and none at the very end,
// and goes on after the boss has fallen.
TEST_F(EarthGuardianNeoTest, GruffinsRingingOrbRingsTwelveTimesEvenAfterHisDeath) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_GruffinHard2AI);
    BossSkill& skill = Start(boss, "EarthGuardian_Boss_GruffinHard2FollowUpAttackReflectionObjectAction");
    const float release =
        skill.Start() + skill.Measure("PeriodicExecutionBegin") + skill.MeasureHit("PeriodicExecutionRepeat");
    int rings = 0;
    bool ringing = false, killed = false;
    for (int frame = 0; frame < 16 * 50; ++frame) {
        if (!killed && GameTime::Now() > release + 2.5f) {
            boss.ForceKillSelf(*TheStage);
            killed = true;
        }
        Frames(1);
        const std::vector<Vec2> orbs = AreaEffectsOf<ReflectionAreaEffectMultiHitObject>();
        // A ring is seven balls about the orb in the frame it leaves; a frame later they have spread.
        const bool now = orbs.size() == 1 && ShotsWithin(orbs[0], 0.5f).size() >= 7;
        rings += now && !ringing ? 1 : 0;
        ringing = now;
    }
    EXPECT_TRUE(killed);
    EXPECT_EQ(rings, 12);
}

// The hazard is taken up as he first stands idle; losing the hero and finding him again does not add another.
TEST_F(EarthGuardianNeoTest, TheNeoCatusMenKeepsOneExplodingHazardHoweverOftenHeGoesIdle) {
    const BossRow& row = *FindBoss(MonsterAIType::EarthGuardian_Boss_NeoCatusMenAI);
    SpawnBoss(row, CreateBossIdleStrategy(row, true));
    const Vec2 near = Hero->Pos();
    for (int round = 0; round < 3; ++round) {
        Seconds(8);
        EXPECT_EQ(AreaEffectsOf<PeriodicExplosionAreaEffectObject>().size(), 1u) << round;
        // Out of his reach, so that he goes back to idle, and in again.
        Hero->GetNode().SetPosition(near + Vec2{0, -200});
        Seconds(3);
        Hero->GetNode().SetPosition(near);
    }
}

// The refill sets the shield to twenty, whatever it held, and the shield outlasts the skill.
TEST_F(EarthGuardianNeoTest, TheNeoSolderMansShieldIsSetToTwentyNotAddedTo) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoSolderManAI);
    boss.CreateShield().ChangeShieldAmount(35);
    Start(boss, "EarthGuardian_Boss_NeoSolderManShieldAction");
    while (!boss.Action().IsIdle())
        Frames(1);
    ASSERT_NE(boss.GetShield(), nullptr);
    EXPECT_EQ(boss.GetShield()->Amount(), 20);
}

// Neo XxperMan sweeps clockwise from 60 degrees off the hero in steps of 120 / 7, so his last body leaves short of
// -60. Each body is read in the frame it shows, while it is still on its way out from his middle.
TEST_F(EarthGuardianNeoTest, NeoXxperMansSweepRunsClockwiseFromSixtyDegreesInSeventhsOfItsSector) {
    Monster& boss = Spawn(MonsterAIType::Dungeon_Boss_NeoXxperManAI, {0, 4});
    Hero->GetNode().SetPosition({0, -8});
    const Vec2 centre = boss.CenterPos();
    const float towardsHero = (Hero->CenterPos() - centre).Angle();
    Start(boss, "Dungeon_Boss_NeoXxperManSectorSequentialFiringAction");
    std::vector<float> angles;
    std::size_t seen = 0;
    while (!boss.Action().IsIdle()) {
        Frames(1);
        const std::vector<Vec2> bodies = AreaEffectsOf<IgnitingReflectiveAreaEffectObject>();
        if (bodies.size() == seen)
            continue;
        ASSERT_EQ(bodies.size(), seen + 1);
        seen = bodies.size();
        const Vec2 newest = *std::ranges::min_element(
            bodies, [&](Vec2 a, Vec2 b) { return Distance(a, centre) < Distance(b, centre); });
        angles.push_back((newest - centre).Angle() - towardsHero);
    }
    ASSERT_EQ(angles.size(), 7u);
    for (std::size_t i = 0; i < angles.size(); ++i)
        EXPECT_NEAR(angles[i], 60 - 120.0f / 7 * static_cast<float>(i), 0.01f) << i;
}

}  // namespace
}  // namespace Vexel
