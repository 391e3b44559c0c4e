// The second hard Dr. Lee: a charge ending in a blow all round him and a ring of weaving lava balls, a large lava ball
// that bounces about the arena shedding rings of spiralling drops, two aimed fans of lava drops, the first hard
// doctor's missiles, and, once in his life, a stone dropper that keeps dropping rocks on the nearest hero.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/ShotHandlers.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// The blow is warned of as the run stops and lands its hit time later, while the landing clip still plays: it
// comes the landing clip's length ahead of the blow clip's own hit, however long that landing is.
void EarthGuardian_Boss_Dr_LeeHard2CircleWaveProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15, MeleeAttackDamageRatio = 1, MeleeAttackRadius = 4;
    static constexpr int CircleFireAmount = 8;
    static constexpr float WaveProjectileDamageRatio = 1;
    static constexpr Wave LavaBall{.Flight = {.Body = "Stages/Projectiles/LavaBallRadius0_9",
                                              .Radius = 0.9f,
                                              .Speed = 12,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 48,
                                              .RemovableBySpinBlade = false},
                                   .Frequency = 4,
                                   .Amplitude = 1};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    const Span blow = skill.Play("AreaAttack");
    skill.Play("AreaAttackEnd");
    const float hitTime = blow.Hit() - blow.Start;
    skill.After(run.End, [hitTime](Cast& cast) {
        CreateCircularAttackRangeIndicator(cast.GetStage(), cast.Center(), MeleeAttackRadius, hitTime);
    });
    skill.After(run.End + hitTime, [](Cast& cast) {
        CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), MeleeAttackRadius),
                                      cast.Owner(),
                                      {.Damage = cast.SpecialAttack() * MeleeAttackDamageRatio,
                                       .KnockBack = CombatSystem::KnockBackType::Pivot,
                                       .KnockBackPivot = {}});
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, LavaBall, cast.Center(), direction, cast.RangeAttack() * WaveProjectileDamageRatio,
                 ShotHandlers{});
    });
}

// The ball sheds a ring of six drops at once and every second while it lives; they turn clockwise as they spiral out.
void EarthGuardian_Boss_Dr_LeeHard2ReflectionSplitSpinMoveObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, FireInterval = 1;
    static constexpr float DAMAGE_COEFFICIENT = 0.2f;
    static constexpr BouncingMultiHit Ball{.Body = "Stages/Projectiles/LavaOvalBallRadius1_0",
                                           .Radius = 1,
                                           .Speed = 6,
                                           .LifeTime = ReflectionObjectLifeTime};
    static constexpr SpiralRing Drops{.Body = "Stages/Projectiles/LavaBallRadius0_5",
                                      .Count = 6,
                                      .AttackRadius = 0.5f,
                                      .LifeTime = 6,
                                      .Spiral = {.StartRadius = 1,
                                                 .RadiusUpSpeed = 3,
                                                 .AngleUpSpeed = 180,
                                                 .RadiusUpAcceleration = 0.1f,
                                                 .AngleUpAcceleration = 0.1f,
                                                 .BodyRotatingSpeed = 0,
                                                 .MaxRadius = 7.5f,
                                                 .MaxRadiusUpSpeed = 9999,
                                                 .MaxAngleUpSpeed = 9999}};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& ball =
            Fire(cast, Ball, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(
            cast, ball, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = FireInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                FireSpiralRing(stage, boss, Drops, at, true, boss.SpecialAttack() * DAMAGE_COEFFICIENT);
            });
    });
}

// Each fan is aimed anew: −48, −24, 0, 24 and 48 degrees about the hero.
void EarthGuardian_Boss_Dr_LeeHard2SectorProjectileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Drop{.Body = "Stages/Projectiles/LavaBallRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 10,
                                   .Acceleration = 0.1f,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60,
                                   .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    const Span attack = skill.LoopTimes("SingleExecutionAction", 2);
    skill.Play("SingleExecutionEnd");
    for (int fan = 0; fan < 2; ++fan)
        skill.After(attack.Hit(fan), [](Cast& cast) {
            for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
                Fire(cast, Drop, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// The dropper has no body and strikes every 3 s from 3 s on, for as long as the doctor lives. The idle clip plays
// once at its own pace over the skill's second.
void EarthGuardian_Boss_Dr_LeeHard2CreateDropStoneCreateObject(BossSkill& skill) {
    static constexpr float WaitDuration = 1, DropStoneDamageRatio = 1, IndicatorDuration = 1, AttackRadius = 2.5f;
    static constexpr float DropInterval = 3;
    skill.Play("idle");
    skill.SetLength(WaitDuration);
    skill.After(skill.Start() + 0.5f * WaitDuration, [](Cast& cast) {
        CreateDropStoneCreateObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                      .Damage = cast.SpecialAttack() * DropStoneDamageRatio,
                                                      .AttackRadius = AttackRadius,
                                                      .IndicatorDuration = IndicatorDuration,
                                                      .CreateInterval = DropInterval});
    });
}

const SkillDefinition DropStone{"EarthGuardian_Boss_Dr_LeeHard2CreateDropStoneCreateObject",
                                EarthGuardian_Boss_Dr_LeeHard2CreateDropStoneCreateObject};

}  // namespace

extern const BossRow DrLeeHard2Boss{.Name = "Dr_LeeHard2",
                                    .AIType = MonsterAIType::EarthGuardian_Boss_Dr_LeeHard2AI,
                                    .Family = BossFamily::StaticList,
                                    .CoolTime = 1.5f,
                                    .Skills = {{"EarthGuardian_Boss_Dr_LeeHard2CircleWaveProjectileAction",
                                                EarthGuardian_Boss_Dr_LeeHard2CircleWaveProjectileAction},
                                               {"EarthGuardian_Boss_Dr_LeeHard2ReflectionSplitSpinMoveObjectAction",
                                                EarthGuardian_Boss_Dr_LeeHard2ReflectionSplitSpinMoveObjectAction},
                                               {"DrLeeHardHomingMissileAction", DrLeeHardHomingMissileAction},
                                               {"EarthGuardian_Boss_Dr_LeeHard2SectorProjectileAction",
                                                EarthGuardian_Boss_Dr_LeeHard2SectorProjectileAction}},
                                    .Opening = &DropStone};

}  // namespace Vexel
