/*
 * Checks effects that change a hero's stats while a condition holds, at an event, or for the whole
 * stage. For conditions and events the hero is spawned with the effect in Effects, its state is
 * changed, and the effects are updated or sent the event before the stat is read. Fixed bonuses
 * are built straight from the factories and taken through Initialize and Destroy on a hero that is
 * created but not sent into the stage. Such a hero shows its own 100 attack power where a spawned
 * one has 20, so expected numbers cannot be carried from one kind of case to the other.
 */
#include <gtest/gtest.h>

#include "base/Errors.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/LevelCalculator.h"
#include "client/stage/support/HeroAreaEffectsKit.h"

namespace Vexel {

using Shared::DisguiseEffectType;
using Shared::GradeEffectType;

using M = ConditionalEffectManager;

// Bases are built in this order and torn down in reverse, so the kit is there before EffectsTest
// and outlasts it.
class StatEffectsTest : public HeroAreaEffectsKit, public EffectsTest {
protected:
    // The effect has to be registered before the spawn, so that it is there when the hero enters.
    PlayerCharacter& HeroWith(GradeEffectType type, float parameter1, float parameter2 = 0) {
        Effects.AddConditionalEffectByGradeEffect(type, parameter1, parameter2);
        return SpawnHero();
    }
    // These bonuses are weighed against the hit points in the update, so it has to follow the
    // change, or the stat would still show the old state.
    void SetHP(PlayerCharacter& hero, float hp) {
        hero.ForceAdjustCurrentHP(hp - hero.CurrentHP());
        Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    }
};

TEST_F(StatEffectsTest, ALowHpBonusHoldsAtTheThresholdAndNotAboveIt) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::MultiplyAttackPowerBelowHp, 30, 50);
    StatCalculator& attack = hero.HeroStats().AttackPower;
    SetHP(hero, 61);
    EXPECT_FLOAT_EQ(attack.Value(), 20);
    SetHP(hero, 60);  // 30 % of 200
    EXPECT_FLOAT_EQ(attack.Value(), 30);
    // 60.2 of 200 is 30.1 %, and that is enough to lose the bonus, so the share must not be
    // rounded to a whole percentage before it is compared.
    SetHP(hero, 60.2f);
    EXPECT_FLOAT_EQ(attack.Value(), 20);
    // The hero leaves with the bonus on, so the exit itself has to take it off.
    SetHP(hero, 10);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(attack.Value(), 20);
}

// At a mark of 100 the bonus needs all 200 hit points. 199 is 99.5 % and loses the 50 %, which
// brings the attack from 30 back to 20.
TEST_F(StatEffectsTest, AFullHpBonusDropsWithTheFirstDamage) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::MultiplyAttackPowerMoreHP, 100, 50);
    SetHP(hero, 200);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 30);
    SetHP(hero, 199);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 20);
}

TEST_F(StatEffectsTest, AShieldTurnsTheAttackSpeedBonusOn) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::IncreaseAttackSpeedOnShieldOrHPBufferActive, 50);
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), 1);
    // The buffer alone turns the bonus on; no shield is made in this case.
    hero.CreateHPBuffer(10, 200);
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), 1.5f);
    hero.DestroyHPBuffer();
    Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), 1);
}

TEST_F(StatEffectsTest, ALevelBonusComesOnceAtItsLevel) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::IncreaseAttackSpeedOnLevelUp, 10, 15);
    // The level is set outright and the level-up reported by hand, so a case can jump over levels.
    const auto reach = [&](int level) {
        hero.Level().TEST_ForceSetLevel(level);
        Effects.OnLevelUp(*TheStage, hero);
    };
    reach(9);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), 1);
    reach(10);
    // Level 20 is past the mark of 10 as well and must not add a second 15 %: the result is 1.15,
    // not 1.3.
    reach(20);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), 1.15f);
}

// Each heart adds 0.02. At 0.04 the bonus is still under the cap of 0.05, so a third step is taken
// and lands on 0.06; the fourth heart finds the cap passed and adds nothing.
TEST_F(StatEffectsTest, AGrowingBonusTakesItsLastStepPastTheCapAndStops) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::IncreaseDodgeRateOnAcquiredHeart, 2, 5);
    std::vector<float> values;
    for (int heart = 0; heart < 4; ++heart) {
        Effects.AcquiredHeart(hero, *TheStage);
        values.push_back(hero.HeroStats().DodgeRate.Value());
    }
    EXPECT_EQ(values, (std::vector<float>{0.02f, 0.04f, 0.06f, 0.06f}));
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().DodgeRate.Value(), 0);
}

