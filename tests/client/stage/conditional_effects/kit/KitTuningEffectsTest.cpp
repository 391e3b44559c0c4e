/*
 * Checks the kit effects that tune other weapons or the hero's own stats. Most tests list their
 * effects as slots, spawn the hero with them, push its HP or let time run, and then read the
 * custom parameters, stat calculators, shield or bodies attached to the hero. Many end with
 * ExitingFromStage, since whatever an effect writes must be taken back when the hero leaves. Timed
 * effects are followed through several bursts and pauses, so the waits in those tests build on
 * each other.
 */
#include <gtest/gtest.h>

#include "client/stage/area_effects/hero/kit/GymAreaEffectObject.h"
#include "client/stage/characters/CharacterPool.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/StatusEffectKinds.h"
#include "client/stage/conditional_effects/kit/KitWeaponTest.h"
#include "client/stage/heroes/CustomParameterManager.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "engine/platform/Host.h"
#include "engine/scene/GameTime.h"
#include "engine/support/Pictures.h"
#include "shared/game_logic/HeroTypeExtension.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::DisguiseEffectType;
using enum CustomParameterType;

using M = ConditionalEffectManager;

class KitTuningEffectsTest : public KitWeaponTest {
protected:
    // Puts each slot into Effects and only then spawns the hero, so that the effects are at work
    // from its first frame. The hero appears at the default place; a test that needs another place
    // or hero type adds its effects itself.
    PlayerCharacter& HeroWith(std::initializer_list<std::tuple<DisguiseEffectType, float, float>> slots) {
        for (const auto& [type, parameter1, parameter2] : slots)
            Effects.AddConditionalEffectByDisguiseEffect(type, parameter1, parameter2);
        return SpawnHero();
    }
    static float Key(PlayerCharacter& hero, CustomParameterType key) {
        return hero.CustomParameters().GetParameterValue(key);
    }
    // The body of that name kept on the hero, if any.
    static Engine::Node* LookOn(PlayerCharacter& hero, std::string_view name) {
        // Looks through the direct children only and takes the first whose name contains the given
        // text. The node belongs to the hero, so the pointer must not be kept past an exit that
        // may hand the body back.
        for (const auto& child : hero.GetNode().Children())
            if (child->Name().find(name) != std::string::npos)
                return child.get();
        return nullptr;
    }
    void SetHpShare(PlayerCharacter& hero, float share) {
        // The call takes a change, not a target: with 100 of 100 HP, a share of 0.29 asks for -71.
        // The effects are then updated by hand, so they react to the new share without a frame in
        // which time could pass or HP recover.
        hero.ForceAdjustCurrentHP(hero.MaxHP() * share - hero.CurrentHP());
        Effects.UpdateConditionalEffects(hero, *TheStage, 0);
    }
};

TEST_F(KitTuningEffectsTest, TuningsWriteTheirKeysWhichAddUpAndGoBackAtExit) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::MultipleBubbleGum, 3, 0},
                                      {DisguiseEffectType::IncreaseBubbleGumAdditionalFireCount, 3, 0},
                                      {DisguiseEffectType::CreateStickyGumAreaFromBubbleGum, 20, 30},
                                      {DisguiseEffectType::OminousAttackOnZavodSweep, 0, 0},
                                      {DisguiseEffectType::OminousAttackOnZavodSweep, 0, 0},
                                      {DisguiseEffectType::MultipleExplosiveIronFist, 15, 2},
                                      {DisguiseEffectType::ExplosiveIronFist, 0, 0},
                                      {DisguiseEffectType::IncreaseGymCreateAmount, 1, 0},
                                      {DisguiseEffectType::GuaranteedJackpotOnSameDoubleDice, 3, 0},
                                      {DisguiseEffectType::IncreaseBleedingDurationAndBleedingDamage, 2, 40}});
    // What the slots above add up to. The sticky gum's 20 and 30 are percentages on ratios that
    // start at 1, giving 1 - 0.2 = 0.8 and 1 + 0.3 = 1.3. OminousAttackOnZavodSweep fills two
    // slots and reaches 4, so each brings 2 and equal effects do add up.
    const struct {
        CustomParameterType Key;
        float Value;
    } cases[] = {
        {BubbleGumAdditionalFireCount, 5},  // 3 - 1, then 3
        {IsBubbleGumCreateStickyGumArea, 1},
        {BubbleGumDurationRatio, 0.8f},
        {BubbleGumDamageRatio, 1.3f},
        {ZavodOminousAttackAmount, 4},
        {ExplosiveIronFistCount, 3},
        {ExplosiveIronFistDecreasingFistSizePercent, 15},
        {IncreaseGymCreateAmount, 1},
        {AdditionalSpaceCoinJackpotFireCountByProteinJuice, 2},
        {SpaceCoinAdditionalMinMaxAmount, 3},
        {IsGuaranteedJackpotOnSameDoubleDice, 1},
        {BleedingDuration, 2},
        {IncreaseBleedingDamagePercent, 40},
        {IsBleedingStackable, 1},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Key(hero, c.Key), c.Value) << EnumName(c.Key);
    Effects.ExitingFromStage(hero, *TheStage);
    // The values to return to are read from an untouched manager and not taken to be 0, as keys
    // such as the two bubble gum ratios start elsewhere.
    const CustomParameterManager defaults;
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Key(hero, c.Key), defaults.GetParameterValue(c.Key)) << EnumName(c.Key);
}

