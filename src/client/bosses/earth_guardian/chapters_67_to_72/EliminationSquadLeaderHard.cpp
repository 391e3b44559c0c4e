// The hard and the second elimination squad leaders: black slashes at each of the slashing clip's six hits, aimed at
// the hero or thrown every which way; a lopsided fan of three bouncing boomerangs; a half-circle of five bouncing
// stars that burst into small ones; and three slow stars that leave spiralling sparks where they hit or stop.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"

namespace Vexel {
namespace {

// A volley at each of "hit1" to "hit6" of every play of the slashing clip; one the clip lacks comes at its start.
void SlashAtEachHit(BossSkill& skill, int plays, void (*volley)(Cast& cast)) {
    // The order of names is not what times the volleys: each name is looked up in the clip by
    // Event, so a new hit needs only its event name added here.
    static constexpr const char* Hits[] = {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6"};
    skill.Play("skill01_ready");
    // The span covers all plays of the clip, and Event(hit, play) below picks one repeat out of
    // it. Volleys therefore number plays × 6: two plays give 12, five give 30.
    const Span attack = skill.LoopTimes("skill01_attack", plays);
    skill.Play("skill01_end");
    // The volley is a plain function pointer, so the lambdas handed in can capture nothing and
    // must keep their numbers as constants of their own.
    for (int play = 0; play < plays; ++play)
        for (const char* hit : Hits)
            skill.After(attack.Event(hit, play), volley);
}

// Both leaders throw the same slash and differ only in speed, so this builds the shot per call
// instead of being a constant like the other shots here. Acceleration and knock-back are left at
// the defaults of Straight.
Straight Slash(float speed) {
    return {.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
            .Radius = 0.75f,
            .Speed = speed,
            .AliveDistance = 50,
            .RemovableBySpinBlade = false};
}

void EarthGuardian_Boss_EliminationSquadLeaderHardRapidFireProjectileAction(BossSkill& skill) {
    // The aim is taken inside the volley, so each of the 12 slashes goes where the hero is at that
    // hit, not where he stood when the skill began.
    SlashAtEachHit(skill, 2, [](Cast& cast) {
        static constexpr float PROJECTILE_DAMAGE_RATIO = 1, PROJECTILE_SPEED = 15;
        Fire(cast, Slash(PROJECTILE_SPEED), cast.Center(), cast.AimFromCenter(),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_RATIO);
    });
}

void EarthGuardian_Boss_EliminationSquadLeader2RapidFireProjectileAction(BossSkill& skill) {
    static constexpr int ATTACK_ANIMATION_REPEAT_COUNT = 5;
    // Five plays of six hits with five slashes each make 150 slashes in one use, each at 0.7 of
    // the special attack.
    SlashAtEachHit(skill, ATTACK_ANIMATION_REPEAT_COUNT, [](Cast& cast) {
        static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 0.7f, PROJECTILE_SPEED = 16;
        static constexpr int PROJECTILE_AMOUNT = 5;
        // The dice are rolled anew for each slash over the whole circle, without regard to the
        // hero; nothing spaces the slashes apart, so some may fly close together.
        for (int i = 0; i < PROJECTILE_AMOUNT; ++i)
            Fire(cast, Slash(PROJECTILE_SPEED), cast.Center(), Vec2{1, 0}.Rotated(cast.Dice().Range(0.0f, 360.0f)),
                 cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// At −45, −15 and +15 degrees from the line between the two middles: none flies straight at the hero.
void EarthGuardian_Boss_EliminationSquadLeaderHardReflectionObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_RATIO = 1, PROJECTILE_ANGLE_INTERVAL = 30;
    static constexpr int PROJECTILE_AMOUNT = 3;
    static constexpr BouncingMultiHit Boomerang{.Body = "Stages/Projectiles/Boomerang2Radius1_5",
                                                .Radius = 1.5f,
                                                .Speed = 8,
                                                .RotateSpeed = 720,
                                                .LifeTime = 12};
    skill.Play("skill02_ready");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Event("hit"), [](Cast& cast) {
        // Measured when the clip reaches its "hit" event, so the fan follows a hero who moved
        // during the ready clip.
        const Vec2 toTarget = cast.TargetCenter() - cast.Center();
        // When the two middles all but coincide there is no direction to normalize. The aim is
        // then the zero vector, which stays zero however it is turned, so all three boomerangs get
        // the same empty direction.
        const Vec2 aim = toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized();
        // The turn starts at minus half of count × interval, 30 × 3 × 0.5 = 45, and grows by 30 a
        // shot. The count thus decides whether a shot is dead on: four would give −60, −30, 0 and
        // 30.
        for (int i = 0; i < PROJECTILE_AMOUNT; ++i)
            Fire(cast, Boomerang, cast.Center(),
                 aim.Rotated(PROJECTILE_ANGLE_INTERVAL * static_cast<float>(i) -
                             PROJECTILE_ANGLE_INTERVAL * PROJECTILE_AMOUNT * 0.5f),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_RATIO);
    });
}

Span ThrowingChain(BossSkill& skill) {
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    // Only this clip's span is returned, so a caller times its throw by the attack itself,
    // whatever the lengths of the two clips before it. The closing clip must still be queued
    // before returning.
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    return attack;
}

void EarthGuardian_Boss_EliminationSquadLeader2SectorSplitObjectAction(BossSkill& skill) {
    // The speed is all this leader sets for himself; clips, count and bursting come from the
    // shared SectorSplitStars.
    static constexpr float REFLECTION_OBJECT_SPEED = 12;
    SectorSplitStars(skill, REFLECTION_OBJECT_SPEED);
}

// A star hurts whom it touches and leaves its sparks there; one that meets nobody leaves them where its 8 units end.
void EarthGuardian_Boss_EliminationSquadLeader2SplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, SECTOR_ANGLE = 180;
    static constexpr int PROJECTILE_AMOUNT = 3;
    // At its starting speed of 5 a star would cover its 8 units in 1.6 s, so the sparks appear
    // fairly near the boss even when nobody is hit.
    static constexpr Straight Star{.Body = "Stages/Projectiles/StarRadius0_6",
                                   .Radius = 0.6f,
                                   .Speed = 5,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 8,
                                   .RemovableBySpinBlade = false};
    // Eight sparks every 45 degrees, each ending at its first hit or after 10 s.
    static const ShotHandlers Sparks = BurstingInto({.Ring = {.Type = AreaEffectType::SearchLeaderHardSpinObject,
                                                              .Count = 8,
                                                              .AttackRadius = 0.3f,
                                                              .LifeTime = 10,
                                                              .Spiral = StarSparkSpiral},
                                                     .TouchHurts = true});
    const Span attack = ThrowingChain(skill);
    // The lambda captures nothing yet uses Star and Sparks: both are static and so outlive this
    // function. Sparks is built on the first use of the skill and shared by every later one.
    skill.After(attack.Hit(), [](Cast& cast) {
        // Jitter gets half the sector, 90 degrees, and a fresh roll for each star, so the three
        // are scattered about the aim rather than evenly spread.
        for (int i = 0; i < PROJECTILE_AMOUNT; ++i)
            Fire(cast, Star, cast.Center(), Jitter(cast.AimFromCenter(), SECTOR_ANGLE / 2, cast.Dice()),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT, Sparks);
    });
}

}  // namespace

// A const at namespace scope is private to its file unless marked extern, so the word is needed
// for the row to be reachable by name from elsewhere.
extern const BossRow EliminationSquadLeaderHardBoss{
    .Name = "EliminationSquadLeaderHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_EliminationSquadLeaderHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_EliminationSquadLeaderHardRapidFireProjectileAction",
                EarthGuardian_Boss_EliminationSquadLeaderHardRapidFireProjectileAction},
               {"EarthGuardian_Boss_EliminationSquadLeaderHardReflectionObjectAction",
                EarthGuardian_Boss_EliminationSquadLeaderHardReflectionObjectAction},
               {"SearchLeaderHardSplitSpinMoveObjectAction", SearchLeaderHardSplitSpinMoveObjectAction}}};

// The boomerang skill is the very function the hard leader uses, so a change to its numbers
// changes both bosses. The other three skills are this leader's own.
extern const BossRow EliminationSquadLeader2Boss{
    .Name = "EliminationSquadLeader2",
    .AIType = MonsterAIType::EarthGuardian_Boss_EliminationSquadLeader2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_EliminationSquadLeader2RapidFireProjectileAction",
                EarthGuardian_Boss_EliminationSquadLeader2RapidFireProjectileAction},
               {"EarthGuardian_Boss_EliminationSquadLeader2SplitSpinMoveObjectAction",
                EarthGuardian_Boss_EliminationSquadLeader2SplitSpinMoveObjectAction},
               {"EarthGuardian_Boss_EliminationSquadLeader2SectorSplitObjectAction",
                EarthGuardian_Boss_EliminationSquadLeader2SectorSplitObjectAction},
               {"EarthGuardian_Boss_EliminationSquadLeaderHardReflectionObjectAction",
                EarthGuardian_Boss_EliminationSquadLeaderHardReflectionObjectAction}}};

}  // namespace Vexel
