// The blood ripper's slash and the level-6 forms of the rapier, the yo-yo and the gatling.
#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/attacks/AlphaGatlingHomingAreaEffectObject.h"
#include "client/stage/area_effects/hero/attacks/BattleYoYoTranscendentObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRapierTranscendentObject.h"
#include "client/stage/area_effects/hero/attacks/BloodRipperSlashAreaEffectObject.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/BloodRipperSkill.h"
#include "engine/support/RecordingAudioDevice.h"

namespace Vexel {
namespace {

using Shared::SkillId;

// Adds nothing to its base; it gives these tests a suite name of their own.
class TranscendentFormsTest : public HeroSkillTest {};

TEST_F(TranscendentFormsTest, ARipperSlashAddsAShareOfMaxHPHealsByTheEnemiesStruckAndCountsItself) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Low health leaves room for the heal to show in full.
    hero.SetCurrnetHP(100);
    TestMonster& ahead = Dummy(hero.CenterPos() + Vec2{2, 0}, 1000);
    TestMonster& boss = Dummy(hero.CenterPos() + Vec2{2, 0.5f}, 1000);
    // Initialize is run again on a dummy to turn it into a boss, with the same 1000 HP, so that
    // the two bonus rates can be compared on equal health.
    boss.Initialize({.MaxHP = 1000, .AttackPower = 0, .MoveSpeed = 2}, /*isBoss=*/true);
    TestMonster& behind = Dummy(hero.CenterPos() + Vec2{-2, 0}, 1000);
    Step(2);
    CreateBloodRipperSlashAreaEffect(*TheStage, hero,
                                     {.Direction = {1, 0},
                                      .Distance = 4,
                                      .Damage = 10,
                                      .RecoverRatePerEnemy = 0.1f,
                                      .MaxRecoverRate = 0.15f,
                                      .MaxHpProportionalBonusDamageRateForNotBoss = 0.05f,
                                      .MaxHpProportionalBonusDamageRateForBoss = 0.01f});
    RunFor(0.6f);
    // The base 10 plus 5 % of 1000 is 60 for the ordinary enemy; the boss takes 10 plus 1 %, which
    // is 20.
    EXPECT_NEAR(ahead.MaxHP() - ahead.CurrentHP(), 10 + 50, 1);
    EXPECT_NEAR(boss.MaxHP() - boss.CurrentHP(), 10 + 10, 1);
    EXPECT_FLOAT_EQ(behind.CurrentHP(), behind.MaxHP());
    // Two struck: 0.2 of max HP, held to 0.15.
    EXPECT_NEAR(hero.CurrentHP(), 100 + 0.15f * hero.MaxHP(), 0.5f);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashCount), 1);
    EXPECT_EQ(Alive<BloodRipperSlashAreaEffectObject>(), 0);
}

TEST_F(TranscendentFormsTest, AFasterRipperWaitsLessBetweenSlashes) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    // Set before the skill is acquired. The rate divides the wait: 4 / (1 + 0.25) = 3.2 s, where
    // taking a quarter off would give 3.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::BloodRipperSlashAdditionalAttackSpeedRate, 0.25f);
    Skills.ForceAcquireSkill(SkillId::BloodRipper, 1, hero, *TheStage);
    // The first row waits 4 s.
    EXPECT_FLOAT_EQ(Skills.Find(SkillId::BloodRipper)->Cooltime(), 3.2f);
    Dummy(hero.Pos() + Vec2{1.5f, 0});
    // The slash comes some time after 0.1 s and by 0.7 s, so acquiring the skill does not strike
    // at once even with an enemy in reach.
    RunFor(0.1f);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashCount), 0);
    RunFor(0.6f);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashCount), 1);
}

