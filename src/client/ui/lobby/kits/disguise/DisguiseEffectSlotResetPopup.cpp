/*
 * Builds the popup for one graded effect slot of a disguise kit and opens it over the lobby.
 * AddDisguiseEffectSlotResetPopup gets the popup from the lobby root and hands it to Initialize,
 * which fills in whatever depends on the kit and the slot. Initialize then sends the lower group
 * down one of two paths, depending on whether the player's kit data holds an effect for that
 * grade. The balances take no part in this: Update reads them from the player data.
 */
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetPopup.h"

#include "client/foundation/Localize.h"
#include "client/foundation/ResourcePool.h"
#include "client/services/GameClient.h"
#include "client/ui/common/popups/TitledPopupPanel.h"
#include "client/ui/lobby/kits/KitRequests.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectPoolGroup.h"
#include "client/ui/lobby/kits/disguise/DisguiseEffectSlotResetGroup.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/NumericText.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/disguises/DisguiseStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Returns just the amount label, since the icon is set once here and the label is what Update
// rewrites. Child names grow from the given one: "_remainingGold" yields "_remainingGoldIcon" and
// "_remainingGoldAmountText".
Label& Balance(Widget& row, const std::string& name, const char* icon) {
    Widget& balance = Theme::AddRow(row, name);
    balance.EditChildLayout()->Vertical = Align::Center;
    AddImage(balance, name + "Icon", {.Size = {56, 56}, .Input = false})
        .SetSprite(ResourcePool::Instance().LoadResource<Sprite>(icon));
    return AddText(balance, name + "AmountText", "", NumberText().Sized(30).OnOneLine(), {.Size = {160, 56}});
}

}  // namespace

DisguiseEffectSlotResetPopup::DisguiseEffectSlotResetPopup() {
    const TitledPopupPanel frame = AddTitledPopupPanel(*this, "_titleText", "_closeButton", 1040);
    _titleText = &frame.Title;
    _closeButton = &frame.CloseButton;
    Widget& balances = Theme::AddRow(frame.Panel, "_remainingCurrencies");
    balances.EditChildLayout()->Vertical = Align::Center;
    _remainingGoldAmountText = &Balance(balances, "_remainingGold", "Commons/Icon/Gold_Icon");
    _remainingGemAmountText = &Balance(balances, "_remainingGem", "Commons/Icon/Gem_Icon");
    _remainingStarCandyAmountText = &Balance(balances, "_remainingStarCandy", "Commons/Icon/StarCandyIcon");
    _probabilityByTierButton = &Place(SecondaryButton(balances, "_probabilityByTierButton", "%"), {.Size = {100, 90}});
    // Clears the minimum size, so that it cannot hold the button above the 100 by 90 just given.
    _probabilityByTierButton->SetMinSize({});
    _disguiseEffectPoolGroup = &frame.Panel.AddChild<DisguiseEffectPoolGroup>("_disguiseEffectPoolGroup");
    _disguiseEffectSlotResetGroup =
        &frame.Panel.AddChild<DisguiseEffectSlotResetGroup>("_disguiseEffectSlotResetGroup");
}

// The chances are literals in this text and add up to 100 (6.5 + 23.5 + 70.0); just the tier names
// are localized. Static data is not consulted, so a change of the odds there does not reach this
// message.
std::string DisguiseEffectSlotResetPopup::ProbabilityMessage() {
    return "* " + Localize("UI_DISGUISE_TIER_HIGH") + ": 6.5%<br>* " + Localize("UI_DISGUISE_TIER_MEDIUM") +
           ": 23.5%<br>* " + Localize("UI_DISGUISE_TIER_LOW") + ": 70.0%";
}

