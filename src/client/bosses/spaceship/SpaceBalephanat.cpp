// The space balephant: a double dash, a fan of five poison balls from his trunk that leave puddles where they end,
// and eight ice rocks round the hero. His hard twin ends his dash with a stamp that sends six lines of explosions
// out across the arena, lobs thirteen poison balls about himself, and throws one slow ball that leaves a trail.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// The first run winds up with the second wind-up clip, the second with the first.
void DoubleDash(BossSkill& skill, float speed, float duration, bool warned) {
    Dash(skill,
         {.Ready = "skill01_ready2", .Move = "skill01_dash01", .Speed = speed, .Duration = duration, .Warned = warned});
    Dash(skill,
         {.Ready = "skill01_ready", .Move = "skill01_dash02", .Speed = speed, .Duration = duration, .Warned = warned});
}

void SpaceBalephanatMultiDashAction(BossSkill& skill) {
    DoubleDash(skill, 15, 1, true);
}

// Leaves a puddle where it ends, on a hit or at the end of its flight.
void FirePoisonBall(Cast& cast, Vec2 from, Vec2 direction) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectRadius = 2, AreaEffectDuration = 5,
                           AreaEffectAttackPeriod = 0.5f;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBallRadius0_8",
                                   .Radius = 0.8f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 15,
                                   .RemovableBySpinBlade = false};
    Fire(cast, Ball, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT,
         [](Stage& stage, const RememberedBoss& boss, Vec2 end, float) {
             LayPoison(
                 stage, boss,
                 {.LifeTime = AreaEffectDuration, .TickPeriod = AreaEffectAttackPeriod, .Radius = AreaEffectRadius},
                 end, boss.SpecialAttack() * DAMAGE_COEFFICIENT);
         });
}

// Five balls over a fan of 120 from the "power" bone at the attack's hit; nothing while the hero is down.
void SpaceBalephanatSectorAreaEffectObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    skill.HoldWhileTargetDown();
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 trunk = cast.Bone("power");
        for (const Vec2 direction : CentredFan(cast.AimFrom(trunk), Fan))
            FirePoisonBall(cast, trunk, direction);
    });
}

// Eight rocks round the hero at the hit of the second clip, each warned of for 3 s.
void SpaceBalephanatRandomMultiAreaEffectObjectAction(BossSkill& skill) {
    static constexpr RockRain Rocks{.Amount = 8, .Radius = 2.5f, .Reach = 15, .Warning = 3, .DamageCoefficient = 1};
    skill.Play("skill03_ready");
    const Span attack = skill.Play("skill03_attack_end");
    skill.After(attack.Hit(), [](Cast& cast) { RockVolley(cast, Rocks); });
}

// A stamp on whoever stands within 2 of him, then six rays of fifty explosions 2 apart, from straight up, each 0.2 s
// after the one within it and warned of for 1.5 s.
void StampWithRaysOfExplosions(Cast& cast) {
    static constexpr float IMPACT_ATTACK_RADIUS = 2, EXPLOSION_ATTACK_RADIUS = 1.5f, EXPLOSION_DAMAGE_COEFFICIENT = 1,
                           EXPLOSION_INDICATOR_DURATION = 1.5f, EXPLOSION_LINEAR_CHAIN_INTERVAL = 0.2f,
                           EXPLOSION_LINEAR_CHAIN_DISTANCE = 2;
    static constexpr int EXPLOSION_AMOUNT = 6, EXPLOSION_LINEAR_CHAIN_COUNT = 50;
    const Vec2 centre = cast.Feet();
    CombatSystem::CharacterSet hit;
    CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(centre, IMPACT_ATTACK_RADIUS), cast.Owner(),
                                  {.Damage = cast.SpecialAttack(),
                                   .KnockBackPivot = centre,
                                   .HittedCharacterCollector = &hit,
                                   .ExceptedCharacters = &hit});
    for (const Vec2 ray : Ring({.Count = EXPLOSION_AMOUNT}))
        for (int j = 0; j < EXPLOSION_LINEAR_CHAIN_COUNT; ++j)
            Strike(cast,
                   {.Radius = EXPLOSION_ATTACK_RADIUS,
                    .Warning = EXPLOSION_INDICATOR_DURATION,
                    .Delay = EXPLOSION_LINEAR_CHAIN_INTERVAL * static_cast<float>(j),
                    .ParticleScale = EXPLOSION_ATTACK_RADIUS},
                   centre + ray * (EXPLOSION_LINEAR_CHAIN_DISTANCE * static_cast<float>(j + 1)),
                   cast.SpecialAttack() * EXPLOSION_DAMAGE_COEFFICIENT);
}

