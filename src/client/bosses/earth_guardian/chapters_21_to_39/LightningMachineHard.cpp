// The hard lightning machine stands where it is: five strikes that trail the hero, a large homing lightning ball
// that bursts into spinning sparks, and two squares of spinning red balls from its launcher, the second turning the
// other way and so folding into a cross.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/attacks/SpinSquares.h"
#include "client/stage/area_effects/monster/bodies/LightningMachineBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

constexpr const char* FireBone = "attack";

// Warning circles follow the hero every 0.1 s until 0.3 s before the last strike; each strike lands where the hero
// stood 0.3 s before it.
void LightningMachineHardAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, FireDelay = 0.5f, AreaEffectRadius = 1.5f;
    static constexpr int FireCount = 5;
    static constexpr float IndicatorDealy = 0.1f, IndicatorDuration = 0.3f, AimLead = 0.3f;
    const Span attack = skill.Play("attack");
    skill.Loop("idle", FireDelay * FireCount);
    // The moments are summed one upon another, as the circles have always been timed.
    const float hit = skill.MeasureHit("attack");
    for (float s = 0; s < hit + FireDelay * (FireCount - 1) - IndicatorDuration; s += IndicatorDealy)
        skill.After(attack.Start + s, [](Cast& cast) {
            CreateCircularAttackRangeIndicator(cast.GetStage(), cast.TargetPos(), AreaEffectRadius, IndicatorDuration);
        });
    auto attackPos = std::make_shared<Vec2>();
    for (int k = 0; k < FireCount; ++k) {
        const float strikeAt = attack.Hit() + FireDelay * static_cast<float>(k);
        skill.After(strikeAt - AimLead, [attackPos](Cast& cast) { *attackPos = cast.TargetPos(); });
        skill.After(strikeAt, [attackPos](Cast& cast) {
            CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                  .AttackPosition = *attackPos,
                                                                  .AttackRadius = AreaEffectRadius,
                                                                  .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT});
        });
    }
}

// Thrown from the launcher at the hero's feet. The attack clip waits its turn behind what the body plays rather than
// cutting it off; the ball still leaves the clip's hit time after the skill begins, and the skill lasts the clip.
void LightningMachineHardHomingSplitSpinMoveObjectAction(BossSkill& skill) {
    skill.ShowNext("attack");
    skill.SetLength(skill.Measure("attack"));
    skill.After(skill.Start() + skill.MeasureHit("attack"), [](Cast& cast) {
        const Vec2 from = cast.Bone(FireBone);
        CreateLightningMachineHardHomingSplitSpinMoveObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                              .Target = cast.LastTarget(),
                                                                              .StartPosition = from,
                                                                              .StartDirection = cast.AimFrom(from)});
    });
}

// Four lines of four balls on the four sides of the launcher, turning counter-clockwise and widening; turned the
// other way the same offsets start as a cross through the launcher whose pairs part outwards.
void CreateSquareFiring(const Cast& cast, Vec2 firePosition, bool isLeftRotate) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AttackRadius = 0.5f;
    static constexpr int SideProjectileAmount = 4;
    static constexpr SpinSquare Square{.PerSide = SideProjectileAmount,
                                       .AttackRadius = AttackRadius,
                                       .LifeTime = 15,
                                       .Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 90,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0,
                                                  .MaxRadius = 9999,
                                                  .MaxRadiusUpSpeed = 9999,
                                                  .MaxAngleUpSpeed = 9999}};
    FireSpinSquare(cast, Square, firePosition, isLeftRotate, Vec2{-1, 0}, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
}

void LightningMachineHardSpinMoveObjectAction(BossSkill& skill) {
    const Span first = skill.Play("attack");
    const Span second = skill.Play("attack");
    skill.After(first.Hit(), [](Cast& cast) { CreateSquareFiring(cast, cast.Bone(FireBone), true); });
    skill.After(second.Hit(), [](Cast& cast) { CreateSquareFiring(cast, cast.Bone(FireBone), false); });
}

}  // namespace

extern const BossRow LightningMachineHardBoss{
    .Name = "EarthGuardian_LightningMachineHard",
    .AIType = MonsterAIType::EarthGuardian_LightningMachineHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"LightningMachineHardHomingSplitSpinMoveObjectAction",
                LightningMachineHardHomingSplitSpinMoveObjectAction},
               {"LightningMachineHardSpinMoveObjectAction", LightningMachineHardSpinMoveObjectAction},
               {"LightningMachineHardAreaEffectAction", LightningMachineHardAreaEffectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
