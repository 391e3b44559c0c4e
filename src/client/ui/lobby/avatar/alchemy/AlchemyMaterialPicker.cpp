/*
 * Builds the slot row and candidate grid of the alchemy screens and runs the choice of materials
 * between them. The picker needs Initialize first, then SetTarget, then ClearMaterialEquipments
 * and LoadCandidateEquipmentInventory, since the last two read the target's slot. Taps on
 * candidate cards and on filled slot cards both end in UpdateAlchemyMaterialEquipments, which
 * changes _materialEquipments, redraws the slots and calls the owner back. That vector is the
 * state from which Points and MaterialIds answer; the highlights on the cards merely follow it.
 */
#include "client/ui/lobby/avatar/alchemy/AlchemyMaterialPicker.h"

#include <algorithm>

#include "client/foundation/ResourcePool.h"
#include "client/ui/framework/ScreenKit.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/AlchemyStaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Vexel {

using namespace ScreenKit;

namespace {

const Shared::EquipmentStaticDataRepository& Equipments() {
    return Shared::StaticDataRepository::Instance().Equipments();
}

// Shared by the grid's padding and the content height computed in LoadCandidateEquipmentInventory,
// so the two stay in step.
constexpr float GridPaddingY = 12;

bool IsEmptySlot(const std::optional<Shared::EquipmentData>& slot) {
    return !slot;
}

}  // namespace

// Element i of both returned vectors belongs to slot i, and the picker relies on that pairing.
// Candidates stays null here; the caller has to supply the list itself.
AlchemyMaterialWidgets AddAlchemyMaterialSlots(Widget& parent, int slots) {
    AlchemyMaterialWidgets widgets;
    Widget& row = Place(Theme::AddRow(parent, "_materialSlots"), {.Size = {980, 200}});
    row.EditChildLayout()->Vertical = Align::Center;
    for (int i = 0; i < slots; ++i) {
        const std::string index = std::to_string(i);
        Widget& holder = Place(row.AddChild<Widget>("_materialSlot" + index), {.Size = {190, 190}});
        Image& focus = AddImage(holder, "_focusingIndicator" + index, {.Input = false});
        focus.SetShape(Theme::PillShape(Theme::Colors::Primary));
        focus.SetAlpha(0.45f);
        focus.StretchOverParent({-8, -8, -8, -8});
        widgets.FocusingIndicators.push_back(&focus);
        widgets.MaterialCards.push_back(&Place(holder.AddChild<EquipmentCardButton>("_materialEquipmentCard" + index),
                                               {.Size = {170, 170}, .Pin = Anchor::Center}));
    }
    return widgets;
}

ScrollView& AddAlchemyCandidateList(Widget& parent) {
    ScrollView& list =
        Place(parent.AddChild<ScrollView>("_candidateEquipmentInventory", Axis::Y), {.Size = {980, 560}});
    // Five cards take 5 * 160 + 4 * 12 = 848, and with 20 of padding on each side 888, which fits
    // the list's width of 980.
    list.Content().SetChildLayout({.Kind = LayoutKind::Grid,
                                   .Spacing = AlchemyMaterialPicker::Spacing,
                                   .Padding = Insets(20, GridPaddingY),
                                   .Horizontal = Align::Start,
                                   .Vertical = Align::Start,
                                   .Columns = AlchemyMaterialPicker::Columns,
                                   .CellSize = {AlchemyMaterialPicker::CardSize, AlchemyMaterialPicker::CardSize}});
    return list;
}

// Keeps plain pointers to the widgets, so they must outlive the picker's use of them. The clear
// button gets its handler later, in LoadCandidateEquipmentInventory.
void AlchemyMaterialPicker::Initialize(const AlchemyMaterialWidgets& widgets, VexelButton& clearButton,
                                       std::function<const Shared::UserInventory&()> inventory,
                                       std::function<bool()> mayTake, std::function<void()> onChanged) {
    _widgets = widgets;
    _clearButton = &clearButton;
    _inventory = std::move(inventory);
    _mayTake = std::move(mayTake);
    _onChanged = std::move(onChanged);
    // The number of cards fixes the number of slots. Assigning also drops picks left from an
    // earlier opening.
    _materialEquipments.assign(_widgets.MaterialCards.size(), std::nullopt);
}

Shared::EquipmentSlot AlchemyMaterialPicker::TargetSlot() const {
    return Equipments().Get(_target.EquipmentId).Slot;
}

