// The glory statue of the mixed eras: a grid of fire pillars that sweeps the arena from left to right at its height,
// a dash that ends in a ring of five great pillars, eighty fireballs streaming across the arena, and its homing
// pigeons.
#include <algorithm>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/modern/ModernSkills.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/area_effects/monster/strikes/VolleySpawners.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/objects/indicators/IndicatorPool.h"
#include "client/stage/runtime/DelayedCalls.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/GameTime.h"

namespace Vexel {
namespace {

struct FireRing {
    float Radius = 0;
    float Delay = 0;
    float IndicatorDuration = 0;
};

void CreateFireAreaEffect(Cast& cast, Vec2 at, const FireRing& pillar) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BURNDAMAGE_COEFFICIENT = 0.5f, BurnDuration = 2;
    CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                       .Position = at,
                                                       .Delay = pillar.Delay,
                                                       .IndicatorDuration = pillar.IndicatorDuration,
                                                       .Radius = pillar.Radius,
                                                       .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                       .BurnDamage = cast.SpecialAttack() * BURNDAMAGE_COEFFICIENT,
                                                       .BurnDuration = BurnDuration});
}

// Five rows a column, centred on the statue's height but kept a radius inside the arena, the bottom winning in an
// arena too low for them. The columns' warnings come 0.1 s apart from the start on the unscaled clock, and run on
// past the skill's end in an arena wider than the skill is long; the columns burst 0.1 s apart from the attack's hit.
void EraMix_GloryStatueAreaEffectAction(BossSkill& skill) {
    static constexpr float WaitDuration = 0.5f, AreaEffectRadius = 2, AreaEffectDelay = 0.1f, IndicatorDuration = 0;
    static constexpr int AreaEffectVerticalAmount = 5;
    const Span ready = skill.Play("skill02_ready");
    skill.Loop("skill02_ready_idle", WaitDuration);
    const Span attack = skill.Play("skill02_attack");
    skill.Play("skill02_end");
    const Cast now = skill.Present();
    const Rect arena = now.Arena();
    const float r = AreaEffectRadius, reach = r * (AreaEffectVerticalAmount - 1);
    const int horizontalAmount = LaneCount(arena.Width, r);
    float top = now.Center().Y + reach;
    if (top > arena.YMax() - r)
        top -= top - (arena.YMax() - r);
    if (const float bottom = top - 2 * reach; bottom < arena.YMin() + r)
        top += arena.YMin() + r - bottom;
    const Vec2 leftTop{arena.XMin() + r, top};
    const auto pillarAt = [leftTop, r](int i, int j) {
        return leftTop + Vec2{2 * r * static_cast<float>(i), -2 * r * static_cast<float>(j)};
    };
    skill.At(skill.Start(), [horizontalAmount, pillarAt, warnFor = WaitDuration + ready.Length()](Cast& cast) {
        Stage& stage = cast.GetStage();
        const auto warn = [&stage, pillarAt, warnFor](int i) {
            for (int j = 0; j < AreaEffectVerticalAmount; ++j)
                CreateBlinkCircularAttackRangeIndicator(stage, pillarAt(i, j), AreaEffectRadius, warnFor);
        };
        if (horizontalAmount > 0)
            warn(0);
        for (int i = 1; i < horizontalAmount; ++i)
            stage.UnscaledDelays().At(GameTime::UnscaledNow() + static_cast<float>(i) * AreaEffectDelay, cast.Owner(),
                                      [warn, i] { warn(i); });
    });
    skill.After(attack.Hit(), [horizontalAmount, pillarAt](Cast& cast) {
        for (int i = 0; i < horizontalAmount; ++i)
            for (int j = 0; j < AreaEffectVerticalAmount; ++j)
                CreateFireAreaEffect(cast, pillarAt(i, j),
                                     {.Radius = AreaEffectRadius,
                                      .Delay = static_cast<float>(i) * AreaEffectDelay,
                                      .IndicatorDuration = IndicatorDuration});
    });
}

// Five pillars 8 units out from its centre as the run ends, from straight up, each blinking 1.5 s.
void EraMix_GloryStatueDashCircleAreaEffectAction(BossSkill& skill) {
    static constexpr int FireAmount = 5;
    static constexpr float AreaEffectCreateDistance = 8;
    const DashSpan run = skill.Dash({.Speed = 15, .Duration = 0.5f, .WarnsAtFirstFrame = true});
    skill.After(run.End, [](Cast& cast) {
        const Vec2 centre = cast.Center();
        for (const Vec2 direction : Ring({.Count = FireAmount}))
            CreateFireAreaEffect(cast, centre + direction * AreaEffectCreateDistance,
                                 {.Radius = 4, .Delay = 0, .IndicatorDuration = 1.5f});
    });
}

// The stream starts 0.3 s into the cast and runs on for 11 s, unless the statue falls.
void EraMix_GloryStatueDiagonalProjectilesAction(BossSkill& skill) {
    static constexpr float AttackAnimationDuration = 0.6f, DAMAGE_COEFFICIENT = 1;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    skill.After(ready.End + 0.5f * AttackAnimationDuration, [](Cast& cast) {
        CreateDiagonalProjectileCreateObject(
            cast.GetStage(), {.Owner = &cast.Owner(),
                              .FireCount = 80,
                              .FireDuration = 11,
                              .HorizontalWidth = 15,
                              .FireLineCount = 9,
                              .BodyProjectileResourcePath = "Stages/Projectiles/FireBallSmall_Radius0_5",
                              .BaseDamage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                              .Speed = 10,
                              .Acceleration = 0.1f,
                              .CollidingRadius = 0.5f,
                              .AliveDistance = 100,
                              .IsRemovableBySpinBladeObject = false});
    });
}

}  // namespace

extern const BossRow EraMixGloryStatueBoss{
    .Name = "EraMix_GloryStatue",
    .AIType = MonsterAIType::EraMix_Boss_GloryStatueAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1.5f,
    .Skills = {{"EraMix_GloryStatueDashCircleAreaEffectAction", EraMix_GloryStatueDashCircleAreaEffectAction},
               {"EraMix_GloryStatueDiagonalProjectilesAction", EraMix_GloryStatueDiagonalProjectilesAction},
               {"EraMix_GloryStatueAreaEffectAction", EraMix_GloryStatueAreaEffectAction},
               {"GloryStatueRandomHomingObjectAction", GloryStatueRandomHomingObjectAction}}};

// The statue of the dungeon's hard vault: the same skills, a shorter rest.
extern const BossRow DungeonGloryStatueHardBoss{.Name = "Dungeon_Boss_GloryStatueHard",
                                                .AIType = MonsterAIType::Dungeon_Boss_GloryStatueHardAI,
                                                .Family = BossFamily::StaticList,
                                                .CoolTime = 0.75f,
                                                .Skills = EraMixGloryStatueBoss.Skills};

}  // namespace Vexel
