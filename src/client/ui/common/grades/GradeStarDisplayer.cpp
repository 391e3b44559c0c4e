/*
 * Builds a fixed set of stacked star labels, then lights, hides, animates and resizes them. The
 * Initialize methods clear running tweens and let SetGrade lay out the row; the two appear
 * animations do nothing unless InitializeForNew has raised their flag. They, the blink and AddStar
 * work from the grade that SetGrade stored. Their sequences are tied to the displayer, so killing
 * its tweens stops them together. LateUpdate fits cells and glyphs to the row's rectangle.
 */
#include "client/ui/common/grades/GradeStarDisplayer.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr Color EmptyStar{1, 1, 1, 0.25f};
constexpr float Spacing = 2;

Tween FadeOpacity(Label& label, float from, float to, float seconds) {
    return Tweens::Value(label, from, to, seconds, [&label](float opacity) { label.Opacity = opacity; });
}

}  // namespace

GradeStarDisplayer::GradeStarDisplayer() {
    SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = Spacing, .Horizontal = Align::Center});
    SetWidthMode(Sizing::Fill);
    for (int i = 0; i < StarCapacity; ++i) {
        // The slot's own glyph is the dim empty star; the gold star and the flash are stretched
        // over it, so switching the star off uncovers the empty one.
        Label& slot =
            AddChild<Label>(Format("_starSlot{0}", i), "★", HeadingText().Sized(40).Tinted(EmptyStar).OnOneLine());
        Label& star = slot.AddChild<Label>("_star", "★", HeadingText().Sized(40).Tinted(Colors::Gold).OnOneLine());
        star.StretchOverParent();
        Label& blink = slot.AddChild<Label>("_starBlink", "✦", HeadingText().Sized(40).OnOneLine());
        blink.StretchOverParent();
        _starSlots[static_cast<std::size_t>(i)] = &slot;
        _stars[static_cast<std::size_t>(i)] = &star;
        _starBlinks[static_cast<std::size_t>(i)] = &blink;
        // Slots 6 to 10 stay out of the grid until AddStar needs them.
        slot.SetActive(i < MaxStars);
        blink.SetEnabled(false);
    }
}

void GradeStarDisplayer::Show(Label& label, float opacity, float scale) {
    label.SetEnabled(true);
    label.Opacity = opacity;
    label.SetLocalScale(scale);
}

void GradeStarDisplayer::SetGrade(int grade, bool displayEmptyStar, Align starAlignment) {
    _grade = grade;
    EditChildLayout()->Horizontal = starAlignment;
    // The grade is an index, so one is added to get a count: grade 2 lights three stars, -1 none,
    // and 8 is capped at six. With empty stars wanted, grade 2 leaves slots 3 to 5 dim; without
    // them those slots are deactivated too.
    const int lit = grade < 0 ? 0 : std::min(grade + 1, MaxStars);
    for (int i = 0; i < StarCapacity; ++i) {
        const auto index = static_cast<std::size_t>(i);
        _starBlinks[index]->SetEnabled(false);
        if (i < lit) {
            _starSlots[index]->SetActive(true);
            Show(*_stars[index], 1, 1);
        } else if (i < MaxStars && displayEmptyStar) {
            _starSlots[index]->SetActive(true);
            _starSlots[index]->SetEnabled(true);
            _stars[index]->SetEnabled(false);
        } else {
            _starSlots[index]->SetActive(false);
            _stars[index]->SetEnabled(false);
        }
    }
}

void GradeStarDisplayer::InitializeForExist(int grade) {
    Tweens::Kill(*this);
    SetGrade(grade, true, Align::Start);
    _dynamicAppearingStars = false;
}

void GradeStarDisplayer::InitializeForNew(int grade) {
    Tweens::Kill(*this);
    SetGrade(grade, false, Align::Center);
    _dynamicAppearingStars = true;
}

void GradeStarDisplayer::InitializeForCharacterCardButton(int grade) {
    Tweens::Kill(*this);
    SetGrade(grade, false, Align::Center);
    _dynamicAppearingStars = false;
}

void GradeStarDisplayer::InitializeForSkillSelector(int level) {
    StopAnimation();
    SetGrade(level - 1, true, Align::Center);
    // Comes after SetGrade, which has just switched on the sixth slot as lit or empty: level 5
    // shows five slots, level 6 shows six.
    _starSlots[MaxStars - 1]->SetActive(level > OrdinaryMaxLevel);
}

