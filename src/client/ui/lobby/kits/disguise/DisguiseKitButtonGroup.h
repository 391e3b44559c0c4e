// The row of one hero's disguise kits in ascending id order: owned and default kits always, a kit the player lacks
// only while it is still offered.
#pragma once

#include <vector>

#include "client/ui/lobby/kits/disguise/DisguiseKitButton.h"

namespace Vexel {

class DisguiseKitButtonGroup final : public Widget {
public:
    DisguiseKitButtonGroup();
    void Initialize(HeroType targetHero, bool isTargetHeroOwned, Shared::DisguiseKitId focusedDisguiseKitId,
                    const Shared::DisguiseKitMap& disguiseKits,
                    const Shared::SelectedDisguiseKitMap& selectedDisguiseKits,
                    const DisguiseKitButton::KitAction& disguiseKitButtonAction);
    // Brings the focused button to the row's origin.
    void ScrollToFocusedDisguiseKitButton();
    const std::vector<DisguiseKitButton*>& Buttons() const { return _disguiseKitButtons; }

    Widget* _disguiseKitButtonGroup = nullptr;

private:
    std::vector<DisguiseKitButton*> _disguiseKitButtons;
};

}  // namespace Vexel
