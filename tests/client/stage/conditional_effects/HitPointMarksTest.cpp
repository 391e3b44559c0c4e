#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using Shared::GradeEffectType;

// Public, for the cases' own steps.
class HitPointMarksTest : public EffectsTest {
public:
    using EffectsTest::Effects;
    TestMonster& Monster(Vec2 at, float hp = 1000) {
        return SpawnMonster(at, {.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0});
    }
};

// A mark given as a whole percentage holds for a hero standing exactly on it: 30 % of the hit points is at or below
// a mark of 30, whatever 30 times 0.01 comes to in floats.
TEST_F(HitPointMarksTest, AHeroExactlyOnItsMarkCounts) {
    const struct {
        const char* Name;
        GradeEffectType Type;
        float Parameter1, Parameter2;
        Shared::DisguiseKitId Kit;
        // Raises the condition and answers whether the effect took it.
        std::function<bool(HitPointMarksTest&, PlayerCharacter&)> Acted;
    } cases[] = {
        {"invincible burst", GradeEffectType::BelowHPInvincibility, 30, 5, Shared::DisguiseKitId::Invalid,
         [](HitPointMarksTest& test, PlayerCharacter& hero) {
             test.Effects.HittedByEnemy(hero, *test.TheStage, nullptr, 1);
             return hero.HeroStats().DodgeRate.Value() >= 1;
         }},
        {"Pellow's invincibility", GradeEffectType::PellowInvincibilityUnlessInstanceDeathBelowHP, 30, 5,
         Shared::DisguiseKitId::Alpha_Sugarbel,
         [](HitPointMarksTest& test, PlayerCharacter& hero) {
             test.Effects.HittedByEnemy(hero, *test.TheStage, nullptr, 1);
             return hero.IsInvincible();
         }},
        {"heal once when low", GradeEffectType::RecoverHpOnLowHpOnlyOnce, 30, 50, Shared::DisguiseKitId::Invalid,
         [](HitPointMarksTest& test, PlayerCharacter& hero) {
             const float hp = hero.CurrentHP();
             test.Effects.HittedByEnemy(hero, *test.TheStage, nullptr, 1);
             // The first tick is due at once.
             test.Effects.UpdateConditionalEffects(hero, *test.TheStage, Engine::GameTime::Now());
             return hero.CurrentHP() > hp;
         }},
        {"instant death when low", GradeEffectType::BelowHPInstantDeath, 30, 100, Shared::DisguiseKitId::Invalid,
         [](HitPointMarksTest& test, PlayerCharacter& hero) {
             TestMonster& target = test.Monster({3, 0});
             test.Effects.AttackedEnemy(hero, *test.TheStage, target, 1);
             return target.IsDead();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Effects.Clear();
        Effects.AddConditionalEffectByGradeEffect(c.Type, c.Parameter1, c.Parameter2);
        const Shared::HeroType type =
            c.Kit == Shared::DisguiseKitId::Alpha_Sugarbel ? Shared::HeroType::Alpha : Shared::HeroType::Zavod;
        PlayerCharacter& hero = SpawnHero({}, type, c.Kit);
        ASSERT_EQ(std::fmod(hero.MaxHP(), 10.0f), 0) << "so that three tenths of it is a whole number";
        hero.ForceAdjustCurrentHP(hero.MaxHP() / 10 * 3 - hero.CurrentHP());
        EXPECT_TRUE(c.Acted(*this, hero));
        Effects.ExitingFromStage(hero, *TheStage);
    }
}

// An enemy exactly on the mark before the hit counts as high, and one a hair below it does not.
TEST_F(HitPointMarksTest, AnEnemyHighBeforeTheHitIsMeasuredExactly) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AdditionalDamageForHighHpEnemy, 80, 10);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& onTheMark = Monster({3, 0});
    TestMonster& justBelow = Monster({-3, 0});
    RunFor(1.5f);  // done appearing
    onTheMark.ForceAdjustCurrentHP(-300);
    justBelow.ForceAdjustCurrentHP(std::nextafter(700.0f, 0.0f) - 1000);
    // Each stood at 800 and just below it before a hit of 100.
    Effects.AttackedEnemy(hero, *TheStage, onTheMark, 100);
    Effects.AttackedEnemy(hero, *TheStage, justBelow, 100);
    EXPECT_LT(onTheMark.CurrentHP(), 700);
    EXPECT_FLOAT_EQ(justBelow.CurrentHP(), std::nextafter(700.0f, 0.0f));
}

}  // namespace
}  // namespace Vexel
