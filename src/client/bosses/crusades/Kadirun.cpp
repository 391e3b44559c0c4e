// Kadirun: a warned dash that throws pairs of spinning blades to both sides, two rings of twelve red slashes, and
// seven fire arrows that cross the arena along lines shown beforehand through points about the hero.
#include <cmath>
#include <vector>

#include "base/Math.h"

#include "client/bosses/crusades/CrusadesSkills.h"
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

// A dash of 1.2 s at 20, warned through the wind-up; from its start every 0.3 s, its end included, two blades leave
// his centre square to the way it took, bouncing about the arena for 8 s.
void KadirunDashAndProjectilesAction(BossSkill& skill) {
    static constexpr float DASH_SPEED = 20, DASH_DURATION = 1.2f, PROJECTILES_TIME_INTERVAL = 0.3f,
                           PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Reflecting Blade{.Type = AreaEffectType::HibikiReflectionObject,
                                      .Radius = 0.8f,
                                      .Speed = 12,
                                      .LifeTime = 8,
                                      .RotateSpeed = 1080};
    skill.Owner().StopMovement();
    skill.Dash({.Speed = DASH_SPEED,
                .Duration = DASH_DURATION,
                .Ready = "attack01_ready",
                .Move = "attack01_dash",
                .Landing = "attack01_finish",
                .Aim = DashAim::FirstMoveOnce,
                .WarnsAtFirstFrame = true,
                .ShotPeriod = PROJECTILES_TIME_INTERVAL,
                .ShotsToTheEnd = true,
                .Shot = [](Cast& cast, Vec2 direction) {
                    for (const Vec2 way : Sides(direction))
                        Fire(cast, Blade, cast.Center(), way, cast.SpecialAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                }});
}

// Seven lines drawn as the skill begins, each through a point within 5 of where the hero stands then, at any angle;
// each is shown as a strip and an arrow until the shot, and its arrow flies it from 35 behind the point to 35 beyond.
void KadirunRandomRangeAttacksAction(BossSkill& skill) {
    static constexpr int PROJECTILES_AMOUNT = 7;
    static constexpr float RANDOM_DISTANCE = 5, PROJECTILE_DAMAGE_COEFFICIENT = 1, PROJECTILE_DISTANCE = 70,
                           PROJECTILE_RADIUS = 0.4f;
    static constexpr Straight FireArrow{.Body = "Stages/Projectiles/FireArrowRadius0_4",
                                        .Radius = PROJECTILE_RADIUS,
                                        .Speed = 50,
                                        .AliveDistance = PROJECTILE_DISTANCE,
                                        .RemovableBySpinBlade = false};
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play("attack03_ready");
    const Span attack = skill.Play("attack03_finish");
    const float warnFor = attack.Hit() - attack.Start + ready.Length();
    auto& indicators = now.GetStage().Extension<AreaIndicatorManager>();
    std::vector<Vec2> starts, ways;
    for (int i = 0; i < PROJECTILES_AMOUNT; ++i) {
        const float angle = now.Dice().Range(0.0f, 2 * Pi);
        const Vec2 way{std::cos(angle), std::sin(angle)};
        const Vec2 through = PointInDisc(now.TargetPos(), RANDOM_DISTANCE, DiscSpread::Uniform, now.Dice());
        indicators.CreateSquareAttackRangeIndicator(through, PROJECTILE_DISTANCE, PROJECTILE_RADIUS, angle * 180 / Pi,
                                                    warnFor);
        const Vec2 start = through - way * (PROJECTILE_DISTANCE * 0.5f);
        indicators.CreateDirectionalIndicator(start, way, PROJECTILE_DISTANCE, PROJECTILE_RADIUS, warnFor);
        starts.push_back(start);
        ways.push_back(way);
    }
    skill.After(attack.Hit(), [starts, ways](Cast& cast) {
        for (std::size_t i = 0; i < starts.size(); ++i)
            Fire(cast, FireArrow, starts[i], ways[i], cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
    });
}

}  // namespace

// A ring as the wind-up ends and another 0.4 s later, turned 15 degrees against the first; the first slash of the
// first ring points right and the others follow counter-clockwise.
void KadirunCircleProjectilesAction(BossSkill& skill) {
    static constexpr int PROJECTILES_COUNT = 2, PROJECTILES_AMOUNT = 12;
    static constexpr float PROJECTILES_TIME_INTERVAL = 0.4f, PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr Straight Slash{.Body = "Stages/Projectiles/RedSlashObject_Radius0_75",
                                    .Radius = 0.75f,
                                    .Speed = 12,
                                    .AliveDistance = 30,
                                    .RemovableBySpinBlade = false};
    skill.Owner().StopMovement();
    const Cast now = skill.Present();
    skill.Face(now.TargetPos() - now.Feet());
    const Span ready = skill.Play("attack02_start");
    skill.Loop("attack02_idle", PROJECTILES_TIME_INTERVAL * PROJECTILES_COUNT);
    skill.Play("attack02_finish");
    skill.Times({.First = ready.End, .Count = PROJECTILES_COUNT, .Period = PROJECTILES_TIME_INTERVAL, .Strict = true},
                [](Cast& cast, int ring) {
                    const float offset = 360.0f / PROJECTILES_AMOUNT / PROJECTILES_COUNT * static_cast<float>(ring);
                    for (const Vec2 way : Ring({.Count = PROJECTILES_AMOUNT, .Offset = offset, .From = {1, 0}}))
                        Fire(cast, Slash, cast.Center(), way, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                });
}

extern const BossRow KadirunBoss{.Name = "BossKadirun",
                                 .AIType = MonsterAIType::CrusadesKadirunAI,
                                 .Family = BossFamily::StaticList,
                                 .Skills = {{"KadirunDashAndProjectilesAction", KadirunDashAndProjectilesAction},
                                            {"KadirunCircleProjectilesAction", KadirunCircleProjectilesAction},
                                            {"KadirunRandomRangeAttacksAction", KadirunRandomRangeAttacksAction}}};

}  // namespace Vexel
