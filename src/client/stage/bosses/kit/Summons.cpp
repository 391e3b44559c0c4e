/*
 * Brings a boss's helpers onto the stage in two steps: circles mark the spots at once, and the
 * monsters appear on them at a later moment of the skill. Scheduling ties the two together by
 * handing the same points and record to both, so monsters arrive where the marks were.
 */
#include "client/stage/bosses/kit/Summons.h"

#include "client/foundation/EngineGlobal.h"
#include "client/stage/characters/actions/ActionBase.h"
#include "client/stage/monsters/Monster.h"
#include "client/stage/monsters/MonsterAIRegistry.h"
#include "client/stage/objects/IndicatorPool.h"
#include "client/stage/runtime/Stage.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/MonsterStaticDataRepository.h"

namespace Vexel {

void MarkSummons(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points, float arriveIn) {
    // Without a radius of its own the mark follows the monster's size: a collider radius of 0.6
    // gives 0.9.
    const float radius = summon.MarkerRadius > 0
                             ? summon.MarkerRadius
                             : 1.5f * cast.GetStage().Data().Monsters().Get(summon.Type).ColliderRadius;
    for (const Vec2 point : points)
        CreateCircularAttackRangeIndicator(cast.GetStage(), point, radius, arriveIn);
}

void Summon(const Cast& cast, const SummonRecord& summon, const std::vector<Vec2>& points) {
    Stage& stage = cast.GetStage();
    const Monster& boss = cast.Owner();
    for (const Vec2 point : points) {
        // Weights come either from the boss or from the record's own two numbers, never from a
        // mix.
        const auto data = summon.InheritWeights ? MonsterInstanceInitialData::CreateForSummonMonster(point, boss)
                                                : MonsterInstanceInitialData::CreateForSummonedMonsterWithoutSummoner(
                                                      point, summon.HpWeight, summon.AttackPowerWeight);
        Monster& monster = CreateMonster(stage, {.Alliance = boss.Alliance(), .Type = summon.Type, .Data = data});
        monster.Action().ChangeTo(
            &stage, std::make_unique<SummonedAction>(monster.AnimationController(), monster, summon.AppearTime));
        // Without a strategy in the record, the controller stays as the monster's creation left
        // it.
        if (summon.Strategy)
            monster.Controller()->ChangeTo(stage, CreateAIStrategy(monster, *summon.Strategy, nullptr));
    }
    // This tests the first character, so an empty string means no smoke; the pointer itself must
    // not be null.
    if (*summon.Smoke)
        for (const Vec2 point : points)
            EngineGlobal::SpriteAnimations().CreateAndPlaySpriteAnimation(summon.Smoke, point,
                                                                          {summon.SmokeScale, summon.SmokeScale});
}

void SummonAt(BossSkill& skill, float moment, const SummonRecord& summon, std::vector<Vec2> points) {
    // The mark wants a duration and the moment is a point in time, so the start is taken off:
    // moment 2.5 with start 1 warns for 1.5. It must come before the next line, which moves the
    // points away.
    MarkSummons(skill.Present(), summon, points, moment - skill.Start());
    // The record is copied because the caller's may be gone when the callback runs.
    skill.After(moment, [summon, points = std::move(points)](Cast& cast) { Summon(cast, summon, points); });
}

}  // namespace Vexel
