/*
 * Checks what a character keeps about itself: life, speed, status effects, listeners, its bar, and
 * what is left of them after death. Most tests spawn a monster, act on it directly through Hitted,
 * Move or a stat, and read the result at once, taking steps only where time or the pool has to
 * move on. A hit runs its whole chain inside the call, from the damage through the death and its
 * listeners to the attacker's effects, so the order of those calls can be read straight
 * afterwards.
 */
#include <functional>

#include "client/stage/support/StageTest.h"

#include "client/stage/characters/CharacterAnimationController.h"
#include "client/stage/characters/CharacterEventHandlers.h"
#include "client/stage/characters/HPBar.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/heroes/HeroAbilities.h"
#include "engine/physics/Body.h"

namespace Vexel {
namespace {

class CharacterTest : public StageTest {};

TEST_F(CharacterTest, AHitRemovesAtLeastOnePointAndKnocksBackLessTheResistance) {
    TestMonster& monster = SpawnMonster({3, 0}, {.MaxHP = 100, .KnockBackResistance = 0.25f});
    Step();
    // 0.4 is raised to 1, and the value returned is the damage really taken, so life goes from 100
    // to 99.
    const float applied = monster.Hitted(*TheStage, nullptr, 0.4f, false, {1, 0}, monster.Pos(), {});
    EXPECT_FLOAT_EQ(applied, 1);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 99);
    // The impulse is the hit vector x 0.75 x 10, on a body of mass 1.
    EXPECT_NEAR(monster.RigidBody().Velocity.X, 7.5f, 1e-4f);

    TestMonster& rock = SpawnMonster({-3, 0}, {.MaxHP = 100, .KnockBackResistance = 1});
    Step();
    TakeStageErrors();
    // Full resistance makes the factor 1 - 1 = 0, so the velocity stays exactly zero, not just
    // small.
    rock.Hitted(*TheStage, nullptr, 10, false, {1, 0}, rock.Pos(), {});
    EXPECT_EQ(rock.RigidBody().Velocity, Vec2{});
}

TEST_F(CharacterTest, MovesAtTheSlowestSpeedAtLeastAndNotAtAllWithoutADirection) {
    TestMonster& slow = SpawnMonster({0, 0}, {.MaxHP = 10, .MoveSpeed = 0.004f});
    Step();
    const Vec2 before = slow.Pos();
    // Move shifts the position immediately. The stat of 0.004 lies below the floor of 0.01, so the
    // floor sets the distance.
    slow.Move({1, 0});
    EXPECT_NEAR(slow.Pos().X - before.X, 0.01f * GameTime::Delta(), 1e-6f);
    slow.Move({0, 0});
    EXPECT_EQ(slow.MoveDir, Vec2{});
}

// The speed is kept beside the character between changes of the stat, so each kind of change must reach the next step.
TEST_F(CharacterTest, EachStepWalksAtTheMoveSpeedAsTheLastChangeLeftIt) {
    TestMonster& walker = SpawnMonster({0, 0}, {.MaxHP = 10, .MoveSpeed = 2});
    Step();
    StatCalculator& speed = walker.Stats().MoveSpeed;
    // Kept in a variable because removing a modifier takes the same reference that was added.
    const StatModifierRef halved = MakeModifier(-0.5f, StatModType::PercentAdd);
    StatCalculator oneMore;
    oneMore.AddModifier(MakeModifier(1, StatModType::Flat));
    // The cases build on one another, so their order matters. The flat one gives 2 + 1 = 3, and
    // halving then gives 3 x 0.5 = 1.5, as percentages apply after flat amounts. Removing the half
    // returns 3, clearing returns the base of 2, a new base gives 4, and the borrowed modifier
    // makes 5.
    const struct {
        const char* Change;
        std::function<void()> Make;
        float Expected;
    } cases[] = {
        {"none", [] {}, 2},
        {"a flat one added", [&] { speed.AddModifier(MakeModifier(1, StatModType::Flat)); }, 3},
        {"halved", [&] { speed.AddModifier(halved); }, 1.5f},
        {"the halving removed", [&] { speed.RemoveModifier(halved); }, 3},
        {"cleared", [&] { speed.ClearModifiers(); }, 2},
        {"a new base", [&] { speed.SetBaseValue(4); }, 4},
        {"another stat's modifiers added", [&] { speed.AddModifier(oneMore); }, 5},
        {"those of a source removed", [&] { speed.RemoveAllModifiersFromSource(nullptr); }, 4},
    };
    for (const auto& c : cases) {
        // No step comes between the change and the walk, so a speed that was refreshed only once
        // per step would show up here as the previous case's value.
        c.Make();
        const Vec2 before = walker.Pos();
        walker.Move({1, 0});
        EXPECT_NEAR(walker.Pos().X - before.X, c.Expected * GameTime::Delta(), 1e-5f) << c.Change;
    }
}

TEST_F(CharacterTest, ABossAppearsForAtLeastAFifthOfASecondAndIsUntouchableMeanwhile) {
    TestMonster& monster = SpawnMonster({0, 0});
    monster.Initialize({.MaxHP = 50}, /*isBoss=*/true);
    // Entering the stage again starts the appearing anew, this time with the monster set up as a
    // boss.
    monster.OnEnterredIntoStage(*TheStage);
    EXPECT_TRUE(monster.Action().IsAppearing());
    EXPECT_FLOAT_EQ(monster.Hitted(*TheStage, nullptr, 10, false, {}, {}, {}), 0);
    // 0.15 s is still short of the fifth of a second, and the further 0.1 s brings it to 0.25 s,
    // past it.
    RunFor(0.15f);
    EXPECT_TRUE(monster.Action().IsAppearing());
    RunFor(0.1f);
    EXPECT_FALSE(monster.Action().IsAppearing());
    EXPECT_GT(monster.Hitted(*TheStage, nullptr, 10, false, {}, {}, {}), 0);
}

TEST_F(CharacterTest, AKillingBlowOnAStunnedMonsterTellsTheAttackerInOrder) {
    RecordingEffects effects;
    HeroEffects = &effects;
    PlayerCharacter& hero = SpawnHero();
    TestMonster& monster = SpawnMonster({2, 0}, {.MaxHP = 5});
    Step(2);
    std::vector<std::string> dead;
    monster.EventHandlers().AddOnDeadHandler([&](Stage&, Character&, Vec2) { dead.push_back("dead"); });
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Stun, 2, TheStage->Now());
    ASSERT_TRUE(monster.Action().IsStunned());
    monster.Hitted(*TheStage, &hero, 50, false, {1, 0}, monster.Pos(), {});
    EXPECT_TRUE(monster.IsDead());
    EXPECT_EQ(dead, std::vector<std::string>{"dead"});
    EXPECT_EQ(effects.Calls, (std::vector<std::string>{"AttackedEnemy", "KilledEnemy", "KilledStunnedEnemy"}));
    // Death clears the status effects, yet the stunned kill was reported, so the stun has to be
    // noted before the clearing.
    EXPECT_EQ(monster.StatusEffects().Count(), 0);
    EXPECT_FLOAT_EQ(monster.Hitted(*TheStage, &hero, 50, false, {}, {}, {}), 0);  // the dead take nothing
}

