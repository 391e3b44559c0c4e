// One reward of the event roulette's strip: its item, the points it needs against the points reached, and its claim
// while it can be claimed.
#pragma once

#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "shared/static_data/events/EventRouletteStaticDataRepository.h"

namespace Vexel {

class EventRouletteRewardItemCard final : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Lobbys/UIs/EventRoulettes/EventRouletteRewardItemCard";

    EventRouletteRewardItemCard();
    void Initialize(const Shared::EventRouletteRewardStaticData& row, std::int64_t totalPoints,
                    std::int64_t lastRewardedPoints, std::function<void()> claim);
    // Reached and not yet paid.
    static bool IsClaimable(std::int64_t rowPoints, std::int64_t totalPoints, std::int64_t lastRewardedPoints) {
        return lastRewardedPoints < rowPoints && rowPoints <= totalPoints;
    }
    static std::string PointsText(std::int64_t rowPoints, std::int64_t totalPoints);
    bool IsClaimable() const { return _isClaimable; }

    RewardItemCard* _rewardItemCard = nullptr;
    Image* _claimedMarker = nullptr;
    Label* _pointsText = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;

private:
    bool _isClaimable = false;
};

}  // namespace Vexel
