// The three-leaps bug: wall-bouncing poison balls that turn after the hero's way, and poison dropped all around it.
#include "client/bosses/ice_age/ThreeLeapsBugSkills.h"

#include <memory>
#include <vector>

#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

float AttackPower(const BossSkill& skill, bool special) {
    return special ? skill.Owner().SpecialAttackPower() : skill.Owner().Stats().AttackPower.Value();
}

// Once the bug has used either skill it no longer plays its hit clip when struck, for the rest of its life: nothing
// gives this back, neither the skill's end nor a stun.
void StopFlinching(BossSkill& skill) {
    skill.Animator().SkipHitAnimation(true);
}

}  // namespace

// The balls, the first at the hero, each next turned further to the side the hero is heading.
void IceThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill, const ThreeLeapsBugThorns& thorns) {
    const int AttackCount = thorns.AttackCount;
    const float FirePeriod = thorns.FirePeriod, FireRotationAngle = thorns.FireRotationAngle;
    const float MoveSpeed = thorns.MoveSpeed, AreaEffectLifeTime = thorns.AreaEffectLifeTime;
    const float damage = AttackPower(skill, thorns.OfSpecialAttack) * thorns.DamageRatio;
    const float puddleDamage = AttackPower(skill, thorns.OfSpecialAttack) * thorns.AreaEffectDamageRatio;
    StopFlinching(skill);
    const Span attack = skill.Play("attack_2");
    skill.Loop("idle", FirePeriod * AttackCount + 0.5f);
    skill.SetLength(FirePeriod * AttackCount + (attack.Hit() - attack.Start) + 0.5f);

    struct Series {
        Vec2 Direction;
        bool TurnsCounterClockwise = false;
    };
    auto series = std::make_shared<Series>();
    skill.Times(
        {.First = attack.Hit(), .Count = AttackCount, .Period = FirePeriod, .Strict = true},
        [series, damage, puddleDamage, FireRotationAngle, MoveSpeed, AreaEffectLifeTime](Cast& cast, int shot) {
            if (shot == 0) {
                series->Direction = cast.AimFromFeet();
                // Where the hero will be a second on, seen from the bug.
                const Character* target = cast.Target();
                const Vec2 ahead = cast.TargetPos() + (target ? target->MoveDir : Vec2{}) - cast.Feet();
                const Vec2 heading = ahead.Magnitude() <= 0.00001f ? Vec2{} : ahead.Normalized();
                const Vec2 d = series->Direction;
                series->TurnsCounterClockwise = heading.Y * d.X - heading.X * d.Y > 0;
            }
            CreateIceThreeLeapsBugReflectionAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                               .StartPosition = cast.Feet(),
                                                                               .MovingDirection = series->Direction,
                                                                               .Damage = damage,
                                                                               .MoveSpeed = MoveSpeed,
                                                                               .AreaEffectLifeTime = AreaEffectLifeTime,
                                                                               .AreaEffectDamage = puddleDamage,
                                                                               .MoveRect = cast.Arena()});
            series->Direction =
                series->Direction.Rotated(series->TurnsCounterClockwise ? FireRotationAngle : -FireRotationAngle);
        });
}

// Drops marked on random points round the bug, each falling as its blinking circle runs out.
void IceThreeLeapsBugPoisonAction(BossSkill& skill, const ThreeLeapsBugPoison& poison) {
    const float damage = AttackPower(skill, poison.OfSpecialAttack) * poison.DamageRatio;
    StopFlinching(skill);
    skill.Play("attack_1");
    skill.Loop("idle", poison.AnimationDelayTime + poison.ExplosionWaitTime + poison.AttackCount * poison.FirePeriod);
    skill.SetLength(poison.AnimationDelayTime + poison.ExplosionWaitTime + poison.AttackCount * poison.FirePeriod);

    // Every drop's size is drawn as the skill begins, its spot only as it is marked.
    auto radii = std::make_shared<std::vector<float>>();
    for (int drop = 0; drop < poison.AttackCount; ++drop)
        radii->push_back(poison.AttackAreaRange * skill.Present().Dice().Range(0.6f, 1.0f));
    const float first = skill.Start() + poison.AnimationDelayTime;
    skill.Times({.First = first, .Count = poison.AttackCount, .Period = poison.FirePeriod, .Strict = true},
                [&skill, first, damage, poison, radii](Cast& cast, int drop) {
                    const float radius = (*radii)[static_cast<std::size_t>(drop)];
                    const Vec2 at = cast.Feet() + cast.Dice().InsideUnitCircle() * poison.AttackFiringRange;
                    CreateBlinkCircularAttackRangeIndicator(cast.GetStage(), at, radius, poison.ExplosionWaitTime);
                    const float fallsAt = first + poison.FirePeriod * static_cast<float>(drop) +
                                          poison.ExplosionWaitTime - poison.DropPoisonTime;
                    skill.After(fallsAt, [at, radius, damage, poison](Cast& later) {
                        CreateIceThreeLeapsBugPoisonAreaEffect(later.GetStage(), {.Owner = &later.Owner(),
                                                                                  .Position = at,
                                                                                  .LifeTime = poison.AreaEffectLifeTime,
                                                                                  .DropTime = poison.DropPoisonTime,
                                                                                  .Damage = damage,
                                                                                  .Radius = radius});
                    });
                });
}

namespace {

// Eight drops within 10 units; four balls turned 13 degrees apart.
void IceThreeLeapsBugPoisonAction(BossSkill& skill) {
    IceThreeLeapsBugPoisonAction(skill, {});
}
void IceThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill) {
    IceThreeLeapsBugMultipleDirectionFiringAction(skill, {});
}

}  // namespace

extern const BossRow ThreeLeapsBugBoss{
    .Name = "ThreeLeapsBug",
    .AIType = MonsterAIType::IceThreeLeapsBugAI,
    .CoolTime = 1,
    .Skills = {{"Poison", IceThreeLeapsBugPoisonAction}, {"Thorn", IceThreeLeapsBugMultipleDirectionFiringAction}}};

}  // namespace Vexel
