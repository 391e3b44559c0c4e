#include <gtest/gtest.h>

#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/PlayerCharacter.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/DeathHookStrategies.h"
#include "shared/static_data/StaticDataRepository.h"

namespace Vexel {
namespace {

class DeathHookTest : public MonsterStageTest {
protected:
    Monster& SpawnWith(MonsterAIType type, Vec2 at, float hpWeight = 1,
                       CharacterType body = CharacterType::Primitive_StoneThrower) {
        Monster& monster = Spawn(body, at, {.HpWeight = hpWeight});
        monster.StaticData.Param1 = 4;
        monster.StaticData.Param2 = 0.5f;
        monster.StaticData.Param3 = 3;
        monster.StaticData.SpawnMonsterType = CharacterType::Primitive_Raptor;
        monster.Controller()->ChangeTo(*TheStage, CreateAIStrategy(monster, type, nullptr));
        // Past its appearance, during which it cannot be hurt.
        RunFor(0.35f);
        return monster;
    }

    std::vector<Monster*> Raptors() const {
        std::vector<Monster*> found;
        for (Character* character : TheStage->CharactersOf(AllianceType::Monsters))
            if (character->Type == CharacterType::Primitive_Raptor)
                found.push_back(dynamic_cast<Monster*>(character));
        return found;
    }

    void Kill(Monster& monster, PlayerCharacter& hero) {
        monster.Hitted(*TheStage, &hero, monster.CurrentHP() * 10, false, {}, monster.Pos(), {});
    }
};

TEST_F(DeathHookTest, NewcomersStandOnARingAndInTheMiddleASecondAfterADeathEvenWhenTheBodyIsReused) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& summoner = SpawnWith(MonsterAIType::MeleeSummonOnDieAI, {6, 0}, 2);
    const Vec2 center = summoner.CenterPos();
    Kill(summoner, hero);
    RunFor(0.6f);
    EXPECT_TRUE(Raptors().empty()) << "only marks so far";
    // The dead body is back in its pool by now and comes out again as a fresh spawn.
    Monster& reused = Spawn(CharacterType::Primitive_StoneThrower, {-20, -20});
    EXPECT_EQ(&reused, &summoner);
    RunFor(0.5f);
    const float r = TheStage->Data().Monsters().Get(CharacterType::Primitive_Raptor).ColliderRadius;
    const std::vector<Vec2> expected = {center + Vec2{0, 3 * r}, center + Vec2{0, -3 * r}, center};
    const std::vector<Monster*> raptors = Raptors();
    ASSERT_EQ(raptors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(Distance(raptors[i]->Pos(), expected[i]), 0.6f) << i;
        EXPECT_FLOAT_EQ(raptors[i]->InitialHPWeight, 2);
        EXPECT_EQ(raptors[i]->DropExp, 0);
    }
}

TEST_F(DeathHookTest, EveryNewcomerIsMarkedBeforehandExceptTheLoneOneOfARowCountingNone) {
    const struct {
        float Count;
        int Newcomers;
        int Marks;
    } cases[] = {{5, 5, 5}, {2, 2, 2}, {1, 1, 1}, {0, 1, 0}, {-2, 1, 0}};
    PlayerCharacter& hero = SpawnHero({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Count);
        Monster& summoner = SpawnWith(MonsterAIType::MeleeSummonOnDieAI, {6, 0});
        summoner.StaticData.Param3 = c.Count;
        const std::size_t raptorsBefore = Raptors().size();
        const int marksBefore = EngineGlobal::SpriteAnimations().AliveCount();
        Kill(summoner, hero);
        EXPECT_EQ(EngineGlobal::SpriteAnimations().AliveCount() - marksBefore, c.Marks);
        RunFor(1.1f);
        EXPECT_EQ(static_cast<int>(Raptors().size() - raptorsBefore), c.Newcomers);
    }
}

TEST_F(DeathHookTest, AMonsterWhoseRowNamesNobodyToLeaveBehindDiesWithoutNewcomers) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // A dasher charges on a body of clips.
    Monster& summoner =
        SpawnWith(MonsterAIType::DashAttackSummonOnDieAI, {6, 0}, 1, CharacterType::Primitive_EliteSabertooth);
    summoner.StaticData.SpawnMonsterType = CharacterType::None;
    const int before = static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size());
    Kill(summoner, hero);
    RunFor(1.5f);
    EXPECT_EQ(static_cast<int>(TheStage->CharactersOf(AllianceType::Monsters).size()), before - 1);
}

TEST_F(DeathHookTest, AZoneMonsterKilledByAHitLeavesOneZoneWhetherIdleOrFighting) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // While the hero cannot be hit, it stays idle.
    hero.SetImmuneToHit();
    Monster& idle = SpawnWith(MonsterAIType::PoisonousAreaAI, {10, 0});
    const int before = TheStage->AliveAreaEffectCount();
    Kill(idle, hero);
    Step(2);
    // The killing hit reaches the idle strategy once more, as a hit on a dead owner; it leaves no second zone.
    EXPECT_EQ(TheStage->AliveAreaEffectCount() - before, 1);

    RunFor(2);
    hero.UnsetImmuneToHit();
    Monster& fighting = SpawnWith(MonsterAIType::AreaEffectOnDieAI, {5, 0});
    RunFor(1.5f);
    ASSERT_NE(fighting.Controller()->Current()->Target(), nullptr);
    const int during = TheStage->AliveAreaEffectCount();
    Kill(fighting, hero);
    Step(2);
    EXPECT_EQ(TheStage->AliveAreaEffectCount() - during, 1);
}

