// The identity popup's first tab: the focused kit's grade, base effect and slots, and the button that hides an owned
// kit (the hero is then drawn in its default kit, while the hidden kit's effects still count) or shows it again.
#pragma once

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"

namespace Vexel {

class DisguiseKitStatusGroup;

class DisguiseTab final : public Widget {
public:
    static constexpr const char* BUTTON_SKY_BLUE = "Commons/Buttons/ButtonSkyBlue";
    static constexpr const char* BUTTON_GRAY = "Commons/Buttons/ButtonGray";

    DisguiseTab();
    void Initialize(Shared::DisguiseKitId focusedDisguiseKitId, Shared::DisguiseKitId displayedDisguiseKitId,
                    const Shared::DisguiseKitMap& disguiseKits, const ReinitializePopup& reinitializePopup);
    void RequestHideDisguiseKit(Shared::DisguiseKitId disguiseKitId, bool isHiddenNow,
                                const ReinitializePopup& reinitializePopup);

    VexelButton* _hideDisguiseKitButton = nullptr;
    DisguiseKitStatusGroup* _disguiseKitStatusGroup = nullptr;
};

}  // namespace Vexel
