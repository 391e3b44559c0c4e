// The Neo star cloak and thunderbolt and the second hard special-operations soldier: the hazards their first idle sets
// going, the floods and lanes counted whole, and what goes on after the boss has fallen.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/ground/Walls.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

class EarthGuardianStormTest : public testing::Test, public BossRowArena {
protected:
    std::size_t MonstersOf(CharacterType type) const {
        const auto& monsters = TheStage->CharactersOf(AllianceType::Monsters);
        return static_cast<std::size_t>(
            std::ranges::count_if(monsters, [type](const Character* monster) { return monster->Type == type; }));
    }
    void Down() {
        Hero->Action().ChangeTo(TheStage.get(),
                                std::make_unique<DeadAction>(Vec2{}, *Hero, Hero->AnimationController()));
    }
    void Up() { Hero->Action().ChangeTo(TheStage.get(), std::make_unique<IdleAction>(Hero->AnimationController())); }
};

// With nobody to aim at he starts nothing; then one ring emitter and one wall spawner for the whole fight, however
// often he falls back to idle, and both end with him.
TEST_F(EarthGuardianStormTest, TheNeoStarCloakSetsOneRingEmitterAndOneWallSpawnerThatEndWithHim) {
    const BossRow& row = *FindBoss(MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI);
    Down();
    Monster& boss = SpawnBoss(row, CreateBossIdleStrategy(row, true));
    Seconds(4);
    EXPECT_TRUE(boss.Action().IsIdle());
    EXPECT_TRUE(AreaEffectsOf<PeriodicCircularFireHomingProjectileAreaEffectObject>().empty());
    Up();
    for (int round = 0; round < 3; ++round) {
        Seconds(8);
        EXPECT_EQ(AreaEffectsOf<PeriodicCircularFireHomingProjectileAreaEffectObject>().size(), 1u) << round;
        EXPECT_EQ(AreaEffectsOf<PeriodicCreateLinearWallObject>().size(), 1u) << round;
        Down();
        Seconds(3);
        Up();
    }
    boss.ForceKillSelf(*TheStage);
    Seconds(1);
    EXPECT_TRUE(AreaEffectsOf<PeriodicCircularFireHomingProjectileAreaEffectObject>().empty());
    EXPECT_TRUE(AreaEffectsOf<PeriodicCreateLinearWallObject>().empty());
}

// Ten points and sixteen waves, both ends of the 1.5 s included: 160 passers-by. Cut short, the portals go back at
// once and no further wave comes.
TEST_F(EarthGuardianStormTest, TheNeoStarCloaksFloodBringsSixteenWavesOfTenAndStopsWhenCutShort) {
    static constexpr const char* Flood = "EarthGuardian_Boss_NeoStarCloakMassiveSummonAction";
    EXPECT_EQ(CountOverOneUse(MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI, Flood,
                              [this](Monster& boss) {
                                  std::size_t most = 0;
                                  while (!boss.Action().IsIdle()) {
                                      Frames(1);
                                      most = std::max(most, MonstersOf(CharacterType::EarthGuardian_Common_PassBy));
                                  }
                                  return most;
                              }),
              160u);
    TheStage->KillAllMonsterAllianceCharacters();
    Seconds(2);

    const int baseline = Things();
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI);
    BossSkill& skill = Start(boss, Flood);
    const float cutAt = skill.Start() + skill.Measure("SummonExecutionBegin") + 0.55f;
    while (GameTime::Now() < cutAt)
        Frames(1);
    boss.ForceKillSelf(*TheStage);
    const std::size_t came = MonstersOf(CharacterType::EarthGuardian_Common_PassBy);
    EXPECT_GT(came, 0u);
    EXPECT_LT(came, 160u);
    Seconds(2);
    EXPECT_EQ(MonstersOf(CharacterType::EarthGuardian_Common_PassBy), came);
    TheStage->KillAllMonsterAllianceCharacters();
    Seconds(5);
    EXPECT_EQ(Things(), baseline);
}

// The portals and the first wave come on the frame past the end of the begin clip, not on one landing on it. A stage
// frame after each update takes in what the update summoned; its clock stays far short of that end.
TEST_F(EarthGuardianStormTest, TheNeoStarCloaksFloodBeginsOnlyPastTheEndOfItsBeginClip) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI);
    BossSkill& skill = Start(boss, "EarthGuardian_Boss_NeoStarCloakMassiveSummonAction");
    const float begun = skill.Start() + skill.Measure("SummonExecutionBegin");
    const auto summonedAfterUpdateAt = [&](float now) {
        skill.Update(TheStage.get(), 0.02f, now);
        Frames(1);
        return MonstersOf(CharacterType::EarthGuardian_Common_PassBy);
    };
    EXPECT_EQ(summonedAfterUpdateAt(begun), 0u);
    EXPECT_EQ(summonedAfterUpdateAt(begun + 0.02f), 10u);
    boss.ForceKillSelf(*TheStage);
    TheStage->KillAllMonsterAllianceCharacters();
    Seconds(2);
}

