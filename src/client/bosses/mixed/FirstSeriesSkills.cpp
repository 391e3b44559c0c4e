/*
 * Holds skills and shots that several bosses use with numbers of their own. The skill functions
 * lay their clips one after another on the timeline and hang callbacks on the spans they get back,
 * so the order of the calls is the order of play. The callbacks run later and therefore keep
 * copies of the settings, while aim and attack power are read from the cast when they fire. The
 * functions that take a `Cast` instead act at once, and are meant to be called from such a
 * callback.
 */
#include "client/bosses/mixed/FirstSeriesSkills.h"

#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"

namespace Vexel {

void BigProjectile(BossSkill& skill, const BigSlash& slash) {
    skill.Play(slash.Ready);
    skill.Loop(slash.Wait, slash.WaitDuration);
    const Span attack = skill.Play(slash.Attack);
    // The aim is taken at the hit and not at the wind-up, so the slash goes to where the hero is
    // by then.
    skill.After(attack.Hit(), [slash](Cast& cast) {
        const Vec2 from = cast.Center();
        Fire(cast, slash.Slash, from, cast.AimFrom(from), cast.RangeAttack() * slash.DamageCoefficient);
    });
}

// The returned way is shared with the dash callback: it is zero until the first moving frame fills
// it in, so the caller should read it in a callback that runs during or after the dash, not right
// after this call.
std::shared_ptr<const Vec2> DashAfterWindUp(BossSkill& skill, const TwoClipDash& dash) {
    const Span ready = skill.Play(dash.Ready);
    const Span wait = skill.Play(dash.Wait);
    const Span run = skill.Loop(dash.Dash, dash.Duration);
    auto direction = std::make_shared<Vec2>();
    // The warning spans both wind-up clips, from the start of the first to the end of the second.
    // Its length is the whole run, so a speed of 20 over 0.5 seconds draws a lane of 10.
    skill.After(skill.Start(), [&skill, dash, direction, warnFor = wait.End - ready.Start](Cast& cast) {
        // A fallen hero is warned of too: the dash still runs at where he lies.
        if (Character* target = cast.LastTarget())
            CreateDashAttackRangeIndicator(cast.GetStage(), cast.Owner(), *target,
                                           {.Thickness = cast.Owner().CollisionAttackRadius() + 2,
                                            .Distance = dash.Speed * dash.Duration,
                                            .Duration = warnFor});
        skill.Face(cast.TargetPos() - cast.Feet());
    });
    skill.During({.Start = run.Start, .End = run.End}, [&skill, speed = dash.Speed, direction](Cast& cast) {
        // Zero means that no way has been taken. Once it is set, later frames keep it, and the
        // dash runs straight on however the hero moves.
        if (direction->SqrMagnitude() < 1e-10f) {
            *direction = cast.AimFromFeet();
            skill.Face(*direction);
        }
        // Scaled by the frame's time, so the distance does not hang on the frame rate. The dash
        // stops when its clip's span is over, not at a wall or at the hero.
        cast.Owner().GetNode().Translate(*direction * (speed * cast.Delta));
    });
    return direction;
}

// Each rock carries the full damage; it is not shared out among the points, and an empty list
// drops nothing.
void DropRocks(const Cast& cast, const std::vector<Vec2>& points, float radius, float dropTime, float damage) {
    for (const Vec2 point : points)
        DropBlinkingIceRock(cast, point, radius, dropTime, damage);
}

namespace {

// The side and the kind are passed beside the owner because a trail takes them from its memory of
// the boss, not from the owner pointer.
void RaiseTentacle(Stage& stage, Character* owner, AllianceType side, CharacterType maker, Vec2 point,
                   const Tentacles& tentacles, float damage) {
    CreateWoodTentacleObject(stage, {.Owner = owner,
                                     .Alliance = side,
                                     .MadeBy = maker,
                                     .Position = point,
                                     .Radius = tentacles.Radius,
                                     .Delay = tentacles.Delay,
                                     .IndicatorDuration = tentacles.IndicatorDuration,
                                     .Damage = damage});
}

}  // namespace

// Here the boss is at hand, so owner, side and kind are read straight from the cast.
void RaiseTentacles(const Cast& cast, const std::vector<Vec2>& points, const Tentacles& tentacles, float damage) {
    for (const Vec2 point : points)
        RaiseTentacle(cast.GetStage(), &cast.Owner(), cast.Owner().Alliance(), cast.Owner().Type, point, tentacles,
                      damage);
}

void FireTentacleTrails(const Cast& cast, const TentacleTrail& trail) {
    // The callback runs for as long as the shots fly, so it keeps its own copy of the tentacle's
    // numbers and works out the damage from the remembered boss each time one is raised.
    FireTrailRing(
        cast,
        {.Count = trail.Count, .Shot = trail.Shot, .ShotDamageRatio = trail.ShotDamageRatio, .Period = trail.Period},
        [tentacle = trail.Tentacle, ratio = trail.TentacleDamageRatio](Stage& stage, const RememberedBoss& boss,
                                                                       Vec2 at) {
            RaiseTentacle(stage, boss.Alive(), boss.Alliance(), boss.Kind(), at, tentacle,
                          boss.SpecialAttack() * ratio);
        });
}

// `direction` is only the first leg. The last target is handed over, so a fallen hero still counts
// as one, and the arena's edges are taken as they are at the throw.
void Throw(const Cast& cast, const HomingBoomerang& boomerang, Vec2 from, Vec2 direction, float damage) {
    CreateReflectionHomingBoomerangObject(cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                                                     .Type = boomerang.Type,
                                                                     .Target = cast.LastTarget(),
                                                                     .ObjectRadius = boomerang.Radius,
                                                                     .StartPosition = from,
                                                                     .MovingDirection = direction,
                                                                     .MovingSpeed = boomerang.Speed,
                                                                     .RotatingSpeed = boomerang.RotateSpeed,
                                                                     .Damage = damage,
                                                                     .MoveRect = cast.Arena(),
                                                                     .BodyImagePath = boomerang.Body},
                                                            .ReflectionCount = boomerang.ReflectionCount,
                                                            .AttackPeriod = boomerang.AttackPeriod});
}

