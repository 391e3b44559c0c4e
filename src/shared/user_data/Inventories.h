// Read-only views of the player's heroes and equipment. A view follows the data it was made from and must not outlive
// it; the records it hands out are good until that data next changes.
#pragma once

#include <functional>
#include <vector>

#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/HeroData.h"

namespace Shared {

struct UserGameData;

using EquippedEquipments = OrderedMap<EquipmentSlot, EquipmentData>;

struct ReadOnlyHeroInventory {
    const HeroMap& Heroes;
    const HeroInstanceId& SelectedHero;

    const HeroData& SelectedHeroData() const;
    const HeroData* FindHero(HeroType hero) const;
};

// All pieces, with the slots of one hero.
struct EquipmentInventory {
    const EquipmentMap& Equipments;
    const EquipmentSlotMap& EquipmentSlots;

    // Skips empty slots.
    EquippedEquipments GetEquippedEquipments() const;
};

// A snapshot of the pieces sorted into the groups that combining works on.
struct EquipmentsGroup {
    // Each list runs from the highest level down.
    struct Pieces {
        std::vector<EquipmentData> Equipped;
        std::vector<EquipmentData> Unequipped;
    };
    using ByRarity = OrderedMap<Rarity, OrderedMap<EquipmentId, Pieces>>;

    Shared::EquipmentMaterialsData EquipmentMaterialsData;
    OrderedMap<EquipmentSlot, OrderedMap<Grade, ByRarity>> GroupedEquipments;
};

// The whole team: the main hero, the sub heroes and who wears what.
class UserInventory {
public:
    explicit UserInventory(const UserGameData& data) : _data(&data) {}

    const HeroMap& Heroes() const;
    const HeroData& MainHero() const;
    // In the order of Heroes, not of the sub-hero slots.
    std::vector<HeroData> SubHeroes() const;
    const HeroData* FindHero(HeroType hero) const;
    const HeroData* FindHero(HeroInstanceId hero) const;
    bool IsOwned(HeroInstanceId hero) const;
    // True for the main hero and every sub hero.
    bool IsSelected(HeroInstanceId hero) const;

    const EquipmentMap& Equipments() const;
    bool IsEquipped(EquipmentInstanceId equipment) const;
    const HeroData* FindEquippedHero(EquipmentInstanceId equipment) const;
    const EquipmentData* FindEquipmentOnSlot(HeroInstanceId hero, EquipmentSlot slot) const;
    // Empty for a hero who is not in the team.
    EquippedEquipments GetEquippedEquipments(HeroInstanceId hero) const;
    // The rarity of each piece comes from its static data.
    Shared::EquipmentsGroup EquipmentsGroup(const std::function<Rarity(EquipmentId)>& rarityOf) const;
    Shared::EquipmentsGroup EquipmentsGroup() const;

private:
    const EquipmentSlotMap* FindSlots(HeroInstanceId hero) const;

    const UserGameData* _data;
};

}  // namespace Shared
