// The hard three-leaps bug: eight poison balls that leave puddles behind them, three poison orbs that bounce and turn
// at the hero off each wall, and its ice-age poison drops and bouncing balls, more of them and further out.
#include "client/bosses/ice_age/ThreeLeapsBugSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/projectiles/ProjectileObject.h"

namespace Vexel {
namespace {

// A ball lays a puddle every 0.1 s for as long as 40 units would take at its first speed; one that hits stops there.
void EraHard_Boss_ThreeLeapsBugCircleWaveFollowUpProjectileAction(BossSkill& skill) {
    // The trail lasts as long as the distance takes at the starting speed: 40 / 12 is about 3.33
    // s, or some 33 puddles for each ball at one every 0.1 s. Changing the speed or the distance
    // therefore changes the length of the trail as well as the flight.
    static constexpr float ProjectileSpeed = 12, ProjectileAliveDistance = 40, CreateAreaEffectInterval = 0.1f;
    static constexpr Straight Ball{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBall",
                                   .Radius = 0.8f,
                                   .Speed = ProjectileSpeed,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = ProjectileAliveDistance,
                                   .RemovableBySpinBlade = false};
    // The hit time comes from the clip, so a re-timed animation moves the volley with it and no
    // delay has to be kept in step here.
    const float hit = skill.Play("attack_2").Hit();
    skill.After(hit, [](Cast& cast) {
        // All eight balls leave in the same step from his centre, 45 degrees apart. The ring takes
        // no aim, so where the hero stands does not change the pattern.
        for (const Vec2 direction : Ring({.Count = 8})) {
            ProjectileObject& ball = Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack());
            // The trail's clock starts at the throw, through cast.Now. The callback runs again and
            // again after this loop has moved on, so it captures nothing and works from the stage,
            // the remembered boss and the ball's position handed to it. A captured reference to a
            // local such as direction would dangle by then.
            RideEveryRemembering(cast, ball,
                                 {.First = cast.Now,
                                  .Duration = ProjectileAliveDistance / ProjectileSpeed,
                                  .Period = CreateAreaEffectInterval},
                                 [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                     // At 12 units per second and 0.1 s between puddles the
                                     // centres lie about 1.2 units apart. With a radius of 2 they
                                     // overlap into an unbroken strip. Each puddle's 8 s outlasts
                                     // the 3.33 s of laying, so the first is still there when the
                                     // last goes down. Raise the period or cut the radius too far
                                     // and gaps open in the strip.
                                     CreatePoisonousAreaEffect(stage, {.Owner = boss.Alive(),
                                                                       .Alliance = boss.Alliance(),
                                                                       .ByBoss = true,
                                                                       .MadeBy = boss.Kind(),
                                                                       .Position = at,
                                                                       .LifeTime = 8,
                                                                       .TickPeriod = 0.5f,
                                                                       .Damage = boss.SpecialAttack(),
                                                                       .Radius = 2});
                                 });
        }
    });
}

// The fan runs from −15 to +5 degrees about the aim, in steps of a third of 30: no orb flies straight at the hero.
void EraHard_Boss_ThreeLeapsBugSectorFirePoisonHomingObjectAction(BossSkill& skill) {
    // The step is the sector divided by the number of orbs, not by the gaps between them: 30 / 3 =
    // 10, which gives −15, −5 and +5 and leaves the +15 edge empty. A different count moves the
    // whole fan relative to the aim, not just its density.
    static constexpr int FireAmount = 3;
    static constexpr float FireSectorAngle = 30;
    const float hit = skill.Play("attack_2").Hit();
    skill.After(hit, [](Cast& cast) {
        // The bone is read at the hit, when the clip has brought it into place. The same point
        // serves as the origin of the aim and as the start of the orbs; taking the two from
        // different places would shift the fan off the line to the hero.
        const Vec2 mouth = cast.Bone("fire_B");
        for (const Vec2 direction : LopsidedFan(cast.AimFrom(mouth), {.Count = FireAmount, .Sector = FireSectorAngle}))
            CreateThreeLeapsBugPoisonHomingObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                                    .Target = cast.LastTarget(),
                                                                    .ObjectRadius = 1.5f,
                                                                    .StartPosition = mouth,
                                                                    .MovingDirection = direction,
                                                                    .MovingSpeed = 6,
                                                                    .Damage = cast.SpecialAttack(),
                                                                    .LifeTime = 12,
                                                                    .PoisonousAreaDuration = 5,
                                                                    .PoisonousAreaRadius = 2.5f,
                                                                    .PoisonousAreaDamage = cast.SpecialAttack(),
                                                                    .MoveRect = cast.Arena()});
    });
}

// Only the numbers are set here; the order of steps belongs to the shared ice-age action, so a
// change to the pattern itself would reach its other callers too. This wrapper is needed because a
// row entry takes a function of the skill alone, while the shared action also wants its
// parameters.
void ThreeLeapsBugPoisonAction(BossSkill& skill) {
    IceThreeLeapsBugPoisonAction(skill, {.AttackFiringRange = 15,
                                         .AttackAreaRange = 2.5f,
                                         .FirePeriod = 0.1f,
                                         .AnimationDelayTime = 0.8f,
                                         .AttackCount = 24,
                                         .ExplosionWaitTime = 2.5f,
                                         .DropPoisonTime = 0.5f,
                                         .AreaEffectLifeTime = 6,
                                         .DamageRatio = 1,
                                         .OfSpecialAttack = true});
}

// Works like the poison wrapper, with its own set of numbers. The two damage ratios are separate:
// 1 for the attack and 0.5 for the area effect, so one can be tuned without touching the other.
void ThreeLeapsBugMultipleDirectionFiringAction(BossSkill& skill) {
    IceThreeLeapsBugMultipleDirectionFiringAction(skill, {.MoveSpeed = 12,
                                                          .AttackCount = 8,
                                                          .FirePeriod = 0.2f,
                                                          .FireRotationAngle = 13,
                                                          .AreaEffectLifeTime = 8,
                                                          .DamageRatio = 1,
                                                          .AreaEffectDamageRatio = 0.5f,
                                                          .OfSpecialAttack = true});
}

}  // namespace

// A const object at namespace scope is private to its source file unless marked extern, so the
// keyword is what lets other files link to this row. The actions sit in an unnamed namespace and
// are reached through the pointers here. The last two keys keep the ice-age names but point at the
// local wrappers with the hard numbers.
extern const BossRow HardThreeLeapsBugBoss{
    .Name = "EraHard_Boss_ThreeLeapsBug",
    .AIType = MonsterAIType::EraHard_Boss_ThreeLeapsBugAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_ThreeLeapsBugSectorFirePoisonHomingObjectAction",
                EraHard_Boss_ThreeLeapsBugSectorFirePoisonHomingObjectAction},
               {"EraHard_Boss_ThreeLeapsBugCircleWaveFollowUpProjectileAction",
                EraHard_Boss_ThreeLeapsBugCircleWaveFollowUpProjectileAction},
               {"IceThreeLeapsBugPoisonAction", ThreeLeapsBugPoisonAction},
               {"IceThreeLeapsBugMultipleDirectionFiringAction", ThreeLeapsBugMultipleDirectionFiringAction}}};

}  // namespace Vexel
