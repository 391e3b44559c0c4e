// The weightlifting giant of the mixed-era chapters: a shot-put barrage at every numbered hit of his throw, seven
// weight discs that burst into smaller ones, an elite shot-putter, and six discs that circle him for the rest of the
// fight from the moment he first stands free.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A volley of three at each numbered hit of the throw, each fireball within 60 degrees of the hero either way.
void EraMix_WeightliftingGiantSectorProjectileAction(BossSkill& skill) {
    RandomFansAtNumberedHits(skill, {.Clips = {"skill01_ready", "skill01_ready_idle", "skill01_attack", "skill01_end"},
                                     .Amount = 3,
                                     .Sector = 120,
                                     .Shot = {.Body = "Stages/Projectiles/FireBallSmall_Radius0_75",
                                              .Radius = 0.75f,
                                              .Speed = 15,
                                              .Acceleration = 1,
                                              .KnockBack = 0.1f,
                                              .AliveDistance = 50,
                                              .RemovableBySpinBlade = false},
                                     .DamageCoefficient = 1});
}

// Seven discs 360 / 7 degrees apart from straight up; each bursts on a hit, at the arena's edge or after 21 units.
void EraMix_WeightliftingGiantCircleSplitObjectAction(BossSkill& skill) {
    FireSplitDiscRing(skill, {.Clips = {"skill02_ready", "skill02_ready_idle", "skill02_attack", "skill02_end"},
                              .Amount = 7,
                              .Disc = {.Type = AreaEffectType::SplitObject,
                                       .Radius = 1.5f,
                                       .Speed = 7,
                                       .Bounces = false,
                                       .AliveDistance = 21,
                                       .Shards = {.Amount = 8,
                                                  .Radius = 0.5f,
                                                  .Speed = 14,
                                                  .Acceleration = 1,
                                                  .KnockBack = 0.1f,
                                                  .AliveDistance = 120,
                                                  .RemovableBySpinBlade = true,
                                                  .Body = "Stages/Projectiles/FitnessDiscRadius0_5"},
                                       .Body = "Stages/Projectiles/FitnessDiscRedRadius1_5"},
                              .DamageCoefficient = 1,
                              .ShardDamageCoefficient = 0.2f});
}

// Red and green discs by turns. The held clip plays once, the end clip straight after it, but the skill counts one
// second for it whatever its length.
void EraMix_WeightliftingGiantSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Play("SummonExecutionRepeat");
    const Span end = skill.Play("SummonExecutionEnd");
    skill.SetLength(ready.Length() + WaitDuration + end.Length());
    skill.After(ready.End + WaitDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, {.Count = 6,
                                .Body = "Stages/Projectiles/FitnessDiscRedRadius0_5",
                                .OddBody = "Stages/Projectiles/FitnessDiscRadius0_5",
                                .DamageRatio = 1,
                                .AttackRadius = 0.5f,
                                .Spiral = {.StartRadius = 1,
                                           .RadiusUpSpeed = 3,
                                           .AngleUpSpeed = 45,
                                           .RadiusUpAcceleration = 1,
                                           .AngleUpAcceleration = 1,
                                           .BodyRotatingSpeed = 0,
                                           .MaxRadius = 3,
                                           .MaxRadiusUpSpeed = 10,
                                           .MaxAngleUpSpeed = 180}});
    });
}

void EraMix_WeightliftingGiantSummonAction(BossSkill& skill) {
    CallIn(skill, {.Type = CharacterType::EraMix_EliteShotPutAthlete,
                   .Amount = 1,
                   .HpWeight = 2403,
                   .AttackPowerWeight = 337.5f,
                   .Strategy = MonsterAIType::EliteReflectionRangeAttackAndSummonerAI});
}

}  // namespace

// Also the hard giant's opening.
extern const SkillDefinition EraMixWeightliftingGiantSpinBlade{"EraMix_WeightliftingGiantSpinBladeAction",
                                                               EraMix_WeightliftingGiantSpinBladeAction};

extern const BossRow EraMixWeightliftingGiantBoss{
    .Name = "EraMix_WeightliftingGiant",
    .AIType = MonsterAIType::EraMix_Boss_WeightliftingGiantAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMix_WeightliftingGiantSectorProjectileAction", EraMix_WeightliftingGiantSectorProjectileAction},
               {"EraMix_WeightliftingGiantSummonAction", EraMix_WeightliftingGiantSummonAction},
               {"EraMix_WeightliftingGiantCircleSplitObjectAction", EraMix_WeightliftingGiantCircleSplitObjectAction}},
    .Opening = &EraMixWeightliftingGiantSpinBlade};

}  // namespace Vexel
