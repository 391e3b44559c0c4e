/*
 * Draws the daily attendance book and handles its two kinds of claim. The constructor builds a
 * fixed set of widgets, three point boxes and seven day bars, and each initialisation fills them
 * from a status and hides those the event does not use. A claim goes out through the shared
 * request functions. Its answer comes back through UpdateAttendancePopup, which redraws the open
 * book or opens one, and the reward display is added after that. The callbacks look up the current
 * lobby first and do nothing when there is none.
 */
#include "client/ui/lobby/events/attendances/AttendancePopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/events/attendances/AttendanceRequests.h"
#include "client/ui/lobby/events/attendances/AttendanceState.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/items/ItemWrapperStaticDataRepository.h"
#include "shared/user_data/RewardItemData.h"

namespace Vexel {

using namespace ScreenKit;

// Runs before any status is known, so the texts stay empty until Initialize. It must set
// _closeButton, which InitializeBook dereferences.
AttendancePopup::AttendancePopup() {
    auto frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 980);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    _descriptionText =
        &AddText(frame.Panel, "_descriptionText", "", BodyText().Tinted(Colors::TextDim), {.Size = {900, 90}});
    Widget& gauge = Theme::AddRow(frame.Panel, "_gauge");
    gauge.EditChildLayout()->Vertical = Align::Center;
    _currentPointsText = &AddText(gauge, "_currentPointsText", "", HeadingText().Tinted(Colors::Gold).OnOneLine(),
                                  {.Size = {120, 70}, .Input = false});
    _attendancePointSlider =
        &Place(gauge.AddChild<Slider>("_attendancePointSlider", 4.0f), {.Size = {700, 36}, .Input = false});
    _attendancePointSlider->SetShape(InsetShape());
    _attendancePointSlider->FillImage().SetShape(PillShape(Colors::Gold));
    Widget& boxes = Theme::AddRow(frame.Panel, "_pointRewards");
    boxes.EditChildLayout()->Spacing = 90;
    // The four vectors are filled in step, so one zero-based index reaches the box, goal text,
    // button and red dot of the same slot. The goal text has to stay a direct child of the slot,
    // because the slot is hidden through the text's parent.
    for (int k = 0; k < PointRewardSlots; ++k) {
        Widget& slot = Place(boxes.AddChild<Widget>(Format("_pointReward{0}", k)), {.Size = {200, 260}});
        _rewardBoxes.push_back(&Place(slot.AddChild<RigView>("_rewardBox", REWARD_BOX_PATH),
                                      {.Size = {120, 120}, .Pin = {Anchor::Top, {}}, .Input = false}));
        _pointRewardGoalTexts.push_back(&AddText(slot, "_goalText", "", CaptionText().OnOneLine(),
                                                 {.Size = {180, 50}, .Pin = {Anchor::Top, {0, -125}}, .Input = false}));
        VexelButton& button =
            Place(PrimaryButton(slot, "_claimButton"), {.Size = {190, 80}, .Pin = {Anchor::Bottom, {}}});
        _pointRewardButtons.push_back(&button);
        _pointRewardRedDots.push_back(&AddImage(button, "_redDot", {.Size = {36, 36}, .Pin = {Anchor::TopRight, {}}}));
        _pointRewardRedDots.back()->SetShape(Shape{.Top = Colors::Negative, .Radius = 18});
    }
    // Bars are created in day order, so the bar at index 0 is day 1; InitializeDailyAttendanceBars
    // relies on that.
    for (int day = 1; day <= 7; ++day)
        _dailyAttendanceBars.push_back(
            &frame.Panel.AddChild<DailyAttendanceBar>(Format("_dailyAttendanceBar{0}", day)));
}

void AttendancePopup::Initialize(const Shared::AttendanceStatus& status, CloseRequester closeRequester,
                                 bool isCloseOnOutsideClick) {
    const Shared::AttendanceEventStaticData* event =
        InitializeBook(status, std::move(closeRequester), isCloseOnOutsideClick);
    // Without a table row nothing is drawn, but InitializeBook has already wired the close button,
    // so the player can still leave the popup.
    if (!event)
        return;
    InitializeTexts(*event);
    InitializeAttendancePoints(status, *event);
    InitializeDailyAttendanceBars(status, *event);
}

