// A row of grade stars. The stage's skill cards light one star per skill level, with empty slots for the levels to
// come, and blink the star of the level on offer.
#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace Vexel {

using namespace Engine;

class GradeStarDisplayer : public Widget {
public:
    static constexpr int MaxStars = 6;
    // Levels above this one show the sixth slot.
    static constexpr int OrdinaryMaxLevel = 5;

    GradeStarDisplayer();

    // `level` stars lit, centred, and empty slots for the others.
    void InitializeForSkillSelector(int level);
    void PlayLastStarBlinkAnimation();
    void StopAnimation();

private:
    std::array<Label*, MaxStars> _stars{};
    int _grade = 0;
};

}  // namespace Vexel