// The slash has no sound of its own, whatever the row names; the rapier beside it plays its thrust's.
TEST_F(TranscendentFormsTest, TheRipperSlashesSilently) {
    std::unique_ptr<RecordingAudioDevice> made = std::make_unique<RecordingAudioDevice>();
    // Taken before the pointer is moved away. The device then belongs to output, which has to live
    // to the end of the test for this reference to stay valid.
    RecordingAudioDevice& device = *made;
    const Audio output(std::move(made));
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    Skills.ForceAcquireSkill(SkillId::BloodRipper, 1, hero, *TheStage);
    // With an empty path the zero count below would prove nothing.
    ASSERT_FALSE(Skills.Find(SkillId::BloodRipper)->StaticData().SkillSFXPath.empty());
    Dummy(hero.Pos() + Vec2{1.5f, 0});
    RunFor(1);
    // Shows that a slash really took place, so the silence is not just a skill that never fired.
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::BloodRipperSlashCount), 1);
    const std::string ripperSound = Skills.Find(SkillId::BloodRipper)->StaticData().SkillSFXPath;
    // The rapier is never acquired here; the test relies on this hero being spawned with it. Its
    // sound being recorded shows that the device does hear skills.
    const std::string rapierSound = Skills.Find(SkillId::BloodRapier)->StaticData().SkillSFXPath;
    EXPECT_EQ(std::ranges::count(device.Started, ripperSound), 0);
    EXPECT_GT(std::ranges::count(device.Started, rapierSound), 0);
}

TEST_F(TranscendentFormsTest, TheTranscendentRapierThrustsAllRoundAndDrainsEvenWithoutAHit) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    Skills.ForceAcquireSkill(SkillId::BloodRapier, 6, hero, *TheStage);
    hero.SetCurrnetHP(50);
    TestMonster& dummy = Dummy(hero.CenterPos() + Vec2{0, 6});
    Step(2);
    // All eight thrusts are out together by the second frame, not one after another.
    EXPECT_EQ(Alive<BloodRapierTranscendentObject>(), 8);
    RunFor(0.4f);
    EXPECT_TRUE(IsHurt(dummy));
    int trails = 0;
    // Adds up the trails of all eight thrusts. Only one dummy stands in the way, so a single trail
    // is expected in total. Returning true keeps the walk going to the next effect.
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (auto* thrust = dynamic_cast<BloodRapierTranscendentObject*>(&effect))
            trails += thrust->TrailCount();
        return true;
    });
    EXPECT_EQ(trails, 1);
    // Each of the eight drains an eighth of the row's 1 % at the end, hit or not.
    const float before = hero.CurrentHP();
    RunFor(0.7f);
    EXPECT_NEAR(hero.CurrentHP() - before, 0.01f * hero.MaxHP(), 0.2f);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(1);
    EXPECT_EQ(Alive<BloodRapierTranscendentObject>(), 0);
}

TEST_F(TranscendentFormsTest, AThrustTakenAgainFromThePoolStrikesTheSameEnemyAgain) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zodovevo);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    TestMonster& dummy = Dummy(hero.CenterPos() + Vec2{4, 0});
    Step(2);
    // The second use must forget whom the first one struck. If the list were kept, the dummy would
    // stay at 10 lost instead of 20.
    for (int use = 1; use <= 2; ++use) {
        CreateBloodRapierTranscendentAreaEffectObject(
            *TheStage, hero, {.Position = hero.CenterPos(), .Direction = {1, 0}, .Damage = 10});
        RunFor(1.2f);
        EXPECT_FLOAT_EQ(dummy.MaxHP() - dummy.CurrentHP(), 10.0f * static_cast<float>(use));
    }
    // One idle object after two uses shows that the second use took the same thrust again, which
    // is what gives the loop above its meaning.
    EXPECT_EQ(TheStage->Extension<AreaEffectPool>().IdleCount(AreaEffectType::BloodRapierTranscendent), 1);
}

TEST_F(TranscendentFormsTest, TheTranscendentYoYoSendsMirroredLoopsThatComeBackIntoTheHero) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Yoyo);
    Skills.ForceAcquireSkill(SkillId::BattleYoYo, 6, hero, *TheStage);
    TestMonster& dummy = Dummy(hero.CenterPos() + Vec2{0, 5});
    Step(2);
    EXPECT_EQ(Alive<BattleYoYoTranscendentObject>(), 2);
    std::vector<float> sides;
    // Time enough for the loops to swing out sideways; at the start both are at the hero and their
    // sides could not be told apart.
    RunFor(1.2f);
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (dynamic_cast<BattleYoYoTranscendentObject*>(&effect))
            sides.push_back(effect.Position().X - hero.CenterPos().X);
        return true;
    });
    // The first pair bows to either side.
    ASSERT_GE(sides.size(), 2u);
    EXPECT_GT(sides[0] * sides[1], -100.0f);
    // A negative product means one is left and the other right of the hero. More than two may be
    // out by now, so this relies on the first pair being walked first.
    EXPECT_LT(sides[0] * sides[1], 0);
    EXPECT_TRUE(IsHurt(dummy));
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Ending the skill does not recall loops in flight; they get 3.5 s to finish.
    RunFor(3.5f);
    EXPECT_EQ(Alive<BattleYoYoTranscendentObject>(), 0);
}

