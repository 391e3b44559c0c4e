// The identity popup's affinity tab: the status of a released kit the player owns, or the note that the kit has no
// affinity yet.
#pragma once

#include "client/ui/lobby/kits/IdentityContent.h"
#include "engine/ui/Label.h"

namespace Vexel {

class AffinityStatusGroup;

class AffinityTab final : public Widget {
public:
    AffinityTab();
    void Initialize(Shared::DisguiseKitId focusedDisguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                    Shared::DisguiseAffinityMissionStatusData& missionStatus, bool isDisguiseKitOwned,
                    const ReinitializePopup& reinitializePopup);

    AffinityStatusGroup* _affinityStatusGroup = nullptr;
    Widget* _affinityNotReleasedLabel = nullptr;
    Label* _affinityNotReleasedText = nullptr;
};

}  // namespace Vexel
