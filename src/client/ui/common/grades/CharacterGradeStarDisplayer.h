// A hero's grade as a row of coloured stars: silver, gold and red rows of lit stars, and one pink star for the top
// grade. Rankings, cards and the selection bar show it.
#pragma once

#include <tuple>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "shared/types/Grade.h"

namespace Vexel {

using namespace Engine;

class CharacterGradeStarDisplayer : public Widget {
public:
    static constexpr const char* SILVER = "Silver";
    static constexpr const char* GOLD = "Gold";
    static constexpr const char* RED = "Red";
    static constexpr const char* PINK = "Pink";
    enum class StarColor { Silver = 0, Gold = 1, Red = 2, Pink = 3 };
    static constexpr int MaxStarSlots = 4;
    static constexpr float StarSide = 44;

    CharacterGradeStarDisplayer();
    // Empty frames stand for the stars still to come only where `displayEmptyStars` asks.
    void Initialize(Grade grade, bool displayEmptyStars);
    static std::tuple<StarColor, int, int> GetStarColorAndEnabledStarsAndMaxStarsByGrade(Grade grade);
    // The stars this grade has beyond `thresholdGrade` fade in and out, on the real clock, until the next call; a
    // threshold not below the grade stops them. A change of colour makes every lit star twinkle.
    void TwinkleStarsAboveThresholdGrade(Grade thresholdGrade, float halfTwinklePeriod);
    // Each star takes a square of this side, its type shrinking to fit: a row of four in a narrow badge.
    void SetStarSide(float side);

    Grade GetGrade() const { return _grade; }
    int EnabledStars() const { return _enabledStars; }
    int MaxStars() const { return _maxStars; }
    const std::vector<Label*>& Stars() const { return _stars; }

private:
    std::vector<Label*> _starSlots;
    std::vector<Label*> _stars;
    Grade _grade = Grade::D;
    StarColor _starColor = StarColor::Silver;
    int _enabledStars = 0;
    int _maxStars = 0;
};

}  // namespace Vexel
