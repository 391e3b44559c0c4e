// What the earth guardians leave behind goes on after they die: the seekers a laser ball looses, the spiral drops of
// a lava ball, the strikes a weaving ball trails, the sand an axe lays and the fields that follow the hero, all with
// the powers their boss last had and on his side.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "client/bosses/BossArena.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"

namespace Vexel {
namespace {

class EarthGuardianAfterDeathTest : public testing::Test, public BossRowArena {};

TEST_F(EarthGuardianAfterDeathTest, RidersGoOnFiringOnceTheirBossIsGone) {
    const auto homing = [this] { return AreaEffectsOf<HomingProjectileAreaEffectObject>().size(); };
    const auto spirals = [this] { return AreaEffectsOf<SpinMoveObject>().size(); };
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>().size(); };
    const auto sand = [this] { return AreaEffectsOf<SkeletalBodyAreaEffectObject>().size(); };
    const struct {
        MonsterAIType Type;
        const char* Skill;
        std::function<std::size_t()> Count;
        // Seconds the carrier's rider waits at most between two runs.
        float Within;
    } cases[] = {
        {MonsterAIType::EarthGuardian_Boss_LeaderBHard2AI,
         "EarthGuardian_Boss_LeaderBHard2ReflectionObjectMultipleSplitHomingObjectAction", homing, 3.1f},
        {MonsterAIType::EarthGuardian_Boss_Dr_LeeHard2AI,
         "EarthGuardian_Boss_Dr_LeeHard2ReflectionSplitSpinMoveObjectAction", spirals, 1.1f},
        {MonsterAIType::EarthGuardian_Boss_CaptainLoveHardAI,
         "EarthGuardian_Boss_CaptainLoveHardCircleWaveFollowUpProjectile", strikes, 0.5f},
        {MonsterAIType::EarthGuardian_Boss_SuperSoldierHard3AI,
         "EarthGuardian_Boss_SuperSoldierHard3FollowUpAttackReflectionHomingObjectAction", sand, 0.6f},
    };
    for (const auto& c : cases) {
        Hero->GetNode().SetPosition({10, -10});
        Monster& boss = Spawn(c.Type);
        Start(boss, c.Skill);
        while (!boss.Action().IsIdle())
            Frames(1);
        KillAndTakeAway(boss);
        EXPECT_TRUE(AnyCame(c.Count, c.Within)) << c.Skill;
        Seconds(15);
    }
}

// The fields are laid on the hero at the hit, and each jumps to where the hero then stands as its delay runs out,
// the last 1.5 s on, with the boss gone by then.
TEST_F(EarthGuardianAfterDeathTest, TheHardRailGunnersLastFieldFollowsTheHeroAfterHeIsGone) {
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_BarnabyRailGunHardAI);
    Hero->GetNode().SetPosition({4, -6});
    Start(boss, "BarnabyRailGunHardAreaEffectAction");
    const auto sand = [this] { return AreaEffectsOf<SkeletalBodyAreaEffectObject>(); };
    while (sand().empty())
        Frames(1);
    KillAndTakeAway(boss);
    Hero->GetNode().SetPosition({-6, 2});
    Seconds(1.6f);
    std::size_t onTheHero = 0;
    for (const Vec2 field : sand())
        onTheHero += Distance(field, Hero->Pos()) < 0.01f ? 1 : 0;
    EXPECT_GE(onTheHero, 1u);
}

// The rider falls as his one-shot kill's weaving balls leave; the lightning they go on trailing hits in nobody's name
// and is known as his.
TEST_F(EarthGuardianAfterDeathTest, TheNeoHelmetRidersWaveTrailIsKnownAsHisOnceHeHasFallen) {
    const auto strikes = [this] { return AreaEffectsOf<ZeusLightningAreaEffectObject>(); };
    HitsTaken hits(*Hero);
    Hero->GetNode().SetPosition({10, -10});
    Monster& boss = Spawn(MonsterAIType::EarthGuardian_Boss_NeoHelmetRiderAI);
    const CharacterType kind = boss.Type;
    Start(boss, "EarthGuardian_Boss_NeoHelmetRiderMassiveProjectilesOneShotKillAction");
    for (int frame = 0; frame < 1000 && strikes().empty(); ++frame)
        Frames(1);
    const std::vector<Vec2> first = strikes();
    ASSERT_FALSE(first.empty());
    boss.ForceKillSelf(*TheStage);
    hits.Hits.clear();
    // Ahead of the lowest ball, on its way.
    const Vec2 lowest = *std::ranges::min_element(first, {}, &Vec2::Y);
    Hero->GetNode().SetPosition({lowest.X + 12, lowest.Y});
    Seconds(0.5f);
    Hero->GetNode().SetPosition({10, -10});
    hits.ExpectInNobodysNameKnownAs(kind, HitsTaken::Known::BySome);
}

TEST_F(EarthGuardianAfterDeathTest, AFieldWithNoOwnerStillHurtsTheEnemiesOfItsSide) {
    CreateSandAreaEffectObject(*TheStage, {.Alliance = AllianceType::Monsters,
                                           .Damage = 10,
                                           .AttackPeriod = 0.25f,
                                           .LifeTime = 2,
                                           .ObjectRadius = 2,
                                           .Position = Hero->Pos()});
    const float full = Hero->CurrentHP();
    Step(25);
    EXPECT_LT(Hero->CurrentHP(), full);
}

}  // namespace
}  // namespace Vexel
