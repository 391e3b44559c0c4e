/*
 * Draws the reward marker and keeps it in step with a chapter icon that scrolls. _icon carries the
 * card, the button and both arrows, so moving it moves them together, while _left and _right stay
 * fixed as the limits FollowTargetXAxis compares against.
 */
#include "client/ui/lobby/battle/FirstClearSpecialRewardIcon.h"

#include "client/ui/common/cards/RewardItemCard.h"
#include "engine/ui/Theme.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Vexel {

using namespace Engine::Theme;

namespace {

constexpr float CardSize = 150;
// The card's outer side lies at 370 + 75 = 445 from the centre of the 1080 wide strip, which
// leaves 95 for the arrow.
constexpr float EdgeOffset = 370;

Widget& Anchor(Widget& parent, std::string name, Vec2 offset) {
    Widget& anchor = parent.AddChild<Widget>(std::move(name));
    anchor.SetSize({CardSize, CardSize});
    // Before :: only types and namespaces are looked up, so Anchor here is the type and not this
    // function.
    anchor.PinTo(Anchor::Center, offset);
    return anchor;
}

}  // namespace

FirstClearSpecialRewardIcon::FirstClearSpecialRewardIcon() {
    SetSize({1080, CardSize + 40});
    _left = &Anchor(*this, "_left", {-EdgeOffset, 0});
    _right = &Anchor(*this, "_right", {EdgeOffset, 0});
    _default = &Anchor(*this, "_default", {0, 0});
    _default->ReceivesInput = false;
    _icon = &AddChild<Widget>("_icon");
    _icon->SetSize({CardSize, CardSize});
    _rewardItem = &_icon->AddChild<RewardItemCard>("_rewardItem");
    _rewardItem->StretchOverParent();
    _rewardItem->ChangeIconTouchAction(nullptr);
    // Over the card, so that a tap anywhere on the marker is the marker's.
    _iconButton = &_icon->AddChild<VexelButton>("_iconButton");
    _iconButton->StretchOverParent();
    _iconButton->SetShape(std::nullopt);
    _leftAroow = &AddText(*_icon, "_leftAroow", "◀", HeadingText().Tinted(Colors::Gold).OnOneLine());
    _leftAroow->SetSize({60, 80});
    _leftAroow->PinTo(Anchor::Left, {-56, 0});
    _rightAroow = &AddText(*_icon, "_rightAroow", "▶", HeadingText().Tinted(Colors::Gold).OnOneLine());
    _rightAroow->SetSize({60, 80});
    _rightAroow->PinTo(Anchor::Right, {56, 0});
    PlaceAt({0, 0}, false, false);
}

void FirstClearSpecialRewardIcon::SettingSpecialRewardIcon(const Shared::ChapterStaticData& chapter) {
    _rewardItem->SetActive(InitializeForFirstClearSpecialReward(*_rewardItem, chapter));
    // Cleared again after the card is filled, as the tap belongs to _iconButton.
    _rewardItem->ChangeIconTouchAction(nullptr);
}

// Compares positions strictly, so a target exactly on a limit counts as visible. In between the
// limits the arrows go off and the marker keeps the offset it last had.
void FirstClearSpecialRewardIcon::FollowTargetXAxis(const Widget& targetChapterIconTranform) {
    const float x = targetChapterIconTranform.Position().X;
    if (x < _left->Position().X) {
        PlaceAt({-EdgeOffset, 0}, true, false);
    } else if (x > _right->Position().X) {
        PlaceAt({EdgeOffset, 0}, false, true);
    } else {
        _leftAroow->SetActive(false);
        _rightAroow->SetActive(false);
    }
}

void FirstClearSpecialRewardIcon::PlaceAt(Vec2 offset, bool leftArrow, bool rightArrow) {
    _icon->PinTo(Anchor::Center, offset);
    _leftAroow->SetActive(leftArrow);
    _rightAroow->SetActive(rightArrow);
}

// Adds to the handlers already there; a caller that wants just one calls ButtonRemoveAllListener
// first.
void FirstClearSpecialRewardIcon::ButtonAddListener(std::function<void()> action) {
    _iconButton->onClick().Add(std::move(action));
}

void FirstClearSpecialRewardIcon::ButtonRemoveAllListener() {
    _iconButton->onClick().Clear();
}

void FirstClearSpecialRewardIcon::Hide() {
    SetActive(false);
    // Turned off as well, so that no old arrow shows when the marker is made active again.
    _leftAroow->SetActive(false);
    _rightAroow->SetActive(false);
}

}  // namespace Vexel
