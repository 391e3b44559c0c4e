// The viking leader of the mixed-era chapters: a charge that throws splitting stones to both sides, two hexagonal walls
// of stones flying outwards, three rings of rocks closing in on the hero, and ten rocks over the arena.
#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossStrategy.h"
#include "client/bosses/kit/Directions.h"
#include "client/bosses/kit/attacks/ClosingRings.h"
#include "client/bosses/mixed/MixedShapes.h"
#include "client/bosses/viking/VikingSkills.h"
#include "client/stage/area_effects/monster/strikes/ThrownAndFallingStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {
namespace {

// The charge takes its way in its first frame; a stone to the left and one to the right at 0, 0.5, 1 and 1.5 s into
// it.
void EraMix_Boss_VikingLeaderDashSideSplitProjectileAction(BossSkill& skill) {
    ChargeSheddingSplitStones(skill, {.Speed = 15, .Period = 0.5f});
}

// A hexagon of apothem 4 about his centre, four stones a side 1 apart, each side flying outwards together; one at the
// hit of each of the two loops.
void EraMix_Boss_VikingLeaderHexagonProjectileAction(BossSkill& skill) {
    static constexpr int FireCount = 2, SideAmount = 4, Sides = 6;
    static constexpr float PROJECTILE_DAMAGE_COEFFICIENT = 1;
    static constexpr const Straight& Stone = HexagonStone;
    skill.Play("PeriodicExecutionBegin");
    const Span walls = skill.LoopTimes("PeriodicExecutionRepeat", FireCount);
    skill.Play("PeriodicExecutionEnd");
    skill.AtEachHit(walls, [](Cast& cast, int) {
        const float spacing = 2 * Stone.Radius, apothem = spacing * SideAmount;
        const Vec2 centre = cast.Center();
        for (int side = 0; side < Sides; ++side) {
            const float angle = 60 * static_cast<float>(side);
            const Vec2 outwards = Vec2{0, 1}.Rotated(angle), along = Vec2{-1, 0}.Rotated(angle);
            for (int j = 1 - SideAmount; j < SideAmount; j += 2)
                Fire(cast, Stone,
                     centre + outwards * apothem + along * (static_cast<float>(j) * 0.5f * apothem / SideAmount),
                     outwards, cast.RangeAttack() * PROJECTILE_DAMAGE_COEFFICIENT);
        }
    });
}

// Rings of radius 12, 8 and 4, half a second apart, about where the hero's centre was at the first. The close starts
// 1.5 s into the loop, yet the skill still counts one whole loop besides.
void EraMix_Boss_VikingLeaderOutsideInAreaEffectAction(BossSkill& skill) {
    static constexpr int MaxFireCount = 3, CircleFireAmount = 8;
    static constexpr float FireInterval = 0.5f, AreaEffectDamageRatio = 1, AreaEffectRadius = 2,
                           IndicatorDuration = 0.5f, DropTime = 0.5f;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", FireInterval * MaxFireCount);
    skill.Play("SummonExecutionEnd");
    skill.SetLength(ready.Length() + skill.Measure("SummonExecutionRepeat") + FireInterval * MaxFireCount +
                    skill.Measure("SummonExecutionEnd"));
    CloseInRings(skill,
                 {.First = ready.End,
                  .Interval = FireInterval,
                  .Count = MaxFireCount,
                  .Members = CircleFireAmount,
                  .Spacing = 2 * AreaEffectRadius},
                 [](Cast& cast, Vec2 at) {
                     CreateFallingRockAreaEffect(cast.GetStage(),
                                                 {.Owner = &cast.Owner(),
                                                  .Position = at,
                                                  .Delay = 0,
                                                  .IndicatorTime = IndicatorDuration,
                                                  .DropTime = DropTime,
                                                  .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                  .Radius = AreaEffectRadius});
                 });
}

// Ten spots over the arena are taken as the skill begins; the rocks come three quarters into the attack and land
// 1.5 to 1.8 s later, each at its own time.
void EraMix_Boss_VikingLeaderRandomMultiAreaEffectAction(BossSkill& skill) {
    static constexpr int AreaEffectAmount = 10;
    static constexpr float AttackAnimationDuration = 1, AreaEffectDamageRatio = 1, AreaEffectRadius = 3,
                           IndicatorDuration = 1, MinDropTime = 0.5f, MaxDropTime = 0.8f;
    const Span ready = skill.Play("SummonExecutionBegin");
    skill.Loop("SummonExecutionRepeat", AttackAnimationDuration);
    skill.Play("SummonExecutionEnd");
    std::vector<Vec2> spots = DropPositions(skill.Present(), AreaEffectAmount, AreaEffectRadius);
    skill.After(ready.End + AttackAnimationDuration * 0.75f, [spots = std::move(spots)](Cast& cast) {
        for (const Vec2 spot : spots)
            CreateFallingRockAreaEffect(cast.GetStage(), {.Owner = &cast.Owner(),
                                                          .Position = spot,
                                                          .Delay = 0,
                                                          .IndicatorTime = IndicatorDuration,
                                                          .DropTime = cast.Dice().Range(MinDropTime, MaxDropTime),
                                                          .Damage = cast.SpecialAttack() * AreaEffectDamageRatio,
                                                          .Radius = AreaEffectRadius});
    });
}

}  // namespace

extern const BossRow EraMixVikingLeaderBoss{
    .Name = "EraMix_Boss_VikingLeader",
    .AIType = MonsterAIType::EraMix_Boss_VikingLeaderAI,
    .Family = BossFamily::StaticList,
    .Skills = {
        {"EraMix_Boss_VikingLeaderDashSideSplitProjectileAction",
         EraMix_Boss_VikingLeaderDashSideSplitProjectileAction},
        {"EraMix_Boss_VikingLeaderHexagonProjectileAction", EraMix_Boss_VikingLeaderHexagonProjectileAction},
        {"EraMix_Boss_VikingLeaderOutsideInAreaEffectAction", EraMix_Boss_VikingLeaderOutsideInAreaEffectAction},
        {"EraMix_Boss_VikingLeaderRandomMultiAreaEffectAction", EraMix_Boss_VikingLeaderRandomMultiAreaEffectAction}}};

}  // namespace Vexel
