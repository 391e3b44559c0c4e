// The valor ranger: a charge that sheds spinning bouncers to both sides, a blast round him that lets two homing balls
// go, a fan of three bodies that burst into eight shards, and a bold ranger called in. The hard one keeps the charge
// and adds a stream of homing shots, two kinds of bouncing fans and a rain of twelve rocks.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Six pairs, 0.3 s apart from the start of the run to its end, square to the way it took, left first.
void ValorRangerDashAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float DashDuration = 1.5f, DashSpeed = 15, ProjectileFireDelay = 0.3f;
    static constexpr Reflecting Bouncer{.Type = AreaEffectType::ValorRangerReflectionObject,
                                        .Radius = 0.75f,
                                        .Speed = 12,
                                        .LifeTime = 9,
                                        .KnockBack = 0.1f,
                                        .RotateSpeed = 720};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .Landing = "DashEnd_3",
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Fire(cast, Bouncer, cast.Center(), side, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

// The blast's circle warns from the first frame for as long as the wind-up lasts up to the hit; the balls leave 3 above
// and 3 below his middle, going up and down, whatever the hero's side, and the blast pushes nobody.
void ValorRangerHomingObjectAction(BossSkill& skill) {
    static constexpr float HOMINGOBJECT_DAMAGE_COEFFICIENT = 1, MELEEATTACK_DAMAGE_COEFFICIENT = 1;
    static constexpr float MeleeAttackRadius = 7, HomingProjetileOffsetDistance = 3;
    static constexpr Homing Ball{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                 .Radius = 1.5f,
                                 .Speed = 10,
                                 .HomingPower = 1.5f,
                                 .LifeTime = 8,
                                 .HitChances = 1};
    Engine::Node& blast = skill.Hold("Stages/SkillEffects/Egypt_BossSphinx_eff2");
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    // The circle comes in the skill's first frame, as a step at its start does, and stays as long from then.
    skill.After(skill.Start(), [warnFor = attack.Hit() - skill.Start()](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, warnFor);
    });
    skill.After(ready.End, [&blast](Cast& cast) {
        blast.SetActive(true);
        blast.SetPosition(cast.Center());
        blast.SetLocalScale(1);
        blast.GetComponent<Engine::Rig>().SetAnimation(0, "attacK_eff", false);
    });
    skill.After(attack.Hit(), [](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRadius),
                                      cast.Owner(), {.Damage = cast.SpecialAttack() * MELEEATTACK_DAMAGE_COEFFICIENT});
        for (const Vec2 way : {Vec2{0, 1}, Vec2{0, -1}})
            Fire(cast, Ball, cast.Center() + way * HomingProjetileOffsetDistance, way,
                 cast.SpecialAttack() * HOMINGOBJECT_DAMAGE_COEFFICIENT);
    });
}

// From the "glow3" bone, at −30, 0 and 30 degrees about the way from it to the hero's feet.
void ValorRangerSplitObjectAction(BossSkill& skill) {
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Splitting Body{.Type = AreaEffectType::ValorRangerSplitObject,
                                    .Radius = 0.65f,
                                    .Speed = 10,
                                    .Bounces = false,
                                    .AliveDistance = 30,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.4f,
                                               .Speed = 15,
                                               .Acceleration = 1,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 50,
                                               .RemovableBySpinBlade = true,
                                               .PictureRadius = 0.3f}};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Bone("glow3");
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Body, from, direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

void ValorRangerSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_BoldRanger,
                         .Count = 1,
                         .InheritWeights = true,
                         .QueuesSignalEnd = true});
}

