// Achilles of the hard era whirls under his slash and hurls dark slashes every way, dashes twice at the hero, and
// throws three fans of bouncing slashes. At 60 % of his hit points he turns enraged: more, bigger and harder
// slashes, and longer dashes that cut everything around him as he runs.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/characters/MonsterAnimationController.h"
#include "client/stage/characters/TargetAreas.h"
#include "client/stage/monsters/Monster.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

constexpr const char* EffectPath = "Stages/SkillEffects/Troy_BossAchillesEffect";
constexpr float EffectScale = 1.2f;

// The effect faces the way the boss's body does.
void FaceAsBoss(Engine::Node& effect, const Monster& owner) {
    const float side = owner.AnimationController().IsFlippedX() ? -1.0f : 1.0f;
    effect.SetLocalScale({side * EffectScale, EffectScale});
}

struct Whirl {
    int Amount = 0;
    float DamageCoefficient = 0;
    Straight Slash;
};

// Sixteen volleys 0.15 s apart while he whirls, each of slashes in directions drawn one by one.
void WhirlOfSlashes(BossSkill& skill, const Whirl& whirl) {
    static constexpr int FireCount = 15;
    static constexpr float FireInterval = 0.15f;
    const float hold = FireInterval * FireCount;
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Loop("PeriodicExecutionRepeat", hold);
    skill.Play("PeriodicExecutionEnd");

    // The slash effect stays where he stood as the skill began, and shows while he whirls.
    Engine::Node& effect = skill.Hold(EffectPath);
    FaceAsBoss(effect, skill.Owner());
    effect.SetPosition(skill.Owner().Pos());
    effect.SetActive(true);
    auto& rig = effect.GetComponent<Engine::Rig>();
    rig.SetEmptyAnimation(0, 0);
    rig.AddAnimation(0, "attack02_eff", true, ready.Length());
    rig.AddEmptyAnimation(0, 0, hold);

    skill.Every({.First = ready.End, .Duration = hold, .Period = FireInterval}, [whirl](Cast& cast, int) {
        for (int i = 0; i < whirl.Amount; ++i)
            Fire(cast, whirl.Slash, cast.Center(), Vec2::Up.Rotated(cast.Dice().Range(0.0f, 360.0f)),
                 cast.RangeAttack() * whirl.DamageCoefficient);
    });
}

void EraHard_Boss_AchillesCircleProjectileAction(BossSkill& skill) {
    WhirlOfSlashes(skill, {.Amount = 8,
                           .DamageCoefficient = 1,
                           .Slash = {.Body = "Stages/Projectiles/BlackSlash_Radius0_5",
                                     .Radius = 0.5f,
                                     .Speed = 10,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 100,
                                     .RemovableBySpinBlade = false}});
}

void EraHard_Boss_AchillesEnragedCircleProjectileAction(BossSkill& skill) {
    WhirlOfSlashes(skill, {.Amount = 12,
                           .DamageCoefficient = 1.5f,
                           .Slash = {.Body = "Stages/Projectiles/BlackSlash_Radius0_75",
                                     .Radius = 0.75f,
                                     .Speed = 12,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 100,
                                     .RemovableBySpinBlade = false}});
}

// The trail of a dash: shown as he starts to run, following him, and gone as the run's time is up.
void TrailTheRun(BossSkill& skill, Engine::Node& effect, const DashSpan& run) {
    skill.After(run.Start, [&effect, length = run.Length()](Cast& cast) {
        FaceAsBoss(effect, cast.Owner());
        effect.SetActive(true);
        auto& rig = effect.GetComponent<Engine::Rig>();
        rig.SetAnimation(0, "attack03_eff", true);
        rig.AddEmptyAnimation(0, 0, length);
    });
    skill.During({.Start = run.Start, .End = run.End, .FromStart = false},
                 [&effect](Cast& cast) { effect.SetPosition(cast.Feet()); });
}

void EraHard_Boss_AchillesMultiDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 22, DashDuration = 0.5f;
    Engine::Node& effect = skill.Hold(EffectPath);
    for (int i = 0; i < DashCount; ++i) {
        const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                         .Duration = DashDuration,
                                         .Ready = "DashBegin",
                                         .Move = "DashRepeat",
                                         .Landing = "DashEnd",
                                         .Warning = DashWarning::None,
                                         .WarnsAtFirstFrame = true});
        TrailTheRun(skill, effect, run);
    }
}

