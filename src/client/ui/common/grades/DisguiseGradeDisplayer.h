// The star of a disguise kit's grade: none for D, then gold, red and pink, each sparkling on the shared clock. The
// kit screens, the package cards and the acquisition show it.
#pragma once

#include "engine/ui/RigView.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

using namespace Engine;

class DisguiseGradeDisplayer final : public Widget {
public:
    static constexpr const char* STAR_ANIMATION_PATH = "Lobbys/UIs/Identities/Animations/DisguiseGradeStar";

    DisguiseGradeDisplayer();
    // Throws for a grade above A.
    void Initialize(Shared::DisguiseGrade grade);
    Shared::DisguiseGrade GetGrade() const { return _grade; }
    static const char* StarAnimationName(Shared::DisguiseGrade grade);

    RigView* _star = nullptr;

private:
    Shared::DisguiseGrade _grade = Shared::DisguiseGrade::D;
};

}  // namespace Vexel