void AttendancePopup::InitializeTexts(const Shared::AttendanceEventStaticData& event) {
    _titleText->SetText(event.Name);
    _descriptionText->SetText(event.Description);
}

void AttendancePopup::InitializeAttendancePoints(const Shared::AttendanceStatus& status,
                                                 const Shared::AttendanceEventStaticData& event) {
    _attendancePointSlider->SetValue(AttendancePointSliderValue(status.AttendancePoint), false);
    _currentPointsText->SetText(std::to_string(status.AttendancePoint));
    for (int k = 1; k <= PointRewardSlots; ++k) {
        const auto slot = static_cast<std::size_t>(k - 1);
        VexelButton& button = *_pointRewardButtons[slot];
        // The parent is the whole slot, so an event with two point rewards hides the third box
        // together with its text and button.
        _pointRewardGoalTexts[slot]->Parent()->SetActive(k <= event.PointRewardsCount());
        if (k > event.PointRewardsCount())
            continue;
        const int required = event.PointRewards[slot].RequiredAttendancePoints;
        _pointRewardGoalTexts[slot]->SetText(std::to_string(required));
        // Button and red dot start hidden and only the claimable case shows them again; otherwise
        // a redraw after a claim would leave them from the previous drawing.
        button.SetActive(false);
        _pointRewardRedDots[slot]->SetActive(false);
        // Every redraw passes here, so without clearing, the listeners would pile up and one tap
        // would run several claims.
        button.onClick().Clear();
        button.ButtonText()->SetText(Localize("UI_CLAIM"));
        // The rewarded count says how many slots, from the first on, are paid. With goals of 10,
        // 20 and 30, 25 points and a count of 1, slot 1 is claimed and dark, slot 2 can be
        // claimed, and slot 3 is not reached yet.
        if (status.AttendancePoint < required) {
            _rewardBoxes[slot]->Play("unidle", false);
        } else if (status.AttendancePointRewardedCount < k) {
            _rewardBoxes[slot]->Play("idle", true);
            button.SetActive(true);
            _pointRewardRedDots[slot]->SetActive(true);
            button.SetInteractable(true);
            button.onClick().Add([this, &button, id = status.Id, k] { ClaimPoints(button, id, k); });
        } else {
            _rewardBoxes[slot]->Play("unidle_dark", false);
        }
    }
}

void AttendancePopup::InitializeDailyAttendanceBars(const Shared::AttendanceStatus& status,
                                                    const Shared::AttendanceEventStaticData& event) {
    // Turns true at the first acquirable day and then keeps the day after the attended ones from
    // being highlighted as well.
    bool acquirableSeen = false;
    for (std::size_t i = 0; i < _dailyAttendanceBars.size(); ++i) {
        const int index = static_cast<int>(i);
        _dailyAttendanceBars[i]->SetActive(index < event.DayCount());
        if (index >= event.DayCount())
            continue;
        const AttendanceState state = AttendanceStateOf(index, status);
        // The indexes count from 0, so index == AttendedDays is the next day to attend. With 3
        // days attended and nothing to claim, index 3, day 4, is highlighted; if day 3 is still
        // acquirable, day 3 is highlighted and day 4 is not.
        const bool highlighted =
            state == AttendanceState::Acquirable || (!acquirableSeen && index == status.AttendedDays);
        acquirableSeen = acquirableSeen || state == AttendanceState::Acquirable;
        const Shared::AttendanceRewardStaticData& reward = event.GetReward(index + 1);
        // The callback keeps a reference to the reward row, not a copy, so the row must outlive
        // the bar's button and any claim it has sent.
        _dailyAttendanceBars[i]->Initialize(index + 1, reward, state, highlighted,
                                            [this, &reward](VexelButton& button) { ClaimDay(button, reward); });
    }
}

