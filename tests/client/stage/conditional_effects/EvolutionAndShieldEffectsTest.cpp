/*
 * Checks evolution, shield, lost-hit-point and collaboration effects, both for what they change
 * and for what they give back. Some tests build a lone effect through M and call its hooks by
 * hand, reading a stat before Initialize, after it and after Destroy. Others add effects to the
 * shared Effects manager, spawn the hero, alter its hit points or shield and then call Update so
 * that the effects notice. In that second way a change shows only after the update, so the order
 * of change, update and check matters.
 */
#include <gtest/gtest.h>

#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/objects/items/ItemObjectPool.h"
#include "engine/render/AnimatedRenderers.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

using Shared::EvolutionType;
using Shared::GradeEffectType;

using M = ConditionalEffectManager;

class EvolutionAndShieldEffectsTest : public EffectsTest {
protected:
    // Only creates the hero. The tests that use it call the hooks of their effect themselves, so
    // that its share can be measured alone.
    PlayerCharacter& Hero() { return TheStage->CreatePlayerCharacter(SampleZavodLoadout()); }
    // Runs the manager's update at a moment the test picks, so a change just made to the hero is
    // answered without stepping the stage.
    void Update(PlayerCharacter& hero) { Effects.UpdateConditionalEffects(hero, *TheStage, 0); }
};

TEST_F(EvolutionAndShieldEffectsTest, EvolutionBonusesScaleOnlyTheirPercentagesAndLeaveWithTheStage) {
    PlayerCharacter& hero = Hero();
    PlayerCharacterStatCalculators& stats = hero.HeroStats();
    // Change is the absolute difference expected in the stat. Flat kinds take the parameter as it
    // is, such as 5 attack power or 2 resurrections, while percentages are divided by 100, so 5
    // becomes 0.05. The move speed bonus is 10% of the hero's own speed, worked out here while no
    // effect is on yet.
    const struct {
        EvolutionType Type;
        float Parameter;
        std::vector<StatCalculator*> Stats;
        float Change;
    } cases[] = {
        {EvolutionType::Strength, 5, {&stats.AttackPower}, 5},
        {EvolutionType::Tenacity, 5, {&stats.DamageReduction}, 0.05f},
        {EvolutionType::Restoration, 20, {&stats.EatingHPRecoveryRate}, 0.2f},
        {EvolutionType::ComeHereFood, 10, {&stats.MoveSpeed}, 0.1f * stats.MoveSpeed.Value()},
        {EvolutionType::ThisMeatIsFierce, 2, {&stats.MaxResurrectCount}, 2},
        {EvolutionType::GoldIncreaseRate, 30, {&stats.GoldIncreaseRate}, 0.3f},
        {EvolutionType::GirlWillFinishFaster, 10, {&stats.SkillAttackSpeed}, 0.1f},
    };
    for (const auto& c : cases) {
        ConditionalEffectPtr effect = M::CreateConditionalEffectByEvolutionEffect(c.Type, c.Parameter, 0);
        // Read anew for each case. All cases share one hero, so the check after Destroy also makes
        // sure that the next case starts from an unchanged stat.
        std::vector<float> before;
        for (StatCalculator* stat : c.Stats)
            before.push_back(stat->Value());
        effect->Initialize(*TheStage, hero);
        for (std::size_t i = 0; i < c.Stats.size(); ++i)
            EXPECT_NEAR(c.Stats[i]->Value() - before[i], c.Change, 1e-4f) << EnumName(c.Type);
        effect->Destroy(*TheStage, hero);
        for (std::size_t i = 0; i < c.Stats.size(); ++i)
            EXPECT_FLOAT_EQ(c.Stats[i]->Value(), before[i]) << EnumName(c.Type);
    }
    // One modifier object on both attack speeds, taken off both.
    ConditionalEffectPtr faster =
        M::CreateConditionalEffectByEvolutionEffect(EvolutionType::GirlWillFinishFaster, 10, 0);
    // Counting from what is already held keeps the check independent of modifiers that other
    // sources put on the stat.
    const std::size_t held = stats.CharacterAttackSpeed.StatModifiers().size();
    faster->Initialize(*TheStage, hero);
    ASSERT_EQ(stats.CharacterAttackSpeed.StatModifiers().size(), held + 1);
    EXPECT_EQ(stats.CharacterAttackSpeed.StatModifiers().back(), stats.SkillAttackSpeed.StatModifiers().back());
    faster->Destroy(*TheStage, hero);
    EXPECT_EQ(stats.CharacterAttackSpeed.StatModifiers().size(), held);
}

