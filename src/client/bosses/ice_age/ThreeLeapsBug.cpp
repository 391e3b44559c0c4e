// The three-leaps bug: wall-bouncing poison balls that turn after the hero's way, and poison dropped all around it.
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/IceAndEgyptBodies.h"
#include "client/stage/characters/Stats.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/IndicatorPool.h"

namespace Vexel {
namespace {

float AttackPower(const BossSkill& skill) {
    return skill.Owner().Stats().AttackPower.Value();
}

// Four balls, the first at the hero, each next turned 13 degrees further to the side the hero is heading.
void IceThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill) {
    static constexpr int AttackCount = 4;
    static constexpr float FirePeriod = 0.4f;
    static constexpr float FireRotationAngle = 13;
    static constexpr float MoveSpeed = 6, AreaEffectLifeTime = 4;
    const float damage = AttackPower(skill) * 1;
    const float puddleDamage = AttackPower(skill) * 0.2f;
    skill.SkipHitAnimation();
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
        [series, damage, puddleDamage](Cast& cast, int shot) {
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

// Eight drops marked on random points within 10 units, each falling as its blinking circle runs out.
void IceThreeLeapsBugPoisonAction(BossSkill& skill) {
    static constexpr float AttackFiringRange = 10;
    static constexpr float AttackAreaRange = 2.5f;
    static constexpr float FirePeriod = 0.1f;
    static constexpr float AnimationDelayTime = 0.8f;
    static constexpr int AttackCount = 8;
    static constexpr float ExplosionWaitTime = 2.5f;
    static constexpr float DropPoisonTime = 0.5f;
    static constexpr float AreaEffectLifeTime = 4;
    const float damage = AttackPower(skill) * 0.2f;
    skill.SkipHitAnimation();
    skill.Play("attack_1");
    skill.Loop("idle", AnimationDelayTime + ExplosionWaitTime + AttackCount * FirePeriod);
    skill.SetLength(AnimationDelayTime + ExplosionWaitTime + AttackCount * FirePeriod);

    const float first = skill.Start() + AnimationDelayTime;
    skill.Times({.First = first, .Count = AttackCount, .Period = FirePeriod, .Strict = true},
                [&skill, first, damage](Cast& cast, int drop) {
                    const float radius = AttackAreaRange * cast.Dice().Range(0.6f, 1.0f);
                    const Vec2 at = cast.Feet() + cast.Dice().InsideUnitCircle() * AttackFiringRange;
                    CreateBlinkCircularAttackRangeIndicator(cast.GetStage(), at, radius, ExplosionWaitTime);
                    const float fallsAt =
                        first + FirePeriod * static_cast<float>(drop) + ExplosionWaitTime - DropPoisonTime;
                    skill.After(fallsAt, [at, radius, damage](Cast& later) {
                        CreateIceThreeLeapsBugPoisonAreaEffect(later.GetStage(), {.Owner = &later.Owner(),
                                                                                  .Position = at,
                                                                                  .LifeTime = AreaEffectLifeTime,
                                                                                  .DropTime = DropPoisonTime,
                                                                                  .Damage = damage,
                                                                                  .Radius = radius});
                    });
                });
}

}  // namespace

extern const BossRow ThreeLeapsBugBoss{
    .Name = "ThreeLeapsBug",
    .AIType = MonsterAIType::IceThreeLeapsBugAI,
    .CoolTime = 1,
    .Skills = {{"Poison", IceThreeLeapsBugPoisonAction}, {"Thorn", IceThreeLeapsBugMultipleDirectionFiringAction}}};

}  // namespace Vexel
