// One day of the beginner book: the day's headline item on a card, and its claim while it is the day to claim.
#pragma once

#include <functional>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"

namespace Vexel {

class DailyBeginnerAttendanceSlot final : public Widget {
public:
    static constexpr const char* BACKGROUND_CHARACTER_PATH = "Lobbys/UIs/Attendances/Beginners/item_square2.png";
    static constexpr const char* BACKGROUND_BASIC_PATH = "Lobbys/UIs/Attendances/Beginners/item_square.png";
    // The last day's slot is laid out with the headline hero's own picture, which its reward keeps.
    static constexpr const char* BACKGROUND_HEADLINE_PATH = "Lobbys/UIs/Attendances/Beginners/item_square_day7.png";
    // The last day's reward is told by the popup's own texts, not by a card.
    static constexpr int HeadlineDay = 7;

    DailyBeginnerAttendanceSlot();
    void Initialize(int dayNumber, const Shared::AttendanceRewardStaticData& reward, AttendanceState state,
                    std::function<void(VexelButton&)> claim);
    AttendanceState State() const { return _state; }

    RewardItemCard* _rewardItemCard = nullptr;
    Image* _background = nullptr;
    Label* _amountLabel = nullptr;
    Label* _heroNameText = nullptr;
    Image* _darkOverlay = nullptr;
    Image* _checkIcon = nullptr;
    CustomFuncRedDotSensor* _redDot = nullptr;
    Label* _dayText = nullptr;
    VexelButton* _claimButton = nullptr;

private:
    void InitializeRewardItemCard(const Shared::AttendanceRewardStaticData& reward);
    void InitializeRewardItemCardPackageBoxKey(Shared::PackageBoxKey key, std::int64_t amount);
    void InitializeRewardItemCardItemType(Shared::RewardItemType rewardItemType, std::int64_t amount);
    void InitializeRewardItemCardHeroType(HeroType heroType);
    void ShowAmountLabel(std::int64_t amount, bool isGem);
    void SetBackground(const char* path);

    int _dayNumber = 0;
    AttendanceState _state = AttendanceState::Locked;
};

}  // namespace Vexel
