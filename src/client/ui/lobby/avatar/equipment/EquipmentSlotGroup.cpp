/*
 * Shows the equipment slots of one hero in two columns that slide out and in, with a small side
 * panel for inspecting or removing a worn piece. A tap on a card goes to the page, which switches
 * the list on show; the page is also the route by which the side panel is attached and put away.
 * Both widgets need their Initialize before they take taps, since it supplies the page they call.
 * Taking a piece off is a server request, and the page is refreshed only after a successful
 * answer.
 */
#include "client/ui/lobby/avatar/equipment/EquipmentSlotGroup.h"

#include "base/Errors.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Localize.h"
#include "client/services/GameClient.h"
#include "client/services/GameService.h"
#include "client/ui/framework/SceneActions.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/lobby/avatar/AvatarPage.h"
#include "client/ui/lobby/avatar/AvatarRequests.h"
#include "client/ui/lobby/avatar/equipment/EquipmentCardDetailPopup.h"
#include "engine/tween/Tweens.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

// Turns a slot into its place in the card vectors. Values outside 0 to 5 throw, so callers that
// may hold `Invalid` have to deal with it first.
int IndexOf(Shared::EquipmentSlot slot) {
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= 6)
        throw NotImplementedException(Format("{0} 구현 안 됨.", EnumName(slot)));
    return index;
}

// The initialized client decides when there is one. Without it, owning a single piece of the watch
// slot, worn or not, counts as unlocked.
bool IsWatchSlotUnlocked(const Shared::UserGameData& data) {
    if (const GameClient* client = ProcessWide<GameClient>::TryGet(); client && client->IsInitialized())
        return client->IsWatchSlotUnlocked();
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    for (const auto& [id, piece] : data.Equipments)
        if (equipments.Get(piece.EquipmentId).Slot == Shared::EquipmentSlot::Watch)
            return true;
    return false;
}

}  // namespace

EquipmentSidePopup::EquipmentSidePopup() {
    // No taller than a slot card, so that beside the top slots it stays clear of the hero strip above them.
    SetSize({500, 118});
    // It stands beside a slot card, outside the column's layout.
    SetIgnoresLayout(true);
    _backgroundRectTransform = &Theme::AddPanel(*this, "_backgroundRectTransform");
    // The two buttons fill this exactly: 14 + 230 + 12 + 230 + 14 = 500 across and 14 + 90 + 14 =
    // 118 down. A change to the padding, spacing or button size has to keep these sums.
    _backgroundRectTransform->SetSize({500, 118});
    _backgroundRectTransform->EditChildLayout()->Kind = LayoutKind::Row;
    _backgroundRectTransform->EditChildLayout()->Spacing = 12;
    _backgroundRectTransform->EditChildLayout()->Padding = 14;
    _backgroundRectTransform->BlocksPointer = true;
    _inspectButton = &PrimaryButton(*_backgroundRectTransform, "_inspectButton");
    _unequipButton = &SecondaryButton(*_backgroundRectTransform, "_unequipButton");
    for (VexelButton* button : {_inspectButton, _unequipButton}) {
        button->SetMinSize({});
        button->SetSize({230, 90});
    }
}

void EquipmentSidePopup::Initialize(AvatarPage& page) {
    _page = &page;
    // Both sequences are built once and restarted at each opening and closing, so they must
    // outlive their own end and must not start by themselves.
    const auto keep = [](Tween tween) { return tween.SetAutoKill(false).Pause(); };
    _openSequence = keep(
        Tweens::Sequence(*_backgroundRectTransform)
            .Append(Tweens::Scale(*_backgroundRectTransform, 1, SequenceSeconds).From(0.0f).SetEase(Ease::InCubic)));
    // The panel is deactivated only when the shrinking has run to its end; pausing this sequence
    // midway therefore leaves it active.
    _closeSequence =
        keep(Tweens::Sequence(*_backgroundRectTransform)
                 .Append(Tweens::Scale(*_backgroundRectTransform, 0, SequenceSeconds).SetEase(Ease::InCubic))
                 .OnComplete([this] { SetActive(false); }));
    _inspectButton->onClick().Clear();
    _unequipButton->onClick().Clear();
    _inspectButton->ButtonText()->SetText(Localize("UI_INSPECT"));
    _unequipButton->ButtonText()->SetText(Localize("UI_EQUIPMENT_SIDE_UNEQUIP"));
    // Starts in the put-away state. This has to follow the creation of both sequences, because it
    // pauses one and restarts the other.
    DetachEquipmentSidePopup();
}

