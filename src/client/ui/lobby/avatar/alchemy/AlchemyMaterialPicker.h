// The materials of the alchemy screens: the pieces of the target's slot listed as candidates, and a few material
// slots that a tap on a candidate fills or empties. Once every slot is full the newest pick takes the last one.
// Pieces are told apart by instance id, as the answers replace the records they came from.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/ui/common/cards/EquipmentCardButton.h"
#include "engine/ui/ScrollView.h"
#include "shared/user_data/Inventories.h"

namespace Vexel {

// Builds the candidate grid and the material slots of an alchemy screen into `parent`.
struct AlchemyMaterialWidgets {
    std::vector<Widget*> FocusingIndicators;
    std::vector<EquipmentCardButton*> MaterialCards;
    ScrollView* Candidates = nullptr;
};
AlchemyMaterialWidgets AddAlchemyMaterialSlots(Widget& parent, int slots);
ScrollView& AddAlchemyCandidateList(Widget& parent);

class AlchemyMaterialPicker {
public:
    static constexpr int Columns = 5;
    static constexpr float CardSize = 160;
    static constexpr float Spacing = 12;

    // `mayTake` refuses a pick before anything changes; `onChanged` redraws what the materials decide.
    void Initialize(const AlchemyMaterialWidgets& widgets, VexelButton& clearButton,
                    std::function<const Shared::UserInventory&()> inventory, std::function<bool()> mayTake,
                    std::function<void()> onChanged);
    void SetTarget(const Shared::EquipmentData& target) { _target = target; }
    void ClearMaterialEquipments(const Shared::UserInventory& inventory);
    void LoadCandidateEquipmentInventory(const Shared::UserInventory& inventory);
    void UpdateAlchemyMaterialEquipments(const Shared::EquipmentData& piece, const Shared::UserInventory& inventory);
    void UpdateAlchemyMaterialEquipmentCards(const Shared::UserInventory& inventory);

    // The alchemy points of the pieces in the slots.
    int Points() const;
    // The pieces in the slots, in slot order.
    std::vector<Shared::EquipmentInstanceId> MaterialIds() const;
    const std::vector<std::optional<Shared::EquipmentData>>& Materials() const { return _materialEquipments; }
    const std::vector<EquipmentCardButton*>& CandidateCards() const { return _candidateEquipmentCards; }

private:
    EquipmentCardButton* CandidateOf(Shared::EquipmentInstanceId piece) const;
    void MarkCandidate(Shared::EquipmentInstanceId piece, bool selected) const;
    Shared::EquipmentSlot TargetSlot() const;

    AlchemyMaterialWidgets _widgets;
    VexelButton* _clearButton = nullptr;
    std::function<const Shared::UserInventory&()> _inventory;
    std::function<bool()> _mayTake;
    std::function<void()> _onChanged;
    Shared::EquipmentData _target;
    std::vector<std::optional<Shared::EquipmentData>> _materialEquipments;
    std::vector<EquipmentCardButton*> _candidateEquipmentCards;
};

}  // namespace Vexel
