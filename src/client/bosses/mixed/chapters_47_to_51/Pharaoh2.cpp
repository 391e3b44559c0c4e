// The second pharaoh of the mixed-era chapters, who never walks: a ring of eight wavy stones, a great stone that
// bounces for 12 s ringing small stones every second, rings of stones sweeping about straight up, wide fans
// sweeping about the hero, and eight blue hippos.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float WaitDuration = 0.3f;

// The wind-up, the held loop for the wait, and the attack clip after it; the span of the attack.
Span ReadyHoldAttack(BossSkill& skill) {
    skill.Play("attack_ready");
    skill.Loop("attack_loop", WaitDuration);
    return skill.Play("attack_start");
}

void EraMixPharaoh2CircleWaveProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float WaveProjectileDamageRatio = 1;
    static constexpr Wave Stone{.Flight = {.Body = "Stages/Projectiles/BossRa_ProjectileRadius1_0",
                                           .Radius = 1,
                                           .Speed = 12,
                                           .Acceleration = 1,
                                           .KnockBack = 0.1f,
                                           .AliveDistance = 40,
                                           .RemovableBySpinBlade = false},
                                .Frequency = 6,
                                .Amplitude = 1};
    const Span attack = ReadyHoldAttack(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, {.Bullet = Stone, .Shape = {.Count = CircleFireAmount}}, cast.Center(),
             cast.RangeAttack() * WaveProjectileDamageRatio);
    });
}

// A ring at the throw and every second of the stone's 12 s after it; the rings stop with the stone, which outlives the
// pharaoh.
void EraMixPharaoh2FollowUpReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, CircleFireInterval = 1,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 10;
    static constexpr Straight Pebble{.Body = "Stages/Projectiles/StoneSmall_Radius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 12,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 36,
                                     .RemovableBySpinBlade = true};
    const Span attack = ReadyHoldAttack(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& stone = Fire(cast,
                           BouncingMultiHit{.Body = "Stages/Projectiles/Stone_Radius1",
                                            .Radius = 1,
                                            .Speed = 6,
                                            .RotateSpeed = 0,
                                            .LifeTime = ReflectionObjectLifeTime,
                                            .HitChances = 999},
                           cast.Center(), (cast.TargetPos() - cast.Center()).Normalized(),
                           cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(
            cast, stone, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CircleFireInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, Pebble, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
    });
}

// The volleys start as the loop's first pass ends, though the skill counts only the wait for it: a loop longer
// than the wait loses the volleys that fall past the skill's end.
struct Sweep {
    int FireCount = 0;
    float FireInterval = 0;
    float RotateAngle = 0;
};
void SweepFromTheLoop(BossSkill& skill, const Sweep& sweep, std::function<void(Cast&, float offset)> volley) {
    const Span ready = skill.Play("attack_ready");
    const float loop = skill.Measure("attack_loop");
    const float firing = sweep.FireInterval * static_cast<float>(sweep.FireCount);
    skill.Loop("attack_loop", WaitDuration + firing);
    skill.SetLength(ready.Length() + WaitDuration + firing);
    skill.Every(
        {.First = ready.End + loop, .Duration = firing, .Period = sweep.FireInterval, .IfLate = LateStep::Dropped},
        [sweep, volley = std::move(volley)](Cast& cast, int index) {
            volley(cast, sweep.RotateAngle * static_cast<float>(sweep.FireCount) * -0.5f +
                             sweep.RotateAngle * static_cast<float>(index));
        });
}

// Six rings about straight up, from 12.5 degrees clockwise to as far the other way, whatever the hero does.
void EraMixPharaoh2MultiCircleProjectileAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Stone{.Body = "Stages/Projectiles/EgyptStoneStatueStoneRadius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .Acceleration = 1,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 100,
                                    .RemovableBySpinBlade = false};
    SweepFromTheLoop(skill, {.FireCount = 5, .FireInterval = 0.3f, .RotateAngle = 5}, [](Cast& cast, float offset) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount, .Offset = offset}))
            Fire(cast, Stone, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Eleven fans of ten about the aim taken at the first, sweeping from 50 degrees clockwise of it to 50 the other way.
void EraMixPharaoh2MultiSectorProjectileAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 10, .Sector = 240};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Shot{.Body = "Stages/Projectiles/BossRa_Projectile",
                                   .Radius = 0.5f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 100,
                                   .RemovableBySpinBlade = false};
    auto fireDirection = std::make_shared<Vec2>();
    SweepFromTheLoop(
        skill, {.FireCount = 10, .FireInterval = 0.15f, .RotateAngle = 10}, [fireDirection](Cast& cast, float offset) {
            if (fireDirection->SqrMagnitude() < 1e-10f)
                *fireDirection = (cast.TargetPos() - cast.Center()).Normalized();
            for (const Vec2 direction : CentredFan(fireDirection->Rotated(offset), Fan))
                Fire(cast, Shot, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

void EraMixPharaoh2SummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack_ready", .Repeat = "attack_loop", .End = "attack_start"},
                   .Type = CharacterType::EraMix_EgyptBlueHippo2,
                   .Amount = 8,
                   .HpWeight = 2968.2f,
                   .AttackPowerWeight = 385,
                   .Strategy = MonsterAIType::ShieldMeleeAI,
                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4"});
}

}  // namespace

extern const BossRow EraMixPharaoh2Boss{
    .Name = "EraMix_Pharaoh2",
    .AIType = MonsterAIType::EraMix_Boss_Pharaoh2AI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraMixPharaoh2CircleWaveProjectileAction", EraMixPharaoh2CircleWaveProjectileAction},
               {"EraMixPharaoh2FollowUpReflectionObjectAction", EraMixPharaoh2FollowUpReflectionObjectAction},
               {"EraMixPharaoh2MultiSectorProjectileAction", EraMixPharaoh2MultiSectorProjectileAction},
               {"EraMixPharaoh2MultiCircleProjectileAction", EraMixPharaoh2MultiCircleProjectileAction},
               {"EraMixPharaoh2SummonAction", EraMixPharaoh2SummonAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
