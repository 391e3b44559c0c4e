// The hard lava boss: rings of bouncing lava balls that turn a little further each time, twenty fire pillars over
// the whole arena, and volleys of orbs spiralling out of him, each the mirror of the one before. He never walks.
#include <cmath>

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/stage/area_effects/monster/bodies/SpinMoveBodies.h"
#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/characters/CombatSystem.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The attack, then the idle looping until the skill's own length is up.
float AttackThenIdle(BossSkill& skill, float lengthAfterHit) {
    const Span attack = skill.Play("attack");
    const float hit = attack.Hit();
    const float end = hit + lengthAfterHit;
    if (end > attack.End)
        skill.Loop("idle", end - attack.End);
    skill.SetLength(end - skill.Start());
    return hit;
}

// Four rings of ten nominally, at the hit and every half second until the skill ends, each 5 degrees on.
void EraHard_Boss_LavaCirculerProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 3, FireAmount = 10;
    static constexpr float FireInterval = 0.5f, FireAngleSpacing = 5;
    static constexpr Reflecting Ball{
        .Radius = 0.5f, .Speed = 6, .LifeTime = 12, .Body = "Stages/Projectiles/LavaBallRadius0_5"};
    const float hit = AttackThenIdle(skill, FireInterval * FireCount);
    const auto ring = [](Cast& cast, int volley) {
        const float offset = FireAngleSpacing * static_cast<float>(volley);
        for (const Vec2 direction : Ring({.Count = FireAmount, .Offset = offset}))
            Fire(cast, Ball, cast.Center(), direction, cast.SpecialAttack());
    };
    // Each ring in the first frame past its moment, but the last, which falls on the skill's end, in its final frame.
    skill.Times({.First = hit, .Count = FireCount, .Period = FireInterval, .Strict = true}, ring);
    skill.At(hit + FireInterval * FireCount, [ring](Cast& cast) { ring(cast, FireCount); });
}

// The pillars' places are drawn as he starts, wherever he and the hero stand.
void EraHard_Boss_LavaRandomAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 20;
    static constexpr float AreaEffectRadius = 2, IndicatorDuration = 1, BurnDamageRatio = 0.2f, BurnDuration = 2;
    const float hit = skill.Play("attack").Hit();
    const Cast now = skill.Present();
    std::vector<Vec2> points =
        CombatSystem::GetRandomInsideRectPositions(now.Arena(), AreaEffectRadius, AreaEffectAmount, now.Dice());
    skill.After(hit, [points = std::move(points)](Cast& cast) {
        const float power = cast.SpecialAttack();
        for (const Vec2 point : points)
            CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                               .Position = point,
                                                               .IndicatorDuration = IndicatorDuration,
                                                               .Radius = AreaEffectRadius,
                                                               .Damage = power,
                                                               .BurnDamage = power * BurnDamageRatio,
                                                               .BurnDuration = BurnDuration});
    });
}

// Volleys 0 and 2 spiral counter-clockwise, 1 and 3 clockwise.
void EraHard_Boss_LavaSpinAreaEffectAction(BossSkill& skill) {
    static constexpr int FireCount = 4, FireAmount = 10;
    static constexpr float FireDelay = 0.3f;
    static constexpr SpiralRing Ring{.Body = "Stages/AreaEffects/Lava_AttackObject",
                                     .Count = FireAmount,
                                     .AttackRadius = 1,
                                     .LifeTime = 10,
                                     .Spiral = {.StartRadius = 1,
                                                .RadiusUpSpeed = 8,
                                                .AngleUpSpeed = 20,
                                                .RadiusUpAcceleration = 1,
                                                .AngleUpAcceleration = 1},
                                     .PictureRadius = 0.25f};
    const float hit = AttackThenIdle(skill, FireDelay * FireCount);
    skill.Times({.First = hit, .Count = FireCount, .Period = FireDelay, .Strict = true}, [](Cast& cast, int volley) {
        FireSpiralRing(cast, Ring, cast.Center(), volley % 2 == 1, cast.SpecialAttack());
    });
}

}  // namespace

extern const BossRow HardLavaBoss{
    .Name = "EraHard_Boss_Lava",
    .AIType = MonsterAIType::EraHard_Boss_LavaAI,
    .Family = BossFamily::StaticList,
    .CoolTime = 1,
    .Skills = {{"EraHard_Boss_LavaRandomAreaEffectAction", EraHard_Boss_LavaRandomAreaEffectAction},
               {"EraHard_Boss_LavaCirculerProjectileAction", EraHard_Boss_LavaCirculerProjectileAction},
               {"EraHard_Boss_LavaSpinAreaEffectAction", EraHard_Boss_LavaSpinAreaEffectAction}},
    .Mover = BossMover::Stand};

}  // namespace Vexel
