/*
 * Throws iron fists at dummies on a simulated stage and counts the fists and wind fields alive,
 * the damage popups and the attacks used. Tuning comes first, then relearning, then dummies and
 * frames, because a new skill object is what reads the tuning. Several counts depend on effects
 * still in flight or on how many attacks fit into a run, so run lengths are tied to the attack
 * cadence. One test creates a fist directly, and the last needs no stage.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/hero/attacks/IronFistAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/IronFistSkill.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

using P = CustomParameterType;
using Shared::SkillId;

class IronFistSkillTest : public HeroSkillTest {
protected:
    PlayerCharacter& Doduz() { return SpawnHero({}, Shared::HeroType::Doduz); }
    // A new object of the level, which reads the hero's tuning as it is now.
    void Relearn(PlayerCharacter& hero, int level) {
        // Going through another level first keeps the second call from asking for the level
        // already held.
        Skills.ForceAcquireSkill(SkillId::IronFist, level == 1 ? 2 : 1, hero, *TheStage);
        Skills.ForceAcquireSkill(SkillId::IronFist, level, hero, *TheStage);
    }
};

TEST_F(IronFistSkillTest, ThrowsOneFistThenTwinsFromTheThirdLevelAndOneWithWindWhenTranscendent) {
    PlayerCharacter& hero = Doduz();
    const struct {
        int Level;
        int Fists;
        int WindFields;
    } cases[] = {{2, 1, 0}, {3, 2, 0}, {5, 2, 0}, {6, 1, 1}};
    for (const auto& c : cases) {
        Relearn(hero, c.Level);
        Dummy({0, 6});
        // Three frames in, the fists are still on their way to a dummy 6 units off, so all that
        // were thrown can be counted.
        Step(3);
        EXPECT_EQ(Alive<IronFistAreaEffectObject>(), c.Fists) << c.Level;
        EXPECT_EQ(Alive<WindFieldAreaEffectObject>(), c.WindFields) << c.Level;
        TheStage->KillAllMonsterAllianceCharacters();
        // Lets fists and wind fields run out, since the next level is counted on the same stage.
        RunFor(4);
    }
}

TEST_F(IronFistSkillTest, AFistSpendsItsHitsOnDifferentEnemiesAndStandsStillAfterEachHit) {
    PlayerCharacter& hero = Doduz();
    Relearn(hero, 1);
    // Three hits at the first level: the three in its path are hit once each, the fourth not.
    std::vector<TestMonster*> line;
    for (float y : {2.0f, 3.5f, 5.0f, 6.5f})
        line.push_back(&Dummy({0, y}));
    // One attack: 0.7 a second at the first level.
    RunFor(1.2f);
    EXPECT_EQ(line[0]->DamagePopups + line[1]->DamagePopups + line[2]->DamagePopups + line[3]->DamagePopups, 3);
    EXPECT_EQ(line[0]->DamagePopups, 1);
    EXPECT_EQ(line[3]->DamagePopups, 0);
    // At 0.7 attacks a second the next is due after about 1.43 s, beyond the 1.2 s run, so the
    // three hits belong to one fist.
    EXPECT_EQ(Effects.Uses, 1);
}

TEST_F(IronFistSkillTest, ExplosiveFistsComeInVolleysAQuarterSecondApartAndExplode) {
    PlayerCharacter& hero = Doduz();
    hero.CustomParameters().ChangeParameterValue(P::ExplosiveIronFistCount, 3);
    Relearn(hero, 1);
    Dummy({0, 4});
    int most = 0;
    bool exploded = false;
    const float startedAt = TheStage->Now();
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // Keeps the highest number alive at one time; three volleys of one fist overlap long
        // enough for it to reach 3.
        most = std::max(most, Alive<IronFistAreaEffectObject>());
        TheStage->ForAllAliveAreaEffects([&exploded](IStageAreaEffect& effect) {
            if (auto* fist = dynamic_cast<IronFistAreaEffectObject*>(&effect))
                exploded |= fist->IsExploding();
            return true;
        });
    }
    EXPECT_EQ(most, 3);
    EXPECT_TRUE(exploded);
    // The next attack waits for the cadence and the two later volleys.
    const float attackEvery = 1 / hero.HeroStats().CharacterAttackSpeed.Value();
    EXPECT_EQ(Effects.Uses, 1);
    // A cadence of 1.43 s plus two waits of 0.25 s puts the next attack about 1.93 s after the
    // start. The time already spent is taken off, so this run stops near 1.83 s and the one below
    // near 2.13 s.
    RunFor(attackEvery + 0.5f - (TheStage->Now() - startedAt) - 0.1f);
    EXPECT_EQ(Effects.Uses, 1);
    RunFor(0.3f);
    EXPECT_EQ(Effects.Uses, 2);
}

TEST_F(IronFistSkillTest, LaterVolleysOutliveTheSkillButNotTheStage) {
    PlayerCharacter& hero = Doduz();
    hero.CustomParameters().ChangeParameterValue(P::ExplosiveIronFistCount, 3);
    Relearn(hero, 1);
    Dummy({0, 4});
    Step(3);
    // Replaced mid-attack: the volleys still to come are thrown with the values of the skill that scheduled them.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    int most = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        most = std::max(most, Alive<IronFistAreaEffectObject>());
    }
    EXPECT_EQ(most, 3);
    // No volley may be left waiting in the stage's delayed calls once the last one is thrown.
    EXPECT_EQ(TheStage->UnscaledDelays().PendingCount(), 0);
}

TEST_F(IronFistSkillTest, AWindFieldHurtsAndSlowsWhatItCoversButNoBoss) {
    PlayerCharacter& hero = Doduz();
    hero.CustomParameters().ChangeParameterValue(P::IronFistsCreateWindFields, 1);
    Relearn(hero, 1);
    TestMonster& target = Dummy({0, 2.5f});
    TestMonster& boss = Dummy({0.4f, 4});
    // Hit points of 1e6 and a speed of 0 keep the boss alive and where it was put for the whole
    // run.
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, true);
    RunFor(1);
    EXPECT_TRUE(target.StatusEffects().HasStatusEffect(WindFieldAreaEffectObject::SLOW_KEY));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(WindFieldAreaEffectObject::SLOW_KEY));
    // One attack fits into 1 s and a fist hits an enemy once, so the second popup comes from the
    // wind field.
    EXPECT_GE(target.DamagePopups, 2);
}

TEST_F(IronFistSkillTest, ClearsAWaveAroundTheHero) {
    PlayerCharacter& hero = Doduz();
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i)
        wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3, 30));
    RunFor(20);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Nothing of the skill's attack speed may stay on the hero after the skill is cleared.
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
}

// The blast stands inside the fist, so it is drawn larger for a larger fist; its hit circle is not.
TEST_F(IronFistSkillTest, TheBlastIsScaledToItsRadiusInsideTheFist) {
    PlayerCharacter& hero = Doduz();
    auto& fist = CreateIronFistAreaEffect(*TheStage, hero,
                                          {.Position = {0, 0},
                                           .MovingDirection = {0, 1},
                                           .MovingSpeed = 1,
                                           .AttackRadius = 2,
                                           .Lifetime = 0.5f,
                                           .HitCount = 5,
                                           .WithExplosion = true,
                                           .AdditionalExplosionRangePercent = 100});
    // Until the blast's hit, which sets its size.
    for (int frame = 0; frame < 200 && fist.ExplosionEffect() && fist.ExplosionEffect()->GetNode().LocalScale().X == 1;
         ++frame)
        Step();
    // The loop takes a scale of 1 as not yet set, which works because the expected 1.1 differs
    // from it. The check is fatal, since the next line reads the effect of an exploding fist.
    ASSERT_TRUE(fist.IsExploding());
    EXPECT_FLOAT_EQ(fist.ExplosionEffect()->GetNode().LocalScale().X, 0.55f * 2);
}

TEST(IronFistAreaEffects, TakeTheirLookFromDoduzsKitsOnly) {
    using Shared::DisguiseKitId;
    // The flag chooses between the plain and the transcendent type, and the kit picks the look
    // within it.
    EXPECT_EQ(IronFistAreaEffectObject::TypeFor(DisguiseKitId::Doduz_Explorer, false),
              AreaEffectType::IronFist_Explorer);
    EXPECT_EQ(IronFistAreaEffectObject::TypeFor(DisguiseKitId::Doduz_Explorer_Seo, true),
              AreaEffectType::IronFistTranscendent_Explorer_Seo);
    EXPECT_THROW(IronFistAreaEffectObject::TypeFor(DisguiseKitId::Zavod_Default, false), InvalidOperationException);
}

}  // namespace
}  // namespace Vexel
