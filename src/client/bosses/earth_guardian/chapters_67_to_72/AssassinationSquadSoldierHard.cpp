// The hard assassination squad soldier: a warned dash at the hero, three volleys of fire-pillar chains running out
// across the quarter facing the hero, each chain at a random angle in its own slice, and a dark ball that swells as
// it bounces about the arena.
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Lays out three skills for one boss and lists them in his row. The dash is left wholly to the
// shared kit, while the fire pillars and the dark ball play the same ready, attack and end clips
// and act at the attack clip's hit. Their clips are queued when the skill is set up, but aim,
// position and power are read only when the hit comes, so they follow where boss and hero are by
// then. What they create is handed to the stage with its own delays or lifetime.
constexpr const char* ReadyClip = "skill01-02_ready";
constexpr const char* AttackClip = "skill01-02_attack";
constexpr const char* EndClip = "skill01-02_end";

// From the boss's middle to the hero's; nothing when the two meet.
Vec2 CentreToCentre(const Cast& cast) {
    const Vec2 toTarget = cast.TargetCenter() - cast.Center();
    // The length is checked first because a vector of no length cannot be normalized. An offset of
    // (3, 4) has length 5 and gives (0.6, 0.8). Callers must be ready for a zero vector.
    return toTarget.Magnitude() <= 0.00001f ? Vec2{} : toTarget.Normalized();
}

// 14 units, aimed in the run's first frame and again in each frame while the boss stands on the hero.
void EarthGuardian_Boss_AssassinationSquadSoldierHardDashAction(BossSkill& skill) {
    static constexpr float DASH_DURATION = 0.7f, DASH_SPEED = 20;
    skill.Dash({.Speed = DASH_SPEED, .Duration = DASH_DURATION, .WarnsAtFirstFrame = true});
}

void EarthGuardian_Boss_AssassinationSquadSoldierHardFirePillarWaveAction(BossSkill& skill) {
    static constexpr float FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO = 1, FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO = 0.33f;
    static constexpr float FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION = 2, INDICATOR_DURATION = 0.5f;
    // The spacing is twice the radius, so neighbouring pillars in a chain just touch: the first
    // covers 1.5 to 4.5 units out, the next 4.5 to 7.5.
    static constexpr float INDICATOR_TIME_INTERVAL = 0.15f, INDICATOR_RADIUS = 1.5f, INDICATOR_INTERVAL_DISTANCE = 3;
    // Shared among three chains, this gives each a slice of 30 degrees.
    static constexpr float SECTOR_ANGLE = 90;
    static constexpr int FIRE_PILLAR_WAVE_ATTACK_AMOUNT = 3, FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT = 20;
    static constexpr int ATTACK_REPEAT_COUNT = 3;
    // Each round queues its own three clips and hangs its volley on its own attack span, so the
    // rounds follow one another and each takes a new aim.
    for (int i = 0; i < ATTACK_REPEAT_COUNT; ++i) {
        skill.Play(ReadyClip);
        const Span attack = skill.Play(AttackClip);
        skill.Play(EndClip);
        // Runs long after this function's locals are gone. The constants are static and need no
        // capture; the skill is held by reference.
        skill.After(attack.Hit(), [&skill](Cast& cast) {
            const Vec2 aim = CentreToCentre(cast);
            skill.Face(aim);
            // Read once for the whole volley, so its 60 pillars hurt alike: a special attack of
            // 100 gives 100 damage and 33 burn damage.
            const float power = cast.SpecialAttack();
            // The whole volley is created in this one frame from this one point, so the chains
            // stay straight even if the boss moves on. Counting from j + 1 keeps the first pillar
            // 3 units off him; the twentieth stands 60 out with a delay of 0.15 * 19 = 2.85 s.
            const Vec2 origin = cast.Center();
            for (const Vec2 d :
                 SliceFan(aim, {.Count = FIRE_PILLAR_WAVE_ATTACK_AMOUNT, .Sector = SECTOR_ANGLE}, cast.Dice()))
                for (int j = 0; j < FIRE_PILLAR_WAVE_ATTACK_CHAIN_COUNT; ++j)
                    CreateFirePillarAreaEffectObject(
                        cast.GetStage(),
                        {.Owner = &cast.Owner(),
                         .Position = origin + d * (INDICATOR_INTERVAL_DISTANCE * static_cast<float>(j + 1)),
                         .Delay = INDICATOR_TIME_INTERVAL * static_cast<float>(j),
                         .IndicatorDuration = INDICATOR_DURATION,
                         .Radius = INDICATOR_RADIUS,
                         .Damage = power * FIRE_PILLAR_WAVE_ATTACK_DAMAGE_RATIO,
                         .BurnDamage = power * FIRE_PILLAR_WAVE_ATTACK_BURN_DAMAGE_RATIO,
                         .BurnDuration = FIRE_PILLAR_WAVE_ATTACK_BURN_DURATION});
        });
    }
}

// It swells from 1 to 2.5 over its first 3 s and bounces about the arena for 36 s, long after the skill.
void EarthGuardian_Boss_AssassinationSquadSoldierHardReflectionObjectAction(BossSkill& skill) {
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1, PROJECTILE_SPEED = 6, PROJECTILE_LIFE_TIME = 36;
    static constexpr float PROJECTILE_RADIUS = 1, PROJECTILE_RADIUS_EXPANDING_SPEED = 0.5f;
    static constexpr float PROJECTILE_MAX_RADIUS = 2.5f, PROJECTILE_ROTATE_SPEED = 180;
    skill.Play(ReadyClip);
    const Span attack = skill.Play(AttackClip);
    skill.Play(EndClip);
    // Captures nothing: the ball gets all it needs from the cast at the moment of launch. Its
    // damage is worked out then and stays as given, whatever the boss's attack becomes during the
    // flight.
    skill.After(attack.Hit(), [](Cast& cast) {
        CreateExpandingReflectionMultiHitAreaEffectObject(
            cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                       .ObjectRadius = PROJECTILE_RADIUS,
                                       .StartPosition = cast.Center(),
                                       .MovingDirection = CentreToCentre(cast),
                                       .MovingSpeed = PROJECTILE_SPEED,
                                       .RotatingSpeed = PROJECTILE_ROTATE_SPEED,
                                       .Damage = cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT,
                                       .LifeTime = PROJECTILE_LIFE_TIME,
                                       .MoveRect = cast.Arena(),
                                       .BodyImagePath = "Stages/Projectiles/Dark_Radius1"},
                              .HitChances = 999,
                              .RadiusExpandingSpeed = PROJECTILE_RADIUS_EXPANDING_SPEED,
                              .MaxRadius = PROJECTILE_MAX_RADIUS});
    });
}

}  // namespace

// The names repeat the functions' names as plain strings, which the compiler does not check
// against each other, so renaming a function leaves its string as it was.
extern const BossRow AssassinationSquadSoldierHardBoss{
    .Name = "AssassinationSquadSoldierHard",
    .AIType = MonsterAIType::EarthGuardian_Boss_AssassinationSquadSoldierHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EarthGuardian_Boss_AssassinationSquadSoldierHardDashAction",
                EarthGuardian_Boss_AssassinationSquadSoldierHardDashAction},
               {"EarthGuardian_Boss_AssassinationSquadSoldierHardFirePillarWaveAction",
                EarthGuardian_Boss_AssassinationSquadSoldierHardFirePillarWaveAction},
               {"EarthGuardian_Boss_AssassinationSquadSoldierHardReflectionObjectAction",
                EarthGuardian_Boss_AssassinationSquadSoldierHardReflectionObjectAction}}};

}  // namespace Vexel