// Makes the panel harmless at once and lets it shrink afterwards: the slot is forgotten and the
// buttons lose their actions before the animation, so a tap during the shrinking does nothing.
void EquipmentSidePopup::DetachEquipmentSidePopup() {
    TargetSlot = Shared::EquipmentSlot::Invalid;
    for (VexelButton* button : {_inspectButton, _unequipButton}) {
        button->onClick().Clear();
        button->SetInteractable(false, false);
    }
    // An opening still under way must not end after the put-away and leave the panel showing.
    _openSequence.Pause();
    _closeSequence.Restart();
}

// Moves the one panel beside the given card and binds its buttons to that card's piece and hero.
// It can be called again for another card without a put-away in between, since handlers are
// cleared before new ones are added. A slot without a side assigned below throws.
void EquipmentSidePopup::AttachEquipmentSidePopup(Shared::EquipmentSlot targetSlot,
                                                  EquipmentCardButton& equipmentCardButton,
                                                  Shared::HeroInstanceId targetHero) {
    TargetSlot = targetSlot;
    // Under the same parent as the card, the card's local position can be used directly to place
    // the panel.
    SetParent(equipmentCardButton.Parent(), Keep::World);
    // Half of both widths puts the centres just far enough apart for the edges to meet. With a
    // card 180 wide, (500 + 180) / 2 = 340.
    const float offset = (Size().X + equipmentCardButton.Size().X) / 2;
    const Vec2 at = equipmentCardButton.LocalPosition();
    switch (targetSlot) {
        case Shared::EquipmentSlot::Armor:
        case Shared::EquipmentSlot::Gloves:
        case Shared::EquipmentSlot::Shoes: SetLocalPosition({at.X - offset, at.Y}); break;
        case Shared::EquipmentSlot::Necklace:
        case Shared::EquipmentSlot::Ring:
        case Shared::EquipmentSlot::Watch: SetLocalPosition({at.X + offset, at.Y}); break;
        default:
            throw NotImplementedException(
                Format("{0}에서 {1}에 대한 처리가 구현되지 않음.", "AttachEquipmentSidePopup", EnumName(targetSlot)));
    }
    // The handler below keeps its own copy, so the detail popup shows the piece as it was when the
    // panel was attached. With an empty slot, inspecting merely puts the panel away.
    const std::optional<Shared::EquipmentData> piece = equipmentCardButton.EquipmentData();
    _inspectButton->SetInteractable(true);
    _inspectButton->onClick().Clear();
    _inspectButton->onClick().Add([this, targetHero, piece] {
        if (piece)
            AddEquipmentCardDetailPopup(
                _page->Root(), *_page,
                {.TargetHero = targetHero, .Equipment = *piece, .EquipmentOnSlot = *piece, .IsEquipped = true});
        _page->DetachEquipmentSidePopup();
    });
    _unequipButton->SetInteractable(true);
    _unequipButton->onClick().Clear();
    _unequipButton->onClick().Add(
        [this, targetHero, slot = equipmentCardButton.TargetSlot] { UnequipEquipment(targetHero, slot); });
    // A put-away still under way would hide the panel as soon as it ends.
    _closeSequence.Pause();
    _openSequence.Restart();
}