void DisguiseEffectSlotResetPopup::Initialize(CloseRequester closeRequester, bool isCloseOnOutsideClick,
                                              Shared::DisguiseKitId disguiseKitId,
                                              const Shared::DisguiseKitMap& disguiseKits,
                                              Shared::DisguiseGrade slotGrade,
                                              ReinitializePopup initializeDisguisePopup) {
    InitializeBase(std::move(closeRequester), isCloseOnOutsideClick);
    _titleText->SetText(Shared::StaticDataRepository::Instance().Disguises().GetDisguiseKit(disguiseKitId).Name);
    _closeButton->SetInteractable(true);
    CloseOnClick(*_closeButton, true);
    _probabilityByTierButton->SetInteractable(true);
    // Cleared before adding, or a second Initialize would leave two handlers and one tap would
    // open two messages.
    _probabilityByTierButton->onClick().Clear();
    // Captures nothing and looks the lobby up at the tap, so the handler does nothing when there
    // is no lobby by then.
    _probabilityByTierButton->onClick().Add([] {
        if (LobbySceneUIRoot* root = CurrentLobby())
            root->AddCommonMessagePopup(Localize("UI_PROBABILITY_BY_TIER"), ProbabilityMessage(), Localize("UI_OK"),
                                        [] {});
    });
    _disguiseEffectPoolGroup->Initialize(disguiseKitId, slotGrade);
    // A kit the player lacks and a kit without an effect at this grade both end as a null slot, so
    // one test covers the two cases.
    const Shared::DisguiseKitData* kit = disguiseKits.Find(disguiseKitId);
    const Shared::DisguiseEffectData* slot = kit ? kit->DisguiseEffectSlots.Find(slotGrade) : nullptr;
    if (!slot) {
        _disguiseEffectSlotResetGroup->InitializeWithoutDisguiseEffect(slotGrade);
        return;
    }
    // The kit cannot be null from here on, because a slot is found only through it. A candidate is
    // optional: without one the group receives nullopt and still shows the current effect.
    const Shared::DisguiseEffectData* candidate = kit->DisguiseEffectCandidates.Find(slotGrade);
    _disguiseEffectSlotResetGroup->InitializeWithDisguiseEffect(
        disguiseKitId, slotGrade, *slot, candidate ? std::optional(*candidate) : std::nullopt,
        kit->ResetLockedSlots.contains(slotGrade), initializeDisguisePopup);
}

void DisguiseEffectSlotResetPopup::Update() {
    BasePopup::Update();
    // Without player data the labels keep their last text, which is empty until the first
    // successful read.
    const Shared::UserGameData* data = KitRequests::FindPlayerData(*this);
    if (!data)
        return;
    using Shared::GameConstants::GEM_THRESHOLD_TO_SHORTEN;
    _remainingGoldAmountText->SetText(Shared::NumericText::ToShortNumericText(data->Gold, GEM_THRESHOLD_TO_SHORTEN));
    // Gems come from a total rather than a single field, unlike gold and star candy. The three
    // balances share one shortening threshold.
    _remainingGemAmountText->SetText(
        Shared::NumericText::ToShortNumericText(data->GetTotalGemAmount(), GEM_THRESHOLD_TO_SHORTEN));
    _remainingStarCandyAmountText->SetText(
        Shared::NumericText::ToShortNumericText(data->StarCandy, GEM_THRESHOLD_TO_SHORTEN));
}

void AddDisguiseEffectSlotResetPopup(Shared::DisguiseKitId disguiseKitId, const Shared::DisguiseKitMap& disguiseKits,
                                     Shared::DisguiseGrade slotGrade, ReinitializePopup initializeDisguisePopup) {
    // With no lobby, or when the root returns no popup, the call ends without opening anything.
    LobbySceneUIRoot* root = CurrentLobby();
    if (!root)
        return;
    // Passed to the root first and to Initialize afterwards, so the order of the two calls
    // matters. The false below is isCloseOnOutsideClick.
    BasePopup::CloseRequester close;
    if (auto* popup = root->AddPopupOfKind<DisguiseEffectSlotResetPopup>(DisguiseEffectSlotResetPopup::Kind, close))
        popup->Initialize(close, false, disguiseKitId, disguiseKits, slotGrade, std::move(initializeDisguisePopup));
}

}  // namespace Vexel
