/*
 * These tests put one development skill, area effect or summoned group at a time on the arena and
 * compare hit points, stats, shield points or live objects with figures worked out from the
 * skill's level. Most learn the skill through the shared skill set, let game time run to just
 * before or just after an expected event, and then look. Two build their area effects directly,
 * and the last drives a skill object by hand. Time moves in frames of 0.02 s, so the waits sit a
 * little to one side of each event, and stats that feed an expected value are read at a chosen
 * moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/HeroAreaEffectFamilies.h"
#include "client/stage/area_effects/hero/level_up/DefensiveFieldAreaEffectObject.h"
#include "client/stage/area_effects/hero/level_up/HeroOrbiters.h"
#include "client/stage/area_effects/hero/level_up/SpaceShipIceObjects.h"
#include "client/stage/area_effects/hero/level_up/TornadoAreaEffectObject.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/heroes/SummonedUnits.h"
#include "client/stage/skills/DevelopmentSkills.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/skills/SkillTestKit.h"
#include "client/stage/support/StageTest.h"
#include "engine/scene/GameTime.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::SkillId;

class FieldAndShieldSkillTest : public HeroSkillSetTest {
protected:
    // The hero's own skills are cleared straight after it spawns, so that its basic attack cannot
    // take hit points or add objects that a test would count as the tested skill's.
    PlayerCharacter& CalmHero() {
        PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        return hero;
    }
};

TEST_F(FieldAndShieldSkillTest, APulseShieldFillsTheShieldOnActivationAndAtItsShortenedPeriod) {
    PlayerCharacter& hero = CalmHero();
    // Both parameters are in place before the skill is learned, since the first fill already
    // counts one of them: 2 + 1 = 3 points. The other cuts the period from 32 s to 31 s.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::AdditionalPulseShieldAmount, 1);
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::PulseShieldRefillPeriodDecreaseAmount, 1);
    // Read before the skill raises the maximum by 6 %, as the base for both the raised value and
    // the value after removal.
    const float maxHp = hero.MaxHP();
    const float hp = hero.CurrentHP();
    // Level 3: 2 at once and 1 every 32 s; 4 % faster, 6 % more hit points and attack.
    Skills.ForceAcquireSkill(SkillId::PulseShield, 3, hero, *TheStage);
    ASSERT_NE(hero.GetShield(), nullptr);
    EXPECT_EQ(hero.GetShield()->Amount(), 3);
    EXPECT_FLOAT_EQ(hero.MaxHP(), maxHp * 1.06f);
    EXPECT_FLOAT_EQ(hero.CurrentHP(), hp) << "the raised maximum is not healed";
    // The two waits bracket the refill: at 30.9 s nothing has come, at 31.1 s exactly one refill
    // has, giving 3 + 2 = 5.
    RunFor(30.9f);
    EXPECT_EQ(hero.GetShield()->Amount(), 3);
    RunFor(0.2f);
    EXPECT_EQ(hero.GetShield()->Amount(), 5) << "a refill of 1 + 1 after 31 s";

    // Taking the skill away undoes its stat bonus but not the points it has already given.
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.MaxHP(), maxHp);
    EXPECT_EQ(hero.GetShield()->Amount(), 5) << "the shield stays";
}

TEST_F(FieldAndShieldSkillTest, FlameTurretsComeInTheRowsNumberPlusWhatEffectsAddAndOutliveThePhase) {
    PlayerCharacter& hero = CalmHero();
    // The parameter adds to the row's number: 1 + 2 = 3 turrets, all there as soon as the skill is
    // learned, with no frame run in between.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::FlameTurretAdditionalAmount, 2);
    // Level 1: one turret for 4 s, every 8 s; its phase lasts 0.5 s.
    Skills.ForceAcquireSkill(SkillId::FlameTurret, 1, hero, *TheStage);
    EXPECT_EQ(hero.SummonedUnits().size(), 3u);
    // Turrets are placed within 7 units of the hero; the extra 0.01 only absorbs rounding.
    for (const auto& turret : hero.SummonedUnits())
        EXPECT_LE(Distance(turret.Get()->GetNode().Position(), hero.Pos()), 7.01f);
    // One second is past the 0.5 s phase but well short of the turrets' 4 s, so the skill is off
    // while its turrets still stand.
    RunFor(1);
    EXPECT_FALSE(Skills.Find(SkillId::FlameTurret)->IsActivated);
    EXPECT_EQ(hero.SummonedUnits().size(), 3u);
}

TEST_F(FieldAndShieldSkillTest, ADefensiveFieldHitsEachEnemyInsideOnceAPeriodAndAReusedFieldHitsAtOnce) {
    PlayerCharacter& hero = CalmHero();
    // A critical hit would change the damage, and the exact sums below allow for none.
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    TestMonster& inside = SpawnMonster({1, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    // The monster must stay within the field's radius of 2.3 for every hit, so neither its own
    // speed nor a push may move it.
    inside.SetImmuneToKnockBack();
    RunFor(1);
    const float damage = 0.5f * hero.HeroStats().AttackPower.Value();
    // Level 3: rate -0.5, radius 2.3, two periods a second.
    Skills.ForceAcquireSkill(SkillId::DefensiveField, 3, hero, *TheStage);
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(inside.CurrentHP(), 1e6f - 3 * damage) << "at once, at 0.5 s and at 1 s";

    // An upgrade ends the old field and makes the new one in the same call; the new one hits in its first frame
    // although the old one hit that enemy a moment ago.
    const float before = inside.CurrentHP();
    Skills.AcquireOrUpgradeSkill(SkillId::DefensiveField, hero, *TheStage);
    // Two frames are 0.04 s, far less than the 0.5 s period, so only the new field's first hit can
    // fall here. A field that remembered the old one's hits would do no damage yet.
    Step(2);
    const float damage4 = 0.6f * hero.HeroStats().AttackPower.Value();
    EXPECT_FLOAT_EQ(inside.CurrentHP(), before - damage4);
    // Counts the fields still alive, to show that the upgrade replaced the old one and did not add
    // a second.
    int fields = 0;
    TheStage->ForAllAliveAreaEffects([&fields](IStageAreaEffect& effect) {
        fields += dynamic_cast<DefensiveFieldAreaEffectObject*>(&effect) != nullptr;
        return true;
    });
    EXPECT_EQ(fields, 1);

    // The next upgrade takes the first field back from the pool, a moment after it last hit that enemy.
    const float beforeReuse = inside.CurrentHP();
    // Now level 5, at a rate of 0.7. The pooled object hit this enemy under its earlier use, and
    // that record must not delay its first hit now.
    Skills.AcquireOrUpgradeSkill(SkillId::DefensiveField, hero, *TheStage);
    Step(2);
    EXPECT_FLOAT_EQ(inside.CurrentHP(), beforeReuse - 0.7f * hero.HeroStats().AttackPower.Value());
}

TEST_F(FieldAndShieldSkillTest, LaserDronesComeInTheRowsNumberPlusEffectsRoundedUpAndGoAtThePhasesEnd) {
    PlayerCharacter& hero = CalmHero();
    // Half a drone is enough for a whole one: 2 + 0.5 = 2.5, which rounds up to 3.
    hero.CustomParameters().ChangeParameterValue(CustomParameterType::LaserDroneAdditionalAmount, 0.5f);
    // Level 3: two drones.
    Skills.ForceAcquireSkill(SkillId::LaserDrone, 3, hero, *TheStage);
    EXPECT_EQ(hero.SummonedUnits().size(), 3u);
    Skills.DeactivateAndClearAllSkills(hero, *TheStage);
    RunFor(0.1f);
    // The hero's list may still hold entries for drones that are gone, so the live ones are
    // counted instead of the list's size, and each handle is checked for null first.
    std::size_t alive = 0;
    for (const auto& unit : hero.SummonedUnits())
        alive += unit.Get() && unit.Get()->IsAlive();
    EXPECT_EQ(alive, 0u);
}

TEST_F(FieldAndShieldSkillTest, ATornadoStandsOnTheHealthiestEnemyAndTicksOnItsGrid) {
    PlayerCharacter& hero = CalmHero();
    hero.HeroStats().CriticalChance.SetBaseValue(0);
    // The weak monster is nearer, 2 units from the hero against 6. The two stand 8 apart, so a
    // tornado of radius 1.6 on one cannot touch the other.
    TestMonster& weak = SpawnMonster({2, 0}, {.MaxHP = 1e5f, .AttackPower = 0, .MoveSpeed = 0});
    TestMonster& strong = SpawnMonster({-6, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    for (TestMonster* monster : {&weak, &strong})
        monster->SetImmuneToKnockBack();
    RunFor(1);
    // Level 1: a radius of 1.6 for 3 s, a tick each 0.35 s at 0.5 of the attack power; the start clip lasts 0.6 of a
    // 1 s loop.
    Skills.ForceAcquireSkill(SkillId::Tornado, 1, hero, *TheStage);
    // Long enough for the 3 s of ticks and the winding down, so that a tick too many would show as
    // well.
    RunFor(4.5f);
    EXPECT_FLOAT_EQ(weak.CurrentHP(), 1e5f) << "not the closest one";
    // Dividing the lost hit points by one tick's damage gives the number of ticks. The last of the
    // nine falls at 0.21 + 8 * 0.35 = 3.01 s.
    const float tick = 0.5f * hero.HeroStats().AttackPower.Value();
    // Ticks from 0.21 s every 0.35 s: eight before 3 s, and the one due at 3.01 s in the frame that also winds it down.
    EXPECT_NEAR((1e6f - strong.CurrentHP()) / tick, 9, 0.01f);
}

TEST_F(FieldAndShieldSkillTest, ATranscendentTornadoEndsWithALightningStrikeOnWhatIsInside) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& inside = SpawnMonster({-6, 0}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    // Built directly to choose its numbers: ticks do no damage, so any loss of hit points must
    // come from the final strike of 50. With 0.1 s of attack and 0.4 s of end clip, that strike is
    // due at about 0.5 s.
    auto& tornado = CreateTornadoAreaEffectObject(*TheStage, hero,
                                                  {.Position = {-6, 0},
                                                   .AttackDamagePerTick = 0,
                                                   .AttackRadius = 2,
                                                   .AttackDuration = 0.1f,
                                                   .AttackTickPeriod = 1,
                                                   .TranscendentAttackDamage = 50,
                                                   .IsTranscendent = true});
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(inside.CurrentHP(), 1e6f) << "the 0.4 s end clip plays first";
    // The limit of 100 frames, or 2 s, makes a tornado that never ends fail the test instead of
    // hanging it.
    for (int frame = 0; frame < 100 && tornado.IsAlive(); ++frame)
        Step();
    EXPECT_FALSE(tornado.IsAlive());
    EXPECT_FLOAT_EQ(inside.CurrentHP(), 1e6f - 50);
}

TEST_F(FieldAndShieldSkillTest, SpinBladesStartEvenlySpacedGrowInHalfASecondAndShrinkAwayAtTheEnd) {
    PlayerCharacter& hero = CalmHero();
    // Gathers the blades alive at the time of the call, so it is called afresh at the end, when
    // the pointers kept in the pair no longer tell how many are left.
    const auto blades = [this] {
        std::vector<SpinBladeObject*> found;
        TheStage->ForAllAliveAreaEffects([&found](IStageAreaEffect& effect) {
            if (auto* blade = dynamic_cast<SpinBladeObject*>(&effect))
                found.push_back(blade);
            return true;
        });
        return found;
    };
    // Level 1: two blades for 4 s.
    Skills.ForceAcquireSkill(SkillId::SpinBlade, 1, hero, *TheStage);
    Step();
    std::vector<SpinBladeObject*> pair = blades();
    ASSERT_EQ(pair.size(), 2u);
    // Adding 360 before the remainder keeps a negative difference in range: 10 - 190 = -180
    // becomes 180.
    EXPECT_NEAR(std::fmod(pair[1]->CurrentAngleDegree() - pair[0]->CurrentAngleDegree() + 360, 360), 180, 0.01f);
    // One frame of growth: 0.02 / 0.5 of the full radius of 1 is 0.04.
    EXPECT_NEAR(pair[0]->HitRadius(), 0.04f, 0.001f) << "growing from nothing over 0.5 s";
    RunFor(1);
    const float angle = pair[0]->CurrentAngleDegree();
    Step();
    EXPECT_NEAR(pair[0]->HitRadius(), 1, 1e-4f);
    EXPECT_NEAR(std::fmod(pair[0]->CurrentAngleDegree() - angle + 360, 360), 200 * 0.02f, 1e-3f)
        << "200 degrees a second";
    EXPECT_NEAR(Distance(pair[0]->GetNode().Position(), hero.Pos()), 4.3f, 1e-3f);
    // About 3.78 s of the 4 s have now passed, leaving 0.22 s of the half second of shrinking, so
    // the radius is near 0.44. The next 0.3 s goes past the end.
    RunFor(2.74f);
    EXPECT_LT(pair[0]->HitRadius(), 0.5f) << "shrinking in the last half second";
    RunFor(0.3f);
    EXPECT_TRUE(blades().empty());
}

TEST_F(FieldAndShieldSkillTest, AShipDropsItsIceRoundItselfOverTheStretchedDropTime) {
    PlayerCharacter& hero = CalmHero();
    // The argument is a null pointer used only for its type, which picks the class to count; it is
    // never dereferenced.
    const auto count = [this](auto* typed) {
        int found = 0;
        TheStage->ForAllAliveAreaEffects([&found](IStageAreaEffect& effect) {
            found += dynamic_cast<decltype(typed)>(&effect) != nullptr;
            return true;
        });
        return found;
    };
    // Raised before the ship comes, so that both the drop time and the number of blasts are
    // stretched by 1.5, keeping the interval between blasts the same.
    hero.HeroStats().DurationIncreaseRate.SetBaseValue(1.5f);
    // Level 2: six blasts over 2.5 s once the shadow has come in (0.5 s); stretched, nine over 3.75 s.
    Skills.ForceAcquireSkill(SkillId::SpaceShip, 2, hero, *TheStage);
    RunFor(0.45f);
    EXPECT_EQ(count(static_cast<SpaceShipIceAreaEffectObject*>(nullptr)), 0);
    RunFor(0.1f);
    EXPECT_EQ(count(static_cast<SpaceShipIceAreaEffectObject*>(nullptr)), 1) << "the first at once";
    // This makes 4.35 s in all. A blast lives 1.8 s, so those begun after 2.55 s remain: the
    // sixth, at 0.5 + 5 * 0.417 = 2.58 s, and the three after it.
    RunFor(3.8f);
    // The group has gone at 4.25 s; of the blasts 0.42 s apart, each lasting 0.5 + 1 + 0.3 s, the last four remain.
    EXPECT_EQ(count(static_cast<SpaceShipIceGroupAreaEffect*>(nullptr)), 0);
    EXPECT_EQ(count(static_cast<SpaceShipIceAreaEffectObject*>(nullptr)), 4);
}

TEST_F(FieldAndShieldSkillTest, AnIceBlastHitsOnceAndSlowsWhatStandsInItsFrost) {
    PlayerCharacter& hero = CalmHero();
    TestMonster& dummy = SpawnMonster({5, 5}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 2});
    RunFor(1);
    CreateSpaceShipIceObject(*TheStage, hero, {5, 5}, 1, 10, 1, 2, 0.4f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(dummy.CurrentHP(), 1e6f) << "the hit comes at 0.3 s";
    // The clock stands at 1.25 s, well after the hit at 0.3 s; a loss of exactly 10 shows that
    // standing in the frost does no further damage.
    RunFor(1);
    EXPECT_FLOAT_EQ(dummy.CurrentHP(), 1e6f - 10);
    EXPECT_TRUE(dummy.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));

    // Half a unit off the centre of the second blast and 10 units from the first, so only the
    // second can reach it. A hit from each box would cost 60, not 20.
    TestMonster& inCross = SpawnMonster({-5, 5.5f}, {.MaxHP = 1e6f, .AttackPower = 0, .MoveSpeed = 0});
    RunFor(1);
    CreateSpaceShipTranscendentIceObject(*TheStage, hero, {-5, 5}, 0.5f, 2, 20, 1);
    RunFor(1);
    EXPECT_FLOAT_EQ(inCross.CurrentHP(), 1e6f - 20) << "inside all three boxes, hit once";
    EXPECT_TRUE(inCross.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
}

TEST_F(FieldAndShieldSkillTest, TheHitStackingTestSkillHoldsThreeStacksAndLosesOneEveryThreeSeconds) {
    PlayerCharacter& hero = CalmHero();
    const Shared::SkillStaticData& row =
        Shared::StaticDataRepository::Instance().Skills().Get({SkillId::PulseShield, 3});
    // The skill is built outside the hero's skill set, so the test itself activates, updates and
    // deactivates it. It borrows the pulse shield's row just for its numbers.
    TEST_IncreaseAttackSpeedOnHittedSkill skill(
        {.Row = row, .Stats = hero.HeroStats(), .Parameters = hero.CustomParameters()});
    const float speed = hero.HeroStats().CharacterAttackSpeed.Value();
    skill.Activate(hero, *TheStage, GameTime::Now());
    // One hit more than the limit, to show that the fourth adds no stack.
    for (int hit = 0; hit < 4; ++hit)
        hero.Hitted(*TheStage, nullptr, 1, false, {}, hero.Pos(), "");
    EXPECT_EQ(skill.StackCount(), 3);
    // The row's first three numbers: 2, 32 and 1.
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), speed + 35);
    RunFor(3.05f);
    // The stack that ran out after 3 s is dropped in this call, which is given the current time.
    skill.Update(hero, *TheStage, GameTime::Now());
    EXPECT_EQ(skill.StackCount(), 2);
    // Two stacks are still held here, and deactivation must take back what they added to the
    // speed.
    skill.Deactivate(hero, *TheStage, GameTime::Now());
    EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), speed);
}

}  // namespace
}  // namespace Vexel