// Sends the request to clear the slot and updates the page from the answer. The page is marked as
// changing from before the call until the answer arrives, which keeps other equipment changes from
// overlapping with this one.
void EquipmentSidePopup::UnequipEquipment(Shared::HeroInstanceId targetHero, Shared::EquipmentSlot slot) {
    // A second tap while the request runs sends nothing, nor does a tap while another change of the page is out.
    if (!_unequipButton->IsActive() || _page->IsChangingEquipment())
        return;
    _unequipButton->SetEnabled(false);
    _unequipButton->SetInteractable(false, false);
    _page->BeginEquipmentChange();
    Shared::UnequipEquipmentRequest request;
    request.TargetHero = targetHero;
    request.EquipmentSlot = slot;
    // The panel or the page may be gone when the answer comes. The handles tell, and members are
    // touched only after the panel's handle has been checked.
    GameClient::Instance().CS().Call(
        std::move(request),
        [this, handle = Handle<EquipmentSidePopup>(this),
         page = Handle<AvatarPage>(_page)](Shared::UnequipEquipmentResponse& response) {
            // Comes before every early return, so that a refused request or a vanished panel does
            // not leave the page marked as changing.
            if (AvatarPage* avatarPage = page.Get())
                avatarPage->EndEquipmentChange();
            // The button is revived before the result is looked at, so after a refusal the player
            // can try again.
            if (handle.Get()) {
                _unequipButton->SetEnabled(true);
                _unequipButton->SetInteractable(true);
            }
            if (!IsAnsweredWithSuccess(response.ResultCode, "UnequipEquipmentRequest"))
                return;
            if (!handle.Get())
                return;
            _page->Refresh(false);
            _page->DetachEquipmentSidePopup();
            // A detail popup opened while the request was out shows the piece as still on its slot.
            _page->Root().ClosePopupOfKind(EquipmentCardDetailPopup::TEMPLATE_PATH, false);
        },
        GameClient::StandardOnError(), GameClient::StandardWaitBeforeRetry());
}

EquipmentSlotGroup::EquipmentSlotGroup() {
    // Room for the fuller column: three cards, the 90 high button under them and the three gaps
    // between these four.
    SetSize({1080, 3 * SlotSize + 3 * SlotSpacing + 90});
    ReceivesInput = true;
    const auto column = [this](const char* name, PinPoint pin) {
        Widget& group = Place(AddChild<Widget>(name), {.Size = {180, Size().Y}, .Pin = pin});
        group.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = SlotSpacing, .Vertical = Align::Start});
        return &group;
    };
    _leftGroup = column("_leftGroup", {Anchor::Left, {30, 0}});
    _rightGroup = column("_rightGroup", {Anchor::Right, {-30, 0}});
    // The side panel opens towards the hero: left of the armour, gloves and shoes, right of the others.
    for (const Shared::EquipmentSlot slot : Shared::GameConstants::VALID_EQUIPMENT_SLOTS) {
        // Indices 0 to 2 go to the right column and 3 to 5 to the left. AttachEquipmentSidePopup
        // picks its side by slot name, so a change here needs the matching change there.
        Widget& group = IndexOf(slot) < 3 ? *_rightGroup : *_leftGroup;
        auto& card = group.AddChild<EquipmentCardButton>("_equipmentSlot" + EnumName(slot));
        card.Widget::SetSize({SlotSize, SlotSize});
        Image& selected = AddImage(card, "_cardSlotSelectedDisplayer", {.Input = false});
        selected.SetShape(Theme::PillShape(Theme::Colors::Primary));
        selected.SetAlpha(0.35f);
        selected.StretchOverParent({-6, -6, -6, -6});
        // Both vectors grow together and are later read by IndexOf, not by search. The list of
        // valid slots must therefore run in the order of the enum values, starting at 0 and
        // without gaps.
        _equipmentSlots.push_back(&card);
        _cardSlotSelectedDisplayers.push_back(&selected);
    }
    // Added after the cards, so it stands last in the left column.
    _allButton = &SecondaryButton(*_leftGroup, "_allButton", Localize("UI_EQUIPMENT_ALL_SLOTS"));
    _allButton->SetMinSize({});
    _allButton->SetSize({180, 90});
}

