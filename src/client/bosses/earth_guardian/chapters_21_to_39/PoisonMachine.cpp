// The poison machine: ten poison balls thrown out on ten rays round it that leave puddles where they land, and one
// slow ball that follows the hero, dripping puddles, and leaves a wide one where it ends. The hard machine throws the
// ten balls too, and besides two big balls that bounce apart dripping puddles, and a fan of shots that hurt nobody
// themselves but leave a puddle where they stop.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/bodies/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/ground/PoisonousAreaEffectObject.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"

namespace Vexel {
namespace {

// The bone name is shared by the attacks below: the ten-ball throw reads it as the skill begins,
// the others at the hit.
constexpr const char* ATTACK_BONE_NAME = "attack";

// The rays are 36 degrees apart from straight right, each ball landing at a distance of its own from the machine's
// feet; the balls leave from its launcher all the same. Each landing spot warns until its ball is there.
void PoisonMachineRandomPoisonousAreaEffectsAction(BossSkill& skill) {
    // A puddle that lies 4 s and ticks every 0.25 s gives about 16 ticks to a hero who stays in it
    // throughout, each worth the full special attack.
    static constexpr int AREA_EFFECTS_COUNT = 10;
    static constexpr float AREA_EFFECT_LIFETIME = 4, AREA_EFFECT_TICK_PERIOD = 0.25f;
    static constexpr float AREA_EFFECT_DAMAGE_COEFFICIENT = 1, AREA_EFFECT_RADIUS = 1.5f;
    static constexpr float MIN_DISTANCE = 3, MAX_DISTANCE = 10, PROJECTILE_SPEED = 25;
    // Each draw is kept here so that the warning circle and the ball thrown later agree on spot
    // and flight time.
    struct Landing {
        Vec2 At;
        float MovingTime = 0;
    };
    // Movement is stopped before the feet and launcher are read, since the spots and the start are
    // fixed now but used only at the hit.
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    const Vec2 start = now.Bone(ATTACK_BONE_NAME);
    // The hit time is measured ahead because the circles are created before the clip is played and
    // must already know how long to last.
    const float hitTime = skill.MeasureHit("attack");
    std::vector<Landing> landings;
    for (const Vec2 direction : Ring({.Count = AREA_EFFECTS_COUNT, .From = {1, 0}})) {
        // The distance gives the flight time: 5 units at speed 25 take 0.2 s, and the range of 3
        // to 10 gives 0.12 to 0.4 s. It is counted from the feet although the ball leaves the
        // launcher, so 25 is the ball's approximate speed, while the time is exact.
        const float distance = now.Dice().Range(MIN_DISTANCE, MAX_DISTANCE);
        const Landing landing{.At = now.Feet() + direction * distance, .MovingTime = distance / PROJECTILE_SPEED};
        // The circle covers the wind-up and the flight: with a hit at 0.5 s and a flight of 0.2 s
        // it lasts 0.7 s. This holds because the attack is the first clip the skill plays; a clip
        // put before it would make the circles end too early.
        CreateCircularAttackRangeIndicator(now.GetStage(), landing.At, AREA_EFFECT_RADIUS,
                                           landing.MovingTime + hitTime);
        landings.push_back(landing);
    }
    const Span attack = skill.Play("attack");
    // Start and landings are copied for the later call, whereas the damage is read from the cast
    // at the hit.
    skill.After(attack.Hit(), [start, landings](Cast& cast) {
        for (const Landing& landing : landings)
            CreatePoisonMachinePoisonousAreaEffect(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .StartPosition = start,
                                  .EndPosition = landing.At,
                                  .MovingTime = landing.MovingTime,
                                  .Lifetime = AREA_EFFECT_LIFETIME,
                                  .TickPeriod = AREA_EFFECT_TICK_PERIOD,
                                  .DamagePerTick = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                  .Radius = AREA_EFFECT_RADIUS});
    });
}

// The figures make an unbroken trail. At speed 2.5 with a puddle every 0.75 s, neighbouring
// puddles lie at most 1.875 units apart, less than their width of 3. Over 7.5 s that is about ten
// puddles, of which five or so lie at once, each lasting 4 s. Raising the speed or the period past
// that width would open gaps.
void PoisonMachineHomingPoisonousAreaEffectsAction(BossSkill& skill) {
    static constexpr float PROJECTILE_SPEED = 2.5f, PROJECTILE_LIFETIME = 7.5f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 3, PROJECTILE_RADIUS = 1.5f;
    static constexpr float AREA_EFFECT_CREATION_PERIOD = 0.75f, AREA_EFFECT_LIFETIME = 4;
    static constexpr float AREA_EFFECT_TICK_PERIOD = 0.25f, AREA_EFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float AREA_EFFECT_RADIUS = 1.5f;
    skill.Owner().StopMovement();
    const Span attack = skill.Play("attack");
    // The ball's damage, three times the special attack, and the puddles' damage per tick are both
    // worked out at the hit and handed over as numbers.
    skill.After(attack.Hit(), [](Cast& cast) {
        CreatePoisonMachineHomingProjectile(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Target = cast.LastTarget(),
                              .StartPosition = cast.Bone(ATTACK_BONE_NAME),
                              .ProjectileSpeed = PROJECTILE_SPEED,
                              .ProjectileLifetime = PROJECTILE_LIFETIME,
                              .ProjectileDamage = cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                              .ProjectileRadius = PROJECTILE_RADIUS,
                              .Poison = {.CreationPeriod = AREA_EFFECT_CREATION_PERIOD,
                                         .Lifetime = AREA_EFFECT_LIFETIME,
                                         .TickPeriod = AREA_EFFECT_TICK_PERIOD,
                                         .DamagePerTick = cast.SpecialAttack() * AREA_EFFECT_DAMAGE_COEFFICIENT,
                                         .Radius = AREA_EFFECT_RADIUS}});
    });
}

