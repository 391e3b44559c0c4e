// The routines whose working page is the avatar page: wearing, reinforcing and combining equipment, and choosing and
// levelling heroes.
#include "client/foundation/Log.h"
#include "client/ui/common/cards/CharacterSelectionBar.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/CharacterLevelInfoGroup.h"
#include "client/ui/lobby/avatar/CharacterPopups.h"
#include "client/ui/lobby/avatar/combine/CombinePopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardTabGroup.h"
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"
#include "client/ui/lobby/missions/guide/MissionGuideRoutines.h"

namespace Vexel::GuideRoutines {

namespace {

using Shared::EquipmentSlot;

// Null when the page is absent or of another type. The getters below pass that on as a null
// target, which hides the pointer.
AvatarPage* Avatar(LobbySceneUIRoot& root) {
    return dynamic_cast<AvatarPage*>(root.PageOf(LobbyPageType::AvatarPage));
}

// Looked up afresh on each call instead of being kept by the steps, so no step holds a pointer to
// a page or its bar.
CharacterSelectionBar* HeroBar(LobbySceneUIRoot& root) {
    AvatarPage* page = Avatar(root);
    return page ? page->_characterSelectionBar : nullptr;
}

Widget* MainCharacterCard(LobbySceneUIRoot& root) {
    CharacterSelectionBar* bar = HeroBar(root);
    return bar ? bar->FindMainCharacterCard() : nullptr;
}

Widget* CharacterCard(LobbySceneUIRoot& root, HeroType character) {
    CharacterSelectionBar* bar = HeroBar(root);
    return bar ? bar->FindCharacterCard(character) : nullptr;
}

// An owned hero who is neither the main hero nor a sub hero.
Widget* UnselectedCharacterCard(LobbySceneUIRoot& root) {
    CharacterSelectionBar* bar = HeroBar(root);
    return bar ? bar->GetUnselectedCharacterCardTransform() : nullptr;
}

// A true answer also proves that the avatar page exists, and the rules below rely on this when
// they use the page without another check.
bool IsSlotGroupDisplaying(LobbySceneUIRoot& root) {
    AvatarPage* page = Avatar(root);
    return page && page->_equipmentSlotGroup->IsDisplaying();
}

// Needs both the equipment view and the matching slot, because the tab group's slot alone does not
// tell whether equipment is what the page shows.
bool ShowsEquipmentOf(LobbySceneUIRoot& root, EquipmentSlot slot) {
    AvatarPage* page = Avatar(root);
    return page && page->ControlStatus() == AvatarPageControlStatus::DisplayingEquipment &&
           page->_equipmentCardTabGroup->TargetSlot() == slot;
}

Widget* SlotButton(LobbySceneUIRoot& root, EquipmentSlot slot) {
    AvatarPage* page = Avatar(root);
    return page ? &page->_equipmentSlotGroup->GetSlotButtonTransform(slot) : nullptr;
}

// The shared start of every avatar routine: off the battle page, onto the avatar page, and the slot group out.
struct AvatarChain {
    // Handed on to Routed together with the rule. The step pointers here own nothing, and the
    // steps must live as long as the selector that answers them.
    std::shared_ptr<Chain> Steps;
    const Step* CloseBattlePage;
    const Step* GoToAvatarPage;
};

AvatarChain StartAvatarChain(MissionGuide& guide) {
    auto chain = std::make_shared<Chain>(guide);
    const Step* close = AddCloseBattlePage(*chain);
    return {chain, close, AddGoToPage(*chain, LobbyPageType::AvatarPage)};
}

// Each routine supplies only the rule for the avatar page itself; leaving the battle page and
// reaching the avatar page are the same two steps for all of them.
MissionGuide::StepSelector RouteAvatar(const AvatarChain& chain, Rule rule) {
    return Routed(chain.Steps, chain.CloseBattlePage, LobbyPageType::AvatarPage, chain.GoToAvatarPage, std::move(rule));
}

// The main hero's card is the control to tap while the slot group is not displayed.
const Step* AddDisplayEquipmentSlotGroup(Chain& chain) {
    LobbySceneUIRoot& root = chain.Root;
    return chain.Add([&root]() -> Widget* { return MainCharacterCard(root); }, 90);
}

// Null while the detail popup is closed, so the pointer has nothing to stand on until the popup is
// there.
Widget* EquipButton(LobbySceneUIRoot& root) {
    auto* popup = Open<EquipmentCardDetailPopup>(root);
    return popup ? &popup->EquipButton() : nullptr;
}

}  // namespace

// Leads from the main hero's card to the slot, then to the card with the highest score for that
// slot, then to the equip button. The rule keeps no progress of its own: it reads the page each
// time, so a player who wanders off is led on from wherever they are.
MissionGuide::StepSelector GuideEquipEquipment(MissionGuide& guide, EquipmentSlot slot) {
    AvatarChain chain = StartAvatarChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* displayEquipmentSlotGroup = AddDisplayEquipmentSlotGroup(*chain.Steps);
    const Step* openEquipmentInventory = chain.Steps->Add([&root, slot] { return SlotButton(root, slot); }, 90);
    const Step* openEquipmentCardDetailPopup = chain.Steps->Add(
        [&root, slot]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? page->_equipmentCardTabGroup->GetHighestScoreEquipmentCardButton(slot, std::nullopt)
                        : nullptr;
        },
        225);
    const Step* equipEquipment = chain.Steps->Add([&root] { return EquipButton(root); }, 225);
    // The step pointers are copied, while root is captured by reference. As root is itself a
    // reference, the capture refers to the lobby root and not to a local, so it stays valid after
    // this function returns. A plain copy capture would try to copy the whole root.
    return RouteAvatar(chain, [=, &root]() -> const Step* {
        if (!IsSlotGroupDisplaying(root))
            return displayEquipmentSlotGroup;
        // The slot is tested before the popup, so with another slot's equipment on show the
        // pointer goes back to the slot button even if a detail popup is open.
        if (ShowsEquipmentOf(root, slot))
            return Open<EquipmentCardDetailPopup>(root) ? equipEquipment : openEquipmentCardDetailPopup;
        return openEquipmentInventory;
    });
}

