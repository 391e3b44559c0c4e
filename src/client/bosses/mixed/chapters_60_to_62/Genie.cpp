// The genie of the mixed-era chapters: a charge that ends in a ring of eight homing shots, his Arabian sand fields,
// a great stone that breaks into eight bouncing stones, a stone ball that bounces about leaving sand behind, and from
// his first idle moment six stone blades that circle him and shove away whoever they touch.
#include "client/bosses/arabian/ArabianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/EraMixBossBodies.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The ring leaves 2 out from where the run ended, outwards first, and curves back onto the hero.
void EraMix_Boss_GenieDashHomingProjectileAction(BossSkill& skill) {
    static constexpr float DashDuration = 1, DashSpeed = 18, CreateDistance = 2, HomingProjectileDamageRatio = 0.5f;
    static constexpr int CircleFireAmount = 8;
    static constexpr Homing Shot{.Body = "Stages/AreaEffects/Ruvovuru_Homing",
                                 .Radius = 0.6f,
                                 .Speed = 15,
                                 .HomingPower = 2,
                                 .LifeTime = 8,
                                 .HitChances = 1};
    const Span run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Shot, centre + direction * CreateDistance, direction,
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// The ball carries its own numbers and its sand.
void EraMix_Boss_GenieReflectionFollowUpObjectAction(BossSkill& skill) {
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeatd");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        CreateEraMixGenieReflectionFollowUpObject(cast.GetStage(),
                                                  {.Owner = &cast.Owner(),
                                                   .StartPosition = from,
                                                   .MovingDirection = (cast.TargetPos() - from).Normalized(),
                                                   .MoveRect = cast.Arena()});
    });
}

// The blades come as the middle clip ends and last until he dies.
void EraMix_Boss_GenieSpinBladeAction(BossSkill& skill) {
    static constexpr float SpinBladePushPower = 5, SpinBladeMaxRadius = 4;
    static constexpr const char* SpinBladeBodyPath = "Stages/Projectiles/Stone_Radius0_5";
    skill.Play("PrepareSingleExecutionBegin");
    const Span wait = skill.Play("PrepareSingleExecutionRepeatd");
    skill.Play("SingleExecutionEnd");
    skill.After(wait.End, [](Cast& cast) {
        SpinBladeRing stones = SixCirclingBlades(SpinBladeBodyPath, SpinBladeMaxRadius);
        stones.PushPower = SpinBladePushPower;
        CircleSpinBlades(cast, stones);
    });
}

// The great stone breaks on a hit, at a side of the arena or after 8 s of flight, into eight that bounce for 4 s.
void EraMix_Boss_GenieSplitReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, SplitObjectDamageratio = 0.5f;
    skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    const Span attack = skill.Play("PeriodicExecutionEnd");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        CreateSplitReflectionObject(cast.GetStage(),
                                    {.Body = {.Owner = &cast.Owner(),
                                              .ObjectRadius = 1,
                                              .StartPosition = from,
                                              .MovingDirection = (cast.TargetPos() - from).Normalized(),
                                              .MovingSpeed = 12,
                                              .Damage = cast.SpecialAttack() * SplitObjectDamageratio,
                                              .MoveRect = cast.Arena(),
                                              .BodyImagePath = "Stages/Projectiles/Stone_Radius1"},
                                     .AliveDistance = 96,
                                     .Bouncers = {.BodyPath = "Stages/Projectiles/Stone_Radius0_5",
                                                  .Amount = 8,
                                                  .Radius = 0.5f,
                                                  .Speed = 10,
                                                  .RotatingSpeed = 720,
                                                  .Damage = cast.SpecialAttack() * ReflectionObjectDamageRatio,
                                                  .KnockBackPower = 0.1f,
                                                  .LifeTime = 4}});
    });
}

const SkillDefinition SpinBlade{"EraMix_Boss_GenieSpinBladeAction", EraMix_Boss_GenieSpinBladeAction};

}  // namespace

extern const BossRow EraMixGenieBoss{
    .Name = "EraMix_Boss_Genie",
    .AIType = MonsterAIType::EraMix_Boss_GenieAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMix_Boss_GenieDashHomingProjectileAction", EraMix_Boss_GenieDashHomingProjectileAction},
               {"GenieMultiSandAreaEffectAction", GenieMultiSandAreaEffectAction},
               {"EraMix_Boss_GenieSplitReflectionObjectAction", EraMix_Boss_GenieSplitReflectionObjectAction},
               {"EraMix_Boss_GenieReflectionFollowUpObjectAction", EraMix_Boss_GenieReflectionFollowUpObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
