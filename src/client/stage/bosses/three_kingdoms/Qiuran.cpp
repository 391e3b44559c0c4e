// Qiuran: a ring of six bouncing orbs round him and a fan of five at the hero; each orb bursts into four shards on
// its first hit or at the end of its life.
#include "client/stage/area_effects/monster/SplittingBodies.h"
#include "client/stage/bosses/kit/Bodies.h"
#include "client/stage/bosses/kit/BossStrategy.h"
#include "client/stage/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// What a skill may vary about its orbs; the rest is fixed in FireOrb. The default shard radius of
// 0 is only a placeholder, so a skill has to name its own, as both do below: 0.4 for the ring and
// 0.2 for the fan.
struct Orb {
    float Speed = 7;
    float LifeTime = 3;
    float ShardRadius = 0;
};

// The damage is not shared out: given 10, the orb carries 10 and each of its four shards carries
// 10 as well. The start point and the arena are read from the cast, so the orb leaves from where
// the boss is at that time.
void FireOrb(const Cast& cast, const Orb& orb, Vec2 direction, float damage) {
    static constexpr float ProjectileRadius = 0.7f, SizeUpDuration = 0.25f;
    auto& body = CreateReflectionSplitAreaEffectObject(cast.GetStage(),
                                                       {.Body = {.Owner = &cast.Owner(),
                                                                 .Type = AreaEffectType::QiuranReflectionSpltObject,
                                                                 .ObjectRadius = ProjectileRadius,
                                                                 .StartPosition = cast.Center(),
                                                                 .MovingDirection = direction,
                                                                 .MovingSpeed = orb.Speed,
                                                                 .Damage = damage,
                                                                 .LifeTime = orb.LifeTime,
                                                                 .MoveRect = cast.Arena()},
                                                        .Projectiles = {.Amount = 4,
                                                                        .Radius = orb.ShardRadius,
                                                                        .Speed = 15,
                                                                        .Acceleration = 1,
                                                                        .Damage = damage,
                                                                        .KnockBackPower = 0.1f,
                                                                        .AliveDistance = 100,
                                                                        .IsSpinBladeCollide = true}});
    // Growing needs the node of a finished body, so it follows the creation.
    GrowIn(body.GetNode(), SizeUpDuration);
}

// The three clips; the orbs leave at the attack clip's hit.
Span Throw(BossSkill& skill) {
    // Clips are laid one after another in the order of these calls, so the attack's span already
    // counts the ready clip before it. Only that span is returned because callers need nothing but
    // its hit.
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.Play("attack01_end");
    return attack;
}

void QiuranProjectileCircleAction(BossSkill& skill) {
    static constexpr int ProjectileAmount = 6;
    // Being static constexpr, this can be used inside the callback without being captured.
    static constexpr Orb Ringed{.Speed = 7, .LifeTime = 3, .ShardRadius = 0.4f};
    // The attack power is fixed as the skill starts and captured by value, so a change during the
    // ready clip does not alter the orbs.
    const float damage = skill.Owner().RangeAttackPower();
    // The argument is evaluated first, so the clips are laid out before the callback is tied to
    // their hit.
    skill.At(Throw(skill).Hit(), [damage](Cast& cast) {
        // Six directions share the full circle, 60 degrees apart.
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            FireOrb(cast, Ringed, direction, damage);
    });
}

// Five over 120 degrees along the way from his feet to the hero, the middle one straight at it.
void QiuranProjectileSectorAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr Orb Fanned{.Speed = 7, .LifeTime = 3, .ShardRadius = 0.2f};
    // As with the ring, the damage is settled at the start, while the aim is left for the hit.
    const float damage = skill.Owner().RangeAttackPower();
    skill.At(Throw(skill).Hit(), [damage](Cast& cast) {
        // The direction to the hero is asked for at the hit, so the fan is laid by his place then
        // and not by where he stood at the start.
        for (const Vec2 direction : FloorFan(cast.AimFromFeet(), Fan))
            FireOrb(cast, Fanned, direction, damage);
    });
}

}  // namespace

// No cooldown, family or mover is named here, so those fields keep the row's defaults.
extern const BossRow QiuranBoss{.Name = "Qiuran",
                                .AIType = MonsterAIType::ThreeKingdomQiuranAI,
                                .Skills = {{"SectorProjectileSkill", QiuranProjectileSectorAction},
                                           {"CircleProjectileSkill", QiuranProjectileCircleAction}}};

}  // namespace Vexel