// Works like GuideEquipEquipment, but with EquipmentSlot::Invalid in place of one slot, both for
// the button to press and for the check of what is shown. The card is chosen by grade instead of
// score.
MissionGuide::StepSelector GuideEquipEpicEquipment(MissionGuide& guide) {
    AvatarChain chain = StartAvatarChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* displayEquipmentSlotGroup = AddDisplayEquipmentSlotGroup(*chain.Steps);
    const Step* openEquipmentInventory =
        chain.Steps->Add([&root] { return SlotButton(root, EquipmentSlot::Invalid); }, 135);
    // Takes the first card above grade B in the order of the list, not the best one, so the order
    // of the Grade values matters. Cards without equipment data are passed over, and with no match
    // the pointer is hidden.
    const Step* openEquipmentCardDetailPopup = chain.Steps->Add(
        [&root]() -> Widget* {
            if (AvatarPage* page = Avatar(root))
                for (EquipmentCardButton* card : page->_equipmentCardTabGroup->EquipmentCardButtons())
                    if (card->EquipmentData() && card->EquipmentData()->Grade > Grade::B)
                        return card;
            return nullptr;
        },
        225);
    const Step* equipEquipment = chain.Steps->Add([&root] { return EquipButton(root); }, 225);
    return RouteAvatar(chain, [=, &root]() -> const Step* {
        if (!IsSlotGroupDisplaying(root))
            return displayEquipmentSlotGroup;
        if (ShowsEquipmentOf(root, EquipmentSlot::Invalid))
            return Open<EquipmentCardDetailPopup>(root) ? equipEquipment : openEquipmentCardDetailPopup;
        return openEquipmentInventory;
    });
}

