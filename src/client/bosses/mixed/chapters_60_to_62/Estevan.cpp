// Estevan of the mixed-era chapters: sixteen slashes from a circle round him, homing and straight by turns, all at
// the hero; a ring of eight fireballs that leave trails of tentacles; his Inca dash; and a great stone that turns on
// the hero at every side of the arena and bursts into eight.
#include "client/bosses/inca/IncaSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

// Everything at the attack clip's hit.
float EstevanRelease(BossSkill& skill) {
    // The clips run one after the other in the order they are played, so the length of the ready
    // clip is already counted in the moment the finish clip returns.
    skill.Play("attack01_02_ready");
    // This is a moment on the skill's own clock, not an offset into the clip, so callers hand it
    // straight to After. The call also lays down both clips, so each skill makes it once; a second
    // call would play them again.
    return skill.Play("attack02_finish").Hit();
}

// The homing ones from 0, 45, ... degrees of the circle, the straight ones halfway between; each aimed from its own
// point at where the hero stands.
void EraMix_Boss_EstevanCircleHomingObjectAndProjectileAction(BossSkill& skill) {
    // The two kinds draw on different stats: homing slashes scale with the special attack,
    // straight ones with the range attack.
    static constexpr float CircleRadius = 4, PROJECTILE_DAMAGE_COEFFICIENT = 1, HomingProjectileDamageRatio = 1;
    static constexpr int CircleFireAmount = 8;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 10,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 60,
                                    .RemovableBySpinBlade = false};
    // Bounded by time where the straight slash is bounded by distance, since its path may curve: 8
    // s at speed 15 is up to 120 units of path.
    static constexpr Homing HomingSlash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                        .Radius = 0.5f,
                                        .Speed = 15,
                                        .HomingPower = 2,
                                        .LifeTime = 8,
                                        .HitChances = 1};
    // The step runs at the hit, so his centre, the hero's place and the damage are read then and
    // not when the skill is laid out.
    skill.After(EstevanRelease(skill), [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 way : Ring({.Count = CircleFireAmount})) {
            // The start lies 4 units out whatever the hero's distance, so a hero inside the circle
            // is shot at inwards: with him 1 unit right of the centre, the slash from 4 units
            // right flies left.
            const Vec2 from = centre + way * CircleRadius;
            Fire(cast, HomingSlash, from, (cast.TargetPos() - from).Normalized(),
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
        }
        // Half a step is 360 / 8 * 0.5 = 22.5 degrees, so these start at 22.5, 67.5 and so on to
        // 337.5, and the sixteen points are evenly spaced. The offset follows the count if that
        // changes.
        for (const Vec2 way : Ring({.Count = CircleFireAmount, .Offset = 360.0f / CircleFireAmount * 0.5f})) {
            const Vec2 from = centre + way * CircleRadius;
            Fire(cast, Slash, from, (cast.TargetPos() - from).Normalized(),
                 cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        }
    });
}

// Each fireball raises a warned tentacle where it is every 0.1 s of its flight; the tentacles outlive the skill.
void EraMix_Boss_EstevanCircleProjectileFollowUpAttackAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    // At speed 12 a fireball covers about 1.2 units between two tentacles of radius 2, so their
    // circles overlap into an unbroken trail. A longer interval or a smaller radius could open
    // gaps in it.
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, CreateInterval = 0.1f, AreaEffectDamageRatio = 1,
                           AreaEffectRadius = 2, IndicatorDuration = 1;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBall_Radius1",
                                       .Radius = 1,
                                       .Speed = 12,
                                       .Acceleration = 0.1f,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 60,
                                       .RemovableBySpinBlade = false};
    skill.After(EstevanRelease(skill), [](Cast& cast) {
        const Vec2 from = cast.Center();
        // The ring takes no aim at the hero. Trails 45 degrees apart overlap near the boss and
        // part about 5.2 units out, where half the gap between neighbours, 5.2 * sin 22.5, reaches
        // the tentacle radius of 2.
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& fireball = Fire(cast, Fireball, from, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            // The span comes from the starting speed, 60 / 12 = 5 s, or some fifty tentacles for
            // each fireball; the slight acceleration only shortens the flight, so the span covers
            // it. The first is due at launch, when all eight fireballs share one spot.
            RideEveryRemembering(
                cast, fireball,
                {.First = cast.Now, .Duration = Fireball.AliveDistance / Fireball.Speed, .Period = CreateInterval},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    // This runs long after the release step has returned, so it takes everything
                    // from the remembered boss and nothing from the cast. Alliance and kind are
                    // given beside the owner instead of being left to be read from it.
                    CreateIntiTentacleObject(stage, {.Owner = boss.Alive(),
                                                     .Alliance = boss.Alliance(),
                                                     .MadeBy = boss.Kind(),
                                                     .Position = at,
                                                     .Radius = AreaEffectRadius,
                                                     .IndicatorDuration = IndicatorDuration,
                                                     .Damage = AreaEffectDamageRatio * boss.SpecialAttack()});
                });
        }
    });
}

// The stone never comes home: if it hits nobody it bursts 8 s after the throw wherever it is.
void EraMix_Boss_EstevanReflectionHomingSplitObjectAction(BossSkill& skill) {
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    skill.After(EstevanRelease(skill), [](Cast& cast) {
        const Vec2 from = cast.Center();
        // The throw is aimed at where the hero stands now, while the target handed over is for the
        // later turns. Both damages are worked out here, so the pieces of a burst seconds later
        // still carry the boss's special attack as it was at the throw.
        CreateReflectionHomingSplitObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Target = cast.LastTarget(),
                                       .ObjectRadius = 1.5f,
                                       .StartPosition = from,
                                       .MovingDirection = (cast.TargetPos() - from).Normalized(),
                                       .MovingSpeed = 8,
                                       .RotatingSpeed = 720,
                                       .Damage = cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                                       .LifeTime = 8,
                                       .MoveRect = cast.Arena(),
                                       .BodyImagePath = "Stages/Projectiles/Stone_Radius1_5"},
                              .Projectiles = {.BodyPath = "Stages/Projectiles/Stone_Radius0_75",
                                              .Amount = 8,
                                              .Radius = 0.75f,
                                              .Speed = 12,
                                              .Acceleration = 0.1f,
                                              .Damage = cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT,
                                              .KnockBackPower = 0.1f,
                                              .AliveDistance = 60,
                                              .IsSpinBladeCollide = true}});
    });
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern, so the keyword, and
// the place outside the unnamed namespace, let other files link to this row.
extern const BossRow EraMixEstevanBoss{.Name = "EraMix_Boss_Estevan",
                                       .AIType = MonsterAIType::EraMix_Boss_EstevanAI,
                                       .Family = BossFamily::StaticList,
                                       .CoolTime = 1.5f,
                                       .Skills = {{"EraMix_Boss_EstevanCircleProjectileFollowUpAttackAction",
                                                   EraMix_Boss_EstevanCircleProjectileFollowUpAttackAction},
                                                  {"EraMix_Boss_EstevanCircleHomingObjectAndProjectileAction",
                                                   EraMix_Boss_EstevanCircleHomingObjectAndProjectileAction},
                                                  {"EstevanDashProjectileAction", EstevanDashProjectileAction},
                                                  {"EraMix_Boss_EstevanReflectionHomingSplitObjectAction",
                                                   EraMix_Boss_EstevanReflectionHomingSplitObjectAction}}};

}  // namespace Vexel
