// The hard weightlifting giant of the mixed-era chapters: the modern giant's bouncing weights, eight random fans of
// discs at the hero, seven great discs that burst into small ones, and the discs that circle him from the moment he
// first stands free.
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow WeightliftingGiantBoss;
extern const SkillDefinition EraMixWeightliftingGiantSpinBlade;

namespace {

void WeightliftingGiantReflectionObjectAction(BossSkill& skill) {
    RunBorrowedSkill(skill, WeightliftingGiantBoss, "WeightliftingGiantReflectionObjectAction");
}

// Eight fans of three discs at the hero, each disc within 60 degrees of him either way.
void EraMix_Boss_WeightliftingGiantHardSectorProjectileAction(BossSkill& skill) {
    RandomFansAtNumberedHits(skill, {.Clips = {"skill01_ready", "skill01_ready_idle", "skill01_attack", "skill01_end"},
                                     .Amount = 3,
                                     .Sector = 120,
                                     .Shot = {.Body = "Stages/Projectiles/FitnessDiscRedRadius0_75",
                                              .Radius = 0.75f,
                                              .Speed = 15,
                                              .Acceleration = 1,
                                              .KnockBack = 0,
                                              .AliveDistance = 50,
                                              .RemovableBySpinBlade = false},
                                     .DamageCoefficient = 1});
}

// Seven great discs from straight up; each bursts into eight slow ones on a hit, at the arena's edge or after 3 s.
void EraMix_Boss_WeightliftingGiantHardCircleSplitObjectAction(BossSkill& skill) {
    FireSplitDiscRing(skill, {.Clips = {"skill02_ready", "skill02_ready_idle", "skill02_attack", "skill02_end"},
                              .Amount = 7,
                              .Disc = {.Type = AreaEffectType::SplitObject,
                                       .Radius = 1.5f,
                                       .Speed = 7,
                                       .Bounces = false,
                                       .AliveDistance = 21,
                                       .Shards = {.Amount = 8,
                                                  .Radius = 0.5f,
                                                  .Speed = 7,
                                                  .Acceleration = 1,
                                                  .KnockBack = 0,
                                                  .AliveDistance = 28,
                                                  .RemovableBySpinBlade = false,
                                                  .Body = "Stages/Projectiles/FitnessDiscRadius0_5"},
                                       .Body = "Stages/Projectiles/FitnessDiscRedRadius1_5"},
                              .DamageCoefficient = 1,
                              .ShardDamageCoefficient = 0.2f});
}

}  // namespace

extern const BossRow EraMixWeightliftingGiantHardBoss{
    .Name = "EraMix_Boss_WeightliftingGiantHard",
    .AIType = MonsterAIType::EraMix_Boss_WeightliftingGiantHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"WeightliftingGiantReflectionObjectAction", WeightliftingGiantReflectionObjectAction},
               {"EraMix_Boss_WeightliftingGiantHardSectorProjectileAction",
                EraMix_Boss_WeightliftingGiantHardSectorProjectileAction},
               {"EraMix_Boss_WeightliftingGiantHardCircleSplitObjectAction",
                EraMix_Boss_WeightliftingGiantHardCircleSplitObjectAction}},
    .Opening = &EraMixWeightliftingGiantSpinBlade};

}  // namespace Vexel
