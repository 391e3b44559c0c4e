/*
 * Follows one summoning portal through its whole life: the announcement, the soldiers it calls and
 * its fade once its boss is dead. Sprite animations are counted against a number taken before the
 * portal was made, and soldiers are counted by type among the monsters, so the boss is not one of
 * them.
 */
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/SpriteAnimations.h"
#include "client/stage/area_effects/monster/strikes/PeriodicEmitters.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/MonsterFixture.h"

namespace Vexel {
namespace {

TEST_F(MonsterStageTest, APortalCallsInASoldierEachIntervalAnnouncedASecondBeforeAndFadesWithItsBoss) {
    SpawnHero({-15, -15});
    Monster& boss = Spawn(CharacterType::Arabian_Warrior, {0, 9});
    // Either of two character types counts as a soldier. Each comparison adds 0 or 1.
    const auto soldiers = [&] {
        int count = 0;
        for (const Character* monster : TheStage->CharactersOf(AllianceType::Monsters))
            count += monster->Type == CharacterType::EarthGuardian_Common_SoliderB2 ||
                     monster->Type == CharacterType::EarthGuardian_Common_AndroidSoldierC2;
        return count;
    };
    const int effects = EngineGlobal::SpriteAnimations().AliveCount();
    // Equal bounds leave nothing to chance: soldiers are due at 2 s and 4 s, announced at 1 s and
    // 3 s.
    auto& portal = CreateNeoValorRangerSummonPortalObject(
        *TheStage, {.Owner = &boss, .Position = {0, 3}, .SummonIntervalMin = 2, .SummonIntervalMax = 2});
    RunFor(0.95f);
    EXPECT_EQ(EngineGlobal::SpriteAnimations().AliveCount(), effects);
    // Announced a second before the soldier comes.
    RunFor(0.1f);
    EXPECT_EQ(EngineGlobal::SpriteAnimations().AliveCount(), effects + 1);
    EXPECT_EQ(soldiers(), 0);
    RunFor(1);
    EXPECT_EQ(soldiers(), 1);
    // It lands with no appearance of its own: it can be hit at once and sets off after the hero.
    const auto* soldier = dynamic_cast<const Monster*>(TheStage->CharactersOf(AllianceType::Monsters).back());
    EXPECT_FALSE(soldier->IsImmuneToHit());
    EXPECT_TRUE(soldier->Action().IsIdle());
    const Vec2 landed = soldier->Pos();
    RunFor(1);
    // At least one unit nearer to the hero after a second, so it really walks and does not just
    // drift.
    EXPECT_LT(Distance(soldier->Pos(), {-15, -15}), Distance(landed, {-15, -15}) - 1);
    // About 5 s in: the second soldier came at 4 s, and the third is not due before 6 s.
    RunFor(2);
    EXPECT_EQ(soldiers(), 2);
    boss.Hitted(*TheStage, nullptr, 1e9f, false, {}, boss.Pos(), {});
    // The portal outlives its boss by its fade: still there after 0.3 s, gone after 0.6 s.
    RunFor(0.3f);
    EXPECT_TRUE(portal.IsAlive());
    RunFor(0.3f);
    EXPECT_FALSE(portal.IsAlive());
    EXPECT_EQ(soldiers(), 2);
}

}  // namespace
}  // namespace Vexel
