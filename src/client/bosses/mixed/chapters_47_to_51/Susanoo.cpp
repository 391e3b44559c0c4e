// Susanoo of the mixed-era chapters: a lightning ball that bounces about the arena for 12 s ringing bolts every
// second, columns of lightning falling on every lane but his own, the dash from outside the arena with beads to both
// sides that ring bolts along the diagonals, and two great tengu.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/OutsideDash.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/stage/area_effects/monster/bodies/BeadsAndLasers.h"
#include "client/stage/area_effects/monster/bodies/BouncingBodies.h"
#include "client/stage/area_effects/monster/strikes/LightningStrikes.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/AreaIndicatorManager.h"
#include "client/stage/runtime/Stage.h"

namespace Vexel {
namespace {

constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;

// Twelve rings, from the throw on, every second of the ball's life; the one due as it ends falls with it. The ball
// and its rings outlive Susanoo.
void EraMix_BossSusanooFollowUpAttackReflectionObjectAction(BossSkill& skill) {
    static constexpr float ReflectionObjectDamageRatio = 1, ReflectionObjectLifeTime = 12, FireInterval = 1;
    static constexpr int CircleFireAmount = 8;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 50};
    skill.Play("attack01_ready");
    skill.Play("attack01_idle");
    const Span attack = skill.Play("attack01_finish");
    skill.After(attack.Hit(), [](Cast& cast) {
        auto& ball = Fire(cast,
                          BouncingMultiHit{.Body = "Stages/Projectiles/LightningBall2Radius1_5",
                                           .Radius = 1.5f,
                                           .Speed = 8,
                                           .RotateSpeed = 720,
                                           .LifeTime = ReflectionObjectLifeTime,
                                           .HitChances = 999},
                          cast.Center(), (cast.TargetPos() - cast.Center()).Normalized(),
                          cast.SpecialAttack() * ReflectionObjectDamageRatio);
        RideEveryRemembering(
            cast, ball, {.First = cast.Now, .Duration = ReflectionObjectLifeTime, .Period = FireInterval},
            [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                for (const Vec2 direction : Ring({.Count = CircleFireAmount}))
                    Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
            });
    });
}

// The lanes two radii wide on either side of the lane he stands in, out to the arena's edges; his own lane is safe.
std::vector<float> LanesBeside(float centre, const Rect& arena, float radius) {
    const float w = 2 * radius;
    std::vector<float> lanes;
    for (float x = centre - w; x > arena.XMin() - radius; x -= w)
        lanes.push_back(x);
    for (float x = centre + w; x < arena.XMax() + radius; x += w)
        lanes.push_back(x);
    return lanes;
}

// The lanes warn from the start about where he stands then, and are drawn again about where he stands as the strikes
// fall. Each column runs down from the top edge one strike every 0.2 s, as many as there are lanes across the arena's
// width, so a wide arena's columns run past its bottom.
void EraMix_BossSusanooLightningObjectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 1, AreaEffectDamageRatio = 1, AreaEffectRadius = 2, IndicatorDuration = 0,
                           AreaEffectDelay = 0.2f;
    const Span ready = skill.Play("attack03_04_ready");
    skill.Loop("attack04_idle", WaitDuration);
    const Span strike = skill.Play("attack04");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    for (const float x : LanesBeside(now.Center().X, arena, AreaEffectRadius))
        now.GetStage().Extension<AreaIndicatorManager>().CreateSquareAttackRangeIndicator(
            {x, arena.YMin() + arena.Height / 2}, 0.9f * 2 * AreaEffectRadius, arena.Height, 0,
            ready.Length() + WaitDuration);
    skill.After(strike.Hit(), [](Cast& cast) {
        const Rect arena = cast.Arena();
        const int n = LaneCount(arena.Width, AreaEffectRadius);
        for (const float x : LanesBeside(cast.Center().X, arena, AreaEffectRadius))
            for (int i = 0; i <= n; ++i)
                CreateZeusLightningAreaEffectObject(
                    cast.GetStage(), {.Owner = &cast.Owner(),
                                      .AttackPosition = {x, arena.YMax() - AreaEffectRadius -
                                                                2 * AreaEffectRadius * static_cast<float>(i)},
                                      .AttackRadius = AreaEffectRadius,
                                      .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                      .Delay = AreaEffectDelay * static_cast<float>(i),
                                      .IndicatorTime = IndicatorDuration});
    });
}

