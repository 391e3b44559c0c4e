// Colter: a plain dash, three boomerangs thrown one after another, and one that bounces at the hero five times
// before it comes home.
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// He hurts only by running into the hero.
void ColterDashAction(BossSkill& skill) {
    skill.Dash({.Speed = 12, .Duration = 1, .WarnsAtFirstFrame = true});
}

// At each loop's hit, a boomerang out 15 units towards the hero and back to where it was thrown, in 2 s.
void ColterMultipleBoomerangAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangDuration = 2, BoomerangSpeed = 15;
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 start = cast.Center();
        CreateBoomerangObject(cast.GetStage(),
                              {.Owner = &cast.Owner(),
                               .Type = AreaEffectType::ColterBoomerangObject,
                               .Duration = BoomerangDuration,
                               .StartPosition = start,
                               .EndPosition = start + cast.AimFrom(start) * (BoomerangSpeed * BoomerangDuration * 0.5f),
                               .Damage = cast.RangeAttack() * DAMAGE_COEFFICIENT,
                               .AttackRadius = 1,
                               .RotatingSpeed = 720});
    });
}

// A boomerang that turns at the hero off four edges of the arena and home to him off the fifth.
void ColterReflectionHomingBoomerangAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        CreateReflectionHomingBoomerangObject(cast.GetStage(),
                                              {.Body = {.Owner = &cast.Owner(),
                                                        .Type = AreaEffectType::ColterReflectionHomingBoomerangObject,
                                                        .Target = cast.LastTarget(),
                                                        .ObjectRadius = 1,
                                                        .StartPosition = cast.Center(),
                                                        .MovingDirection = cast.AimFromCenter(),
                                                        .MovingSpeed = 14,
                                                        .RotatingSpeed = 720,
                                                        .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                        .MoveRect = cast.Arena()},
                                               .ReflectionCount = 5,
                                               .AttackPeriod = 0.5f});
    });
}

}  // namespace

extern const BossRow ColterBoss{
    .Name = "WesternColter",
    .AIType = MonsterAIType::WesternColterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 4,
    .Skills = {{"ColterReflectionHomingBoomerangAction", ColterReflectionHomingBoomerangAction},
               {"ColterDashAction", ColterDashAction},
               {"ColterMultipleBoomerangAction", ColterMultipleBoomerangAction}}};

}  // namespace Vexel
