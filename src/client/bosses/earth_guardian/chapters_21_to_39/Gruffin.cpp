// Gruffin: spinning orbs that bounce about the arena and burst into four shards on their first hit or at the end of
// their life, thrown in a ring of six, in a cross and in a fan of five at the hero. After each throw he idles for two
// seconds before the skill is over.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void FireOrb(const Cast& cast, Vec2 direction, float projectileDamage, float splitedProjectileDamage) {
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr Splitting Orb{
        .Type = AreaEffectType::GruffinReflectionCrossSplitObjet,
        .Radius = 0.6f,
        .Speed = 7,
        .RotateSpeed = 540,
        .LifeTime = 3,
        .Shards = {
            .Amount = 4, .Radius = 0.3f, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 50}};
    auto& orb = Fire(cast, Orb, cast.Center(), direction, projectileDamage, splitedProjectileDamage);
    GrowIn(orb.GetNode(), ProjectileSizeUpDuration);
}

// The orbs leave at the attack clip's hit, in the directions the cast gives them then.
using Directions = std::vector<Vec2> (*)(const Cast& cast);
void ThrowOrbs(BossSkill& skill, Directions directions) {
    static constexpr float IdleDuration = 2;
    const float projectileDamage = skill.Present().RangeAttack();
    const float splitedProjectileDamage = skill.Present().RangeAttack();
    const Span attack = PeriodicExecution(skill);
    skill.Loop("idle", IdleDuration);
    skill.At(attack.Hit(), [directions, projectileDamage, splitedProjectileDamage](Cast& cast) {
        for (const Vec2 direction : directions(cast))
            FireOrb(cast, direction, projectileDamage, splitedProjectileDamage);
    });
}

// Five over 90 degrees along the way from his feet to the hero, the middle one straight at it.
void GruffinProjectileSectorAction(BossSkill& skill) {
    ThrowOrbs(skill, [](const Cast& cast) { return FloorFan(cast.AimFromFeet(), {.Count = 5, .Sector = 90}); });
}

// Six round him from straight up.
void GruffinProjectileCircleAction(BossSkill& skill) {
    ThrowOrbs(skill, [](const Cast&) { return Ring({.Count = 6}); });
}

// Four at right angles, the first at the hero's feet as seen from his middle.
void GruffinProjectileCrossAction(BossSkill& skill) {
    ThrowOrbs(skill, [](const Cast& cast) { return Ring({.Count = 4, .From = cast.AimFromCenter()}); });
}

}  // namespace

extern const BossRow GruffinBoss{.Name = "Gruffin",
                                 .AIType = MonsterAIType::EarthGuardianGruffinAI,
                                 .Skills = {{"SectorProjectile", GruffinProjectileSectorAction},
                                            {"CircleProjectile", GruffinProjectileCircleAction},
                                            {"CrossProjectileSkill", GruffinProjectileCrossAction}}};

}  // namespace Vexel
