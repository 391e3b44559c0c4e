// The dashes from outside the arena: the boss walks backwards out of it, dashes through it at the hero from wherever
// it left, again and again, and comes back: to the middle, onto the hero, or where it began. A state machine run frame
// by frame; the skill ends itself.
#pragma once

#include <functional>

#include "client/bosses/kit/BossSkill.h"

namespace Vexel {

struct OutsideDash {
    const char* Ready = "";
    // Looped while it walks out, and while it dashes.
    const char* Out = "";
    const char* Dash = "";
    const char* Finish = "";
    // The boss is out once it has left a rectangle this many times the fence, or the stage: about the middle, or
    // about where the boss stood as the skill began.
    float CheckScale = 1.5f;
    bool CheckAboutStart = false;
    float OutsideSpeed = 25;
    float DashSpeed = 25;
    int DashCount = 1;
    // Seconds each dash is warned of before it starts.
    float IndicatorDuration = 0.5f;
    // `WindUp`: the way is fixed as the warning shows, a band and an arrow along it; `FirstMove`: the warning is a
    // lane that follows the hero, and the way is taken at the dash's first frame.
    DashAim Aim = DashAim::WindUp;
    // After the last dash it is warned of for the indicator's time and appears in the middle, instead of dashing
    // there under a warning of its own.
    bool AppearsInTheMiddle = false;
    // After the last dash a dash onto where the hero stands as its warning begins, once the warning is over, instead
    // of the way to the middle.
    bool OntoTarget = false;
    // However the skill ends, the boss stands at least 0.1 inside the arena, rather than its collider's radius.
    bool ComesBackJustInside = false;
    // A picture the boss carries through its dashes, its clip looping; none carries nothing.
    const char* Effect = nullptr;
    const char* EffectClip = "";
    // Shots from the first frame of each dash and every period after while it is inside.
    float ShotPeriod = 0;
    std::function<void(Cast& cast, Vec2 way)> Shot;
};

// The walk-out goes off the hero's side, within 30 degrees of the level; the boss is out once it has left the check
// rectangle, and each dash runs until it leaves it. After the last dash it comes back to the rectangle's middle.
void DashInFromOutside(BossSkill& skill, const OutsideDash& dash);

}  // namespace Vexel
