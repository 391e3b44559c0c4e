// The disguise tab's body: the kit's grade and its promotion towards the next one, its base effect, and its three
// effect slots, each with the button that opens its reset popup.
#pragma once

#include <array>

#include "client/ui/lobby/kits/disguise/DisguiseEffectDisplayer.h"
#include "engine/ui/Slider.h"
#include "shared/user_data/DisguiseKitData.h"

namespace Vexel {

class BaseEffectDisplayer;
class DisguiseGradeDisplayer;

class DisguiseKitStatusGroup final : public Widget {
public:
    DisguiseKitStatusGroup();
    void InitializeWithDefaultKit();
    void InitializeWithOwnedDisguiseKit(
        const Shared::DisguiseKitData& disguiseKit,
        const DisguiseEffectDisplayer::SlotResetOpener& addDisguiseEffectSlotResetPopup);
    void InitializeWithNotOwnedDisguiseKit(
        Shared::DisguiseKitId disguiseKitId,
        const DisguiseEffectDisplayer::SlotResetOpener& addDisguiseEffectSlotResetPopup);

    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Label* _disguiseGradeText = nullptr;
    Slider* _disguiseGradeSlider = nullptr;
    Label* _disguiseKitStatusText = nullptr;
    Label* _baseEffectText = nullptr;
    BaseEffectDisplayer* _baseEffectDisplayer = nullptr;
    Label* _disguiseEffectsText = nullptr;
    // By the grades of the slots: C, B and A.
    std::array<DisguiseEffectDisplayer*, 3> _disguiseEffectDisplayers{};

private:
    Widget* _gradeRow = nullptr;

    void ShowGrade(bool show);
    void ShowBaseEffect(Shared::DisguiseKitId disguiseKitId);
};

}  // namespace Vexel
