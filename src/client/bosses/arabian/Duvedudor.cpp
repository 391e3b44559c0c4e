// Duvedudor: three sand fields dropped one after another where the hero stands, a ring of eight homing shots, and a
// fan of five fireballs that burst into rings of bolts.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One field at the hit of each loop of the attack, on where the hero stands then; a hero who keeps moving leaves
// them behind in a line.
void DuvedudorAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr SandBurst Sand{
        .SandIndicatorDuration = 1, .SandAttackPeriod = 0.25f, .SandLifeTime = 5, .SandObjectRadius = 2.5f};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) { SandField(cast, Sand, cast.TargetPos()); });
}

void DuvedudorHomingObjectAction(BossSkill& skill) {
    HomingRing(skill, "Stages/AreaEffects/DuvedudorHomingObject");
}

// After a wait of 1 s, five fireballs over 120 degrees about the way from his centre to the hero, the outermost at
// 48 degrees; each bursts at the arena's edge, after 30 units or on whoever it touches.
void DuvedudorSectorSplitObjectAction(BossSkill& skill) {
    static constexpr float WaitAnimationDuration = 1, SPLITOBJECT_DAMAGE_COEFFICIENT = 1,
                           SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Sector{.Count = 5, .Sector = 120};
    static constexpr Splitting Fireball{.Type = AreaEffectType::DuvedudorSplitObject,
                                        .Radius = 1,
                                        .Speed = 10,
                                        .Bounces = false,
                                        .AliveDistance = 30,
                                        .Shards = {.Amount = 6,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 1,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 45,
                                                   .RemovableBySpinBlade = true}};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeatd", WaitAnimationDuration);
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 way : CentredFan(cast.AimFrom(from), Sector))
            Fire(cast, Fireball, from, way, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow DuvedudorBoss{
    .Name = "Duvedudor",
    .AIType = MonsterAIType::Arabian_DuvedudorAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"DuvedudorAreaEffectAction", DuvedudorAreaEffectAction},
               {"DuvedudorHomingObjectAction", DuvedudorHomingObjectAction},
               {"DuvedudorSectorSplitObjectAction", DuvedudorSectorSplitObjectAction}},
};

}  // namespace Vexel