// The stamp comes as long after the second run's start as its clip lasts, whatever the run's own time: a run clip
// longer than the run and the close together puts it past the skill's end, and there is no stamp.
void Spaceship_Boss_BalephanatHardMultiDashAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 20, DASH_DURATION = 0.5f;
    DoubleDash(skill, DASH_SPEED, DASH_DURATION, false);
    const float stampAt =
        skill.Cursor() - skill.Measure("skill01_end") - DASH_DURATION + skill.Measure("skill01_dash02");
    skill.After(stampAt, StampWithRaysOfExplosions, LateStep::Dropped);
}

void Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction(BossSkill& skill) {
    LobPoisonBalls(skill, "slash");
}

// One great ball from the trunk through everyone in its way, laying a puddle every 0.1 s of its flight.
void Spaceship_Boss_BalephanatHardFollowUpProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, POISON_CREATE_INTERVAL = 0.1f,
                           POISON_DAMAGE_COEFFICIENT = 1, POISON_ATTACK_RADIUS = 2, POISON_LIFE_TIME = 8,
                           POISON_ATTACK_PERIOD = 0.5f, PROJECTILE_SPEED = 12, PROJECTILE_ALIVE_DISTANCE = 40;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBall",
                                   .Radius = 2,
                                   .Speed = PROJECTILE_SPEED,
                                   .Acceleration = 1,
                                   .AliveDistance = PROJECTILE_ALIVE_DISTANCE,
                                   .HitChances = 9999,
                                   .RemovableBySpinBlade = false};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 trunk = cast.Bone("power");
        ProjectileObject& ball =
            Fire(cast, Ball, trunk, cast.AimFrom(trunk), cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        RideEveryRemembering(
            cast, ball,
            {.First = cast.Now,
             .Duration = PROJECTILE_ALIVE_DISTANCE / PROJECTILE_SPEED,
             .Period = POISON_CREATE_INTERVAL},
            [](Stage& stage, const RememberedBoss& boss, Vec2 position) {
                LayPoison(
                    stage, boss,
                    {.LifeTime = POISON_LIFE_TIME, .TickPeriod = POISON_ATTACK_PERIOD, .Radius = POISON_ATTACK_RADIUS},
                    position, boss.SpecialAttack() * POISON_DAMAGE_COEFFICIENT);
            });
    });
}

}  // namespace

extern const BossRow SpaceBalephanatBoss{
    .Name = "Spaceship_SpaceBalephanat",
    .AIType = MonsterAIType::Spaceship_SpaceBalephantAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"SpaceBalephanatMultiDashAction", SpaceBalephanatMultiDashAction},
               {"SpaceBalephanatSectorAreaEffectObjectAction", SpaceBalephanatSectorAreaEffectObjectAction},
               {"SpaceBalephanatRandomMultiAreaEffectObjectAction", SpaceBalephanatRandomMultiAreaEffectObjectAction}}};

extern const BossRow SpaceBalephantHardBoss{
    .Name = "Spaceship_Boss_SpaceBalephantHard",
    .AIType = MonsterAIType::Spaceship_Boss_SpaceBalephantHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction",
                Spaceship_Boss_BalephanatHardParabolicPoisonObjectAction},
               {"Spaceship_Boss_BalephanatHardMultiDashAction", Spaceship_Boss_BalephanatHardMultiDashAction},
               {"Spaceship_Boss_BalephanatHardFollowUpProjectileAction",
                Spaceship_Boss_BalephanatHardFollowUpProjectileAction}}};

}  // namespace Vexel
