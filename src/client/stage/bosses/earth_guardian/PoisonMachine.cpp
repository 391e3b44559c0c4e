// The poison machine: ten poison balls thrown out on ten rays round it that leave puddles where they land, and one
// slow ball that follows the hero, dripping puddles, and leaves a wide one where it ends.
#include "client/stage/area_effects/monster/GroundLeavingBodies.h"
#include "client/stage/area_effects/monster/PoisonousAreaEffectObject.h"
#include "client/stage/bosses/kit/BossStrategy.h"
#include "client/stage/bosses/kit/Directions.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/IndicatorPool.h"

namespace Vexel {
namespace {

// The bone from which both skills launch. The clip both of them play has the same text for its
// name, but that is a separate lookup, so renaming one does not rename the other.
constexpr const char* ATTACK_BONE_NAME = "attack";

// The rays are 36 degrees apart from straight right, each ball landing at a distance of its own from the machine's
// feet; the balls leave from its launcher all the same. Each landing spot warns until its ball is there.
void PoisonMachineRandomPoisonousAreaEffectsAction(BossSkill& skill) {
    static constexpr int AREA_EFFECTS_COUNT = 10;
    static constexpr float AREA_EFFECT_LIFETIME = 4, AREA_EFFECT_TICK_PERIOD = 0.25f;
    static constexpr float AREA_EFFECT_DAMAGE_COEFFICIENT = 1, AREA_EFFECT_RADIUS = 1.5f;
    static constexpr float MIN_DISTANCE = 3, MAX_DISTANCE = 10, PROJECTILE_SPEED = 25;
    // One roll of the dice per ball, kept so that the warning drawn now and the ball thrown later
    // share the same spot and flight time.
    struct Landing {
        Vec2 At;
        float MovingTime = 0;
    };
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    // Taken now and captured, so the ten balls leave from where the launcher was as the skill
    // began; the homing skill below reads the bone at the hit instead.
    const Vec2 start = now.Bone(ATTACK_BONE_NAME);
    // Measured before the clip is played, because the warnings made in the loop already need to
    // know when the balls will leave.
    const float hitTime = skill.MeasureHit("attack");
    std::vector<Landing> landings;
    for (const Vec2 direction : Ring({.Count = AREA_EFFECTS_COUNT, .From = {1, 0}})) {
        // The speed is fixed, so distance alone sets the flight time: 3 units take 0.12 s and 10
        // units take 0.4 s. Near balls therefore land before far ones.
        const float distance = now.Dice().Range(MIN_DISTANCE, MAX_DISTANCE);
        const Landing landing{.At = now.Feet() + direction * distance, .MovingTime = distance / PROJECTILE_SPEED};
        // The warning starts now but the ball leaves only at the hit, so both waits are added.
        // With a hit at 0.5 s and a landing 5 units away, it lasts 0.5 + 0.2 = 0.7 s.
        CreateCircularAttackRangeIndicator(now.GetStage(), landing.At, AREA_EFFECT_RADIUS,
                                           landing.MovingTime + hitTime);
        landings.push_back(landing);
    }
    const Span attack = skill.Play("attack");
    // The callback runs after this function has returned, so the start and the landings are
    // captured by value; references to these locals would dangle. Special attack is read at the
    // hit, not here.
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

// Nothing is fixed in advance here: target, launch point and damage are all read at the hit, and
// no warning is drawn. At speed 2.5 for 7.5 s the ball can cover 18.75 units, with room for ten
// puddle periods of 0.75 s. A puddle lives 4 s, so five or six can lie behind it at once.
void PoisonMachineHomingPoisonousAreaEffectsAction(BossSkill& skill) {
    static constexpr float PROJECTILE_SPEED = 2.5f, PROJECTILE_LIFETIME = 7.5f;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 3, PROJECTILE_RADIUS = 1.5f;
    static constexpr float AREA_EFFECT_CREATION_PERIOD = 0.75f, AREA_EFFECT_LIFETIME = 4;
    static constexpr float AREA_EFFECT_TICK_PERIOD = 0.25f, AREA_EFFECT_DAMAGE_COEFFICIENT = 1;
    static constexpr float AREA_EFFECT_RADIUS = 1.5f;
    skill.Owner().StopMovement();
    const Span attack = skill.Play("attack");
    skill.After(attack.Hit(), [](Cast& cast) {
        CreatePoisonMachineHomingProjectile(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .Target = cast.Target(),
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

}  // namespace

// A const object at namespace scope is private to its file unless declared extern, so the keyword
// is what lets other files name this row.
extern const BossRow PoisonMachineBoss{
    .Name = "PoisonMachine",
    .AIType = MonsterAIType::EarthGuardianPoisonMachineAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 2.5f,
    .Skills = {{"RandomPoisonousAreaEffects", PoisonMachineRandomPoisonousAreaEffectsAction},
               {"HomingPoisonousAreaEffects", PoisonMachineHomingPoisonousAreaEffectsAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
