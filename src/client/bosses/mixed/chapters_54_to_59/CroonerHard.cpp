// The hard Crooner of the mixed-era chapters: a spiral of twenty rings of slow microphones, two charges with no
// warning, a shield that takes his next thirty hits, and his old fans of bouncing records.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/SecondSeriesSkills.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/characters/Shield.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void EraMix_Boss_CroonerHardMassiveCircleProjectileAction(BossSkill& skill) {
    static constexpr float FIRE_INTERVAL = 0.2f;
    static constexpr int FIRE_COUNT = 20;
    skill.Play("skill01_ready");
    const Span wait = skill.Play("skill01_ready_idle");
    skill.Loop("skill01_attack", FIRE_INTERVAL * FIRE_COUNT);
    skill.Play("skill01_end");
    FireRingSpiral(skill, wait.End,
                   {.Rings = FIRE_COUNT,
                    .Interval = FIRE_INTERVAL,
                    .AngleSpacing = 5,
                    .Amount = 15,
                    .Body = "Stages/Projectiles/MicrophoneRadius0_25",
                    .Speed = 4,
                    .Radius = 0.25f,
                    .DamageCoefficient = 0.5f});
}

// Each charge turns to the hero as its wind-up begins and takes its way once, at its first move, 16 units: a charge
// that starts on the hero has no way and stands still.
void EraMix_Boss_CroonerHardMultiDashAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 20, DASH_DURATION = 0.8f;
    for (const char* ready : {"skill03_ready", "skill03_ready2"})
        skill.Dash({.Speed = DASH_SPEED,
                    .Duration = DASH_DURATION,
                    .Ready = ready,
                    .Move = "skill03_dash",
                    .Landing = "skill03_end",
                    .Aim = DashAim::FirstMoveOnce,
                    .Warning = DashWarning::None,
                    .WarnsAtFirstFrame = true});
}

// The amount is set, not added: a shield with points left is topped up to thirty.
void EraMix_Boss_CroonerHardShieldAction(BossSkill& skill) {
    static constexpr float CREATE_SHIELD_TIME = 1;
    static constexpr int SHIELD_AMOUNT = 30;
    skill.Play("skill04_ready");
    const Span generate = skill.Stretch("skill04_summon", CREATE_SHIELD_TIME);
    skill.Play("skill04_end");
    skill.After(generate.End, [](Cast& cast) {
        Monster& boss = cast.Owner();
        if (!boss.GetShield())
            boss.CreateShield();
        boss.GetShield()->ChangeShieldAmount(SHIELD_AMOUNT);
    });
}

}  // namespace

extern const BossRow EraMixCroonerHardBoss{
    .Name = "EraMix_Boss_CroonerHard",
    .AIType = MonsterAIType::EraMix_Boss_CroonerHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_CroonerHardMassiveCircleProjectileAction", EraMix_Boss_CroonerHardMassiveCircleProjectileAction},
        {"EraMix_Boss_CroonerHardMultiDashAction", EraMix_Boss_CroonerHardMultiDashAction},
        {"EraMix_Boss_CroonerHardShieldAction", EraMix_Boss_CroonerHardShieldAction},
        {"CroonerSectorMultiReflectionObjectFireAction", CroonerSectorMultiReflectionObjectFireAction}}};

}  // namespace Vexel