TEST_F(EvolutionAndShieldEffectsTest, TwoCriticalEvolutionsAddTwoModifiers) {
    Effects.AddConditionalEffectByEvolutionEffect(EvolutionType::HAHAHTormentYou, 5, 0);
    Effects.AddConditionalEffectByEvolutionEffect(EvolutionType::WeaknessIsHere, 3, 0);
    PlayerCharacter& hero = SpawnHero();
    // 5% and 3% add up to 0.08, so neither evolution replaces the other. The figure also relies on
    // the sample hero having no critical chance of its own.
    EXPECT_NEAR(hero.HeroStats().CriticalChance.Value(), 0.08f, 1e-5f);
}

TEST_F(EvolutionAndShieldEffectsTest, RefreshEvolutionsAddChancesAndTheOutfitEmphasisesTheEquipment) {
    PlayerCharacter& hero = Hero();
    const int chances = hero.LeftSkillRefreshChances();
    // Only whole chances are given: 2.9 yields 2 and is not rounded up to 3.
    ConditionalEffectPtr refresh = M::CreateConditionalEffectByEvolutionEffect(EvolutionType::HoldOnRedo, 2.9f, 0);
    refresh->Initialize(*TheStage, hero);
    EXPECT_EQ(hero.LeftSkillRefreshChances(), chances + 2);
    refresh->Destroy(*TheStage, hero);
    EXPECT_EQ(hero.LeftSkillRefreshChances(), chances + 2) << "nothing is taken back";

    // Puts a known 50 on one equipment modifier before the attack is read, so the baseline already
    // contains it. The outfit then adds 20% of the equipment's part, 50 * 0.2 = 10, and not 20% of
    // the hero's whole attack.
    hero.EquipmentStatModifiers()[2]->ReInitializeValueForReusingStatModifier(50);
    const float attack = hero.HeroStats().AttackPower.Value();
    ConditionalEffectPtr outfit =
        M::CreateConditionalEffectByEvolutionEffect(EvolutionType::YoungLadyOutfitBest, 20, 0);
    outfit->Initialize(*TheStage, hero);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack + 10);
    outfit->Destroy(*TheStage, hero);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack);
}

TEST_F(EvolutionAndShieldEffectsTest, BringingOneMoreOffersASkillChoiceJustAfterEntry) {
    Effects.AddConditionalEffectByEvolutionEffect(EvolutionType::LetsBringThisToo, 0, 0);
    PlayerCharacter& hero = SpawnHero();
    RunFor(1);
    EXPECT_EQ(Recorder.SkillOffers.size(), 1u);
    // Leaving has to reset the hero's parameter too, so that nothing of the offer stays behind on
    // the hero.
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::LetsBringThisToo), 0);
}

TEST_F(EvolutionAndShieldEffectsTest, ASureJackpotDropsASkillBoxNearEveryKilledBoss) {
    PlayerCharacter& hero = Hero();
    // An ordinary monster is enough here, because KilledBoss is called directly and the monster
    // serves to give the place of the drop.
    TestMonster& boss = SpawnMonster({6, 4});
    // A parameter of 100 makes the drop certain and takes chance out of the test: three kills must
    // leave exactly three items.
    ConditionalEffectPtr jackpot = M::CreateConditionalEffectByEvolutionEffect(EvolutionType::JACKPOT, 100, 0);
    EXPECT_EQ(jackpot->SubscribingInstantConditions, std::vector{InstantConditionType::KilledBoss});
    for (int kill = 0; kill < 3; ++kill)
        jackpot->KilledBoss(*TheStage, hero, boss);
    ASSERT_EQ(TheStage->AcquirableItems().size(), 3u);
    for (IStageAcquirableItem* item : TheStage->AcquirableItems()) {
        const Vec2 offset = item->Position() - boss.CenterPos();
        // The two axes are checked apart, so a box may lie anywhere in a square of 4 by 4 round
        // the boss, its corners included.
        EXPECT_LE(std::abs(offset.X), 2);
        EXPECT_LE(std::abs(offset.Y), 2);
    }
}

