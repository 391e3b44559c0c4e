// The super soldier: a ring of eight large lightning balls, and four boomerangs thrown one a clip at where the hero
// stands. The hard one rings homing slashes instead; the second hard one throws bouncing boomerangs that come home
// after two walls, and a slow bouncing axe that leaves sand behind it every half second. The third hard one throws
// axes that come home after three walls and sand that slows, rings out twice, and opens with six circling axes.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

Span AttackOnce(BossSkill& skill) {
    skill.Play("attack01_ready");
    const Span attack = skill.Play("attack01");
    skill.Play("attack01_end");
    return attack;
}

void SuperSoldierProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight LightningBall{.Body = "Stages/Projectiles/LightningBallRadius1_5",
                                            .Radius = 1.5f,
                                            .Speed = 15,
                                            .Acceleration = 1,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 30,
                                            .RemovableBySpinBlade = false};
    const Span attack = AttackOnce(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, LightningBall, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
    });
}

void SuperSoldierHomingProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 8;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/RedSlash2Radius0_9",
                                  .Radius = 0.9f,
                                  .Speed = 12,
                                  .HomingPower = 1,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const Span attack = AttackOnce(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, Slash, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The four throwing clips, the second and the fourth alike, between the wind-up and the end; a throw at each hit.
void FourThrows(BossSkill& skill, const std::function<void(Cast&)>& thrown) {
    skill.Play("attack02_ready");
    for (const char* clip : {"attack02_1", "attack02_2_4", "attack02_3", "attack02_2_4"})
        skill.After(skill.Play(clip).Hit(), thrown);
    skill.Play("attack02_end");
}

// Out 15 units towards where the hero stands and back in 2 s; one on the hero's spot stays put for its time.
void SuperSoldierBoomerangAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BoomerangDuration = 2, BoomerangSpeed = 15;
    static constexpr float BoomerangRadius = 0.7f, BoomerangRotateSpeed = -1440;
    FourThrows(skill, [](Cast& cast) {
        const Vec2 from = cast.Center();
        CreateBoomerangObject(cast.GetStage(),
                              {.Owner = &cast.Owner(),
                               .Type = AreaEffectType::SuperSolderBoomerangObject,
                               .Duration = BoomerangDuration,
                               .StartPosition = from,
                               .EndPosition = from + cast.AimFrom(from) * (BoomerangSpeed * BoomerangDuration * 0.5f),
                               .Damage = cast.RangeAttack() * DAMAGE_COEFFICIENT,
                               .AttackRadius = BoomerangRadius,
                               .RotatingSpeed = BoomerangRotateSpeed});
    });
}

// Bouncing axes that turn on the hero off each wall but the last, and come home off that one.
struct HomingAxes {
    float Speed = 0;
    int ReflectionCount = 0;
};
void ThrowHomingAxes(BossSkill& skill, const HomingAxes& axes) {
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    FourThrows(skill, [axes](Cast& cast) {
        CreateReflectionHomingBoomerangObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .Target = cast.LastTarget(),
                                       .ObjectRadius = 0.5f,
                                       .StartPosition = cast.Center(),
                                       .MovingDirection = cast.AimFromCenter(),
                                       .MovingSpeed = axes.Speed,
                                       .RotatingSpeed = 720,
                                       .Damage = cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio,
                                       .MoveRect = cast.Arena(),
                                       .BodyImagePath = "Stages/AreaEffects/VikingAxeLeader/VikingSmallAxe"},
                              .ReflectionCount = axes.ReflectionCount,
                              .AttackPeriod = 0.25f});
    });
}

void SuperSoldierHard2ReflectionHomingBoomerangAction(BossSkill& skill) {
    ThrowHomingAxes(skill, {.Speed = 15, .ReflectionCount = 2});
}

void EarthGuardian_Boss_SuperSoldierHard3ReflectionHomingBoomerangAction(BossSkill& skill) {
    ThrowHomingAxes(skill, {.Speed = 12, .ReflectionCount = 3});
}

// The slow axe and the sand it lays.
struct SandAxe {
    float MoveSpeed = 0;
    float AreaEffectDamageRatio = 0;
    float SlowDownRate = 0;
};
// The axe drops sand where it is every half second of its life but the last, and a wider patch just before it
// goes; each patch hurts by the boss's power as it is laid, and the trail goes on once he is gone, with the power he
// last had.
void ThrowSandAxe(BossSkill& skill, const SandAxe& record) {
    static constexpr float ReflectionHomingAreaEffectDamageRatio = 1, ReflectionHomingAreaEffectLifeTime = 12;
    static constexpr float AreaEffectCreateInterval = 0.5f;
    static constexpr float AreaEffectRadius = 2, LastAreaEffectRadius = 3;
    const Span attack = AttackOnce(skill);
    skill.After(attack.Hit(), [record](Cast& cast) {
        auto& axe =
            Fire(cast,
                 ReflectingHoming{.Body = "Stages/AreaEffects/VikingAxeLeader/AxeBoomerang",
                                  .Radius = 1.5f,
                                  .Speed = record.MoveSpeed,
                                  .RotateSpeed = 720,
                                  .LifeTime = ReflectionHomingAreaEffectLifeTime,
                                  .AttackPeriod = 0.25f},
                 cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * ReflectionHomingAreaEffectDamageRatio);
        const auto sand = [record](float radius) {
            return [radius, record](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                CreateSandAreaEffectObject(stage, {.Owner = boss.Alive(),
                                                   .Alliance = boss.Alliance(),
                                                   .MadeBy = boss.Kind(),
                                                   .Damage = boss.SpecialAttack() * record.AreaEffectDamageRatio,
                                                   .AttackPeriod = 0.25f,
                                                   .LifeTime = 6,
                                                   .ObjectRadius = radius,
                                                   .Position = at,
                                                   .SlowMoveSpeedRate = record.SlowDownRate});
            };
        };
        RideEveryRemembering(cast, axe,
                             {.First = cast.Now,
                              .Duration = ReflectionHomingAreaEffectLifeTime - AreaEffectCreateInterval,
                              .Period = AreaEffectCreateInterval},
                             sand(AreaEffectRadius));
        RideEveryRemembering(
            cast, axe, {.First = cast.Now + ReflectionHomingAreaEffectLifeTime - 0.05f, .Duration = 0, .Period = 1},
            sand(LastAreaEffectRadius));
    });
}

