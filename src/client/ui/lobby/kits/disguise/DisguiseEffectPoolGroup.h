// What a slot can roll: the slot's crown effect apart, then every ordinary effect of the slot's grade and the grades
// below, each with its chance. The tier toggles change the descriptions only, never the chances.
#pragma once

#include <vector>

#include "client/ui/framework/ScreenKit.h"
#include "shared/types/DisguiseTypes.h"

namespace Vexel {

class DisguiseEffectDisplayer;
class DisguiseGradeDisplayer;

class DisguiseEffectPoolGroup final : public Widget {
public:
    DisguiseEffectPoolGroup();
    // Shows the high tier.
    void Initialize(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade);
    void Initialize(Shared::DisguiseKitId disguiseKitId, Shared::DisguiseGrade slotGrade,
                    Shared::DisguiseEffectTier disguiseEffectTier);

    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Label* _disguiseEffectPoolText = nullptr;
    Label* _crownDisguiseEffectDescriptionText = nullptr;
    DisguiseEffectDisplayer* _crownDisguiseEffectDisplayer = nullptr;
    Widget* _normalBackground = nullptr;
    ScreenKit::ThemedToggle* _lowToggle = nullptr;
    Label* _lowText = nullptr;
    ScreenKit::ThemedToggle* _mediumToggle = nullptr;
    Label* _mediumText = nullptr;
    ScreenKit::ThemedToggle* _highToggle = nullptr;
    Label* _highText = nullptr;

private:
    std::vector<DisguiseEffectDisplayer*> _normalDisguiseEffectDisplayers;
};

}  // namespace Vexel
