#include <gtest/gtest.h>

#include "client/stage/conditional_effects/EffectsTest.h"
#include "client/stage/heroes/HeroAbilities.h"

namespace Vexel {

using Shared::AlchemyEffectType;
using Shared::GradeEffectType;

class SkillDeckEffectsTest : public EffectsTest {
protected:
    // Lying about or already picked up.
    std::size_t SkillBoxes(const PlayerCharacter& hero) const {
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
    EXPECT_GT(hero.Skills()->GetSkillLevel(basic), before);
    EXPECT_LT(hero.Skills()->GetSkillLevel(basic), 99);
    TakeStageErrors();  // the skill set's refusal of the raise past the top
    hero.OnExitingFromStage(*TheStage);
}

TEST_F(SkillDeckEffectsTest, TheSecondRevivalDropsBoxesASecondLaterAndOnlyWhileTheHeroStays) {
    for (const bool leaves : {false, true}) {
        ConditionalEffectManager effects;
        effects.AddConditionalEffectByAlchemyEffect(AlchemyEffectType::DropSkillBoxAfterSecondRevival, 2, 0);
        HeroEffects = &effects;
        PlayerCharacter& hero = SpawnHero();
        const std::size_t before = SkillBoxes(hero);
        effects.OnResurrected(hero, *TheStage);
        RunFor(1.5f);
        EXPECT_EQ(SkillBoxes(hero), before) << "the first revival";
        effects.OnResurrected(hero, *TheStage);
        RunFor(0.5f);
        EXPECT_EQ(SkillBoxes(hero), before);
        if (leaves)
            effects.ExitingFromStage(hero, *TheStage);
        RunFor(3);
        if (leaves)
            EXPECT_EQ(SkillBoxes(hero), before) << "nothing falls after the hero has left";
        else
            EXPECT_GT(SkillBoxes(hero), before);
        effects.ExitingFromStage(hero, *TheStage);
        hero.DisappearFromStage(*TheStage);
    }
    HeroEffects = &Effects;
}

}  // namespace Vexel
