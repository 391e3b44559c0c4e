// Sivert: three volleys of dynamite thrown round the hero, a ring of homing bullets, and a dash that leaves pairs
// of explosions on both sides of its path.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/Bombs.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// Each loop of the throw, five sticks of dynamite land within 7 units of the hero and blow up 1.5 s after the throw.
void SivertBoomThrowAction(BossSkill& skill) {
    DynamiteVolleys(skill, "PeriodicExecutionRepeat");
}

// Eight homing bullets leave in a ring from straight up and curve in on the hero.
void SivertCircleHomingAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1;
    static constexpr Homing Bullet{.Body = "Stages/Projectiles/BulletSmallRadius0_2",
                                   .Radius = 0.2f,
                                   .Speed = 15,
                                   .HomingPower = 2,
                                   .LifeTime = 8,
                                   .HitChances = 1};
    const Span attack = SingleExecution(skill);
    skill.After(attack.Hit(), [](Cast& cast) {
        for (const Vec2 direction : Ring({.Count = 8}))
            Fire(cast, Bullet, cast.Center(), direction, cast.SpecialAttack() * DAMAGE_COEFFICIENT);
    });
}

// Every 0.3 s of the dash, an explosion 4 units to each side of him, leaving his own path free.
void SivertDashAreaEffectAction(BossSkill& skill) {
    static constexpr float DAMAGE_COEFFICIENT = 1, AreaEffectCreateDelay = 0.3f, AreaEffectCreateDistance = 4;
    static constexpr Blast Explosion{.Radius = 2.5f, .Warning = 1};
    skill.Dash({.Speed = 15,
                .Duration = 1,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = AreaEffectCreateDelay,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 side : Sides(direction))
                        Strike(cast, Explosion, cast.Center() + side * AreaEffectCreateDistance,
                               cast.SpecialAttack() * DAMAGE_COEFFICIENT);
                }});
}

}  // namespace

extern const BossRow SivertBoss{.Name = "WorldWar_Sivert",
                                .AIType = MonsterAIType::WorldWar_SivertAI,
                                .Family = BossFamily::StaticList,
                                .Skills = {{"SivertDashAreaEffectAction", SivertDashAreaEffectAction},
                                           {"SivertCircleHomingAction", SivertCircleHomingAction},
                                           {"SivertBoomThrowAction", SivertBoomThrowAction}}};

}  // namespace Vexel
