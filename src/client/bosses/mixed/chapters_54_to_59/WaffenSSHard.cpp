// The hard WaffenSS of the mixed-era chapters: eighteen bursts of three that sweep a full turn clockwise, six equal
// fans of ten bouncing bullets, and three waves of missiles on alternate columns of the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/LaneStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The aim of the whole skill, taken by its first shot. While the hero stands on the boss's centre there is no aim
// yet, and the next shot takes it again.
Vec2 LatchedAim(Vec2& aim, Vec2 from, Vec2 to) {
    if (aim.SqrMagnitude() < 1e-10f)
        aim = (to - from).Normalized();
    return aim;
}

// Each loop of the shot lasts 0.15 s, and the close follows 2.7 s after the loops begin. The shots keep to the
// clip's unscaled hit times 0.15: the hit, not the loop, is what the moment is scaled by.
void EraMix_Boss_WaffenSSHardRotateSectorProjectileAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 18;
    static constexpr float FIRE_DEALY = 0.15f, FIRE_ROTATE_ANGLE = -20, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr Straight Bullet{.Body = "Stages/Projectiles/BulletBigRadius0_4",
                                     .Radius = 0.4f,
                                     .Speed = 7,
                                     .Acceleration = 1,
                                     .KnockBack = 0.1f,
                                     .AliveDistance = 50,
                                     .RemovableBySpinBlade = false};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const float loopsStart = skill.Cursor();
    for (int i = 0; i < FIRE_COUNT; ++i)
        skill.Stretch("SingleExecutionAction2", FIRE_DEALY);
    skill.Play("SingleExecutionEnd");
    const float firstShot = loopsStart + skill.MeasureHit("SingleExecutionAction2") * FIRE_DEALY;
    auto aim = std::make_shared<Vec2>();
    skill.Times(
        {.First = firstShot, .Count = FIRE_COUNT, .Period = FIRE_DEALY, .Strict = true},
        [&skill, aim](Cast& cast, int i) {
            const Vec2 way =
                LatchedAim(*aim, cast.Center(), cast.TargetCenter()).Rotated(FIRE_ROTATE_ANGLE * static_cast<float>(i));
            for (const Vec2 direction : LopsidedFan(way, Fan))
                Fire(cast, Bullet, cast.Center(), direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            skill.Face(way);
        });
}

// The fans all fly the same ways, -60 to +48 degrees about the hero's feet as the first one left.
void EraMix_Boss_WaffenSSHardSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FIRE_COUNT = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr FanShape Fan{.Count = 10, .Sector = 120};
    static constexpr Reflecting Bullet{.Type = AreaEffectType::WaffenSSReflectionObject,
                                       .Radius = 0.2f,
                                       .Speed = 12,
                                       .LifeTime = 15,
                                       .KnockBack = 0.1f,
                                       .RotateSpeed = 0};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span fans = skill.LoopTimes("SingleExecutionAction2", FIRE_COUNT);
    skill.Play("SingleExecutionEnd");
    auto aim = std::make_shared<Vec2>();
    skill.AtEachHit(fans, [&skill, aim](Cast& cast, int) {
        const Vec2 way = LatchedAim(*aim, cast.Center(), cast.TargetPos());
        skill.Face(way);
        for (const Vec2 direction : LopsidedFan(way, Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

// Three waves of missiles on the columns, a second apart, the middle one on the odd columns.
void EraMix_Boss_WaffenSSHardVerticalGridAreaEffectAction(BossSkill& skill) {
    static constexpr float ATTACK_COUNT = 3, INDICATOR_INTERVAL = 1, WAIT_ANIMATION_DURATION = 5;
    const Span ready = skill.Play("PrepareSingleExecutionBegin");
    skill.Loop("PrepareSingleExecutionRepeat", WAIT_ANIMATION_DURATION);
    skill.Play("SingleExecutionEnd");
    for (int i = 0; static_cast<float>(i) < ATTACK_COUNT; ++i)
        skill.After(ready.End + INDICATOR_INTERVAL * static_cast<float>(i),
                    [inversed = i % 2 == 1](Cast& cast) { StrikeLanes(cast, {.Inversed = inversed}); });
}

}  // namespace

extern const BossRow EraMixWaffenSSHardBoss{
    .Name = "EraMix_Boss_WaffenSSHard",
    .AIType = MonsterAIType::EraMix_Boss_WaffenSSHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {
        {"EraMix_Boss_WaffenSSHardRotateSectorProjectileAction", EraMix_Boss_WaffenSSHardRotateSectorProjectileAction},
        {"EraMix_Boss_WaffenSSHardSectorReflectionObjectAction", EraMix_Boss_WaffenSSHardSectorReflectionObjectAction},
        {"EraMix_Boss_WaffenSSHardVerticalGridAreaEffectAction",
         EraMix_Boss_WaffenSSHardVerticalGridAreaEffectAction}}};

}  // namespace Vexel
