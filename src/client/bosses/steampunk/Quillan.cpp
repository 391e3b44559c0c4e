// Quillan: three dashes each closed by a fan of bolts, fans of spinning balls that bounce about the arena, a ring of
// ink balls that darken the sight of whoever they hit, a rain of lightning round the hero and an elite called in;
// his hard twin throws poison flasks round the hero and spirals out volleys of lightning balls instead.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/Summons.h"
#include "client/bosses/kit/attacks/Lightning.h"
#include "client/bosses/kit/attacks/SpiralVolleys.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/characters/StatusEffect.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// Three dashes of 15 units, each aimed anew in its first frame; as each run ends, seven bolts over 150° leave his
// centre for the hero's feet.
void QuillanDashSectorProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float DashCount = 3, DashSpeed = 15, DashDuration = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 150};
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_4",
                                   .Radius = 0.4f,
                                   .Speed = 15,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50,
                                   .HitChances = 1,
                                   .RemovableBySpinBlade = false};
    for (int i = 0; static_cast<float>(i) < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
        skill.After(run.End, [](Cast& cast) {
            const Vec2 from = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Bolt, from, direction, cast.RangeAttack() * DAMAGE_COEFFICIENT);
        });
    }
}

// After a wait of 0.75 s, one fan of three balls 20° apart on each of three swings, from the "fire" bone at the
// hero's feet; each spins, bounces off the arena's edges and vanishes on its first hit or after 8 s.
void QuillanSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float WaitDuration = 0.75f;
    static constexpr int FireCount = 3;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Reflecting Ball{.Type = AreaEffectType::QuillanReflectionObject,
                                     .Radius = 0.75f,
                                     .Speed = 15,
                                     .LifeTime = 8,
                                     .KnockBack = 0.1f,
                                     .RotateSpeed = 720};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", WaitDuration);
    const Span attack = skill.LoopTimes("SingleExecutionAction", FireCount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        const Vec2 from = cast.Bone("fire");
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Ball, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// A ring of ten ink balls from the "fire" bone, the first straight up, fixed in the world whatever the hero does; a
// ball that hits narrows its target's sight to a radius of 6 for 5 s.
void QuillanCircleProjectileAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int ProjectileAmount = 10;
    static constexpr float VisionRestrictionDuration = 5, VisionRadius = 6;
    static constexpr Straight InkBall{.Body = "Stages/Projectiles/QuillanInkBall",
                                      .Radius = 0.6f,
                                      .Speed = 12,
                                      .Acceleration = 1,
                                      .KnockBack = 0.1f,
                                      .AliveDistance = 50,
                                      .HitChances = 1,
                                      .RemovableBySpinBlade = false};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Bone("fire");
        for (const Vec2 direction : Ring({.Count = ProjectileAmount}))
            Fire(cast, InkBall, from, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                 HitRider([](Stage& stage, Character& hit) {
                     hit.StatusEffects().TryAddStatusEffect(stage, hit, StatusEffectType::VisionRestriction,
                                                            VisionRestrictionDuration, stage.Now(), VisionRadius, 0);
                 }));
    });
}

// Eighteen strikes of radius 1.5, one every 0.15 s, each within 10 units of where the hero's feet are at its moment
// and warned of for 3 s.
void QuillanLightningAction(BossSkill& skill) {
    RainLightning(skill, {.Ready = "SummonExecutionBegin",
                          .Repeat = "SummonExecutionRepeat",
                          .End = "SummonExecutionEnd",
                          .Count = 18,
                          .Delay = 0.15f,
                          .Radius = 1.5f,
                          .IndicatorTime = 3,
                          .Spread = 10,
                          .AroundFeet = true});
}

