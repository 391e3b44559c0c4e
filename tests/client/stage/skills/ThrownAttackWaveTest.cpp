// Gum's, Vavodo's and Dice's attacks each clear a ring of monsters around the hero at every level, and leave
// nothing of theirs on the stage once the run of the skill is over; dying and rising again changes no stat.
#include <gtest/gtest.h>

#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillTestKit.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::HeroType;

// Adds nothing to its base; it gives these tests a suite name of their own.
class ThrownAttackWaveTest : public HeroSkillTest {};

TEST_F(ThrownAttackWaveTest, EachLevelClearsAWaveAndLeavesNothingBehind) {
    // All six runs share one stage, so each has to put its hero, monsters and effects away before
    // the next begins.
    for (HeroType heroType : {HeroType::Gum, HeroType::Vavodo, HeroType::Dice}) {
        for (int level : {1, 6}) {
            SCOPED_TRACE(testing::Message() << EnumName(heroType) << " level " << level);
            PlayerCharacter& hero = SpawnHero({}, heroType);
            // The hero spawns with the skill already, and this puts it at the level under test.
            Skills.ForceAcquireSkill(hero.StaticData().BasicSkill, level, hero, *TheStage);
            std::vector<TestMonster*> wave;
            // Six dummies stand 60 degrees apart at a distance of 3.5, the second at about (1.75,
            // 3.03). They have 60 HP instead of the default million, so that they can be killed.
            for (int i = 0; i < 6; ++i)
                wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3.5f, 60));
            RunFor(25);
            for (TestMonster* monster : wave)
                EXPECT_TRUE(monster->IsDead());
            // Cleared before the wait, so nothing new is launched and whatever remains afterwards
            // has failed to end by itself.
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            // The last gum balls of a transcendent burst fly their 50 units.
            RunFor(8);
            EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
            EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
            // The old hero stays on the stage but inactive, leaving the next one to fight alone.
            // The second that follows lets the killed monsters go.
            hero.GetNode().SetActive(false);
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(1);
        }
    }
}

// Each look of every kit is drawn from the catalogue, at the first level and the transcendent one.
TEST_F(ThrownAttackWaveTest, EveryKitOfTheHeroesFightsInItsOwnLook) {
    using K = Shared::DisguiseKitId;
    // The lists hold 36 kits, which at two levels make 72 short fights. A kit missing from its
    // hero's list is not tried here.
    const struct {
        HeroType Hero;
        std::vector<K> Kits;
    } heroes[] = {
        {HeroType::Gum, {K::Gum_Default, K::Gum_Spy, K::Gum_IceSpy, K::Gum_Performer_Oriel, K::Gum_Explorer_Vizez}},
        {HeroType::Vavodo,
         {K::Vavodo_Default, K::Vavodo_Fenna, K::Vavodo_Tavick, K::Vavodo_IceQueen, K::Vavodo_Performer_Cobalt,
          K::Vavodo_Cindergrave_Yu}},
        {HeroType::Dice,
         {K::Dice_Default, K::Dice_Album_Pudlo, K::Dice_Explorer_Yu, K::Dice_Mirel, K::Dice_Queen, K::Dice_Brisel,
          K::Dice_Prince}},
        {HeroType::Yoyo,
         {K::Yoyo_Default, K::Yoyo_TroubleMaker, K::Yoyo_Lirpo, K::Yoyo_Pudlo, K::Yoyo_Curling, K::Yoyo_Performer_Pudlo,
          K::Yoyo_Cindergrave_Seo}},
        {HeroType::Zodovevo,
         {K::Zodovevo_Default, K::Zodovevo_Nurse, K::Zodovevo_Album_Cobalt, K::Zodovevo_Cindergrave_Razu}},
        {HeroType::Alpha,
         {K::Alpha_Default, K::Alpha_Pinky, K::Alpha_Sugarbel, K::Alpha_MatchGirl, K::Alpha_Cobalt, K::Alpha_Album_Tesk,
          K::Alpha_Cindergrave_Vizez}},
    };
    for (const auto& hero : heroes)
        for (K kit : hero.Kits)
            for (int level : {1, 6}) {
                SCOPED_TRACE(testing::Message() << EnumName(kit) << " level " << level);
                PlayerCharacter& fighter = SpawnHero({}, hero.Hero, kit);
                Skills.ForceAcquireSkill(fighter.StaticData().BasicSkill, level, fighter, *TheStage);
                TestMonster& dummy = Dummy({0, 3});
                RunFor(3);
                EXPECT_TRUE(IsHurt(dummy));
                // Damage alone does not prove that the look could be drawn, so the stage must also
                // have reported no error. Checking inside the loop ties a failure to the kit and
                // level in the trace.
                EXPECT_EQ(TakeStageErrors(), Lines{});
                Skills.DeactivateAndClearAllSkills(fighter, *TheStage);
                fighter.GetNode().SetActive(false);
                TheStage->KillAllMonsterAllianceCharacters();
                // Lets leftovers of this kit end before the next hero appears, or they could hurt
                // the next dummy in its place.
                RunFor(6);
            }
}

TEST_F(ThrownAttackWaveTest, DeathAndRevivalGiveBackTheSameAttackSpeed) {
    for (HeroType heroType : {HeroType::Gum, HeroType::Vavodo, HeroType::Dice}) {
        SCOPED_TRACE(EnumName(heroType));
        PlayerCharacter& hero = SpawnHero({}, heroType);
        // Each hero has its own attack speed, so the reference is read before the death instead of
        // being written down as a number.
        const float alive = hero.HeroStats().CharacterAttackSpeed.Value();
        // The hooks of the whole skill set are called directly, without killing the hero. The
        // speed must drop to 0 in between, so a pair of hooks that does nothing would fail here.
        Skills.OnPlayerCharacterDead(hero, *TheStage, GameTime::Now());
        EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
        Skills.OnPlayerCharacterResurrected(hero, *TheStage, GameTime::Now());
        // Revival has to undo exactly what death took away; a leftover change would show as a
        // different speed.
        EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), alive);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        hero.GetNode().SetActive(false);
    }
}

}  // namespace
}  // namespace Vexel
