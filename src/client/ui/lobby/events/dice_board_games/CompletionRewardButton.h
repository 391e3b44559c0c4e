// One reward of a board game's lap strip: what completing so many laps pays, whether it is taken, ready or still
// short of laps, and the claim of every reward the laps have reached.
#pragma once

#include <functional>
#include <string>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "shared/static_data/events/DiceBoardGameStaticDataRepository.h"
#include "shared/user_data/EventStatusData.h"

namespace Vexel {

class DiceBoardGameCompletionRewardButtonRedDotSensor;

class CompletionRewardButton final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/Events/CompletionRewardButton";
    using OnClaimed = std::function<void(const Shared::DiceBoardGameData&)>;

    CompletionRewardButton();
    void Initialize(const std::string& eventName, const Shared::DiceBoardGameCompletionRewardStaticData& staticData,
                    const Shared::DiceBoardGameData& boardGameStatus, OnClaimed onClaimed);
    void UpdateStatus(const Shared::DiceBoardGameData& currentStatus);
    float Width() const { return Size().X; }
    int CompletionCount() const { return _staticData.CompletionCount; }

    RewardItemCard* _rewardItemCard = nullptr;
    Image* _claimedIcon = nullptr;
    Image* _notAvailableIcon = nullptr;
    Label* _completionText = nullptr;
    DiceBoardGameCompletionRewardButtonRedDotSensor* _redDotSensor = nullptr;

private:
    void OnTouch();
    void RequestClaim();

    std::string _eventName;
    Shared::DiceBoardGameCompletionRewardStaticData _staticData;
    OnClaimed _onClaimed;
    bool _isClaiming = false;
};

// Whether a board game's lap reward can be claimed now.
bool CanClaimCompletionReward(const Shared::DiceBoardGameData* status, int completionCount);

}  // namespace Vexel
