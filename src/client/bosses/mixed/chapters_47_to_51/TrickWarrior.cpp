// The trick warrior of the mixed-era chapters: a fan of three spinning boomerangs that bounce towards the hero three
// times and then fly home, his old slow hunting spear, and a dash that leaves seven magic circles about him.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/ground/GroundFields.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The three clips follow one another in the order they are played here, and the throw is hung on a
// moment inside the second. Nothing is aimed while the skill is being laid out: positions and
// attack power are read from the cast when the throw comes.
void EraMixTrickWarriorSectorReflectionHomingBoomerangAction(BossSkill& skill) {
    // Static, so the callback below can use it without a capture.
    static constexpr FanShape Fan{.Count = 3, .Sector = 60};
    static constexpr float ReflectionHomingBoomerangDamageRatio = 1;
    skill.Play("PeriodicExecutionBegin2");
    // Only this clip's span is kept, since its hit moment times the throw; the closing clip just
    // plays out after it.
    const Span attack = skill.Play("PeriodicExecutionRepeat2");
    skill.Play("PeriodicExecutionEnd2");
    skill.After(attack.Hit(), [](Cast& cast) {
        // The aim is worked out once for the whole fan, so the three share one centre line. A hero
        // 6 to the right and 8 up gives (0.6, 0.8), whatever the distance.
        for (const Vec2 direction : CentredFan((cast.TargetPos() - cast.Center()).Normalized(), Fan))
            CreateReflectionHomingBoomerangObject(
                cast.GetStage(), {.Body = {.Owner = &cast.Owner(),
                                           .Target = cast.LastTarget(),
                                           .ObjectRadius = 0.5f,
                                           .StartPosition = cast.Center(),
                                           .MovingDirection = direction,
                                           .MovingSpeed = 15,
                                           .RotatingSpeed = 720,
                                           .Damage = cast.SpecialAttack() * ReflectionHomingBoomerangDamageRatio,
                                           .MoveRect = cast.Arena(),
                                           .BodyImagePath = "Stages/Projectiles/TrickWarriorReflectionObject"},
                                  .ReflectionCount = 3,
                                  .AttackPeriod = 0.25f});
    });
}

// The circles land anywhere within 7.5 of where the dash stopped, and warn for 3 s before they bite for 3 s more.
void EraMixTrickWarriorDashAreaEffectAction(BossSkill& skill) {
    // At 15 units a second for 1 s, a full run covers 15 units.
    static constexpr float DashDuration = 1, DashSpeed = 15;
    static constexpr int AreaEffectAmount = 7;
    // Damage is per bite: one every 0.25 s over 3 s is about twelve, so a hero who stays in one
    // circle throughout can take about six times the special attack.
    static constexpr float AreaEffectDamageRatio = 0.5f, AreaEffectRadius = 2, AreaEffectCreateDistance = 7.5f,
                           IndicatorDuration = 3, AreaEffectAttackPeriod = 0.25f, AreaEffectLifeTime = 3;
    // No shot is given, so the run itself throws nothing; the span is kept for its end, which
    // times the circles.
    const DashSpan dash = skill.Dash({.Speed = DashSpeed,
                                      .Duration = DashDuration,
                                      .Ready = "attack02_ready",
                                      .Move = "attack02_dash01",
                                      .Landing = "attack02_clash",
                                      .WarnsAtFirstFrame = true});
    // The feet must be read in here, once the run is over; read during the layout, they would
    // centre the circles on where he set out.
    skill.After(dash.End, [](Cast& cast) {
        // Each pass draws its own point, so circles may overlap. With a radius of 2, their edges
        // reach up to 9.5 from his feet. The zero delay starts all seven warnings together.
        for (int i = 0; i < AreaEffectAmount; ++i)
            CreateFreyaMagicCircleAreaEffectObject(
                cast.GetStage(), {.Owner = &cast.Owner(),
                                  .Delay = 0,
                                  .IndicatorDuration = IndicatorDuration,
                                  .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                  .AttackPeriod = AreaEffectAttackPeriod,
                                  .LifeTime = AreaEffectLifeTime,
                                  .ObjectRadius = AreaEffectRadius,
                                  .Position = cast.Feet() + cast.Dice().InsideUnitCircle() * AreaEffectCreateDistance});
    });
}

}  // namespace

// A const at namespace scope is private to its file unless marked extern, so the word must stay
// for other files to link to this row. The second skill's listed name begins with "Do", which its
// function's name does not.
extern const BossRow EraMixTrickWarriorBoss{
    .Name = "EraMix_TrickWarrior",
    .AIType = MonsterAIType::EraMix_Boss_TrickWarriorAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMixTrickWarriorSectorReflectionHomingBoomerangAction",
                EraMixTrickWarriorSectorReflectionHomingBoomerangAction},
               {"DoTrickWarriorSlowHomingSpearThrowAction", TrickWarriorSlowHomingSpearThrowAction},
               {"EraMixTrickWarriorDashAreaEffectAction", EraMixTrickWarriorDashAreaEffectAction}}};

}  // namespace Vexel
