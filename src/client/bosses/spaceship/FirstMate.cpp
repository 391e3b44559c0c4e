// The first mate: a dash, two fans of bouncing mushrooms, eight homing thorns to either side of the hero from his
// gun arm, and two bosuns called in at random spots. His hard twin throws two big homing mushrooms instead of the fans.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

void FirstMateDashAction(BossSkill& skill) {
    Dash(skill, {.Speed = 15, .Duration = 1.2f});
}

// Two fans of three, each aimed anew at the hero's feet at its own strike.
void FirstMateSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr SectorReflection Volley{.Fan = {.Count = 3, .Sector = 100},
                                             .Body = {.Type = AreaEffectType::FirstMateReflectionObject,
                                                      .Radius = 1,
                                                      .Speed = 6,
                                                      .LifeTime = 10,
                                                      .KnockBack = 0.1f,
                                                      .RotateSpeed = 720},
                                             .DamageCoefficient = 1};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attacks[] = {skill.Play("skill02_attack"), skill.Play("skill02_attack2")};
    skill.Play("skill02_end");
    for (const Span& attack : attacks)
        skill.After(attack.Hit(),
                    [](Cast& cast) { FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center())); });
}

// He stops and turns to the hero; a thorn at each of eight strikes, 45° to the left of the aim, then to the right.
void FirstMateHomingProjectileAction(BossSkill& skill) {
    static constexpr int AttackCount = 8;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, ShotAngle = 45;
    static constexpr Homing Thorn{.Body = "Stages/Projectiles/PlantThornRadius0_25",
                                  .Radius = 0.25f,
                                  .Speed = 12,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1};
    const Cast now = skill.Present();
    skill.Owner().StopMovement();
    skill.Face(now.TargetPos() - now.Feet());
    skill.Play("skill03_ready");
    skill.Play("skill03_ready_idle");
    const Span attack = skill.LoopTimes("skill03_attack", AttackCount);
    skill.Play("skill03_end");
    skill.AtEachHit(attack, [](Cast& cast, int i) {
        const Vec2 muzzle = cast.Bone("3attack");
        Fire(cast, Thorn, muzzle, cast.AimFrom(muzzle).Rotated(i % 2 == 0 ? ShotAngle : -ShotAngle),
             cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

constexpr SummonRecord Bosun{.Type = CharacterType::Spaceship_EliteBosun,
                             .HpWeight = 1984,
                             .AttackPowerWeight = 250,
                             .Strategy = MonsterAIType::MeleeSummonOnDieAI,
                             .Smoke = "Stages/ETCEffects/SummonSmokeChapter3"};

void FirstMateSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 2;
    SummonAtRandomPoints(skill, {}, Bosun, SummonAmount);
}

// Two big mushrooms that bounce towards the hero off every wall: the first at the hero, the second straight away.
void FirstMateHardReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr ReflectingHoming Mushroom{.Type = AreaEffectType::FirstMateHardReflectionHomingObject,
                                               .Radius = 1.5f,
                                               .Speed = 8,
                                               .LifeTime = 12,
                                               .AttackPeriod = 0.5f};
    skill.Play("skill02_ready");
    skill.Play("skill02_ready_idle");
    const Span attack = skill.Play("skill02_attack");
    const Span attack2 = skill.Play("skill02_attack2");
    skill.Play("skill02_end");
    skill.After(attack.Hit(), [](Cast& cast) {
        Fire(cast, Mushroom, cast.Center(), cast.AimFrom(cast.Center()), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
    skill.After(attack2.Hit(), [](Cast& cast) {
        Fire(cast, Mushroom, cast.Center(), -cast.AimFrom(cast.Center()), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

void FirstMateHardSummonAction(BossSkill& skill) {
    static constexpr int SummonAmount = 2;
    SummonRecord bosun = Bosun;
    bosun.HpWeight = 1507.84f;
    bosun.Strategy = MonsterAIType::MeleeAttackAI;
    SummonAtRandomPoints(skill, {}, bosun, SummonAmount);
}

}  // namespace

extern const BossRow FirstMateBoss{
    .Name = "Spaceship_FirstMate",
    .AIType = MonsterAIType::Spaceship_FirstMateAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"FirstMateDashAction", FirstMateDashAction},
               {"FirstMateSectorReflectionObjectAction", FirstMateSectorReflectionObjectAction},
               {"FirstMateHomingProjectileAction", FirstMateHomingProjectileAction},
               {"FirstMateSummonAction", FirstMateSummonAction}}};

extern const BossRow FirstMateHardBoss{
    .Name = "Spaceship_FirstMateHard",
    .AIType = MonsterAIType::Spaceship_FirstMateHardAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"FirstMateDashAction", FirstMateDashAction},
               {"FirstMateHardReflectionHomingObjectAction", FirstMateHardReflectionHomingObjectAction},
               {"FirstMateHomingProjectileAction", FirstMateHomingProjectileAction},
               {"FirstMateHardSummonAction", FirstMateHardSummonAction}}};

}  // namespace Vexel
