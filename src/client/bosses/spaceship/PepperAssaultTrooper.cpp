// The pepper assault trooper: four pepper boomerangs that turn on the hero off the walls and come home, a dash that
// ends in a burst of pepper bombs thrown about himself, and sixteen bombs thrown one after another round the hero.
// His hard twin runs faster and throws more, and fires lopsided fans of bouncing peppers in place of the boomerangs.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/spaceship/SpaceshipSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Thrown at the hero from his centre at the hits of the four attacks, which alternate between two swings.
void PepperAssaultTrooperBoomerangAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 4, ReflectionCount = 5;
    static constexpr float DAMAGE_COEFFICIENT = 1;
    const Span ready = skill.Play("skill01_ready");
    const Span wait = skill.Play("skill01_ready_idle");
    for (int i = 0; i < AreaEffectAmount / 2; ++i) {
        skill.Play("skill01_attack");
        skill.Play("skill01_attack2");
    }
    const Span end = skill.Play("skill01_end");
    const float attack = skill.Measure("skill01_attack");
    skill.SetLength(ready.Length() + wait.Length() + attack * AreaEffectAmount + end.Length());
    skill.Times({.First = wait.End + skill.MeasureHit("skill01_attack"),
                 .Count = AreaEffectAmount,
                 .Period = attack,
                 .Strict = true},
                [](Cast& cast, int) {
                    CreateReflectionHomingBoomerangObject(
                        cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                                   .Type = AreaEffectType::PepperAssaultTrooperBoomerangObject,
                                                   .Target = cast.LastTarget(),
                                                   .ObjectRadius = 0.7f,
                                                   .StartPosition = cast.Center(),
                                                   .MovingDirection = cast.AimFrom(cast.Center()),
                                                   .MovingSpeed = 12,
                                                   .RotatingSpeed = 720,
                                                   .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                   .MoveRect = cast.Arena()},
                                          .ReflectionCount = ReflectionCount,
                                          .AttackPeriod = 0.5f});
                });
}

// A bomb 0.1 s apart through the skill's last moments, each from his centre onto its own spot within 10 of it.
void DashThrowingPepperBombs(BossSkill& skill, float speed, bool warned, int amount) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectThrowDelay = 0.1f, AreaEffectCreateDistance = 10;
    static constexpr Lobbed Bomb{.Type = AreaEffectType::PepperAssaultExplosiveObject, .AttackRadius = 2, .Wait = 1};
    Dash(skill, {.Ready = "skill02_DashBegin",
                 .Move = "skill02_DashRepeat",
                 .End = "skill02_DashEnd",
                 .Speed = speed,
                 .Duration = 1,
                 .Warned = warned});
    const float end = skill.Cursor();
    skill.Times({.First = end - AreaEffectThrowDelay * static_cast<float>(amount),
                 .Count = amount,
                 .Period = AreaEffectThrowDelay,
                 .Strict = true},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    Throw(cast, Bomb, from,
                          PointInDisc(from, AreaEffectCreateDistance, DiscSpread::Uniform, cast.Dice()),
                          cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                });
}

void PepperAssaultTrooperDashAreaEffectAction(BossSkill& skill) {
    DashThrowingPepperBombs(skill, 15, true, 12);
}

void Spaceship_Boss_PepperAssaultTrooperHardDashAreaEffectAction(BossSkill& skill) {
    DashThrowingPepperBombs(skill, 18, false, 16);
}

// Sixteen bombs 0.1 s apart from the attack's start, from his centre onto spots round the hero.
void PepperAssaultTrooperMultipleRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 16;
    static constexpr float DAMAGE_COEFFICIENT = 1, AttackDelay = 0.1f, AreaEffectCreateDistance = 15;
    static constexpr Lobbed Bomb{.Type = AreaEffectType::PepperAssaultExplosiveObject, .AttackRadius = 2.5f, .Wait = 3};
    const Span ready = skill.Play("skill03_ready");
    skill.Loop("skill03_attack", AttackDelay * AreaEffectAmount);
    skill.Play("skill03_end");
    skill.Times(
        {.First = ready.End, .Count = AreaEffectAmount, .Period = AttackDelay, .Strict = true}, [](Cast& cast, int) {
            Throw(cast, Bomb, cast.Center(),
                  PointInDisc(cast.TargetCenter(), AreaEffectCreateDistance, DiscSpread::CentreHeavy, cast.Dice()),
                  cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Three lopsided fans of five small bouncing peppers, one at each attack loop's hit, aimed anew.
void Spaceship_Boss_PepperAssaultTrooperHardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int REFLECTION_OBJECT_FIRE_COUNT = 3;
    static constexpr SectorReflection Volley{.Fan = {.Count = 5, .Sector = 90},
                                             .Lopsided = true,
                                             .Body = {.Radius = 0.25f,
                                                      .Speed = 8,
                                                      .LifeTime = 10,
                                                      .RotateSpeed = 720,
                                                      .Body = "Stages/Projectiles/PepperRadius0_25"},
                                             .DamageCoefficient = 1};
    const Span attack = RepeatedStrikes(skill, {"skill01_ready", "skill01_ready_idle", "skill01_attack", "skill01_end"},
                                        REFLECTION_OBJECT_FIRE_COUNT);
    skill.AtEachHit(attack, [](Cast& cast, int) {
        FireSectorReflection(cast, Volley, cast.Center(), cast.AimFrom(cast.Center()));
    });
}

}  // namespace

extern const BossRow PepperAssaultTrooperBoss{
    .Name = "Spaceship_PepperAssaultTrooper",
    .AIType = MonsterAIType::Spaceship_PepperAssaultTrooperAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {
        {"PepperAssaultTrooperBoomerangAction", PepperAssaultTrooperBoomerangAction},
        {"PepperAssaultTrooperDashAreaEffectAction", PepperAssaultTrooperDashAreaEffectAction},
        {"PepperAssaultTrooperMultipleRandomAreaEffectAction", PepperAssaultTrooperMultipleRandomAreaEffectAction}}};

// The hard twin's bomb stream is the plain one under its own name.
extern const BossRow PepperAssaultTrooperHardBoss{
    .Name = "Spaceship_Boss_PepperAssaultTrooperHard",
    .AIType = MonsterAIType::Spaceship_Boss_PepperAssaultTrooperHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"Spaceship_Boss_PepperAssaultTrooperHardSectorReflectionObjectAction",
                Spaceship_Boss_PepperAssaultTrooperHardSectorReflectionObjectAction},
               {"Spaceship_Boss_PepperAssaultTrooperHardDashAreaEffectAction",
                Spaceship_Boss_PepperAssaultTrooperHardDashAreaEffectAction},
               {"Spaceship_Boss_PepperAssaultTrooperHardMultipleRandomAreaEffectAction",
                PepperAssaultTrooperMultipleRandomAreaEffectAction}}};

}  // namespace Vexel
