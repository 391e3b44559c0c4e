// Volleys of spiralling rings that a boss looses from where it stands, one way and then the other.
#pragma once

#include "client/bosses/kit/Bodies.h"
#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

// The wind-up, the repeat clip looped over all the volleys, and the end; the volleys a period apart from the end of
// the wind-up, each in the first frame past its moment from the boss's middle there, every other one the mirror
// image of the one before.
struct SpiralVolleys {
    const char* Ready = "PeriodicExecutionBegin";
    const char* Repeat = "PeriodicExecutionRepeat";
    const char* End = "PeriodicExecutionEnd";
    int Count = 0;
    float Period = 0;
    SpiralRing Ring;
    // The first volley is the mirrored one.
    bool MirroredFirst = false;
    // Of the boss's special attack power.
    float DamageRatio = 1;
};
void FireSpiralVolleys(BossSkill& skill, const SpiralVolleys& volleys);

}  // namespace Vexel
