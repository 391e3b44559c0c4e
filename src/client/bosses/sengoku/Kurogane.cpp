// The Kurogane boss: two rings of sixteen bouncing stones, a fan of five stars at the hero that each burst into four,
// and eight rocks falling one after another across the stage. It stands where its last skill left it.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/Points.h"
#include "client/bosses/kit/attacks/FallingRocks.h"
#include "client/stage/area_effects/monster/bodies/ReflectionAreaEffectObject.h"
#include "client/stage/area_effects/monster/bodies/SplittingBodies.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/runtime/Stage.h"
#include "engine/scene/Node.h"
#include "shared/static_data/stages/StageStaticDataRepository.h"

namespace Vexel {
namespace {

// A ring in the frame that reaches the hit of each of two attack loops, the second turned 5 degrees further.
void KuroganeCircleReflectionObjectAction(BossSkill& skill) {
    static constexpr int AttackCount = 2, ReflectionObjectAmount = 16;
    static constexpr float RotateToAttack = 5, ReflectionObjectSizeUpDuration = 0.15f;
    static constexpr Reflecting Stone{.Type = AreaEffectType::KuroganeReflectionObject,
                                      .Radius = 0.5f,
                                      .Speed = 10,
                                      .LifeTime = 10,
                                      .KnockBack = 0.1f,
                                      .RotateSpeed = 720};
    const float reflectionObjectDamage = skill.Owner().RangeAttackPower();
    skill.Play("attack02_ready");
    const Span attack = skill.LoopTimes("attack02_s", AttackCount);
    for (int ring = 0; ring < attack.Loops; ++ring)
        skill.At(attack.Hit(ring), [reflectionObjectDamage, ring](Cast& cast) {
            for (const Vec2 direction :
                 Ring({.Count = ReflectionObjectAmount, .Offset = RotateToAttack * static_cast<float>(ring)}))
                GrowIn(Fire(cast, Stone, cast.Center(), direction, reflectionObjectDamage).GetNode(),
                       ReflectionObjectSizeUpDuration);
        });
}

// Aimed at the hero's centre at the hit; each star bursts on a hit, at the arena's edge or after 30 units.
void KuroganeSectorSplitObjectAction(BossSkill& skill) {
    static constexpr FanShape Fan{.Count = 5, .Sector = 90};
    static constexpr float ProjectileSizeUpDuration = 0.25f;
    static constexpr Splitting Star{
        .Type = AreaEffectType::KuroganeSplitObject,
        .Radius = 1,
        .Speed = 10,
        .Bounces = false,
        .AliveDistance = 30,
        .Shards = {
            .Amount = 4, .Radius = 0.5f, .Speed = 15, .Acceleration = 1, .KnockBack = 0.1f, .AliveDistance = 45}};
    const float splitObjectDamage = skill.Owner().RangeAttackPower();
    const float splitedObjectDamage = skill.Owner().RangeAttackPower();
    skill.Play("attack04_ready");
    const Span attack = skill.Play("attack04_s");
    skill.At(attack.Hit(), [splitObjectDamage, splitedObjectDamage](Cast& cast) {
        const Vec2 aim = (cast.TargetCenter() - cast.Center()).Normalized();
        for (const Vec2 direction : CentredFan(aim, Fan))
            GrowIn(Fire(cast, Star, cast.Center(), direction, splitObjectDamage, splitedObjectDamage).GetNode(),
                   ProjectileSizeUpDuration);
    });
}

// Eight spots on a grid of 6-unit cells over 90 % of the stage about the middle, fence or not; the first rock lands
// 0.1 s after the wind-up and the rest at equal steps through the attack, each warned 1.5 s ahead and of its own size.
void KuroganeFallingRock(BossSkill& skill) {
    static constexpr float RockRadius = 3, IndicatorDuration = 1.5f, FirstHitAfterReady = 0.1f;
    static constexpr int RockCount = 8;
    const float damage = skill.Owner().RangeAttackPower();
    const Span ready = skill.Play("attack04_ready");
    const Span attack = skill.Play("attack04_s");
    const Cast now = skill.Present();
    const float width = now.GetStage().StaticData().Width, height = now.GetStage().StaticData().Height;
    const std::vector<Vec2> drops = ScatteredOnGrid({-0.45f * width, -0.45f * height, 0.9f * width, 0.9f * height},
                                                    RockCount, RockRadius, 2 * RockRadius, now.Dice());
    const float hitAt = ready.End + FirstHitAfterReady - IndicatorDuration;
    const float step = (attack.End - skill.Start() - (ready.Length() + FirstHitAfterReady) - IndicatorDuration) /
                       static_cast<float>(drops.size());
    for (std::size_t i = 0; i < drops.size(); ++i)
        skill.After(hitAt + step * static_cast<float>(i), [drop = drops[i], damage](Cast& cast) {
            const float radius = cast.Dice().Range(0.5f * RockRadius, 1.5f * RockRadius);
            DropBlinkingIceRock(cast, drop, radius, IndicatorDuration, damage);
        });
}

}  // namespace

extern const BossRow KuroganeBoss{.Name = "Kurogane",
                                  .AIType = MonsterAIType::SengokuKuroganeAI,
                                  .Family = BossFamily::Hybrid,
                                  .Skills = {{"CircleReflectionObjectSkill", KuroganeCircleReflectionObjectAction},
                                             {"SplitObjectskill", KuroganeSectorSplitObjectAction},
                                             {"FallingRock", KuroganeFallingRock}},
                                  .Mover = BossMover::Stand};

}  // namespace Vexel
