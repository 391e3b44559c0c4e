// Ra's rushes and run, which his hard twin makes with numbers of his own.
#pragma once

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// Rushes each as far as the hero stood when it began, each warned by a lane unless told.
struct RaRushes {
    float DashSpeed = 15;
    int DashCount = 2;
    bool IsCreateIndicator = true;
};
void BossRaMultiDashAction(BossSkill& skill, const RaRushes& rushes);

// A second's slow approach, then a run shedding sun balls to both sides every period.
struct RaRun {
    float ProjectileSpeed = 10;
    float ProjectilePeriod = 0.3f;
};
void BossRaProjectileDashAction(BossSkill& skill, const RaRun& run);

}  // namespace Vexel
