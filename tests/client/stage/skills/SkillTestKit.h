// What the tests of a hero's skills stand on: the heroes' area effects registered, a skill set for the hero, and a
// stand-in for its conditional effects that counts the uses of its basic skill.
#pragma once

#include <string>
#include <vector>

#include "client/foundation/CameraController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/skills/SkillSet.h"
#include "client/stage/support/HeroAreaEffectsKit.h"
#include "client/stage/support/StageTest.h"

namespace Vexel {

// Every callback except OnBasicSkillUsed is empty, so a hero given this counter gets no help from
// it and damage seen in a test comes from the skill alone. If the interface gains another pure
// virtual callback, this class needs an empty override for it to stay constructible.
class BasicSkillUseCounter final : public IHeroConditionalEffects {
public:
    void EnterredIntoStage(PlayerCharacter&, Stage&) override {}
    void OnSkillSetInitialized(PlayerCharacter&, Stage&) override {}
    void UpdateConditionalEffects(PlayerCharacter&, Stage&, float) override {}
    void ExitingFromStage(PlayerCharacter&, Stage&) override {}
    void AttackedEnemy(PlayerCharacter&, Stage&, Character&, float) override {}
    void KilledEnemy(PlayerCharacter&, Stage&, Character&) override {}
    void KilledBoss(PlayerCharacter&, Stage&, Character&) override {}
    void KilledStunnedEnemy(PlayerCharacter&, Stage&, Character&) override {}
    void HittedByEnemy(PlayerCharacter&, Stage&, Character*, float) override {}
    void OnShieldDecreased(PlayerCharacter&, Stage&) override {}
    void AcquiredHeart(PlayerCharacter&, Stage&) override {}
    void OnLevelUp(Stage&, PlayerCharacter&) override {}
    void OnResurrected(PlayerCharacter&, Stage&) override {}
    void OnBasicSkillUsed(PlayerCharacter&, Stage&) override { ++Uses; }
    void OnItemBoxBroken(PlayerCharacter&, Stage&) override {}
    void EnterredIntoBossStageEvent(PlayerCharacter&, Stage&, const Shared::MonsterStaticData&) override {}
    void OnBossAppeared(PlayerCharacter&, Stage&, const Shared::MonsterStaticData&) override {}

    // Starts at 0 for each test because the fixture holding it is built anew. Nothing resets it
    // within a test, so uses add up across volleys.
    int Uses = 0;
};

// Goes before StageTest in the fixtures' base lists on purpose. Bases are built in that order and
// destroyed in reverse, so the skill set and the counter exist before the stage and outlive it,
// and the pointers the fixtures hand over stay valid.
struct SkillTestKit : HeroAreaEffectsKit {
    SkillSet Skills;
    BasicSkillUseCounter Effects;
};

// A hero with the skill set under test and the stage's own conditional effects.
class HeroSkillSetTest : public SkillTestKit, public StageTest {
protected:
    HeroSkillSetTest() { HeroSkills = &Skills; }
};

// Like HeroSkillSetTest, but with the counter in place of the stage's conditional effects, so a
// test can read Effects.Uses.
class HeroSkillTest : public SkillTestKit, public StageTest {
protected:
    HeroSkillTest() {
        HeroSkills = &Skills;
        HeroEffects = &Effects;
    }
    // The skill must already be in the set, since the found pointer is dereferenced unchecked. A
    // skill of another type makes the reference cast throw std::bad_cast, which fails the test.
    template <class T>
    T& Skill(Shared::SkillId id) {
        return dynamic_cast<T&>(*Skills.Find(id));
    }
    // Has no attack power, and the default million HP outlasts the hits, so lost HP can be read as
    // damage dealt. Knock-back immunity keeps hits from pushing it out of the attack's path.
    TestMonster& Dummy(Vec2 at, float maxHP = 1e6f) {
        TestMonster& monster = SpawnMonster(at, {.MaxHP = maxHP, .AttackPower = 0, .MoveSpeed = 2});
        monster.SetImmuneToKnockBack();
        return monster;
    }
    static bool IsHurt(const Character& character) { return character.CurrentHP() < character.MaxHP(); }
    // Counts by dynamic type, so an effect derived from T counts as well.
    template <class T>
    int Alive() {
        int count = 0;
        TheStage->ForAllAliveAreaEffects([&](IStageAreaEffect& effect) {
            count += dynamic_cast<T*>(&effect) != nullptr;
            return true;
        });
        return count;
    }
};

// The timed-spawn skills' tests, in two files: a hero who holds no skill and never crits, and dummies that stand
// still.
class TimedSpawnSkillTest : public HeroSkillSetTest {
protected:
    // Clearing the skills removes what the hero spawned with, which would otherwise hit the
    // dummies too. A critical chance of 0 lets tests expect exact damage: a hit of 10 takes 10.
    PlayerCharacter& CalmHero() {
        GetOrCreateMainCamera(TheStage->RelatedScene());
        PlayerCharacter& hero = SpawnHero({}, Shared::HeroType::Zavod);
        Skills.DeactivateAndClearAllSkills(hero, *TheStage);
        hero.Stats().CriticalChance.SetBaseValue(0);
        return hero;
    }
    // The pointers come in the order the stage walks its effects, and the whale test relies on
    // that order. They do not own what they point to.
    template <class T>
    std::vector<T*> Alive() {
        std::vector<T*> found;
        TheStage->ForAllAliveAreaEffects([&found](IStageAreaEffect& effect) {
            if (auto* typed = dynamic_cast<T*>(&effect))
                found.push_back(typed);
            return true;
        });
        return found;
    }
    // A move speed of 0 keeps it on the spot, since these tests work with exact distances and
    // paths.
    TestMonster& Dummy(Vec2 at, float hp = 1e6f) {
        TestMonster& dummy = SpawnMonster(at, {.MaxHP = hp, .AttackPower = 0, .MoveSpeed = 0});
        dummy.SetImmuneToKnockBack();
        return dummy;
    }
};

}  // namespace Vexel
