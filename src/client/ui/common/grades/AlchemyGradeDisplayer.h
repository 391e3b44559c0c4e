// The stars of a piece's alchemy grade: empty before any alchemy, then gold, red and pink, each sparkling on the
// shared clock. Every equipment card, the detail popup and the alchemy screens show it.
#pragma once

#include "engine/ui/RigView.h"
#include "shared/types/AlchemyTypes.h"

namespace Vexel {

using namespace Engine;

class AlchemyGradeDisplayer final : public Widget {
public:
    static constexpr const char* STAR_ANIMATION_PATH = "Lobbys/UIs/AvatarPages/Animations/AlchemyGradeStar";

    AlchemyGradeDisplayer();
    // Throws for a grade above A.
    void Initialize(Shared::AlchemyGrade grade);
    static const char* StarAnimationName(Shared::AlchemyGrade grade);

    RigView* _star = nullptr;
};

}  // namespace Vexel