// Three reports of the same boss add 10 each to the 20. At the exit the effect has to remove as
// many bonuses as it gave, not just one.
TEST_F(StatEffectsTest, EachBossKillAddsTheBonusAgainAndExitTakesAllOff) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::AddAttackPowerOnKillBoss, 10);
    TestMonster& boss = SpawnMonster({3, 0});
    for (int kill = 0; kill < 3; ++kill)
        Effects.KilledBoss(hero, *TheStage, boss);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 50);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), 20);
}

TEST_F(StatEffectsTest, FixedBonusesScaleOnlyTheirPercentagesAndLeaveWithTheStage) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(SampleZavodLoadout());
    PlayerCharacterStatCalculators& stats = hero.HeroStats();
    // A row watches one stat, so an effect that changes two can be listed twice. The effects are
    // made along with the table but act on the stats from Initialize on, so rows do not disturb
    // each other.
    const struct {
        ConditionalEffectPtr Effect;
        StatCalculator* Stat;
        float Change;
    } cases[] = {
        // Zavod's own 100 attack power, 1 attack-range ratio and 1000 hit points, before its grade.
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::DecreaseAttackPowerAndIncreaseAttackRange, 30, 20),
         &stats.AttackPower, -30},
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::DecreaseAttackPowerAndIncreaseAttackRange, 30, 20),
         &stats.AttackRangeDistanceRatio, 0.2f},
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::IncreaseMoveSpeedAndDodgeRate, 2, 10),
         &stats.MoveSpeed, 2},
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::IncreaseMoveSpeedAndDodgeRate, 2, 10),
         &stats.DodgeRate, 0.1f},
        {M::CreateConditionalEffectByDisguiseEffect(DisguiseEffectType::AddAttackSpeed, 2, 0), &stats.SkillAttackSpeed,
         2},
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::ResurrectAndRecoverHp, 10, 2),
         &stats.MaxResurrectCount, 2},
        {M::CreateConditionalEffectByGradeEffect(GradeEffectType::MultiplyMaxHpAndAttackPower, 50, 10), &stats.MaxHP,
         500},
        {M::CreateConditionalEffectByReputationEffect(Shared::ReputationEffectType::AddAddAttackPowerAndMaxHp, 5),
         &stats.MaxHP, 5},
    };
    // Percentages scale with the base: 30 % of 100 is 30, 20 % of 1 is 0.2 and 50 % of 1000 is
    // 500. The speeds of 2, the two revivals and the 5 hit points are added as they stand.
    for (const auto& c : cases) {
        const float before = c.Stat->Value();
        c.Effect->Initialize(*TheStage, hero);
        EXPECT_NEAR(c.Stat->Value() - before, c.Change, 1e-4f);
        // Several rows share a stat, so a bonus left behind here would shift the starting value of
        // a later row.
        c.Effect->Destroy(*TheStage, hero);
        EXPECT_FLOAT_EQ(c.Stat->Value(), before);
    }
}

// The mark is crossed twice, since a bonus that is not fully removed, or not given again, would
// show in the second round. The 2 is added as a speed and not as 2 %.
TEST_F(StatEffectsTest, ALowHpMoveSpeedBonusIsAPlainSpeedHeldAtTheThreshold) {
    PlayerCharacter& hero = HeroWith(GradeEffectType::IncreaseMoveSpeedOnLowHp, 30, 2);
    const float speed = hero.HeroStats().MoveSpeed.Value();
    for (int crossing = 0; crossing < 2; ++crossing) {
        SetHP(hero, 60);
        EXPECT_FLOAT_EQ(hero.HeroStats().MoveSpeed.Value(), speed + 2);
        SetHP(hero, 61);
        EXPECT_FLOAT_EQ(hero.HeroStats().MoveSpeed.Value(), speed);
    }
}

