#include <gtest/gtest.h>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/support/StageTest.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::SkillId;

struct HeroKit {
    HeroKit() { RegisterHeroAreaEffects(Families); }
    AreaEffectFamilies Families;
    SkillSet Skills;
};

class BattleYoYoSkillTest : public HeroKit, public StageTest {
protected:
    BattleYoYoSkillTest() { HeroSkills = &Skills; }
};

TEST_F(BattleYoYoSkillTest, ThrowsAYoYoThatComesBackAndClearsAWave) {
    SpawnHero({}, Shared::HeroType::Yoyo);
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 6; ++i) {
        wave.push_back(&SpawnMonster(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3,
                                     {.MaxHP = 30, .AttackPower = 0, .MoveSpeed = 0}));
        wave.back()->SetImmuneToKnockBack();
    }
    RunFor(20);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    RunFor(2);
    EXPECT_GE(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::BattleYoYo_Default), 1)
        << "every yo-yo came back to the pool";
}

TEST_F(BattleYoYoSkillTest, TranscendsOnceItsPartnerIsHeld) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    Skills.ForceAcquireSkill(SkillId::BattleYoYo, 5, hero, *TheStage);
    EXPECT_FALSE(Skills.IsAcquirableSkill(SkillId::BattleYoYo));
    Skills.AcquireOrUpgradeSkill(
        Shared::StaticDataRepository::Instance().Skills().Get({SkillId::BattleYoYo, 5}).TranscendCondition, hero,
        *TheStage);
    EXPECT_TRUE(Skills.IsAcquirableSkill(SkillId::BattleYoYo));
    Skills.AcquireOrUpgradeSkill(SkillId::BattleYoYo, hero, *TheStage);
    EXPECT_EQ(Skills.GetSkillLevel(SkillId::BattleYoYo), 6);
}

}  // namespace
}  // namespace Vexel
