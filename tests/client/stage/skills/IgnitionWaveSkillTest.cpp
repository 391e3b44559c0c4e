/*
 * Runs the ignition wave skill on a simulated stage and judges it by damage popups, status effects
 * and the area effects alive. A test sets the hero's tuning, relearns the skill so that the new
 * object picks the tuning up, places dummies and lets stage time pass; tuning changed after the
 * relearning would not reach the skill. Two tests create the transcendent band directly, and the
 * last maps disguise kits to effect types without a stage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "base/Errors.h"
#include "client/stage/area_effects/hero/attacks/IgnitionWaveAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/objects/items/BreakableItems.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/IgnitionWaveSkill.h"

namespace Vexel {
namespace {

using P = CustomParameterType;
using Shared::SkillId;
using T = AreaEffectType;

class IgnitionWaveSkillTest : public HeroSkillTest {
protected:
    PlayerCharacter& Direraz() { return SpawnHero({}, Shared::HeroType::Direraz); }
    // A new object of the level, which reads the hero's tuning as it is now.
    void Relearn(PlayerCharacter& hero, int level) {
        // Level 1 is reached by way of 2 and other levels by way of 1, so the second call never
        // asks for the level the hero already holds.
        Skills.ForceAcquireSkill(SkillId::IgnitionWave, level == 1 ? 2 : 1, hero, *TheStage);
        Skills.ForceAcquireSkill(SkillId::IgnitionWave, level, hero, *TheStage);
    }
    // Pointers are collected, not just counted, so that a caller can compare two moments and tell
    // new effects from those already there.
    std::set<IStageAreaEffect*> AliveOf(T type) const {
        std::set<IStageAreaEffect*> found;
        TheStage->ForAllAliveAreaEffects([&found, type](IStageAreaEffect& effect) {
            if (auto* base = dynamic_cast<AreaEffectObjectBase*>(&effect); base && base->PoolKey() == type)
                found.insert(&effect);
            return true;
        });
        return found;
    }
    int Alive(T type) const { return static_cast<int>(AliveOf(type).size()); }
    int Idle(T type) const { return TheStage->Extension<AreaEffectPool>().IdleCount(type); }
};

TEST_F(IgnitionWaveSkillTest, BurnsWhatTheFanAndTheCloseCircleHitOnceEach) {
    PlayerCharacter& hero = Direraz();
    hero.CustomParameters().ChangeParameterValue(P::AddBurnEffectOnIgnitionWave_BurnDuration, 2);
    Relearn(hero, 1);
    // The target, in the fan and the close circle both; beside the hero, in the close circle only; out of both.
    TestMonster& ahead = Dummy({0, 1.4f});
    TestMonster& beside = Dummy({1.6f, 0.4f});
    TestMonster& aside = Dummy({3.5f, -0.5f});
    RunFor(0.4f);
    // The next wave is due at 1.25 s, so the 0.4 s run holds one wave, and a single popup on a
    // monster standing in both shapes means the two do not add up.
    EXPECT_EQ(ahead.DamagePopups, 1);
    EXPECT_EQ(beside.DamagePopups, 1);
    EXPECT_EQ(aside.DamagePopups, 0);
    EXPECT_TRUE(ahead.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
    EXPECT_TRUE(beside.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
}

TEST_F(IgnitionWaveSkillTest, AttacksAtTheRowsCadenceWithAQuickFollowUpEverySecondWave) {
    PlayerCharacter& hero = Direraz();
    Relearn(hero, 1);
    TestMonster& target = Dummy({0, 2});
    // 0.8 waves a second at the first level: at 0, 1.25 and 2.5 s.
    RunFor(2.9f);
    EXPECT_EQ(target.DamagePopups, 3);
    hero.CustomParameters().ChangeParameterValue(P::DoubleAttackIgnitionWaveStackCount, 2);
    Relearn(hero, 1);
    const int before = target.DamagePopups;
    // The second wave is followed by a third 0.2 s later: at 0, 1.25 and 1.45 s.
    RunFor(1.8f);
    // The plain cadence would give two hits in 1.8 s, at 0 and 1.25 s; the third is the follow-up.
    EXPECT_EQ(target.DamagePopups - before, 3);
}

TEST_F(IgnitionWaveSkillTest, DropsMeteorsOnEveryThirdWaveByLevel) {
    PlayerCharacter& hero = Direraz();
    hero.CustomParameters().ChangeParameterValue(P::CreateMeteorIgnitionWaveStackCount, 3);
    // Levels 2 and 5 expect the same count, so meteors that grew with every level would fail here.
    const struct {
        int Level;
        int Meteors;
    } cases[] = {{1, 1}, {2, 2}, {5, 2}, {6, 3}};
    for (const auto& c : cases) {
        Relearn(hero, c.Level);
        Dummy({0, 2});
        const auto& skill = dynamic_cast<IgnitionWaveSkill&>(*Skills.Find(SkillId::IgnitionWave));
        EXPECT_EQ(skill.MeteorCount(), c.Meteors);
        const std::set<IStageAreaEffect*> before = AliveOf(T::Meteor);
        // Gathers meteors over the whole run: one seen on many frames counts once, and one that
        // ends before the last frame still counts.
        std::set<IStageAreaEffect*> dropped;
        // The stat is in waves per second: 0.8 gives 1.25 s between waves. The third wave then
        // starts after two intervals, at 2.5 s, and the loop ends at 3 s, before a fourth at 3.75
        // s.
        const float attackEvery = 1 / hero.HeroStats().CharacterAttackSpeed.Value();
        for (float t = 0; t < 2 * attackEvery + 0.5f; t += 0.02f) {
            Step();
            for (IStageAreaEffect* meteor : AliveOf(T::Meteor))
                if (!before.contains(meteor))
                    dropped.insert(meteor);
        }
        EXPECT_EQ(dropped.size(), static_cast<std::size_t>(c.Meteors)) << c.Level;
        // The next level is tried on the same stage, so the target goes and 5 s pass for effects
        // still under way.
        TheStage->KillAllMonsterAllianceCharacters();
        RunFor(5);
    }
}

TEST_F(IgnitionWaveSkillTest, LeavesBurningGroundOnlyWhenTheHeroIsTunedFor) {
    PlayerCharacter& hero = Direraz();
    Relearn(hero, 1);
    TestMonster& target = Dummy({0, 3});
    RunFor(0.5f);
    EXPECT_EQ(Alive(T::FlameFieldAreaEffectObject), 0);
    hero.CustomParameters().ChangeParameterValue(P::IgnitionWaveFlameFieldDuration, 1);
    Relearn(hero, 1);
    RunFor(0.5f);
    EXPECT_EQ(Alive(T::FlameFieldAreaEffectObject), 1);
    // Taken 0.5 s after relearning, and the run below ends at 1.1 s. The next wave is due at 1.25
    // s, so popups added in between come from the burning ground.
    const int before = target.DamagePopups;
    RunFor(0.6f);
    EXPECT_GT(target.DamagePopups, before);
}

TEST_F(IgnitionWaveSkillTest, TheTranscendentBandTravelsItsRangeStunningAndBurning) {
    PlayerCharacter& hero = Direraz();
    hero.CustomParameters().ChangeParameterValue(P::AddBurnEffectOnIgnitionWave_BurnDuration, 2);
    hero.CustomParameters().ChangeParameterValue(P::DirerazSS_StunDuration, 1);
    Relearn(hero, 6);
    TestMonster& near = Dummy({0, 2});
    TestMonster& far = Dummy({0, 5.5f});
    RunFor(0.1f);
    EXPECT_EQ(Alive(T::IgnitionWaveTranscend_Default), 1);
    RunFor(0.5f);
    EXPECT_GE(near.DamagePopups, 1);
    EXPECT_GE(far.DamagePopups, 1);
    EXPECT_TRUE(far.StatusEffects().HasStatusEffect(StatusEffectType::Burn));
    EXPECT_TRUE(far.Action().IsStunned());
    // Without its skill the hero starts no further band, so 2 s later none may be alive and the
    // last one must lie in the pool.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(2);
    EXPECT_EQ(Alive(T::IgnitionWaveTranscend_Default), 0);
    EXPECT_GE(Idle(T::IgnitionWaveTranscend_Default), 1);
}

// The band is 5 wide and 3.5 deep; an item's reach of 1 takes its edges to 3.5 across and 2.75 along.
TEST_F(IgnitionWaveSkillTest, TheTranscendentBandBreaksWhatItSweepsFencePostsToo) {
    PlayerCharacter& hero = Direraz();
    // Half the width of 5 is 2.5, so a box at 3.2 is reached through the added 1, and the one at
    // 3.8 is not.
    ItemBoxObject& box = CreateItemBoxObject(*TheStage, {3.2f, 0});
    CreateFenceObject(*TheStage, {-3.2f, 0});
    ItemBoxObject& beside = CreateItemBoxObject(*TheStage, {3.8f, 0});
    Step(2);
    const std::size_t damagesBefore = Visuals.Damages.size();

    // Nearly at rest, so the band stays over its start during the one frame checked. A speed of 0
    // would end it at once, as the next test shows.
    CreateIgnitionWaveTranscendAreaEffectObject(
        *TheStage, hero,
        {.FiringDirection = {0, 1}, .MoveSpeed = 0.001f, .AttackWidth = 5, .AttackRange = 1, .Damage = 3});
    Step();

    EXPECT_STREQ(box.AnimationState(), "Broken");
    EXPECT_STRNE(beside.AnimationState(), "Broken") << "beyond the band's grown edge";
    EXPECT_GT(Visuals.Damages.size(), damagesBefore) << "the fence post shows the blow";
}

TEST_F(IgnitionWaveSkillTest, ABandThatCannotMoveEndsWhereItStarts) {
    PlayerCharacter& hero = Direraz();
    TestMonster& target = Dummy({0, 1});
    Step(2);
    for (const IgnitionWaveTranscendFire& fire :
         {IgnitionWaveTranscendFire{
              .FiringDirection = {0, 1}, .MoveSpeed = 0, .AttackWidth = 5, .AttackRange = 6, .Damage = 1},
          IgnitionWaveTranscendFire{
              .FiringDirection = {}, .MoveSpeed = 15, .AttackWidth = 5, .AttackRange = 6, .Damage = 1}}) {
        auto& band = CreateIgnitionWaveTranscendAreaEffectObject(*TheStage, hero, fire);
        Step();
        EXPECT_TRUE(band.IsDisappearing());
        RunFor(1);
        EXPECT_FALSE(band.IsAlive());
    }
    // A lower bound: besides the two bands, a spawned hero attacks unaided, as the next test
    // relies on.
    EXPECT_GE(target.DamagePopups, 2);
}

TEST_F(IgnitionWaveSkillTest, ClearsAWaveOfMonstersAroundTheHero) {
    PlayerCharacter& hero = Direraz();
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i)
        wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 2.5f, 30));
    RunFor(20);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // The attack speed comes from the skill alone, so it must read 0 again once the skill is gone.
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
}

TEST(IgnitionWaveAreaEffects, TakeTheirLookFromDirerazsKitsOnly) {
    using Shared::DisguiseKitId;
    EXPECT_EQ(IgnitionWaveAreaEffectObject::TypeFor(DisguiseKitId::Direraz_Tuvio), T::IgnitionWave_Default);
    EXPECT_EQ(IgnitionWaveTranscendAreaEffectObject::TypeFor(DisguiseKitId::Direraz_Explorer_Diraz),
              T::IgnitionWaveTranscend_Explorer_Diraz);
    EXPECT_THROW(IgnitionWaveAreaEffectObject::TypeFor(DisguiseKitId::Zavod_Default), InvalidOperationException);
    // Returns the text of the exception, so that the wording can be compared as well as the type.
    // When nothing is thrown, the comparisons below fail.
    const auto refusal = [](const std::function<void()>& choose) {
        try {
            choose();
        } catch (const InvalidOperationException& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(refusal([] { IgnitionWaveAreaEffectObject::TypeFor(DisguiseKitId::Zavod_Default); }),
              "이그니션 웨이브를 사용하는 플레이어 캐릭터의 변장 키트는 디레라즈여야 합니다. 현재 변장 키트: "
              "[Zavod_Default]");
    EXPECT_EQ(refusal([] { IgnitionWaveTranscendAreaEffectObject::TypeFor(DisguiseKitId::Zavod_Default); }),
              "이그니션 웨이브 초월을 사용하는 플레이어 캐릭터의 변장 키트는 디레라즈여야 합니다. 현재 변장 키트: "
              "[Zavod_Default]");
}

}  // namespace
}  // namespace Vexel