void GradeStarDisplayer::PlayAppearAnimation() {
    if (!_dynamicAppearingStars)
        return;
    Tween sequence = Tweens::Sequence(*this);
    // The stars share one sequence, each taking 0.13 + 0.09 = 0.22 seconds, so the third starts at
    // 0.44.
    for (int i = 0; i <= _grade && i < StarCapacity; ++i) {
        Label& star = *_stars[static_cast<std::size_t>(i)];
        sequence.AppendCallback([this, &star] { Show(star, 0, 4); })
            .Append(Tweens::Scale(star, 1, 0.13f))
            .Join(FadeOpacity(star, 0, 1, 0.08f))
            .AppendInterval(0.09f);
    }
}

void GradeStarDisplayer::PlayAppearCharacterGradeStarAnimation() {
    if (!_dynamicAppearingStars)
        return;
    for (int i = 0; i <= _grade && i < StarCapacity; ++i) {
        Label& star = *_stars[static_cast<std::size_t>(i)];
        Label& blink = *_starBlinks[static_cast<std::size_t>(i)];
        for (Label* label : {&star, &blink}) {
            label->SetEnabled(false);
            label->Opacity = 0;
            label->SetLocalScale(2.5f);
        }
        // Each star has its own sequence, held back by its index: star 2 starts after 0.5 seconds.
        // As the scaling lasts 0.25 seconds, one star lands just as the next begins.
        Tweens::Sequence(*this)
            .AppendInterval(static_cast<float>(i) * 0.25f)
            .AppendCallback([&star, &blink] {
                star.SetEnabled(true);
                blink.SetEnabled(true);
            })
            .Append(Tweens::Scale(star, 1, 0.25f))
            .Join(Tweens::Scale(blink, 1, 0.25f))
            .Join(FadeOpacity(star, 0, 1, 0.15f))
            .Join(FadeOpacity(blink, 1, 0, 0.15f));
    }
}

// Past the twelfth index there is nothing more to add; only stars up to the eleventh can be shown.
void GradeStarDisplayer::AddStar(float seconds, float fadeSeconds, bool withBlink) {
    if (_grade > 12)
        return;
    // The grade goes up even when no star is added. From 9 it becomes 10, the last index in the
    // arrays; from 10 it becomes 11 and the method stops before using it as an index.
    const int old = _grade++;
    if (old > 9)
        return;
    const auto index = static_cast<std::size_t>(_grade);
    Label& star = *_stars[index];
    _starSlots[index]->SetActive(true);
    Show(star, 0, 4);
    Tween sequence =
        Tweens::Sequence(*this).Append(Tweens::Scale(star, 1, seconds)).Join(FadeOpacity(star, 0, 1, fadeSeconds));
    if (!withBlink)
        return;
    Label& blink = *_starBlinks[index];
    Show(blink, 1, 4);
    sequence.Join(Tweens::Scale(blink, 1, seconds)).Join(FadeOpacity(blink, 1, 0, fadeSeconds));
}

void GradeStarDisplayer::IncreaseGradeAndAddStar() {
    AddStar(0.3f, 0.1f, false);
}

void GradeStarDisplayer::IncreaseCharacterGradeAndAddStar() {
    AddStar(0.2f, 0.1f, true);
}

void GradeStarDisplayer::PlayLastStarBlinkAnimation() {
    StopAnimation();
    if (_grade < 0 || _grade >= StarCapacity)
        return;
    Label& star = *_stars[static_cast<std::size_t>(_grade)];
    // Loops until the displayer's tweens are killed, and on unscaled time, so slowing the game
    // does not slow the blink.
    Tweens::Sequence(*this)
        .Append(FadeOpacity(star, 1, 0, 0.4f))
        .Append(FadeOpacity(star, 0, 1, 0.4f))
        .SetLoops(Tween::Forever)
        .SetUnscaled();
}

// The grid's cells are squares: six of them, less the spacing, across the row's width inside its padding.
void GradeStarDisplayer::LateUpdate() {
    const Rect rect = LocalRect();
    if (rect == _prevRect && !_isRectTransformSizeDirty)
        return;
    _prevRect = rect;
    _isRectTransformSizeDirty = false;
    // With no padding, a width of 612 gives 612 / 6 - 2 = 100 a side. A row without width yields a
    // negative side, and the glyphs then keep their old size.
    const float side = (rect.Width - ChildLayout().Padding.Left - ChildLayout().Padding.Right) / MaxStars - Spacing;
    EditChildLayout()->CellSize = {side, side};
    if (side <= 0)
        return;
    for (std::size_t i = 0; i < _stars.size(); ++i)
        for (Label* label : {_starSlots[i], _stars[i], _starBlinks[i]})
            label->SetStyle(label->Style().Sized(side));
}

void GradeStarDisplayer::StopAnimation() {
    Tweens::Kill(*this);
    // A fade cut short would leave its star half transparent, so the opacity is put back; the
    // scale is not.
    for (Label* star : _stars)
        if (star)
            star->Opacity = 1;
}

}  // namespace Vexel
