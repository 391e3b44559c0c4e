/*
 * Draws one affinity row and claims its gem reward. The constructor builds the fixed parts,
 * Initialize fills them from a Row and may run again on the same widget, and a click leads to
 * ClaimLevelReward. The kit id and level stored by Initialize are what the claim checks and sends,
 * so Initialize has to come first. The server's answer arrives later, when the row may be gone,
 * and on success the whole popup is redrawn through the callback the row was given.
 */
#include "client/ui/lobby/kits/affinity/AffinityEffectDisplayer.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/badges/DisguiseBadges.h"
#include "client/ui/common/requests/RequestReactions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/affinity/AffinityLevelDisplayer.h"
#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/protocols/DisguiseOperations.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/AffinityStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

AffinityEffectDisplayer::AffinityEffectDisplayer() {
    SetSize({960, 110});
    Image& background = AddImage(*this, "_background", {.Input = false});
    background.SetShape(Theme::PillShape(Theme::Colors::PanelLow));
    background.StretchOverParent();
    _levelDisplayer = &Place(AddChild<AffinityLevelDisplayer>("_levelDisplayer", 34.0f),
                             {.Pin = {Anchor::TopLeft, {30, -10}}, .Input = false});
    _description = &AddText(*this, "_description", "", CaptionText().Aligned(TextAlign::Left),
                            {.Size = {560, 50}, .Pin = {Anchor::BottomLeft, {30, 8}}, .Input = false});
    // The 110 kept free at the right holds the reward mark: 24 of margin and 70 of width make 94,
    // which leaves a gap of 16. On the left the description ends at 590 and the button starts at
    // 600.
    _receiveRewardButton =
        &Place(PrimaryButton(*this, "_receiveRewardButton"), {.Size = {250, 90}, .Pin = {Anchor::Right, {-110, 0}}});
    // Drops the button's own minimum size, so that the 250 by 90 given above holds.
    _receiveRewardButton->SetMinSize({});
    // Icon, gap and figure take 52 + 6 + 150 = 208 of the button's 250, centred.
    _receiveRewardButton->SetChildLayout(
        {.Kind = LayoutKind::Row, .Spacing = 6, .Horizontal = Align::Center, .Vertical = Align::Center});
    AddImage(*_receiveRewardButton, "_rewardIcon", {.Size = {52, 52}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>("Commons/Icon/Gem_Icon"));
    _rewardAmountText = &AddText(*_receiveRewardButton, "_rewardAmountText", "", ButtonText().OnOneLine(),
                                 {.Size = {150, 70}, .Input = false});
    // On the button's corner, off the gems' figures.
    _receiveRewardButtonRedDotSensor = &Place(
        _receiveRewardButton->AddChild<AffinityLevelRewardButtonRedDotSensor>("_receiveRewardButtonRedDotSensor"),
        {.Pin = {Anchor::TopRight, {16, 16}}});
    _rewardedIcon = &AddText(*this, "_rewardedIcon", "✅", HeadingText().OnOneLine(),
                             {.Size = {70, 70}, .Pin = {Anchor::Right, {-24, 0}}, .Input = false});
    // Covers the whole row but takes no input, so it is a look only; what stops a claim on a
    // locked row is the button's interactable state.
    _lockScreen = &AddImage(*this, "_lockScreen", {.Input = false});
    _lockScreen->SetShape(Theme::PillShape(Theme::Colors::Scrim));
    _lockScreen->StretchOverParent();
    AddText(*_lockScreen, "_lockIcon", "🔒", HeadingText().OnOneLine(),
            {.Size = {80, 80}, .Pin = {Anchor::Right, {-24, 0}}, .Input = false});
}

void AffinityEffectDisplayer::Initialize(const Row& row, const ReinitializePopup& reinitializePopup) {
    _levelDisplayer->Initialize(row.AffinityLevel);
    _description->SetText(row.Description);
    _rewardAmountText->SetText(std::to_string(row.RewardGems));
    _lockScreen->SetActive(!row.IsActivated);
    _rewardedIcon->SetEnabled(row.IsRewarded);
    // A claim needs both: the level is reached and its reward not yet taken. A locked row and a
    // rewarded row both get a dead button.
    _receiveRewardButton->SetInteractable(row.IsActivated && !row.IsRewarded);
    // Without this a second Initialize would add a second handler, and one click would claim
    // twice.
    _receiveRewardButton->onClick().Clear();
    // The callback is copied into the handler, because the reference passed in need not live until
    // the click.
    _receiveRewardButton->onClick().Add([this, reinitializePopup] { ClaimLevelReward(reinitializePopup); });
    _disguiseKitId = row.DisguiseKitId;
    _affinityLevel = row.AffinityLevel;
    _receiveRewardButtonRedDotSensor->Initialize(row.DisguiseKitId, row.AffinityLevel);
}

void AffinityEffectDisplayer::ClaimLevelReward(const ReinitializePopup& reinitializePopup) {
    // The method is public and can be called without a click, so it checks for itself that the
    // button is shown and enabled.
    if (!_receiveRewardButton->IsActiveInHierarchy() || !_receiveRewardButton->IsEnabled())
        return;
    const auto* effects = Shared::StaticDataRepository::Instance().Affinities().FindAffinityEffects(_disguiseKitId);
    const Shared::UserGameData* data = GameClient::CachedPlayerData();
    // Stays null when no player data is cached or the player lacks the kit; either way no request
    // is sent.
    const Shared::DisguiseKitData* kit = data ? data->DisguiseKits.Find(_disguiseKitId) : nullptr;
    const bool hasLevel = effects && std::ranges::any_of(*effects, [this](const auto& effect) {
                              return effect.AffinityLevel == _affinityLevel;
                          });
    // Switched off before the checks and the call, so that a second click cannot send the same
    // claim while the first is under way.
    _receiveRewardButton->SetInteractable(false);
    // With level 1 as the last claimed, a claim for level 1 stops here (1 >= 1) and one for level
    // 2 goes on.
    if (!hasLevel || !kit || kit->LastClaimedAffinityLevelReward >= _affinityLevel)
        return;
    Shared::ClaimAffinityLevelRewardRequest request;
    request.TargetDisguiseKit = _disguiseKitId;
    request.TargetAffinityLevel = _affinityLevel;
    _rewardedIcon->SetEnabled(true);
    GameClient::Instance().CS().Call(
        std::move(request),
        [handle = Handle<AffinityEffectDisplayer>(this), kitId = _disguiseKitId,
         reinitializePopup](Shared::ClaimAffinityLevelRewardResponse& response) {
            using Code = Shared::ClaimAffinityLevelRewardResultCode;
            AffinityEffectDisplayer* row = handle.Get();
            // The button is given back first, and the cases that settle the reward switch it off
            // again. After an invalid session or a system error it stays on for another try.
            if (row)
                row->_receiveRewardButton->SetInteractable(true);
            switch (response.ResultCode) {
                case Code::AlreadyClaimed:
                case Code::NoRewardForLevel:
                    if (row)
                        row->_receiveRewardButton->SetInteractable(false);
                    break;
                case Code::Success:
                    // The gems are shown even if the row is gone, since only the lobby is needed.
                    // The amount is the one the server granted, not the figure on the row.
                    if (LobbySceneUIRoot* root = CurrentLobby())
                        root->AddRewardDisplayerPopup(
                            {Shared::RewardItemData::Create(Shared::RewardItemType::Gem, response.AcquiredFreeGems)});
                    if (row) {
                        row->_receiveRewardButton->SetInteractable(false);
                        row->_rewardedIcon->SetEnabled(true);
                        // Last in its case, because it redraws the popup this row stands in;
                        // nothing should touch the row after it.
                        reinitializePopup(kitId);
                    }
                    break;
                case Code::InvalidSession: ReactToInvalidSession("ClaimAffinityLevelRewardRequest"); break;
                default: ReactToSystemError("ClaimAffinityLevelRewardRequest", EnumName(response.ResultCode)); break;
            }
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

}  // namespace Vexel
