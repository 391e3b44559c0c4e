// Qiuran: a ring of six bouncing orbs round him and a fan of five at the hero; each orb bursts into four shards on
// its first hit or at the end of its life.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/three_kingdoms/QiuranSkills.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr Splitting Orb{
    .Type = AreaEffectType::QiuranReflectionSpltObject,
    .Radius = 0.7f,
    .Speed = 7,
    .LifeTime = 3,
    .Shards = {.Amount = 4, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 100}};

// The ring's shards are twice as big as the fan's.
void FireOrb(const Cast& cast, float shardRadius, const QiuranOrbs& orbs, Vec2 direction, float damage) {
    static constexpr float SizeUpDuration = 0.25f;
    Splitting orb = Orb;
    orb.Shards.Radius = shardRadius;
    orb.Speed = orbs.Speed;
    orb.LifeTime = orbs.LifeTime;
    GrowIn(Fire(cast, orb, cast.Center(), direction, damage, damage).GetNode(), SizeUpDuration);
}

// The three clips; the orbs leave at the attack clip's hit.
Span Throw(BossSkill& skill) {
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.Play("attack01_end");
    return attack;
}

}  // namespace

void QiuranProjectileCircleAction(BossSkill& skill, const QiuranOrbs& orbs) {
    static constexpr float ShardRadius = 0.4f;
    const float damage = skill.Owner().RangeAttackPower();
    skill.At(Throw(skill).Hit(), [damage, orbs](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = orbs.Amount}))
            FireOrb(cast, ShardRadius, orbs, direction, damage);
    });
}

// Five over 120 degrees along the way from his feet to the hero, the middle one straight at it; only the speed of the
// orbs is the caller's.
void QiuranProjectileSectorAction(BossSkill& skill, const QiuranOrbs& orbs) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float ShardRadius = 0.2f;
    const float damage = skill.Owner().RangeAttackPower();
    skill.At(Throw(skill).Hit(), [damage, orbs = QiuranOrbs{.Speed = orbs.Speed}](Cast& cast) {
        for (const Vec2 direction : FloorFan(cast.AimFromFeet(), Fan))
            FireOrb(cast, ShardRadius, orbs, direction, damage);
    });
}

namespace {

void QiuranProjectileCircleAction(BossSkill& skill) {
    QiuranProjectileCircleAction(skill, {});
}
void QiuranProjectileSectorAction(BossSkill& skill) {
    QiuranProjectileSectorAction(skill, {});
}

}  // namespace

extern const BossRow QiuranBoss{.Name = "Qiuran",
                                .AIType = MonsterAIType::ThreeKingdomQiuranAI,
                                .Skills = {{"SectorProjectileSkill", QiuranProjectileSectorAction},
                                           {"CircleProjectileSkill", QiuranProjectileCircleAction}}};

}  // namespace Vexel