namespace {

// Returns the third clip's span although a fourth is laid after it, since the callers time their
// shots by the attack.
Span PlayGiantClips(BossSkill& skill, const GiantClips& clips) {
    skill.Play(clips.Ready);
    skill.Play(clips.Wait);
    const Span attack = skill.Play(clips.Attack);
    skill.Play(clips.End);
    return attack;
}

}  // namespace

void RandomFansAtNumberedHits(BossSkill& skill, const NumberedHitFans& fans) {
    const Span attack = PlayGiantClips(skill, fans.Clips);
    // With an `Amount` of 5, the eight events loose 40 shots in all.
    for (const char* hit : {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "hit7", "hit8"})
        skill.After(attack.Event(hit), [fans](Cast& cast) {
            // Taken once for each event, so its shots all scatter about the same line: a `Sector`
            // of 60 turns each by up to 30 degrees either way.
            const Vec2 aim = cast.AimFromCenter();
            for (int i = 0; i < fans.Amount; ++i)
                Fire(cast, fans.Shot, cast.Center(), Jitter(aim, fans.Sector / 2, cast.Dice()),
                     cast.RangeAttack() * fans.DamageCoefficient);
        });
}

void FireSplitDiscRing(BossSkill& skill, const SplitDiscRing& ring) {
    const Span attack = PlayGiantClips(skill, ring.Clips);
    skill.After(attack.Hit(), [ring](Cast& cast) {
        // The shards' damage is fixed here with the disc's, both from the boss's special attack
        // power at the hit: at a power of 200, ratios of 1 and 0.5 give 200 and 100.
        for (const Vec2 direction : Ring({.Count = ring.Amount}))
            Fire(cast, ring.Disc, cast.Center(), direction, cast.SpecialAttack() * ring.DamageCoefficient,
                 cast.SpecialAttack() * ring.ShardDamageCoefficient);
    });
}

}  // namespace Vexel