// Returns null when the piece has no card in the current list; cards without equipment data are
// skipped.
EquipmentCardButton* AlchemyMaterialPicker::CandidateOf(Shared::EquipmentInstanceId piece) const {
    for (EquipmentCardButton* card : _candidateEquipmentCards)
        if (card->EquipmentData() && card->EquipmentData()->InstanceId == piece)
            return card;
    return nullptr;
}

// A piece that is not listed is ignored, so a slot can be emptied whether or not its candidate
// card still exists.
void AlchemyMaterialPicker::MarkCandidate(Shared::EquipmentInstanceId piece, bool selected) const {
    if (EquipmentCardButton* card = CandidateOf(piece)) {
        card->SwitchDarkScreen(selected);
        card->SwitchCardSelectedDisplayer(selected);
    }
}

// Rebuilds the list from nothing, handing the old cards back to the pool first. New cards start
// unselected whatever the slots hold, so callers empty the slots beforehand.
void AlchemyMaterialPicker::LoadCandidateEquipmentInventory(const Shared::UserInventory& inventory) {
    for (EquipmentCardButton* card : _candidateEquipmentCards)
        ResourcePool::Instance().PutBackInstance(EquipmentCardButton::TEMPLATE_PATH, *card);
    _candidateEquipmentCards.clear();
    const Shared::EquipmentSlot slot = TargetSlot();
    std::vector<Shared::EquipmentData> candidates;
    for (const auto& [id, piece] : inventory.Equipments())
        if (Equipments().Get(piece.EquipmentId).Slot == slot)
            candidates.push_back(piece);
    // Unworn pieces come first, then higher grade, then higher rarity: an unworn A stands before a
    // worn S, but after an unworn S. The stable sort leaves full ties in inventory order.
    std::ranges::stable_sort(candidates, [&inventory](const Shared::EquipmentData& a, const Shared::EquipmentData& b) {
        const bool aWorn = inventory.IsEquipped(a.InstanceId);
        const bool bWorn = inventory.IsEquipped(b.InstanceId);
        if (aWorn != bWorn)
            return !aWorn;
        if (a.Grade != b.Grade)
            return a.Grade > b.Grade;
        return Equipments().Get(a.EquipmentId).Rarity > Equipments().Get(b.EquipmentId).Rarity;
    });
    ScrollView& list = *_widgets.Candidates;
    for (const Shared::EquipmentData& piece : candidates) {
        auto& card =
            ResourcePool::Instance().InstantiateFromResource<EquipmentCardButton>(EquipmentCardButton::TEMPLATE_PATH);
        const bool isEquipped = inventory.IsEquipped(piece.InstanceId);
        // The handler owns a copy of the piece because the candidates vector ends with this
        // method. It asks for the inventory at the time of the tap, so the worn check sees the
        // current state.
        card.InitializeForInventory(
            Equipments().Get(piece.EquipmentId), piece, isEquipped, false, false,
            [this, piece](EquipmentCardButton&) { UpdateAlchemyMaterialEquipments(piece, _inventory()); });
        card.SetParent(&list.Content(), Keep::Local);
        card.Widget::SetSize({CardSize, CardSize});
        // Cards come from a pool, so scale, position and active state are set anew instead of
        // relying on what the last user left.
        card.SetLocalScale(1);
        card.SetLocalPosition({0, 0});
        card.SetActive(true);
        card.SwitchDarkScreen(isEquipped);
        card.SwitchCardSelectedDisplayer(false);
        _candidateEquipmentCards.push_back(&card);
        // The target is itself a piece of this slot, so it passes the filter above. It is moved to
        // the front of the grid and shown dark and selected, while its place in
        // _candidateEquipmentCards still follows the sort.
        if (piece.InstanceId == _target.InstanceId) {
            card.SetSiblingIndex(0);
            card.SwitchDarkScreen(true);
            card.SwitchCardSelectedDisplayer(true);
        }
    }
    // Integer division plus one: 7 cards give 7 / 5 + 1 = 2 rows and a height of 2 * 172 + 24 =
    // 368. An empty list still gets one row.
    const int rows = static_cast<int>(_candidateEquipmentCards.size()) / Columns + 1;
    list.Content().SetHeight(static_cast<float>(rows) * (CardSize + Spacing) + 2 * GridPaddingY);
    list.Content().RebuildLayout();
    // This method runs again after changes to the inventory; without the clearing, each run would
    // add one more handler to the button.
    _clearButton->onClick().Clear();
    _clearButton->onClick().Add([this] { ClearMaterialEquipments(_inventory()); });
}