TEST_F(KitTuningEffectsTest, ShieldHitsStackAttackPowerUpToTheRoundedUpMaximum) {
    // Each hit gives 5% up to a maximum of 12%. As 12 / 5 = 2.4 is rounded up to 3 stacks, the
    // bonus may reach 15%, more than the 12 itself.
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::YoyoPerformerPudloPurpleStar, 5, 12}});
    EXPECT_EQ(Key(hero, IsBattleYoyoRemoveMinorHazardProjectiles), 1);
    std::vector<float> bonuses;
    for (int hit = 0; hit < 4; ++hit) {
        // Reports the loss of shield directly, so no shield or attacker is needed. The fourth hit
        // is there to show that the bonus stops growing.
        Effects.OnShieldDecreased(hero, *TheStage);
        bonuses.push_back(hero.HeroStats().AttackPower.GetTotalPercentAdd());
    }
    EXPECT_NEAR(bonuses[0], 0.05f, 1e-6f);
    EXPECT_NEAR(bonuses[1], 0.10f, 1e-6f);
    EXPECT_NEAR(bonuses[2], 0.15f, 1e-6f);
    EXPECT_NEAR(bonuses[3], 0.15f, 1e-6f);
}

TEST_F(KitTuningEffectsTest, TheRapierHealsPerBleedingEnemyEveryPeriod) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::BleedingBloodRapier, 3, 1}});
    EXPECT_EQ(Key(hero, BleedingDuration), 3);
    std::vector<TestMonster*> enemies;
    for (int i = 0; i < 5; ++i)
        enemies.push_back(&SpawnMonster({3.0f + static_cast<float>(i), 0}, {.MaxHP = 100}));
    Step(2);
    hero.ForceAdjustCurrentHP(-0.5f * hero.MaxHP());
    RunFor(0.7f);
    // The drop to half HP has stayed as it was, so there is no other recovery that could blur the
    // heal measured next.
    EXPECT_FLOAT_EQ(hero.CurrentHP(), 0.5f * hero.MaxHP()) << "nobody bleeds";
    // Four of the five bleed. Healing per enemy near the hero instead of per bleeding one would
    // end at 0.55.
    for (int i = 0; i < 4; ++i)
        enemies[i]->StatusEffects().AddOrUpdateStatusEffect(*TheStage, *enemies[i], StatusEffectType::Bleeding,
                                                            BleedingStatusEffect::BleedingStackStatusKey, 30,
                                                            GameTime::Now());
    // The wait holds a single heal of 1% for each bleeding enemy: 0.5 + 4 * 0.01 = 0.54. A second
    // heal within it would give 0.58.
    RunFor(0.67f);
    EXPECT_NEAR(hero.CurrentHP() / hero.MaxHP(), 0.54f, 1e-4f);
}

TEST_F(KitTuningEffectsTest, TheReturningSlimeHitsCommonEnemiesOnceMore) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::StunReturningSlime, 50, 0}});
    EXPECT_FLOAT_EQ(Key(hero, VavodoReturningSlimeStunDuration), 0.6f);
    TestMonster& common = SpawnMonster({3, 0}, {.MaxHP = 1000});
    TestMonster& boss = SpawnMonster({-3, 0}, {.MaxHP = 1000});
    boss.Initialize({.MaxHP = 1000}, true);
    Step(2);
    // The effect is told of an attack that never took place, so all the HP lost is its own extra
    // hit: 50% of the attack power on the common enemy, nothing on the boss.
    Effects.AttackedEnemy(hero, *TheStage, common, 0);
    Effects.AttackedEnemy(hero, *TheStage, boss, 0);
    EXPECT_FLOAT_EQ(common.CurrentHP(), 1000 - 0.5f * hero.HeroStats().AttackPower.Value());
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000);
}

