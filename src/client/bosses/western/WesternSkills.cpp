/*
 * Builds two summon records from a boss's pair of riders, with the marker, delay and smoke fixed
 * here, and hands both to SummonBeside.
 */
#include "client/bosses/western/WesternSkills.h"

#include "client/bosses/kit/Summons.h"

namespace Vexel {

void SummonRidersBeside(BossSkill& skill, const RidersBeside& riders) {
    static constexpr float SummonDelay = 0.2f, SummonAnimationDuration = 0.5f, SummonIndicatorRadius = 2;
    const SummonRecord left{.Type = riders.Left,
                            .HpWeight = riders.HpWeight,
                            .AttackPowerWeight = riders.AttackPowerWeight,
                            .MarkerRadius = SummonIndicatorRadius,
                            .AppearTime = SummonDelay,
                            .Strategy = riders.Strategy,
                            .FightsTarget = true,
                            .Smoke = "Stages/ETCEffects/SummonSmokeChapter4",
                            .SmokeScale = 2};
    // Copied once left is complete, so whatever is set above holds for both riders and only the
    // type differs.
    SummonRecord right = left;
    right.Type = riders.Right;
    SummonBeside(skill, left, right, SummonAnimationDuration);
}

}  // namespace Vexel