// The balls leave the launcher in opposite ways along a random line and live on after the machine.
void PoisonMachineHardReflectionFollowUpAttackObjectAction(BossSkill& skill) {
    // Each ball covers about 90 units in its 15 s. Dripping every 0.5 s at speed 6 sets puddles 3
    // units apart along a straight stretch, and with a radius of 2 they overlap. As each lies 8 s,
    // some 16 per ball are on the ground at once, or about 32 for the pair, which matters when
    // tuning the interval or lifetime.
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectSpeed = 6, ReflectionObjectLifeTime = 15;
    static constexpr float ReflectionObjectRadius = 1.5f, ReflectionObjectRotateSpeed = 720;
    static constexpr int ReflectionObjectHitChances = 1;
    static constexpr const char* ReflectionObjectBodyPath = "Stages/AreaEffects/PoisonEffects/PoisonBallRadius1_6";
    static constexpr float CreatePoisonousInterval = 0.5f, PoisonousDamageRatio = 0.5f;
    static constexpr float AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 8, AreaEffectRadius = 2;
    const Span attack = skill.Play("attack");
    skill.After(attack.Hit(), [](Cast& cast) {
        // One draw serves both balls. It is normalised because a point inside the circle has a
        // random length, which would otherwise carry over into the direction.
        const Vec2 direction = cast.Dice().InsideUnitCircle().Normalized();
        for (const Vec2 fireDirection : {direction, direction.Rotated(180)}) {
            auto& ball =
                Fire(cast,
                     BouncingMultiHit{.Body = ReflectionObjectBodyPath,
                                      .Radius = ReflectionObjectRadius,
                                      .Speed = ReflectionObjectSpeed,
                                      .RotateSpeed = ReflectionObjectRotateSpeed,
                                      .LifeTime = ReflectionObjectLifeTime,
                                      .HitChances = ReflectionObjectHitChances},
                     cast.Bone(ATTACK_BONE_NAME), fireDirection, cast.SpecialAttack() * ReflectionObjectDamageRatio);
            // The dripping starts at the moment of launch and lasts as long as the ball may live,
            // so the two durations share one constant. The callback is given a RememberedBoss
            // rather than the cast, because the machine may be gone when a puddle is due.
            RideEveryRemembering(
                cast, ball,
                {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = CreatePoisonousInterval},
                [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                    // Each tick deals half the special attack, and at four ticks a second that
                    // makes twice the special attack for every second spent in the puddle.
                    LayPoison(stage, boss,
                              {.LifeTime = AreaEffectLifeTime,
                               .TickPeriod = AreaEffectAttackPeriod,
                               .Radius = AreaEffectRadius},
                              at, boss.SpecialAttack() * PoisonousDamageRatio);
                });
        }
    });
}