// Eight flasks, all marked and set out from the "fire" bone as the wind-up ends, leaving 0.1 s apart after a wait of
// 0.5 s; they land within 10 units of the hero's centre, a pool and a half apart where the disc has room, and leave
// pools of radius 2.5 for 5 s.
void QuillanPoisonBallAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float WaitingTime = 0.5f;
    static constexpr float AreaEffectDuration = 5;
    static constexpr float AreaEffectRadius = 2.5f;
    static constexpr int AreaEffectAmount = 8;
    static constexpr float ThrowDistance = 10;
    static constexpr float ThrowDelay = 0.1f;
    static constexpr int SpacingTries = 50;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", WaitingTime + ThrowDelay * AreaEffectAmount);
    skill.Play("PeriodicExecutionEnd");
    const Cast now = skill.Present();
    std::vector<Vec2> landings = SpacedInDisc(now.TargetCenter(), ThrowDistance, AreaEffectAmount,
                                              AreaEffectRadius * 1.5f, SpacingTries, now.Dice());
    skill.After(ready.End, [landings = std::move(landings)](Cast& cast) {
        const Vec2 from = cast.Bone("fire");
        for (std::size_t k = 0; k < landings.size(); ++k)
            CreatePoisonBall(cast.GetStage(), {.Owner = &cast.Owner(),
                                               .StartPosition = from,
                                               .EndPosition = landings[k],
                                               .WaitTime = WaitingTime + ThrowDelay * static_cast<float>(k),
                                               .AttackRadius = AreaEffectRadius,
                                               .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                               .AttackDuration = AreaEffectDuration});
    });
}

// Three volleys a second apart, each a ring of ten balls spiralling out from his centre at its moment; every odd
// volley is the mirror image of the even ones and turns the other way.
void QuillanSpinAreaEffectAction(BossSkill& skill) {
    FireSpiralVolleys(skill, {.Ready = "SummonExecutionBegin",
                              .Repeat = "SummonExecutionRepeat",
                              .End = "SummonExecutionEnd",
                              .Count = 3,
                              .Period = 1,
                              .Ring = {.Type = AreaEffectType::QuillanSpinObject,
                                       .Count = 10,
                                       .AttackRadius = 0.75f,
                                       .LifeTime = 10,
                                       .Spiral = {.StartRadius = 1,
                                                  .RadiusUpSpeed = 3,
                                                  .AngleUpSpeed = 45,
                                                  .RadiusUpAcceleration = 1,
                                                  .AngleUpAcceleration = 1,
                                                  .BodyRotatingSpeed = 0}},
                              .DamageRatio = 1});
}

// One elite Vauclair at a random point of the arena a second after the call, who summons in its turn.
void QuillanSummonAction(BossSkill& skill) {
    static constexpr float SummonTime = 1;
    static constexpr int SummonAmount = 1;
    static const SummonRecord Vauclair{.Type = CharacterType::Steampunk_EliteVauclair,
                                       .HpWeight = 300,
                                       .AttackPowerWeight = 415,
                                       .Strategy = MonsterAIType::EliteSummonAI,
                                       .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};
    SummonInArena(skill, Vauclair, SummonAmount, SummonTime);
}

}  // namespace

// The ring of ink balls is no strategy's, but stays a skill that can be started by name.
extern const SkillDefinition QuillanCircleProjectile{"QuillanCircleProjectileAction", QuillanCircleProjectileAction};

extern const BossRow QuillanBoss{
    .Name = "Steampunk_Quillan",
    .AIType = MonsterAIType::Steampunk_QuillanAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"QuillanDashSectorProjectileAction", QuillanDashSectorProjectileAction},
               {"QuillanLightningAction", QuillanLightningAction},
               {"QuillanSectorReflectionObjectAction", QuillanSectorReflectionObjectAction},
               {"QuillanSummonAction", QuillanSummonAction}}};

extern const BossRow QuillanHardBoss{
    .Name = "Steampunk_QuillanHard",
    .AIType = MonsterAIType::Steampunk_QuillanHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"QuillanDashSectorProjectileAction", QuillanDashSectorProjectileAction},
               {"QuillanSectorReflectionObjectAction", QuillanSectorReflectionObjectAction},
               {"QuillanPoisonBallAction", QuillanPoisonBallAction},
               {"QuillanSpinAreaEffectAction", QuillanSpinAreaEffectAction}}};

// Quillan of the dungeon calls nobody in.
extern const BossRow DungeonQuillanBoss{
    .Name = "Dungeon_Boss_Quillan",
    .AIType = MonsterAIType::Dungeon_Boss_QuillanAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.2f,
    .Skills = {{"QuillanDashSectorProjectileAction", QuillanDashSectorProjectileAction},
               {"QuillanLightningAction", QuillanLightningAction},
               {"QuillanSectorReflectionObjectAction", QuillanSectorReflectionObjectAction}}};

}  // namespace Vexel
