/*
 * Shows a grade by switching the glyph and colour of a fixed row of three labels. The constructor
 * makes the labels, and Initialize can then be called any number of times to show another grade.
 */
#include "client/ui/common/DisguiseGradeDisplayer.h"

#include "engine/ui/Theme.h"

namespace Vexel {

using namespace Engine::Theme;
using Shared::DisguiseGrade;

namespace {

Color ColorOf(DisguiseGrade grade) {
    switch (grade) {
        case DisguiseGrade::C: return {0.45f, 0.8f, 1, 1};
        case DisguiseGrade::B: return {0.8f, 0.5f, 1, 1};
        case DisguiseGrade::A: return {1, 0.8f, 0.15f, 1};
        default: return Colors::TextDim;
    }
}

}  // namespace

DisguiseGradeDisplayer::DisguiseGradeDisplayer() {
    ChildLayout = {.Kind = LayoutKind::Row, .Spacing = 2, .Horizontal = Align::Center, .Vertical = Align::Center};
    ReceivesInput = false;
    for (int i = 0; i < MaxDiamonds; ++i) {
        Label& diamond = AddText(*this, "_diamond" + std::to_string(i), "◆", BodyText().OnOneLine());
        // A fixed size keeps the row from shifting when a filled diamond is swapped for a hollow
        // one.
        diamond.SetSize({40, 44});
        _diamonds[static_cast<std::size_t>(i)] = &diamond;
    }
}

int DisguiseGradeDisplayer::LitDiamonds() const {
    // The count is the enum's own number, so the grades have to stay numbered upwards from D at 0.
    return static_cast<int>(ToNumber(_grade));
}

void DisguiseGradeDisplayer::Initialize(DisguiseGrade grade) {
    // Stored before the count is taken, since LitDiamonds reads the member.
    _grade = grade;
    const int lit = LitDiamonds();
    for (int i = 0; i < MaxDiamonds; ++i) {
        Label& diamond = *_diamonds[static_cast<std::size_t>(i)];
        diamond.SetText(i < lit ? "◆" : "◇");
        diamond.SetColor(i < lit ? ColorOf(grade) : Colors::TextDim);
    }
}

}  // namespace Vexel
