/*
 * Draws a grade as up to four text stars, each a lit glyph laid over a dim hollow one. A single
 * table turns the grade into a colour, a lit count and a row length; Initialize applies these and
 * keeps them. Twinkling then compares the kept values with the table's answer for a threshold
 * grade, so it has to follow Initialize.
 */
#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

Color ColorOf(CharacterGradeStarDisplayer::StarColor color) {
    switch (color) {
        case CharacterGradeStarDisplayer::StarColor::Silver: return {0.85f, 0.88f, 0.92f, 1};
        case CharacterGradeStarDisplayer::StarColor::Gold: return {1, 0.8f, 0.15f, 1};
        case CharacterGradeStarDisplayer::StarColor::Red: return {1, 0.3f, 0.25f, 1};
        case CharacterGradeStarDisplayer::StarColor::Pink: return {1, 0.45f, 0.8f, 1};
    }
    return Color::White;
}

}  // namespace

CharacterGradeStarDisplayer::CharacterGradeStarDisplayer() {
    SetChildLayout({.Kind = LayoutKind::Row, .Spacing = 0, .Horizontal = Align::Center, .Vertical = Align::Center});
    ReceivesInput = false;
    for (int i = 0; i < MaxStarSlots; ++i) {
        Label& slot =
            AddText(*this, "_starSlot" + std::to_string(i), "☆", BodyText().Tinted(Colors::TextDim).OnOneLine());
        slot.SetSize({StarSide, StarSide});
        Label& star = AddText(slot, "_star", "★", BodyText().OnOneLine());
        star.StretchOverParent();
        // The lit star is a child of its hollow slot, so hiding a slot hides both, and a resized
        // slot carries its star along.
        _starSlots.push_back(&slot);
        _stars.push_back(&star);
    }
}

std::tuple<CharacterGradeStarDisplayer::StarColor, int, int>
CharacterGradeStarDisplayer::GetStarColorAndEnabledStarsAndMaxStarsByGrade(Grade grade) {
    switch (grade) {
        case Grade::D: return {StarColor::Silver, 1, 3};
        case Grade::C: return {StarColor::Silver, 2, 3};
        case Grade::B: return {StarColor::Silver, 3, 3};
        case Grade::A: return {StarColor::Gold, 1, 3};
        case Grade::A1: return {StarColor::Gold, 2, 3};
        case Grade::A2: return {StarColor::Gold, 3, 3};
        case Grade::S: return {StarColor::Red, 1, 4};
        case Grade::S1: return {StarColor::Red, 2, 4};
        case Grade::S2: return {StarColor::Red, 3, 4};
        case Grade::S3: return {StarColor::Red, 4, 4};
        case Grade::SS: return {StarColor::Pink, 1, 1};
        default: break;
    }
    throw NotImplementedException(Format("{0} 등급은 구현되지 않았습니다.", EnumName(grade)));
}

void CharacterGradeStarDisplayer::Initialize(Grade grade, bool displayEmptyStars) {
    // The lookup throws for an unlisted grade before any field changes, so the row then keeps its
    // former state.
    const auto [color, enabled, max] = GetStarColorAndEnabledStarsAndMaxStarsByGrade(grade);
    _grade = grade;
    _starColor = color;
    _enabledStars = enabled;
    _maxStars = max;
    for (int i = 0; i < MaxStarSlots; ++i) {
        const bool lit = i < enabled;
        // Grade A gives one lit star of three: with empty stars asked for, slot 0 is lit, slots 1
        // and 2 are hollow and slot 3 is hidden; without them only slot 0 remains.
        _starSlots[static_cast<std::size_t>(i)]->SetActive(lit || (displayEmptyStars && i < max));
        // A lit slot stays active but stops drawing its own hollow glyph; deactivating it would
        // take the lit child away too.
        _starSlots[static_cast<std::size_t>(i)]->SetEnabled(!lit);
        _stars[static_cast<std::size_t>(i)]->SetActive(lit);
        _stars[static_cast<std::size_t>(i)]->SetColor(ColorOf(color));
    }
}

void CharacterGradeStarDisplayer::SetStarSide(float side) {
    for (Label* slot : _starSlots)
        slot->SetSize({side, side});
}

void CharacterGradeStarDisplayer::TwinkleStarsAboveThresholdGrade(Grade thresholdGrade, float halfTwinklePeriod) {
    // Comes before the early return, so a threshold at or above the grade still ends a running
    // twinkle.
    Tweens::Kill(*this, true);
    // Relies on the enumerators of Grade rising with rank.
    if (thresholdGrade >= _grade)
        return;
    const auto [thresholdColor, thresholdStars, thresholdMax] =
        GetStarColorAndEnabledStarsAndMaxStarsByGrade(thresholdGrade);
    // With A2 shown, a threshold of A has the same gold, so stars 1 and 2 twinkle; a threshold of
    // B is silver, so the count starts at 0 and all three do.
    const int first = thresholdColor == _starColor ? thresholdStars : 0;
    Tween fadeOut = Tweens::Sequence(*this);
    Tween fadeIn = Tweens::Sequence(*this);
    for (int i = first; i < _enabledStars; ++i) {
        Label& star = *_stars[static_cast<std::size_t>(i)];
        Tween out = Tweens::Fade(star, 0.2f, halfTwinklePeriod).From(1.0f);
        Tween in = Tweens::Fade(star, 1, halfTwinklePeriod).From(0.2f);
        // The first star opens each sequence and the others join it, so they all fade together and
        // a full cycle lasts two half periods, however many stars twinkle.
        if (i == first) {
            fadeOut.Append(out);
            fadeIn.Append(in);
        } else {
            fadeOut.Join(out);
            fadeIn.Join(in);
        }
    }
    // The stars may go before the sequence's end when the whole row is destroyed.
    std::vector<Handle<Label>> twinkling;
    for (int i = first; i < _enabledStars; ++i)
        twinkling.emplace_back(_stars[static_cast<std::size_t>(i)]);
    Tweens::Sequence(*this)
        .Append(fadeOut)
        .Append(fadeIn)
        .SetLoops(Tween::Forever)
        .SetUnscaled()
        .OnKill([twinkling, color = ColorOf(_starColor)] {
            // A kill can land in mid-fade, with a star as faint as 0.2; writing back the whole
            // colour, whose alpha is 1, makes it solid again.
            for (const Handle<Label>& star : twinkling)
                if (Label* shown = star.Get())
                    shown->SetColor(color);
        });
}

}  // namespace Vexel
