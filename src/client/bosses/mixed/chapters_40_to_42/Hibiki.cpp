// Hibiki of the mixed-era chapters: six fireballs that leave a trail of tentacle strikes, eight slashes that bend
// towards the hero, and a quick run of fans of bouncing slashes. Each skill winds up the same way.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The wind-up and the attack clip; the span of the attack.
Span WindUpAnd(BossSkill& skill, const char* attack) {
    skill.Play("attack01_02_ready");
    skill.Play("attack01_02_idle");
    return skill.Play(attack);
}

// A tentacle every 0.1 s under each fireball for as long as it could fly, until it is gone.
void EraMix_BossHibikiFollowUpAttackCircleProjectileAction(BossSkill& skill) {
    static constexpr TentacleTrail Trail{.Count = 6,
                                         .Shot = {.Body = "Stages/Projectiles/FireBall_Radius1",
                                                  .Radius = 1,
                                                  .Speed = 12,
                                                  .Acceleration = 1,
                                                  .KnockBack = 0.1f,
                                                  .AliveDistance = 50,
                                                  .RemovableBySpinBlade = false},
                                         .ShotDamageRatio = 1,
                                         .Tentacle = {.Radius = 2, .Delay = 0.5f, .IndicatorDuration = 0.5f},
                                         .Period = 0.1f,
                                         .TentacleDamageRatio = 0.5f};
    const Span attack = WindUpAnd(skill, "attack01");
    skill.After(attack.Hit(), [](Cast& cast) { FireTentacleTrails(cast, Trail); });
}

void EraMix_BossHibikiHomingObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 8;
    static constexpr float HomingProjectileDamageRatio = 1;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                  .Radius = 0.75f,
                                  .Speed = 10,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const Span attack = WindUpAnd(skill, "attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
            Fire(cast, Slash, cast.Center(), direction, cast.SpecialAttack() * HomingProjectileDamageRatio);
    });
}

// Up to seven fans 0.2 s apart, the end of the run included, all about the way the first one took; each from where
// his centre is then. The closing idle counts half a second whatever its length, so a swing whose hit comes late
// leaves the last fans past the skill's end, and they never come.
void EraMix_BossHibikiSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int SectorFireCount = 6;
    static constexpr float SectorFireInterval = 0.2f, IdleAnimationDuration = 0.5f, ReflectionObjectDamageRatio = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr Reflecting Slash{.Radius = 0.75f,
                                      .Speed = 10,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720,
                                      .Body = "Stages/Projectiles/RedSlashObject_Radius0_75"};
    const Span attack = WindUpAnd(skill, "attack02");
    skill.Play("idle");
    skill.SetLength(attack.End - skill.Start() + IdleAnimationDuration);
    auto fireDirection = std::make_shared<Vec2>();
    skill.Every({.First = attack.Hit(),
                 .Duration = SectorFireInterval * SectorFireCount,
                 .Period = SectorFireInterval,
                 .IfLate = LateStep::Dropped},
                [fireDirection](Cast& cast, int) {
                    if (fireDirection->SqrMagnitude() < 1e-10f)
                        *fireDirection = (cast.TargetPos() - cast.Center()).Normalized();
                    for (const Vec2 direction : CentredFan(*fireDirection, Fan))
                        Fire(cast, Slash, cast.Center(), direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
                });
}

}  // namespace

extern const BossRow EraMixHibikiBoss{
    .Name = "EraMix_Hibiki",
    .AIType = MonsterAIType::EraMix_BossHibikiAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"EraMix_BossHibikiHomingObjectAction", EraMix_BossHibikiHomingObjectAction},
               {"EraMix_BossHibikiFollowUpAttackCircleProjectileAction",
                EraMix_BossHibikiFollowUpAttackCircleProjectileAction},
               {"EraMix_BossHibikiSectorReflectionObjectAction", EraMix_BossHibikiSectorReflectionObjectAction}}};

}  // namespace Vexel
