/*
 * Builds one reward card and fills it from a reward row and two point totals. The constructor
 * makes the children once; Initialize then compares the row's points with the total reached and
 * with the last points paid out, and the marker, the tap action and the red dot follow from that.
 */
#include "client/ui/lobby/events/roulette/EventRouletteRewardItemCard.h"

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"

namespace Vexel {

using namespace ScreenKit;

EventRouletteRewardItemCard::EventRouletteRewardItemCard() {
    SetSize({170, 230});
    _rewardItemCard =
        &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {150, 150}, .Pin = {Anchor::Top, {0, -6}}});
    // The points are written in black once reached, so they stand on a light plate.
    Image& plate =
        AddImage(*this, "_pointsBackground", {.Size = {166, 48}, .Pin = {Anchor::Bottom, {0, 6}}, .Input = false});
    plate.SetShape(Shape{.Top = Color{0.93f, 0.9f, 0.98f, 1}, .Radius = 24});
    _pointsText = &AddText(*this, "_pointsText", "", CaptionText().Tinted(Color::Black).OnOneLine(),
                           {.Size = {170, 60}, .Pin = {Anchor::Bottom, {}}, .Input = false});
    _claimedMarker =
        &AddImage(*this, "_claimedMarker", {.Size = {90, 90}, .Pin = {Anchor::Top, {0, -36}}, .Input = false});
    _claimedMarker->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Popups/CheckIcon.png"));
    _redDot = &AddBadge(*this, {});
}

void EventRouletteRewardItemCard::Initialize(const Shared::EventRouletteRewardStaticData& row, std::int64_t totalPoints,
                                             std::int64_t lastRewardedPoints, std::function<void()> claim) {
    if (row.RewardItemWrapper)
        _rewardItemCard->InitializeForSingleItemInItemWrapperStaticData(*row.RewardItemWrapper);
    // With a total of 12 and 5 last rewarded, the row of 10 is claimable, the row of 5 gets the
    // marker and the row of 15 gets neither.
    _isClaimable = IsClaimable(row.Points, totalPoints, lastRewardedPoints);
    if (_isClaimable)
        _rewardItemCard->ChangeIconTouchAction(std::move(claim));
    _claimedMarker->SetActive(lastRewardedPoints >= row.Points);
    _pointsText->SetText(PointsText(row.Points, totalPoints));
    // The flag is captured by value, so the dot's answer holds until Initialize runs again.
    _redDot->Initialize([claimable = _isClaimable] { return claimable; });
}

// A total of 7 against a row of 10 gives 7/10 with the 7 in red; from 10 on it is black. The total
// is not capped, so 25/10 can appear.
std::string EventRouletteRewardItemCard::PointsText(std::int64_t rowPoints, std::int64_t totalPoints) {
    return Format("<color={0}>{1}</color>/{2}", totalPoints < rowPoints ? "red" : "black", totalPoints, rowPoints);
}

}  // namespace Vexel
