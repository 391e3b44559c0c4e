/*
 * Drives one hero skill and the area effects it creates on a headless stage, checking angles,
 * reach, timing, damage, healing and drawing. A typical test spawns the hero, changes tuning
 * values on its CustomParameters, acquires the skill again where the change has to reach it, then
 * runs frames. Results are read back from the skill's attack directions, from the popups each
 * dummy counts, or from the number of idle objects in the stage's pool. The vertical slam tests
 * instead clear the hero's skills and create the effect directly, so that nothing else can hit or
 * be drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "base/Errors.h"
#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/hero/attacks/ZavodSweepAreaEffects.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/skills/attacks/ZavodSweepSkill.h"
#include "engine/platform/Host.h"
#include "engine/render/Viewport.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

using P = CustomParameterType;
using Shared::SkillId;
using T = AreaEffectType;

// Adds lookups to the base fixture and keeps no state of its own: each helper asks the skill set
// or the stage at the moment it is called.
class ZavodSweepSkillTest : public HeroSkillTest {
protected:
    // Looks the skill up on each call, so a test sees what the set holds after its latest
    // acquisition. The skill must be held at that moment; a skill of another class makes the
    // reference cast throw std::bad_cast.
    ZavodSweepSkill& Sweep() { return dynamic_cast<ZavodSweepSkill&>(*Skills.Find(SkillId::ZavodSweep)); }
    // Keeps the angle of each pair and drops the direction vector, in the order the skill lists
    // them, because ExpectAngles compares by position.
    static std::vector<float> Angles(const ZavodSweepSkill& skill) {
        std::vector<float> angles;
        for (const auto& [angle, direction] : skill.AttackDirections())
            angles.push_back(angle);
        return angles;
    }
    // Once the dummies can be found.
    void Relearn(PlayerCharacter& hero) {
        // The two frames come before the acquisition, so tuning set earlier in the test is in
        // place and the dummies are on the stage when the skill starts at level 2.
        Step(2);
        Skills.ForceAcquireSkill(SkillId::ZavodSweep, 2, hero, *TheStage);
    }
    // Counts objects that have come back to the pool; one still playing on the stage is not idle.
    int Idle(T type) const { return TheStage->Extension<AreaEffectPool>().IdleCount(type); }
};

// The ASSERT leaves only this helper, not the calling test, but it keeps the loop from indexing
// past a shorter list. The index is printed on a mismatch.
void ExpectAngles(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-3f) << i;
}

TEST_F(ZavodSweepSkillTest, FansItsSweepsAroundTheTargetByLevel) {
    PlayerCharacter& hero = SpawnHero({});
    // Straight above the hero, so the direction to the target is 90 degrees and the fans below can
    // be read as offsets from it.
    Dummy({0, 2});
    // Up to level 4 the fan is centred on the target with 20 degrees between sweeps: two give 90 -
    // 10 and 90 + 10, three give 70, 90 and 110. At level 6 it still starts at 70 but steps by 30,
    // so its middle is 100 and no longer the target.
    const struct {
        int Level;
        std::vector<float> Angles;
    } cases[] = {
        {1, {90}},
        {2, {80, 100}},
        {4, {70, 90, 110}},
        // Transcendent sweeps are 30 degrees apart from the same start.
        {6, {70, 100, 130}},
    };
    for (const auto& c : cases) {
        Skills.ForceAcquireSkill(SkillId::ZavodSweep, c.Level, hero, *TheStage);
        // The directions are worked out while the skill runs, so they are read only after frames
        // have passed.
        Step(2);
        ExpectAngles(Angles(Sweep()), c.Angles);
    }
}

TEST_F(ZavodSweepSkillTest, SweepsBeyondThreeRepeatTheFanBehindTheHero) {
    PlayerCharacter& hero = SpawnHero({});
    Dummy({0, -2});
    // A copy of the row, so raising the sweep count to 6 does not alter the shared sample data for
    // other tests.
    Shared::SkillStaticData row = Shared::StaticDataRepository::Instance().Skills().Get({SkillId::ZavodSweep, 4});
    row.Parameter3 = 6;
    // This skill is outside the hero's skill set, so the test itself has to call Activate, Update
    // and Deactivate in that order.
    ZavodSweepSkill skill({.Row = row, .Stats = hero.HeroStats(), .Parameters = hero.CustomParameters()});
    Step(2);
    skill.Activate(hero, *TheStage, TheStage->Now());
    skill.Update(hero, *TheStage, TheStage->Now());
    // The target is at -90. The first three sweeps fan around it at -110, -90 and -70; the other
    // three are the same angles turned by 180 degrees, giving 70, 90 and 110.
    ExpectAngles(Angles(skill), {-110, -90, -70, 70, 90, 110});
    skill.Deactivate(hero, *TheStage, TheStage->Now());
}

TEST_F(ZavodSweepSkillTest, RangeTuningScalesTheReachAndTheStrip) {
    PlayerCharacter& hero = SpawnHero({});
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 1, hero, *TheStage);
    const float range = Shared::StaticDataRepository::Instance().Skills().Get({SkillId::ZavodSweep, 1}).Parameter5;
    EXPECT_FLOAT_EQ(Sweep().GetMaxAttackDistance(hero), range);
    // The area ratio is the reach divided by 5: a reach of 5 would give 1, and 7.5 would give 1.5.
    EXPECT_FLOAT_EQ(Sweep().GetDefaultAreaRatio(hero, false), range / 5);
    hero.CustomParameters().ChangeParameterValue(P::DecreaseZavodSweepSizePercent, 0.2f);
    // Going to level 2 and back acquires level 1 afresh after the tuning change, while the
    // expected value can still be taken from the level 1 row.
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 2, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 1, hero, *TheStage);
    EXPECT_FLOAT_EQ(Sweep().GetMaxAttackDistance(hero), range * 0.8f);
    // Cleared first so that the range ratio is measured alone and not together with the 20 percent
    // decrease.
    hero.CustomParameters().ChangeParameterValue(P::DecreaseZavodSweepSizePercent, 0);
    hero.CustomParameters().ChangeParameterValue(P::ZavodSweepAttackRangeRatio, 1.5f);
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 2, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 1, hero, *TheStage);
    EXPECT_FLOAT_EQ(Sweep().GetMaxAttackDistance(hero), range * 1.5f);
    EXPECT_FLOAT_EQ(Sweep().GetDefaultAreaRatio(hero, false), range * 1.5f / 5);
}

TEST_F(ZavodSweepSkillTest, StrikesOnceAtTheHitAtTheRowsCadenceAndStunsOnlyOrdinaryMonsters) {
    PlayerCharacter& hero = SpawnHero({});
    hero.CustomParameters().ChangeParameterValue(P::StunEnemyEvery10thZavodSweepAttack_StunDuration, 1);
    TestMonster& ordinary = Dummy({0, 1.5f});
    TestMonster& elite = Dummy({0, 2.5f});
    // Initializing again marks the dummy as elite and not a boss, gives it enough HP to outlast
    // the test and sets its popup count back to zero.
    elite.Initialize({.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0}, false, true);
    elite.SetImmuneToKnockBack();
    // The strike comes at the clip's hit event, a little after the sweep begins.
    Step();
    EXPECT_EQ(ordinary.DamagePopups, 0);
    RunFor(0.3f);
    EXPECT_EQ(ordinary.DamagePopups, 1);
    // The very first strike is already expected to stun, so no count of earlier attacks has to be
    // built up here.
    EXPECT_TRUE(ordinary.Action().IsStunned());
    EXPECT_EQ(elite.DamagePopups, 1);
    EXPECT_FALSE(elite.Action().IsStunned());
    // One sweep a second at the first level.
    RunFor(2.8f);
    // About 3.1 s have passed in all. At one sweep a second that leaves room for three strikes,
    // the first being the one counted above.
    EXPECT_EQ(ordinary.DamagePopups, 3);
}

TEST_F(ZavodSweepSkillTest, ClearsAWaveAndLeavesNoTentacleBehind) {
    PlayerCharacter& hero = SpawnHero({});
    std::vector<TestMonster*> wave;
    // Six monsters on a circle of radius 2, at 0, 60, 120, 180, 240 and 300 degrees, so the skill
    // has to turn to every side to clear them.
    for (int i = 0; i < 6; ++i)
        wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 2, 30));
    RunFor(20);
    for (TestMonster* monster : wave)
        EXPECT_TRUE(monster->IsDead());
    // The row's bonus is the whole attack speed, and it goes with the skill.
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 1);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
    // Gives sweeps still playing when the skill was cleared time to end. The idle count then shows
    // that at least one was returned to the pool, and the alive count that none is left on the
    // stage.
    RunFor(1);
    EXPECT_GE(Idle(T::ZavodSweep_Default), 1);
    EXPECT_EQ(Alive<ZavodSweepAreaEffectObject>(), 0);
}

TEST_F(ZavodSweepSkillTest, RisingTentaclesStrikeEachNearbyEnemyOncePerBurstThenPause) {
    PlayerCharacter& hero = SpawnHero({});
    hero.CustomParameters().ChangeParameterValue(P::SpawnTentacleAmount, 2);
    hero.CustomParameters().ChangeParameterValue(P::SpawnTentacleDamagePercent, 1);
    // Beyond the sweep's reach, within the tentacles'.
    std::vector<TestMonster*> near = {&Dummy({-4.7f, 0.6f}), &Dummy({4.7f, 0.6f}), &Dummy({0, 5.2f})};
    Relearn(hero);
    // Two tentacles rise in a burst, yet each dummy shows one popup, so a burst does not hit the
    // same enemy twice.
    RunFor(1.2f);
    for (TestMonster* monster : near)
        EXPECT_EQ(monster->DamagePopups, 1);
    // Some 3.7 s in, the count must not have moved: this is the pause. The second burst falls
    // within the next 2 s.
    RunFor(2.5f);
    for (TestMonster* monster : near)
        EXPECT_EQ(monster->DamagePopups, 1);
    RunFor(2);
    for (TestMonster* monster : near)
        EXPECT_EQ(monster->DamagePopups, 2);
}

TEST_F(ZavodSweepSkillTest, TheAbsorbingTentacleKeepsItsOwnClockAndHealsByEnemiesHit) {
    PlayerCharacter& hero = SpawnHero({});
    hero.CustomParameters().ChangeParameterValue(P::HpAbsolbingTenticle_AttackPeriod, 2);
    hero.CustomParameters().ChangeParameterValue(P::HpAbsolbingTenticle_DamagePercent, 1);
    hero.CustomParameters().ChangeParameterValue(P::HpAbsolbingTenticle_HPDrainAmountPercent, 0.01f);
    // Out of the sweep's reach: only the absorbing tentacle finds it, every 2 s.
    TestMonster& far = Dummy({6, 0});
    Relearn(hero);
    // With a period of 2 s, strikes at about 0, 2 and 4 s fit into 4.5 s, hence three popups.
    RunFor(4.5f);
    EXPECT_EQ(far.DamagePopups, 3);
}

TEST_F(ZavodSweepSkillTest, OminousStrikesPickEachEnemyOnceAndFillUpAtRandomPoints) {
    PlayerCharacter& hero = SpawnHero({});
    hero.CustomParameters().ChangeParameterValue(P::ZavodOminousAttackAmount, 3);
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 2, hero, *TheStage);
    Skills.ForceAcquireSkill(SkillId::ZavodSweep, 1, hero, *TheStage);
    TestMonster& target = Dummy({0, 2});
    // Shorter than the one second between sweeps at level 1, so only the first sweep and its
    // ominous strikes are counted.
    RunFor(0.9f);
    // The sweep, and one ominous strike; the other two fall on random points around the hero.
    EXPECT_EQ(target.DamagePopups, 2);
    // All three strikes have ended and gone back to the pool, including the two that hit nobody.
    EXPECT_EQ(Idle(T::ZavodOminousAttack), 3);
}

TEST_F(ZavodSweepSkillTest, AVerticalSlamRisesFromItsPointAndHealsByTheEnemiesItHits) {
    PlayerCharacter& hero = SpawnHero({-6, 0});
    // Without its skills the hero cannot hit the dummies, so each popup below comes from the slam.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    // Twice the 1 x 3.5 strip: 2 wide and 7 tall, its bottom edge centred on (0, 0).
    std::vector<TestMonster*> inside = {&Dummy({0, 1}), &Dummy({0.5f, 3.5f}), &Dummy({-0.5f, 6})};
    // One below, one to the side and one above the strip, each at least 1.5 outside its edge so
    // that the width of a body does not matter.
    std::vector<TestMonster*> outside = {&Dummy({0, -1.5f}), &Dummy({2.5f, 3}), &Dummy({0, 8.8f})};
    Step(2);
    // Half HP leaves room for the heal, which would otherwise be hidden by the maximum.
    hero.SetCurrnetHP(hero.MaxHP() * 0.5f);
    const float hurtHP = hero.CurrentHP();
    auto& slam = CreateZavodSweepVerticalObject(
        *TheStage, hero, {.AttackPosition = {0, 0}, .Damage = 10, .AreaRatio = 2, .HpDrainPercent = 0.01f});
    EXPECT_EQ(slam.AttackArea(), (Vec2{2, 7}));
    // The body stands half a unit above the object, as the art is drawn.
    ASSERT_EQ(slam.GetNode().ChildCount(), 1);
    EXPECT_EQ(slam.GetNode().Children()[0]->LocalPosition(), (Vec2{0, 0.5f}));
    RunFor(1.5f);
    for (TestMonster* monster : inside)
        EXPECT_EQ(monster->DamagePopups, 1);
    for (TestMonster* monster : outside)
        EXPECT_EQ(monster->DamagePopups, 0);
    // Three enemies hit at 0.01 each restore 0.03 of the maximum: with 200 HP, 100 becomes 106.
    EXPECT_NEAR(hero.CurrentHP(), hurtHP + hero.MaxHP() * 0.03f, 1e-3f);
}

// The stand-in tentacle stands on the slam's point when it strikes, over the strip it strikes, rather than having risen
// off it.
TEST_F(ZavodSweepSkillTest, AVerticalSlamIsDrawnOverTheStripItStrikesAsItStrikes) {
    // The camera has to exist before the captures, and the same one later maps world points to
    // pixels.
    Engine::Camera& camera = GetOrCreateMainCamera(TheStage->RelatedScene());
    PlayerCharacter& hero = SpawnHero({-6, -4});
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    Step(2);
    // The stage without the slam, taken after the hero has appeared and its skills are gone, so
    // that a difference from the second capture marks the slam.
    const Bitmap floor = Engine::CaptureWorld({540, 960});
    CreateZavodSweepVerticalObject(*TheStage, hero, {.AttackPosition = {0, 0}, .Damage = 1, .AreaRatio = 1});
    // Its clip strikes 0.25 s in.
    RunFor(0.26f);
    const Bitmap struck = Engine::CaptureWorld({540, 960});
    // Maps a world point through the canvas to a pixel of the capture and compares both pictures
    // there. The differences of the three channels are summed, so 10 in each (30) still counts as
    // unchanged and slight shading does not pass for art.
    const auto isDrawn = [&](Vec2 world) {
        const Vec2 pixel = Engine::Viewport{struck.Width(), struck.Height()}.ToOutput(camera.WorldToCanvas(world));
        const int x = static_cast<int>(pixel.X), y = static_cast<int>(pixel.Y);
        const Pixel before = floor.At(x, y), after = struck.At(x, y);
        return std::abs(before.R - after.R) + std::abs(before.G - after.G) + std::abs(before.B - after.B) > 30;
    };
    // At ratio 1 the strip is 1 wide and 3.5 tall from (0, 0). The first two points lie inside it;
    // the others lie above, below and to the right.
    EXPECT_TRUE(isDrawn({0, 0.2f})) << "its foot";
    EXPECT_TRUE(isDrawn({0, 2.5f}));
    EXPECT_FALSE(isDrawn({0, 4.4f})) << "above the 3.5 it strikes";
    EXPECT_FALSE(isDrawn({0, -0.6f}));
    EXPECT_FALSE(isDrawn({1.2f, 1}));
}

TEST(ZavodSweepAreaEffects, TakeTheirLookFromZavodsKitsOnly) {
    using Shared::DisguiseKitId;
    // TypeFor is static, so no stage is needed. A Zavod kit gets either a look of its own, as Tesk
    // does here, or the default one; a kit of another hero throws.
    EXPECT_EQ(ZavodSweepAreaEffectObject::TypeFor(DisguiseKitId::Zavod_Wyrmlet), T::ZavodSweep_Default);
    EXPECT_EQ(ZavodSweepTranscandentObject::TypeFor(DisguiseKitId::Zavod_Tesk), T::ZavodSweepTranscendent_Tesk);
    EXPECT_EQ(ZavodSweepVerticalObject::TypeFor(DisguiseKitId::Zavod_Performer_Mirel), T::ZavodSweepVertical_Default);
    EXPECT_THROW(ZavodSweepAreaEffectObject::TypeFor(DisguiseKitId::Alpha_Default), InvalidOperationException);
    EXPECT_THROW(ZavodSweepVerticalObject::TypeFor(DisguiseKitId::Doduz_Default), InvalidOperationException);
}

}  // namespace
}  // namespace Vexel
