// The thunderbolt: a charge that ends in a ring of six explosions, three bouncing bolts from the eye, three waves of
// sand patches about him, and a beast warrior called in. The hard one keeps the charge and the sand, and adds a ring
// of homing and straight balls and a fast stream of bouncing fans; it opens the fight with six blades that circle it
// for good.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The explosions stand round where the charge ended, the first straight above him, at the landing clip's hit.
void ThunderboltDashAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, DashDuration = 1, DashSpeed = 20;
    static constexpr int AreaAttackAmount = 6;
    static constexpr float AreaAttackRadius = 2, AreaAttackDistance = 5, AreaAttackIndicatorDuration = 0.5f;
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        for (const Vec2 way : Ring({.Count = AreaAttackAmount}))
            Strike(cast, {.Radius = AreaAttackRadius, .Warning = AreaAttackIndicatorDuration},
                   cast.Center() + way * AreaAttackDistance, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// One bolt at the hit of each of three plays of the attack, each aimed anew from the eye at the hero's feet.
void ThunderboltReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AttackCount = 3;
    static constexpr Reflecting Bolt{.Type = AreaEffectType::ThunderboltReflectionObject,
                                     .Radius = 0.7f,
                                     .Speed = 13,
                                     .LifeTime = 8,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 0};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.LoopTimes("SingleExecutionAction", AttackCount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 eye = cast.Bone("Laser_eye_attack02");
        Fire(cast, Bolt, eye, cast.AimFrom(eye), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Three waves of six, 0.5 s apart: each patch a point of the unit disc scaled by a distance drawn from 2 to 15, so
// anywhere from under him to 15 away, the arena's edge not minded.
void ThunderboltSandAreaAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AttackDelay = 0.5f;
    static constexpr int AttackCount = 3, AreaEffectAmount = 6;
    static constexpr float AreaEffectRadius = 2, AreaEffectCreateDistance = 15, IndicatorDuration = 0.5f;
    static constexpr float AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 8;
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.Loop("PrepareSingleExecutionRepeat", AttackDelay * AttackCount);
    skill.Play("SingleExecutionEnd");
    skill.Times(
        {.First = attack.Start, .Count = AttackCount, .Period = AttackDelay, .Strict = true}, [](Cast& cast, int) {
            for (int i = 0; i < AreaEffectAmount; ++i) {
                const Vec2 u = PointInDisc({}, 1, DiscSpread::Uniform, cast.Dice());
                const float d = cast.Dice().Range(AreaEffectRadius, AreaEffectCreateDistance);
                CreateSandAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                             .IndicatorDuration = IndicatorDuration,
                                                             .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                             .AttackPeriod = AreaEffectAttackPeriod,
                                                             .LifeTime = AreaEffectLifeTime,
                                                             .ObjectRadius = AreaEffectRadius,
                                                             .Position = cast.Center() + u * d});
            }
        });
}

void ThunderboltSummonAction(BossSkill& skill) {
    static constexpr float SummonHPWeight = 933, SummonAttackPowerWeight = 255;
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_BeastWarrior,
                         .Count = 1,
                         .HpWeight = SummonHPWeight,
                         .AttackPowerWeight = SummonAttackPowerWeight,
                         .QueuesSignalEnd = true});
}

// Eight homing balls every 45 degrees from straight up, each followed by a straight red ball half a step further on.
void ThunderboltHardCircleHomingObjectAndProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float HomingProjectileDamageRatio = 1, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight RedBall{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                      .Radius = 0.5f,
                                      .Speed = 10,
                                      .Acceleration = 0.1f,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .RemovableBySpinBlade = false};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        FireHomingAndStraightRing(cast, cast.Center(),
                                  {.Count = CircleFireAmount,
                                   .HomingBall = ThunderboltHomingBall,
                                   .HomingDamageRatio = HomingProjectileDamageRatio,
                                   .StraightBall = RedBall,
                                   .StraightDamageRatio = PROJECTILE_DAMAGE_COEFFICIENT});
    });
}

