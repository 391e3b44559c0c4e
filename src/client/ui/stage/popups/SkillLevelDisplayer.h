// The star row under a skill's icon: one star per level, empty frames for the levels to come, and a row of special
// stars, the sixth frame included, once the skill has transcended.
#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"

namespace Vexel {

using namespace Engine;

class SkillLevelDisplayer : public Widget {
public:
    static constexpr const char* TRANSCENDENT_STAR_PATH = "Commons/Icon/starS_Fill.png";
    static constexpr const char* NORMAL_STAR_PATH = "Commons/Icon/star_fill.png";

    SkillLevelDisplayer();

    void Initialize(int level, bool displayEmptyStars);
    // Fades the star of the current level out and in again, forever, until the displayer's tweens are killed.
    void PlayLastStarTwinkleAnimation();

    int Level() const { return _level; }
    const std::vector<Widget*>& StarSlots() const { return _starSlots; }
    const std::vector<Image*>& Stars() const { return _stars; }

protected:
    // Square cells, the row's width shared by every frame.
    Extent MeasureContent(Axis axis) override;

private:
    std::vector<Widget*> _starSlots;
    std::vector<Image*> _stars;
    int _level = 0;
};

}  // namespace Vexel
