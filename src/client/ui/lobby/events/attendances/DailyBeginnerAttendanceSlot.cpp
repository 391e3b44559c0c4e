/*
 * Lays out one day's slot of the beginner book and fills it for a given state. The constructor
 * builds the child widgets once; Initialize may run again on the same slot and resets the texts,
 * the card, the claim button and its handler. It picks a single item to stand for the day and
 * passes it to the helper for that kind of item, which sets the card, the line under it and the
 * background. The visibility rules that follow in Initialize overrule what the helper switched on,
 * so they have to stay after it.
 */
#include "client/ui/lobby/events/attendances/DailyBeginnerAttendanceSlot.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/HeroStaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

DailyBeginnerAttendanceSlot::DailyBeginnerAttendanceSlot() {
    // The day, the card, the amount and the claim button one under the other, none over another.
    SetSize({200, 330});
    _background = &Place(AddImage(*this, "_background"), {.Input = false});
    _background->StretchOverParent();
    _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(BACKGROUND_BASIC_PATH));
    _dayText = &AddText(*this, "_dayText", "", HeadingText().OnOneLine(),
                        {.Size = {190, 60}, .Pin = {Anchor::Top, {0, -8}}, .Input = false});
    _rewardItemCard =
        &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {130, 130}, .Pin = {Anchor::Center, {0, 30}}});
    _amountLabel = &AddText(*this, "_amountLabel", "", BodyText().OnOneLine(),
                            {.Size = {190, 40}, .Pin = {Anchor::Bottom, {0, 88}}, .Input = false});
    // The name shares the amount's place, so only one of the two may show. The item helpers keep
    // to this by switching one on and the other off.
    _heroNameText = &AddText(*this, "_heroNameText", "", CaptionText().OnOneLine(),
                             {.Size = {190, 40}, .Pin = {Anchor::Bottom, {0, 88}}, .Input = false});
    _claimButton = &Place(PrimaryButton(*this, "_claimButton"), {.Size = {180, 76}, .Pin = {Anchor::Bottom, {0, 8}}});
    _redDot = &AddBadge(*_claimButton, {});
    PinBadgeOnCorner(*_redDot);
    // The overlay is added after the card and the button so that it covers them, and the check
    // icon comes after it so that the icon is not dimmed.
    _darkOverlay = &Place(AddImage(*this, "_darkOverlay"), {.Input = false});
    _darkOverlay->StretchOverParent();
    _darkOverlay->SetShape(Shape{.Top = {0, 0, 0, 0.6f}, .Radius = 24});
    _checkIcon = &AddImage(*this, "_checkIcon", {.Size = {120, 120}, .Pin = {Anchor::Center, {}}, .Input = false});
    _checkIcon->SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Popups/CheckIcon.png"));
}

void DailyBeginnerAttendanceSlot::Initialize(int dayNumber, const Shared::AttendanceRewardStaticData& reward,
                                             AttendanceState state, std::function<void(VexelButton&)> claim) {
    // The day is stored before the reward is laid out because SetBackground reads it on the way.
    _dayNumber = dayNumber;
    _state = state;
    // The last day's reward is told by the popup's texts alone, so neither its card nor its amount shows.
    _rewardItemCard->SetActive(dayNumber != HeadlineDay);
    _dayText->SetText(Localize("UI_ATTENDANCE_POPUP_DAY", dayNumber));
    _claimButton->ButtonText()->SetText(Localize("UI_CLAIM"));
    InitializeRewardItemCard(reward);
    // This has to follow InitializeRewardItemCard, whose helpers switch the labels on. On day 7
    // with 500 golds, ShowAmountLabel has just shown "x500", and this hides it again.
    if (dayNumber == HeadlineDay) {
        _amountLabel->SetActive(false);
        _heroNameText->SetActive(false);
    }
    // A claimable day shows the button and its dot, and a rewarded one the overlay and the check
    // icon. The other states show none of the four.
    const bool acquirable = state == AttendanceState::Acquirable;
    const bool rewarded = state == AttendanceState::Rewarded;
    _darkOverlay->SetActive(rewarded);
    _checkIcon->SetActive(rewarded);
    _claimButton->SetActive(acquirable);
    // The flag is captured by value, so the dot keeps to the state given here until the next
    // Initialize.
    _redDot->Initialize([acquirable] { return acquirable; });
    // A claimable hero day shows neither line, since the hero helper has already hidden the
    // amount.
    if (acquirable)
        _heroNameText->SetActive(false);
    // Without the clearing, a slot initialised twice would run its claim twice on one tap.
    _claimButton->onClick().Clear();
    // An empty `claim` gets no handler, because calling an empty std::function throws.
    if (acquirable && claim)
        _claimButton->onClick().Add([this, claim] { claim(*_claimButton); });
}

