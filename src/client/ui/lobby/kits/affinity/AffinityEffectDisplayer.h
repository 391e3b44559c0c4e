// One affinity effect of a kit: the level that unlocks it, what it does, and its one-time gem reward with the
// button that claims it.
#pragma once

#include <cstdint>
#include <string>

#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/kits/IdentityContent.h"

namespace Vexel {

class AffinityLevelDisplayer;
class AffinityLevelRewardButtonRedDotSensor;

class AffinityEffectDisplayer final : public Widget {
public:
    struct Row {
        Shared::DisguiseKitId DisguiseKitId{};
        std::int64_t AffinityLevel = 0;
        std::string Description;
        std::int64_t RewardGems = 0;
        bool IsActivated = false;
        bool IsRewarded = false;
    };

    AffinityEffectDisplayer();
    void Initialize(const Row& row, const ReinitializePopup& reinitializePopup);
    void ClaimLevelReward(const ReinitializePopup& reinitializePopup);

    AffinityLevelDisplayer* _levelDisplayer = nullptr;
    Label* _description = nullptr;
    Label* _rewardAmountText = nullptr;
    VexelButton* _receiveRewardButton = nullptr;
    AffinityLevelRewardButtonRedDotSensor* _receiveRewardButtonRedDotSensor = nullptr;
    Label* _rewardedIcon = nullptr;
    Image* _lockScreen = nullptr;

private:
    Shared::DisguiseKitId _disguiseKitId{};
    std::int64_t _affinityLevel = 0;
};

}  // namespace Vexel
