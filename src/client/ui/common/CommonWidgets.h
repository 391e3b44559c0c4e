// Widgets that screens of several features share: a button that also reports the pointer going down and up, a hero's
// portrait with its element and grade stars, and the white sweep-and-flash of the result popups.
#pragma once

#include "client/ui/common/grades/CharacterGradeStarDisplayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"

namespace Vexel {

class CustomActionButton : public Button {
public:
    using PointerAction = std::function<void(const PointerEvent&)>;

    void SetPointerDownAction(PointerAction action) { _pointerDownAction = std::move(action); }
    void SetPointerUpAction(PointerAction action) { _pointerUpAction = std::move(action); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    PointerAction _pointerDownAction;
    PointerAction _pointerUpAction;
};

class PlayerProfileIcon : public Widget {
public:
    PlayerProfileIcon();

    void Initialize(HeroType heroType, Grade grade);

    Grade GetGrade() const { return _grade; }
    const CharacterGradeStarDisplayer& GradeStars() const { return *_gradeStarDisplayer; }

private:
    Image* _profileImage;
    Image* _elementIcon;
    CharacterGradeStarDisplayer* _gradeStarDisplayer;
    Grade _grade{};
};

class WhiteWipeEffect : public Widget {
public:
    static constexpr float BarStartY = -145;
    static constexpr float BarEndY = 300;

    WhiteWipeEffect();

    // Restarts it when it is already running.
    void Play();

    Image& WhiteBar() const { return *_whiteBar; }
    Image& WhiteScreen() const { return *_whiteScreen; }

private:
    Image* _whiteBar;
    Image* _whiteScreen;
};

// The thin lines between a roulette wheel's segments, on the wheel so that they turn with it: `count` equal segments,
// the first centred `firstDegrees` clockwise of the top, each line `length` long from the middle.
void AddWheelSpokes(Widget& wheel, int count, float firstDegrees, float length);

}  // namespace Vexel