// Eleven shots over a second, the period's sum reaching its end, each aimed anew from his middle and turned by its
// own draw within 45 degrees either way.
void ValorRangerHardHomingProjectileAction(BossSkill& skill) {
    static constexpr float FireCount = 10, FireInterval = 0.1f, HomingFireAngle = 90, HomingProjectileDamageRatio = 1;
    static constexpr Homing Shot{.Body = "Stages/Projectiles/LaserBallRadius0_5",
                                 .Radius = 0.5f,
                                 .Speed = 15,
                                 .HomingPower = 2,
                                 .LifeTime = 4,
                                 .HitChances = 1};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Loop("PrepareSingleExecutionRepeat", FireCount * FireInterval);
    skill.Play("SingleExecutionEnd");
    // Counted by index: summed as floats, the tenth period would overshoot the second and lose the last shot.
    skill.Times(
        {.First = attack.Start, .Count = static_cast<int>(FireCount) + 1, .Period = FireInterval, .Strict = true},
        [](Cast& cast, int) {
            Fire(cast, Shot, cast.Center(), Jitter(cast.AimFromCenter(), HomingFireAngle / 2, cast.Dice()),
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
        });
}

struct BouncingFan {
    int SectorFireAmount = 0;
    float SectorAngle = 0;
    float ReflectionObjectSpeed = 0;
    float ReflectionObjectLifeTime = 0;
    float ReflectionObjectRadius = 0;
    const char* ReflectionObjectBodyPath = "";
};
void FireBouncingFan(Cast& cast, const BouncingFan& fan, Vec2 aim) {
    static constexpr float ReflectionObjectDamageRatio = 1;
    const Reflecting bouncer{.Radius = fan.ReflectionObjectRadius,
                             .Speed = fan.ReflectionObjectSpeed,
                             .LifeTime = fan.ReflectionObjectLifeTime,
                             .KnockBack = 0.1f,
                             .RotateSpeed = 0,
                             .Body = fan.ReflectionObjectBodyPath};
    for (const Vec2 direction : CentredFan(aim, {.Count = fan.SectorFireAmount, .Sector = fan.SectorAngle}))
        Fire(cast, bouncer, cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
}

// Four fans of ten over half a circle, 0.1 s apart from the attack's hit, all along the way the first took.
void ValorRangerHardSectorProjectileAction(BossSkill& skill) {
    static constexpr float FireCount = 3, FireInterval = 0.1f;
    static constexpr BouncingFan Fan{.SectorFireAmount = 10,
                                     .SectorAngle = 180,
                                     .ReflectionObjectSpeed = 15,
                                     .ReflectionObjectLifeTime = 10,
                                     .ReflectionObjectRadius = 0.3f,
                                     .ReflectionObjectBodyPath = "Stages/Projectiles/LaserBallRadius0_3"};
    const Span attack = SingleExecution(skill);
    auto targetDir = std::make_shared<Vec2>();
    skill.Times(
        {.First = attack.Hit(), .Count = static_cast<int>(FireCount) + 1, .Period = FireInterval, .Strict = true},
        [targetDir](Cast& cast, int) {
            if (targetDir->SqrMagnitude() < 9.9999994e-11f)
                *targetDir = cast.AimFromCenter();
            FireBouncingFan(cast, Fan, *targetDir);
        });
}

// Two fans of three at the attack's hit in each of two plays, each aimed anew.
void ValorRangerHardSectorProjectileAction2(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr BouncingFan Fan{.SectorFireAmount = 3,
                                     .SectorAngle = 90,
                                     .ReflectionObjectSpeed = 10,
                                     .ReflectionObjectLifeTime = 8,
                                     .ReflectionObjectRadius = 0.7f,
                                     .ReflectionObjectBodyPath = "Stages/Projectiles/LaserBallRadius0_7"};
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) { FireBouncingFan(cast, Fan, cast.AimFromCenter()); });
}

// The drop points are chosen as the skill begins; every rock falls together halfway through the attack.
void ValorRangerHardStoneDropAction(BossSkill& skill) {
    static constexpr float AttackDuration = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2.5f;
    static constexpr float IndicatorDuration = 1.5f, DropTime = 1;
    static constexpr int AreaEffectCount = 12;
    const Cast now = skill.Present();
    const std::vector<Vec2> dropPositions =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), AreaEffectRadius, AreaEffectCount, now.Dice());
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Loop("SummonExecutionRepeat", AttackDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(attack.At(0.5f), [dropPositions](Cast& cast) {
        for (const Vec2 at : dropPositions)
            CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Position = at,
                                                          .IndicatorTime = IndicatorDuration,
                                                          .DropTime = DropTime,
                                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                          .Radius = AreaEffectRadius});
    });
}

}  // namespace

extern const BossRow ValorRangerBoss{.Name = "ValorRanger",
                                     .AIType = MonsterAIType::EarthGuardianValorRangerAI,
                                     .Family = BossFamily::StaticList,
                                     .Skills = {{"ValorRangerDashAction", ValorRangerDashAction},
                                                {"ValorRangerHomingObjectAction", ValorRangerHomingObjectAction},
                                                {"ValorRangerSplitObjectAction", ValorRangerSplitObjectAction},
                                                {"ValorRangerSummonAction", ValorRangerSummonAction}}};

extern const BossRow ValorRangerHardBoss{
    .Name = "ValorRangerHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_ValorRangerHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ValorRangerDashAction", ValorRangerDashAction},
               {"ValorRangerHardSectorProjectileAction", ValorRangerHardSectorProjectileAction},
               {"ValorRangerHardSectorProjectileAction2", ValorRangerHardSectorProjectileAction2},
               {"ValorRangerHardHomingProjectileAction", ValorRangerHardHomingProjectileAction},
               {"ValorRangerHardStoneDropAction", ValorRangerHardStoneDropAction}}};

// The valor rangers of the dungeon: the first calls nobody and rests 1.2 s, the hard one rests a second.
extern const BossRow DungeonValorRangerBoss{.Name = "Dungeon_Boss_ValorRanger",
                                            .AIType = MonsterAIType::Dungeon_Boss_ValorRangerAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1.2f,
                                            .Skills = {{"ValorRangerDashAction", ValorRangerDashAction},
                                                       {"ValorRangerHomingObjectAction", ValorRangerHomingObjectAction},
                                                       {"ValorRangerSplitObjectAction", ValorRangerSplitObjectAction}}};

extern const BossRow DungeonValorRangerHardBoss{.Name = "Dungeon_Boss_ValorRangerHard",
                                                .AIType = MonsterAIType::Dungeon_Boss_ValorRangerHardAI,
                                                .Family = BossFamily::StaticList,
                                                .CoolTime = 1,
                                                .Skills = ValorRangerHardBoss.Skills};

}  // namespace Vexel
