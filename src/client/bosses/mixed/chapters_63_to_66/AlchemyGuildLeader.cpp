// The alchemy guild leader of the mixed-era chapters and his hard self: three homing boomerangs that bounce off the
// edges three times and fly home, two quick charges, lightning on spread-out points of the arena that bursts into
// rings of bolts, and a fan of poison potions that leave pools where they stop.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/steampunk/PotionFan.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// One boomerang at the hit of each of the three throws, aimed anew from his centre at the hero's feet.
void EraMix_Boss_AlchemyGuildLeaderBoomerangAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 3;
    static constexpr float REFLECTION_HOMING_BOOMERANG_DAMAGE_RATIO = 1;
    static constexpr HomingBoomerang Boomerang{.Radius = 0.5f,
                                               .Speed = 15,
                                               .RotateSpeed = 0,
                                               .ReflectionCount = 3,
                                               .AttackPeriod = 0.25f,
                                               .Body = "Stages/Projectiles/SpeciMenProjectile"};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span throws = skill.LoopTimes("SingleExecutionAction", FIRE_COUNT);
    skill.Play("SingleExecutionEnd");
    skill.Times({.First = throws.Hit(), .Count = FIRE_COUNT, .Period = throws.Period, .Strict = true},
                [](Cast& cast, int) {
                    Throw(cast, Boomerang, cast.Center(), cast.AimFromCenter(),
                          cast.SpecialAttack() * REFLECTION_HOMING_BOOMERANG_DAMAGE_RATIO);
                });
}

// Two charges of 0.4 s at 20, each warned through its own wind-up and aimed on its own first frame.
void EraMix_Boss_AlchemyGuildLeaderDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 20, DashDuration = 0.4f;
    for (int i = 0; i < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

// Strikes on points chosen as the skill begins, all raised halfway through the cast; each bursts into six bolts as
// its warning ends, whether the skill still runs or not.
void RandomLightning(BossSkill& skill, int areaEffectAmount, float indicatorDuration) {
    static constexpr float AttackAnimationDuration = 1, AreaEffectDamageRatio = 1, AreaEffectRadius = 2, Delay = 0,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.5f;
    static constexpr int CircleFireAmount = 6;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .RemovableBySpinBlade = false};
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    std::vector<Vec2> hitPositions = DropPositions(skill.Present(), areaEffectAmount, AreaEffectRadius);
    skill.After(ready.End + AttackAnimationDuration * 0.5f,
                [hitPositions = std::move(hitPositions), indicatorDuration](Cast& cast) {
                    for (const Vec2 position : hitPositions) {
                        auto& strike = CreateZeusLightningAreaEffectObject(
                            cast.GetStage(), {.Owner = &cast.Owner(),
                                              .AttackPosition = position,
                                              .AttackRadius = AreaEffectRadius,
                                              .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                              .Delay = Delay,
                                              .IndicatorTime = indicatorDuration});
                        RideAtRemembering(cast, strike, {cast.Now + Delay + indicatorDuration},
                                          [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                              for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                                  Fire(stage, boss, Bolt, at, direction,
                                                       boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                                          });
                    }
                });
}

// Eight strikes warned for 6 s.
void EraMix_Boss_AlchemyGuildLeaderRandomLightningAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 8;
    static constexpr float IndicatorDuration = 6;
    RandomLightning(skill, AreaEffectAmount, IndicatorDuration);
}

// Ten strikes warned for 3 s.
void EraMix_Boss_AlchemyGuildLeaderHardRandomLightningAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 10;
    static constexpr float IndicatorDuration = 3;
    RandomLightning(skill, AreaEffectAmount, IndicatorDuration);
}

// His steampunk self's fan of potions: they stop after 12 units and their pools bite for 5 s.
void AlchemyGuildLeaderSectorPoisonPotionFireAction(BossSkill& skill) {
    FirePotionFan(skill, {.AliveDistance = 12, .AreaEffectLifeTime = 5});
}

// The hard one's potions stop after 9 units, and their pools bite for 6.5 s.
void EraMix_Boss_AlchemyGuildLeaderHardSectorPoisonPotionFireAction(BossSkill& skill) {
    FirePotionFan(skill, {.AliveDistance = 9, .AreaEffectLifeTime = 6.5f});
}

}  // namespace

extern const BossRow EraMixAlchemyGuildLeaderBoss{
    .Name = "EraMix_Boss_AlchemyGuildLeader",
    .AIType = MonsterAIType::EraMix_Boss_AlchemyGuildLeaderAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {
        {"EraMix_Boss_AlchemyGuildLeaderDashAction", EraMix_Boss_AlchemyGuildLeaderDashAction},
        {"EraMix_Boss_AlchemyGuildLeaderRandomLightningAction", EraMix_Boss_AlchemyGuildLeaderRandomLightningAction},
        {"EraMix_Boss_AlchemyGuildLeaderBoomerangAction", EraMix_Boss_AlchemyGuildLeaderBoomerangAction},
        {"AlchemyGuildLeaderSectorPoisonPotionFireAction", AlchemyGuildLeaderSectorPoisonPotionFireAction}}};

extern const BossRow EraMixAlchemyGuildLeaderHardBoss{
    .Name = "EraMix_Boss_AlchemyGuildLeaderHard",
    .AIType = MonsterAIType::EraMix_Boss_AlchemyGuildLeaderHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"EraMix_Boss_AlchemyGuildLeaderDashAction", EraMix_Boss_AlchemyGuildLeaderDashAction},
               {"EraMix_Boss_AlchemyGuildLeaderHardRandomLightningAction",
                EraMix_Boss_AlchemyGuildLeaderHardRandomLightningAction},
               {"EraMix_Boss_AlchemyGuildLeaderBoomerangAction", EraMix_Boss_AlchemyGuildLeaderBoomerangAction},
               {"EraMix_Boss_AlchemyGuildLeaderHardSectorPoisonPotionFireAction",
                EraMix_Boss_AlchemyGuildLeaderHardSectorPoisonPotionFireAction}}};

}  // namespace Vexel
