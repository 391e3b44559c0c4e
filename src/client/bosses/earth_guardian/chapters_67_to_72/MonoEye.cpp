// The one-eyed boss: three blasts that follow the hero, a ring of twelve small homing balls, a charge that ends in a
// fan of three large ones, and two shielded elites called in. The one of the dungeon calls nobody in.
#include "client/bosses/earth_guardian/EarthGuardianSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"

namespace Vexel {
namespace {

// Each blast is warned for a second where the hero stands at its loop's hit, so a moving hero leaves three circles
// along his way.
void MonoEyeAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int AreaEffectAmount = 3;
    static constexpr float AreaEffectRadius = 2.5f;
    static constexpr float IndicatorDuration = 1;
    static constexpr Blast Explosion{.Radius = AreaEffectRadius, .Warning = IndicatorDuration};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction", AreaEffectAmount);
    skill.Play("SingleExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        Strike(cast, Explosion, cast.TargetPos(), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void MonoEyeCircleHomingProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int HomingProjectileAmount = 12;
    static constexpr Homing Ball{.Body = "Stages/Projectiles/LaserBallRadius0_3",
                                 .Radius = 0.35f,
                                 .Speed = 18,
                                 .HomingPower = 2,
                                 .LifeTime = 8,
                                 .HitChances = 1,
                                 .PictureRadius = 0.3f};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = HomingProjectileAmount}))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The fan leaves the boss's middle at the landing's hit, aimed at the hero's feet then: the middle ball straight at
// him, the others 30 degrees to either side.
void MonoEyeDashHomingProjectileAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr float DashDuration = 1.5f;
    static constexpr float DashSpeed = 15;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Homing Ball{.Body = "Stages/Projectiles/LaserBallRadius0_7",
                                 .Radius = 0.7f,
                                 .Speed = 12,
                                 .HomingPower = 2,
                                 .LifeTime = 8,
                                 .HitChances = 1};
    const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.After(run.End + skill.MeasureHit("DashEnd"), [](Cast& cast) {
        for (const Vec2 direction : CentredFan(cast.AimFromCenter(), Fan))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void MonoEyeSummonAction(BossSkill& skill) {
    CallSoldiers(skill, {.Type = CharacterType::EarthGuardian_Elite_MimikiriBouzu_2,
                         .Count = 2,
                         .HpWeight = 1094.64f,
                         .AttackPowerWeight = 123.53f,
                         .Strategy = MonsterAIType::ShieldEliteSummonAI,
                         .QueuesSignalEnd = true});
}

}  // namespace

extern const BossRow MonoEyeBoss{
    .Name = "EarthGuardian_MonoEye",
    .AIType = MonsterAIType::EarthGuardian_MonoEyeAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"MonoEyeAreaEffectAction", MonoEyeAreaEffectAction},
               {"MonoEyeCircleHomingProjectileAction", MonoEyeCircleHomingProjectileAction},
               {"MonoEyeDashHomingProjectileAction", MonoEyeDashHomingProjectileAction},
               {"MonoEyeSummonAction", MonoEyeSummonAction}}};

extern const BossRow DungeonMonoEyeBoss{
    .Name = "Dungeon_Boss_MonoEye",
    .AIType = MonsterAIType::Dungeon_Boss_MonoEyeAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.1f,
    .Skills = {{"MonoEyeAreaEffectAction", MonoEyeAreaEffectAction},
               {"MonoEyeCircleHomingProjectileAction", MonoEyeCircleHomingProjectileAction},
               {"MonoEyeDashHomingProjectileAction", MonoEyeDashHomingProjectileAction}}};

}  // namespace Vexel
