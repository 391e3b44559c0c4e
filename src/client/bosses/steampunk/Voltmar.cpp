// Voltmar: a ring of homing lightning bolts, a dash that drops rings of red lightning balls along its line, a rain of
// lightning round the hero, and two coils that he plants beside himself on the side of the arena's middle.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Eight bolts from his centre at the attack's hit, leaving in fixed directions from straight up and curving
// towards the hero as they fly.
void VoltmarCircleHomingAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 8;
    static constexpr Homing Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                 .Radius = 0.4f,
                                 .Speed = 15,
                                 .HomingPower = 2,
                                 .LifeTime = 8,
                                 .HitChances = 1,
                                 .FacesItsWay = true};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, Bolt, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// A dash of 21.6 units; from its first moved frame a ring of eight balls from his centre every half second, the last
// 0.2 s before the run ends.
void VoltmarDashCircleProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float DashDuration = 1.2f, DashSpeed = 18;
    static constexpr float ProjectileFireDelay = 0.5f;
    static constexpr int ProjectileAmount = 8;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LightningBallRedRadius0_5",
                                   .Radius = 0.5f,
                                   .Speed = 8,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .HitChances = 1,
                                   .RemovableBySpinBlade = false};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2) {
                    const Vec2 from = cast.Center();
                    for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
                        Fire(cast, Ball, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
                }});
}

// Twelve strikes of radius 2, one every 0.15 s, within 10 units of the hero's feet, each warned of for 3 s.
void VoltmarLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "PeriodicExecutionBegin",
                          .Repeat = "PeriodicExecutionRepeat",
                          .End = "PeriodicExecutionEnd",
                          .Count = 12,
                          .Delay = 0.15f,
                          .Radius = 2,
                          .IndicatorTime = 3,
                          .Spread = 10,
                          .AroundFeet = true});
}

// Two coils 5 units from him, 60° to either side of the way to the arena's middle (straight up when he stands on
// it), half a second after the call; his summoning clip plays once, but the call lasts only that half second.
void VoltmarSummonAction(BossSkill& skill) {
    static constexpr float SummonDelay = 0.2f;
    static constexpr float SummonAnimationDuration = 0.5f;
    static constexpr float SummonIndicatorRadius = 2;
    static const SummonRecord Coil{.Type = CharacterType::Steampunk_EliteVoltmarCoil,
                                   .HpWeight = 4830,
                                   .AttackPowerWeight = 427.5f,
                                   .MarkerRadius = SummonIndicatorRadius,
                                   .AppearTime = SummonDelay,
                                   .Strategy = MonsterAIType::TurretReflectionRangeAttackAI,
                                   .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                                   .SmokeScale = 2};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    const float end = skill.Play("SummonExecutionEnd").Length();
    skill.SetLength(ready.Length() + SummonAnimationDuration + end);
    const Cast now = skill.Present();
    Vec2 towardsMiddle = (now.Arena().Center() - now.Feet()).Normalized();
    if (towardsMiddle.SqrMagnitude() < 1e-10f)
        towardsMiddle = {0, 1};
    const Vec2 left = now.Feet() + towardsMiddle.Rotated(60) * 5, right = now.Feet() + towardsMiddle.Rotated(-60) * 5;
    const float arrival = ready.End + SummonAnimationDuration;
    skill.After(skill.Start(), [left, right, warnFor = arrival - skill.Start()](Cast& cast) {
        MarkSummons(cast, Coil, {left, right}, warnFor);
    });
    skill.After(arrival, [left, right](Cast& cast) { SummonPair(cast, Coil, left, Coil, right); });
}

}  // namespace

extern const BossRow VoltmarBoss{.Name = "Steampunk_Voltmar",
                                 .AIType = MonsterAIType::Steampunk_VoltmarAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"VoltmarDashCircleProjectileAction", VoltmarDashCircleProjectileAction},
                                            {"VoltmarCircleHomingAction", VoltmarCircleHomingAction},
                                            {"VoltmarLightningAction", VoltmarLightningAction},
                                            {"VoltmarSummonAction", VoltmarSummonAction}}};

// Voltmar of the dungeon calls nobody in.
extern const BossRow DungeonVoltmarBoss{
    .Name = "Dungeon_Boss_Voltmar",
    .AIType = MonsterAIType::Dungeon_Boss_VoltmarAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"VoltmarDashCircleProjectileAction", VoltmarDashCircleProjectileAction},
               {"VoltmarCircleHomingAction", VoltmarCircleHomingAction},
               {"VoltmarLightningAction", VoltmarLightningAction}}};

}  // namespace Vexel
