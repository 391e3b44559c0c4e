/*
 * Shows one day with its item and sends the claim for it. Initialize sets the slot up for a state
 * and, on a claimable day, ties the button to RequestGetAttendanceReward. When the answer arrives,
 * the new status goes to the book's refresh first, and then the lobby displays the acquired items.
 * The handlers keep a reference to the reward, so it must outlive both the button's handler and a
 * request under way.
 */
#include "client/ui/lobby/events/attendances/OstrelAttendanceRewardDisplayer.h"

#include "base/Errors.h"
#include "client/foundation/Localize.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/events/attendances/AttendanceRequests.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"

namespace Vexel {

using namespace ScreenKit;

OstrelAttendanceRewardDisplayer::OstrelAttendanceRewardDisplayer() {
    // Tall enough for the day, the card and the claim button one under the other, none over another.
    SetSize({200, 310});
    Image& background = AddImage(*this, "_background", {.Input = false});
    background.SetShape(CardShape(Colors::PanelBorder));
    background.StretchOverParent();
    _dayText = &AddText(*this, "_dayText", "", HeadingText().OnOneLine(),
                        {.Size = {190, 60}, .Pin = {Anchor::Top, {0, -8}}, .Input = false});
    _rewardItemCard =
        &Place(AddChild<RewardItemCard>("_rewardItemCard"), {.Size = {150, 150}, .Pin = {Anchor::Center, {0, 12}}});
    _claimButton = &Place(PrimaryButton(*this, "_claimButton"), {.Size = {180, 76}, .Pin = {Anchor::Bottom, {0, 8}}});
    // The dot sits on the button's corner, clear of its label.
    _redDot = &AddBadge(*_claimButton, {});
    _redDot->PinTo(Anchor::TopRight, {8, 10});
    _dimmedScreen = &Place(AddImage(*this, "_dimmedScreen"), {.Input = false});
    _dimmedScreen->StretchOverParent();
    _dimmedScreen->SetShape(Shape{.Top = {0, 0, 0, 0.6f}, .Radius = 24});
}

void OstrelAttendanceRewardDisplayer::Initialize(const Shared::AttendanceRewardStaticData& reward,
                                                 AttendanceState state, Refresh refresh) {
    _state = state;
    _dayText->SetText(Localize("UI_ATTENDANCE_POPUP_DAY", reward.DayNumber));
    // A reward without an item wrapper leaves the card with its earlier content.
    if (_rewardItemCard && reward.AttendanceReward)
        _rewardItemCard->InitializeForSingleItemInItemWrapperStaticData(*reward.AttendanceReward);
    // The handler is dropped for every state, so a slot that goes from claimable to rewarded keeps
    // no old claim.
    _claimButton->onClick().Clear();
    _claimButton->ButtonText()->SetText(Localize("UI_CLAIM"));
    _redDot->Initialize([state] { return state == AttendanceState::Acquirable; });
    switch (state) {
        case AttendanceState::Acquirable:
            _claimButton->SetActive(true);
            // `refresh` is copied into the handler, but `reward` is held by reference, so a
            // temporary must not be passed to Initialize.
            _claimButton->onClick().Add(
                [this, &reward, refresh] { RequestGetAttendanceReward(*_claimButton, reward, refresh); });
            _dimmedScreen->SetActive(false);
            return;
        case AttendanceState::Rewarded:
            _claimButton->SetActive(false);
            _dimmedScreen->SetActive(true);
            return;
        // Days that cannot be claimed yet are left undimmed; the dimming marks only those already
        // rewarded.
        case AttendanceState::Locked:
        case AttendanceState::Unlocked:
            _claimButton->SetActive(false);
            _dimmedScreen->SetActive(false);
            return;
    }
    // Each case above returns, so only a state the switch does not name gets here. A new state
    // therefore fails loudly instead of keeping the previous look.
    throw NotImplementedException(Format("출석 상태 {0}에 대한 처리가 구현되지 않았습니다.", state));
}

bool OstrelAttendanceRewardDisplayer::RequestGetAttendanceReward(VexelButton& button,
                                                                 const Shared::AttendanceRewardStaticData& reward,
                                                                 Refresh refresh) {
    // The `Vexel::` is needed: without it the name would find this member function and not the
    // free one that sends the request.
    return Vexel::RequestGetAttendanceReward(
        button, {.Reward = &reward,
                 .Refusal = AttendanceRefusal::Strict,
                 .OnClaimed = [&reward, refresh](Shared::GetAttendanceRewardResponse& response) {
                     // A response without a status for this event skips the refresh. The callback
                     // captures nothing of the slot itself, so it does not depend on the slot
                     // outliving a rebuild of the rows.
                     if (const Shared::AttendanceStatus* status = StatusIn(response.AttendanceStatuses, reward.EventId))
                         if (refresh)
                             refresh(*status);
                     // The lobby is looked up when the answer arrives, not at the tap, and may be
                     // gone by then; the items are then not displayed.
                     if (LobbySceneUIRoot* root = CurrentLobby(); root && response.AcquiredItemWrapper)
                         root->DisplayAcquiredItems(*response.AcquiredItemWrapper);
                 }});
}

}  // namespace Vexel
