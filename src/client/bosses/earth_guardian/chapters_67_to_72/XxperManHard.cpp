// The hard XxperMan: a charge that ends in seven fans one behind the other, a charge that drops splitting stars to
// either side, three waves of spirals that turn by turns the one way and the other, and a turret called in. The one
// of the dungeon calls nobody in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/SpiralVolleys.h"

namespace Vexel {
namespace {

// All 35 balls leave together at 4; only their acceleration differs, from 8.5 in the first layer to 2.5 in the last,
// so the fan opens into seven arcs.
void XxperManHardDashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int SectorFireCount = 7;
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float ProjectileAcceleration = 1.5f;
    static constexpr float ProjectileAddAcceleration = 1;
    static constexpr Straight Ball{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 4,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    static constexpr float DashDuration = 1;
    static constexpr float DashSpeed = 12;
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        const std::vector<Vec2> fan = CentredFan(cast.AimFromCenter(), Fan);
        for (int i = 0; i < SectorFireCount; ++i) {
            Straight layer = Ball;
            layer.Acceleration =
                ProjectileAcceleration + ProjectileAddAcceleration * static_cast<float>(SectorFireCount - i);
            for (const Vec2 direction : fan)
                Fire(cast, layer, cast.Center(), direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        }
    });
}

// A pair every 0.5 s of the run, its end included: four pairs, the last where the run stops. A run that never found
// its way sends them nowhere.
void XxperManHardDashSplitObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    static constexpr float ProjectileFireDelay = 0.5f;
    static constexpr Splitting Star{.Type = AreaEffectType::XxperManHardSplitObject,
                                    .Radius = 0.6f,
                                    .Speed = 10,
                                    .Bounces = false,
                                    .AliveDistance = 10,
                                    .Shards = {.Amount = 8,
                                               .Radius = 0.3f,
                                               .Speed = 15,
                                               .Acceleration = 1,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 40,
                                               .RemovableBySpinBlade = true}};
    ChargeDroppingSplitters(
        skill,
        {.Speed = DashSpeed, .Duration = DashDuration, .Landing = "DashEnd_3", .ShotPeriod = ProjectileFireDelay},
        Star);
}

// Waves at 0, 0.5 and 1 s of the repeat, from the boss's middle as it stands then; the second is the mirror image of
// the others and turns clockwise. The boss goes on as it was.
void XxperManHardSpinAreaEffectAction(BossSkill& skill) {
    FireSpiralVolleys(skill, {.Count = 3,
                              .Period = 0.5f,
                              .Ring = {.Type = AreaEffectType::XxperManHardSpinObject,
                                       .Count = 8,
                                       .AttackRadius = 0.5f,
                                       .LifeTime = 15,
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 45,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0}},
                              .DamageRatio = 1});
}

void XxperManHardSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_Turret,
                         .Count = 1,
                         .HpWeight = 937.7f,
                         .AttackPowerWeight = 140,
                         .Strategy = MonsterAIType::TurretReflectionRangeAttackAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow XxperManHardBoss{
    .Name = "BossXxperManHard",
    .AIType = MonsterAIType::EarthGuardian_XxperManHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"XxperManHardDashSplitObjectAction", XxperManHardDashSplitObjectAction},
               {"XxperManHardSpinAreaEffectAction", XxperManHardSpinAreaEffectAction},
               {"XxperManHardDashSectorProjectileAction", XxperManHardDashSectorProjectileAction},
               {"XxperManHardSummonAction", XxperManHardSummonAction}}};

extern const BossRow DungeonXxperManHardBoss{
    .Name = "Dungeon_Boss_XxperManHard",
    .AIType = MonsterAIType::Dungeon_Boss_XxperManHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"XxperManHardDashSplitObjectAction", XxperManHardDashSplitObjectAction},
               {"XxperManHardSpinAreaEffectAction", XxperManHardSpinAreaEffectAction},
               {"XxperManHardDashSectorProjectileAction", XxperManHardDashSectorProjectileAction}}};

}  // namespace Vexel
