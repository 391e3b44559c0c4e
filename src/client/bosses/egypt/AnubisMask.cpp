// The Anubis mask: a rush of 18 units at the hero, or, when the hero is within 6, a strike all round it. The hard
// mask rushes for longer and faster instead, firing pairs of sun balls to either side.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/foundation/Log.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// The mask keeps its facing through the wind-up and turns to the hero as it starts to run.
void AnubisMaskDashAction(BossSkill& skill) {
    const Character* target = skill.Target();
    skill.Dash({.Speed = 15,
                .Distance = 18,
                .Ready = "attack_ready",
                .Move = "attack",
                .Frames = DashFrames::PolledToItsLastFrame,
                .Landing = "",
                .TurnsAtWindUp = false,
                .LaneThickness = skill.Owner().CollisionAttackRadius() + (target ? target->ColliderRadius() : 0)});
}

// The rush takes its aim and turns the mask as it starts to move; a pair leaves then and every 0.3 s while it lasts.
void AnubisMaskHardProjectileDashAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f, DashSpeed = 20, ProjectilePeriod = 0.3f;
    static constexpr Straight SunBall{.Body = "Stages/Projectiles/BossRa_ProjectileRadius0_5",
                                      .Radius = 0.5f,
                                      .Speed = 10,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    const float projectileDamage = skill.Present().RangeAttack();
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Ready = "attack_ready",
                .Move = "attack",
                .Landing = "",
                .Warning = DashWarning::None,
                .TurnsAtWindUp = false,
                .ShotPeriod = ProjectilePeriod,
                .ShotsStrict = false,
                .ShotsBeforeMove = true,
                .Shot = [projectileDamage](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, SunBall, cast.Center(), side, projectileDamage);
                }});
}

void EgyptAnubisMaskAreaAttackAction(BossSkill& skill) {
    static constexpr float AttackRadius = 8;
    const float damage = skill.Owner().CollisionAttackPower();
    skill.Play("attacK2_ready");
    const Span strike = skill.Play("attacK2");
    if (strike.Hit() == strike.Start)
        Log::I().Warn(skill.Owner().GetNode().Name() + "의 Hit Event를 찾을 수 없습니다. 추가해주세요");
    const Cast now = skill.Present();
    CreateCircularAttackRangeIndicator(now.GetStage(), now.Center(), AttackRadius, strike.Hit() - skill.Start());
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    if (auto* rig = burst.FindComponent<Engine::Rig>())
        rig->SetAnimation(0, "attacK2_effu", false);
    skill.At(strike.Hit(), [damage, &burst](Cast& cast) {
        const CircularTargetArea area(cast.Center(), AttackRadius);
        CombatSystem::HitOnTargetArea(cast.GetStage(), area, cast.Owner(),
                                      {.Damage = damage, .KnockBackPivot = area.Center});
        burst.SetPosition(cast.Center());
        burst.SetActive(true);
    });
}

}  // namespace

extern const BossRow AnubisMaskBoss{
    .Name = "AnubisMask",
    .AIType = MonsterAIType::EgyptAnubisMaskAI,
    .Skills = {{"Dash", AnubisMaskDashAction}, {"AreaAttack", EgyptAnubisMaskAreaAttackAction}},
    .Picker = BossPicker::ByDistance,
    .NearDistance = 6};

extern const BossRow AnubisMaskHardBoss{
    .Name = "AnubisMaskHard",
    .AIType = MonsterAIType::EgyptAnubisMaskHardAI,
    .Skills = {{"Dash", AnubisMaskHardProjectileDashAction}, {"AreaAttack", EgyptAnubisMaskAreaAttackAction}},
    .Picker = BossPicker::ByDistance,
    .NearDistance = 6};

}  // namespace Vexel