// A stunned guard that shares its life with a leader whose fall takes the guard down as well still counts as a
// stunned kill for the one who struck it.
TEST_F(CharacterTest, AStunnedGuardFellingItsLeaderCountsAsAStunnedKill) {
    RecordingEffects effects;
    HeroEffects = &effects;
    PlayerCharacter& hero = SpawnHero();
    TestMonster& leader = SpawnMonster({6, 0}, {.MaxHP = 5});
    TestMonster& guard = SpawnMonster({2, 0}, {.MaxHP = 100});
    Step(2);
    // The blow on the guard now reaches the leader's 5 points of life. The guard has 100 and the
    // blow is 50, so it would not die of this hit by its own life.
    guard.ChainTarget(&leader);
    // Runs in the middle of the guard's own hit, so the guard is already dead when that hit comes
    // to report to the attacker.
    leader.EventHandlers().AddOnDeadHandler([&](Stage& stage, Character&, Vec2) { guard.ForceKillSelf(stage); });
    guard.StatusEffects().TryAddStatusEffect(*TheStage, guard, StatusEffectType::Stun, 2, TheStage->Now());
    ASSERT_TRUE(guard.Action().IsStunned());
    guard.Hitted(*TheStage, &hero, 50, false, {1, 0}, guard.Pos(), {});
    EXPECT_TRUE(leader.IsDead());
    EXPECT_TRUE(guard.IsDead());
    // One entry of each kind: the leader's fall in the same blow adds no second kill.
    EXPECT_EQ(effects.Calls, (std::vector<std::string>{"AttackedEnemy", "KilledEnemy", "KilledStunnedEnemy"}));
}

