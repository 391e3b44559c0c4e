// Ruvovuru: a warned dash that ends in a ring of eight homing shots, three smashes on one point beside him that each
// scatter six sand fields about it, two fans of spinning blades that bounce about the arena, and two magicians called
// in at random points of it.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// A dash of 1 s at 20, warned through the wind-up; where it ends, eight shots leave his centre, the first straight up,
// each turning towards the hero on its way.
void RuvovuruDashHomingObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 20, DAMAGE_COEFFICIENT = 1;
    static constexpr Homing Shot{.Body = "Stages/AreaEffects/Ruvovuru_Homing",
                                 .Radius = 0.6f,
                                 .Speed = 12,
                                 .HomingPower = 1,
                                 .LifeTime = 8,
                                 .HitChances = 1,
                                 .FacesItsWay = true};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 way : Ring({.Count = 8}))
            Fire(cast, Shot, from, way, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The point is taken in the skill's first frame, 5 beside his centre on the side he last moved to (the left unless he
// moved right) and 3 below it, and only the first smash is warned. Each smash strikes the circle of 4 and scatters six
// fields up to 15 from it, uniform in distance; the burst stays where it struck.
void RuvovuruMultiAreaEffectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3, AreaEffectAmount = 6;
    static constexpr float MELEE_DAMAGE_COEFFICIENT = 1, MeleeAttackRadius = 4;
    static constexpr SandBurst Sand{.SandAreaEffectAmount = AreaEffectAmount,
                                    .SandCreateRadius = 15,
                                    .SandIndicatorDuration = 1,
                                    .SandAttackPeriod = 0.25f,
                                    .SandLifeTime = 5,
                                    .SandObjectRadius = 2};
    Engine::Node& burst = skill.Hold("Stages/AreaEffects/Egypt_BossAnubisMask_eff2");
    burst.SetLocalScale(1);
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", AttackCount);
    skill.Play("PeriodicExecutionEnd");
    const auto at =
        MarkSmashPoint(skill, {.At = skill.Start(), .Side = 5, .Radius = MeleeAttackRadius, .Until = attack.Hit()});
    skill.AtEachHit(attack, [at, &burst](Cast& cast, int) {
        const Vec2 point = *at;
        burst.SetActive(false);
        burst.SetActive(true);
        if (auto* rig = burst.FindComponent<Engine::Rig>())
            rig->SetAnimation(0, "attacK2_effu", false);
        burst.SetPosition(point);
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(point, MeleeAttackRadius), cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * MELEE_DAMAGE_COEFFICIENT});
        ScatterSand(cast, Sand, point);
    });
}

// From the throw's first hit, a fan of three over 60 degrees at the hero at each loop's hit, each aimed anew.
void RuvovuruReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 2;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Sector{.Count = 3, .Sector = 60};
    static constexpr Reflecting Blade{.Type = AreaEffectType::RuvovuruReflectionObject,
                                      .Radius = 0.75f,
                                      .Speed = 15,
                                      .LifeTime = 8,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.LoopTimes("SingleExecutionAction", AttackCount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 from = cast.Center();
        for (const Vec2 way : CentredFan(cast.AimFrom(from), Sector))
            Fire(cast, Blade, from, way, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Two magicians of fixed strength at points drawn as the call begins; they come at the summoning clip's hit and
// appear over the close.
void RuvovuruSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 2;
    skill.Play("SummonExecutionBegin");
    const Span summoning = skill.Play("SummonExecutionRepeat");
    const Span end = skill.Play("SummonExecutionEnd");
    const SummonRecord magician{.Type = CharacterType::Arabian_EliteMagician2,
                                .HpWeight = 236.7f,
                                .AttackPowerWeight = 445.98f,
                                .AppearTime = end.Length(),
                                .Strategy = MonsterAIType::MeleeAttackAI,
                                .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    const Cast now = skill.Present();
    SummonAt(skill, summoning.Hit(), magician, PointsInRect(now.Arena(), SummonAmount, now.Dice()));
}

}  // namespace

extern const BossRow RuvovuruBoss{
    .Name = "Ruvovuru",
    .AIType = MonsterAIType::Arabian_RuvovuruAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"RuvovuruDashHomingObjectAction", RuvovuruDashHomingObjectAction},
               {"RuvovuruMultiAreaEffectAction", RuvovuruMultiAreaEffectAction},
               {"RuvovuruReflectionObjectAction", RuvovuruReflectionObjectAction},
               {"RuvovuruSummonAction", RuvovuruSummonAction}},
};

// Ruvovuru of the dungeon calls nobody in and rests less.
extern const BossRow DungeonRuvovuruBoss{
    .Name = "Dungeon_Boss_Ruvovuru",
    .AIType = MonsterAIType::Dungeon_Boss_RuvovuruAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"RuvovuruDashHomingObjectAction", RuvovuruDashHomingObjectAction},
               {"RuvovuruMultiAreaEffectAction", RuvovuruMultiAreaEffectAction},
               {"RuvovuruReflectionObjectAction", RuvovuruReflectionObjectAction}},
};

}  // namespace Vexel
