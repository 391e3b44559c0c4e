// The genie: an unwarned dash that scatters sand where it stops, a homing sand ball that leaves sand on its way, and
// three bursts of sand about the hero.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// No warning: the genie turns, winds up and rushes at where the hero stands as it sets off, then five fields
// scatter about the spot where it stopped.
void GenieDashAction(BossSkill& skill) {
    DashAndStrewSand(skill, {.Warning = DashWarning::None});
}

// One big ball thrown at the hit of the last clip; it chases the hero for 8 s, long after the skill, dropping sand. A
// hero who is down when it leaves is still chased, as every homing body chases one.
void GenieHomingSandObjectAction(BossSkill& skill) {
    static constexpr float HOMING_OBJECT_DAMAGE_COEFFICIENT = 2, AREAEFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float HomingObjectMoveSpeed = 6, HomingPower = 1.5f, HomingObjectLifeTime = 8,
                           HomingObjectRadius = 1.5f, AreaEffectCreationPeriod = 0.5f, AreaEffectLifeTime = 4,
                           AreaEffectTickPeriod = 0.25f, AreaEffectRadius = 2, LastAreaEffectRadius = 4;
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span attack = skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const float power = cast.SpecialAttack();
        CreateGenieSandHomingObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                      .Target = cast.LastTarget(),
                                                      .StartPosition = cast.Center(),
                                                      .MoveSpeed = HomingObjectMoveSpeed,
                                                      .Lifetime = HomingObjectLifeTime,
                                                      .HomingPower = HomingPower,
                                                      .HomingObjectDamage = power * HOMING_OBJECT_DAMAGE_COEFFICIENT,
                                                      .HomingObjectRadius = HomingObjectRadius,
                                                      .Sand = {.CreationPeriod = AreaEffectCreationPeriod,
                                                               .Lifetime = AreaEffectLifeTime,
                                                               .TickPeriod = AreaEffectTickPeriod,
                                                               .DamagePerTick = power * AREAEFFECT_DAMAGE_COEFFICIENT,
                                                               .Radius = AreaEffectRadius},
                                                      .LastAreaEffectRadius = LastAreaEffectRadius});
    });
}

}  // namespace

// Three bursts of six fields, one at the hit of each loop of the attack, each about where the hero stands then.
void GenieMultiSandAreaEffectAction(BossSkill& skill) {
    static constexpr int SandAttackCount = 3;
    static constexpr SandBurst Sand{.SandAreaEffectAmount = 6,
                                    .SandCreateRadius = 10,
                                    .SandIndicatorDuration = 1,
                                    .SandAttackPeriod = 0.25f,
                                    .SandLifeTime = 5,
                                    .SandObjectRadius = 2.5f};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.LoopTimes("SingleExecutionAction", SandAttackCount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) { ScatterSand(cast, Sand, cast.TargetPos()); });
}

extern const BossRow GenieBoss{
    .Name = "Genie",
    .AIType = MonsterAIType::Arabian_GenieAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"GenieDashAction", GenieDashAction},
               {"GenieMultiSandAreaEffectAction", GenieMultiSandAreaEffectAction},
               {"GenieHomingSandObjectAction", GenieHomingSandObjectAction}},
};

}  // namespace Vexel
