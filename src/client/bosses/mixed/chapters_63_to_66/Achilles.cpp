// Achilles of the mixed-era chapters: great shields thrown at the hero in quick succession that bounce about the
// arena, volleys of ten fireballs in random directions under a blaze, two charges wrapped in a blaze that travels with
// him, and six blades that circle him from his first idle moment.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* EffectPath = "Stages/SkillEffects/Troy_BossAchillesEffect";

// The blaze, taken as the skill begins and given back however it ends, facing his way.
Engine::Rig& HoldBlaze(BossSkill& skill) {
    Engine::Node& effect = skill.Hold(EffectPath);
    effect.SetLocalScale(1.2f);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.ScaleX = static_cast<SkeletalMonsterAnimationController&>(skill.Owner().AnimationController()).Body().ScaleX;
    return rig;
}

// From a tenth of a second into the throw, a shield every 0.24 s while the sum stays within 0.72 s: four in all, each
// aimed anew from his centre at the hero's feet.
void EraMix_BossAchillesBigReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr float FireInterval = 0.24f, ReflectionObjectDamageRatio = 1;
    static constexpr Reflecting Shield{.Radius = 1.5f,
                                       .Speed = 8,
                                       .LifeTime = 12,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 720,
                                       .Body = "Stages/Projectiles/EdmarrShieldRadius1_5"};
    skill.Play("PrepareSingleExecutionBegin");
    const Span wait = skill.Play("PrepareSingleExecutionRepeat");
    skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.Every(
        {.First = wait.End + 0.1f, .Duration = FireInterval * FireCount, .Period = FireInterval}, [](Cast& cast, int) {
            Fire(cast, Shield, cast.Center(), cast.AimFromCenter(), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        });
}

// Volleys every 0.15 s from the wind-up's end through 2.25 s, each from where he stands; the blaze stays where he
// stood as the skill began.
void EraMix_BossAchillesCircleProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 15, CircleFireAmount = 10;
    static constexpr float FireInterval = 0.15f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Fireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_75",
                                       .Radius = 0.75f,
                                       .Speed = 12,
                                       .Acceleration = 1,
                                       .KnockBack = 0.1f,
                                       .AliveDistance = 100,
                                       .RemovableBySpinBlade = false};
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", FireInterval * FireCount);
    skill.Play("PeriodicExecutionEnd");
    Engine::Rig& blaze = HoldBlaze(skill);
    blaze.GetNode().SetActive(true);
    blaze.GetNode().SetPosition(skill.Owner().Pos());
    blaze.SetEmptyAnimation(0);
    blaze.AddAnimation(0, "attack02_eff", true, ready.Length());
    blaze.AddEmptyAnimation(0, 0, FireInterval * FireCount);
    skill.Every({.First = ready.End, .Duration = FireInterval * FireCount, .Period = FireInterval},
                [](Cast& cast, int) {
                    const Vec2 from = cast.Center();
                    for (int i = 0; i < CircleFireAmount; ++i)
                        Fire(cast, Fireball, from, Vec2{0, 1}.Rotated(cast.Dice().Range(0.0f, 360.0f)),
                             cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

// Each charge's blaze starts on its first frame and goes with him every frame of it.
void EraMix_BossAchillesMultiDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 18, DashDuration = 0.5f;
    Engine::Rig& blaze = HoldBlaze(skill);
    blaze.GetNode().SetActive(false);
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
        skill.After(run.Start, [&blaze](Cast& cast) {
            blaze.GetNode().SetActive(true);
            blaze.ScaleX =
                static_cast<SkeletalMonsterAnimationController&>(cast.Owner().AnimationController()).Body().ScaleX;
            blaze.SetAnimation(0, "attack03_eff", true);
            blaze.AddEmptyAnimation(0, 0, DashDuration);
        });
        skill.During({.Start = run.Start, .End = run.End},
                     [&blaze](Cast& cast) { blaze.GetNode().SetPosition(cast.Feet()); });
    }
}

// The blades come a quarter second into the held pose; the skill lasts the pose's own length.
void EraMix_BossAchillesSpinBladeAction(BossSkill& skill) {
    static constexpr float AttackDuration = 0.5f;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    const float attack = skill.Measure("PeriodicExecutionRepeat");
    skill.Loop("PeriodicExecutionRepeat", AttackDuration);
    const Span end = skill.Play("PeriodicExecutionEnd");
    skill.SetLength(ready.Length() + attack + end.Length());
    skill.After(ready.End + AttackDuration * 0.5f, [](Cast& cast) {
        CircleSpinBlades(cast, SixCirclingBlades("Stages/Projectiles/TrickWarriorReflectionObject0_5", 3.5f));
    });
}

const SkillDefinition SpinBlade{"EraMix_BossAchillesSpinBladeAction", EraMix_BossAchillesSpinBladeAction};

}  // namespace

extern const BossRow EraMixAchillesBoss{
    .Name = "EraMix_Achilles",
    .AIType = MonsterAIType::EraMix_BossAchillesAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossAchillesCircleProjectileAction", EraMix_BossAchillesCircleProjectileAction},
               {"EraMix_BossAchillesMultiDashAction", EraMix_BossAchillesMultiDashAction},
               {"EraMix_BossAchillesBigReflectionObjectAction", EraMix_BossAchillesBigReflectionObjectAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
