// The Greek general of the mixed eras: thirty spears raining across the arena over 8 s, a bouncing fireball that
// throws rings of small fireballs, a narrow fan of three bouncing spears, his returning spears, and six blades that
// circle him from his first moment to his last.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/troy/TroySkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The rain goes on after the skill, for as long as he lives.
void EraMix_BossGreekGeneralDiagonalProjectilesAction(BossSkill& skill) {
    // These constants are static, so the callback below can name them with an empty capture list.
    // A plain local that is not a compile-time constant would have to be captured by value, as the
    // callback is only handed to the skill here.
    static constexpr float DAMAGE_COEFFICIENT = 1;
    const Span attack = skill.Play("attack_1");
    // The time comes from the hit of the animation just queued, so replacing attack_1 also moves
    // the start of the rain.
    skill.After(attack.Hit(), [](Cast& cast) {
        // One call hands over the whole volley: 30 spears in 8 s is one about every 0.27 s on
        // average. SpecialAttack is read once for it, at the hit.
        CreateDiagonalProjectileCreateObject(cast.GetStage(),
                                             {.Owner = &cast.Owner(),
                                              .FireCount = 30,
                                              .FireDuration = 8,
                                              .HorizontalWidth = 15,
                                              .FireLineCount = 9,
                                              .BodyProjectileResourcePath = "Stages/Projectiles/GreekGeneralSpear",
                                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                              .Speed = 10,
                                              .Acceleration = 0.1f,
                                              .CollidingRadius = 0.25f,
                                              .AliveDistance = 50,
                                              .IsRemovableBySpinBladeObject = false});
    });
}

// The fireball's first ring comes a second after the throw, and one a second after that while it lives.
void EraMix_BossGreekGeneralReflectionFireSplitObjectAction(BossSkill& skill) {
    // ReflectionObjectLifeTime sets both the fireball's life and the length of the ring schedule,
    // so the two stay in step when it is changed.
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, FireInterval = 1,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr int CircleFireAmount = 10;
    static constexpr Straight SmallFireball{.Body = "Stages/Projectiles/FireBallSmall_Radius0_5",
                                            .Radius = 0.5f,
                                            .Speed = 12,
                                            .Acceleration = 0.1f,
                                            .KnockBack = 0.1f,
                                            .AliveDistance = 60,
                                            .RemovableBySpinBlade = true};
    const Span attack = skill.Play("attack_2");
    skill.After(attack.Hit(), [](Cast& cast) {
        // The same point serves as the start of the flight and the origin of the aim; with two
        // different points the throw would run beside the line to the hero.
        const Vec2 origin = cast.Center();
        // The returned body is kept by reference because the rings have to be tied to this very
        // fireball. Its own blow scales with SpecialAttack, the small fireballs with RangeAttack.
        auto& fireball = Fire(cast,
                              BouncingMultiHit{.Body = "Stages/Projectiles/FireBall_Radius1",
                                               .Radius = 1,
                                               .Speed = 6,
                                               .RotateSpeed = 0,
                                               .LifeTime = ReflectionObjectLifeTime,
                                               .HitChances = 999},
                              origin, cast.AimFrom(origin), cast.SpecialAttack() * ReflectionObjectDamageRatio);
        // The window opens 1 s after the throw and lasts 12 - 1 = 11 s, so it closes at 12 s, just
        // as the fireball's life runs out. Without the subtraction it would reach to 13 s. The
        // callback captures nothing from the throw: stage, boss and position are passed to it at
        // each beat.
        RideEveryRemembering(cast, fireball,
                             {.First = cast.Now + FireInterval,
                              .Duration = ReflectionObjectLifeTime - FireInterval,
                              .Period = FireInterval},
                             [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                                 // Ten directions around the full circle lie 36 degrees apart, and
                                 // no aim enters into them.
                                 for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                                     Fire(stage, boss, SmallFireball, at, direction,
                                          boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                             });
    });
}

// Three at -20, 0 and 20 degrees about the aim.
void EraMix_BossGreekGeneralSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1;
    // The spacing is Sector divided by Count, 60 / 3 = 20 degrees, so the outer spears fly 20
    // degrees off the aim and not 30, at the sector's edges. An even Count would leave no spear on
    // the aim itself.
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    // Body and radius match the spears of the rain, which sets them separately; a change of the
    // model's size has to be made in both places.
    static constexpr Reflecting Spear{.Radius = 0.25f,
                                      .Speed = 15,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 0,
                                      .Body = "Stages/Projectiles/GreekGeneralSpear"};
    const Span attack = skill.Play("attack_1");
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 origin = cast.Center();
        // The range expression is evaluated once, so all three spears share a single aim, taken at
        // the hit and not when the skill begins.
        for (const Vec2 direction : CentredFan(cast.AimFrom(origin), Fan))
            Fire(cast, Spear, origin, direction, cast.SpecialAttack() * ReflectionObjectDamageRatio);
    });
}

// Each use adds six more.
void EraMix_BossGreekGeneralSpinBladeObjectAction(BossSkill& skill) {
    static constexpr int CircleFireAmount = 6;
    static constexpr float SpinBladeDamageRatio = 1;
    const Span attack = skill.Play("attack_2");
    skill.After(attack.Hit(), [](Cast& cast) {
        CircleSpinBlades(cast, {.Count = CircleFireAmount,
                                .Body = "Stages/Projectiles/TrickWarriorReflectionObject",
                                .DamageRatio = SpinBladeDamageRatio,
                                .AttackRadius = 0.5f,
                                .Spiral = SlowSpiral});
    });
}

// This needs a name and static storage because the row below keeps its address; a temporary would
// leave that pointer dangling. It stands before the row, so it is also initialised first.
const SkillDefinition SpinBlade{"EraMix_BossGreekGeneralSpinBladeObjectAction",
                                EraMix_BossGreekGeneralSpinBladeObjectAction};

}  // namespace

// The extern is needed because a const at namespace scope is otherwise visible in its own file
// alone. The blades are given only as Opening and are absent from Skills; listing them there too
// would let them be cast again, with six more blades each time.
extern const BossRow EraMixGreekGeneralBoss{
    .Name = "EraMix_GreekGeneral",
    .AIType = MonsterAIType::EraMix_BossGreekGeneralAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossGreekGeneralReflectionFireSplitObjectAction",
                EraMix_BossGreekGeneralReflectionFireSplitObjectAction},
               {"EraMix_BossGreekGeneralDiagonalProjectilesAction", EraMix_BossGreekGeneralDiagonalProjectilesAction},
               {"EraMix_BossGreekGeneralSectorReflectionObjectAction",
                EraMix_BossGreekGeneralSectorReflectionObjectAction},
               {"GreekGeneralReturningSpearAction", GreekGeneralReturningSpearAction}},
    .Opening = &SpinBlade};

}  // namespace Vexel