// Goes through the side popup of the slot: the slot button brings it up, its inspect button opens
// the detail popup, and the reinforce button there is the last target.
MissionGuide::StepSelector GuideReinforceEquipmentLevel(MissionGuide& guide, EquipmentSlot slot) {
    AvatarChain chain = StartAvatarChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* displayEquipmentSlotGroup = AddDisplayEquipmentSlotGroup(*chain.Steps);
    const Step* attachEquipmentSidePopup = chain.Steps->Add([&root, slot] { return SlotButton(root, slot); }, 45);
    const Step* openEquipmentCardDetailPopup = chain.Steps->Add(
        [&root]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? &page->_equipmentSidePopup->InspectButton() : nullptr;
        },
        225);
    const Step* reinforceEquipmentLevel = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<EquipmentCardDetailPopup>(root);
            return popup ? &popup->ReinforceButton() : nullptr;
        },
        315);
    return RouteAvatar(chain, [=, &root]() -> const Step* {
        if (!IsSlotGroupDisplaying(root))
            return displayEquipmentSlotGroup;
        // Tested ahead of the slot, unlike in the equip routines: once a detail popup is open its
        // reinforce button is the target, whatever slot the page shows.
        if (Open<EquipmentCardDetailPopup>(root))
            return reinforceEquipmentLevel;
        AvatarPage* page = Avatar(root);
        // All three conditions are needed. The side popup may be hidden or belong to another slot,
        // and in either case the slot button is the next thing to press. ShowsEquipmentOf comes
        // first, and the rest is not evaluated when it fails.
        if (ShowsEquipmentOf(root, slot) && page->_equipmentSidePopup->IsActiveInHierarchy() &&
            page->_equipmentSidePopup->TargetSlot == slot)
            return openEquipmentCardDetailPopup;
        return attachEquipmentSidePopup;
    });
}

namespace {

// The first card of the inventory that has two more of its kind to be combined with.
EquipmentCardButton* CombinableCard(LobbySceneUIRoot& root) {
    AvatarPage* page = Avatar(root);
    if (!page)
        return nullptr;
    // The first match in the list's order wins, so the answer stays the same from one update to
    // the next while the inventory does not change.
    for (EquipmentCardButton* card : page->_equipmentCardTabGroup->EquipmentCardButtons())
        if (card->HasCombineSourcesIn(page->EquipmentInventory().EquipmentsGroup()))
            return card;
    return nullptr;
}

}  // namespace