TEST_F(KitTuningEffectsTest, EveryDropBelowTheThresholdBringsShieldPointsAndTheCompanionsFollowTheShortage) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::ActivateKetchupShortage, 30, 2},
                                      {DisguiseEffectType::IncreaseDamageReductionOnKetchupShortage, 10, 0}});
    const float reduction = hero.HeroStats().DamageReduction.Value();
    // Falling below 30% starts the shortage, which pays its 2 shield points once and raises damage
    // reduction by 10% for as long as it lasts.
    SetHpShare(hero, 0.29f);
    EXPECT_EQ(hero.GetShield()->Amount(), 2);
    EXPECT_NEAR(hero.HeroStats().DamageReduction.Value(), reduction + 0.1f, 1e-6f);
    SetHpShare(hero, 0.2f);
    EXPECT_EQ(hero.GetShield()->Amount(), 2) << "still the same shortage";
    // Exactly 30% is no longer a shortage, because the threshold itself lies outside. Leaving it
    // here is also what lets the next drop pay again, 2 + 2 = 4.
    SetHpShare(hero, 0.3f);
    EXPECT_EQ(Key(hero, KetchupShortageStatus), 0);
    EXPECT_FLOAT_EQ(hero.HeroStats().DamageReduction.Value(), reduction);
    SetHpShare(hero, 0.1f);
    EXPECT_EQ(hero.GetShield()->Amount(), 4);
    // The hero leaves at 10% HP with the shortage still on, so the exit itself has to take the
    // reduction back.
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().DamageReduction.Value(), reduction) << "nothing stays after the stage";
}

TEST_F(KitTuningEffectsTest, ShortageAttackSpeedCountsWholeUnitsOverEverySpellUpToItsCap) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::ActivateKetchupShortage, 30, 1},
                                      {DisguiseEffectType::IncreaseCharacterAttackSpeedOnKetchupShortage, 2, 5}});
    const auto bonus = [&] { return hero.HeroStats().CharacterAttackSpeed.GetTotalPercentAdd(); };
    hero.ForceAdjustCurrentHP(-0.8f * hero.MaxHP());
    // Every 2 s of shortage bring 5%. Five seconds hold two whole units, hence 10%, and the odd
    // second brings nothing yet.
    RunFor(5);
    hero.RecoverHP(*TheStage, hero.MaxHP());
    // These 3 s are spent in full health and must not count.
    RunFor(3);
    EXPECT_NEAR(bonus(), 0.1f, 1e-6f) << "the level stays once the shortage ends";
    hero.ForceAdjustCurrentHP(-0.8f * hero.MaxHP());
    RunFor(4.1f);
    // Both spells together make 5 + 4.1 = 9.1 s, or four whole units. Had the healthy time
    // counted, 12.1 s would have made six units and 30%.
    EXPECT_NEAR(bonus(), 0.2f, 1e-6f);
    RunFor(60);
    // Some 69 s of shortage would be worth 34 units, but the bonus stops at 13 of them: 13 * 5% =
    // 65%.
    EXPECT_NEAR(bonus(), 0.65f, 1e-6f);
}

TEST_F(KitTuningEffectsTest, AurasHoldOnTheirSideOfTheirThresholds) {
    PlayerCharacter& hero = HeroWith(
        {{DisguiseEffectType::ZodovevoAchillesBlessing, 40, 0}, {DisguiseEffectType::GumTrackingInstinct, 20, 50}});
    // The base values have to be read where neither aura is on. At full HP the tracking bonus
    // would already be part of them.
    SetHpShare(hero, 0.3f);  // neither holds
    const float dodge = hero.HeroStats().DodgeRate.Value();
    const float exp = hero.HeroStats().ExpIncreaseRate.Value();
    const struct {
        float Share;
        bool Blessed;
        bool Tracking;
    } cases[] = {{1, false, true},     {0.5f, false, true},   {0.499f, false, false},
                 {0.2f, false, false}, {0.199f, true, false}, {0.6f, false, true}};
    for (const auto& c : cases) {
        SetHpShare(hero, c.Share);
        EXPECT_NEAR(hero.HeroStats().DodgeRate.Value(), dodge + (c.Blessed ? 0.4f : 0), 1e-6f) << c.Share;
        EXPECT_NEAR(hero.HeroStats().ExpIncreaseRate.Value(), exp + (c.Tracking ? 0.2f : 0), 1e-6f) << c.Share;
    }
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().ExpIncreaseRate.Value(), exp);
}

