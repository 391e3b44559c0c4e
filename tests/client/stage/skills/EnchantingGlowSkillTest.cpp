#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/hero/attacks/EnchantingGlowAreaEffects.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/SpeechBubble.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/EnchantingGlowSkill.h"
#include "engine/animation/Rig.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

using P = CustomParameterType;
using Shared::SkillId;

class EnchantingGlowSkillTest : public HeroSkillTest {
protected:
    PlayerCharacter& Ziduv() { return SpawnHero({}, Shared::HeroType::Ziduv); }
    EnchantingGlowSkill& Glow() { return Skill<EnchantingGlowSkill>(SkillId::EnchantingGlow); }
    // The advice is said in the hero's own bubble.
    static bool IsAdvising(const PlayerCharacter& hero) {
        const SpeechBubble* bubble = hero.GetSpeechBubble();
        return bubble && bubble->IsShown() &&
               bubble->SpeechText() == Shared::Localizer::Instance().GetText(EnchantingGlowSkill::ADVICE_TEXT_KEY);
    }
    void Relearn(PlayerCharacter& hero, int level) {
        Skills.ForceAcquireSkill(SkillId::EnchantingGlow, level == 1 ? 2 : 1, hero, *TheStage);
        Skills.ForceAcquireSkill(SkillId::EnchantingGlow, level, hero, *TheStage);
    }
};

TEST_F(EnchantingGlowSkillTest, ReleasesWhenTheChargeFillsFromHalfAtTheAttackSpeed) {
    PlayerCharacter& hero = Ziduv();
    Relearn(hero, 1);
    const int uses = Effects.Uses;
    EXPECT_FLOAT_EQ(Glow().ChargingRate(), 0.5f);
    // 0.6 a second at the first level: the other half takes 0.83 s. The glow of the skill held on entry is gone by
    // then, as a glow lasts 0.6 s.
    RunFor(0.7f);
    EXPECT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 0);
    RunFor(0.2f);
    EXPECT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 1);
    EXPECT_EQ(Effects.Uses, uses + 1);
    EXPECT_LT(Glow().ChargingRate(), 0.1f);
}

TEST_F(EnchantingGlowSkillTest, SteeringHoldsAFullChargeBackFourSecondsWithAdviceAfterTwo) {
    PlayerCharacter& hero = Ziduv();
    Relearn(hero, 1);
    RunFor(0.7f);
    Dummy({-3, 6});
    Input.Joystick = {1, 0};
    // Full after 0.83 s; held while the player steers.
    RunFor(0.3f + 2.1f);
    EXPECT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 0);
    // The bubble grows and types the line out within half a second.
    RunFor(0.6f);
    EXPECT_TRUE(IsAdvising(hero));
    EXPECT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 0);
    RunFor(1.2f);
    EXPECT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 1);
    // Aimed at the nearest enemy, up and to the left, not along the walk.
    TheStage->ForAllAliveAreaEffects([&hero](IStageAreaEffect& effect) {
        if (dynamic_cast<EnchantingGlowNormalAreaEffectObject*>(&effect)) {
            EXPECT_LT(effect.Position().X, hero.Pos().X);
            EXPECT_GT(effect.Position().Y, hero.Pos().Y);
        }
        return true;
    });
    Input.Joystick = {};
}

// On auto-play the hero walks by itself, but no player steers: each full charge goes at once and no advice is given.
TEST_F(EnchantingGlowSkillTest, AnAutoPlayedHeroReleasesAsSoonAsTheChargeIsFullWhileItWalks) {
    PlayerCharacter& hero = Ziduv();
    Relearn(hero, 1);
    RunFor(0.7f);
    Dummy({-3, 6});
    Controller->SwitchAutoPlay(true);
    Input.Joystick = {1, 0};
    int released = 0;
    bool advised = false;
    for (int frame = 0; frame < 150; ++frame) {
        const float charge = Glow().ChargingRate();
        Step();
        released += Glow().ChargingRate() < charge;
        advised = advised || IsAdvising(hero);
    }
    EXPECT_GE(released, 2) << "one about every 1.2 s";
    EXPECT_FALSE(advised);
    Input.Joystick = {};
    Controller->SwitchAutoPlay(false);
}

