// The axe leader stops and throws fans of three axes at the hero: three fans that bounce about the arena, or two
// that fly to its edge and come back to where they were thrown.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/ReturningBodies.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Lays out two attacks on a skill's timeline: the boss is stopped, clips are queued with Play, and
// a callback hung on a clip's hit time does the throwing. Both attacks share the fan's angle, the
// number of axes and the damage factor set here, and both read the range attack power at the
// moment of the throw. The row at the end ties the two actions to the boss's AI type.
constexpr float ThrowAngle = 30;
constexpr int ProjectileAmount = 3;
constexpr float DamageCoefficient = 1;

void AxeLeaderReflectingAxesAction(BossSkill& skill) {
    static constexpr Reflecting Axe{
        .Type = AreaEffectType::AxeLeaderReflectingAxe, .Radius = 1, .Speed = 10, .LifeTime = 8, .RotateSpeed = 1080};
    skill.Owner().StopMovement();
    skill.Play("attack02_ready");
    for (const char* attack : {"attack02_1", "attack02_2", "attack02_3"})
        skill.After(skill.Play(attack).Hit(), [&skill](Cast& cast) {
            // The aim is taken inside the callback, so the three fans can go three different ways
            // if the hero moves between hits.
            const Vec2 aim = cast.AimFromFeet();
            skill.Face(aim);
            for (const Vec2 direction : SteppedFan(aim, ProjectileAmount, ThrowAngle))
                Fire(cast, Axe, cast.Feet(), direction, DamageCoefficient * cast.RangeAttack());
        });
}

void AxeLeaderReturningAxesAction(BossSkill& skill) {
    // The wind-up and the throw are queued twice, and a single end clip closes the pair.
    static constexpr int ThrowCount = 2;
    skill.Owner().StopMovement();
    for (int i = 0; i < ThrowCount; ++i) {
        skill.Play("attack01_ready");
        skill.After(skill.Play("attack01").Hit(), [](Cast& cast) {
            for (const Vec2 direction : SteppedFan(cast.AimFromFeet(), ProjectileAmount, ThrowAngle))
                Fire(cast,
                     Returning{
                         .Type = AreaEffectType::AxeLeaderReturningAxe, .Radius = 1, .Speed = 10, .RotateSpeed = 1080},
                     cast.Feet(), direction, DamageCoefficient * cast.RangeAttack());
        });
    }
    skill.Play("attack01_end");
}

}  // namespace

extern const BossRow AxeLeaderBoss{
    .Name = "AxeLeader",
    .AIType = MonsterAIType::VikingAxeLeaderAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"ReflectingAxes", AxeLeaderReflectingAxesAction}, {"ReturningAxes", AxeLeaderReturningAxesAction}}};

}  // namespace Vexel
