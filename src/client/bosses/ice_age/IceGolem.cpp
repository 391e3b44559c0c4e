// The ice golem: a sweep of thorn missiles through the lower half circle, a fan of ice thrown from its right hand
// with a wide strike around it, and a shock wave that runs down from an aim sliding under the hero.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/stage/area_effects/monster/bodies/IceAndEgyptBodies.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// The moment of the clip's hit event; a clip without one, or with it at its very start, hits as it starts and the
// missing event is logged for whoever builds the rig.
float HitOf(BossSkill& skill, const Span& attack) {
    const float hitAt = attack.Hit();
    if (hitAt == attack.Start)
        Log::I().Warn(skill.Owner().GetNode().Name() + "의 Hit Event를 찾을 수 없습니다. 추가해주세요");
    return hitAt;
}

// The golem's tuning, the same in the ice age and in the dungeon: the speeds of its thorns, shards and shock-wave aim,
// what each hurts by against the golem's attack powers, and the box its hook strikes.
constexpr float ProjectileMoveSpeed = 8, ShootProjectileDamageRatio = 0.5f;
constexpr float HookProjectileMoveSpeed = 10, HookProjectileRatio = 0.5f, HookDamageRatio = 1;
constexpr Vec2 HookAreaSize{30, 10};
constexpr float ShockWaveAimingMoveSpeed = 4, ShockWaveDamageRatio = 1;

// 21 missiles from one side through straight down, thinning out as the sweep goes on.
void IceGolemFiringAction(BossSkill& skill) {
    static constexpr Straight Thorn{.Body = "Stages/Projectiles/fx_thorn_misile",
                                    .Radius = 0.25f,
                                    .Speed = ProjectileMoveSpeed,
                                    .Acceleration = 5,
                                    .KnockBack = 0.5f};
    const float damage = skill.Owner().RangeAttackPower() * ShootProjectileDamageRatio;
    skill.SetLength(4);
    const bool fromTheRight = skill.GetStage().GetRandom().Range(0, 2) == 1;
    float step = 5, angle = 180;
    do {
        const Vec2 direction = Vec2::FromAngle(fromTheRight ? 180 - angle : angle);
        skill.After(skill.Start() + 0.01f * step,
                    [direction, damage](Cast& cast) { Fire(cast, Thorn, cast.Center(), direction, damage); });
        angle = 180 + step;
        step = step + step * 0.2f;
    } while (angle < 360);
}

// Six ice shards from the right hand at the hero, then everyone in a 30 x 10 box around the golem is struck.
void IceGolemHookAction(BossSkill& skill) {
    static constexpr Straight Shard{.Body = "Stages/AreaEffects/IceGolem_Projectile",
                                    .Radius = 0.25f,
                                    .Speed = HookProjectileMoveSpeed,
                                    .Acceleration = 5,
                                    .KnockBack = 0.5f,
                                    .RemovableBySpinBlade = false};
    static constexpr FanShape Fan{.Count = 6, .Sector = 90};
    const float shardDamage = skill.Owner().RangeAttackPower() * HookProjectileRatio;
    const float hookDamage = skill.Owner().CollisionAttackPower() * HookDamageRatio;
    const SquareTargetArea area(skill.Owner().Pos() + Vec2{0, -3}, HookAreaSize, 0);

    const Span attack = skill.Play("attack1");
    const float hitAt = HitOf(skill, attack);
    const float warning = hitAt - attack.Start + 0.1f;
    const Cast now = skill.Present();
    auto& indicators = skill.GetStage().Extension<AreaIndicatorManager>();
    for (const Vec2 direction : FloorFan(now.AimFrom(now.Bone("hand_r")), Fan))
        indicators.CreateDirectionalIndicator(now.Bone("hand_r"), direction, 20, 2, warning);
    indicators.CreateSquareAttackRangeIndicator(area, warning);

    skill.At(hitAt - 0.1f, [shardDamage](Cast& cast) {
        if (!cast.LastTarget())
            return;
        const Vec2 hand = cast.Bone("hand_r");
        for (const Vec2 direction : FloorFan(cast.AimFrom(hand), Fan))
            Fire(cast, Shard, hand, direction, shardDamage);
    });
    skill.At(hitAt, [area, hookDamage](Cast& cast) {
        CombatSystem::HitOnTargetArea(
            cast.GetStage(), area, cast.Owner(),
            {.Damage = hookDamage, .KnockBack = CombatSystem::KnockBackType::Pivot, .KnockBackPivot = area.Center});
        EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation("Stages/SkillEffects/IceGolemHookEffect",
                                                                      cast.Feet(), {2, 2});
    });
}

// The aim slides along under the hero at its own speed, warning every half second, and the wave runs down from it.
// A clip that strikes as it starts leaves nothing to aim or warn of.
void IceGolemShockWaveAction(BossSkill& skill) {
    const float damage = skill.Owner().RangeAttackPower() * ShockWaveDamageRatio;
    Engine::RigBone& aim = skill.MoveBone("aiming");
    aim.SetToSetupPose();
    const float aimHeight = aim.WorldPosition().Y;

    const float attackAt = HitOf(skill, skill.Play("attack2"));
    auto warnAt = std::make_shared<float>(skill.Start());
    skill.During({.Start = skill.Start(), .End = attackAt}, [&aim, aimHeight, warnAt, attackAt](Cast& cast) {
        if (cast.Now >= attackAt)
            return;
        if (cast.LastTarget()) {
            float x = aim.WorldPosition().X;
            const float step = ShockWaveAimingMoveSpeed * cast.Delta, targetX = cast.TargetPos().X;
            x = step > std::abs(x - targetX) ? targetX : x + (targetX > x ? step : -step);
            aim.SetWorldPosition({x, aimHeight});
        }
        if (cast.Now >= *warnAt) {
            *warnAt += 0.5f;
            cast.GetStage().Extension<AreaIndicatorManager>().CreateDirectionalIndicator(aim.WorldPosition(), {0, -1},
                                                                                         40, 8, 0.5f);
        }
    });
    skill.At(attackAt, [&aim, damage](Cast& cast) {
        CreateIceGolemShockWaveAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                            .Position = aim.WorldPosition() - Vec2{0, 8},
                                                            .Direction = {0, -1},
                                                            .Damage = damage,
                                                            .MoveSpeed = 18.5f,
                                                            .Distance = 40});
    });
}

}  // namespace

extern const BossRow IceGolemBoss{.Name = "IceGolem",
                                  .AIType = MonsterAIType::IceGolemAI,
                                  .CoolTime = 1.5f,
                                  .Skills = {{"YShockWave", IceGolemShockWaveAction},
                                             {"XHook", IceGolemHookAction},
                                             {"AllShooting", IceGolemFiringAction}},
                                  .Mover = BossMover::Stand};

// The golem of the dungeon, quicker between the same skills.
extern const BossRow DungeonIceGolemBoss{.Name = "Dungeon_Boss_IceGolem",
                                         .AIType = MonsterAIType::Dungeon_Boss_IceGolemAI,
                                         .Family = BossFamily::StaticList,
                                         .CoolTime = 0.5f,
                                         .Skills = {{"DoIceGolemHookAction", IceGolemHookAction},
                                                    {"DoIceGolemShockWave", IceGolemShockWaveAction},
                                                    {"DoIceGolemFiring", IceGolemFiringAction}},
                                         .Mover = BossMover::Stand};

}  // namespace Vexel
