// The weightlifting giant of the mixed-era chapters: a shot-put barrage at every numbered hit of his throw, seven
// weight discs that burst into smaller ones, an elite shot-putter, and six discs that circle him for the rest of the
// fight from the moment he first stands free.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// A volley of three at each of "hit1" to "hit8", each volley aimed anew and each fireball turned at random within
// 60 degrees either way; an event the clip lacks fires at the clip's start.
void EraMix_WeightliftingGiantSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireAmount = 3;
    static constexpr float SectorAngle = 120, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr const char* HitEvents[] = {"hit1", "hit2", "hit3", "hit4", "hit5", "hit6", "hit7", "hit8"};
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_75",
                                       .Radius = 0.75f,
                                       .Speed = 15,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 50,
                                       .RemovableBySpinBlade = false};
    skill.Play("skill01_ready");
    skill.Play("skill01_ready_idle");
    const Span attack = skill.Play("skill01_attack");
    skill.Play("skill01_end");
    for (const char* hit : HitEvents)
        skill.After(attack.Event(hit), [](Cast& cast) {
            const Vec2 aim = (cast.TargetPos() - cast.Center()).Normalized();
            for (int i = 0; i < FireAmount; ++i)
                Fire(cast, Fireball, cast.Center(), Jitter(aim, SectorAngle / 2, cast.Dice()),
                     cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
}

// Seven discs 360 / 7 degrees apart from straight up; each bursts on a hit, at the arena's edge or after 21 units.
void EraMix_WeightliftingGiantCircleSplitObjectAction(BossSkill& skill) {
    static constexpr int FireAmount = 7;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr Splitting Disc{.Type = AreaEffectType::SplitObject,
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
                                    .Body = "Stages/Projectiles/FitnessDiscRedRadius1_5"};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = FireAmount}))
            Fire(cast, Disc, cast.Center(), direction, cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// Red and green discs by turns; the held clip counts one second whatever its length.
void EraMix_WeightliftingGiantSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", WaitDuration);
    skill.Play("SummonExecutionEnd");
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

const SkillDefinition SpinBlade{"EraMix_WeightliftingGiantSpinBladeAction", EraMix_WeightliftingGiantSpinBladeAction};

}  // namespace

extern const BossRow EraMixWeightliftingGiantBoss{
    .Name = "EraMix_WeightliftingGiant",
    .AIType = MonsterAIType::EraMix_Boss_WeightliftingGiantAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMix_WeightliftingGiantSectorProjectileAction", EraMix_WeightliftingGiantSectorProjectileAction},
               {"EraMix_WeightliftingGiantSummonAction", EraMix_WeightliftingGiantSummonAction},
               {"EraMix_WeightliftingGiantCircleSplitObjectAction", EraMix_WeightliftingGiantCircleSplitObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
