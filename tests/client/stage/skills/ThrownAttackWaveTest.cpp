// Gum's, Vavodo's and Dice's attacks each clear a ring of monsters around the hero at every level, and leave
// nothing of theirs on the stage once the run of the skill is over; dying and rising again changes no stat.
#include <gtest/gtest.h>

#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillTestKit.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"

namespace Vexel {
namespace {

using Shared::HeroType;

class ThrownAttackWaveTest : public HeroSkillTest {};

TEST_F(ThrownAttackWaveTest, EachLevelClearsAWaveAndLeavesNothingBehind) {
    for (HeroType heroType : {HeroType::Gum, HeroType::Vavodo, HeroType::Dice}) {
        for (int level : {1, 6}) {
            SCOPED_TRACE(testing::Message() << EnumName(heroType) << " level " << level);
            PlayerCharacter& hero = SpawnHero({}, heroType);
            Skills.ForceAcquireSkill(hero.StaticData().BasicSkill, level, hero, *TheStage);
            std::vector<TestMonster*> wave;
            for (int i = 0; i < 6; ++i)
                wave.push_back(&Dummy(Vec2::FromAngle(60.0f * static_cast<float>(i)) * 3.5f, 60));
            RunFor(25);
            for (TestMonster* monster : wave)
                EXPECT_TRUE(monster->IsDead());
            Skills.DeactivateAndClearAllSkills(hero, *TheStage);
            // The last gum balls of a transcendent burst fly their 50 units.
            RunFor(8);
            EXPECT_EQ(TheStage->AliveAreaEffectCount(), 0);
            EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
            hero.GetNode().SetActive(false);
            TheStage->KillAllMonsterAllianceCharacters();
            RunFor(1);
        }
    }
}

TEST_F(ThrownAttackWaveTest, DeathAndRevivalGiveBackTheSameAttackSpeed) {
    for (HeroType heroType : {HeroType::Gum, HeroType::Vavodo, HeroType::Dice}) {
        SCOPED_TRACE(EnumName(heroType));
        PlayerCharacter& hero = SpawnHero({}, heroType);
        const float alive = hero.HeroStats().CharacterAttackSpeed.Value();
        Skills.OnPlayerCharacterDead(hero, *TheStage, GameTime::Now());
        EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), 0);
        Skills.OnPlayerCharacterResurrected(hero, *TheStage, GameTime::Now());
        EXPECT_FLOAT_EQ(hero.HeroStats().CharacterAttackSpeed.Value(), alive);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        hero.GetNode().SetActive(false);
    }
}

}  // namespace
}  // namespace Vexel
