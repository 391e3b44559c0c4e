// The affinity tab's body: the kit's hearts and points towards the next level, the two daily missions that raise
// them, and the three affinity effects with their rewards.
#pragma once

#include <vector>

#include "client/ui/lobby/kits/IdentityContent.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Vexel {

class AffinityEffectDisplayer;
class AffinityLevelDisplayer;
class AffinityMissionDisplayer;

class AffinityStatusGroup final : public Widget {
public:
    AffinityStatusGroup();
    void Initialize(const Shared::DisguiseKitData& disguiseKitData,
                    const Shared::DisguiseAffinityMissionStatusData& missionStatus,
                    const ReinitializePopup& reinitializePopup);
    void UpdateAffinityMissionStatus(Shared::DisguiseKitId disguiseKitId,
                                     const Shared::DisguiseAffinityMissionStatusData& missionStatus);
    void UpdateAffinityEffects(const Shared::DisguiseKitData& disguiseKitData,
                               const ReinitializePopup& reinitializePopup);

    AffinityLevelDisplayer* _affinityLevelDisplayer = nullptr;
    Label* _affinityLevelText = nullptr;
    Slider* _affinityPointSlider = nullptr;
    Label* _affinityMissionText = nullptr;
    // The companion mission, then the conversation mission.
    std::vector<AffinityMissionDisplayer*> _affinityMissionDisplayers;
    Label* _affinityRewardText = nullptr;
    std::vector<AffinityEffectDisplayer*> _affinityEffectDisplayers;
};

}  // namespace Vexel
