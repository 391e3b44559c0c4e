// The lightning machine stands where it is: one slow lightning ball that hunts the hero down and bursts into eight
// sparks on its first hit or after 8 s, and three strikes near the hero, each warned of for 3 s.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/area_effects/monster/bodies/HomingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "engine/scene/Node.h"

namespace Vexel {
namespace {

// Launched once, though the attack clip loops until the skill ends.
void LightningMachineHomingAttackAction(BossSkill& skill) {
    static constexpr int AttackCount = 1;
    // At 2 units a second for 8 s the ball has about 16 units of path to reach the hero, so
    // lengthening either figure widens its reach. The radius of 1.8 goes with the body image named
    // below and has to be changed together with it.
    static constexpr float ProjectileSpeed = 2, ProjectileLifeTime = 8, ProjectileRadius = 1.8f;
    static constexpr float ProjectileSizeUpDuration = 0.25f, HomingPower = 10;
    static constexpr int SplitedProjectileAmount = 8;
    static constexpr float SplitedProjectileRadius = 0.8f, SplitedProjectileSpeed = 10;
    static constexpr float SplitedProjectileAcceleration = 1, SplitedProjectileKnobackPower = 0.1f;
    static constexpr float SplitedProjectileAliveDistance = 30;
    // Both damages are read as the skill begins and carried as plain numbers, so a change in the
    // boss's attack before the hit does not alter this ball or its sparks.
    const float splitedProjectileDamage = skill.Present().RangeAttack();
    const float projectileDamage = skill.Present().RangeAttack();
    const Span attack = skill.LoopTimes("attack", AttackCount);
    // The lambda runs after this function has returned, so the damages are captured by value; the
    // constants are static constexpr and need no capture.
    skill.At(attack.Hit(), [splitedProjectileDamage, projectileDamage](Cast& cast) {
        // The launcher is looked up at the hit, and the same point serves as start and as origin
        // of the aim. Aiming from elsewhere would send the ball off along a line that misses the
        // hero's feet at the outset.
        const Vec2 firePoint = cast.Bone("attack");
        auto& ball = CreateHomingSplitObject(cast.GetStage(),
                                             {.Body = {.Owner = &cast.Owner(),
                                                       .Target = cast.LastTarget(),
                                                       .ObjectRadius = ProjectileRadius,
                                                       .StartPosition = firePoint,
                                                       .MovingDirection = cast.AimFrom(firePoint),
                                                       .MovingSpeed = ProjectileSpeed,
                                                       .Damage = projectileDamage,
                                                       .LifeTime = ProjectileLifeTime,
                                                       .BodyImagePath = "Stages/Projectiles/LightningBall2Radius1_8"},
                                              .HomingPower = HomingPower,
                                              .Projectiles = {.BodyPath = "Stages/Projectiles/LightningBallRadius0_75",
                                                              .Amount = SplitedProjectileAmount,
                                                              .Radius = SplitedProjectileRadius,
                                                              .Speed = SplitedProjectileSpeed,
                                                              .Acceleration = SplitedProjectileAcceleration,
                                                              .Damage = splitedProjectileDamage,
                                                              .KnockBackPower = SplitedProjectileKnobackPower,
                                                              .AliveDistance = SplitedProjectileAliveDistance}});
        // The ball already has its full radius and is moving when its node begins to grow: in the
        // 0.25 s of growth it covers about half a unit at speed 2.
        GrowIn(ball.GetNode(), ProjectileSizeUpDuration);
    });
}

// The spots are drawn round the hero as the skill begins and struck 3 s after the attack's hit, whether the machine
// is still at it or not; a spot may lie outside the arena.
void LightningMachineAreaEffectAction(BossSkill& skill) {
    // A strike reaches 3 units from a spot up to 10 units off, so its edge may lie 13 units from
    // where the hero stood. With an even spread over the disc, a spot covers that place about 9
    // times in 100, as 3 squared over 10 squared.
    static constexpr float RandomRangeRadius = 10, AreaEffectRadius = 3, IndicatorDuration = 3;
    static constexpr int AreaEffectAmount = 3;
    const float areaEffectDamage = skill.Present().RangeAttack();
    const Cast now = skill.Present();
    std::vector<Vec2> positions;
    // Each spot is drawn on its own with no least distance between them, so the three circles may
    // overlap.
    for (int i = 0; i < AreaEffectAmount; ++i)
        positions.push_back(PointInDisc(now.TargetPos(), RandomRangeRadius, DiscSpread::Uniform, now.Dice()));
    const Span attack = skill.Play("attack");
    // The vector is copied into the lambda, since the local one is gone by the time of the hit.
    // Nothing is drawn or aimed again there, however far the hero has moved.
    skill.At(attack.Hit(), [areaEffectDamage, positions](Cast& cast) {
        // All three circles appear together at the hit, not as the skill begins. With a hit at 0.6
        // s, they warn from 0.6 s and strike at 3.6 s.
        for (const Vec2 position : positions)
            CreateZeusLightningAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                  .AttackPosition = position,
                                                                  .AttackRadius = AreaEffectRadius,
                                                                  .Damage = areaEffectDamage,
                                                                  .Delay = 0,
                                                                  .IndicatorTime = IndicatorDuration});
    });
}

}  // namespace

// The extern gives the row external linkage; a const object at namespace scope would otherwise be
// visible in this source file alone. Family and CoolTime are not set here and keep the defaults of
// BossRow.
extern const BossRow LightningMachinecsBoss{.Name = "LightningMachinecs",
                                            .AIType = MonsterAIType::EarthGuardianLightningMachineAI,
                                            .Skills = {{"HomingAttackSkill", LightningMachineHomingAttackAction},
                                                       {"AreaEffectSkill", LightningMachineAreaEffectAction}},
                                            .Mover = BossMover::Stand};

}  // namespace Vexel