// A shot stops on the first hero it touches, or after 12 units, and leaves its puddle there.
void PoisonMachineHardSectorProjectileAction(BossSkill& skill) {
    // The sector is divided by the number of shots, not by the gaps between them: 120 over 5 sets
    // neighbours 24 degrees apart, so the outermost two are 96 degrees apart.
    static constexpr FanShape Fan{.Count = 5, .Sector = 120};
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight PoisonShot{.Body = "Stages/AreaEffects/PoisonEffects/PoisonBallRadius1_0",
                                         .Radius = 0.4f,
                                         .Speed = 15,
                                         .Acceleration = 1,
                                         .KnockBack = 0.1f,
                                         .AliveDistance = 12,
                                         .RemovableBySpinBlade = false,
                                         .HarmlessTouch = true};
    // A whole stay in one puddle is about 24 ticks in 6 s at half the special attack each, or
    // twelve times the special attack.
    static constexpr float AreaEffectDamageRatio = 0.5f, AreaEffectRadius = 2;
    static constexpr float AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 6;
    const Span attack = skill.Play("attack");
    // The launcher is read once for the whole fan, so the five shots share one origin and one aim.
    skill.After(attack.Hit(), [](Cast& cast) {
        const Vec2 firePosition = cast.Bone(ATTACK_BONE_NAME);
        // Each shot carries its own finish handler, so five shots can leave five puddles. The
        // puddle's damage comes from the special attack, apart from the range attack passed for
        // the shot itself.
        for (const Vec2 direction : CentredFan(cast.AimFrom(firePosition), Fan))
            Fire(cast, PoisonShot, firePosition, direction, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                 FinishRider([](Stage& stage, const RememberedBoss& boss, Vec2 at, float) {
                     LayPoison(stage, boss,
                               {.LifeTime = AreaEffectLifeTime,
                                .TickPeriod = AreaEffectAttackPeriod,
                                .Radius = AreaEffectRadius},
                               at, boss.SpecialAttack() * AreaEffectDamageRatio);
                 }));
    });
}

}  // namespace

// The ten-ball skill is listed here and in the hard row under different names but with the same
// function, so a change to its numbers alters both machines.
extern const BossRow PoisonMachineBoss{
    .Name = "PoisonMachine",
    .AIType = MonsterAIType::EarthGuardianPoisonMachineAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2.5f,
    .Skills = {{"RandomPoisonousAreaEffects", PoisonMachineRandomPoisonousAreaEffectsAction},
               {"HomingPoisonousAreaEffects", PoisonMachineHomingPoisonousAreaEffectsAction}},
    .Mover = BossMover::Stand};

// The hard row sets a cooldown of 1.5 against 2.5 above, and it leaves out the homing ball.
extern const BossRow PoisonMachineHardBoss{
    .Name = "EarthGuardian_PoisonMachineHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_PoisonMachineHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"PoisonMachineHardReflectionFollowUpAttackObjectAction",
                PoisonMachineHardReflectionFollowUpAttackObjectAction},
               {"PoisonMachineRandomPoisonousAreaEffectsAction", PoisonMachineRandomPoisonousAreaEffectsAction},
               {"PoisonMachineHardSectorProjectileAction", PoisonMachineHardSectorProjectileAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
