// One effect of a disguise kit: a filled slot with its grade star and reset button, an entry of a slot's pool with
// its chance, an empty slot, or a slot the kit has not reached. The crown marks the rarest effect of a slot.
#pragma once

#include <functional>

#include "client/ui/framework/VexelButton.h"
#include "shared/user_data/DisguiseEffectData.h"

namespace Vexel {

class DisguiseGradeDisplayer;

class DisguiseEffectDisplayer final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Identities/Disguises/DisguiseEffectDisplayer";
    // Opens the reset popup of a slot; empty where no slot can be reset from here.
    using SlotResetOpener = std::function<void(Shared::DisguiseGrade)>;

    DisguiseEffectDisplayer();
    void Initialize(Shared::DisguiseGrade grade, const Shared::DisguiseEffectData& disguiseEffectData,
                    const SlotResetOpener& addDisguiseEffectSlotResetPopup);
    void Initialize(float probability, const Shared::DisguiseEffectData& disguiseEffectData);
    void Empty(Shared::DisguiseGrade grade);
    // Throws for a grade above A.
    void Lock(Shared::DisguiseGrade grade, const SlotResetOpener& addDisguiseEffectSlotResetPopup = {});
    // "{0:0.##}%" of the chance.
    static std::string ProbabilityText(float probability);
    static const char* LockTextKey(Shared::DisguiseGrade grade);

    DisguiseGradeDisplayer* _disguiseGradeDisplayer = nullptr;
    Label* _probabilityText = nullptr;
    Image* _background = nullptr;
    Label* _crownIcon = nullptr;
    Label* _descriptionText = nullptr;
    VexelButton* _resetButton = nullptr;

private:
    void SetUnlockedLook(bool unlocked);
    void SetResetButton(Shared::DisguiseGrade grade, const SlotResetOpener& addDisguiseEffectSlotResetPopup);
};

}  // namespace Vexel
