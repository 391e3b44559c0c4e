/*
 * Shows a disguise grade through one star rig, which is hidden for a grade without an animation
 * name and otherwise animated and dyed to match.
 */
#include "client/ui/common/grades/DisguiseGradeDisplayer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

DisguiseGradeDisplayer::DisguiseGradeDisplayer() {
    SetSize({90, 90});
    ReceivesInput = false;
    _star = &AddChild<RigView>("_star", STAR_ANIMATION_PATH);
    _star->StretchOverParent();
}

const char* DisguiseGradeDisplayer::StarAnimationName(Shared::DisguiseGrade grade) {
    switch (grade) {
        case Shared::DisguiseGrade::D: return "";
        case Shared::DisguiseGrade::C: return "SparklingGold";
        case Shared::DisguiseGrade::B: return "Red";
        case Shared::DisguiseGrade::A: return "Pink";
        default: throw NotImplementedException(Format("변장 등급 {0}가 구현되지 않았습니다.", grade));
    }
}

void DisguiseGradeDisplayer::Initialize(Shared::DisguiseGrade grade) {
    _grade = grade;
    const std::string_view name = StarAnimationName(grade);
    if (name.empty()) {
        // Empties the track as well as hiding the star, so a displayer used again does not hold on
        // to the former grade's animation.
        _star->GetRig().SetEmptyAnimation(0);
        _star->SetActive(false);
        return;
    }
    _star->Play(name, true).TrackTime = GameTime::Now();
    // The stand-in star is one picture, so each grade dyes it.
    static constexpr Color Tints[] = {{1, 1, 1, 1}, {1, 0.84f, 0.3f, 1}, {1, 0.3f, 0.3f, 1}, {1, 0.5f, 0.85f, 1}};
    // The grade's number is the index, so the tints must keep the order of the enumerators; a
    // grade past A has already thrown in StarAnimationName.
    _star->SetColor(Tints[static_cast<int>(grade)]);
    _star->SetActive(true);
}

}  // namespace Vexel
