// WatchMan: a dash that throws a pair of bouncing dolls out to both sides of its line every half second, three fans
// of lightning bolts, and five engineers called in at random points of the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Summons.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Pairs at the start of the run and every half second up to its end, four in all, each first to the left of the
// run and then to its right.
void WatchManDashReflectionObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    static constexpr float ProjectileFireDelay = 0.5f;
    static constexpr Reflecting Doll{.Type = AreaEffectType::WatchManDollReflectionObject,
                                     .Radius = 0.4f,
                                     .Speed = 12,
                                     .LifeTime = 6,
                                     .KnockBack = 0.1f};
    skill.Dash({.Speed = DashSpeed,
                .Duration = DashDuration,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = ProjectileFireDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const float side : {90.0f, -90.0f})
                        Fire(cast, Doll, cast.Center(), direction.Rotated(side), cast.SpecialAttack() * 1);
                }});
}

// One fan of three, 20 degrees apart, on each of the three swings, aimed anew at the hero's feet.
void WatchManSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60,
                                   .HitChances = 1,
                                   .RemovableBySpinBlade = false};
    const Span attack = SingleExecution(skill, FireCount);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), {.Count = 3, .Sector = 60}))
            Fire(cast, Bolt, cast.Center(), direction, cast.RangeAttack() * 1);
    });
}

// Five engineers behind their shields, a second after the call.
void WatchManSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 5;
    static const SummonRecord Engineer{.Type = CharacterType::Steampunk_Engineer,
                                       .HpWeight = 180.31f,
                                       .AttackPowerWeight = 112.6f,
                                       .Strategy = MonsterAIType::ShieldRangeAttackAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Engineer, SummonAmount, SummonTime);
}

}  // namespace

extern const BossRow WatchManBoss{.Name = "Steampunk_WatchMan",
                                  .AIType = MonsterAIType::Steampunk_WatchManAI,
                                  .Family = BossFamily::StaticList,
                                  .Skills = {{"WatchManDashReflectionObjectAction", WatchManDashReflectionObjectAction},
                                             {"WatchManSectorProjectileAction", WatchManSectorProjectileAction},
                                             {"WatchManSummonAction", WatchManSummonAction}}};

}  // namespace Vexel
