// One mission on a list: its reward, what it asks, how far the player has come and the button that either leads to
// where the progress is made, claims the reward or shows it claimed. The mission centre, the battle pass and the
// events' missions each keep their own mission records and feed the row the same progress.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/common/badges/RedDotSensorBase.h"
#include "client/ui/common/cards/RewardItemCard.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/Slider.h"

namespace Vexel {

// How far one mission has come; a row is in progress, claimable or cleared.
struct MissionProgress {
    std::int64_t AchievedAmount = 0;
    std::int64_t TargetAmount = 0;
    bool HasCompleted = false;

    bool CanComplete() const { return !HasCompleted && AchievedAmount >= TargetAmount; }
    // Claimable rows first (at least 1, higher when progress ran past the target), then by the share done, claimed
    // rows last.
    float Priority() const {
        if (HasCompleted)
            return -1;
        return TargetAmount <= 0 ? 1.0f : static_cast<float>(AchievedAmount) / static_cast<float>(TargetAmount);
    }
};

// The rows of a list in screen order, highest priority first.
template <class Row>
void SortByPriority(std::vector<Row*>& rows) {
    std::sort(rows.begin(), rows.end(), [](const Row* a, const Row* b) { return a->Priority() > b->Priority(); });
    for (Row* row : rows)
        row->SetAsLastSibling();
}

class MissionRow : public Widget {
public:
    static constexpr const char* COMPLETED_BUTTON_PATH = "Commons/Buttons/BlankButton.png";
    static constexpr const char* ACQUIRE_BUTTON_PATH = "Commons/Buttons/YellowButton.png";
    static constexpr const char* GO_NOW_BUTTON_PATH = "Commons/Buttons/BlankButton.png";
    static constexpr float Width = 860;
    static constexpr float Height = 190;

    // A row whose reward is no item of the wallet, such as pass experience, draws its own reward in the card's place.
    explicit MissionRow(bool withRewardCard = true);
    static constexpr float RewardLeft = 20;
    static constexpr float RewardSize = 150;

    const MissionProgress& Progress() const { return _progress; }
    bool CanComplete() const { return _progress.CanComplete(); }
    float Priority() const { return _progress.Priority(); }

    // The state of the button, the bar and the mark follow `progress`; each state drops the button's earlier
    // listeners first.
    void ShowProgress(const MissionProgress& progress, std::function<void()> goNow, std::function<void()> acquire);
    void SetDescription(const std::string& text);

    RewardItemCard* _rewardItemCard = nullptr;
    Label* _missionDescriptionText = nullptr;
    Widget* _missionCompleted = nullptr;
    Slider* _missionProgressStatusSlider = nullptr;
    Label* _missionProgressStatusText = nullptr;
    VexelButton* _button = nullptr;
    Label* _buttonText = nullptr;
    CustomFuncRedDotSensor* _redDotSensor = nullptr;

private:
    MissionProgress _progress;
};

}  // namespace Vexel
