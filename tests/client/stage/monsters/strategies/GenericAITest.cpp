/*
 * Runs registered monster AI strategies in simulated stages, one frame at a time, and judges them
 * by their visible effects: lost health, live projectiles and area effects, summoned monsters,
 * positions. In the broad test a table names a body and an expected sign for a type, a helper sets
 * up the scene and gathers what it sees over twelve seconds, and a switch turns the sign into an
 * assertion. The narrower tests after it build a scene for one behaviour and pin down its timing
 * or its choice of target. Monsters share state with their stage, so a case gets a stage of its
 * own, and the order of spawning, tuning the data row and installing the strategy matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "client/stage/characters/Shield.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/events/DefenceEvents.h"
#include "client/stage/monsters/MonsterFixture.h"
#include "client/stage/monsters/strategies/DefenceStrategies.h"
#include "client/stage/monsters/strategies/GenericStrategies.h"
#include "client/stage/monsters/strategies/RewardGoblinStrategies.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

using enum CharacterType;

// What each mechanism does to a hero standing near it, watched over a few seconds.
VEXEL_ENUM(Sign, Touches = 0, Shoots, Dashes, RunsOnAnAxis, Heals, Summons, Bounces, HurtsRocket, DropsStarCores,
           // Killed midway, it leaves newcomers, shots or a zone behind.
           SummonsOnDeath, ShootsOnDeath, LeavesZoneOnDeath,
           // Keeps its distance from the hero.
           RunsAway,
           // Hurts the hero with a sector strike while its touch does nothing.
           Strikes,
           // Its shots leave poisonous ground.
           Poisons);

// Decides three things in the observation loop: whether the monster is killed after four seconds,
// when the after-death flags may be set, and whether vanishing is recorded. A new sign that
// concerns death has to be listed here, or its monster simply lives on.
bool KilledMidway(Sign sign) {
    return sign == Sign::SummonsOnDeath || sign == Sign::ShootsOnDeath || sign == Sign::LeavesZoneOnDeath;
}

// The flags filled with |= latch, so a sign seen in a single frame is enough for the whole run.
// RanOnAnAxis works the other way: it starts true and one diagonal frame clears it for good.
struct Watch {
    bool Touched = false;
    bool Shot = false;
    bool Dashed = false;
    bool Healed = false;
    bool Summoned = false;
    // Set by any live area effect, not by a bounce as such, which is why the poison sign reads it
    // too.
    bool Bounced = false;
    bool HurtRocket = false;
    bool DroppedStarCores = false;
    // Read after the first frame only, and the shield must then hold exactly 3.
    bool Shielded = false;
    // Needs the invisible status and immunity to hits in the same frame; one without the other
    // does not count.
    bool Vanished = false;
    bool ShotAfterDeath = false;
    bool ZoneAfterDeath = false;
    float FinalDistance = 0;
    // Straight along one axis while still away from the hero.
    bool RanOnAnAxis = true;
    // Length of the path, summed frame by frame, so walking to and fro adds up. It keeps a monster
    // that never moved from passing as an axis runner.
    float Travelled = 0;
};

// A shooter's row made to fire fans of three over 30 degrees and to call up raptors at full weight.
void TuneShooterRow(Monster& monster) {
    monster.StaticData.Param1 = 3;
    monster.StaticData.Param2 = 30;
    monster.StaticData.SpawnMonsterType = CharacterType::Primitive_Raptor;
}

// The prefix of the enum name is the only criterion. A type named this way gets the defence stage
// and a hero set aside.
bool IsDefenceType(MonsterAIType type) {
    return EnumName(type).starts_with("Defence_");
}

// Stops at the first star core it meets, and gives false when nothing lies on the stage.
bool DroppedStarCores(const Stage& stage) {
    for (const IStageAcquirableItem* item : stage.AcquirableItems())
        if (item->ItemType() == DropItemType::StarCore)
            return true;
    return false;
}

// The defence monsters come for a rocket in the middle and leave the hero, who stands aside, alone.
Watch Observe(MonsterStageFixture& stage, MonsterAIType type, CharacterType body, Sign sign, Vec2 from) {
    const bool defence = IsDefenceType(type);
    // The far corner is about 17 units from the origin, so a defence monster busy with the rocket
    // leaves the hero's health alone, which the rocket sign insists on.
    PlayerCharacter& hero = stage.SpawnHero(defence ? Vec2{-12, -12} : Vec2{0, 0});
    // Stays null outside defence and for Defence_BuildingAI, so every later use has to check it
    // first.
    Character* rocket =
        defence && type != MonsterAIType::Defence_BuildingAI ? &SetUpDefenceStage(*stage.TheStage) : nullptr;
    // The row is tuned through this reference before the strategy is created further down, so the
    // strategy finds the final values whether it reads them at creation or later.
    Monster& monster = stage.Spawn(body, from);
    if (body == CharacterType::Primitive_StoneThrower)
        TuneShooterRow(monster);
    // Three hits of shield, three newcomers on death, and a death volley of four half a second after it.
    monster.StaticData.Param3 = 3;
    // Given to every body, because a raptor on the monsters' side is how a summon is recognised.
    // The ally below is a boar so that it is not mistaken for one.
    monster.StaticData.SpawnMonsterType = CharacterType::Primitive_Raptor;
    // A shooter may walk right up to the hero, whose hurt then tells of its shots.
    if (sign == Sign::Shoots)
        monster.SetCheckHitOnCollisionArea(false);
    // With touch damage off, health lost by the hero points to the strike. A range of 20 easily
    // covers the start at (6, 1), about 6.1 units from the hero.
    if (sign == Sign::Strikes) {
        monster.SetCheckHitOnCollisionArea(false);
        monster.StaticData.SpecialAttack1EffectiveRange = 20;
        monster.StaticData.SpecialAttack1DamageRate = 1;
    }
    // Has to come after TuneShooterRow, whose 3 and 30 in the same two parameters would otherwise
    // replace the volley's 4 and 0.5.
    if (sign == Sign::ShootsOnDeath) {
        monster.StaticData.Param1 = 4;
        monster.StaticData.Param2 = 0.5f;
    }
    // A wounded ally that stands still beside it.
    Monster& ally = stage.Spawn(CharacterType::Primitive_Boar, from + Vec2{1, 0});
    // The callback that picks a target returns null, so the ally never finds anyone to go for.
    ally.Controller()->ChangeTo(
        *stage.TheStage,
        std::make_unique<GenericIdleAIStrategy>(IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; }));
    // Otherwise a touch by the ally could be booked as a touch by the monster under observation.
    ally.SetCheckHitOnCollisionArea(false);
    // Remains null for every type but the reward goblin, and is handed over as it is.
    std::unique_ptr<MonsterAIBlackboardBase> blackboard;
    if (type == MonsterAIType::RewardGoblinAI)
        blackboard = std::make_unique<RewardGoblinAIBlackboard>(RewardGoblinType::Gem, 3, 1, 3, 4, 6);
    monster.Controller()->ChangeTo(*stage.TheStage, CreateAIStrategy(monster, type, std::move(blackboard)));
    Watch watch;
    // Frames are counted as sixtieths of a second: 720 in all, with the ally wounded at 30, the
    // kill at 240 and the axis check ending at 480.
    for (int frame = 0; frame < 12 * 60; ++frame) {
        // Taken before the step, so the difference computed after it is the movement of this one
        // frame.
        const Vec2 before = monster.Pos();
        if (frame == 4 * 60 && KilledMidway(sign))
            monster.ForceKillSelf(*stage.TheStage);
        // The body goes back to its pool soon after, which no longer counts as dead.
        const bool dead = KilledMidway(sign) && frame >= 4 * 60;
        // Everything below reads the state this step leaves behind. The hero was healed at the end
        // of the previous frame, so missing health means a hit in this one.
        stage.Step();
        // The null check comes first because most bodies carry no shield. Later frames are no use,
        // since hits may already have worn it down.
        if (frame == 0)
            watch.Shielded = monster.GetShield() && monster.GetShield()->Amount() == 3;
        // Shots fired next to the hero hit it at once.
        watch.ShotAfterDeath |= dead && (stage.TheStage->AliveProjectileCount() > 0 || hero.CurrentHP() < hero.MaxHP());
        // Reads the same count as Bounced, but only from the frame of the kill onwards.
        watch.ZoneAfterDeath |= dead && stage.TheStage->AliveAreaEffectCount() > 0;
        const Vec2 moved = monster.Pos() - before;
        watch.Travelled += moved.Magnitude();
        watch.Shot |= stage.TheStage->AliveProjectileCount() > 0;
        watch.Bounced |= stage.TheStage->AliveAreaEffectCount() > 0;
        for (const Character* other : stage.TheStage->CharactersOf(AllianceType::Monsters))
            watch.Summoned |= other->Type == CharacterType::Primitive_Raptor;
        watch.Dashed |= monster.Action().IsSkilling();
        // Not recorded at all for signs that kill the monster, so the state of a body that is dead
        // or back in its pool cannot pass for vanishing.
        watch.Vanished |= !KilledMidway(sign) && monster.StatusEffects().HasStatusEffect(StatusEffectType::Invisible) &&
                          monster.IsImmuneToHit();
        // Until it may have reached the edge of the arena.
        if (frame < 8 * 60 && moved.X != 0 && moved.Y != 0 && Distance(monster.Pos(), hero.Pos()) > 2)
            watch.RanOnAnAxis = false;
        watch.Touched |= hero.CurrentHP() < hero.MaxHP();
        // The rocket is not healed between frames as the hero is.
        watch.HurtRocket |= rocket && rocket->CurrentHP() < rocket->MaxHP();
        watch.DroppedStarCores |= DroppedStarCores(*stage.TheStage);
        // Wounded after half a second rather than at the start, and after that frame's step, so
        // the first reading that can show a cure is the one in frame 31.
        if (frame == 30)
            ally.SetCurrnetHP(ally.MaxHP() / 2);
        // Compares with the very value set above: an ally with 100 health is put at 50, and
        // anything over 50 means it was healed.
        watch.Healed |= frame > 30 && ally.CurrentHP() > ally.MaxHP() / 2;
        // Keeps the hero alive through twelve seconds of attacks and makes each frame's loss stand
        // alone. It must stay behind the checks that read the hero's health, or they would find it
        // full.
        hero.RecoverHP(*stage.TheStage, hero.MaxHP());
    }
    watch.FinalDistance = Distance(monster.Pos(), hero.Pos());
    return watch;
}

// Every type that the generic mechanisms register, with a body from the sheets and what it must be seen doing.
TEST(GenericAI, EveryGenericTypeDoesItsOwnAttack) {
    using Lines = std::vector<std::string>;
    // The body matters as much as the sign: it supplies the data row and the attack that the
    // strategy drives. Types without an entry fall back to a caveman that must touch the hero.
    const std::map<MonsterAIType, std::pair<CharacterType, Sign>> table = {
        {MonsterAIType::MeleeAttackAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::RangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::PoisonousRangeAttackAI, {Primitive_StoneThrower, Sign::Poisons}},
        {MonsterAIType::ShieldPoisonousRangeAttackAI, {Primitive_StoneThrower, Sign::Poisons}},
        {MonsterAIType::DashAttackAI, {Primitive_EliteSabertooth, Sign::Dashes}},
        {MonsterAIType::MultiDashAI, {Primitive_EliteSabertooth, Sign::Dashes}},
        {MonsterAIType::InvisibleDashAI, {Primitive_EliteSabertooth, Sign::Dashes}},
        {MonsterAIType::InvisibleMoveAndStopAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::InvisibleMultipleHorizontalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::InvisibleMultipleVerticalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::InvisibleReflectionRangeAttackAI, {Primitive_StoneThrower, Sign::Bounces}},
        {MonsterAIType::MoveAndStopAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::ShieldMoveAndStopAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::MoveStopAttackAI, {Primitive_Caveman, Sign::Strikes}},
        {MonsterAIType::ShieldMoveStopAttackAI, {Primitive_Caveman, Sign::Strikes}},
        {MonsterAIType::OrthogonalMoveAI, {Primitive_Caveman, Sign::RunsOnAnAxis}},
        {MonsterAIType::OrthogonalMoveAndStopAI, {Primitive_Caveman, Sign::RunsOnAnAxis}},
        {MonsterAIType::TurretAttackAI, {Dungeon_Turret, Sign::Shoots}},
        {MonsterAIType::TurretReflectionRangeAttackAI, {Dungeon_Turret, Sign::Bounces}},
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
        {MonsterAIType::DropShipSummonAI, {Primitive_EliteSabertooth, Sign::Summons}},
        {MonsterAIType::ParentWeightedSummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedEliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedDropShipSummonAI, {Primitive_EliteSabertooth, Sign::Summons}},
        {MonsterAIType::IncubatorAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::DashAttackAndSummonerAI, {Primitive_EliteSabertooth, Sign::Summons}},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackAndSummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::MultipleVerticalEliteRangeAttackAndSummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::RewardGoblinAI, {Primitive_Caveman, Sign::RunsAway}},
        {MonsterAIType::SummonMeleeAttackAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::ShieldMeleeAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::ShieldRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::ShieldMultipleHorizontalRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::ShieldMultipleVerticalRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::ShieldMultipleHorizontalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::ShieldMultipleVerticalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::Shoots}},
        {MonsterAIType::ShieldEliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ParentWeightedShieldEliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::ShieldHealAI, {Dungeon_Elite_Heal, Sign::Heals}},
        {MonsterAIType::PassByAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::PassByFastAndNormalMoveAI, {Primitive_Caveman, Sign::Touches}},
        {MonsterAIType::MeleeSummonOnDieAI, {Primitive_Caveman, Sign::SummonsOnDeath}},
        {MonsterAIType::DashAttackSummonOnDieAI, {Primitive_EliteSabertooth, Sign::SummonsOnDeath}},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackSummonOnDieAI,
         {Primitive_StoneThrower, Sign::SummonsOnDeath}},
        {MonsterAIType::MultipleVerticalEliteRangeAttackSummonOnDieAI, {Primitive_StoneThrower, Sign::SummonsOnDeath}},
        {MonsterAIType::MultipleRangeAttackOnDieAI, {Primitive_StoneThrower, Sign::ShootsOnDeath}},
        {MonsterAIType::ShieldMultipleRangeAttackOnDie, {Primitive_StoneThrower, Sign::ShootsOnDeath}},
        {MonsterAIType::EliteReflectionRangeAttackSummonOnDieAI, {Primitive_StoneThrower, Sign::SummonsOnDeath}},
        {MonsterAIType::PassByMultipleRangeAttackOnDie, {Primitive_StoneThrower, Sign::ShootsOnDeath}},
        {MonsterAIType::PoisonousAreaAI, {Primitive_StoneThrower, Sign::LeavesZoneOnDeath}},
        {MonsterAIType::AreaEffectOnDieAI, {Primitive_StoneThrower, Sign::LeavesZoneOnDeath}},
        {MonsterAIType::Defence_BuildingAI, {Defence_Spaceship, Sign::DropsStarCores}},
        {MonsterAIType::Defence_MeleeAttackAI, {Defence_Soldier, Sign::HurtsRocket}},
        {MonsterAIType::Defence_ShieldMeleeAI, {Defence_Soldier, Sign::HurtsRocket}},
        {MonsterAIType::Defence_RangeAttackAI, {Defence_Marksman, Sign::HurtsRocket}},
        {MonsterAIType::Defence_ShieldRangeAttackAI, {Defence_Marksman, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MultipleHorizontalRangeAttackAI, {Primitive_StoneThrower, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MultipleVerticalRangeAttackAI, {Primitive_StoneThrower, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MultipleHorizontalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MultipleVerticalEliteRangeAttackAI, {Primitive_StoneThrower, Sign::HurtsRocket}},
        {MonsterAIType::Defence_SummonerAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::Defence_EliteSummonAI, {Primitive_StoneThrower, Sign::Summons}},
        {MonsterAIType::Defence_TurretAttackAI, {Dungeon_Turret, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MultipleHorizontalEliteRangeAttackSummonOnDieAI,
         {Primitive_StoneThrower, Sign::SummonsOnDeath}},
        {MonsterAIType::Defence_MoveAndStopAI, {Defence_Soldier, Sign::HurtsRocket}},
        {MonsterAIType::Defence_MoveStopAttackAI, {Defence_Soldier, Sign::HurtsRocket}},
        {MonsterAIType::ForwardAreaAttackAI, {WorldWar_Flamethrower, Sign::Strikes}},
        {MonsterAIType::ForwardAreaAttackEliteAI, {WorldWar_Flamethrower, Sign::Strikes}},
        {MonsterAIType::Defence_ForwardAreaAttackAI, {WorldWar_Flamethrower, Sign::HurtsRocket}},
    };
    // The list read next is made of what has been registered, so this has to run first.
    RegisterGenericMonsterAIs();
    const std::vector<MonsterAIType> types = RegisteredMonsterAITypes();
    // The loop walks the registered types and not the table, so a list that came out too short
    // would quietly skip rows. The count may be larger, because some types use the fallback.
    ASSERT_GE(types.size(), table.size());
    for (MonsterAIType type : types) {
        const auto found = table.find(type);
        // The hard-era Sengoku bosses and the summoned melee monsters fight as plain melee monsters.
        const auto [body, sign] = found != table.end() ? found->second : std::pair{Primitive_Caveman, Sign::Touches};
        // A new stage for each type, so that no projectile, zone or raptor left by one can be
        // credited to the next.
        MonsterStageFixture fresh =
            IsDefenceType(type) ? MonsterStageFixture(2001, StageType::Defence) : MonsterStageFixture();
        // A striker faces only left or right, so it comes from the side.
        const Vec2 from = sign == Sign::RunsAway ? Vec2{2, 4} : sign == Sign::Strikes ? Vec2{6, 1} : Vec2{3, 5};
        const Watch watch = Observe(fresh, type, body, sign, from);
        // Searched for anywhere in the name, since the word may follow the Defence_ prefix, as in
        // Defence_ShieldMeleeAI.
        if (EnumName(type).find("Shield") != std::string::npos) {
            EXPECT_TRUE(watch.Shielded) << EnumName(type);
        }
        // An equality, so it works both ways: the invisible kinds must vanish, and every other
        // type must not.
        EXPECT_EQ(watch.Vanished, EnumName(type).starts_with("Invisible")) << EnumName(type);
        switch (sign) {
            case Sign::Touches:
            // Both signs show as lost health. What separates them is the setup, where the
            // striker's touch was switched off.
            case Sign::Strikes: EXPECT_TRUE(watch.Touched) << EnumName(type); break;
            // A shot fired at close range may hit within the same step and never be seen alive.
            // Touch damage is off for this sign, so the hero's lost health stands in for it.
            case Sign::Shoots: EXPECT_TRUE(watch.Shot || watch.Touched) << EnumName(type); break;
            case Sign::Dashes: EXPECT_TRUE(watch.Dashed) << EnumName(type); break;
            case Sign::Heals: EXPECT_TRUE(watch.Healed) << EnumName(type); break;
            case Sign::Summons: EXPECT_TRUE(watch.Summoned) << EnumName(type); break;
            case Sign::Bounces: EXPECT_TRUE(watch.Bounced) << EnumName(type); break;
            // Both halves are needed: the projectile itself and the ground effect it leaves.
            case Sign::Poisons: EXPECT_TRUE(watch.Shot && watch.Bounced) << EnumName(type); break;
            // Harm to the hero fails this as well, because it would mean the monster went for the
            // wrong target.
            case Sign::HurtsRocket: EXPECT_TRUE(watch.HurtRocket && !watch.Touched) << EnumName(type); break;
            case Sign::DropsStarCores: EXPECT_TRUE(watch.DroppedStarCores) << EnumName(type); break;
            case Sign::SummonsOnDeath: EXPECT_TRUE(watch.Summoned) << EnumName(type); break;
            case Sign::ShootsOnDeath: EXPECT_TRUE(watch.ShotAfterDeath) << EnumName(type); break;
            case Sign::LeavesZoneOnDeath: EXPECT_TRUE(watch.ZoneAfterDeath) << EnumName(type); break;
            // It starts at (2, 4), about 4.5 units away, so passing 8 takes a real flight and not
            // just standing still.
            case Sign::RunsAway: EXPECT_GT(watch.FinalDistance, 8) << EnumName(type); break;
            // The distance is required because a monster that stood still would have kept the axis
            // flag true.
            case Sign::RunsOnAnAxis: EXPECT_TRUE(watch.RanOnAnAxis && watch.Travelled > 3) << EnumName(type); break;
        }
        EXPECT_EQ(fresh.TakeStageErrors(), Lines{}) << EnumName(type);
    }
}

using GenericAITest = MonsterStageTest;

// Passes no blackboard, so it suits types that need no extra settings. Changes a caller makes to
// the returned monster's row come after the strategy has been created.
Monster& SpawnWithAI(MonsterStageFixture& stage, MonsterAIType type, CharacterType body, Vec2 at) {
    Monster& monster = stage.Spawn(body, at);
    monster.Controller()->ChangeTo(*stage.TheStage, CreateAIStrategy(monster, type, nullptr));
    return monster;
}

// The defence summoners look at the rocket before anything else: one that turns immune in the middle of a summon sends
// them back to their post at once, not when the summon is over.
TEST_F(GenericAITest, ADefenceSummonerLetsGoOfAnImmuneRocketEvenWhileItSummons) {
    for (MonsterAIType type : {MonsterAIType::Defence_SummonerAI, MonsterAIType::Defence_EliteSummonAI}) {
        MonsterStageFixture stage(2001, StageType::Defence);
        stage.SpawnHero({-12, -12});
        Monster& rocket = SetUpDefenceStage(*stage.TheStage);
        Monster& summoner = stage.Spawn(CharacterType::Primitive_StoneThrower, rocket.Pos() + Vec2{6, 0});
        summoner.StaticData.SpawnMonsterType = CharacterType::Primitive_Raptor;
        summoner.Controller()->ChangeTo(*stage.TheStage, CreateAIStrategy(summoner, type, nullptr));
        // True only while the rocket is the target and an action is under way, so walking up to it
        // or standing idle does not count.
        const auto summoning = [&] {
            return summoner.Controller()->Current()->Target() == &rocket && !summoner.Action().IsIdle();
        };
        // Gives the summoner at most three seconds and stops on the first frame of the summon,
        // leaving most of that action still to run.
        for (int frame = 0; frame < 3 * 60 && !summoning(); ++frame)
            stage.Step();
        // The loop also ends when time runs out, so these two assertions confirm that the summon
        // really began and show which half was missing if not.
        ASSERT_FALSE(summoner.Action().IsIdle()) << EnumName(type);
        ASSERT_EQ(summoner.Controller()->Current()->Target(), &rocket) << EnumName(type);
        rocket.SetImmuneToHit();
        // A single step, because the reaction has to come in the very next frame.
        stage.Step();
        // The action still running proves that the summon was not over, and the strategy in charge
        // already being the idle one proves that it did not wait for the end.
        EXPECT_FALSE(summoner.Action().IsIdle()) << EnumName(type);
        EXPECT_NE(dynamic_cast<DefenceIdleAIStrategy*>(summoner.Controller()->Current()), nullptr) << EnumName(type);
        EXPECT_EQ(stage.TakeStageErrors(), Lines{}) << EnumName(type);
    }
}

// Close to the hero the healer walks two seconds away from it, stands one second while it casts once, and walks
// again; a cast that ends with the stand is not followed by another.
TEST_F(GenericAITest, AHealerCastsOnceInEachStandAndThenWalksOn) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    Monster& healer = SpawnWithAI(*this, MonsterAIType::HealAI, CharacterType::Dungeon_Elite_Heal, {5, 0});
    healer.SetCheckHitOnCollisionArea(false);
    // Start and end of one cast or walk in game time. The end moves forward with every frame in
    // which it is still going on.
    struct Span {
        float From = 0;
        float To = 0;
    };
    std::vector<Span> casts;
    std::vector<Span> walks;
    // The cast seen in the previous frame, or null. Comparing addresses tells a new cast from the
    // same one continuing, even when no idle frame lies between them.
    const ActionBase* cast = nullptr;
    float firstCastDistance = 0;
    Vec2 last = healer.Pos();
    for (int frame = 0; frame < 9 * 60; ++frame) {
        Step();
        const float now = GameTime::Now();
        const ActionBase* current = healer.Action().IsSkilling() ? &healer.Action().CurrentAction() : nullptr;
        if (current && current != cast) {
            casts.push_back({now, now});
            if (casts.size() == 1)
                firstCastDistance = Distance(healer.Pos(), hero.Pos());
        }
        if (current)
            casts.back().To = now;
        cast = current;
        const bool walking = healer.Pos() != last;
        // Only a pause longer than 0.05 seconds, three frames, begins a new walk, so a brief hitch
        // does not split one walk in two.
        if (walking && (walks.empty() || walks.back().To < now - 0.05f))
            walks.push_back({now, now});
        if (walking)
            walks.back().To = now;
        last = healer.Pos();
        // The hero has to outlast the nine seconds, since the healer's walking depends on having
        // it near.
        hero.RecoverHP(*TheStage, hero.MaxHP());
    }
    // Two seconds of walking and one of standing make a cycle of three, so nine seconds hold three
    // casts. A third one having started guarantees that the two measured below have ended and were
    // not cut off by the end of the run.
    ASSERT_GE(casts.size(), 3u);
    ASSERT_GE(walks.size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(casts[i].To - casts[i].From, 1, 0.05f) << i;
    // Each cast follows a walk of two seconds, and the next walk follows the cast at once.
    EXPECT_NEAR(walks[0].To - walks[0].From, 2, 0.1f);
    // A second cast in the same stand would delay this walk and open a gap here.
    EXPECT_NEAR(walks[1].From - casts[0].To, 0, 0.1f);
    // It walked straight away from the hero it stood five units from.
    EXPECT_GT(firstCastDistance, 9);
}

// The runner sees the hero while it cannot be hit and sets off the moment it can, not at its next look.
TEST_F(GenericAITest, AnAxisRunnerSetsOffAsSoonAsTheEnemyItSawCanBeHit) {
    PlayerCharacter& hero = SpawnHero({0, 0});
    // Set before the runner exists, so that from its first look it sees an enemy it cannot hit.
    hero.SetImmuneToHit();
    // The gap to the hero is six units along X and one along Y, so the run is expected along X.
    Monster& runner = SpawnWithAI(*this, MonsterAIType::OrthogonalMoveAI, Primitive_Caveman, {6, 1});
    RunFor(0.5f);
    const Vec2 waited = runner.Pos();
    EXPECT_EQ(waited, Vec2(6, 1)) << "it does not set off for an enemy it cannot hit";
    hero.UnsetImmuneToHit();
    // Kept short on purpose: a runner that waited for a later look would still be standing at the
    // end of it.
    RunFor(0.2f);
    // A smaller X means it moved towards the hero, and the unchanged Y shows that it kept to one
    // axis.
    EXPECT_LT(runner.Pos().X, waited.X);
    EXPECT_FLOAT_EQ(runner.Pos().Y, waited.Y);
}

// A shooter keeps walking at its target while its countdown runs in range (four seconds for the bouncer, one attack
// interval for the elite fan); the invisible bouncer fires its first ring at once.
TEST_F(GenericAITest, AShooterWalksInRangeWhileItCountsDownAndTheInvisibleBouncerFiresAtOnce) {
    const struct {
        MonsterAIType Type;
        bool Walks;
        bool FiresWithinASecond;
    } cases[] = {
        {MonsterAIType::EliteReflectionRangeAttackAI, true, false},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackAI, true, false},
        {MonsterAIType::InvisibleReflectionRangeAttackAI, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Type));
        MonsterStageFixture stage;
        PlayerCharacter& hero = stage.SpawnHero({0, 0});
        Monster& bouncer = SpawnWithAI(stage, c.Type, Primitive_StoneThrower, {6, 0});
        // The hero is six units away, so the shooter is in range from the start and any walking it
        // does is done in range.
        bouncer.StaticData.SpecialAttack1EffectiveRange = 20;
        bouncer.SetCheckHitOnCollisionArea(false);
        // Until it is in combat: the invisible kind waits two seconds first.
        for (int frame = 0; frame < 5 * 60 && !bouncer.Controller()->Current()->Target(); ++frame)
            stage.Step();
        ASSERT_NE(bouncer.Controller()->Current()->Target(), nullptr);
        const Vec2 from = bouncer.Pos();
        // Minus one stands for no ring so far. The loop ends at the first ring, so the final
        // position is taken then, or after three seconds if none came.
        float firstRingAfter = -1;
        for (int frame = 0; frame < 3 * 60 && firstRingAfter < 0; ++frame) {
            stage.Step();
            if (stage.TheStage->AliveAreaEffectCount() > 0)
                firstRingAfter = static_cast<float>(frame) / 60;
            hero.RecoverHP(*stage.TheStage, hero.MaxHP());
        }
        // A ring at frame 30 gives 0.5 and counts as within a second. The initial -1 fails the
        // first half and counts as not, which is what the two walking kinds should give.
        EXPECT_EQ(firstRingAfter >= 0 && firstRingAfter < 1, c.FiresWithinASecond) << firstRingAfter;
        if (c.Walks) {
            // Asks for more than one unit gained, so a slight shift does not pass as walking.
            EXPECT_LT(Distance(bouncer.Pos(), hero.Pos()), Distance(from, hero.Pos()) - 1);
        }
        EXPECT_EQ(stage.TakeStageErrors(), std::vector<std::string>{});
    }
}

// These stand their first two seconds whoever is near or hits them, then take the first hittable enemy in sight.
TEST_F(GenericAITest, SummoningDashersAndShootersStandTwoSecondsBeforeTheyLook) {
    const struct {
        MonsterAIType Type;
        CharacterType Body;
    } cases[] = {
        {MonsterAIType::DashAttackAndSummonerAI, Primitive_EliteSabertooth},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackAndSummonerAI, Primitive_StoneThrower},
        {MonsterAIType::MultipleVerticalEliteRangeAttackAndSummonerAI, Primitive_StoneThrower},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Type));
        MonsterStageFixture stage;
        PlayerCharacter& hero = stage.SpawnHero({0, 0});
        Monster& monster = SpawnWithAI(stage, c.Type, c.Body, {5, 0});
        monster.StaticData.SpawnMonsterType = Primitive_Raptor;
        stage.RunFor(1);
        // A light hit one second in, from the hero itself, to show that being attacked does not
        // end the wait early.
        monster.Hitted(*stage.TheStage, &hero, 1, false, {}, monster.Pos(), {});
        // Brings the clock to 1.8 seconds, just short of the two. The 0.3 added below takes it to
        // 2.1, just past them, so the target must appear between the two readings.
        stage.RunFor(0.8f);
        EXPECT_EQ(monster.Controller()->Current()->Target(), nullptr);
        EXPECT_EQ(monster.Pos(), Vec2(5, 0));
        stage.RunFor(0.3f);
        EXPECT_EQ(monster.Controller()->Current()->Target(), &hero);
        EXPECT_EQ(stage.TakeStageErrors(), std::vector<std::string>{});
    }
}

// Called up by a summon whose arrival outlasts their two seconds, these look for the hero as soon as those are over.
TEST_F(GenericAITest, TheTwoSecondWaitersLookEvenWhileTheyAreStillBeingSummoned) {
    const struct {
        MonsterAIType Type;
        CharacterType Body;
    } cases[] = {
        {MonsterAIType::InvisibleMultipleHorizontalEliteRangeAttackAI, Primitive_StoneThrower},
        {MonsterAIType::InvisibleMultipleVerticalEliteRangeAttackAI, Primitive_StoneThrower},
        {MonsterAIType::InvisibleReflectionRangeAttackAI, Primitive_StoneThrower},
        {MonsterAIType::MultipleHorizontalEliteRangeAttackAndSummonerAI, Primitive_StoneThrower},
        {MonsterAIType::MultipleVerticalEliteRangeAttackAndSummonerAI, Primitive_StoneThrower},
        {MonsterAIType::DashAttackAndSummonerAI, Primitive_EliteSabertooth},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Type));
        MonsterStageFixture stage;
        PlayerCharacter& hero = stage.SpawnHero({0, 0});
        Monster& monster = stage.Spawn(c.Body, {5, 0});
        TuneShooterRow(monster);
        // Put in place before the strategy, so the strategy's two seconds run entirely inside the
        // three-second arrival.
        monster.Action().ChangeTo(stage.TheStage.get(),
                                  std::make_unique<SummonedAction>(monster.AnimationController(), monster, 3));
        monster.Controller()->ChangeTo(*stage.TheStage, CreateAIStrategy(monster, c.Type, nullptr));
        stage.RunFor(1.8f);
        // Confirms the premise: without the arrival still going on, the checks around it would
        // show nothing about waiting during a summon.
        ASSERT_TRUE(monster.Action().IsBeingSummoned());
        EXPECT_EQ(monster.Controller()->Current()->Target(), nullptr);
        // Still a second short of its arrival; the bouncer's first ring, fired at once, may cut that short.
        stage.RunFor(0.4f);
        EXPECT_EQ(monster.Controller()->Current()->Target(), &hero);
        EXPECT_EQ(stage.TakeStageErrors(), std::vector<std::string>{});
    }
}

// An invisible elite that finds a nearer enemy turns on it and fights on: it does not vanish again before its five
// seconds have come round, and the bouncer fires no extra ring.
TEST_F(GenericAITest, AnInvisibleEliteTurnsOnANearerEnemyWithoutStartingItsFightOver) {
    const struct {
        MonsterAIType Type;
        bool Rings;
    } cases[] = {
        {MonsterAIType::InvisibleMultipleHorizontalEliteRangeAttackAI, false},
        {MonsterAIType::InvisibleMultipleVerticalEliteRangeAttackAI, false},
        {MonsterAIType::InvisibleReflectionRangeAttackAI, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Type));
        MonsterStageFixture stage;
        PlayerCharacter& hero = stage.SpawnHero({0, 0});
        // Fifteen units away leaves plenty of room for an ally to become the nearer enemy later
        // on.
        Monster& elite = SpawnWithAI(stage, c.Type, Primitive_StoneThrower, {15, 0});
        TuneShooterRow(elite);
        elite.StaticData.SpecialAttack1EffectiveRange = 20;
        elite.SetCheckHitOnCollisionArea(false);
        // Quick enough on the draw that only its own countdown holds the next ring back.
        elite.Stats().CharacterAttackSpeed.AddModifier(MakeModifier(3, StatModType::PercentAdd));
        // These stand for two seconds first, so the fight is timed from the moment a target
        // appears and not from the spawn.
        for (int frame = 0; frame < 5 * 60 && !elite.Controller()->Current()->Target(); ++frame)
            stage.Step();
        ASSERT_EQ(elite.Controller()->Current()->Target(), &hero);
        const float fightFrom = GameTime::Now();
        stage.RunFor(2.6f);
        // The first disappearance has to be over by now. Only then does any invisibility seen
        // below mean that the elite vanished a second time.
        ASSERT_FALSE(elite.StatusEffects().HasStatusEffect(StatusEffectType::Invisible));

        // One of the hero's side, sturdy and still, comes up right beside it.
        Monster& ally =
            CreateMonster(*stage.TheStage, {.Alliance = AllianceType::Players,
                                            .Type = Primitive_Boar,
                                            .Data = {.SpawnPoint = elite.Pos() + Vec2{0, 1}, .HpWeight = 1000}});
        // Left passive like the wounded ally in the broad test, so it stays one unit from where
        // the elite stood and does nothing to influence the fight.
        ally.Controller()->ChangeTo(*stage.TheStage,
                                    std::make_unique<GenericIdleAIStrategy>(
                                        IdleRecord{}, [](Stage&, Monster&, Character&) { return nullptr; }));
        bool vanished = false;
        int newRings = 0;
        // Taken just before watching starts, so effects still alive from the first ring are not
        // counted as new.
        int effects = stage.TheStage->AliveAreaEffectCount();
        // Ends 3.9 seconds into the fight, before the next ring is due at four and the next
        // vanishing at five. Either one seen in this window could only come from the fight having
        // been started over.
        while (GameTime::Now() < fightFrom + 3.9f) {
            stage.Step();
            vanished |= elite.StatusEffects().HasStatusEffect(StatusEffectType::Invisible);
            // Only a rise in the number of live effects counts; one that expires lowers the
            // baseline for the next frame.
            newRings += stage.TheStage->AliveAreaEffectCount() > effects ? 1 : 0;
            effects = stage.TheStage->AliveAreaEffectCount();
            hero.RecoverHP(*stage.TheStage, hero.MaxHP());
        }
        // Without the change of target the checks that follow would prove nothing, as there would
        // have been no turn to survive.
        EXPECT_EQ(elite.Controller()->Current()->Target(), &ally);
        EXPECT_FALSE(vanished) << "it stays visible until five seconds into its fight";
        if (c.Rings) {
            EXPECT_EQ(newRings, 0) << "its next ring is due four seconds after the first";
        }
        EXPECT_EQ(stage.TakeStageErrors(), std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace Vexel