TEST_F(StatEffectsTest, TheRocketBonusActsOnlyInADefenceStage) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(SampleZavodLoadout());
    TestMonster& rocket = SpawnMonster({2, 0}, {.MaxHP = 1000});
    // With a rocket set the bonus has a target, so the unchanged 1000 comes from the kind of stage
    // and not from a missing rocket.
    TheStage->SetRocket(&rocket);
    ConditionalEffectPtr effect =
        M::CreateConditionalEffectByGuildRankingEffect(Shared::GuildRankingEffectType::IncreaseRocketMaxHp, 20);
    effect->Initialize(*TheStage, hero);
    EXPECT_FLOAT_EQ(rocket.Stats().MaxHP.Value(), 1000) << "a chapter stage";
    effect->Destroy(*TheStage, hero);
    // The stage was given a bare pointer, so it is cleared before the test ends.
    TheStage->SetRocket(nullptr);
}

// Every value of every enumeration either makes its effect, which then enters and leaves a stage, or fails as the
// factories say; a second run starts from the hero's own stats.
TEST_F(StatEffectsTest, EveryEffectTypeBuildsButThoseTheFactoriesRefuse) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(SampleZavodLoadout());
    // The effects run one after another on this one hero, so a change that Destroy leaves behind
    // shows when the final stats are compared with these two.
    const float baseAttack = hero.HeroStats().AttackPower.Value();
    const float baseMaxHp = hero.HeroStats().MaxHP.Value();
    int built = 0;
    std::vector<std::string> refused;
    // Creation happens inside the try because a refusal is thrown, not returned. Any other
    // exception goes uncaught and fails the test, and a refused effect does not count as built.
    const auto attempt = [&](const auto& create, std::string name) {
        try {
            ConditionalEffectPtr effect = create();
            effect->Initialize(*TheStage, hero);
            effect->Update(*TheStage, hero);
            effect->Destroy(*TheStage, hero);
            ++built;
        } catch (const NotImplementedException&) {
            refused.push_back(std::move(name));
        }
    };
    // The parameters 10 and 20 serve for all types, as the life cycle is tested here and not the
    // size of a bonus. None, and Invalid in the next loop, are skipped and so are not expected
    // among the refusals.
    for (const GradeEffectType type : EnumValues<GradeEffectType>())
        if (type != GradeEffectType::None)
            attempt([&] { return M::CreateConditionalEffectByGradeEffect(type, 10, 20); }, EnumName(type));
    for (const DisguiseEffectType type : EnumValues<DisguiseEffectType>())
        if (type != DisguiseEffectType::Invalid)
            attempt([&] { return M::CreateConditionalEffectByDisguiseEffect(type, 10, 20); }, EnumName(type));
    for (const Shared::EvolutionType type : EnumValues<Shared::EvolutionType>())
        attempt([&] { return M::CreateConditionalEffectByEvolutionEffect(type, 10, 20); }, EnumName(type));
    for (const Shared::AlchemyEffectType type : EnumValues<Shared::AlchemyEffectType>())
        attempt([&] { return M::CreateConditionalEffectByAlchemyEffect(type, 10, 20); }, EnumName(type));
    for (const Shared::AlchemyAdditionalEffectType type : EnumValues<Shared::AlchemyAdditionalEffectType>())
        attempt([&] { return M::CreateConditionalEffectByAlchemyAdditionalEffect(type, 10); }, EnumName(type));
    for (const Shared::GuildRankingEffectType type : EnumValues<Shared::GuildRankingEffectType>())
        attempt([&] { return M::CreateConditionalEffectByGuildRankingEffect(type, 10); }, EnumName(type));
    // Only the values that the factories refuse.
    std::ranges::sort(refused);
    std::vector<std::string> expected{"BurningLand",      "UpgradeAlphaGuidedMissile", "AddMiniYoyo",
                                      "TodayFateGoddess", "PreferFoodOverClothes",     "GirlWillTryHarder",
                                      "BeautifulOutfit",  "ZodovevoDressesWell",       "LotsOfChancesLotsOfMeat"};
    // The names of all enumerations end up in one list, so both lists are sorted and the order of
    // the loops does not matter.
    std::ranges::sort(expected);
    EXPECT_EQ(refused, expected);
    EXPECT_GT(built, 0);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), baseAttack);
    EXPECT_FLOAT_EQ(hero.HeroStats().MaxHP.Value(), baseMaxHp);
    // A kit weapon run for another hero says whose it is, and goes on.
    std::vector<std::string> errors = TakeStageErrors();
    // Once those messages are dropped nothing may remain, so an effect that logs another error on
    // its way through fails the test.
    std::erase_if(errors, [](const std::string& error) { return error.ends_with(" 가능합니다."); });
    EXPECT_EQ(errors, Lines{});
}

}  // namespace Vexel
