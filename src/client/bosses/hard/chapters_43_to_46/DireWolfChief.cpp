// The dire wolf chief of the hard era charges and slashes a half-disc in front of it, sends out two turns of small
// bouncing balls, and charges three times throwing stones to both sides as it runs.
#include <optional>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// A second's charge at the hero's centre as it starts to run; as it pulls up it marks the half-disc of 9 in front
// of it, towards the hero, and slashes it at the hit of its attack. The way is taken once, in the charge's first
// frame: a hero standing right on its centre then leaves it no way, and it stands for the whole charge.
void EraHard_Boss_DireWolfChiefDashSectorAreaAttackAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 18, AttackRange = 9;
    skill.Play("dash_ready");
    const Span charge = skill.Loop("dash", DashDuration);
    skill.Play("dash_end");
    const Span attack = skill.Play("attack");
    const Cast now = skill.Present();
    skill.Face(now.TargetCenter() - now.Center());
    auto direction = std::make_shared<std::optional<Vec2>>();
    skill.During({.Start = charge.Start, .End = charge.End}, [direction](Cast& cast) {
        if (!*direction)
            *direction = (cast.TargetCenter() - cast.Center()).Normalized();
        cast.Owner().GetNode().Translate(**direction * (DashSpeed * cast.Delta));
    });
    auto area = std::make_shared<std::optional<CircularSectorTargetArea>>();
    skill.After(attack.Start, [area, warning = attack.Hit() - attack.Start](Cast& cast) {
        area->emplace(cast.Center(), (cast.TargetCenter() - cast.Center()).Normalized(), AttackRange, 180);
        cast.GetStage().Extension<AreaIndicatorManager>().CreateCircularSectorAttackRangeIndicator(**area, warning);
    });
    skill.After(attack.Hit(), [area](Cast& cast) {
        if (!*area)
            return;
        const CircularSectorTargetArea& struck = **area;
        CombatSystem::HitOnTargetArea(cast.GetStage(), struck, cast.Owner(),
                                      {.Damage = cast.RangeAttack(), .KnockBackPivot = struck.Center()});
        const float side = struck.Direction().X < 0 ? -1.0f : 1.0f;
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(
            "Stages/AttackActionEffects/AXE_Human_Attackeffect",
            struck.Center() + struck.Direction() * (AttackRange / 2), {side * AttackRange / 2, AttackRange / 2});
    });
}

// A ball from its "eff" bone ten times a second for 3.6 s, each 20 degrees on from the last, two turns in all,
// bouncing within the arena as it was when the skill began.
void EraHard_Boss_DireWolfChief_MassiveCirculerFireReflectionProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 36;
    static constexpr float FirePeriod = 0.1f, TotalAngle = 720, DamageCoefficient = 1;
    static constexpr Reflecting Ball{
        .Type = AreaEffectType::IceDireWolfReflectionObject, .Radius = 0.1f, .Speed = 7, .LifeTime = 14};
    const Span begin = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", FirePeriod * FireCount);
    skill.Play("SingleExecutionAction");
    const Rect arena = skill.Present().Arena();
    skill.Every({.First = begin.End, .Duration = FirePeriod * FireCount, .Period = FirePeriod},
                [arena](Cast& cast, int count) {
                    const Vec2 direction = Vec2::Up.Rotated(TotalAngle / FireCount * static_cast<float>(count));
                    Fire(cast, Ball, cast.Bone("eff"), direction, cast.RangeAttack() * DamageCoefficient, arena);
                });
}

// Three charges, each warned of by a lane over its wind-up; every 0.2 s of a charge a stone leaves to each side.
void EraHard_Boss_DireWolfDashFireProjectileAction(BossSkill& skill) {
    static constexpr int DashCount = 3;
    static constexpr float FirePeriod = 0.2f, DashDuration = 1, DamageCoefficient = 1;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/Stone_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .AliveDistance = 50,
                                    .RemovableBySpinBlade = false};
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = 30,
                                         .Duration = DashDuration,
                                         .Ready = i == 0 ? "dash_ready" : "dash_ready2",
                                         .Move = "dash",
                                         .Landing = "dash_end",
                                         .WarnsAtFirstFrame = true});
        skill.Every({.First = run.Start, .Duration = DashDuration, .Period = FirePeriod},
                    [direction = run.Direction](Cast& cast, int) {
                        if (direction->SqrMagnitude() < 1e-10f)
                            return;
                        for (const Vec2 side : Sides(*direction))
                            Fire(cast, Stone, cast.Center(), side, cast.RangeAttack() * DamageCoefficient);
                    });
    }
}

}  // namespace

extern const BossRow HardDireWolfChiefBoss{
    .Name = "EraHard_Boss_DireWolfChief",
    .AIType = MonsterAIType::EraHard_Boss_DireWolfChiefAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraHard_Boss_DireWolfChief_MassiveCirculerFireReflectionProjectileAction",
         EraHard_Boss_DireWolfChief_MassiveCirculerFireReflectionProjectileAction},
        {"EraHard_Boss_DireWolfChiefDashSectorAreaAttackAction", EraHard_Boss_DireWolfChiefDashSectorAreaAttackAction},
        {"EraHard_Boss_DireWolfDashFireProjectileAction", EraHard_Boss_DireWolfDashFireProjectileAction}}};

}  // namespace Vexel