// Three dashes, each aimed as it starts; from the first frame of each and every 0.25 s after, a bead 5 units to each
// side, which strikes its circle a second later and rings four bolts along the diagonals. However the skill ends,
// the boss is brought back inside the arena with its collider on.
void EraMix_BossSusanooOutsideDashAction(BossSkill& skill) {
    static constexpr float LightningDamageRatio = 1, BeadPeriod = 0.25f, BeadRadius = 2, BeadDistance = 5,
                           BeadWaitTime = 1, BeadSizeUpDuration = 0.25f;
    static constexpr int CircleFireAmount = 4;
    static constexpr Straight Bolt{.Body = "Stages/Projectiles/LightningRadius0_3",
                                   .Radius = 0.3f,
                                   .Speed = 12,
                                   .Acceleration = 1,
                                   .KnockBack = 0.1f,
                                   .AliveDistance = 60};
    DashInFromOutside(
        skill,
        {.Ready = "attack02_ready",
         .Out = "attack02_out",
         .Dash = "attack02",
         .Finish = "appear",
         .OutsideSpeed = 25,
         .DashSpeed = 25,
         .DashCount = 3,
         .IndicatorDuration = 0.5f,
         .Aim = DashAim::FirstMove,
         .AppearsInTheMiddle = true,
         .ShotPeriod = BeadPeriod,
         .Shot = [](Cast& cast, Vec2 way) {
             for (const Vec2 side : Sides(way)) {
                 auto& bead =
                     CreateSusanooBead(cast.GetStage(), {.Owner = &cast.Owner(),
                                                         .StartPosition = cast.Center(),
                                                         .EndPosition = cast.Center() + side * BeadDistance,
                                                         .WaitTime = BeadWaitTime,
                                                         .AttackRadius = BeadRadius,
                                                         .Damage = cast.SpecialAttack() * LightningDamageRatio});
                 GrowIn(bead.GetNode(), BeadSizeUpDuration);
                 RideAtRemembering(
                     cast, bead, {cast.Now + BeadWaitTime}, [](Stage& stage, const RememberedBoss& boss, Vec2 at) {
                         for (const Vec2 direction :
                              Ring({.Count = CircleFireAmount, .Offset = 0.5f * 360.0f / CircleFireAmount}))
                             Fire(stage, boss, Bolt, at, direction, boss.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
                     });
             }
         }});
}

void EraMix_BossSusanooSummonAction(BossSkill& skill) {
    CallIn(skill, {.Clips = {.Ready = "attack03_04_ready", .Repeat = "attack03_idle", .End = "attack03_finish"},
                   .Type = CharacterType::EraMix_EliteGreatTengu,
                   .Amount = 2,
                   .HpWeight = 4129.2f,
                   .AttackPowerWeight = 415,
                   .Strategy = MonsterAIType::MeleeAttackAI});
}

}  // namespace

extern const BossRow EraMixSusanooBoss{
    .Name = "EraMix_Susanoo",
    .AIType = MonsterAIType::EraMix_BossSusanooAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_BossSusanooOutsideDashAction", EraMix_BossSusanooOutsideDashAction},
               {"EraMix_BossSusanooFollowUpAttackReflectionObjectAction",
                EraMix_BossSusanooFollowUpAttackReflectionObjectAction},
               {"EraMix_BossSusanooLightningObjectAction", EraMix_BossSusanooLightningObjectAction},
               {"EraMix_BossSusanooSummonAction", EraMix_BossSusanooSummonAction}}};

// The hard Susanoo of the dungeon: the same skills but the summons, and a shorter cool time.
extern const BossRow DungeonSusanooHardBoss{
    .Name = "Dungeon_Boss_SusanooHard",
    .AIType = MonsterAIType::Dungeon_Boss_SusanooHardAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {EraMixSusanooBoss.Skills[0], EraMixSusanooBoss.Skills[1], EraMixSusanooBoss.Skills[2]}};

}  // namespace Vexel