TEST_F(EvolutionAndShieldEffectsTest, ABrokenShieldPushesEnemiesToTheWaveEdgeAndTheTuningsStunAndStripShields) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ShockWaveOnShieldDeactivated, 0, 0);
    // The stun tunings add up in a parameter kept on the hero: 1 + 0.5 gives the 1.5 read further
    // down. They set how long the wave stuns and need the shock wave effect above to show.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ShockWaveStun, 1, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ShockWaveStun, 0.5f, 0);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ShockWaveRemoveShield, 0, 0);
    PlayerCharacter& hero = SpawnHero();
    hero.CreateShield().IncreaseShieldAmount(1);
    // The wave reaches 10. These stand at 4 (inside), 10 (on the edge, still caught) and 12
    // (outside). The boss at 3 is well inside, so only its rank can spare it from the push and the
    // stun.
    TestMonster& near = SpawnMonster({4, 0});
    TestMonster& edge = SpawnMonster({0, 10});
    TestMonster& far = SpawnMonster({12, 0});
    TestMonster& boss = SpawnMonster({-3, 0});
    boss.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, true);
    boss.CreateShield().IncreaseShieldAmount(5);
    Step(2);
    EXPECT_EQ(hero.CustomParameters().GetParameterValue(CustomParameterType::ShockWaveStunDuration), 1.5f);
    Update(hero);
    EXPECT_FALSE(near.StatusEffects().HasStatusEffect("ShockWavePushBack")) << "the shield still holds";

    // ChangeShieldAmount sets the amount, while IncreaseShieldAmount adds to it, so this empties
    // the shield. The wave is looked for only after the update that follows.
    hero.GetShield()->ChangeShieldAmount(0);
    Update(hero);
    EXPECT_TRUE(near.StatusEffects().HasStatusEffect("ShockWavePushBack"));
    EXPECT_TRUE(near.StatusEffects().HasStatusEffect("ShockWaveStun"));
    EXPECT_TRUE(edge.StatusEffects().HasStatusEffect("ShockWavePushBack"));
    EXPECT_FALSE(far.StatusEffects().HasStatusEffect("ShockWavePushBack"));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect("ShockWavePushBack"));
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect("ShockWaveStun"));
    EXPECT_EQ(boss.GetShield()->Amount(), 0) << "a boss loses its shield all the same";

    // Fires once per loss; a shield that comes back arms it again.
    near.StatusEffects().Clear(near, *TheStage);
    Update(hero);
    EXPECT_FALSE(near.StatusEffects().HasStatusEffect("ShockWavePushBack"));
    hero.GetShield()->IncreaseShieldAmount(1);
    // This update lets the effect see the shield standing again. The shield is emptied only
    // afterwards, so there is a fresh loss to answer.
    Update(hero);
    hero.GetShield()->ChangeShieldAmount(0);
    Update(hero);
    EXPECT_TRUE(near.StatusEffects().HasStatusEffect("ShockWavePushBack"));
}

// The wave once stood on its lower edge like a creature, half its size above the hero and off to one side.
TEST_F(EvolutionAndShieldEffectsTest, TheBrokenShieldsWaveIsDrawnOverTheCircleItPushesEnemiesOutOf) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ShockWaveOnShieldDeactivated, 0, 0);
    // The hero stands away from the origin, so a wave drawn at the origin instead of on the hero
    // would miss the centre checked below.
    PlayerCharacter& hero = SpawnHero({2, -3});
    hero.CreateShield().IncreaseShieldAmount(1);
    Step(2);
    Update(hero);
    const Engine::RigRenderer* wave = PictureOn<Engine::RigRenderer>(hero, "ShockwaveEffect");
    ASSERT_NE(wave, nullptr);
    EXPECT_FALSE(wave->GetNode().IsActive()) << "hidden while the shield holds";
    hero.GetShield()->ChangeShieldAmount(0);
    Update(hero);
    ASSERT_TRUE(wave->GetNode().IsActive());
    const float scale = wave->GetNode().WorldScale().X;
    const Rect body = wave->BodyBounds();
    // BodyBounds is in the rig's own units, so its centre has to be scaled before it is added to
    // the node's position. Otherwise a rig whose origin is not its middle would give a wrong
    // centre.
    const Vec2 centre = wave->GetNode().Position() + body.Center() * scale;
    EXPECT_NEAR(centre.X, hero.CenterPos().X, 0.01f);
    EXPECT_NEAR(centre.Y, hero.CenterPos().Y, 0.01f);
    // Half the scaled width is the drawn radius. A body 5 wide at scale 4 would be 20 across and
    // so reach 10.
    EXPECT_NEAR(body.Size().X * scale / 2, 10, 0.2f) << "as far as the push reaches";
}