TEST_F(CharacterTest, EventHandlerIdsComeFromOneCounterThatClearingKeeps) {
    TestMonster& monster = SpawnMonster({0, 0});
    CharacterEventHandlerManager& handlers = monster.EventHandlers();
    const auto first = handlers.AddOnHittedHandler([](Stage&, Character&, Character*, float, Vec2) {});
    const auto second = handlers.AddOnDeadHandler([](Stage&, Character&, Vec2) {});
    handlers.Clear();
    // Going on from the old count means that an id from before the clearing can never match a
    // handler added later.
    const auto third = handlers.AddOnDeadHandler([](Stage&, Character&, Vec2) {});
    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(third, second + 1);
    // This handler went with the clearing, so removing it finds nothing, which is logged as a
    // warning and not thrown.
    handlers.RemoveOnHittedHandler(first);
    EXPECT_EQ(Logger.Lines(LogLevel::Warn).size(), 1u);
}

TEST_F(CharacterTest, RefusesAnHpChangeThatWouldKill) {
    TestMonster& monster = SpawnMonster({0, 0}, {.MaxHP = 30});
    // 30 - 30 would leave 0, so the change is refused as a whole: life stays at 30 and the stage
    // gets one error.
    monster.ForceAdjustCurrentHP(-30);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 30);
    EXPECT_EQ(TakeStageErrors().size(), 1u);
    monster.ForceAdjustCurrentHP(-10);
    // From 20 the sum would be 120, which is capped at the maximum of 30.
    monster.ForceAdjustCurrentHP(100);
    EXPECT_FLOAT_EQ(monster.CurrentHP(), 30);
}

TEST_F(CharacterTest, AReusedCharacterCarriesNothingOver) {
    TestMonster& monster = SpawnMonster({0, 0}, {.MaxHP = 40});
    Step();
    int hits = 0;
    // Counts the killing blow below. The count must still be 1 at the end, after the reused
    // monster has been hit as well.
    monster.EventHandlers().AddOnHittedHandler([&](Stage&, Character&, Character*, float, Vec2) { ++hits; });
    monster.Stats().MoveSpeed.AddModifier(MakeModifier(5, StatModType::Flat));
    monster.StatusEffects().TryAddStatusEffect(*TheStage, monster, StatusEffectType::Burn, 10, TheStage->Now(), 1);
    monster.SetImmuneToKnockBack();
    monster.CreateShield().IncreaseShieldAmount(2);
    monster.Hitted(*TheStage, nullptr, 100, false, {1, 0}, {}, {});
    ASSERT_TRUE(monster.IsDead());
    // Tells whether this life of the monster still goes on. A plain reference could not, since the
    // pool keeps the object itself.
    const Handle<Character> handle = monster;
    RunFor(0.1f);
    EXPECT_FALSE(handle) << "the dead monster went back to its pool";

    TestMonster& again = SpawnMonster({5, 5}, {.MaxHP = 40, .MoveSpeed = 1});
    EXPECT_EQ(&again, &monster) << "the pool hands out the same object";
    EXPECT_FLOAT_EQ(again.CurrentHP(), 40);
    // The +5 from the earlier life would make this 6.
    EXPECT_FLOAT_EQ(again.Stats().MoveSpeed.Value(), 1);
    EXPECT_EQ(again.StatusEffects().Count(), 0);
    EXPECT_FALSE(again.IsImmuneToKnockBack());
    EXPECT_EQ(again.RigidBody().Velocity, Vec2{});
    Step(2);
    again.Hitted(*TheStage, nullptr, 1, false, {}, {}, {});
    EXPECT_EQ(hits, 1) << "the old listener is gone";
}

TEST_F(CharacterTest, EachShowingOfTheBarPlacesAndColoursItAnew) {
    TestMonster& monster = SpawnMonster({0, 0});
    // Differs from the second showing in place, size and colour, so anything kept from it would be
    // seen in the checks below.
    monster.ShowHPBar({0, -0.4f}, {1, 1}, HPBar::MONSTER_COLOR);
    monster.HideHPBar();
    monster.ShowHPBar({0, -2}, {2, 2}, HPBar::PC_COLOR);
    const HPBar* bar = monster.GetHPBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->IsShown());
    EXPECT_EQ(bar->FillColor(), HPBar::PC_COLOR);
    const Node* node = monster.GetNode().FindChild("HPBar");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->LocalPosition(), (Vec2{0, -2}));
    EXPECT_EQ(node->LocalScale(), (Vec2{2, 2}));
}

}  // namespace
}  // namespace Vexel