// With no controller taking the player's input, the glow looks for the nearest enemy within 15 every half second and
// keeps its aim while there is none.
TEST_F(EnchantingGlowSkillTest, WithoutAPlayersControllerItAimsAtTheNearestEnemyEveryHalfSecond) {
    PlayerCharacter& hero = Ziduv();
    Relearn(hero, 1);
    Controller->SwitchValidity(false);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(Glow().FireDirection().Y, 1) << "nobody within 15: the aim stays up";
    Dummy({16, 0});
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(Glow().FireDirection().Y, 1);
    TestMonster& left = Dummy({-4, 0});
    RunFor(0.6f);
    EXPECT_NEAR(Glow().FireDirection().X, -1, 1e-4f);
    left.Dead(*TheStage, {});
    TestMonster& below = Dummy({0, -6});
    RunFor(0.2f);
    EXPECT_NEAR(Glow().FireDirection().X, -1, 1e-4f) << "not before the next search";
    RunFor(0.4f);
    EXPECT_NEAR(Glow().FireDirection().Y, -1, 1e-4f);
    // The player does not steer, so a full charge goes at once, down at the monster.
    const int hits = below.DamagePopups;
    RunFor(1.5f);
    EXPECT_GT(below.DamagePopups, hits);
    EXPECT_FALSE(IsAdvising(hero));
    Controller->SwitchValidity(true);
}

TEST_F(EnchantingGlowSkillTest, TheBeamHitsEveryPeriodFromBehindTheHeroAndStunsByRank) {
    PlayerCharacter& hero = Ziduv();
    hero.CustomParameters().ChangeParameterValue(P::ZiduvSkill_StunDuration, 0.5f);
    Relearn(hero, 1);
    // Until the glow of the skill held on entry has gone.
    RunFor(0.7f);
    // The beam goes up, the way the hero last faced: from 1.5 behind to 6.5 in front at the first level.
    TestMonster& behind = Dummy({0, -1.2f});
    TestMonster& ahead = Dummy({0, 6});
    TestMonster& elite = Dummy({0.2f, 3});
    elite.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, false, true);
    TestMonster& boss = Dummy({-0.2f, 2});
    boss.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, true);
    TestMonster& beside = Dummy({3, 1});
    RunFor(0.2f);
    ASSERT_EQ(Alive<EnchantingGlowNormalAreaEffectObject>(), 1);
    for (TestMonster* inside : {&behind, &ahead, &elite, &boss})
        EXPECT_EQ(inside->DamagePopups, 1);
    EXPECT_EQ(beside.DamagePopups, 0);
    EXPECT_TRUE(ahead.Action().IsStunned());
    EXPECT_TRUE(elite.Action().IsStunned());
    EXPECT_FALSE(boss.Action().IsStunned());
    // An elite is stunned for 70 % of the time.
    RunFor(0.4f);
    EXPECT_TRUE(ahead.Action().IsStunned());
    EXPECT_FALSE(elite.Action().IsStunned());
}

TEST_F(EnchantingGlowSkillTest, EveryFourthTranscendentReleaseSendsATriangleThatStaysInView) {
    PlayerCharacter& hero = Ziduv();
    Relearn(hero, 6);
    Dummy({0, 3});
    const float releaseEvery = 1 / hero.HeroStats().CharacterAttackSpeed.Value();
    RunFor(releaseEvery * 0.5f + 0.1f);
    EXPECT_EQ(Alive<DancingTriangleObject>(), 1);
    RunFor(releaseEvery * 3);
    EXPECT_EQ(Alive<DancingTriangleObject>(), 1);
    RunFor(releaseEvery);
    EXPECT_EQ(Alive<DancingTriangleObject>(), 2);
    TheStage->ForAllAliveAreaEffects([](IStageAreaEffect& effect) {
        if (auto* triangle = dynamic_cast<DancingTriangleObject*>(&effect)) {
            EXPECT_NEAR(triangle->MovingDirection().Magnitude(), 1, 1e-4f);
        }
        return true;
    });
}