TEST_F(EvolutionAndShieldEffectsTest, LostHpBonusesGrowByWholeStepsUpToTheirCaps) {
    // Each 10% of hit points lost adds 5% attack power here and 30% attack speed in the next
    // effect.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::LoseHpAndIncreaseAttackPower, 10, 5);
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::LoseHpAndIncreaseAttackSpeed, 10, 30);
    PlayerCharacter& hero = SpawnHero();
    const float attack = hero.HeroStats().AttackPower.Value();
    const float skillSpeed = hero.HeroStats().SkillAttackSpeed.Value();
    // The share is the total lost, counted from full, not a further loss. lose(0.37f) leaves 63%
    // whatever the hit points were before, so a smaller share than the last one heals.
    const auto lose = [&](float share) {
        hero.ForceAdjustCurrentHP(hero.MaxHP() * (1 - share) - hero.CurrentHP());
        Update(hero);
    };
    lose(0.37f);  // three whole steps
    // 37% lost holds three whole steps and the remaining 7% counts for nothing: 3 * 5% = 15%
    // attack power and 3 * 30% = 90% attack speed.
    EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), attack * 1.15f, 1e-3f);
    EXPECT_NEAR(hero.HeroStats().CharacterAttackSpeed.GetTotalPercentAdd(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(hero.HeroStats().SkillAttackSpeed.Value(), skillSpeed) << "the skills' speed stays";
    // Nine whole steps would give 45% attack power and 270% attack speed, so the caps of 20% and
    // 100% decide both results.
    lose(0.95f);
    EXPECT_NEAR(hero.HeroStats().AttackPower.Value(), attack * 1.2f, 1e-3f);
    EXPECT_NEAR(hero.HeroStats().CharacterAttackSpeed.GetTotalPercentAdd(), 1, 1e-5f);
    // Less than one step is lost now, so the bonus has to fall back to nothing. It follows the
    // present hit points and does not keep its highest value.
    lose(0.05f);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack) << "healing takes the steps back";
}

TEST_F(EvolutionAndShieldEffectsTest, AFreshStartPaysHitPointsForAShieldAndAResumedOneDoesNot) {
    // 0.5 stands for a stage just begun and 3 for one resumed later. The test takes 1 second as
    // the bound, with both values well clear of it.
    for (const float runningTime : {0.5f, 3.0f}) {
        PlayerCharacter& hero = Hero();
        ConditionalEffectPtr effect =
            M::CreateConditionalEffectByGradeEffect(GradeEffectType::LoseHpAndAcquireShieldOnStart, 30, 4.7f);
        Schedule->RunningTime = runningTime;
        effect->Initialize(*TheStage, hero);
        // Read after Initialize and before the skill set hook, because the price is paid in that
        // hook: 30% of the maximum hit points, not of the current ones.
        const float hp = hero.CurrentHP();
        effect->OnSkillSetInitialized(*TheStage, hero);
        const bool fresh = runningTime <= 1;
        EXPECT_FLOAT_EQ(hero.CurrentHP(), fresh ? hp - 0.3f * hero.MaxHP() : hp);
        // The shield takes the whole part of 4.7. A resumed start still has a shield object, with
        // an amount of 0, and Destroy takes it away in both cases.
        EXPECT_EQ(hero.GetShield()->Amount(), fresh ? 4 : 0);
        effect->Destroy(*TheStage, hero);
        EXPECT_EQ(hero.GetShield(), nullptr);
        TakeStageErrors();  // the hero of these tests has no skill set to give the skill to
    }
}