// Eight fans of five 0.1 s apart from the end of the waiting clip, all along the way the first took; they fall in
// the end clip, and any past the skill's end is lost. One due at the very end comes only when the last frame passes
// it.
void ThunderboltHardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int SectorFireCount = 7;
    static constexpr float SectorFireInterval = 0.1f, ReflectionObjectDamageRatio = 1;
    static constexpr FanShape Fan{.Count = 5, .Sector = 100};
    static constexpr Reflecting Bouncer{.Radius = 0.5f,
                                        .Speed = 12,
                                        .LifeTime = 10,
                                        .KnockBack = 0.1f,
                                        .RotateSpeed = 0,
                                        .Body = "Stages/Projectiles/LaserBallRadius0_5"};
    skill.Play("PrepareSingleExecutionBegin");
    const Span wait = skill.Play("PrepareSingleExecutionRepeat");
    skill.Play("SingleExecutionEnd");
    auto fireDir = std::make_shared<Vec2>();
    skill.Every({.First = wait.End,
                 .Duration = SectorFireInterval * SectorFireCount,
                 .Period = SectorFireInterval,
                 .IfLate = LateStep::Dropped},
                [fireDir](Cast& cast, int) {
                    if (fireDir->SqrMagnitude() < 9.9999994e-11f)
                        *fireDir = cast.AimFromCenter();
                    for (const Vec2 direction : CentredFan(*fireDir, Fan))
                        Fire(cast, Bouncer, cast.Center(), direction,
                             cast.SpecialAttack() * ReflectionObjectDamageRatio);
                });
}

// Six lava balls that circle the boss for the rest of the fight.
void ThunderboltHardSpinBladeAction(BossSkill& skill) {
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/LavaBallRadius0_5", 4));
    });
}

const SkillDefinition SpinBlade{"ThunderboltHardSpinBladeAction", ThunderboltHardSpinBladeAction};

}  // namespace

extern const BossRow ThunderboltBoss{
    .Name = "BossThunderbolt",
    .AIType = MonsterAIType::EarthGuardianThunderboltAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ThunderboltDashAreaEffectAction", ThunderboltDashAreaEffectAction},
               {"ThunderboltSandAreaAction", ThunderboltSandAreaAction},
               {"ThunderboltReflectionObjectAction", ThunderboltReflectionObjectAction},
               {"ThunderboltSummonAction", ThunderboltSummonAction}}};

extern const BossRow ThunderboltHardBoss{
    .Name = "EarthGuardian_ThunderboltHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_ThunderboltHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ThunderboltHardCircleHomingObjectAndProjectileAction",
                ThunderboltHardCircleHomingObjectAndProjectileAction},
               {"ThunderboltHardSectorReflectionObjectAction", ThunderboltHardSectorReflectionObjectAction},
               {"ThunderboltDashAreaEffectAction", ThunderboltDashAreaEffectAction},
               {"ThunderboltSandAreaAction", ThunderboltSandAreaAction}},
    .Opening = &SpinBlade};

// The thunderbolts of the dungeon rest 1.2 s and a second; the hard one opens with its blades as well.
extern const BossRow DungeonThunderboltBoss{.Name = "Dungeon_Boss_Thunderbolt",
                                            .AIType = MonsterAIType::Dungeon_Boss_ThunderboltAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1.2f,
                                            .Skills = ThunderboltBoss.Skills};

extern const BossRow DungeonThunderboltHardBoss{.Name = "Dungeon_Boss_ThunderboltHard",
                                                .AIType = MonsterAIType::Dungeon_Boss_ThunderboltHardAI,
                                                .Family = BossFamily::StaticList,
                                                .CoolTime = 1,
                                                .Skills = ThunderboltHardBoss.Skills,
                                                .Opening = &SpinBlade};

}  // namespace Vexel