// Nine of the ten lanes are struck, each from the top down every 2 units; one lane is left wholly free.
TEST_F(EarthGuardianStormTest, TheNeoStarCloaksLightningStrikesNineLanesAndLeavesOneFree) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoStarCloakAI);
    BossSkill& skill = Start(boss, "EarthGuardian_Boss_NeoStarCloakLightningObjectAction");
    const Rect arena = skill.Present().Arena();
    const float releaseAt = skill.Start() + skill.Measure("PeriodicExecutionBegin");
    while (GameTime::Now() <= releaseAt + 0.1f)
        Frames(1);
    const std::vector<Vec2> strikes = AreaEffectsOf<ZeusLightningAreaEffectObject>();
    const int perLane = static_cast<int>(std::floor(arena.Height / 2));
    ASSERT_EQ(strikes.size(), static_cast<std::size_t>(9 * perLane));
    const float laneWidth = arena.Width / 10;
    int lanes[10] = {};
    for (const Vec2 strike : strikes) {
        const float lane = (strike.X - arena.XMin()) / laneWidth - 0.5f;
        EXPECT_NEAR(lane, std::round(lane), 1e-3f);
        ++lanes[static_cast<int>(std::round(lane))];
    }
    EXPECT_EQ(std::ranges::count(lanes, 0), 1);
    EXPECT_EQ(std::ranges::count(lanes, perLane), 9);
}

// The rocks burst where they land, 6.7 s after they were made, six shards each, though the boss fell in between.
TEST_F(EarthGuardianStormTest, TheNeoThunderboltsRocksBurstIntoShardsAfterHeHasFallen) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI);
    Hero->GetNode().SetPosition({12, -12});
    BossSkill& skill = Start(boss, "EarthGuardian_Boss_NeoThunderboltDropStoneAction");
    const float madeAt =
        skill.Start() + skill.Measure("SummonExecutionBegin") + skill.MeasureHit("SummonExecutionRepeat");
    while (GameTime::Now() <= madeAt + 0.05f)
        Frames(1);
    const std::vector<Vec2> rocks = AreaEffectsOf<FallingRockAreaEffectObject>();
    ASSERT_EQ(rocks.size(), 12u);
    boss.ForceKillSelf(*TheStage);
    while (GameTime::Now() < madeAt + 6.6f)
        Frames(1);
    EXPECT_TRUE(ShotsWithin(rocks[0], 0.5f).empty());
    std::size_t shards = 0;
    for (int frame = 0; frame < 20 && shards == 0; ++frame) {
        Frames(1);
        for (const Vec2 rock : rocks)
            shards += ShotsWithin(rock, 1).size();
    }
    EXPECT_EQ(shards, 12u * 6);
}

// The stone lays sand from its first frames, about two patches a second, and goes with the boss; no patch comes after.
TEST_F(EarthGuardianStormTest, TheNeoThunderboltsStoneLaysSandUntilHeFalls) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoThunderboltAI);
    StartBossSkill(*TheStage, boss, Hero, *Row->Opening);
    for (int frame = 0; frame < 500 && AreaEffectsOf<ReflectionHomingAreaEffectObject>().empty(); ++frame)
        Frames(1);
    ASSERT_EQ(AreaEffectsOf<ReflectionHomingAreaEffectObject>().size(), 1u) << TheStage->AliveAreaEffectCount();
    Frames(2);
    EXPECT_EQ(AreaEffectsOf<SkeletalBodyAreaEffectObject>().size(), 1u);
    Seconds(5);
    const std::size_t laid = AreaEffectsOf<SkeletalBodyAreaEffectObject>().size();
    EXPECT_GE(laid, 10u);
    EXPECT_LE(laid, 12u);
    boss.ForceKillSelf(*TheStage);
    Seconds(1);
    EXPECT_TRUE(AreaEffectsOf<ReflectionHomingAreaEffectObject>().empty());
    EXPECT_LE(AreaEffectsOf<SkeletalBodyAreaEffectObject>().size(), laid + 1);
}

// Each salvo's four lines run within the 120 degrees about the way to the hero, one in each quarter: 240 pillars.
TEST_F(EarthGuardianStormTest, TheSecondHardSoldiersPillarWavesKeepToTheirSlices) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_SpecialOperationsSoldierHard2AI);
    Hero->GetNode().SetPosition(boss.Pos() + Vec2{10, 0});
    static constexpr const char* Waves = "EarthGuardian_Boss_SpecialOperationsSoldierHard2FirePillarWaveAction";
    Start(boss, Waves);
    EXPECT_EQ(CameUntilIdle<FirePillarAreaEffectObject>(boss), 240u);
    Seconds(5);
    for (int use = 0; use < 5; ++use) {
        Start(boss, Waves);
        while (AreaEffectsOf<FirePillarAreaEffectObject>().empty())
            Frames(1);
        const Vec2 aim = Hero->CenterPos() - boss.CenterPos();
        const std::vector<Vec2> nearest = AreaEffectsWithin(boss.CenterPos(), 3.01f);
        ASSERT_EQ(nearest.size(), 4u);
        std::vector<float> angles;
        for (const Vec2 pillar : nearest)
            angles.push_back(SignedAngle(aim, pillar - boss.CenterPos()));
        std::ranges::sort(angles);
        for (int w = 0; w < 4; ++w) {
            EXPECT_GE(angles[w], -60.001f + 30.f * static_cast<float>(w)) << use;
            EXPECT_LE(angles[w], -29.999f + 30.f * static_cast<float>(w)) << use;
        }
        while (!boss.Action().IsIdle())
            Frames(1);
        Seconds(5);
    }
}

}  // namespace
}  // namespace Vexel
