/*
 * Drives effects that strike, stun or burst enemies on a live stage and reads the outcome off the
 * monsters: their hit points, stun, death and knock-back protection. Each test first adds its
 * effect to the shared Effects manager and then spawns the hero, so the effect is in place when
 * the hero comes. From there a test either reports a hit itself through AttackedEnemy or lets
 * stage time run until the effect acts by itself.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"

namespace Vexel {

using Shared::GradeEffectType;

class EnemyStrikeEffectsTest : public EffectsTest {
protected:
    // With no attack power and no speed the monster stays where the test puts it, so the distances
    // chosen below hold. The spawn is given no rank, so a boss or elite is initialized a second
    // time, with the same stats repeated.
    TestMonster& Monster(Vec2 at, float hp = 1000, bool isBoss = false, bool isElite = false) {
        TestMonster& monster = SpawnMonster(at, {.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0});
        if (isBoss || isElite)
            monster.Initialize({.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0}, isBoss, isElite);
        return monster;
    }
};

TEST_F(EnemyStrikeEffectsTest, BossAndBasicExtraHitsPickTheirOwnTargets) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AdditionalDamageForBossAndElite, 50, 0);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& boss = Monster({3, 0}, 1000, true);
    TestMonster& common = Monster({-3, 0});
    Effects.AttackedEnemy(hero, *TheStage, boss, 1);
    Effects.AttackedEnemy(hero, *TheStage, common, 1);
    // The grade's 50 is a percentage of the hero's attack power, not of the damage of 1 passed in.
    // The bounds accept a loss above zero and up to that half.
    const float half = 0.5f * hero.HeroStats().AttackPower.Value();
    EXPECT_LT(boss.CurrentHP(), 1000);
    EXPECT_GE(boss.CurrentHP(), 1000 - half);
    // AttackedEnemy only reports a hit and takes nothing itself: the common monster keeps all
    // 1000, so the boss's loss comes from the effect.
    EXPECT_FLOAT_EQ(common.CurrentHP(), 1000);
}

TEST_F(EnemyStrikeEffectsTest, ALowHeroHitsAgainForAShareOfItsHitOnlyBelowTheMark) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::BelowHPExtraHit, 50, 40);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& target = Monster({3, 0});
    RunFor(1.5f);  // done appearing
    // The call takes a difference, not a target. A hero at 200 of 200 gets 100 - 200 = -100 and
    // lands exactly on the 50% mark.
    hero.ForceAdjustCurrentHP(hero.MaxHP() * 0.5f - hero.CurrentHP());
    Effects.AttackedEnemy(hero, *TheStage, target, 100);
    EXPECT_FLOAT_EQ(target.CurrentHP(), 1000) << "at the mark, not below it";
    hero.ForceAdjustCurrentHP(-1);
    Effects.AttackedEnemy(hero, *TheStage, target, 100);
    EXPECT_LT(target.CurrentHP(), 1000);
    // The share is 40% of the reported hit of 100, so at most 40 is lost and 960 is the lowest
    // result allowed.
    EXPECT_GE(target.CurrentHP(), 960);
}

// The field's stun holds monsters against knock-back for its window, and gives back only what it held.
TEST_F(EnemyStrikeEffectsTest, TheFieldStunReleasesOnlyTheKnockBackProtectionItGranted) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::StunEnemyPerTimeInterval, 5, 2);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& plain = Monster({4, 0});
    TestMonster& firm = Monster({-4, 0});
    // Given before the stun comes, so this protection is the monster's own and has to outlive the
    // window.
    firm.SetImmuneToKnockBack();
    const Engine::Rig* wave = PictureOn<Engine::Rig>(hero, "StunEnemies");
    ASSERT_NE(wave, nullptr) << "the shock wave waits on the hero";
    EXPECT_FALSE(wave->GetNode().IsActive());
    const float start = Engine::GameTime::Now();
    // The interval is 5 seconds. The limit of 6 ends the loop if no stun ever comes, and the
    // assertion after it then reports the failure.
    while (!plain.Action().IsStunned() && Engine::GameTime::Now() < start + 6)
        Step();
    ASSERT_TRUE(plain.Action().IsStunned());
    // The wave goes out from the hero at twice its size as the window opens.
    EXPECT_TRUE(wave->GetNode().IsActive());
    EXPECT_FLOAT_EQ(wave->GetNode().LocalScale().X, 2);
    ASSERT_NE(wave->GetCurrent(0), nullptr);
    EXPECT_EQ(wave->GetCurrent(0)->Clip->Name, "animation");
    EXPECT_FALSE(wave->GetCurrent(0)->Loop);
    EXPECT_TRUE(firm.Action().IsStunned());
    EXPECT_TRUE(plain.IsImmuneToKnockBack());
    // Spawned once the window is open, so its stun shows that monsters are still being caught
    // after the opening moment.
    TestMonster& late = Monster({0, 4});
    Step(2);
    EXPECT_TRUE(late.Action().IsStunned()) << "a newcomer in the window";
    // Outlasts the window of 2 seconds but ends before another interval of 5 has passed, so no new
    // stun can hide the release.
    RunFor(2.1f);
    EXPECT_FALSE(plain.IsImmuneToKnockBack());
    EXPECT_FALSE(late.IsImmuneToKnockBack());
    EXPECT_TRUE(firm.IsImmuneToKnockBack());
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(PictureOn<Engine::Rig>(hero, "StunEnemies"), nullptr) << "handed back as the effect leaves";
}

TEST_F(EnemyStrikeEffectsTest, TheFieldStunIsDrawnAsAWaveRoundTheHero) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::StunEnemyPerTimeInterval, 1, 2);
    SpawnHero();
    for (Vec2 at : {Vec2{3, 1}, Vec2{-3, -2}, Vec2{1, 4}})
        Monster(at);
    // With an interval of 1 second this stops about 0.3 seconds into the wave, and the next run
    // about 0.9 seconds into it.
    RunFor(1.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "field-stun-wave-going-out");
    RunFor(0.6f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "field-stun-wave-spent");
}

TEST_F(EnemyStrikeEffectsTest, CriticalKillBurstsChainThroughARowAndEnd) {
    Effects.AddConditionalEffectByAlchemyEffect(Shared::AlchemyEffectType::BurstOnKillEnemyByCritical, 100, 2);
    PlayerCharacter& hero = SpawnHero();
    // Adds a full 1 to the critical chance so that the first kill is a critical one, which this
    // effect answers to.
    hero.HeroStats().CriticalChance.AddModifier(MakeModifier(1, StatModType::Flat));
    std::vector<TestMonster*> row;
    // The row stands at 3, 4.5, 6 and so on up to 10.5, with 1 hit point each. The monster set
    // apart at 16 is 5.5 from the last of them.
    for (int i = 0; i < 6; ++i)
        row.push_back(&Monster({3 + 1.5f * static_cast<float>(i), 0}, 1));
    TestMonster& apart = Monster({16, 0}, 1);
    RunFor(1.5f);  // done appearing
    ASSERT_FALSE(row[0]->IsDead());
    // The circle reaches 0.5 from the first monster while the next stands 1.5 away, so the rest of
    // the row has to die by the chain.
    CombatSystem::HitOnTargetArea(*TheStage, CircularTargetArea({3, 0}, 0.5f), hero, {.Damage = 10});
    for (TestMonster* monster : row)
        EXPECT_TRUE(monster->IsDead());
    EXPECT_FALSE(apart.IsDead()) << "beyond every burst";
}

}  // namespace Vexel
