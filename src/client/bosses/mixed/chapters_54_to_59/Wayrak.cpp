// Wayrak of the mixed-era chapters: a tentacle spawner raised once as he first stands free, which strikes the nearest
// hero every three seconds for as long as he lives; his old dash; three fans of bouncing red slashes; and a wide fan of
// fireballs that burst into small ones.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BorrowedSkills.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/strikes/ClosestTargetSpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

extern const BossRow WayrakBoss;

namespace {

void WayrakDashProjectileAction(BossSkill& skill) {
    RunBorrowedSkill(skill, WayrakBoss, "WayrakDashProjectileAction");
}

// A fan at each loop's hit, aimed anew each time; the loop's length spaces them, so a clip of no length fires none. A
// fourth fan, one loop after the third, comes when the loop's hit is sooner than the finish is long; otherwise it
// would fall past the skill's end, and it is lost.
void EraMix_Boss_WayrakMultipleSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 3;
    static constexpr FanShape Fan{.Count = 3, .Sector = 90};
    static constexpr float ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting Slash{.Radius = 0.5f,
                                      .Speed = 6,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720,
                                      .Body = "Stages/Projectiles/RedSlashObject_Radius0_5"};
    skill.Play("attack03_ready");
    skill.Play("attack03_ready_idle");
    const Span attack = skill.LoopTimes("attack03_attack", AttackCount);
    skill.Play("attack03_end");
    const std::optional<float> period = skill.PositivePeriod(attack.Period, "the fan's loop");
    if (!period)
        return;
    skill.Every(
        {.First = attack.Hit(), .Duration = *period * AttackCount, .Period = *period, .IfLate = LateStep::Dropped},
        [](Cast& cast, int) {
            const Vec2 from = cast.Center();
            for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
                Fire(cast, Slash, from, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
        });
}

void EraMix_Boss_WayrakSectorReflectionSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 180};
    static constexpr float REFLECTIONOBJECT_DAMAGE_COEFFICIENT = 1, SPLITEDOBJECT_DAMAGE_COEFFICIENT = 1;
    static constexpr Splitting Fireball{.Radius = 1,
                                        .Speed = 10,
                                        .RotateSpeed = 0,
                                        .LifeTime = 8,
                                        .Bounces = true,
                                        .Shards = {.Amount = 8,
                                                   .Radius = 0.5f,
                                                   .Speed = 15,
                                                   .Acceleration = 1,
                                                   .KnockBack = 0.1f,
                                                   .AliveDistance = 50,
                                                   .RemovableBySpinBlade = true,
                                                   .Body = "Stages/Projectiles/FireBallSmall_Radius0_5"},
                                        .Body = "Stages/Projectiles/FireBall_Radius1"};
    skill.Play("attack02_ready");
    skill.Play("attack02_ready_idle");
    const Span attack = skill.Play("attack02_slash");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : CentredFan(cast.AimFrom(from), Fan))
            Fire(cast, Fireball, from, direction, cast.SpecialAttack() * REFLECTIONOBJECT_DAMAGE_COEFFICIENT,
                 cast.SpecialAttack() * SPLITEDOBJECT_DAMAGE_COEFFICIENT);
    });
}

// The spawner's damage is fixed as it is raised, halfway through the second clip.
void EraMix_Boss_WayrakSummonTentacleCreateObject(BossSkill& skill) {
    static constexpr float TentacleDamageRatio = 1, IndicatorDuration = 1, CreateInterval = 3, TentacleAttackRadius = 1;
    skill.Play("attack04_ready");
    const Span attack = skill.Play("attack04_idle");
    skill.Play("attack04_end");
    skill.After(attack.At(0.5f), [](Cast& cast) {
        CreateIntiTentacleCreateObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .Damage = cast.SpecialAttack() * TentacleDamageRatio,
                                                         .AttackRadius = TentacleAttackRadius,
                                                         .IndicatorDuration = IndicatorDuration,
                                                         .CreateInterval = CreateInterval});
    });
}

const SkillDefinition TentacleSpawner{"EraMix_Boss_WayrakSummonTentacleCreateObject",
                                      EraMix_Boss_WayrakSummonTentacleCreateObject};

}  // namespace

extern const BossRow EraMixWayrakBoss{.Name = "EraMix_Boss_Wayrak",
                                      .AIType = MonsterAIType::EraMix_Boss_WayrakAI,
                                      .Family = BossFamily::StaticList,
                                      .Skills = {{"WayrakDashProjectileAction", WayrakDashProjectileAction},
                                                 {"EraMix_Boss_WayrakSectorReflectionSplitObjectAction",
                                                  EraMix_Boss_WayrakSectorReflectionSplitObjectAction},
                                                 {"EraMix_Boss_WayrakMultipleSectorReflectionObjectAction",
                                                  EraMix_Boss_WayrakMultipleSectorReflectionObjectAction}},
                                      .Opening = &TentacleSpawner};

}  // namespace Vexel
