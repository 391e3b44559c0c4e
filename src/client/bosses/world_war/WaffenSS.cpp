// WaffenSS: a ring of explosions round the hero, six bouncing bullets down one line, and three fans of bouncing
// bullets down one aim.
#include <memory>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/world_war/WorldWarSkills.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

constexpr float DAMAGE_COEFFICIENT = 1;
constexpr Reflecting Bullet{
    .Type = AreaEffectType::WaffenSSReflectionObject, .Radius = 0.2f, .Speed = 12, .LifeTime = 5, .KnockBack = 0.1f};

// The aim at the hero, taken at the first shot and kept for the rest of the skill.
Vec2 LatchedAim(Cast& cast, Vec2& latched) {
    if (latched.SqrMagnitude() < 1e-10f)
        latched = cast.AimFromCenter();
    return latched;
}

// The ring, at the hit of the wind-up.
void WaffenSSCircleAreaEffectAction(BossSkill& skill) {
    const Span ready = skill.Play("PeriodicExecutionBegin");
    skill.Play("PeriodicExecutionRepeat");
    skill.Play("PeriodicExecutionEnd");
    skill.After(ready.Hit(), RingOfBlastsAroundTarget);
}

// One bullet at each of the attack's hits "hit" to "hit6", all down the line aimed at the first.
void WaffenSSMultipleReflectionObjectAction(BossSkill& skill) {
    const Span attack = SingleExecution(skill);
    auto aim = std::make_shared<Vec2>();
    for (const char* hit : {"hit", "hit2", "hit3", "hit4", "hit5", "hit6"})
        skill.After(attack.Event(hit), [aim](Cast& cast) {
            Fire(cast, Bullet, cast.Center(), LatchedAim(cast, *aim), cast.SpecialAttack() * DAMAGE_COEFFICIENT);
        });
}

// Three fans of five over 60°, at each loop's hit, all about the aim of the first.
void WaffenSSSectorReflectionObjectAction(BossSkill& skill) {
    static constexpr int FireCount = 3;
    static constexpr FanShape Fan{.Count = 5, .Sector = 60};
    skill.Play("PrepareSingleExecutionBegin");
    skill.Play("PrepareSingleExecutionRepeat");
    const Span attack = skill.LoopTimes("SingleExecutionAction2", FireCount);
    skill.Play("SingleExecutionEnd");
    auto aim = std::make_shared<Vec2>();
    skill.AtEachHit(attack, [aim](Cast& cast, int) {
        for (const Vec2 direction : CentredFan(LatchedAim(cast, *aim), Fan))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

}  // namespace

extern const BossRow WaffenSSBoss{
    .Name = "WorldWar_WaffenSS",
    .AIType = MonsterAIType::WorldWar_WaffenSSAI,
    .Family = BossFamily::StaticList,
    .Skills = {{"WaffenSSMultipleReflectionObjectAction", WaffenSSMultipleReflectionObjectAction},
               {"WaffenSSSectorReflectionObjectAction", WaffenSSSectorReflectionObjectAction},
               {"WaffenSSCircleAreaEffectAction", WaffenSSCircleAreaEffectAction}}};

}  // namespace Vexel
