// Hibiki: red blades that bounce round the arena for twelve seconds: a fan of four that leaves the hero in its gap,
// four quick swings that each throw one at him, and six in a line along one aim.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* READY_ANIMATION_NAME = "attack01_02_ready";
constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1.0f;
constexpr Reflecting Blade{.Type = AreaEffectType::HibikiReflectionObject,
                           .Radius = 0.8f,
                           .Speed = 10,
                           .LifeTime = 12,
                           .KnockBack = 0,
                           .RotateSpeed = 1080};

float BladeDamage(const Cast& cast) {
    return cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT;
}

// Four blades 45 degrees apart about the aim at the hit, none of them straight at the hero.
void HibikiSectorProjectilesAction(BossSkill& skill) {
    static constexpr int PROJECTILES_AMOUNT = 4;
    static constexpr float PROJECTILES_ANGLE_INTERVAL = 45;
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play(READY_ANIMATION_NAME);
    const Span attack = skill.Play("attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : SteppedFan(cast.AimFromFeet(), PROJECTILES_AMOUNT, PROJECTILES_ANGLE_INTERVAL))
            Fire(cast, Blade, cast.Center(), direction, BladeDamage(cast));
    });
}

// The swings are quicker than their clips, though the skill lasts as long as the clips would; each throws at the
// hero's place of its moment, within the arena as it was when the skill began. Clips shorter than the swings end the
// skill before the last throws, which are lost.
void HibikiContinuousProjectilesAction(BossSkill& skill) {
    static constexpr float READY_DURATION = 0.2f, ATTACK_DURATION = 0.3f;
    static constexpr int PROJECTILES_AMOUNT = 4;
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    skill.Owner().StopMovement();
    for (int i = 0; i < PROJECTILES_AMOUNT; ++i) {
        skill.Face(now.TargetPos() - now.Feet());
        skill.Stretch(READY_ANIMATION_NAME, READY_DURATION);
        const Span attack = skill.Stretch("attack02", ATTACK_DURATION);
        skill.After(
            attack.Hit(),
            [arena](Cast& cast) { Fire(cast, Blade, cast.Center(), cast.AimFromFeet(), BladeDamage(cast), arena); },
            LateStep::Dropped);
    }
    skill.SetLength((skill.Measure(READY_ANIMATION_NAME) + skill.Measure("attack02")) *
                    static_cast<float>(PROJECTILES_AMOUNT));
}

// The aim is taken as the wind-up ends; the six blades then leave 0.12 s apart from wherever he stands. An attack
// clip that ends less than 0.6 s after its hit ends the skill before the last blades, which are lost.
void HibikiStraightProjectilesAction(BossSkill& skill) {
    static constexpr int PROJECTILES_AMOUNT = 6;
    static constexpr float PROJECTILES_TIME_INTERVAL = 0.12f;
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play(READY_ANIMATION_NAME);
    const Span attack = skill.Play("attack02");
    auto movingDirection = std::make_shared<Vec2>();
    skill.After(ready.End, [movingDirection](Cast& cast) { *movingDirection = cast.AimFromFeet(); });
    skill.Times({.First = attack.Hit(),
                 .Count = PROJECTILES_AMOUNT,
                 .Period = PROJECTILES_TIME_INTERVAL,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [movingDirection, arena](Cast& cast, int) {
                    Fire(cast, Blade, cast.Center(), *movingDirection, BladeDamage(cast), arena);
                });
}

}  // namespace

extern const BossRow HibikiBoss{.Name = "Hibiki",
                                .AIType = MonsterAIType::SengokuHibikiAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"SectorProjectiles", HibikiSectorProjectilesAction},
                                           {"ContinuousProjectiles", HibikiContinuousProjectilesAction},
                                           {"StraightProjectiles", HibikiStraightProjectilesAction}}};

}  // namespace Vexel
