/*
 * Shows harvest progress on the main page and opens the harvest popup on a tap. The component
 * works from its own copy of the status: Initialize takes it in, and the popup's callback and the
 * server's calculation reply replace it through UpdateHarvestStatus. Update reads that copy for
 * the elapsed time and the icon's state, and does nothing until Initialize has set the root. The
 * badge does not use the copy; it reads the lobby's player data.
 */
#include "client/ui/lobby/missions/HarvestButton.h"

#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/framework/UIServices.h"
#include "client/ui/lobby/missions/HarvestPopup.h"
#include "shared/protocols/HarvestOperations.h"

namespace Vexel {

using namespace ScreenKit;

// Icon, time and badge ignore the button's layout so that pinning alone places them. The icon and
// the time also take no input, which leaves taps to the button.
HarvestButton::HarvestButton(VexelButton& button) : _button(button) {
    _buttonText = button.ButtonText();
    _iconAnimation = &button.AddChild<RigView>("_iconAnimation", ICON_ANIMATION_PATH);
    _iconAnimation->SetIgnoresLayout(true);
    _iconAnimation->SetSize({44, 44});
    _iconAnimation->PinTo(Anchor::TopLeft, {8, -6});
    _iconAnimation->ReceivesInput = false;
    _timeText = &AddText(button, "_timeText", "", CaptionText().Sized(22).OnOneLine().Tinted(Colors::Gold),
                         {.Size = {180, 30}, .Pin = {Anchor::Bottom, {0, 16}}, .Input = false});
    _timeText->SetIgnoresLayout(true);
    _redDotSensor = &button.AddChild<HarvestButtonRedDotSensor>("_harvestButtonRedDotSensor");
    _redDotSensor->SetIgnoresLayout(true);
    _redDotSensor->PinTo(Anchor::TopRight, {-10, -10});
}

void HarvestButton::Initialize(LobbySceneUIRoot& root, const Shared::HarvestStatusData& harvestStatus,
                               int clearedHighestChapter) {
    _root = &root;
    _harvestStatus = harvestStatus;
    _clearedHighestChapter = clearedHighestChapter;
    _buttonText->SetText(Localize("UI_HARVEST"));
    // "End" and the false flag belong together: UpdateIconAnimation acts only on a difference, so
    // rewards already waiting start "Repeat" at the next Update.
    _iconAnimation->Play("End", true);
    _hasHarvestRewards = false;
    _redDotSensor->Initialize(_button);
    // Cleared first, so that a repeated Initialize does not open the popup twice per tap.
    _button.onClick().Clear();
    _button.onClick().Add([this] {
        // The popup gets the lobby's own status to write into, while the callback refreshes this
        // button's copy. The handle covers a button that is gone when the callback comes.
        AddHarvestPopup(
            *_root,
            [self = Handle<HarvestButton>(this)](const Shared::HarvestStatusData& status) {
                if (HarvestButton* button = self.Get())
                    button->UpdateHarvestStatus(status);
            },
            _root->MutablePlayerData().HarvestStatusData, _clearedHighestChapter);
    });
    // Local setup is complete by now, so without a server session the button still runs on the
    // status it was given.
    if (!CanAskServerForHarvest())
        return;
    auto onCompleted = [self = Handle<HarvestButton>(this)](Shared::CalculateHarvestRewardResponse& response) {
        if (HarvestButton* button = self.Get();
            button && response.ResultCode == Shared::CalculateHarvestRewardResultCode::Success &&
            response.HarvestStatus)
            button->UpdateHarvestStatus(*response.HarvestStatus);
    };
    GameClient::Instance().CS().Call(Shared::CalculateHarvestRewardRequest{}, std::move(onCompleted),
                                     GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

void HarvestButton::SetInteractable(bool interactable) {
    _button.SetInteractable(interactable, false);
    _iconAnimation->SetActive(interactable);
}

void HarvestButton::UpdateHarvestStatus(const Shared::HarvestStatusData& harvestStatus) {
    _harvestStatus = harvestStatus;
}

void HarvestButton::Update() {
    if (!_root || !_button.IsActive())
        return;
    UpdateIconAnimation();
    _timeText->SetPlainText(HarvestElapsedText(_harvestStatus.HarvestedAt, UIServices::Current().UtcNow()));
}

void HarvestButton::UpdateIconAnimation() {
    const bool ready = HasHarvestRewards(_harvestStatus);
    if (ready == _hasHarvestRewards)
        return;
    _hasHarvestRewards = ready;
    _iconAnimation->Play(ready ? "Repeat" : "End", true);
}

Widget& BuildHarvestButton(LobbySceneUIRoot& root, Widget& parent) {
    VexelButton& button = SecondaryButton(parent, "_harvestButton");
    auto& harvest = button.AddComponent<HarvestButton>(button);
    const Shared::UserGameData& data = root.PlayerData();
    harvest.Initialize(root, data.HarvestStatusData, data.ClearedHighestChapter);
    return button;
}

}  // namespace Vexel
