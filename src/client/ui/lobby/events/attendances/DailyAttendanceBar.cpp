/*
 * Draws one day of the daily book as a bar: day, reward cards and, on the right, whichever of
 * check, claim button, lock or text fits the state. The constructor places all parts, and
 * Initialize switches them on or off, so one bar can be filled again for another day or state.
 * Reward cards are borrowed from the shared resource pool and handed back at each refill. A claim
 * is not handled here but passed to the function given by the caller.
 */
#include "client/ui/lobby/events/attendances/DailyAttendanceBar.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// The whole hours, 0 to 23, until the next UTC day, when the next day can be attended.
int HoursUntilNextUtcDay(DateTime now) {
    // The fraction is cut off: at 21:30 the 2.5 hours left give 2, and from just after 23:00 the
    // result is 0. At exactly midnight a full 24 hours are left, which the remainder turns into 0.
    const TimeSpan left = (now.Date() + TimeSpan::FromDays(1)) - now;
    return static_cast<int>(left.TotalHours()) % 24;
}

}  // namespace

DailyAttendanceBar::DailyAttendanceBar() {
    SetSize({860, 150});
    _background = &Place(AddImage(*this, "_background"), {.Input = false});
    _background->StretchOverParent();
    _dayText = &AddText(*this, "_dayText", "", HeadingText().OnOneLine(),
                        {.Size = {150, 70}, .Pin = {Anchor::Left, {20, 0}}, .Input = false});
    _rewardLayoutGroup = &Place(Theme::AddRow(*this, "_rewardLayoutGroup"),
                                {.Size = {400, 130}, .Pin = {Anchor::Left, {180, 0}}, .Input = false});
    // The status text and the claim button share the right edge. They do not clash, because the
    // text is emptied in every state but Locked and the button shows only in Acquirable.
    _statusText = &AddText(*this, "_statusText", "", CaptionText().Tinted(Colors::TextDim),
                           {.Size = {240, 90}, .Pin = {Anchor::Right, {-20, 0}}, .Input = false});
    _checkIcon = &AddImage(*this, "_checkIcon", {.Size = {90, 90}, .Pin = {Anchor::Right, {-90, 0}}, .Input = false});
    _checkIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Popups/CheckIcon.png"));
    _lockIcon = &AddImage(*this, "_lockIcon", {.Size = {60, 60}, .Pin = {Anchor::Right, {-250, 0}}, .Input = false});
    _lockIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Popups/LockIcon.png"));
    _claimButton = &Place(PrimaryButton(*this, "_claimButton"),
                          {.Size = {220, SmallButtonHeight}, .Pin = {Anchor::Right, {-20, 0}}});
}

// Can be called repeatedly on the same bar; each call sets every part anew, so nothing of the
// previous day stays visible.
void DailyAttendanceBar::Initialize(int dayNumber, const Shared::AttendanceRewardStaticData& reward,
                                    AttendanceState state, bool isHighlighted,
                                    std::function<void(VexelButton&)> claim) {
    _dayNumber = dayNumber;
    _state = state;
    _isHighlighted = isHighlighted;
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(
        isHighlighted ? BACKGROUND_IMAGE_HIGHLIGHTED_PATH : BACKGROUND_IMAGE_PATH));
    _checkIcon->SetActive(state == AttendanceState::Rewarded);
    _claimButton->SetActive(state == AttendanceState::Acquirable);
    _claimButton->ButtonText()->SetText(Localize("UI_CLAIM"));
    // A highlighted day that is still locked shows no lock, as its status text counts down the
    // hours to the next day instead.
    _lockIcon->SetActive(state == AttendanceState::Locked && !isHighlighted);
    _dayText->SetText(Localize("UI_ATTENDANCE_POPUP_DAY", dayNumber));
    if (state != AttendanceState::Locked)
        _statusText->SetText("");
    else if (isHighlighted)
        _statusText->SetText(
            Localize("UI_ATTENDANCE_POPUP_REMAINING_TIME", HoursUntilNextUtcDay(UIServices::Current().UtcNow())));
    else
        _statusText->SetText(Localize("UI_LOCKED"));
    InitializeRewardIcons(reward);
    // The handler of the last filling is removed even when no new one follows, or a reused bar
    // could claim an earlier day's reward.
    _claimButton->onClick().Clear();
    // An empty claim function is not wired, since calling an empty std::function throws. The bar
    // keeps its own copy, so the caller's may go out of scope.
    if (state == AttendanceState::Acquirable && claim)
        _claimButton->onClick().Add([this, claim] { claim(*_claimButton); });
}

void DailyAttendanceBar::InitializeRewardIcons(const Shared::AttendanceRewardStaticData& reward) {
    ResourcePool& pool = ResourcePool::Instance();
    // Cards go back under the same path they are taken out with, and the list is cleared at once
    // so that no card is returned twice.
    for (RewardItemCard* card : _rewardCards)
        pool.PutBackInstance(RewardItemCard::TEMPLATE_PATH, *card);
    _rewardCards.clear();
    // Items and points are independent: a day may yield cards for both, for one of them, or none.
    // Item cards come first, and the points card is added after them.
    if (reward.AttendanceReward)
        RewardItemCard::InitializeRewardItemCardsFromItemWrapperStaticData(*reward.AttendanceReward, _rewardCards);
    if (reward.AttendancePoints > 0) {
        auto& card = pool.InstantiateFromResource<RewardItemCard>(RewardItemCard::TEMPLATE_PATH);
        card.Initialize(Shared::RewardItemType::AttendancePoint, reward.AttendancePoints);
        _rewardCards.push_back(&card);
    }
    for (RewardItemCard* card : _rewardCards) {
        // A pooled card may still carry the scale and position of its last use, and Keep::Local
        // preserves them on reparenting, so they are reset afterwards.
        card->SetParent(_rewardLayoutGroup, Keep::Local);
        card->SetLocalScale(1);
        card->SetLocalPosition({});
        card->SetSize({120, 120});
    }
    // The layout is rebuilt last, when every card has its parent and its final size.
    _rewardLayoutGroup->RebuildLayout();
}

}  // namespace Vexel