// Leads to a slot that holds a combinable card, opens the combine popup, has cards chosen until
// the combine button appears, and then points to that button.
MissionGuide::StepSelector GuideCombineEquipment(MissionGuide& guide) {
    AvatarChain chain = StartAvatarChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* displayEquipmentSlotGroup = AddDisplayEquipmentSlotGroup(*chain.Steps);
    // The slot is taken from the card found, not given by the caller as in the other equipment
    // routines. If no card qualifies, the error is logged and the pointer stays hidden.
    const Step* displayEquipment = chain.Steps->Add(
        [&root]() -> Widget* {
            if (EquipmentCardButton* card = CombinableCard(root))
                return SlotButton(root, card->TargetSlot);
            Log::I().Error(Format(
                "심각한 오류! 장비 합성 미션 가이드에서 사용할 같은 장비 세 개를 보유하지 않았습니다. 계정 레벨은 "
                "{0}레벨입니다. 이 시점에는 계정 레벨이 4레벨 될 것을 기대합니다. 만약 레벨이 낮아 이 오류가 발생한 "
                "것이라면 치트를 사용했거나 어뷰저이므로 무시해도 됩니다. 그렇지 않다면 같은 장비 세 개를 보유할 수 "
                "있도록 기획적으로 보장해주십시오.",
                root.PlayerData().AccountLevel));
            return nullptr;
        },
        90);
    const Step* openCombinePopup = chain.Steps->Add(
        [&root]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? &page->_equipmentCardTabGroup->CombiningButton() : nullptr;
        },
        315);
    // Cards shown dark are passed over, so after each choice the pointer moves to the first card
    // that is still bright.
    const Step* selectEquipment = chain.Steps->Add(
        [&root]() -> Widget* {
            if (auto* popup = Open<CombinePopup>(root))
                for (EquipmentCardButton* card : popup->EquipmentCardButtons())
                    if (!card->IsDark())
                        return card;
            return nullptr;
        },
        225);
    const Step* combineEquipment = chain.Steps->Add(
        [&root]() -> Widget* {
            auto* popup = Open<CombinePopup>(root);
            return popup ? &popup->CombineButton() : nullptr;
        },
        315);
    return RouteAvatar(chain, [=, &root]() -> const Step* {
        if (!IsSlotGroupDisplaying(root))
            return displayEquipmentSlotGroup;
        // Used without a null check, because IsSlotGroupDisplaying has just answered true and does
        // so only when the page exists.
        AvatarPage* page = Avatar(root);
        if (page->ControlStatus() != AvatarPageControlStatus::DisplayingEquipment)
            return displayEquipment;
        // The list can hold cards of other slots as well, so each card is compared with the slot
        // on show. If the only combinable cards belong to another slot, the loop finds nothing and
        // displayEquipment points to that other slot's button.
        const EquipmentSlot shown = page->_equipmentCardTabGroup->TargetSlot();
        for (EquipmentCardButton* card : page->_equipmentCardTabGroup->EquipmentCardButtons()) {
            if (card->TargetSlot != shown || !card->HasCombineSourcesIn(page->EquipmentInventory().EquipmentsGroup()))
                continue;
            // Reached for the first card that qualifies, and every path from here returns, so
            // later cards are not examined. The popup is looked at only after such a card is
            // found; without one the answer is displayEquipment even while the popup is open.
            auto* popup = Open<CombinePopup>(root);
            if (!popup)
                return openCombinePopup;
            return popup->CombineButton().IsActive() ? combineEquipment : selectEquipment;
        }
        return displayEquipment;
    });
}

namespace {

// The member Avatar is the chain of the shared first steps, not the page; the page comes from the
// function Avatar(root).
struct CharacterChain {
    AvatarChain Avatar;
    const Step* ShowCharacter;
};

// The hero routines do not need the slot group. Their first step on the page is the button that
// brings up the heroes.
CharacterChain StartCharacterChain(MissionGuide& guide) {
    AvatarChain chain = StartAvatarChain(guide);
    LobbySceneUIRoot& root = chain.Steps->Root;
    const Step* showCharacter = chain.Steps->Add(
        [&root]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? page->_showCharacterButton : nullptr;
        },
        270);
    return {chain, showCharacter};
}

// As with the slot group, true implies that the page exists, and the hero rules use the page
// unchecked after it.
bool IsShowingCharacters(LobbySceneUIRoot& root) {
    AvatarPage* page = Avatar(root);
    return page && page->IsDisplayingCharacterControlStatus();
}

Widget* LevelUpButton(LobbySceneUIRoot& root) {
    AvatarPage* page = Avatar(root);
    return page ? &page->_characterLevelInfoGroup->LevelUpButton() : nullptr;
}

// Shows the hero's card to tap until the hero is on show, then the button that acts on it.
MissionGuide::StepSelector GuideCharacter(MissionGuide& guide, HeroType character, Getter act, float actAngle) {
    // The button and its angle come from the caller, so choosing a hero and levelling one differ
    // only in this last step.
    CharacterChain chain = StartCharacterChain(guide);
    LobbySceneUIRoot& root = chain.Avatar.Steps->Root;
    const Step* openCharacterInventory =
        chain.Avatar.Steps->Add([&root, character] { return CharacterCard(root, character); }, 90);
    const Step* actOnCharacter = chain.Avatar.Steps->Add(std::move(act), actAngle);
    const Step* showCharacter = chain.ShowCharacter;
    return RouteAvatar(chain.Avatar, [=, &root]() -> const Step* {
        if (!IsShowingCharacters(root))
            return showCharacter;
        // Compares the kind of hero on show with the wanted one. If the player turns to another
        // hero halfway, the pointer returns to the wanted hero's card.
        return Avatar(root)->DisplayingCharacter.HeroType == character ? actOnCharacter : openCharacterInventory;
    });
}

}  // namespace

