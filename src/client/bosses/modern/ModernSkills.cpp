/*
 * Attack steps shared by several bosses: each helper fixes some of the numbers itself and hands
 * the work to the skill, the summon kit or the stage, so a change here reaches all its callers.
 */
#include "client/bosses/modern/ModernSkills.h"

#include "client/stage/area_effects/monster/strikes/TelegraphedStrikes.h"
#include "client/stage/monsters/Monster.h"

namespace Vexel {

void TwoQuickDashes(BossSkill& skill) {
    static constexpr float DashCount = 2, DashSpeed = 18, DashDuration = 0.8f;
    // The index takes 0 and 1, so two dashes are added, each nominally 18 × 0.8 = 14.4 units long.
    for (int i = 0; static_cast<float>(i) < DashCount; ++i)
        skill.Dash({.Speed = DashSpeed, .Duration = DashDuration, .WarnsAtFirstFrame = true});
}

void CallInAcrossTheArena(BossSkill& skill, SummonRecord summon, int amount) {
    static constexpr float SummonTime = 1;
    // The record is this function's own copy, so this replaces any smoke the caller set without
    // touching the caller's record.
    summon.Smoke = "Stages/ETCEffects/SummonSmokeChapter3";
    SummonInArena(skill, summon, amount, SummonTime);
}

void RaiseFirePillar(const Cast& cast, Vec2 at, float radius, float warning) {
    static constexpr float DAMAGE_COEFFICIENT = 1, BURNDAMAGE_COEFFICIENT = 1, BurnDuration = 2;
    // Both damages are computed from the special attack at this call, before the warning runs: at
    // 50, each is 50.
    CreateFirePillarAreaEffectObject(cast.GetStage(), {.Owner = &cast.Owner(),
                                                       .Position = at,
                                                       .IndicatorDuration = warning,
                                                       .Radius = radius,
                                                       .Damage = cast.SpecialAttack() * DAMAGE_COEFFICIENT,
                                                       .BurnDamage = cast.SpecialAttack() * BURNDAMAGE_COEFFICIENT,
                                                       .BurnDuration = BurnDuration});
}

}  // namespace Vexel
