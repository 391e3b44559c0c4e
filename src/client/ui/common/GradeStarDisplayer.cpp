/*
 * Shows a level on six star labels that are made once and then restyled.
 * InitializeForSkillSelector stores the clamped level, and the blink reads it to find its star, so
 * it has to be called before the blink.
 */
#include "client/ui/common/GradeStarDisplayer.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color EmptyStar{1, 1, 1, 0.25f};

}  // namespace

GradeStarDisplayer::GradeStarDisplayer() {
    ChildLayout = {.Kind = LayoutKind::Row, .Spacing = 2, .Horizontal = Align::Center};
    for (int i = 0; i < MaxStars; ++i)
        _stars[i] = &AddChild<Label>(Format("_star{0}", i), "★", HeadingText().Sized(40).OnOneLine());
}

void GradeStarDisplayer::InitializeForSkillSelector(int level) {
    StopAnimation();
    _grade = std::clamp(level, 0, MaxStars);
    for (int i = 0; i < MaxStars; ++i) {
        Label& star = *_stars[i];
        // The sixth slot stays hidden up to level 5. Level 3 gives three gold stars and two empty
        // ones, level 6 gives six gold.
        star.SetActive(i < OrdinaryMaxLevel || level > OrdinaryMaxLevel);
        star.SetStyle(HeadingText().Sized(40).Tinted(i < _grade ? Colors::Gold : EmptyStar).OnOneLine());
        star.Opacity = 1;
    }
}

void GradeStarDisplayer::PlayLastStarBlinkAnimation() {
    StopAnimation();
    // At level 0 no star is lit, and the index below would be -1.
    if (_grade <= 0)
        return;
    Label& star = *_stars[_grade - 1];
    const auto setOpacity = [&star](float opacity) { star.Opacity = opacity; };
    // One blink takes 0.8 seconds and repeats until StopAnimation. Unscaled time keeps it going
    // while the game's time stands still.
    Tweens::Sequence(*this)
        .Append(Tweens::Value(star, 1, 0, 0.4f, setOpacity))
        .Append(Tweens::Value(star, 0, 1, 0.4f, setOpacity))
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

void GradeStarDisplayer::StopAnimation() {
    // The sequence belongs to this widget, not to the star, so it is killed here. Opacity is then
    // restored, as a blink can stop halfway.
    Tweens::Kill(*this);
    for (Label* star : _stars)
        if (star)
            star->Opacity = 1;
}

}  // namespace Vexel
