// A row of grade stars. The stage's skill cards light one star per skill level, with empty slots for the levels to
// come, and blink the star of the level on offer; a grade shown anew can make its stars appear one by one, and a
// grade gained can add its star with a flash. The row takes the width it is given and sizes its stars so that six
// fill it, measured again whenever its rectangle changes.
#pragma once

#include <array>

#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace Vexel {

using namespace Engine;

class GradeStarDisplayer : public Widget {
public:
    // The row shows six; a grade stepped up star by star reaches the eleventh.
    static constexpr int MaxStars = 6;
    static constexpr int StarCapacity = 11;
    // Levels above this one show the sixth slot.
    static constexpr int OrdinaryMaxLevel = 5;

    GradeStarDisplayer();

    // `grade` is the index of the last lit star.
    void SetGrade(int grade, bool displayEmptyStar, Align starAlignment);
    void InitializeForExist(int grade);
    // The only form whose stars may then appear one by one.
    void InitializeForNew(int grade);
    void InitializeForCharacterCardButton(int grade);
    // `level` stars lit, centred, and empty slots for the others.
    void InitializeForSkillSelector(int level);
    void PlayAppearAnimation();
    void PlayAppearCharacterGradeStarAnimation();
    void IncreaseGradeAndAddStar();
    void IncreaseCharacterGradeAndAddStar();
    void PlayLastStarBlinkAnimation();
    void StopAnimation();

    void LateUpdate() override;

    int GetGrade() const { return _grade; }
    const std::array<Label*, StarCapacity>& Stars() const { return _stars; }
    const std::array<Label*, StarCapacity>& StarBlinks() const { return _starBlinks; }
    const std::array<Label*, StarCapacity>& StarSlots() const { return _starSlots; }

private:
    void Show(Label& label, float opacity, float scale);
    void AddStar(float seconds, float fadeSeconds, bool withBlink);

    std::array<Label*, StarCapacity> _stars{};
    std::array<Label*, StarCapacity> _starBlinks{};
    std::array<Label*, StarCapacity> _starSlots{};
    int _grade = 0;
    bool _dynamicAppearingStars = false;
    Rect _prevRect;
    bool _isRectTransformSizeDirty = true;
};

}  // namespace Vexel
