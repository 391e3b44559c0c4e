/*
 * Fills the tab for one focused kit and sends the request that hides or shows it. Initialize looks
 * the kit up in the static data and in the player's kits, then picks one of three fillings of the
 * status group: default, not owned or owned. The owned case also wires the button to
 * RequestHideDisguiseKit. When that request succeeds, the kit's id goes to the reinitializePopup
 * callback and the avatar page is refreshed.
 */
#include "client/ui/lobby/kits/disguise/DisguiseTab.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/common/requests/RequestButtonLock.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetPopup.h"
#include "client/ui/lobby/kits/disguise/DisguiseKitStatusGroup.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

DisguiseTab::DisguiseTab() {
    SetSize({1080, 820});
    SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 12, .Horizontal = Align::Center, .Vertical = Align::Start});
    _disguiseKitStatusGroup = &AddChild<DisguiseKitStatusGroup>("_disguiseKitStatusGroup");
    _hideDisguiseKitButton = &Place(SecondaryButton(*this, "_hideDisguiseKitButton"), {.Size = {420, 100}});
    _hideDisguiseKitButton->SetMinSize({});
}

void DisguiseTab::Initialize(Shared::DisguiseKitId focusedDisguiseKitId, Shared::DisguiseKitId displayedDisguiseKitId,
                             const Shared::DisguiseKitMap& disguiseKits, const ReinitializePopup& reinitializePopup) {
    const auto& kit = Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(focusedDisguiseKitId);
    // The id and the callback are copied into the opener, but the kit map is held by reference, so
    // the map has to outlive each copy of the opener that the slots keep.
    const DisguiseEffectDisplayer::SlotResetOpener openSlotReset = [focusedDisguiseKitId, &disguiseKits,
                                                                    reinitializePopup](Shared::DisguiseGrade grade) {
        AddDisguiseEffectSlotResetPopup(focusedDisguiseKitId, disguiseKits, grade, reinitializePopup);
    };
    // Handlers add up, so a second Initialize without this clear would leave the former kit's
    // handler on the button. It comes before the early return, which leaves a default or not owned
    // kit with no handler at all.
    _hideDisguiseKitButton->onClick().Clear();
    const Shared::DisguiseKitData* owned = disguiseKits.Find(focusedDisguiseKitId);
    // The default kit is tested first, so it takes the default filling even when the player's map
    // has an entry for it.
    if (kit.IsDefault || !owned) {
        if (kit.IsDefault)
            _disguiseKitStatusGroup->InitializeWithDefaultKit();
        else
            _disguiseKitStatusGroup->InitializeWithNotOwnedDisguiseKit(focusedDisguiseKitId, openSlotReset);
        _hideDisguiseKitButton->SetActive(false);
        _hideDisguiseKitButton->SetInteractable(false);
        return;
    }
    _disguiseKitStatusGroup->InitializeWithOwnedDisguiseKit(*owned, openSlotReset);
    _hideDisguiseKitButton->SetActive(true);
    _hideDisguiseKitButton->SetInteractable(true);
    // An owned kit counts as hidden when another one is displayed: with kit 7 focused and kit 1
    // displayed this is true, and the button offers to show kit 7.
    const bool isHiddenNow = displayedDisguiseKitId != focusedDisguiseKitId;
    _hideDisguiseKitButton->onClick().Add([this, focusedDisguiseKitId, isHiddenNow, reinitializePopup] {
        RequestHideDisguiseKit(focusedDisguiseKitId, isHiddenNow, reinitializePopup);
    });
    KitRequests::SetButtonImage(*_hideDisguiseKitButton, isHiddenNow ? BUTTON_SKY_BLUE : BUTTON_GRAY);
    _hideDisguiseKitButton->ButtonText()->SetText(
        Localize(isHiddenNow ? "UI_SHOW_DISGUISE_KIT" : "UI_HIDE_DISGUISE_KIT"));
}

void DisguiseTab::RequestHideDisguiseKit(Shared::DisguiseKitId disguiseKitId, bool isHiddenNow,
                                         const ReinitializePopup& reinitializePopup) {
    RequestButtonLock::TrySend(*_hideDisguiseKitButton, [&](std::function<void()> unlock) {
        Shared::HideDisguiseKitRequest request;
        request.TargetDisguiseKit = disguiseKitId;
        // The request carries the wanted state, the opposite of the present one: a hidden kit
        // sends false and so gets shown.
        request.HideTargetDisguiseKit = !isHiddenNow;
        // The answer comes after this function has returned, so the callback keeps copies of the
        // id and of both functions, and a handle in place of a bare this.
        GameClient::Instance().CS().Call(
            std::move(request),
            [handle = Handle<DisguiseTab>(this), disguiseKitId, reinitializePopup,
             unlock](Shared::HideDisguiseKitResponse& response) {
                using Code = Shared::HideDisguiseKitResultCode;
                // Unlocking comes before the result is looked at, so the button is released
                // whatever the code.
                unlock();
                switch (response.ResultCode) {
                    case Code::Success:
                        if (handle.Get())
                            reinitializePopup(disguiseKitId);
                        // This stands outside the handle check: the avatar page is refreshed even
                        // if the tab was closed while the request was under way.
                        KitRequests::RefreshAvatarPage();
                        break;
                    case Code::InvalidSession: ReactToInvalidSession("HideDisguiseKitRequest"); break;
                    case Code::SystemError: ReactToSystemError("HideDisguiseKitRequest"); break;
                    default: ReactToAbuse("HideDisguiseKitRequest", EnumName(response.ResultCode)); break;
                }
            },
            GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
    });
}

}  // namespace Vexel