// The first of the day's items, in this order, stands for the day.
void DailyBeginnerAttendanceSlot::InitializeRewardItemCard(const Shared::AttendanceRewardStaticData& reward) {
    using Type = Shared::RewardItemType;
    // A day without an item wrapper leaves the card, the labels and the background as they were
    // before the call.
    if (!reward.AttendanceReward)
        return;
    const Shared::ItemWrapperStaticData& items = *reward.AttendanceReward;
    // The first match wins and amounts of zero are passed over: a day with 5 stamina and 1000
    // golds shows the stamina card with 5. Of several boxes or heroes only the front one is shown.
    // Attendance points come from the reward itself, not from its wrapper. If nothing matches, the
    // card stays as it was.
    if (!items.PackageBoxKeys.empty())
        InitializeRewardItemCardPackageBoxKey(items.PackageBoxKeys.front().first, items.PackageBoxKeys.front().second);
    else if (items.Stamina >= 1)
        InitializeRewardItemCardItemType(Type::Stamina, items.Stamina);
    else if (items.Golds >= 1)
        InitializeRewardItemCardItemType(Type::Gold, items.Golds);
    else if (items.GetTotalGemAmount() >= 1)
        InitializeRewardItemCardItemType(Type::Gem, items.GetTotalGemAmount());
    else if (items.StarCandies >= 1)
        InitializeRewardItemCardItemType(Type::StarCandy, items.StarCandies);
    else if (items.ResurrectionCoins >= 1)
        InitializeRewardItemCardItemType(Type::ResurrectionCoin, items.ResurrectionCoins);
    else if (reward.AttendancePoints >= 1)
        InitializeRewardItemCardItemType(Type::AttendancePoint, reward.AttendancePoints);
    else if (!items.HeroesToAcquire.empty())
        InitializeRewardItemCardHeroType(items.HeroesToAcquire.front());
}

void DailyBeginnerAttendanceSlot::InitializeRewardItemCardPackageBoxKey(Shared::PackageBoxKey key,
                                                                        std::int64_t amount) {
    _rewardItemCard->InitializeForPackageBoxKey(key, amount);
    _heroNameText->SetActive(false);
    ShowAmountLabel(amount, false);
    SetBackground(BACKGROUND_BASIC_PATH);
}

void DailyBeginnerAttendanceSlot::InitializeRewardItemCardItemType(Shared::RewardItemType rewardItemType,
                                                                   std::int64_t amount) {
    _rewardItemCard->Initialize(rewardItemType, amount);
    _heroNameText->SetActive(false);
    ShowAmountLabel(amount, rewardItemType == Shared::RewardItemType::Gem);
    SetBackground(BACKGROUND_BASIC_PATH);
}

// The amount under the card reads as the card's own count does, 20.0K rather than 20000 beside it.
void DailyBeginnerAttendanceSlot::ShowAmountLabel(std::int64_t amount, bool isGem) {
    _amountLabel->SetActive(true);
    // The gem threshold applies to gems alone; boxes and the other items pass 0.
    _amountLabel->SetText("x" + Shared::NumericText::ToShortNumericText(
                                    amount, isGem ? Shared::GameConstants::GEM_THRESHOLD_TO_SHORTEN : 0));
}

// The hero's static data supplies the rarity, from which the card's starting grade follows, and
// the name that replaces the amount. The card is given a count of 1.
void DailyBeginnerAttendanceSlot::InitializeRewardItemCardHeroType(HeroType heroType) {
    const Shared::HeroStaticData& hero = Shared::StaticDataRepository::Instance().Heroes().Get(heroType);
    _rewardItemCard->InitializeForCharacter(heroType, Shared::GameConstants::InitialGrade(hero.Rarity), 1);
    _heroNameText->SetActive(true);
    _heroNameText->SetText(hero.HeroName);
    _amountLabel->SetActive(false);
    SetBackground(BACKGROUND_CHARACTER_PATH);
}

// The last day shows no card, so its slot keeps the headline picture it was laid out with, whatever the reward.
void DailyBeginnerAttendanceSlot::SetBackground(const char* path) {
    // Days 1 to 6 change their picture and day 7 does not. With the default day number 0 the test
    // would pass, so the real day must be set before this runs.
    if (_dayNumber < HeadlineDay)
        _background->SetSprite(ResourcePool::Instance().LoadResource<Sprite>(path));
}

}  // namespace Vexel