TEST_F(KitTuningEffectsTest, GymsComeInWavesInsideTheArenaAndTheirCountAddsUp) {
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateGym, 1, 2);
    // The hero stands half a unit from the arena's corner, where a place picked around it could
    // easily fall outside. That is what makes the check of the gyms' positions below worth having.
    PlayerCharacter& alone = SpawnHero(TheStage->WalkableArea().Max() - Vec2{0.5f, 0.5f});
    EXPECT_EQ(Key(alone, IncreaseSpaceCoinMinMaxAmountInGym), 2);
    // The first gym is already there when the count begins, so the two counted are those at 8 and
    // 16 s; the extra 0.1 s lets the latter in.
    EXPECT_EQ(CountMade<GymAreaEffectObject>(16.1f), 2) << "the first in the first frame, then every 8 s";
    const Rect area = TheStage->WalkableArea();
    TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
        if (auto* gym = dynamic_cast<GymAreaEffectObject*>(&effect)) {
            EXPECT_TRUE(area.Contains(gym->GetNode().Position()));
        }
        return true;
    });
    Effects.ExitingFromStage(alone, *TheStage);
    EXPECT_EQ(Key(alone, IncreaseGymCreateAmount), 0);
    EXPECT_EQ(Key(alone, IncreaseSpaceCoinMinMaxAmountInGym), 0);
}

TEST_F(KitTuningEffectsTest, BeltingOutDoublesBothAttackSpeedsOnceAndSlowsCommonEnemiesOnScreen) {
    PlayerCharacter& hero =
        HeroWith({{DisguiseEffectType::BeltingOut, 10, 0}, {DisguiseEffectType::IncreaseBeltingOutMoveSpeed, 20, 40}});
    // Both stand at the same distance on either side of the hero, so that only the boss flag
    // decides who is slowed.
    TestMonster& common = SpawnMonster({4, 0});
    TestMonster& boss = SpawnMonster({-4, 0});
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    PlayerCharacterStatCalculators& stats = hero.HeroStats();
    // The first burst began with the hero's first frame; these two are there for the next.
    RunFor(5.1f);
    // At 5.1 s the first burst, 5 s long, has just ended, so this is the plain speed that the
    // later checks compare with.
    const float skillSpeed = stats.SkillAttackSpeed.Value();
    // A cooldown of 10 s after the first burst brings the second at 15 s; the stage is now at 15.1
    // s.
    RunFor(10);
    EXPECT_FLOAT_EQ(stats.SkillAttackSpeed.Value(), 2 * skillSpeed);
    // The character's attack speed is checked by its modifiers: exactly one multiplier may be
    // there, though this is the second burst.
    EXPECT_EQ(std::ranges::count_if(stats.CharacterAttackSpeed.StatModifiers(),
                                    [](const StatModifierRef& m) { return m->Type == StatModType::PercentMult; }),
              1);
    EXPECT_TRUE(common.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));
    // The slowing wave is a body kept on the hero at twice its size, played as the burst begins.
    Engine::Node* wave = LookOn(hero, "StunEnemies");
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->IsActive());
    EXPECT_FLOAT_EQ(wave->LocalScale().X, 2);
    RunFor(5);
    EXPECT_FLOAT_EQ(stats.SkillAttackSpeed.Value(), skillSpeed) << "the burst is over at 20 s";
    // Now at 30.1 s, just inside the third burst, so the exit has to undo a multiplier that is in
    // force.
    RunFor(10);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(stats.SkillAttackSpeed.Value(), skillSpeed) << "left during the third burst";
    EXPECT_EQ(LookOn(hero, "StunEnemies"), nullptr) << "handed back at exit";
}