// The guide must already have its root, as Root() dereferences it. The button is fetched by the
// getter on each update and not here, when the avatar page may not be there yet.
MissionGuide::StepSelector GuideSelectCharacter(MissionGuide& guide, HeroType character) {
    LobbySceneUIRoot& root = guide.Root();
    return GuideCharacter(
        guide, character,
        [&root]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? page->_selectMainCharacterButton : nullptr;
        },
        225);
}

MissionGuide::StepSelector GuideReinforceCharacterLevel(MissionGuide& guide, HeroType character) {
    LobbySceneUIRoot& root = guide.Root();
    return GuideCharacter(
        guide, character, [&root] { return LevelUpButton(root); }, 315);
}

// Separate from GuideCharacter because the hero is not fixed in advance: the main hero is read
// again each time, so a change of main hero in the middle of the routine moves the target with it.
MissionGuide::StepSelector GuideReinforceMainCharacterLevel(MissionGuide& guide) {
    CharacterChain chain = StartCharacterChain(guide);
    LobbySceneUIRoot& root = chain.Avatar.Steps->Root;
    const Step* openCharacterInventory =
        chain.Avatar.Steps->Add([&root]() -> Widget* { return MainCharacterCard(root); }, 90);
    const Step* reinforceCharacterLevel = chain.Avatar.Steps->Add([&root] { return LevelUpButton(root); }, 315);
    const Step* showCharacter = chain.ShowCharacter;
    return RouteAvatar(chain.Avatar, [=, &root]() -> const Step* {
        if (!IsShowingCharacters(root))
            return showCharacter;
        AvatarPage* page = Avatar(root);
        // Compares the owned instance and not the kind of hero, matching the main hero recorded in
        // the inventory.
        return page->DisplayingCharacter.InstanceId == page->HeroInventory().MainHero().InstanceId
                   ? reinforceCharacterLevel
                   : openCharacterInventory;
    });
}

// Any owned hero that is not yet selected will do, so the hero on show is judged by its standing
// in the inventory and not compared with a given one.
MissionGuide::StepSelector GuideSelectSubCharacter(MissionGuide& guide) {
    CharacterChain chain = StartCharacterChain(guide);
    LobbySceneUIRoot& root = chain.Avatar.Steps->Root;
    // The information popup covers the page; the pointer waits until the player closes it.
    const Step* closeSubCharacterInformationPopup = chain.Avatar.Steps->Add(nullptr, 0);
    const Step* openUnselectedCharacterInventory =
        chain.Avatar.Steps->Add([&root]() -> Widget* { return UnselectedCharacterCard(root); }, 90);
    const Step* selectSubCharacter = chain.Avatar.Steps->Add(
        [&root]() -> Widget* {
            AvatarPage* page = Avatar(root);
            return page ? page->_selectSubCharacterButton : nullptr;
        },
        315);
    const Step* showCharacter = chain.ShowCharacter;
    return RouteAvatar(chain.Avatar, [=, &root]() -> const Step* {
        if (!IsShowingCharacters(root))
            return showCharacter;
        // Tested before the hero on show, so that the pointer does not stand on a control beneath
        // the popup.
        if (Open<SubCharacterInformationPopup>(root))
            return closeSubCharacterInformationPopup;
        AvatarPage* page = Avatar(root);
        const Shared::HeroInstanceId shown = page->DisplayingCharacter.InstanceId;
        // A hero that is not owned, or is already selected, cannot be the answer, so the pointer
        // goes to the card of an unselected one. For an owned and unselected hero both tests fail
        // and the select button is next; once that hero counts as selected, the rule turns back to
        // the cards.
        if (!page->HeroInventory().IsOwned(shown) || page->HeroInventory().IsSelected(shown))
            return openUnselectedCharacterInventory;
        return selectSubCharacter;
    });
}

}  // namespace Vexel::GuideRoutines