// Each run is warned of by a bar twice the cutting radius wide, for the run's own time from the wind-up; while he
// runs, everything within the radius is cut every quarter second and pushed away from him.
void EraHard_Boss_AchillesEnragedMultiDashAction(BossSkill& skill) {
    static constexpr int DashCount = 2;
    static constexpr float DashSpeed = 22, DashDuration = 0.7f;
    static constexpr float DamageCoefficient = 0.5f, HitPeriod = 0.25f, HitRadius = 3.8f;
    static constexpr const char* Ready = "PeriodicExecutionBegin";
    Engine::Node& effect = skill.Hold(EffectPath);
    for (int i = 0; i < DashCount; ++i) {
        // The cuts are added before the run, so that in the run's first frame the cut comes before the step.
        const float runStart = skill.Cursor() + skill.Measure(Ready);
        skill.Every({.First = runStart, .Duration = DashDuration, .Period = HitPeriod}, [](Cast& cast, int) {
            CombatSystem::HitOnTargetArea(cast.GetStage(), CircularTargetArea(cast.Center(), HitRadius), cast.Owner(),
                                          {.Damage = cast.ContactAttack() * DamageCoefficient,
                                           .KnockBackPivot = cast.Center(),
                                           .KnockBackPower = 0.1f});
        });
        const DashSpan run = skill.Dash({.Speed = DashSpeed,
                                         .Duration = DashDuration,
                                         .Ready = Ready,
                                         .Move = "PeriodicExecutionRepeat",
                                         .Landing = "PeriodicExecutionEnd",
                                         .Warning = DashWarning::Lane,
                                         .WarnsAtFirstFrame = true,
                                         .LaneThickness = 2 * HitRadius,
                                         .WarningOverlap = DashDuration - skill.Measure(Ready)});
        TrailTheRun(skill, effect, run);
    }
}

struct SlashFans {
    float Angle = 0;
    float DamageCoefficient = 0;
    Reflecting Slash;
};

// Three fans 0.4 s apart, all along the way to the hero as the throw begins.
void FansOfBouncingSlashes(BossSkill& skill, const SlashFans& fans) {
    static constexpr int FireCount = 3, Amount = 4;
    static constexpr float FireInterval = 0.4f;
    skill.Owner().StopMovement();
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Play("SingleExecutionAction");
    skill.Play("SingleExecutionEnd");
    skill.Face(skill.Present().TargetPos() - skill.Owner().Pos());
    auto aim = std::make_shared<Vec2>();
    skill.After(ready.End, [aim](Cast& cast) {
        *aim = cast.AimFromFeet();
        cast.Owner().AnimationController().UpdateBodyDirectionByMoveDirection(*aim);
    });
    skill.Times({.First = ready.End, .Count = FireCount, .Period = FireInterval, .Strict = true},
                [aim, fans](Cast& cast, int) {
                    for (const Vec2 direction : CentredFan(*aim, {.Count = Amount, .Sector = fans.Angle}))
                        Fire(cast, fans.Slash, cast.Center(), direction, cast.RangeAttack() * fans.DamageCoefficient);
                });
}

void EraHard_Boss_AchillesSectorFireReflectionObjectAction(BossSkill& skill) {
    FansOfBouncingSlashes(
        skill,
        {.Angle = 90,
         .DamageCoefficient = 1,
         .Slash = {.Radius = 1.5f, .Speed = 6, .LifeTime = 8, .Body = "Stages/Projectiles/BlackSlash_Radius1_5"}});
}

void EraHard_Boss_AchillesEnragedSectorFireReflectionObjectAction(BossSkill& skill) {
    FansOfBouncingSlashes(
        skill, {.Angle = 180,
                .DamageCoefficient = 1.5f,
                .Slash = {.Radius = 2, .Speed = 4, .LifeTime = 8, .Body = "Stages/Projectiles/BlackSlash_Radius2_0"}});
}

const BossRow EnragedAchilles{
    .Name = "EraHard_Boss_AchillesEnraged",
    .AIType = MonsterAIType::EraHard_Boss_AchillesAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraHard_Boss_AchillesEnragedCircleProjectileAction", EraHard_Boss_AchillesEnragedCircleProjectileAction},
        {"EraHard_Boss_AchillesEnragedMultiDashAction", EraHard_Boss_AchillesEnragedMultiDashAction},
        {"EraHard_Boss_AchillesEnragedSectorFireReflectionObjectAction",
         EraHard_Boss_AchillesEnragedSectorFireReflectionObjectAction}}};

constexpr BossEnrage Enrage{.Row = &EnragedAchilles, .Threshold = 0.6f};

}  // namespace

extern const BossRow HardAchillesBoss{
    .Name = "EraHard_Boss_Achilles",
    .AIType = MonsterAIType::EraHard_Boss_AchillesAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_AchillesCircleProjectileAction", EraHard_Boss_AchillesCircleProjectileAction},
               {"EraHard_Boss_AchillesMultiDashAction", EraHard_Boss_AchillesMultiDashAction},
               {"EraHard_Boss_AchillesSectorFireReflectionObjectAction",
                EraHard_Boss_AchillesSectorFireReflectionObjectAction}},
    .Enrage = &Enrage};

}  // namespace Vexel
