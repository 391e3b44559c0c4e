// Whiskerly: two quick runs, five sound waves streamed from his microphone that burst into rings of eight, a fan of
// five homing microphones turned at random off the hero, and ten fans called in all over the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void WhiskerlyMultiDashAction(BossSkill& skill) {
    TwoQuickDashes(skill);
}

// He stops and turns to the hero and draws one turn of up to 45 degrees for the whole fan: five microphones 36 degrees
// apart about the hero so turned.
void WhiskerlyHomingObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 180};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, RandomAngle = 45;
    static constexpr Homing Microphone{.Body = "Stages/Projectiles/MicrophoneRadius0_5",
                                       .Radius = 0.5f,
                                       .Speed = 10,
                                       .HomingPower = 1.5f,
                                       .LifeTime = 8,
                                       .HitChances = 1};
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    const float turn = now.Dice().Range(-RandomAngle, RandomAngle);
    skill.After(attack.Hit(), [turn](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter().Rotated(turn), Fan))
            Fire(cast, Microphone, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

void WhiskerlySummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 10;
    CallInAcrossTheArena(skill,
                         {.Type = CharacterType::Modern_FemaleAudience,
                          .HpWeight = 1127.84f,
                          .AttackPowerWeight = 220,
                          .Strategy = MonsterAIType::ShieldMeleeAI},
                         SummonAmount);
}

}  // namespace

// From the attack's start, a wave every 0.3 s at where the hero then stands; each bursts on a hit, at the arena's
// edge or after 30 units.
void WhiskerlyMultiSplitObjectAction(BossSkill& skill) {
    static constexpr int ProjectileFireCount = 5, SplitedProjectileAmount = 8;
    static constexpr float ProjectileFireDelay = 0.3f;
    static constexpr float SPLITOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Wave{.Type = AreaEffectType::WhiskerlySplitObject,
                                    .Radius = 0.9f,
                                    .Speed = 7,
                                    .Bounces = false,
                                    .AliveDistance = 30,
                                    .Shards = {.Amount = SplitedProjectileAmount,
                                               .Radius = 0.45f,
                                               .Speed = 10,
                                               .Acceleration = 1,
                                               .KnockBack = 0.1f,
                                               .AliveDistance = 100,
                                               .RemovableBySpinBlade = true}};
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.Loop("skill03_attack", ProjectileFireDelay * ProjectileFireCount);
    skill.Play("skill03_end");
    skill.Times({.First = attack.Start, .Count = ProjectileFireCount, .Period = ProjectileFireDelay, .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 microphone = cast.Bone("fire");
                    Fire(cast, Wave, microphone, cast.AimFrom(microphone),
                         cast.SpecialAttack() * SPLITOBJECT_DAMAGE_COEFFICIENT,
                         cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
                });
}

extern const BossRow WhiskerlyBoss{.Name = "Modern_Boss_Whiskerly",
                                   .AIType = MonsterAIType::Modern_WhiskerlyAI,
                                   .Family = BossFamily::StaticList,
                                   .Skills = {{"WhiskerlyMultiDashAction", WhiskerlyMultiDashAction},
                                              {"WhiskerlyMultiSplitObjectAction", WhiskerlyMultiSplitObjectAction},
                                              {"WhiskerlyHomingObjectAction", WhiskerlyHomingObjectAction},
                                              {"WhiskerlySummonAction", WhiskerlySummonAction}}};

}  // namespace Vexel