TEST_F(TranscendentFormsTest, TheTranscendentGatlingReleasesEightHomingMissilesWithItsFourthShot) {
    PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Alpha);
    Skills.ForceAcquireSkill(SkillId::AlphaGatling, 6, hero, *TheStage);
    Dummy(hero.CenterPos() + Vec2{0, 12});
    int most = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // Missiles come and go, so the highest number alive in any frame of the 3 s is kept.
        // Exactly 8 also means that no two releases overlap.
        most = std::max(most, Alive<AlphaGatlingHomingAreaEffectObject>());
    }
    EXPECT_EQ(most, 8);
}

TEST_F(TranscendentFormsTest, AHomingMissileTurnsAFifthOfTheWayEachFrameThenLocksAndBursts) {
    PlayerCharacter& alpha = SpawnHero({0, -6}, Shared::HeroType::Alpha);
    Skills.DeactivateAndClearAllSkills(alpha, *TheStage);
    TestMonster& target = Dummy({6, 0});
    TestMonster& near = Dummy({6, 1.2f});
    Step(2);
    // The missile starts at the origin, away from the hero, flying up while the target lies to the
    // right. The second dummy is 1.2 from the target, inside the blast radius of 1.5.
    auto& missile = CreateAlphaGatlingHomingAreaEffect(*TheStage, alpha,
                                                       {.AreaEffectRadius = 1.5f,
                                                        .CreatePosition = {},
                                                        .StartDirection = {0, 1},
                                                        .MovingSpeed = 9,
                                                        .HomingPowerRate = 10,
                                                        .Damage = 30,
                                                        .AliveTime = 5});
    Step();
    // 20 % of the way from up to right, at 0.02 s a frame.
    EXPECT_NEAR(missile.MovingDirection().Angle(), (Vec2{0.2f, 0.8f}).Angle(), 1);
    EXPECT_FALSE(missile.IsAcceleration());
    RunFor(0.4f);
    EXPECT_TRUE(missile.IsAcceleration());
    // More than three times the starting speed of 9.
    EXPECT_GT(missile.MovingSpeed(), 27);
    RunFor(1);
    // Both lose exactly 30, so the burst hits each enemy once. It comes well before the 5 s of
    // AliveTime, so it is not the end of its life that sets it off.
    EXPECT_FLOAT_EQ(target.MaxHP() - target.CurrentHP(), 30);
    EXPECT_FLOAT_EQ(near.MaxHP() - near.CurrentHP(), 30);
    EXPECT_EQ(Alive<AlphaGatlingHomingAreaEffectObject>(), 0);
}

TEST(BattleYoYoTranscendentObject, StartsAtTheFirePointAndEndsOnTheHero) {
    const Vec2 a{0, 0}, b{1, 2}, c{3, 2}, d{4, 0};
    EXPECT_EQ(BattleYoYoTranscendentObject::CubicBezier(a, b, c, d, 0), a);
    EXPECT_EQ(BattleYoYoTranscendentObject::CubicBezier(a, b, c, d, 1), d);
    // Halfway the four points weigh 1/8, 3/8, 3/8 and 1/8: X is (0 + 3 + 9 + 4) / 8 = 2 and Y is
    // (0 + 6 + 6 + 0) / 8 = 1.5.
    const Vec2 middle = BattleYoYoTranscendentObject::CubicBezier(a, b, c, d, 0.5f);
    EXPECT_FLOAT_EQ(middle.X, 2);
    EXPECT_FLOAT_EQ(middle.Y, 1.5f);
}

}  // namespace
}  // namespace Vexel
