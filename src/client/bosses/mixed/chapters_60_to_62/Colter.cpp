// Colter of the mixed-era chapters: a dash that throws a homing boomerang every second of the run, two quick fans of
// seven bouncing boomerangs along one aim, two boomerangs that turn on the hero off the walls and fly home, a great
// boomerang that sheds rings of slashes for 12 s, and six stones that circle him from his first idle moment on.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/FirstSeriesSkills.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Three throws, the last as the run ends; each from his centre at the hero.
void EraMix_Boss_ColterDashReflectionHomingObjectAction(BossSkill& skill) {
    static constexpr float DashDuration = 2, DashSpeed = 15, FireInterval = 1,
                           ReflectionHomingAreaEffectDamageRatio = 1, ReflectionHomingAreaEffectRadius = 0.75f,
                           ReflectionHomingAreaEffectMoveSpeed = 10, ReflectionHomingAreaEffectRotateSpeed = 720,
                           ReflectionHomingAreaEffectAttackPeriod = 0.25f, ReflectionHomingAreaEffectLifeTime = 10;
    const Span run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
    skill.Every({.First = run.Start, .Duration = DashDuration, .Period = FireInterval}, [](Cast& cast, int) {
        const Vec2 from = cast.Center();
        Fire(cast,
             ReflectingHoming{.Body = "Stages/Projectiles/BoomerangRadius0_75",
                              .Radius = ReflectionHomingAreaEffectRadius,
                              .Speed = ReflectionHomingAreaEffectMoveSpeed,
                              .RotateSpeed = ReflectionHomingAreaEffectRotateSpeed,
                              .LifeTime = ReflectionHomingAreaEffectLifeTime,
                              .AttackPeriod = ReflectionHomingAreaEffectAttackPeriod},
             from, (cast.TargetPos() - from).Normalized(),
             cast.SpecialAttack() * ReflectionHomingAreaEffectDamageRatio);
    });
}

// The first fan fixes the aim; the second flies the same way wherever the hero has gone.
void EraMix_Boss_ColterMultipleSectorProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float FireInterval = 0.1f, ReflectionObjectDamageRatio = 1;
    static constexpr FanShape Fan{.Count = 7, .Sector = 120};
    static constexpr Reflecting Boomerang{.Radius = 0.75f,
                                          .Speed = 8,
                                          .LifeTime = 6,
                                          .KnockBack = 0.1f,
                                          .RotateSpeed = 720,
                                          .Body = "Stages/Projectiles/BoomerangRadius0_75"};
    const Span attack = SingleExecution(skill);
    auto fireDirection = std::make_shared<Vec2>();
    for (int i = 0; i < FireCount; ++i)
        skill.After(attack.Hit() + FireInterval * static_cast<float>(i), [fireDirection](Cast& cast) {
            const Vec2 from = cast.Center();
            if (fireDirection->SqrMagnitude() < 1e-10f)
                *fireDirection = (cast.TargetPos() - from).Normalized();
            for (const Vec2 direction : CentredFan(*fireDirection, Fan))
                Fire(cast, Boomerang, from, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
        });
}

// The attack clip plays once, straight into the close, but counts twice: the skill holds an attack clip's length
// after the close, and the second throw comes after the attack clip is over.
void EraMix_Boss_ColterReflectionHomingBoomernagObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 2;
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    static constexpr float ReflectionHomingBoomerangRadius = 1, ReflectionHomingBoomerangSpeed = 15,
                           ReflectionHomingBoomerangRotateSpeed = 720, ReflectionHomingBoomerangAttackPeriod = 0.25f;
    static constexpr int ReflectionHomingBoomerangReflectionCount = 3;
    static constexpr const char* ReflectionHomingBoomerangBodyPath = "Stages/Projectiles/BoomerangRadius1_0";
    static constexpr HomingBoomerang Boomerang{.Radius = ReflectionHomingBoomerangRadius,
                                               .Speed = ReflectionHomingBoomerangSpeed,
                                               .RotateSpeed = ReflectionHomingBoomerangRotateSpeed,
                                               .ReflectionCount = ReflectionHomingBoomerangReflectionCount,
                                               .AttackPeriod = ReflectionHomingBoomerangAttackPeriod,
                                               .Body = ReflectionHomingBoomerangBodyPath};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.Wait(attack.Length() * (FireCount - 1));
    for (int i = 0; i < FireCount; ++i)
        skill.After(attack.Hit() + attack.Length() * static_cast<float>(i), [](Cast& cast) {
            const Vec2 from = cast.Center();
            Throw(cast, Boomerang, from, (cast.TargetPos() - from).Normalized(),
                  cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio);
        });
}

// A ring of ten slashes from the great boomerang on its first frame and every second after while it lives.
void EraMix_Boss_ColterReflectionMultipleSplitObjectAction(BossSkill& skill) {
    static constexpr float SplitInterval = 1, ReflectionObjectDamageRatio = 1, ReflectionObjectSpeed = 6,
                           ReflectionObjectLifeTime = 12, ReflectionObjectRadius = 1, ReflectionObjectRotateSpeed = 720,
                           PROJECTILE_DAMAGE_COEFFICIENT = 0.2f;
    static constexpr int ReflectionObjectHitChances = 999, CircleFireAmount = 10;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                                    .Radius = 0.5f,
                                    .Speed = 12,
                                    .Acceleration = 0.1f,
                                    .KnockBack = 0.1f,
                                    .AliveDistance = 36,
                                    .RemovableBySpinBlade = false};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        auto& boomerang =
            Fire(cast,
                 BouncingMultiHit{.Body = "Stages/Projectiles/BoomerangRadius1_0",
                                  .Radius = ReflectionObjectRadius,
                                  .Speed = ReflectionObjectSpeed,
                                  .RotateSpeed = ReflectionObjectRotateSpeed,
                                  .LifeTime = ReflectionObjectLifeTime,
                                  .HitChances = ReflectionObjectHitChances},
                 from, (cast.TargetPos() - from).Normalized(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(
            cast, boomerang, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = SplitInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, Slash, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
    });
}

// Halfway through a second of standing, six stones that circle him counter-clockwise until he dies.
void EraMix_Boss_ColterSpinbladeAction(BossSkill& skill) {
    static constexpr float IdleDuration = 1, SpinBladeMaxRadius = 4;
    static constexpr const char* SpinBladeBodyPath = "Stages/Projectiles/Stone_Radius0_5";
    skill.Loop("idle", IdleDuration);
    skill.After(skill.Start() + IdleDuration * 0.5f,
                [](Cast& cast) { CircleSpinBlades(cast, SixCirclingBlades(SpinBladeBodyPath, SpinBladeMaxRadius)); });
}

const SkillDefinition SpinBlade{"EraMix_Boss_ColterSpinbladeAction", EraMix_Boss_ColterSpinbladeAction};

}  // namespace

extern const BossRow EraMixColterBoss{
    .Name = "EraMix_Boss_Colter",
    .AIType = MonsterAIType::EraMix_Boss_ColterAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2,
    .Skills = {{"EraMix_Boss_ColterReflectionMultipleSplitObjectAction",
                EraMix_Boss_ColterReflectionMultipleSplitObjectAction},
               {"EraMix_Boss_ColterReflectionHomingBoomernagObjectAction",
                EraMix_Boss_ColterReflectionHomingBoomernagObjectAction},
               {"EraMix_Boss_ColterDashReflectionHomingObjectAction",
                EraMix_Boss_ColterDashReflectionHomingObjectAction},
               {"EraMix_Boss_ColterMultipleSectorProjectileAction", EraMix_Boss_ColterMultipleSectorProjectileAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
