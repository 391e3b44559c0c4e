#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/Format.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/heroes/PCAnimationController.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/AlphaAim.h"
#include "client/stage/skills/attacks/AlphaGatlingSkill.h"
#include "client/stage/support/StageTest.h"
#include "engine/animation/Rig.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class AlphaGatlingSkillTest : public HeroSkillSetTest {};

constexpr BaseStats Dummy{.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0};

// The row's second number is the attacks a second, as a hero's own attack speed is 0; a shot waits for a whole frame.
// The transcendent level's fourth shot also releases eight homing missiles, each of which bursts on the dummy.
TEST_F(AlphaGatlingSkillTest, FiresAtTheRowsCadenceAndTheTranscendentLevelFiresFaster) {
    const struct {
        int Level;
        int MinHits, MaxHits;
    } cases[] = {{1, 6, 7}, {6, 10 + 8, 13 + 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
        Skills.ForceAcquireSkill(SkillId::AlphaGatling, c.Level, hero, *TheStage);
        TestMonster& dummy = SpawnMonster({0, 5}, Dummy);
        RunFor(2.1f);
        EXPECT_GE(dummy.DamagePopups, c.MinHits);
        EXPECT_LE(dummy.DamagePopups, c.MaxHits);
        TheStage->KillAllMonsterAllianceCharacters();
        Step(60);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    }
}

TEST_F(AlphaGatlingSkillTest, EachShotPlaysTheNextFireClipOnItsOwnTrackWhileTheHeadFiresThroughout) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    auto& body = dynamic_cast<PCAnimationController&>(hero.AnimationController());
    SpawnMonster({0, 5}, Dummy);
    Step(2);
    const auto onTracks = [&] {
        std::vector<std::string> names;
        for (int track = AlphaGatlingSkill::FIRE_TRACK_START_INDEX - 1; track < Engine::Rig::TrackCount; ++track) {
            const Engine::RigClip* clip = body.CurrentAnimation(track);
            names.push_back(clip ? clip->Name : "");
        }
        return names;
    };
    // The count starts so that the first shot plays the third clip.
    Skills.ForceAcquireSkill(SkillId::AlphaGatling, 1, hero, *TheStage);
    Step();
    EXPECT_EQ(onTracks(), (std::vector<std::string>{"fire_head", "", "", "fire_b", "", ""}));
    RunFor(2);
    EXPECT_EQ(onTracks(), (std::vector<std::string>{"fire_head", "fire", "fire_a", "fire_b", "fire_c", "fire_d"}));
}

// With no controller taking the player's input (a dungeon's entry switches it off) the gun turns to the nearest enemy
// every 1.5 s.
TEST_F(AlphaGatlingSkillTest, ClearsAWaveAroundTheHeroWhenNoPlayerAimsIt) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    Controller->SwitchValidity(false);
    std::vector<TestMonster*> wave;
    for (int i = 0; i < 8; ++i)
        wave.push_back(&SpawnMonster(Vec2::FromAngle(45.0f * static_cast<float>(i)) * 4,
                                     {.MaxHP = 30, .AttackPower = 0, .MoveSpeed = 0}));
    RunFor(15);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    EXPECT_TRUE(Skills.Find(SkillId::AlphaGatling)->IsActivated);
    EXPECT_FALSE(hero.IsDead());
}

// The player aims by walking and the aim stays when the hero stops; the gun's bone follows the aim, ten beyond the
// muzzle, while the body keeps facing its walk and plays no targeting clip.
TEST_F(AlphaGatlingSkillTest, AimsWhereThePlayerLastWalkedWithItsBoneOnTheAim) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    auto& body = dynamic_cast<PCAnimationController&>(hero.AnimationController());
    Engine::Rig& rig = hero.Body().GetComponent<Engine::Rig>();
    Engine::RigBone* bone = rig.FindBone("aim");
    ASSERT_NE(bone, nullptr);
    TestMonster& left = SpawnMonster({-5, 0.5f}, Dummy);
    TestMonster& right = SpawnMonster({5, 0.5f}, Dummy);
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        TestMonster& ahead = side > 0 ? right : left;
        TestMonster& behind = side > 0 ? left : right;
        Input.Joystick = {side, 0};
        Step(3);
        Input.Joystick = {};
        Step(2);
        const int aheadHits = ahead.DamagePopups;
        const int behindHits = behind.DamagePopups;
        RunFor(1.5f);
        EXPECT_GE(ahead.DamagePopups, aheadHits + 3);
        EXPECT_EQ(behind.DamagePopups, behindHits);
        const Vec2 aim = bone->WorldPosition() - hero.CenterPos();
        EXPECT_NEAR(aim.X, side * 10, 0.31f);
        EXPECT_NEAR(aim.Y, 0, 0.31f);
        EXPECT_EQ(rig.IsFlippedX(), side > 0) << "the body faces its walk";
        EXPECT_FALSE(body.IsAiming());
    }
    for (int track = 0; track < Engine::Rig::TrackCount; ++track) {
        const Engine::RigClip* clip = rig.CurrentAnimation(track);
        EXPECT_TRUE(!clip || clip->Name != "targeting") << track;
    }
}

TEST_F(AlphaGatlingSkillTest, HoldsItsAttackSpeedOnlyWhileActive) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    const float rate = Shared::StaticDataRepository::Instance().Skills().Get({SkillId::AlphaGatling, 1}).Parameter2;
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), rate);
    hero.Dead(*TheStage, {});
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
    Skills.OnPlayerCharacterResurrected(hero, *TheStage, 300);
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), rate);
}

// The hero is pooled and plays many stages: each level's gun shows one aim while it fires, and takes it away again.
TEST_F(AlphaGatlingSkillTest, ShowsOneAimWhileActiveAndLeavesNoneOnTheHeroAfterward) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    const auto aims = [&] { return hero.GetNode().ComponentsInChildren<AlphaAim>().size(); };
    EXPECT_EQ(aims(), 1u);
    for (int level = 2; level <= 6; ++level)
        Skills.ForceAcquireSkill(SkillId::AlphaGatling, level, hero, *TheStage);
    Step();
    EXPECT_EQ(aims(), 1u);
    hero.Dead(*TheStage, {});
    Skills.OnPlayerCharacterResurrected(hero, *TheStage, 300);
    // Also when it comes back without having stopped.
    Skills.OnPlayerCharacterResurrected(hero, *TheStage, 301);
    Step();
    EXPECT_EQ(aims(), 1u);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    Skills.Clear(hero);
    Step();
    EXPECT_EQ(aims(), 0u);
}

TEST(AlphaGatlingSkill, ChoosesTheBulletByKitAndRefusesAnotherHerosKit) {
    EXPECT_EQ(AlphaGatlingSkill::ProjectilePathFor(Shared::DisguiseKitId::Alpha_Pinky),
              AlphaGatlingSkill::DEFAULT_PROJECTILE_TEMPLATE_PATH);
    EXPECT_EQ(AlphaGatlingSkill::ProjectilePathFor(Shared::DisguiseKitId::Alpha_Cobalt),
              AlphaGatlingSkill::COBALT_PROJECTILE_TEMPLATE_PATH);
    EXPECT_THROW(AlphaGatlingSkill::ProjectilePathFor(Shared::DisguiseKitId::Zavod_Default), InvalidOperationException);
}

}  // namespace
}  // namespace Vexel