// The answer's callback captures the reward row but not the popup, which may have been closed
// meanwhile. The book is refreshed before the reward display is added, so that the display comes
// on top of it. For an event other than Basic the book is left alone and an error is logged, yet
// the rewards are still shown.
void AttendancePopup::ClaimDay(VexelButton& button, const Shared::AttendanceRewardStaticData& reward) {
    RequestGetAttendanceReward(
        button,
        {.Reward = &reward, .OnClaimed = [&reward](auto& response) {
             LobbySceneUIRoot* root = CurrentLobby();
             if (!root)
                 return;
             if (reward.EventId == Shared::AttendanceEventId::Basic) {
                 if (const auto* status = FindAttendanceStatus(GameClient::CachedPlayerData(), reward.EventId))
                     UpdateAttendancePopup(*root, *status);
             } else {
                 Log::I().Error(
                     Format("잘못된 이벤트 타입입니다. AttendanceEventID Basic이 아닙니다.{0}", reward.EventId));
             }
             std::vector<Shared::RewardItemData> items;
             // Drops empty amounts, so that currencies the day did not give do not appear as zero
             // entries.
             const auto add = [&items](Shared::RewardItemData item) {
                 if (item.Amount > 0)
                     items.push_back(item);
             };
             using Type = Shared::RewardItemType;
             // Points and stamina are taken from the reward row, the rest from what the answer
             // says was acquired. Paid and free gems are added into one entry: 0 paid and 50 free
             // show as 50 gems.
             add(Shared::RewardItemData::Create(Type::AttendancePoint, reward.AttendancePoints));
             if (const auto& acquired = response.AcquiredItemWrapper) {
                 for (const auto& [key, count] : acquired->AcquiredPackageBoxKeys)
                     add(Shared::RewardItemData::CreateForPackageBoxKey(key, count));
                 add(Shared::RewardItemData::Create(Type::StarCandy, acquired->AcquiredStarCandies));
                 add(Shared::RewardItemData::Create(Type::ResurrectionCoin, acquired->AcquiredResurrectionCoins));
                 add(Shared::RewardItemData::Create(Type::Gem,
                                                    acquired->AcquiredPaidGems + acquired->AcquiredFreeGems));
                 add(Shared::RewardItemData::Create(Type::Gold, acquired->AcquiredGolds));
             }
             if (reward.AttendanceReward)
                 add(Shared::RewardItemData::Create(Type::Stamina, reward.AttendanceReward->Stamina));
             root->AddRewardDisplayerPopup(items);
         }});
}

// The slot counts from 1 and is not sent with the request; it only selects the box to animate when
// the answer arrives. The popup is held by a handle, as it can close before then.
void AttendancePopup::ClaimPoints(VexelButton& button, Shared::AttendanceEventId eventId, int slot) {
    RequestGetAttendancePointReward(
        button, eventId, [handle = Handle<AttendancePopup>(this), slot](Shared::GetAttendancePointRewardResponse& r) {
            LobbySceneUIRoot* root = CurrentLobby();
            if (!root)
                return;
            if (const Shared::AttendanceStatus* status = StatusIn(r.AttendanceStatuses, r.EventId))
                UpdateAttendancePopup(*root, *status);
            // Has to come after the update above, whose redraw starts an animation on every box in
            // use and would cut this one off. The opening plays once, and the dark, claimed look
            // is queued behind it.
            if (AttendancePopup* popup = handle.Get()) {
                RigView& box = *popup->_rewardBoxes[static_cast<std::size_t>(slot - 1)];
                box.Play("attack", false);
                box.GetRig().AddAnimation(0, "unidle_dark", false, 0);
            }
            std::vector<Shared::RewardItemData> items;
            if (r.AcquiredItemWrapper)
                r.AcquiredItemWrapper->GetRewardItemDatas(items);
            root->AddRewardDisplayerPopup(items);
        });
}

void UpdateAttendancePopup(LobbySceneUIRoot& root, const Shared::AttendanceStatus& status) {
    // An open book is refreshed with the requester and outside-click setting it already has.
    // Otherwise the root makes the popup and fills in the requester, which must happen before
    // Initialize receives it; if no popup is made, nothing is opened.
    if (auto* open = root.OpenPopupOfKind<AttendancePopup>(AttendancePopup::Kind)) {
        open->Refresh(status);
        return;
    }
    BasePopup::CloseRequester close;
    if (auto* popup = root.AddPopupOfKind<AttendancePopup>(AttendancePopup::Kind, close))
        popup->Initialize(status, close, true);
}

}  // namespace Vexel
