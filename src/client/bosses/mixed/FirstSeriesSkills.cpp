#include "client/bosses/mixed/FirstSeriesSkills.h"

#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/IndicatorPool.h"
#include "engine/scene/Node.h"

namespace Vexel {

void BigProjectile(BossSkill& skill, const BigSlash& slash) {
    skill.Play(slash.Ready);
    skill.Loop(slash.Wait, slash.WaitDuration);
    const Span attack = skill.Play(slash.Attack);
    skill.After(attack.Hit(), [slash](Cast& cast) {
        const Vec2 from = cast.Center();
        Fire(cast, slash.Slash, from, cast.AimFrom(from), cast.RangeAttack() * slash.DamageCoefficient);
    });
}

std::shared_ptr<const Vec2> DashAfterWindUp(BossSkill& skill, const TwoClipDash& dash) {
    const Span ready = skill.Play(dash.Ready);
    const Span wait = skill.Play(dash.Wait);
    const Span run = skill.Loop(dash.Dash, dash.Duration);
    auto direction = std::make_shared<Vec2>();
    skill.After(skill.Start(), [&skill, dash, direction, warnFor = wait.End - ready.Start](Cast& cast) {
        if (Character* target = cast.Target())
            CreateDashAttackRangeIndicator(cast.GetStage(), cast.Owner(), *target,
                                           {.Thickness = cast.Owner().CollisionAttackRadius() + 2,
                                            .Distance = dash.Speed * dash.Duration,
                                            .Duration = warnFor});
        skill.Face(cast.TargetPos() - cast.Feet());
    });
    skill.During({.Start = run.Start, .End = run.End}, [&skill, speed = dash.Speed, direction](Cast& cast) {
        if (direction->SqrMagnitude() < 1e-10f) {
            *direction = cast.AimFromFeet();
            skill.Face(*direction);
        }
        cast.Owner().GetNode().Translate(*direction * (speed * cast.Delta));
    });
    return direction;
}

}  // namespace Vexel
