/*
 * Runs each registered monster AI type against a hero and checks for the one sign that tells its
 * mechanism from the others. The test looks up a body and a sign for the type, Observe plays 480
 * frames and gathers what happened into a Watch, and a switch picks the flag to expect. The types
 * come from the registry and not from the table, so registration has to come first, and a type
 * without a row is held to plain melee behaviour.
 */
#include <gtest/gtest.h>

#include <map>

#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/GenericStrategies.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using enum CharacterType;

// What each mechanism does to a hero standing near it, watched over a few seconds.
VEXEL_ENUM(Sign, Touches = 0, Shoots, Dashes, RunsOnAnAxis, Heals, Summons, Bounces);

// The flags that start false stay set once seen. RanOnAnAxis works the other way: it starts true
// and can only be lost, so a monster that never moved would keep it, which is why Travelled is
// checked along with it.
struct Watch {
    bool Touched = false;
    bool Shot = false;
    bool Dashed = false;
    bool Healed = false;
    bool Summoned = false;
    bool Bounced = false;
    // Straight along one axis while still away from the hero.
    bool RanOnAnAxis = true;
    float Travelled = 0;
};

// A shooter's row made to fire fans of three over 30 degrees and to call up raptors at full weight.
void TuneShooterRow(Monster& monster) {
    monster.StaticData.Param1 = 3;
    monster.StaticData.Param2 = 30;
    monster.StaticData.SpawnMonsterType = CharacterType::Primitive_Raptor;
}

Watch Observe(MonsterStageFixture& stage, MonsterAIType type, CharacterType body, Vec2 from) {
    PlayerCharacter& hero = stage.SpawnHero({0, 0});
    Monster& monster = stage.Spawn(body, from);
    if (body == CharacterType::Primitive_StoneThrower)
        TuneShooterRow(monster);
    // A wounded ally that stands still beside it.
    Monster& ally = stage.Spawn(CharacterType::Primitive_Boar, from + Vec2{1, 0});
    // The idle strategy's callback returns no strategy to go on to, so the ally never starts to
    // chase or attack.
    ally.Controller()->ChangeTo(
        *stage.TheStage,
        std::make_unique<GenericIdleAIStrategy>(IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; }));
    // With its touch switched off, the ally cannot cause the HP loss that counts as Touched.
    ally.SetCheckHitOnCollisionArea(false);
    // The strategy under test replaces the one the body was spawned with, and is built after the
    // row is tuned so that it can draw on the tuned values.
    monster.Controller()->ChangeTo(*stage.TheStage, CreateAIStrategy(monster, type, nullptr));
    Watch watch;
    for (int frame = 0; frame < 8 * 60; ++frame) {
        const Vec2 before = monster.Pos();
        stage.Step();
        const Vec2 moved = monster.Pos() - before;
        watch.Travelled += moved.Magnitude();
        watch.Shot |= stage.TheStage->AliveProjectileCount() > 0;
        watch.Bounced |= stage.TheStage->AliveAreaEffectCount() > 0;
        // The monster and its ally already make two, so a third can only have been called up.
        watch.Summoned |= stage.TheStage->CharactersOf(AllianceType::Monsters).size() > 2;
        watch.Dashed |= monster.Action().IsSkilling();
        // Close to the hero, within 2, a diagonal step is allowed; farther out a single frame that
        // moves in both X and Y loses the flag for good.
        if (moved.X != 0 && moved.Y != 0 && Distance(monster.Pos(), hero.Pos()) > 2)
            watch.RanOnAnAxis = false;
        watch.Touched |= hero.CurrentHP() < hero.MaxHP();
        if (frame == 30)
            ally.SetCurrnetHP(ally.MaxHP() / 2);
        // Before frame 30 the ally's full HP would pass for healing, and on frame 30 it is exactly
        // half, so only later frames with more than half count.
        watch.Healed |= frame > 30 && ally.CurrentHP() > ally.MaxHP() / 2;
        // Refilled after Touched has been read, so the hero lasts through all the frames and each
        // frame's loss is measured from full HP.
        hero.RecoverHP(*stage.TheStage, hero.MaxHP());
    }
    return watch;
}

// Every type that the generic mechanisms register, with a body from the sheets and what it must be seen doing.
TEST(GenericAI, EveryGenericTypeDoesItsOwnAttack) {
    using Lines = std::vector<std::string>;
    // Each type is held to one sign even if it does more: EliteReflectionRangeAttackAndSummonerAI
    // must only be seen summoning. Primitive_StoneThrower is also the body whose row Observe
    // tunes, so the fans and summons depend on that choice.
    const std::map<MonsterAIType, std::pair<CharacterType, Sign>> table = {
        {MonsterAIType::MeleeAttackAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::RangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::DashAttackAI, {Primitive_EliteSabertooth, Sign::Dashes}},
        {MonsterAIType::OrthogonalMoveAI, {Primitive_Caveman, Sign::RunsOnAnAxis}},
        {MonsterAIType::OrthogonalMoveAndStopAI, {Primitive_Caveman, Sign::RunsOnAnAxis}},
        {MonsterAIType::TurretAttackAI, {Dungeon_Turret, Sign::Shoots}},
        {MonsterAIType::HealAI, {Dungeon_Elite_Heal, Sign::Heals}},
        {MonsterAIType::EliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::MultipleHorizontalRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::MultipleVerticalRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::MultipleVerticalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::EliteReflectionRangeAttackAI, {Primitive_StoneThrower, Sign::Bounces}},
        {MonsterAIType::SummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::EliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::EliteReflectionRangeAttackAndSummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::DropShipSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedSummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedEliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedDropShipSummonAI, {Primitive_StoneThrower, Sign::Summons}},
    };
    RegisterGenericMonsterAIs();
    const std::vector<MonsterAIType> types = RegisteredMonsterAITypes();
    // The loop visits registered types only, so a table row whose type is not registered would go
    // unchecked without notice; this at least rejects a registry smaller than the table.
    ASSERT_GE(types.size(), table.size());
    for (MonsterAIType type : types) {
        const auto found = table.find(type);
        // The hard-era Sengoku bosses and the summoned melee monsters fight as plain melee monsters.
        const auto [body, sign] = found != table.end() ? found->second : std::pair{Primitive_Caveman, Sign::Touches};
        // A new stage for each type, so that shots, summoned monsters or errors left by one cannot
        // count for the next.
        MonsterStageFixture fresh;
        // The start lies off both of the hero's axes, so a monster walking straight at the hero
        // moves in X and Y at once and loses RanOnAnAxis.
        const Watch watch = Observe(fresh, type, body, {3, 5});
        switch (sign) {
            case Sign::Touches: EXPECT_TRUE(watch.Touched) << EnumName(type); break;
            case Sign::Shoots: EXPECT_TRUE(watch.Shot) << EnumName(type); break;
            case Sign::Dashes: EXPECT_TRUE(watch.Dashed) << EnumName(type); break;
            case Sign::Heals: EXPECT_TRUE(watch.Healed) << EnumName(type); break;
            case Sign::Summons: EXPECT_TRUE(watch.Summoned) << EnumName(type); break;
            case Sign::Bounces: EXPECT_TRUE(watch.Bounced) << EnumName(type); break;
            case Sign::RunsOnAnAxis: EXPECT_TRUE(watch.RanOnAnAxis && watch.Travelled > 3) << EnumName(type); break;
        }
        EXPECT_EQ(fresh.TakeStageErrors(), Lines{}) << EnumName(type);
    }
}

}  // namespace
}  // namespace Vexel
