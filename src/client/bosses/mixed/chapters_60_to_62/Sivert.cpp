// Sivert of the mixed-era chapters: three throws of ten sticks of dynamite round the hero, a ring of eight homing
// bullets, and a dash that throws a cross of dark slashes at every hit of the run, each cross turned 45° further.
#include <optional>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/Bombs.h"

namespace Vexel {
namespace {

// Each stick lands on its own uniform point within 7 of the hero and blows up 1.5 s after the throw.
void EraMix_Boss_SivertBoomAction(BossSkill& skill) {
    static constexpr float BOMB_DAMAGE_COEFFICIENT = 1, BOMB_FIRE_RADIUS = 7;
    static constexpr int BOMB_FIRE_COUNT = 3, BOMB_FIRE_AMOUNT = 10;
    static constexpr Lobbed Dynamite{
        .Type = AreaEffectType::DynamiteAreaEffectObject, .AttackRadius = 1.5f, .Wait = 1.5f};
    skill.Play("PeriodicExecutionBegin");
    const Span attack = skill.LoopTimes("PeriodicExecutionRepeat", BOMB_FIRE_COUNT);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(attack, [](Cast& cast, int) {
        ThrowScattered(cast, Dynamite, cast.TargetPos(), {.Amount = BOMB_FIRE_AMOUNT, .Radius = BOMB_FIRE_RADIUS},
                       cast.SpecialAttack() * BOMB_DAMAGE_COEFFICIENT);
    });
}

void EraMix_Boss_SivertCircleHomingAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr int HOMING_PROJECTILE_AMOUNT = 8;
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 15,
                                   .HomingPower = 2,
                                   .LifeTime = 12,
                                   .HitChances = 1};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 from = cast.Center();
        for (const Vec2 direction : Ring({.Count = HOMING_PROJECTILE_AMOUNT}))
            Fire(cast, Bullet, from, direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// The crosses come at the run clip's hit and then every length of it while within the run, laid out about the way
// the boss runs; a run clip of no length would never step on, so it throws none and says so.
void EraMix_Boss_SivertDashCircleObjectAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 15, DASH_DURATION = 1.2f, PROJECTILE_DURATION = 5, PROJECTILE_SPEED = 10,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1, FIRST_FIRE_ANGLE_OFFSET = 0, FIRE_ANGLE_OFFSET_STEP = 45;
    static constexpr int PROJECTILE_AMOUNT = 4;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/BlackSlash_Radius1",
                                    .Radius = 1,
                                    .Speed = PROJECTILE_SPEED,
                                    .Acceleration = 0,
                                    .KnockBack = 0,
                                    .AliveDistance = PROJECTILE_DURATION * PROJECTILE_SPEED,
                                    .RemovableBySpinBlade = false};
    const float hitAt = skill.MeasureHit("DashRepeat");
    const std::optional<float> step = skill.PositivePeriod(skill.Measure("DashRepeat"), "DashRepeat");
    const DashSpan run = skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
    if (!step)
        return;
    int k = 0;
    for (float t = hitAt; t <= DASH_DURATION; t += *step, ++k) {
        const float offset = FIRST_FIRE_ANGLE_OFFSET + FIRE_ANGLE_OFFSET_STEP * k;
        skill.After(run.Start + t, [direction = run.Direction, offset](Cast& cast) {
            const Vec2 from = cast.Center();
            for (const Vec2 way : Ring({.Count = PROJECTILE_AMOUNT, .Offset = offset, .From = *direction}))
                Fire(cast, Slash, from, way, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        });
    }
}

}  // namespace

extern const BossRow EraMixSivertBoss{
    .Name = "EraMix_Boss_Sivert",
    .AIType = MonsterAIType::EraMix_Boss_SivertAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 0.7f,
    .Skills = {{"EraMix_Boss_SivertDashCircleObjectAction", EraMix_Boss_SivertDashCircleObjectAction},
               {"EraMix_Boss_SivertBoomAction", EraMix_Boss_SivertBoomAction},
               {"EraMix_Boss_SivertCircleHomingAction", EraMix_Boss_SivertCircleHomingAction}}};

}  // namespace Vexel