// `x` is the distance outwards from the resting place, not a position. With 0 the columns rest at
// 30 and -30 from their edges; with 200 they stand at -170 and 170, beyond the screen side they
// are pinned to. Join makes both move at the same time.
Tween EquipmentSlotGroup::Slide(float x, float seconds) {
    return Tweens::Sequence(*this)
        .Append(Tweens::AnchorMove(*_leftGroup, Vec2{30 - x, 0}, seconds).SetEase(Ease::OutSine))
        .Join(Tweens::AnchorMove(*_rightGroup, Vec2{-30 + x, 0}, seconds).SetEase(Ease::OutSine));
}

// Works out from the last call whether the columns must leave, enter or do both. Another hero
// while on show gives both, at the quick pace; the same hero again gives neither, and only the
// cards are refilled. Deselecting gives the way out alone.
void EquipmentSlotGroup::Initialize(AvatarPage& page, Shared::HeroInstanceId hero, bool isSelected,
                                    const Shared::EquippedEquipments& equipped,
                                    const Shared::EquipmentsGroup& equipmentsGroup) {
    _page = &page;
    const bool otherHero = hero != _displayingHeroInstanceId;
    const bool hide = _isDisplaying && (!isSelected || otherHero);
    const bool show = isSelected && (!_isDisplaying || otherHero);
    // Stored only now, because the two decisions above compare against the previous state.
    _isDisplaying = isSelected;
    _displayingHeroInstanceId = hero;
    // An earlier run must not go on moving the columns, nor refill the cards with the previous
    // hero's pieces after this call.
    _displaySequence.Kill();
    const float seconds = hide && show ? QuickSlideSeconds : SlideSeconds;
    Tween sequence = Tweens::Sequence(*this);
    // The cards are refilled while the columns are out of sight, or at once when they stay where they are: the page
    // marks the selected slot right after this, and a later refill would bring back the level it hides.
    if (hide) {
        sequence.Append(Slide(SlideDistance, seconds));
        // The callback runs after this method has returned, so it holds copies of the equipment
        // instead of the references passed in.
        sequence.AppendCallback(
            [this, equipped, equipmentsGroup] { InitializeEquipmentSlotButtons(equipped, equipmentsGroup); });
    } else {
        InitializeEquipmentSlotButtons(equipped, equipmentsGroup);
    }
    if (show)
        sequence.Append(Slide(0, seconds));
    _displaySequence = sequence;
    // While the watch slot is locked its card is hidden, and the button below grows from 90 to 180
    // to use some of the space.
    const bool watch = IsWatchSlotUnlocked(page.Root().PlayerData());
    GetSlotButton(Shared::EquipmentSlot::Watch).SetActive(watch);
    _allButton->SetSize({180, watch ? 90.0f : 180.0f});
}

// Fills every slot card, empty ones included, and can be repeated at will. The slot of a piece is
// taken from its static data; the key it is stored under in `equipped` is not consulted.
void EquipmentSlotGroup::InitializeEquipmentSlotButtons(const Shared::EquippedEquipments& equipped,
                                                        const Shared::EquipmentsGroup& equipmentsGroup) {
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    OrderedMap<Shared::EquipmentSlot, Shared::EquipmentData> bySlot;
    for (const auto& [slot, piece] : equipped)
        bySlot.Set(equipments.Get(piece.EquipmentId).Slot, piece);
    // The slot is read from the card at the time of the tap, so one handler serves all the cards.
    const auto touched = [this](EquipmentCardButton& card) { EquipmentSlotTouched(card.TargetSlot); };
    for (const Shared::EquipmentSlot slot : Shared::GameConstants::VALID_EQUIPMENT_SLOTS) {
        EquipmentCardButton& card = GetSlotButton(slot);
        if (const Shared::EquipmentData* piece = bySlot.Find(slot))
            card.InitializeForSlot(equipments.Get(piece->EquipmentId), *piece, equipmentsGroup, touched);
        else
            card.InitializeEmptySlot(slot, equipmentsGroup, touched);
    }
    _allButton->SetInteractable(true);
    // Refills happen again and again; without clearing, one tap would run the handler once for
    // each refill so far.
    _allButton->onClick().Clear();
    // `Invalid` stands for all slots here, as it does in GetSlotButtonTransform and
    // MarkAsSeenEquipments.
    _allButton->onClick().Add([this] { EquipmentSlotTouched(Shared::EquipmentSlot::Invalid); });
}