TEST_F(KitTuningEffectsTest, AnAICompanionBeltingOutSlowsEnemiesButShowsNoWave) {
    const Shared::HeroType type = Shared::HeroType::Dice;
    const auto kit = Shared::HeroTypeExtension::ToDefaultDisguiseKitId(type);
    // Taken from the pool and initialized by hand in order to set IsAIPC. It joins the stage only
    // after its stats are in place and its node is active.
    PlayerCharacter& companion = TheStage->Characters().TakeOnePlayerCharacterFromPool(type, kit);
    companion.InitializePlayerCharacter({.StaticData = &Shared::SampleData().Heroes().Get(type),
                                         .DisguiseKitId = kit,
                                         .Stats = {.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1},
                                         .IsAIPC = true,
                                         .Level = Level});
    companion.GetNode().SetActive(true);
    TheStage->AddPlayerCharacter(companion);
    // The slow that IncreaseBeltingOutMoveSpeed would bring with its second value, written
    // straight to the companion's key, so one effect is enough for the test.
    companion.CustomParameters().IncreaseParameterValue(BeltingOutSlowPercent, 40);
    TestMonster& common = SpawnMonster({3, 0});
    Step(2);
    // Made on its own and not added to Effects, so the test must go through Initialize, Update and
    // Destroy in that order. The one Update is enough to begin the burst.
    ConditionalEffectPtr belting = M::CreateConditionalEffectByDisguiseEffect(DisguiseEffectType::BeltingOut, 10, 0);
    belting->Initialize(*TheStage, companion);
    belting->Update(*TheStage, companion);
    EXPECT_TRUE(common.StatusEffects().HasStatusEffect(StatusEffectType::SlowMove));
    // The body is there even on a companion; it is merely left inactive. Without this check a null
    // would be followed on the next line.
    ASSERT_NE(LookOn(companion, "StunEnemies"), nullptr);
    EXPECT_FALSE(LookOn(companion, "StunEnemies")->IsActive());
    belting->Destroy(*TheStage, companion);
}

TEST_F(KitTuningEffectsTest, ACoolDownTunedAwayNeverStacksTheBurst) {
    PlayerCharacter& hero =
        HeroWith({{DisguiseEffectType::BeltingOut, 2, 0}, {DisguiseEffectType::DecreaseBeltingOutCooldown, 5, 0}});
    // Back to back: each burst ends for one frame and the next begins.
    RunFor(11.5f);
    ASSERT_NE(LookOn(hero, "StunEnemies"), nullptr);
    EXPECT_FALSE(LookOn(hero, "StunEnemies")->IsActive()) << "nothing is slowed without the tuning";
    EXPECT_EQ(std::ranges::count_if(hero.HeroStats().SkillAttackSpeed.StatModifiers(),
                                    [](const StatModifierRef& m) { return m->Type == StatModType::PercentMult; }),
              1);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(std::ranges::count_if(hero.HeroStats().SkillAttackSpeed.StatModifiers(),
                                    [](const StatModifierRef& m) { return m->Type == StatModType::PercentMult; }),
              0);
}

TEST_F(KitTuningEffectsTest, ExplosiveBulletsFireFiveSecondsFirstAndThenWithTheTuning) {
    PlayerCharacter& hero = HeroWith({{DisguiseEffectType::AlphaExplosiveBullet, 0, 0},
                                      {DisguiseEffectType::IncreaseAlphaExplosiveBulletFireDuration, 2, 0}});
    // Sampled every 0.1 s once the hero has appeared, within the first burst.
    std::vector<std::pair<float, bool>> switches;
    bool firing = false;
    const float start = GameTime::Now();
    for (int tick = 0; tick < 300; ++tick) {
        const bool now = Key(hero, IsFireExplosiveBullet) != 0;
        // Records changes only, so the entries alternate between on and off, beginning with on. As
        // firing starts out false, a burst already under way is noted at the first sample.
        if (now != firing)
            switches.emplace_back(GameTime::Now() - start, now);
        firing = now;
        RunFor(0.1f);
    }
    ASSERT_GE(switches.size(), 4u);
    EXPECT_TRUE(switches[0].second);
    // The first burst began before the sampling did, so less than its 5 s is seen.
    EXPECT_LT(switches[1].first - switches[0].first, 5);
    EXPECT_NEAR(switches[2].first - switches[1].first, 5.4f, 0.15f);
    // The second burst has the tuning in it: 5 + 2 = 7 s. The tolerance of 0.15 leaves room for
    // sampling only every 0.1 s.
    EXPECT_NEAR(switches[3].first - switches[2].first, 7, 0.15f);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(Key(hero, IsFireExplosiveBullet), 0);
}

TEST_F(KitTuningEffectsTest, BeltingOutAndGymsAreDrawnInPlay) {
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::BeltingOut, 10, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::IncreaseBeltingOutMoveSpeed, 20, 40);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::CreateGym, 2, 0);
    Effects.AddConditionalEffectByDisguiseEffect(DisguiseEffectType::AlphaExplosiveBullet, 0, 0);
    SpawnHero({}, Shared::HeroType::Dice);
    RunFor(0.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "belting-out-and-gyms");
    // At 6.3 s the burst of 5 s is over and the cooldown is running, so the second picture shows
    // the hero between two bursts.
    RunFor(6);
    Engine::KeepPicture(Engine::CaptureWorld({540, 960}), "belting-out-cooling-down");
}

}  // namespace
}  // namespace Vexel
