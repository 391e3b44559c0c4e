/*
 * Checks effects that give a hero skills at the start of a stage, and one that drops skill boxes
 * after a revival. The starting-skill cases put a hero into the stage, build the effect straight
 * from the factory and call its hooks by hand, so the level can be read right after the hook. The
 * revival case goes through a ConditionalEffectManager instead, as the drop comes with time and
 * needs the stage to run.
 */
#include <gtest/gtest.h>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "shared/static_data/GameConstants.h"

namespace Vexel {

using Shared::AlchemyEffectType;
using Shared::GradeEffectType;

class SkillDeckEffectsTest : public EffectsTest {
protected:
    // Lying about or already picked up.
    std::size_t SkillBoxes(const PlayerCharacter& hero) const {
        // Both places are counted, so that a box the hero picks up between two counts does not
        // look as if it had never dropped. Lying boxes are looked for within 10 of the hero.
        return TheStage->ForAcquirableItemObjectsInDistance(hero.Pos(), 10).size() + Recorder.SkillBoxes.size();
    }
};

TEST_F(SkillDeckEffectsTest, ABasicSkillLevelBeyondReachStopsAtTheTop) {
    PlayerCharacter& hero = TheStage->CreatePlayerCharacter(SampleZavodLoadout());
    hero.GetNode().SetActive(true);
    hero.OnEnterredIntoStage(*TheStage);
    ASSERT_NE(hero.Skills(), nullptr);
    const Shared::SkillId basic = hero.StaticData().BasicSkill;
    const int before = hero.Skills()->GetSkillLevel(basic);
    ConditionalEffectPtr effect = ConditionalEffectManager::CreateConditionalEffectByGradeEffect(
        GradeEffectType::StartWithBasicSkillLevel, 99, 0);
    effect->OnSkillSetInitialized(*TheStage, hero);
    // A request for 99 still raises the level as far as it goes, rather than being dropped whole.
    EXPECT_GT(hero.Skills()->GetSkillLevel(basic), before);
    EXPECT_LT(hero.Skills()->GetSkillLevel(basic), 99);
    TakeStageErrors();  // the skill set's refusal of the raise past the top
    hero.OnExitingFromStage(*TheStage);
}

// A grade that starts the hero with a skill its run's deck did not draw once threw out of the hero's entry, which
// then never set the hero's revivals; a kit that asks for more levels than the skill has logged an error per level.
TEST_F(SkillDeckEffectsTest, AStartingSkillComesOnlyFromTheDeckAndUpToItsTop) {
    struct Case {
        const char* Name;
        bool InDeck;
        ConditionalEffectPtr (*Make)();
        Shared::SkillId Skill;
        int Level;
    };
    const Case cases[] = {
        {"a grade's skill in the deck", true,
         [] {
             return ConditionalEffectManager::CreateConditionalEffectByGradeEffect(
                 GradeEffectType::StartWithDurationUpSkill, 0, 0);
         },
         Shared::SkillId::DurationUp, 1},
        {"a grade's skill the deck lacks", false,
         [] {
             return ConditionalEffectManager::CreateConditionalEffectByGradeEffect(
                 GradeEffectType::StartWithDurationUpSkill, 0, 0);
         },
         Shared::SkillId::DurationUp, 0},
        {"a kit's nine gold levels", true,
         [] {
             return ConditionalEffectManager::CreateConditionalEffectByDisguiseEffect(
                 Shared::DisguiseEffectType::VavodoIncreaseGoldAcquireAmount, 10, 9);
         },
         Shared::SkillId::GoldAmountUp, Shared::GameConstants::SKILL_MAX_LEVEL},
        {"a kit's gold levels the deck lacks", false,
         [] {
             return ConditionalEffectManager::CreateConditionalEffectByDisguiseEffect(
                 Shared::DisguiseEffectType::VavodoIncreaseGoldAcquireAmount, 10, 2);
         },
         Shared::SkillId::GoldAmountUp, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        HeroLoadout loadout = SampleZavodLoadout();
        loadout.SkillCounts = std::pair{-1, -1};
        // The loadout is made anew for each case, so the skill taken out here is back in the deck
        // for the next one.
        if (!test.InDeck)
            std::erase(loadout.UserSkillDeck, test.Skill);
        PlayerCharacter& hero = TheStage->CreatePlayerCharacter(std::move(loadout));
        hero.GetNode().SetActive(true);
        hero.OnEnterredIntoStage(*TheStage);
        ASSERT_NE(hero.Skills(), nullptr);
        ConditionalEffectPtr effect = test.Make();
        effect->Initialize(*TheStage, hero);
        EXPECT_NO_THROW(effect->OnSkillSetInitialized(*TheStage, hero));
        EXPECT_EQ(hero.Skills()->GetSkillLevel(test.Skill), test.Level);
        // Nothing may be logged even when nine levels are asked for, so the effect has to stop at
        // SKILL_MAX_LEVEL by itself and not run into refusals.
        EXPECT_EQ(TakeStageErrors(), Lines{});
        // The effect goes while the hero is still in the stage, and the hero is then taken away
        // before the next case brings its own.
        effect->Destroy(*TheStage, hero);
        hero.OnExitingFromStage(*TheStage);
        hero.DisappearFromStage(*TheStage);
    }
}

TEST_F(SkillDeckEffectsTest, TheSecondRevivalDropsBoxesASecondLaterAndOnlyWhileTheHeroStays) {
    for (const bool leaves : {false, true}) {
        ConditionalEffectManager effects;
        effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::DropSkillBoxAfterSecondRevival, 2, 0);
        // Set before the spawn, so that the hero of this round works with this round's manager.
        HeroEffects = &effects;
        PlayerCharacter& hero = SpawnHero();
        const std::size_t before = SkillBoxes(hero);
        effects.OnResurrected(hero, *TheStage);
        RunFor(1.5f);
        EXPECT_EQ(SkillBoxes(hero), before) << "the first revival";
        effects.OnResurrected(hero, *TheStage);
        // Half a second is less than the delay of one second, so the drop is still pending when
        // the hero leaves or stays.
        RunFor(0.5f);
        EXPECT_EQ(SkillBoxes(hero), before);
        if (leaves)
            effects.ExitingFromStage(hero, *TheStage);
        RunFor(3);
        if (leaves)
            EXPECT_EQ(SkillBoxes(hero), before) << "nothing falls after the hero has left";
        else
            EXPECT_GT(SkillBoxes(hero), before);
        // In the leaving round this is the second exit of the same hero, which the manager has to
        // bear.
        effects.ExitingFromStage(hero, *TheStage);
        hero.DisappearFromStage(*TheStage);
    }
    // The managers of the loop are gone by now, so the pointer must go back to the fixture's own.
    HeroEffects = &Effects;
}

}  // namespace Vexel