void SuperSoldierHard2ReflectionHomingObjectAction(BossSkill& skill) {
    ThrowSandAxe(skill, {.MoveSpeed = 5, .AreaEffectDamageRatio = 0.5f});
}

// The sand of this one also slows whoever stands in it by half.
void EarthGuardian_Boss_SuperSoldierHard3FollowUpAttackReflectionHomingObjectAction(BossSkill& skill) {
    ThrowSandAxe(skill, {.MoveSpeed = 7, .AreaEffectDamageRatio = 0.15f, .SlowDownRate = 0.5f});
}

// Two rings of eight from straight up, the second turned by half a step to fill the gaps of the first.
void EarthGuardian_Boss_SuperSoldierHard3CircularFireProjectilesAction(BossSkill& skill) {
    static constexpr int CIRCULAR_FIRE_COUNT = 2, PROJECTILE_AMOUNT = 8;
    static constexpr float CIRCULAR_FIRE_ANGLE_OFFSET_SPACING = 22.5f, PROJECTILE_DAMAGE_COEFFICIENT = 0.8f;
    static constexpr Straight LightningBall{.Body = "Stages/Projectiles/LightningBallRadius1_5",
                                            .Radius = 1.5f,
                                            .Speed = 13,
                                            .Acceleration = 1,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 30,
                                            .RemovableBySpinBlade = false};
    skill.Play("attack01_ready");
    const Span attack = skill.LoopTimes("attack01", CIRCULAR_FIRE_COUNT);
    skill.Play("attack01_end");
    skill.AtEachHit(attack, [](Cast& cast, int i) {
        const float offset = CIRCULAR_FIRE_ANGLE_OFFSET_SPACING * static_cast<float>(i);
        for (const Vec2 direction : Ring({.Count = PROJECTILE_AMOUNT, .Offset = offset}))
            Fire(cast, LightningBall, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Six axes that circle him until he dies, half a second of standing and no clip.
void EarthGuardian_Boss_SuperSoldierHard3SpinBladeObjectAction(BossSkill& skill) {
    static constexpr float SPIN_BLADE_MAX_RADIUS = 4;
    skill.Wait(0.5f);
    skill.After(skill.Start(), [](Cast& cast) {
        CircleSpinBlades(cast,
                         SixCirclingBlades("Stages/AreaEffects/VikingAxeLeader/VikingSmallAxe", SPIN_BLADE_MAX_RADIUS));
    });
}

const SkillDefinition SpinBlade{"EarthGuardian_Boss_SuperSoldierHard3SpinBladeObjectAction",
                                EarthGuardian_Boss_SuperSoldierHard3SpinBladeObjectAction};

}  // namespace

extern const BossRow SuperSoldierBoss{.Name = "BossSuperSoldier",
                                      .AIType = MonsterAIType::EarthGuardianSuperSoldierAI,
                                      .Family = BossFamily::StaticList,
                                      .CoolTime = 1.5f,
                                      .Skills = {{"SuperSoldierProjectileAction", SuperSoldierProjectileAction},
                                                 {"SuperSoldierBoomerangAction", SuperSoldierBoomerangAction}}};

extern const BossRow SuperSoldierHardBoss{
    .Name = "EarthGuardian_SuperSoldierHard",
    .AIType = MonsterAIType::EarthGuardian_SuperSoldierHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SuperSoldierHomingProjectileAction", SuperSoldierHomingProjectileAction},
               {"SuperSoldierBoomerangAction", SuperSoldierBoomerangAction}}};

extern const BossRow SuperSoldierHard2Boss{
    .Name = "EarthGuardian_SuperSoldierHard2",
    .AIType = MonsterAIType::EarthGuardian_Boss_SuperSoldierHard2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"SuperSoldierHard2ReflectionHomingBoomerangAction", SuperSoldierHard2ReflectionHomingBoomerangAction},
               {"SuperSoldierProjectileAction", SuperSoldierProjectileAction},
               {"SuperSoldierHard2ReflectionHomingObjectAction", SuperSoldierHard2ReflectionHomingObjectAction}}};

extern const BossRow SuperSoldierHard3Boss{
    .Name = "SuperSoldierHard3",
    .AIType = MonsterAIType::EarthGuardian_Boss_SuperSoldierHard3AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_SuperSoldierHard3ReflectionHomingBoomerangAction",
                EarthGuardian_Boss_SuperSoldierHard3ReflectionHomingBoomerangAction},
               {"EarthGuardian_Boss_SuperSoldierHard3CircularFireProjectilesAction",
                EarthGuardian_Boss_SuperSoldierHard3CircularFireProjectilesAction},
               {"EarthGuardian_Boss_SuperSoldierHard3FollowUpAttackReflectionHomingObjectAction",
                EarthGuardian_Boss_SuperSoldierHard3FollowUpAttackReflectionHomingObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
