// Hector: a fan of three spinning shields, three shields thrown one after another at the hero, and two dashes. The
// shields bounce off the arena's edges and break on the first hero they touch.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr Reflecting Shield{
    .Type = AreaEffectType::HectorReflectiveShield, .Radius = 1, .Speed = 10, .LifeTime = 8, .RotateSpeed = 360};

// He stops, winds up, throws and recovers, each clip set in the frame past its moment; the span of the throw.
Span ShieldThrow(BossSkill& skill) {
    skill.SetsClipsBySteps();
    skill.Owner().StopMovement();
    skill.Play("PrepareSingleExecutionBegin");
    const Span throwing = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    return throwing;
}

// Three shields 45 degrees apart as the throw begins, the middle one at the hero.
void HectorFanShpaeReflectiveShieldsAction(BossSkill& skill) {
    static constexpr float ThrowAngle = 45, DamageCoefficient = 1;
    const Span throwing = ShieldThrow(skill);
    skill.After(throwing.Start, [](Cast& cast) {
        for (const Vec2 direction : SteppedFan(cast.AimFromFeet(), 3, ThrowAngle))
            Fire(cast, Shield, cast.Feet(), direction, cast.RangeAttack() * DamageCoefficient);
    });
}

// Three shields 0.2 s apart from the start of the throw, each aimed at the hero of its moment and bouncing off the
// arena as it was when the skill began.
void HectorLinearReflectiveShieldsAction(BossSkill& skill) {
    static constexpr float THROW_INTERVAL = 0.2f, DAMAGE_COEFFICIENT = 1;
    const Span throwing = ShieldThrow(skill);
    const Rect arena = skill.Present().Arena();
    skill.Times({.First = throwing.Start, .Count = 3, .Period = THROW_INTERVAL, .Strict = true},
                [arena](Cast& cast, int) {
                    Fire(cast, Shield, cast.Feet(), cast.AimFromFeet(), cast.RangeAttack() * DAMAGE_COEFFICIENT, arena);
                });
}

// Two dashes of 0.8 s at 12, each clip set by a step of its own and each run aimed once as it starts: a hero on his
// feet at that moment gives no way, and he stands for that run.
void HectorMultipleDashAction(BossSkill& skill) {
    static constexpr int DASH_COUNT = 2;
    skill.SetsClipsBySteps();
    skill.Owner().StopMovement();
    for (int dash = 0; dash < DASH_COUNT; ++dash)
        skill.Dash({.Speed = 12, .Duration = 0.8f, .Aim = DashAim::FirstMoveOnce, .WarnsAtFirstFrame = true});
}

}  // namespace

extern const BossRow HectorBoss{.Name = "Hector",
                                .AIType = MonsterAIType::TroyHectorAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"FanShapeReflectiveShields", HectorFanShpaeReflectiveShieldsAction},
                                           {"LinearReflectiveShields", HectorLinearReflectiveShieldsAction},
                                           {"MultipleDash", HectorMultipleDashAction}}};

}  // namespace Vexel
