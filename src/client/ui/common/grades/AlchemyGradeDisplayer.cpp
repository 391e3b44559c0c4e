/*
 * Shows an alchemy grade through one star rig stretched over the widget, where the grade does
 * nothing but choose which animation plays.
 */
#include "client/ui/common/grades/AlchemyGradeDisplayer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "engine/scene/GameTime.h"

namespace Vexel {

AlchemyGradeDisplayer::AlchemyGradeDisplayer() {
    SetSize({150, 50});
    ReceivesInput = false;
    _star = &AddChild<RigView>("_star", STAR_ANIMATION_PATH);
    _star->StretchOverParent();
}

const char* AlchemyGradeDisplayer::StarAnimationName(Shared::AlchemyGrade grade) {
    switch (grade) {
        case Shared::AlchemyGrade::D: return "Empty";
        case Shared::AlchemyGrade::C: return "SparklingGold";
        case Shared::AlchemyGrade::B: return "Red";
        case Shared::AlchemyGrade::A: return "Pink";
        default: throw NotImplementedException(Format("연금술 등급 {0}가 구현되지 않았습니다.", grade));
    }
}

void AlchemyGradeDisplayer::Initialize(Shared::AlchemyGrade grade) {
    // Starting the track at the game clock's time instead of zero keeps displayers filled at
    // different moments in step with each other.
    _star->Play(StarAnimationName(grade), true).TrackTime = GameTime::Now();
    _star->SetActive(true);
}

}  // namespace Vexel