// Toggles a piece: one already chosen leaves its slot, a new one takes the first empty slot or
// else replaces the last.
void AlchemyMaterialPicker::UpdateAlchemyMaterialEquipments(const Shared::EquipmentData& piece,
                                                            const Shared::UserInventory& inventory) {
    // The target and worn pieces can never be materials; their taps end here without a message
    // from mayTake.
    if (piece.InstanceId == _target.InstanceId || inventory.IsEquipped(piece.InstanceId))
        return;
    // The check covers removals as well as picks. With no callback set, everything is allowed.
    if (_mayTake && !_mayTake())
        return;
    const auto same = [&piece](const std::optional<Shared::EquipmentData>& slot) {
        return slot && slot->InstanceId == piece.InstanceId;
    };
    // Looking for the piece itself must come before looking for an empty slot, or a second tap
    // would put it into two slots.
    if (const auto chosen = std::ranges::find_if(_materialEquipments, same); chosen != _materialEquipments.end()) {
        *chosen = std::nullopt;
        MarkCandidate(piece.InstanceId, false);
    } else if (const auto empty = std::ranges::find_if(_materialEquipments, IsEmptySlot);
               empty != _materialEquipments.end()) {
        *empty = piece;
        MarkCandidate(piece.InstanceId, true);
    } else {
        // No slot is empty here, so back() holds a piece, provided there is at least one slot. Its
        // id is read before the overwrite. With A, B, C, D chosen, tapping E leaves A, B, C, E and
        // unmarks D.
        MarkCandidate(_materialEquipments.back()->InstanceId, false);
        _materialEquipments.back() = piece;
        MarkCandidate(piece.InstanceId, true);
    }
    UpdateAlchemyMaterialEquipmentCards(inventory);
    if (_onChanged)
        _onChanged();
}

void AlchemyMaterialPicker::UpdateAlchemyMaterialEquipmentCards(const Shared::UserInventory& /*inventory*/) {
    // Just the first gap is highlighted: with slots 1 and 3 empty, indicator 1 lights up. When all
    // slots are full this is end() and no indicator matches.
    const auto firstEmpty = std::ranges::find_if(_materialEquipments, IsEmptySlot);
    for (std::size_t i = 0; i < _materialEquipments.size(); ++i) {
        _widgets.FocusingIndicators[i]->SetActive(_materialEquipments.begin() + static_cast<std::ptrdiff_t>(i) ==
                                                  firstEmpty);
        EquipmentCardButton& card = *_widgets.MaterialCards[i];
        if (const std::optional<Shared::EquipmentData>& piece = _materialEquipments[i]) {
            // Tapping a filled slot goes through the same toggle as the candidate card; the id
            // matches, so the piece is taken out.
            card.InitializeForInventory(Equipments().Get(piece->EquipmentId), *piece, false, true, false,
                                        [this, chosen = *piece](EquipmentCardButton&) {
                                            UpdateAlchemyMaterialEquipments(chosen, _inventory());
                                        });
        } else {
            card.InitializeForCombinePopupSourceEquipment(TargetSlot(), Grade::S, -1);
        }
    }
}

// Redraws and notifies even if the slots were empty already, which lets an owner use it to draw
// the initial state.
void AlchemyMaterialPicker::ClearMaterialEquipments(const Shared::UserInventory& inventory) {
    for (std::optional<Shared::EquipmentData>& piece : _materialEquipments) {
        if (!piece)
            continue;
        // The id has to be read before the slot is reset on the next line.
        MarkCandidate(piece->InstanceId, false);
        piece = std::nullopt;
    }
    UpdateAlchemyMaterialEquipmentCards(inventory);
    if (_onChanged)
        _onChanged();
}

int AlchemyMaterialPicker::Points() const {
    const Shared::AlchemyStaticDataRepository& alchemies = Shared::StaticDataRepository::Instance().Alchemies();
    int points = 0;
    for (const std::optional<Shared::EquipmentData>& piece : _materialEquipments)
        if (piece)
            points += alchemies.GetMaterialAlchemyPoint(*piece);
    return points;
}

// Empty slots are skipped, so the result can be shorter than the slot row and its indexes need not
// be slot indexes.
std::vector<Shared::EquipmentInstanceId> AlchemyMaterialPicker::MaterialIds() const {
    std::vector<Shared::EquipmentInstanceId> ids;
    for (const std::optional<Shared::EquipmentData>& piece : _materialEquipments)
        if (piece)
            ids.push_back(piece->InstanceId);
    return ids;
}

}  // namespace Vexel