TEST_F(EvolutionAndShieldEffectsTest, CollaborationGradesActOnlyInTheirKits) {
    PlayerCharacter& ostrel = SpawnHero({}, Shared::HeroType::Yoyo, Shared::DisguiseKitId::Yoyo_Pudlo);
    // The extra hit takes the attack power before added percentages.
    ostrel.HeroStats().AttackPower.AddModifier(MakeModifier(0.5f, StatModType::PercentAdd));
    TestMonster& boss = SpawnMonster({2, 0}, {.MaxHP = 1000, .AttackPower = 10, .MoveSpeed = 1});
    boss.Initialize({.MaxHP = 1000, .AttackPower = 10, .MoveSpeed = 1}, true);
    TestMonster& common = SpawnMonster({-2, 0}, {.MaxHP = 1000, .AttackPower = 10, .MoveSpeed = 1});
    ConditionalEffectPtr extra =
        M::CreateConditionalEffectByGradeEffect(GradeEffectType::OstrelAdditionalDamageForBossAndElite, 50, 0);
    extra->Initialize(*TheStage, ostrel);
    // The reported damage is 0, so the boss's whole loss is the extra hit, and the common monster
    // must lose nothing.
    extra->AttackedEnemy(*TheStage, ostrel, boss, 0);
    extra->AttackedEnemy(*TheStage, ostrel, common, 0);
    // Dividing by 1.5 takes the added 50% out again. With a base attack of 100 the stat reads 150,
    // and the hit is half of 100, which is 50.
    EXPECT_FLOAT_EQ(boss.CurrentHP(), 1000 - 0.5f * ostrel.HeroStats().AttackPower.Value() / 1.5f);
    EXPECT_FLOAT_EQ(common.CurrentHP(), 1000);

    ConditionalEffectPtr shield =
        M::CreateConditionalEffectByGradeEffect(GradeEffectType::OstrelAcquireShieldOnBossAppears, 2, 0);
    shield->Initialize(*TheStage, ostrel);
    for (int boss = 0; boss < 2; ++boss)
        shield->EnterredIntoBossStageEvent(*TheStage, ostrel, Shared::MonsterStaticData{});
    // Each boss entry adds another 2 to the same shield, so two entries make 4 instead of
    // refreshing it to 2.
    EXPECT_EQ(ostrel.GetShield()->Amount(), 4);
    shield->Destroy(*TheStage, ostrel);

    TestMonster& elite = SpawnMonster({0, 3});
    elite.Initialize({.MaxHP = 100, .AttackPower = 10, .MoveSpeed = 1}, false, true);
    // Returns how many times larger the attack power is after three elite kills, and checks that
    // Destroy takes the growth back. The same steps can thus be run for a hero with the right kit
    // and for one without.
    const auto attackAfterThreeEliteKills = [&](PlayerCharacter& hero) {
        ConditionalEffectPtr grow =
            M::CreateConditionalEffectByGradeEffect(GradeEffectType::CindergraveMultiplyAttackPowerOnKillElite, 10, 0);
        grow->Initialize(*TheStage, hero);
        const float attack = hero.HeroStats().AttackPower.Value();
        for (int kill = 0; kill < 3; ++kill)
            grow->KilledEnemy(*TheStage, hero, elite);
        // A common kill comes last and must add nothing. If it counted, the Cindergrave hero would
        // end at 1.4.
        grow->KilledEnemy(*TheStage, hero, common);
        const float grown = hero.HeroStats().AttackPower.Value() / attack;
        grow->Destroy(*TheStage, hero);
        EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack);
        return grown;
    };
    EXPECT_FLOAT_EQ(attackAfterThreeEliteKills(ostrel), 1) << "not a Cindergrave kit";
    PlayerCharacter& cindergrave =
        SpawnHero({3, 3}, Shared::HeroType::Zodovevo, Shared::DisguiseKitId::Zodovevo_Cindergrave_Razu);
    // The steps add up on the starting value: 1 + 3 * 0.1 = 1.3. Compounding them would give
    // 1.331, which the tolerance rules out.
    EXPECT_NEAR(attackAfterThreeEliteKills(cindergrave), 1.3f, 1e-5f);

    ConditionalEffectPtr stun =
        M::CreateConditionalEffectByGradeEffect(GradeEffectType::CindergraveStunEnemiesOnBossAppear, 2, 0);
    stun->Initialize(*TheStage, ostrel);
    stun->OnBossAppeared(*TheStage, ostrel, Shared::MonsterStaticData{});
    EXPECT_FALSE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun)) << "not a Cindergrave kit";
    stun->Destroy(*TheStage, ostrel);

    // The wave is drawn by a body kept on the hero, hidden until the boss comes and shown until the effect ends.
    const auto stunLook = [&]() -> Engine::Node* {
        for (const auto& child : cindergrave.GetNode().Children())
            if (child->Name().find("StunEnemies") != std::string::npos)
                return child.get();
        return nullptr;
    };
    // The same effect object is started again, now on the hero whose kit fits. It was ended on the
    // other hero first, so each Initialize has its Destroy.
    stun->Initialize(*TheStage, cindergrave);
    ASSERT_NE(stunLook(), nullptr);
    EXPECT_FALSE(stunLook()->IsActive());
    stun->OnBossAppeared(*TheStage, cindergrave, Shared::MonsterStaticData{});
    EXPECT_TRUE(boss.StatusEffects().HasStatusEffect(StatusEffectType::Stun)) << "the boss is stunned too";
    EXPECT_TRUE(common.StatusEffects().HasStatusEffect(StatusEffectType::Stun));
    // Runs well past the effect's 2 seconds, to show that the body leaves the hero by Destroy and
    // not by time.
    RunFor(5);
    ASSERT_NE(stunLook(), nullptr);
    EXPECT_TRUE(stunLook()->IsActive()) << "still shown after its animation";
    stun->Destroy(*TheStage, cindergrave);
    EXPECT_EQ(stunLook(), nullptr) << "handed back when the effect ends";
}

}  // namespace Vexel