TEST_F(EnchantingGlowSkillTest, ClearsAWaveAroundAHeroWhoTurnsToEachInTurn) {
    PlayerCharacter& hero = Ziduv();
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i)
        wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3, 30));
    // The glow goes where the hero last walked: a step towards each monster, then a wait.
    for (int turn = 0; turn < 30; ++turn) {
        Input.Joystick = Vec2::FromAngle(60.0f * static_cast<float>(turn % 6));
        Step(2);
        Input.Joystick = {};
        RunFor(2);
    }
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
}

TEST(EnchantingGlowAreaEffects, TakeTheirLookFromZiduvsKitsOnly) {
    using Shared::DisguiseKitId;
    EXPECT_EQ(EnchantingGlowNormalAreaEffectObject::TypeFor(DisguiseKitId::Ziduv_Dancer),
              AreaEffectType::EnchantingGlow_Default);
    EXPECT_EQ(DancingTriangleObject::TypeFor(DisguiseKitId::Ziduv_Cindergrave_Diraz),
              AreaEffectType::DancingTriangle_Cindergrave_Diraz);
    EXPECT_THROW(DancingTriangleObject::TypeFor(DisguiseKitId::Doduz_Default), InvalidOperationException);
}

// The direction indicator under the player's weak-effects option and without it.
class EnchantingGlowIndicatorTest : public SkillTestKit, public StageTest, public testing::WithParamInterface<bool> {
protected:
    EnchantingGlowIndicatorTest() : StageTest(4, StageType::Chapter, 1, false, GetParam()) {
        HeroSkills = &Skills;
        HeroEffects = &Effects;
    }
};

TEST_P(EnchantingGlowIndicatorTest, AFullChargeShowsTheIndicatorAtHalfOpacityWithWeakEffects) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    Skills.ForceAcquireSkill(SkillId::EnchantingGlow, 2, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::EnchantingGlow, 1, hero, *TheStage);
    // Steering holds the full charge back, so the indicator stays on "full".
    Input.Joystick = {1, 0};
    RunFor(1.2f);
    const Engine::Rig* indicator = nullptr;
    for (const Engine::Rig* rig : hero.GetNode().ComponentsInChildren<Engine::Rig>())
        if (const Engine::RigClip* clip = rig->CurrentAnimation(0);
            clip && clip->Name == EnchantingGlowSkill::DIRECTION_INDICATOR_FULL)
            indicator = rig;
    ASSERT_NE(indicator, nullptr);
    EXPECT_FLOAT_EQ(indicator->Alpha(), GetParam() ? 0.5f : 1);
}

TEST_P(EnchantingGlowIndicatorTest, TheReleaseFlashKeepsTheFullChargesOpacity) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Ziduv);
    Skills.ForceAcquireSkill(SkillId::EnchantingGlow, 2, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::EnchantingGlow, 1, hero, *TheStage);
    Input.Joystick = {1, 0};
    RunFor(1.2f);
    // Letting go releases the held charge at once.
    Input.Joystick = {};
    RunFor(0.05f);
    const Engine::Rig* indicator = nullptr;
    for (const Engine::Rig* rig : hero.GetNode().ComponentsInChildren<Engine::Rig>())
        if (const Engine::RigClip* clip = rig->CurrentAnimation(0);
            clip && clip->Name == EnchantingGlowSkill::DIRECTION_INDICATOR_FIRE)
            indicator = rig;
    ASSERT_NE(indicator, nullptr);
    EXPECT_FLOAT_EQ(indicator->Alpha(), GetParam() ? 0.5f : 1);
}

INSTANTIATE_TEST_SUITE_P(WeakEffects, EnchantingGlowIndicatorTest, testing::Bool());

}  // namespace
}  // namespace Vexel