// Has no card for `Invalid`: IndexOf throws. Use GetSlotButtonTransform where the button for all
// slots is a possible answer.
EquipmentCardButton& EquipmentSlotGroup::GetSlotButton(Shared::EquipmentSlot slot) const {
    return *_equipmentSlots[static_cast<std::size_t>(IndexOf(slot))];
}

Widget& EquipmentSlotGroup::GetSlotButtonTransform(Shared::EquipmentSlot slot) const {
    if (slot == Shared::EquipmentSlot::Invalid)
        return *_allButton;
    return GetSlotButton(slot);
}

Widget& EquipmentSlotGroup::GetCardSlotSelectedDisplayer(Shared::EquipmentSlot slot) const {
    return *_cardSlotSelectedDisplayers[static_cast<std::size_t>(IndexOf(slot))];
}

void EquipmentSlotGroup::EquipmentSlotTouched(Shared::EquipmentSlot slot) {
    // Read before the page switches. The pieces recorded as seen are those of the slot being left,
    // not of the one just opened.
    const Shared::EquipmentSlot left = _page->DisplayedSlot();
    _page->DisplayEquipment(slot, true);
    MarkAsSeenEquipments(_page->Root().PlayerData(), left);
}

// Adds the owned pieces of the slot, or of all slots for `Invalid`, to the stored set of seen ids.
// Ids are only added, so pieces no longer owned stay in it. With 3 stored and 3 and 7 owned, 7 is
// added and the set saved; a second call finds nothing new and saves nothing. Without a game
// service it does nothing.
void EquipmentSlotGroup::MarkAsSeenEquipments(const Shared::UserGameData& data, Shared::EquipmentSlot slot) {
    GameService* service = ProcessWide<GameService>::TryGet();
    if (!service)
        return;
    const auto& equipments = Shared::StaticDataRepository::Instance().Equipments();
    std::set<Shared::EquipmentInstanceId> seen = service->ReadLastSeenEquipmentIds();
    bool added = false;
    for (const auto& [id, piece] : data.Equipments)
        if (slot == Shared::EquipmentSlot::Invalid || equipments.Get(piece.EquipmentId).Slot == slot)
            added |= seen.insert(id).second;
    if (added)
        service->SaveLastSeenEquipmentIds(std::move(seen));
}

// Marks one slot and settles the side panel: it is attached only when the slot holds a piece and
// the caller wants it open. An empty slot, `Invalid` or a false flag puts it away. Marks on other
// slots stay until TurnOffAllSelectedDisplayer removes them.
void EquipmentSlotGroup::TurnOnSelectedDisplayer(Shared::EquipmentSlot slot, bool isSidePopupOpen) {
    if (slot != Shared::EquipmentSlot::Invalid) {
        EquipmentCardButton& card = GetSlotButton(slot);
        card.ShowLevelAndSlot(false);
        GetCardSlotSelectedDisplayer(slot).SetActive(true);
        if (card.EquipmentData() && isSidePopupOpen) {
            _page->AttachEquipmentSidePopup(slot, card);
            return;
        }
    }
    _page->DetachEquipmentSidePopup();
}

// Undoes the marking on every card, bringing back the level and slot that the selection hides. The
// side panel is left as it is.
void EquipmentSlotGroup::TurnOffAllSelectedDisplayer() {
    for (std::size_t i = 0; i < _equipmentSlots.size(); ++i) {
        _equipmentSlots[i]->ShowLevelAndSlot(true);
        _cardSlotSelectedDisplayers[i]->SetActive(false);
    }
}

}  // namespace Vexel
