/*
 * Plays conditional effects from alchemy and grade types on a live stage and checks their mark on
 * hero stats, buff texts, skill offers, status effects, pictures and area effects. A test adds the
 * effect to `Effects` first and spawns the hero afterwards, so that the effect is there when the
 * hero enters. Time then passes through `RunFor` or `Step`, or the test calls a hook such as
 * `KilledEnemy` itself, and the outcome is read from the hero, the monsters or `Recorder`. What an
 * effect gave is taken back by `ExitingFromStage`, called in the test or by the fixture's
 * destructor.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <utility>

#include "client/foundation/CameraController.h"
#include "client/stage/area_effects/AreaEffectPool.h"
#include "client/stage/area_effects/hero/kit/GumSupportAreaEffects.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "engine/animation/Rig.h"
#include "engine/platform/Host.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "engine/support/Pictures.h"

namespace Vexel {
namespace {

using Shared::AlchemyEffectType;
using Shared::GradeEffectType;

class AlchemyAndAreaEffectsTest : public HeroAreaEffectsKit, public EffectsTest {
protected:
    // The bases are built first, so `TheStage` already exists here, and the camera is in its scene
    // before a test body adds or triggers an effect.
    AlchemyAndAreaEffectsTest() { GetOrCreateMainCamera(TheStage->RelatedScene()); }

    // Gives a monster that neither attacks nor walks, so its distance from the hero stays as
    // placed. The large default HP lets it outlive the strikes, and the damage is read as 1e6
    // minus its current HP.
    TestMonster& Dummy(Vec2 at, bool isElite = false, float hp = 1e6f) {
        TestMonster& dummy = SpawnMonster(at, {.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0});
        // The second initialization repeats the same stats in order to pass `isElite`, which the
        // spawn call above does not take.
        dummy.Initialize({.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0}, false, isElite);
        return dummy;
    }
    void Update(PlayerCharacter& hero) { Effects.UpdateConditionalEffects(hero, *TheStage, 0); }
};

TEST_F(AlchemyAndAreaEffectsTest, AttackPowerComesOnceTheWaitIsOverAndSaysSo) {
    // 50 is the bonus in percent and 3 the wait in seconds: the attack stays at its base until
    // then and is 1.5 times as high afterwards.
    Effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::MultiplyAttackPowerWhenReachMax, 50, 3);
    PlayerCharacter& hero = SpawnHero();
    const float attack = hero.HeroStats().AttackPower.Value();
    EXPECT_TRUE(Recorder.BuffTexts.empty());
    RunFor(3);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack * 1.5f);
    // The text is looked for a second after the bonus, so the test does not tie it to the frame in
    // which the stat changes.
    RunFor(1);
    ASSERT_EQ(Recorder.BuffTexts.size(), 1u);
    EXPECT_NE(Recorder.BuffTexts[0].find("50%"), std::string::npos) << Recorder.BuffTexts[0];
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack);
}

TEST_F(AlchemyAndAreaEffectsTest, ExperienceRisesUntilTheFirstBossFalls) {
    // 20 percent is added to the rate as 0.2 at entry, with one buff text.
    Effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::IncreaseExpIncreaseRateWhenGameStart, 20, 0);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& boss = SpawnMonster({3, 0});
    EXPECT_NEAR(hero.HeroStats().ExpIncreaseRate.Value(), 0.2f, 1e-6f);
    EXPECT_EQ(Recorder.BuffTexts.size(), 1u);
    // The second kill shows that the bonus is taken back once: a second removal would leave the
    // rate at -0.2. The exit further down must not subtract it again either.
    for (int kill = 0; kill < 2; ++kill)
        Effects.KilledBoss(hero, *TheStage, boss);
    EXPECT_FLOAT_EQ(hero.HeroStats().ExpIncreaseRate.Value(), 0);
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().ExpIncreaseRate.Value(), 0);
}

TEST_F(AlchemyAndAreaEffectsTest, EachBossOrEliteKillAddsCriticalChanceForTheStage) {
    Effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::AddCriticalChanceOnKillBossAndElite, 2.5f, 0);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& elite = Dummy({3, 0}, true);
    TestMonster& common = Dummy({-3, 0});
    // The hook is called directly, so one living elite can stand for three kills: 3 x 2.5% gives
    // 0.075. The common monster adds neither chance nor text, which keeps the texts at three.
    for (int kill = 0; kill < 3; ++kill)
        Effects.KilledEnemy(hero, *TheStage, elite);
    Effects.KilledEnemy(hero, *TheStage, common);
    EXPECT_NEAR(hero.HeroStats().CriticalChance.Value(), 0.075f, 1e-6f);
    ASSERT_EQ(Recorder.BuffTexts.size(), 3u);
    EXPECT_NE(Recorder.BuffTexts[0].find("2.5%"), std::string::npos) << Recorder.BuffTexts[0];
    Effects.ExitingFromStage(hero, *TheStage);
    EXPECT_FLOAT_EQ(hero.HeroStats().CriticalChance.Value(), 0) << "the next run starts clean";
}

TEST_F(AlchemyAndAreaEffectsTest, TheFirstRevivalUnlocksSkillChoicesOneAtATime) {
    // The 2 is the number of skill choices, and none is offered before a revival, however long the
    // stage runs.
    Effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::SelectSkillAfterFirstRevival, 2, 0);
    PlayerCharacter& hero = SpawnHero();
    RunFor(2);
    EXPECT_TRUE(Recorder.SkillOffers.empty());
    Effects.OnResurrected(hero, *TheStage);
    // The offer comes about a second after the revival: none at 0.9 s, one at 1.1 s.
    RunFor(0.9f);
    EXPECT_TRUE(Recorder.SkillOffers.empty());
    RunFor(0.2f);
    EXPECT_EQ(Recorder.SkillOffers.size(), 1u);
    RunFor(3);
    EXPECT_EQ(Recorder.SkillOffers.size(), 1u) << "not while the first is open";
    // Clearing the flag plays the part of the player closing the choice. The wait for the second
    // offer has run out by now, so 0.1 s is enough for it to appear.
    Recorder.SkillChoiceOpen = false;
    RunFor(0.1f);
    EXPECT_EQ(Recorder.SkillOffers.size(), 2u);
    Recorder.SkillChoiceOpen = false;
    RunFor(3);
    EXPECT_EQ(Recorder.SkillOffers.size(), 2u) << "two in all";
}

// In defence the player first picks which of the stage's heroes takes each extra skill.
class DefenceRevivalSkillTest : public testing::Test, public StageFixture {
protected:
    // The manager has to be set before a hero is spawned, and its address is taken here, after the
    // member has been built.
    DefenceRevivalSkillTest() : StageFixture(2001, StageType::Defence) { HeroEffects = &Effects; }
    // Members are destroyed before base classes, so the effects must leave in this body, while
    // both `Effects` and the stage still exist. A test that spawned no hero has nothing to leave.
    ~DefenceRevivalSkillTest() override {
        if (TheStage && TheStage->PC())
            Effects.ExitingFromStage(*TheStage->PC(), *TheStage);
    }
    ConditionalEffectManager Effects;
};

TEST_F(DefenceRevivalSkillTest, TheChosenHeroGetsTheChoiceAndOneNotEnteredNothing) {
    // Two choices of hero are granted, and one spent on a hero who has not entered still counts.
    // The test therefore ends with two choices of hero but a single skill offer.
    Effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::SelectSkillAfterFirstRevival, 2, 0);
    PlayerCharacter& hero = SpawnHero();
    Effects.OnResurrected(hero, *TheStage);
    RunFor(1.1f);
    ASSERT_EQ(Recorder.CharacterChoices, std::vector{CharacterChoice::SkillAfterFirstRevival});
    EXPECT_TRUE(Recorder.SkillOffers.empty()) << "the skills wait for the hero to be picked";
    RunFor(2);
    EXPECT_EQ(Recorder.CharacterChoices.size(), 1u) << "not while the choice of hero is open";

    // Taking the callback out before calling it leaves null behind, so an answer cannot be given
    // twice and one stored during the call is not overwritten.
    auto answer = std::exchange(Recorder.CharacterChoiceAnswer, nullptr);
    hero.SetEntryStatus(EntryStatus::Entering);
    answer(hero);
    EXPECT_TRUE(Recorder.SkillOffers.empty());
    RunFor(1.1f);
    ASSERT_EQ(Recorder.CharacterChoices.size(), 2u);
    hero.SetEntryStatus(EntryStatus::Entered);
    std::exchange(Recorder.CharacterChoiceAnswer, nullptr)(hero);
    EXPECT_EQ(Recorder.SkillOffers.size(), 1u);
    Recorder.SkillChoiceOpen = false;
    RunFor(2);
    EXPECT_EQ(Recorder.CharacterChoices.size(), 2u) << "two in all";
}

TEST_F(AlchemyAndAreaEffectsTest, LowHitPointsGiveOneBurstOfInvincibleSpeedAndPower) {
    // 30 is the threshold in percent of maximum HP and 5 the length of the burst in seconds.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::BelowHPInvincibility, 30, 5);
    PlayerCharacter& hero = SpawnHero();
    const float attack = hero.HeroStats().AttackPower.Value();
    // `ForceAdjustCurrentHP` takes a difference, so the wanted HP has the current HP subtracted.
    // 31% lies just above the threshold and 29% just below, which pins the limit from both sides.
    hero.ForceAdjustCurrentHP(hero.MaxHP() * 0.31f - hero.CurrentHP());
    Effects.HittedByEnemy(hero, *TheStage, nullptr, 1);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack);
    hero.ForceAdjustCurrentHP(hero.MaxHP() * 0.29f - hero.CurrentHP());
    Effects.HittedByEnemy(hero, *TheStage, nullptr, 1);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack * 1.5f);
    const Engine::RigRenderer* buff = PictureOn<Engine::RigRenderer>(hero, "ch_SpeedBuff");
    ASSERT_NE(buff, nullptr);
    // The draw order falls as Y rises, a hundred per unit: at Y = 2 the hero's place is -200 and
    // the buff gets -201, one step behind.
    EXPECT_EQ(buff->Order, ToInt(hero.GetNode().Position().Y * -100.0) - 1) << "behind the hero from the hit on";
    // Invincibility shows as a dodge rate of 1.
    EXPECT_FLOAT_EQ(hero.HeroStats().DodgeRate.Value(), 1);
    RunFor(5.1f);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack);
    Effects.HittedByEnemy(hero, *TheStage, nullptr, 1);
    EXPECT_FLOAT_EQ(hero.HeroStats().AttackPower.Value(), attack) << "once a stage";
}

TEST_F(AlchemyAndAreaEffectsTest, TheAuraKeepsNearEnemiesSlowedAndLooksFourTimesASecond) {
    // The aura has a radius of 4, so the monster at 2 is slowed and the one at 7 is not.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AmbientSlow, 4, 30);
    SpawnHero();
    TestMonster& near = Dummy({2, 0});
    TestMonster& far = Dummy({7, 0});
    RunFor(0.5f);
    EXPECT_TRUE(near.StatusEffects().HasStatusEffect("AmbientSlow"));
    EXPECT_FALSE(far.StatusEffects().HasStatusEffect("AmbientSlow"));
}

class WeakEffectsAreaEffectsTest : public HeroAreaEffectsKit, public EffectsTest {
protected:
    // The option for weaker hero effects goes to the stage's constructor, so it needs a fixture of
    // its own and cannot be switched inside a test.
    WeakEffectsAreaEffectsTest() : EffectsTest(true) { GetOrCreateMainCamera(TheStage->RelatedScene()); }
};

TEST_F(AlchemyAndAreaEffectsTest, TheSlowingAuraIsShownFaint) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AmbientSlow, 4, 30);
    // The picture is looked up straight after the spawn, so it has to be on the hero from entry.
    // `PictureOn` gives null when no child's name ends in the address, hence the assertion before
    // the pointer is used.
    const Engine::Rig* aura = PictureOn<Engine::Rig>(SpawnHero(), "slow_eff");
    ASSERT_NE(aura, nullptr);
    EXPECT_FLOAT_EQ(aura->Alpha(), 0.45f);
}

TEST_F(WeakEffectsAreaEffectsTest, TheSlowingAuraIsFainterStillWithWeakerHeroEffects) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AmbientSlow, 4, 30);
    const Engine::Rig* aura = PictureOn<Engine::Rig>(SpawnHero(), "slow_eff");
    ASSERT_NE(aura, nullptr);
    EXPECT_FLOAT_EQ(aura->Alpha(), 0.15f);
}

// The aura, and the low-hit-point buff at the hero's feet.
void DrawAuraAndBuff(EffectsTest& test, ConditionalEffectManager& effects, const std::string& name) {
    // The skip returns from this helper alone, so a test that calls it should do nothing
    // afterwards that relies on the picture.
    if (!Engine::IsKeepingPictures())
        GTEST_SKIP() << "only drawn for a person to look at";
    effects.AddConditionalEffectByGradeEffect(GradeEffectType::AmbientSlow, 4, 30);
    effects.AddConditionalEffectByGradeEffect(GradeEffectType::BelowHPInvincibility, 30, 5);
    PlayerCharacter& hero = test.SpawnHero();
    // 20% is under the 30% threshold, so the reported hit starts the buff and both pictures are on
    // the hero when the world is captured.
    hero.ForceAdjustCurrentHP(hero.MaxHP() * 0.2f - hero.CurrentHP());
    effects.HittedByEnemy(hero, *test.TheStage, nullptr, 1);
    test.RunFor(0.3f);
    Engine::KeepPicture(Engine::CaptureWorld({540, 540}), name);
}

TEST_F(AlchemyAndAreaEffectsTest, TheAuraAndTheBuffAreDrawnOnTheHero) {
    DrawAuraAndBuff(*this, Effects, "slowing-aura-and-low-hp-buff");
}

TEST_F(WeakEffectsAreaEffectsTest, TheFaintAuraIsDrawnOnTheHero) {
    DrawAuraAndBuff(*this, Effects, "slowing-aura-weak-effects");
}

TEST_F(AlchemyAndAreaEffectsTest, AnEliteKillStrikesTheViewAndAKillAmongThemStrikesAgain) {
    // 100 is the strike in percent of attack power, so one strike takes the hero's full attack
    // power from a monster.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::FullAttackOnKillElite, 100, 0);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& first = Dummy({3, 0}, true);
    // With 1 HP this elite dies of the first strike, and its death sets off the second. At an
    // attack power of 20 the common monster would lose 2 x 20 = 40.
    TestMonster& weakElite = Dummy({-3, 0}, true, 1);
    TestMonster& common = Dummy({0, 4});
    Step(2);
    Effects.KilledEnemy(hero, *TheStage, first);
    const float strike = hero.HeroStats().AttackPower.Value();
    EXPECT_TRUE(weakElite.IsDead());
    // The weak elite's death struck once more.
    EXPECT_NEAR(1e6f - common.CurrentHP(), 2 * strike, 1e-2f);
}

// The blast once stood on its lower edge like a creature and lunged as it played, a radius above the hero.
TEST_F(AlchemyAndAreaEffectsTest, ALevelUpBlastsTheEnemiesInsideItsCircleRoundTheHero) {
    // 3 is the radius and 50 the damage in percent of attack power: the monster at 2 loses half
    // the attack power and the one at 6 nothing.
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::AttackEnemiesNearCharacterOnLevelUp, 3, 50);
    PlayerCharacter& hero = SpawnHero();
    TestMonster& near = Dummy({2, 0});
    TestMonster& far = Dummy({0, 6});
    Step(2);
    // The pointer found before the level-up is used again after it: the effect keeps one picture
    // on the hero and switches it on, instead of making a new one.
    const Engine::RigRenderer* blast = PictureOn<Engine::RigRenderer>(hero, "lvup");
    ASSERT_NE(blast, nullptr);
    EXPECT_FALSE(blast->GetNode().IsActive()) << "hidden until a level is gained";
    Effects.OnLevelUp(*TheStage, hero);
    EXPECT_NEAR(1e6f - near.CurrentHP(), 0.5f * hero.HeroStats().AttackPower.Value(), 1e-2f);
    EXPECT_FLOAT_EQ(far.CurrentHP(), 1e6f);
    EXPECT_TRUE(blast->GetNode().IsActive());
    const Rect body = blast->BodyBounds();
    EXPECT_NEAR(body.Center().X, 0, 0.01f);
    EXPECT_NEAR(body.Center().Y, 0, 0.01f);
}

TEST_F(AlchemyAndAreaEffectsTest, ChewingBubblesComeEveryFifthOfASecond) {
    Effects.AddConditionalEffectByGradeEffect(GradeEffectType::ChewingBag, 3, 40);
    SpawnHero({}, Shared::HeroType::Gum);
    int made = 0;
    // Holds the bubbles seen one frame earlier. A bubble counts as new when its address is missing
    // from this list, so an object that was away for a frame and came back is counted again.
    std::vector<const IStageAreaEffect*> before;
    // The first round only notes those already out.
    for (int frame = -1; frame < 50; ++frame) {
        std::vector<const IStageAreaEffect*> now;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            if (dynamic_cast<ChewingBagAreaEffectObject*>(&effect)) {
                now.push_back(&effect);
                // Frame -1 fills the list without counting. The 50 frames after it make up the
                // second in which five bubbles are due, give or take one for where the first
                // falls.
                made += frame >= 0 && std::ranges::find(before, &effect) == before.end();
            }
            return true;
        });
        before = now;
        Step();
    }
    EXPECT_NEAR(made, 5, 1) << "one every 0.2 s over a second";
}

}  // namespace
}  // namespace Vexel
