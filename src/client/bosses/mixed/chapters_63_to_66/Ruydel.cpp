// Ruydel of the mixed-era chapters: a great fireball that bounces about the arena for 12 s spraying rings of small
// ones, three homing slashes, his old dash, and from his first idle moment a spawner of tentacles and six blades that
// circle him for as long as he lives.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/GreatFireball.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow RuydelBoss;

namespace {

// Thrown at the attack's hit; rings from the throw on.
void EraMix_Boss_RuydelFollowUpReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectSpeed = 8, ReflectionObjectLifeTime = 12, FireInterval = 1;
    skill.Play("attack01_ready");
    skill.Play("attack01_ready_idle");
    const Span attack = skill.Play("attack01");
    skill.After(attack.Hit(), [](Cast& cast) {
        ThrowGreatFireball(cast, {.Speed = ReflectionObjectSpeed,
                                  .LifeTime = ReflectionObjectLifeTime,
                                  .FirstRing = 0,
                                  .RingPeriod = FireInterval});
    });
}

// A slash at each of the attack's "hit1", "hit2" and "hit3", aimed from his centre at the hero's feet.
void EraMix_Boss_RuydelHomingObjectAction(BossSkill& skill) {
    static constexpr float HomingProjectileDamageRatio = 1;
    static constexpr Homing Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_5",
                                  .Radius = 0.5f,
                                  .Speed = 15,
                                  .HomingPower = 2,
                                  .LifeTime = 8,
                                  .HitChances = 1,
                                  .FacesItsWay = true};
    skill.Play("attack01_ready");
    skill.Play("attack01_ready_idle");
    const Span attack = skill.Play("attack02");
    for (const char* event : {"hit1", "hit2", "hit3"})
        skill.After(attack.Event(event), [](Cast& cast) {
            const Vec2 from = cast.Center();
            Fire(cast, Slash, from, (cast.TargetPos() - from).Normalized(),
                 cast.SpecialAttack() * HomingProjectileDamageRatio);
        });
}

void RuydelDashAction(BossSkill& skill) {
    RunBorrowedSkill(skill, RuydelBoss, "RuydelDashAction");
}

// Half a second into a second's pause: the spawner, which strikes at the nearest hero every 3 s, and the blades. Both
// keep the special attack power of this moment.
void EraMix_Boss_RuydelSummonTentacleCreatObjectAndSpinBladeAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1, TentacleDamageRatio = 1, IndicatorDuration = 1, CreateInterval = 3,
                           TentacleAttackRadius = 1;
    skill.Loop("idle", WaitDuration);
    skill.After(skill.Start() + WaitDuration * 0.5f, [](Cast& cast) {
        CreateWoodTentacleCreateObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Damage = cast.SpecialAttack() * TentacleDamageRatio,
                                                         .AttackRadius = TentacleAttackRadius,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .CreateInterval = CreateInterval});
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/TrickWarriorReflectionObject0_5", 4));
    });
}

const SkillDefinition TentacleAndSpinBlade{"EraMix_Boss_RuydelSummonTentacleCreatObjectAndSpinBladeAction",
                                           EraMix_Boss_RuydelSummonTentacleCreatObjectAndSpinBladeAction};

}  // namespace

extern const BossRow EraMixRuydelBoss{
    .Name = "EraMix_Boss_Ruydel",
    .AIType = MonsterAIType::EraMix_Boss_RuydelAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"RuydelDashAction", RuydelDashAction},
               {"EraMix_Boss_RuydelFollowUpReflectionObjectAction", EraMix_Boss_RuydelFollowUpReflectionObjectAction},
               {"EraMix_Boss_RuydelHomingObjectAction", EraMix_Boss_RuydelHomingObjectAction}},
    .Opening = &TentacleAndSpinBlade};

}  // namespace Vexel
