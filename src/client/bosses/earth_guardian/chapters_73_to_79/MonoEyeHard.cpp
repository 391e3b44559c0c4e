// The hard one-eyed boss, in the earth guardians' chapters and in the dungeon: a charge and a ring of sixteen homing
// balls, a ring of waving balls that leave lightning behind them, three rings of blasts closing in on the hero, and
// ten homing balls one by one. He opens the fight with six blades that circle him and shove away whoever they touch.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Trails.h"
#include "client/bosses/kit/attacks/ClosingRings.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr const char* HomingProjectilePath = "Stages/Projectiles/LaserBallRadius0_3";

// The ring leaves at the hit of the landing clip.
void EarthGuardian_Boss_MonoEyeHardDashHomingProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 15, HomingProjectileDamageRatio = 0.5f;
    static constexpr int CircleFireAmount = 16;
    static constexpr Homing Ball{
        .Body = HomingProjectilePath, .Radius = 0.3f, .Speed = 13, .HomingPower = 1, .LifeTime = 10, .HitChances = 1};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// Halfway through the attack clip. The balls hurt nobody themselves and pass through: each lays an unannounced
// strike where it is every 0.1 s of its flight, and the trail ends with the ball.
void EarthGuardian_Boss_MonoEyeHardCircleWaveFollowUpObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float WaveProjectileDamageRatio = 1, WaveProjectileSpeed = 8, WaveProjectileAliveDistance = 25;
    static constexpr float CreateAreaEffectInterval = 0.1f, AreaEffectDamageRatio = 0.5f, AreaEffectRadius = 1.5f;
    static constexpr Wave Ball{.Flight = {.Body = "Stages/Projectiles/LightningBall2Radius1_0",
                                          .Radius = 1,
                                          .Speed = WaveProjectileSpeed,
                                          .Acceleration = 1,
                                          .KnockBack = 0.1f,
                                          .AliveDistance = WaveProjectileAliveDistance,
                                          .RemovableBySpinBlade = false,
                                          .PassesThrough = true},
                               .Frequency = 4,
                               .Amplitude = 1};
    skill.Play("SummonExecutionBegin");
    const Span attack = skill.Play("SummonExecutionRepeat");
    skill.Play("SummonExecutionEnd");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount})) {
            auto& ball = Fire(cast, Ball, cast.Center(), direction, cast.RangeAttack() * WaveProjectileDamageRatio);
            RideEveryRemembering(cast, ball,
                                 {.First = cast.Now + CreateAreaEffectInterval,
                                  .Duration = WaveProjectileAliveDistance / WaveProjectileSpeed,
                                  .Period = CreateAreaEffectInterval},
                                 LightningBehind({.Radius = AreaEffectRadius}, AreaEffectDamageRatio));
        }
    });
}

// Rings of eight blasts at 12, 8 and 4 about where the hero's centre was at the first, one an attack loop, each
// warned of for a second.
void EarthGuardian_Boss_MonoEyeHardOutsideInAreaEffectAction(BossSkill& skill) {
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    static constexpr float AreaEffectDamageRatio = 1, AreaEffectRadius = 2;
    static constexpr Blast Explosion{.Radius = AreaEffectRadius, .Warning = 1};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", MaxFireCount);
    skill.Play("SingleExecutionEnd");
    CloseInRings(
        skill,
        {.First = attack.Hit(),
         .Interval = attack.Period,
         .Count = MaxFireCount,
         .Members = CircleFireAmount,
         .Spacing = 2 * AreaEffectRadius},
        [](Cast& cast, Vec2 at) { Strike(cast, Explosion, at, cast.SpecialAttack() * AreaEffectDamageRatio); });
}

// One ball every 0.2 s from the attack's hit, each along the aim at the hero's feet turned at random by up to 45
// degrees either way. A hit late in the held pose leaves the last balls still to come as the skill ends, and they are
// lost.
void EarthGuardian_Boss_MonoEyeHardMultipleHomingProjectileAction(BossSkill& skill) {
    static constexpr int HomingProjectileAmount = 10;
    static constexpr float HomingProjectileFireInterval = 0.2f, HomingProjectileDamageRatio = 1;
    static constexpr Homing Ball{
        .Body = HomingProjectilePath, .Radius = 0.3f, .Speed = 13, .HomingPower = 2, .LifeTime = 4, .HitChances = 1};
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", HomingProjectileFireInterval * HomingProjectileAmount);
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = ready.End + skill.MeasureHit("PrepareSingleExecutionRepeat"),
                 .Count = HomingProjectileAmount,
                 .Period = HomingProjectileFireInterval,
                 .Strict = true,
                 .IfLate = LateStep::Dropped},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    const Vec2 aim = cast.AimFrom(from).Rotated(cast.Dice().Range(-45.0f, 45.0f));
                    Fire(cast, Ball, from, aim, cast.SpecialAttack() * HomingProjectileDamageRatio);
                });
}

// Halfway through a second of idling; these blades start fast and slow down to 90 degrees a second.
void EarthGuardian_Boss_MonoEyeHardSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    skill.Play("idle");
    skill.SetLength(WaitDuration);
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, {.Count = 6,
                                .Body = "Stages/Projectiles/LightningBallRadius0_5",
                                .DamageRatio = 1,
                                .AttackRadius = 0.5f,
                                .LifeTime = 9999,
                                .Spiral = {.StartRadius = 1,
                                           .RadiusUpSpeed = 3,
                                           .AngleUpSpeed = 180,
                                           .RadiusUpAcceleration = 1,
                                           .AngleUpAcceleration = 1,
                                           .BodyRotatingSpeed = 720,
                                           .MaxRadius = 3.5f,
                                           .MaxRadiusUpSpeed = 10,
                                           .MaxAngleUpSpeed = 90},
                                .PushPower = 5});
    });
}

const SkillDefinition SpinBlade{"EarthGuardian_Boss_MonoEyeHardSpinBladeAction",
                                EarthGuardian_Boss_MonoEyeHardSpinBladeAction};

const std::vector<SkillDefinition> Skills{{"EarthGuardian_Boss_MonoEyeHardDashHomingProjectileAction",
                                           EarthGuardian_Boss_MonoEyeHardDashHomingProjectileAction},
                                          {"EarthGuardian_Boss_MonoEyeHardCircleWaveFollowUpObjectAction",
                                           EarthGuardian_Boss_MonoEyeHardCircleWaveFollowUpObjectAction},
                                          {"EarthGuardian_Boss_MonoEyeHardOutsideInAreaEffectAction",
                                           EarthGuardian_Boss_MonoEyeHardOutsideInAreaEffectAction},
                                          {"EarthGuardian_Boss_MonoEyeHardMultipleHomingProjectileAction",
                                           EarthGuardian_Boss_MonoEyeHardMultipleHomingProjectileAction}};

}  // namespace

extern const BossRow MonoEyeHardBoss{.Name = "MonoEyeHard",
                                     .AIType = MonsterAIType::EarthGuardian_Boss_MonoEyeHardAI,
                                     .Family = BossFamily::StaticList,
                                     .Skills = Skills,
                                     .Opening = &SpinBlade};

// The dungeon's, a second quicker between skills.
extern const BossRow DungeonMonoEyeHardBoss{.Name = "Dungeon_Boss_MonoEyeHard",
                                            .AIType = MonsterAIType::Dungeon_Boss_MonoEyeHardAI,
                                            .Family = BossFamily::StaticList,
                                            .CoolTime = 1,
                                            .Skills = Skills,
                                            .Opening = &SpinBlade};

}  // namespace Vexel
