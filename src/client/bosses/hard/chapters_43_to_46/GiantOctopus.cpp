// The giant octopus of the hard era fights as a mirrored pair on the two sides of the arena, sharing one life, and
// glides only up and down: it slams a tentacle on a wide circle in front of it after a wind-up of random pace,
// sweeps a water laser, and fans seven ink shots towards the middle of the arena, each blurring the sight.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/sea/SeaSkills.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "engine/animation/Rig.h"

namespace Vexel {
namespace {

// One shot every 0.1 s from the hit on, 21 degrees apart, towards the middle: the one left of the middle fans
// about straight right, the other about straight left, its first shot one step further out than its last. The skill
// ends with the attack clip, so a hit late in a short clip leaves the last shots still to come, and they are lost.
void EraHard_Boss_GiantOctopusInkShootAction(BossSkill& skill) {
    static constexpr int FireCount = 7;
    static constexpr float AttackDelay = 0.3f, FireInterval = 0.1f, FireRotationAngle = 21, DamageCoefficient = 1;
    static constexpr float VisionRadius = 6, VisionRestrictionDuration = 5;
    static constexpr Straight Ink{.Body = "Stages/Projectiles/KrakenInkShootProjectile",
                                  .Radius = 0.4f,
                                  .Speed = 35,
                                  .Acceleration = 1,
                                  .AliveDistance = 30,
                                  .RemovableBySpinBlade = false};
    skill.Play("attack02_03_ready");
    skill.Loop("attack02_03_idle", AttackDelay);
    const Span attack = skill.Play("attack03");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const bool isLeft = now.Center().X < arena.XMin() + arena.Width * 0.5f;
    const float step = isLeft ? -FireRotationAngle : FireRotationAngle;
    const float offset = step * FireCount * -0.5f;
    const Vec2 base = isLeft ? Vec2{1, 0} : Vec2{-1, 0};
    skill.Times({.First = attack.Hit(),
                 .Count = FireCount,
                 .Period = FireInterval,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [base, step, offset](Cast& cast, int i) {
                    Fire(cast, Ink, cast.Bone("head3"), base.Rotated(offset + step * static_cast<float>(i)),
                         cast.RangeAttack() * DamageCoefficient, BlurSight(VisionRadius, VisionRestrictionDuration));
                });
}

// The slam's pace is drawn anew each time, and its centre 10 units in front of the body is fixed as it begins.
void EraHard_Boss_GiantOctopusTentacleShockWaveAction(BossSkill& skill) {
    static constexpr float AttackRadius = 7, AttackOffsetDistance = 10, DamageCoefficient = 1;
    static constexpr float DurationMin = 0.6f, DurationMax = 1.4f;
    const float slamTime = skill.GetStage().GetRandom().Range(DurationMin, DurationMax);
    skill.Play("attack01_ready");
    const float hit = skill.Stretch("attack01", slamTime).Hit();
    const Vec2 front{skill.Animator().Body().IsFlippedX() ? 1.0f : -1.0f, 0};
    const Vec2 centre = skill.Owner().Pos() + front * AttackOffsetDistance;
    CreateCircularAttackRangeIndicator(skill.GetStage(), centre, AttackRadius, hit - skill.Start());
    skill.After(hit, [centre](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(centre, AttackRadius), cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * DamageCoefficient});
    });
}

void EraHard_Boss_GiantOctopusWaterLaserAction(BossSkill& skill) {
    static constexpr float AttackDelay = 0.3f, DamageCoefficient = 1;
    FireGiantOctopusWaterLaser(skill, AttackDelay, skill.Owner().SpecialAttackPower() * DamageCoefficient);
}

}  // namespace

extern const BossRow HardGiantOctopusBoss{
    .Name = "EraHard_Boss_GiantOctopus",
    .AIType = MonsterAIType::EraHard_Boss_GiantOctopusAI,
    .CoolTime = 2,
    .Skills = {{"EraHard_Boss_GiantOctopusTentacleShockWaveAction", EraHard_Boss_GiantOctopusTentacleShockWaveAction},
               {"DoGiantOctopusWaterLaserAction", EraHard_Boss_GiantOctopusWaterLaserAction},
               {"EraHard_Boss_GiantOctopusInkShootAction", EraHard_Boss_GiantOctopusInkShootAction},
               {"Move", GiantOctopusMoveAction}},
    .Mover = BossMover::Stand,
    .OwnIdle = CreateGiantOctopusIdle};

}  // namespace Vexel