// The burning-zone monster is not turned by a hit from someone else: it goes on after the nearest enemy. And it lets
// go of a target it can no longer hit at once, not at its next search.
TEST_F(DeathHookTest, AZoneMonsterKeepsToTheNearestEnemyAndDropsOneItCannotHit) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& zone = SpawnWith(MonsterAIType::AreaEffectOnDieAI, {6, 0});
    RunFor(1.5f);
    ASSERT_EQ(zone.Controller()->Current()->Target(), &hero);

    // One of the hero's side, farther off, hits it and falls straight after.
    Monster& ally = CreateMonster(
        *TheStage,
        {.Alliance = AllianceType::Players, .Type = CharacterType::Primitive_Caveman, .Data = {.SpawnPoint = {6, 20}}});
    zone.Hitted(*TheStage, &ally, 1, false, {}, zone.Pos(), {});
    ally.ForceKillSelf(*TheStage);
    const Vec2 hitAt = zone.Pos();
    Step(3);
    EXPECT_EQ(zone.Controller()->Current()->Target(), &hero);
    EXPECT_LT(zone.Pos().X, hitAt.X) << "it walks on at the hero";

    hero.SetImmuneToHit();
    Step(2);
    EXPECT_EQ(zone.Controller()->Current()->Target(), nullptr);
    const Vec2 droppedAt = zone.Pos();
    Step(5);
    EXPECT_EQ(zone.Pos(), droppedAt) << "idle, it stands";
}

// Called up by a summon, the poisonous-area monster looks for the hero, and turns on one that hits it, while it is
// still arriving; a plain melee monster waits its arrival out.
TEST_F(DeathHookTest, APoisonousAreaMonsterFightsWhileItIsStillBeingSummoned) {
    const struct {
        MonsterAIType Type;
        bool Hit;
        bool Fights;
    } cases[] = {
        {MonsterAIType::PoisonousAreaAI, false, true},
        {MonsterAIType::PoisonousAreaAI, true, true},
        {MonsterAIType::MeleeAttackAI, false, false},
        {MonsterAIType::MeleeAttackAI, true, false},
    };
    PlayerCharacter& hero = SpawnHero({0, 0});
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Type) + (c.Hit ? " hit" : " seen"));
        // A hero who cannot be hit is found by no search, so only the hit can wake the monster.
        if (c.Hit)
            hero.SetImmuneToHit();
        Monster& monster = Spawn(CharacterType::Primitive_Caveman, {6, 0});
        monster.Action().ChangeTo(TheStage.get(),
                                  std::make_unique<SummonedAction>(monster.AnimationController(), monster, 3));
        monster.Controller()->ChangeTo(*TheStage, CreateAIStrategy(monster, c.Type, nullptr));
        RunFor(1.5f);
        ASSERT_TRUE(monster.Action().IsBeingSummoned());
        // Its chase drops a hero who cannot be hit at its next search, so the hit's effect is read at once.
        if (c.Hit)
            monster.Hitted(*TheStage, &hero, 1, false, {}, monster.Pos(), {});
        EXPECT_EQ(monster.Controller()->Current()->Target() == &hero, c.Fights);
        monster.ForceKillSelf(*TheStage);
        hero.UnsetImmuneToHit();
        RunFor(2.5f);
    }
}

TEST_F(DeathHookTest, ADeathVolleyComesOnlyFromAMonsterThatWasFightingAfterItsDelayFromWhereItFell) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    hero.SetImmuneToHit();
    Monster& loner = SpawnWith(MonsterAIType::MultipleRangeAttackOnDieAI, {10, 0});
    Kill(loner, hero);
    RunFor(1);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0) << "it never had a target";
    hero.UnsetImmuneToHit();

    Monster& fighter = SpawnWith(MonsterAIType::MultipleRangeAttackOnDieAI, {12, 0});
    RunFor(1.2f);
    const Vec2 fellAt = fighter.CenterPos();
    Kill(fighter, hero);
    RunFor(0.4f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 0);
    // By now the body serves another monster far away; the volley still leaves from where the shooter fell.
    Monster& reused = Spawn(CharacterType::Primitive_StoneThrower, {-20, -20});
    ASSERT_EQ(&reused, &fighter);
    RunFor(0.2f);
    EXPECT_EQ(TheStage->AliveProjectileCount(), 4);
    std::vector<IStageProjectile*> near;
    TheStage->FindAliveProjectilesInArea(AllianceType::Monsters, CircularTargetArea(fellAt, 2.5f), near);
    EXPECT_EQ(near.size(), 4u);
}

}  // namespace
}  // namespace Vexel
