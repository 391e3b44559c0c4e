// The small marker on the battle page that shows the first-clear reward of the nearest chapter that has one, and at
// the edge of the screen an arrow towards that chapter while its icon is out of sight.
#pragma once

#include "client/ui/framework/VexelButton.h"

namespace Shared {
struct ChapterStaticData;
}  // namespace Shared

namespace Vexel {

class RewardItemCard;

class FirstClearSpecialRewardIcon final : public Widget {
public:
    FirstClearSpecialRewardIcon();
    void SettingSpecialRewardIcon(const Shared::ChapterStaticData& chapter);
    // Keeps to the edge on the side where the target lies beyond the screen, and stays put while it is on it.
    void FollowTargetXAxis(const Widget& targetChapterIconTranform);
    void ButtonAddListener(std::function<void()> action);
    void ButtonRemoveAllListener();
    void Hide();

    Widget* _left = nullptr;
    Widget* _right = nullptr;
    Widget* _default = nullptr;
    Widget* _icon = nullptr;
    RewardItemCard* _rewardItem = nullptr;
    VexelButton* _iconButton = nullptr;
    Widget* _leftAroow = nullptr;
    Widget* _rightAroow = nullptr;

private:
    void PlaceAt(Vec2 offset, bool leftArrow, bool rightArrow);
};

}  // namespace Vexel
