/*
 * Answers questions about owned heroes and equipment by reading the user's data, without changing
 * it. What the main hero wears is kept in EquipmentSlots, and what each sub hero wears in its
 * entry of SubHeroTemplates; FindSlots hides this difference from the methods that start from a
 * hero. FindEquippedHero goes the other way, from a piece to its wearer, and EquipmentsGroup uses
 * it through IsEquipped to split the pieces. Slots hold only ids, so each result is joined with
 * the owned heroes or pieces.
 */
#include "shared/user_data/Inventories.h"

#include <algorithm>

#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {
namespace {

// Turns slot ids into pieces. A slot that holds the invalid id, or an id that is not among the
// owned pieces, is left unset in the result.
EquippedEquipments Worn(const EquipmentMap& equipments, const EquipmentSlotMap& slots) {
    EquippedEquipments worn;
    for (const auto& [slot, id] : slots)
        if (const EquipmentData* piece = equipments.Find(id); piece && id != EquipmentInstanceId::Invalid)
            worn.Set(slot, *piece);
    return worn;
}

}  // namespace

const HeroData& ReadOnlyHeroInventory::SelectedHeroData() const {
    if (const HeroData* hero = Heroes.Find(SelectedHero))
        return *hero;
    throw LogicErrorException(Format("선택된 영웅 {0} 이(가) 보유 영웅에 없습니다.", SelectedHero.ToString()));
}

// Heroes are keyed by instance id, so a search by type walks the map and returns the first match.
const HeroData* ReadOnlyHeroInventory::FindHero(HeroType hero) const {
    for (const auto& [id, data] : Heroes)
        if (data.HeroType == hero)
            return &data;
    return nullptr;
}

EquippedEquipments EquipmentInventory::GetEquippedEquipments() const {
    return Worn(Equipments, EquipmentSlots);
}

const HeroMap& UserInventory::Heroes() const {
    return _data->Heroes;
}

const HeroData& UserInventory::MainHero() const {
    return _data->HeroInventory().SelectedHeroData();
}

// Returns copies in the order of the owned heroes, not in that of the templates. The main hero is
// skipped by id, because FindSlots finds slots for it too.
std::vector<HeroData> UserInventory::SubHeroes() const {
    std::vector<HeroData> heroes;
    for (const auto& [id, hero] : _data->Heroes)
        if (id != _data->SelectedHero && FindSlots(id))
            heroes.push_back(hero);
    return heroes;
}

const HeroData* UserInventory::FindHero(HeroType hero) const {
    return _data->HeroInventory().FindHero(hero);
}

const HeroData* UserInventory::FindHero(HeroInstanceId hero) const {
    return _data->Heroes.Find(hero);
}

bool UserInventory::IsOwned(HeroInstanceId hero) const {
    return _data->Heroes.Contains(hero);
}

bool UserInventory::IsSelected(HeroInstanceId hero) const {
    // True for the main hero and for sub heroes. The invalid id is ruled out first, since a
    // template without a hero holds that id and FindSlots would match it.
    return hero != HeroInstanceId::Invalid && FindSlots(hero) != nullptr;
}

const EquipmentMap& UserInventory::Equipments() const {
    return _data->Equipments;
}

bool UserInventory::IsEquipped(EquipmentInstanceId equipment) const {
    return FindEquippedHero(equipment) != nullptr;
}

const HeroData* UserInventory::FindEquippedHero(EquipmentInstanceId equipment) const {
    // Empty slots may hold the invalid id, so without this check the first hero with such a slot
    // would pass for the wearer.
    if (equipment == EquipmentInstanceId::Invalid)
        return nullptr;
    const auto wears = [&](const EquipmentSlotMap& slots) {
        return std::ranges::any_of(slots, [&](const auto& entry) { return entry.second == equipment; });
    };
    if (wears(_data->EquipmentSlots))
        return FindHero(_data->SelectedHero);
    for (const HeroTemplate& hero : _data->SubHeroTemplates)
        if (wears(hero.EquipmentSlots))
            return FindHero(hero.SelectedHero);
    return nullptr;
}

// Gives null when the hero is not deployed, when the slot is absent or empty, and when the id in
// it is not among the owned pieces.
const EquipmentData* UserInventory::FindEquipmentOnSlot(HeroInstanceId hero, EquipmentSlot slot) const {
    const EquipmentSlotMap* slots = FindSlots(hero);
    const EquipmentInstanceId* id = slots ? slots->Find(slot) : nullptr;
    if (!id || *id == EquipmentInstanceId::Invalid)
        return nullptr;
    return _data->Equipments.Find(*id);
}

EquippedEquipments UserInventory::GetEquippedEquipments(HeroInstanceId hero) const {
    const EquipmentSlotMap* slots = FindSlots(hero);
    return slots ? Worn(_data->Equipments, *slots) : EquippedEquipments();
}

Shared::EquipmentsGroup UserInventory::EquipmentsGroup(const std::function<Rarity(EquipmentId)>& rarityOf) const {
    Shared::EquipmentsGroup group{.EquipmentMaterialsData = _data->EquipmentMaterialsData};
    // The division drops the remainder, so ids 1000 to 1499 all give slot value 2.
    for (const auto& [id, piece] : _data->Equipments) {
        // Pieces are numbered by slot, in blocks of 500.
        const auto slot = static_cast<EquipmentSlot>(ToNumber(piece.EquipmentId) / 500);
        // GetOrAdd creates each missing level on the way down, so the group has entries only for
        // combinations of slot, grade, rarity and id that the player owns.
        EquipmentsGroup::Pieces& pieces = group.GroupedEquipments.GetOrAdd(slot)
                                              .GetOrAdd(piece.Grade)
                                              .GetOrAdd(rarityOf(piece.EquipmentId))
                                              .GetOrAdd(piece.EquipmentId);
        (IsEquipped(id) ? pieces.Equipped : pieces.Unequipped).push_back(piece);
    }
    // Puts the highest level first in each list. The sort is stable, so pieces of equal level keep
    // the order in which they were added above: levels 3, 7, 3 become 7, 3, 3, with the two 3s in
    // their old order.
    for (auto& [slot, byGrade] : group.GroupedEquipments)
        for (auto& [grade, byRarity] : byGrade)
            for (auto& [rarity, byId] : byRarity)
                for (auto& [equipmentId, pieces] : byId)
                    for (auto* list : {&pieces.Equipped, &pieces.Unequipped})
                        std::ranges::stable_sort(*list, std::greater{}, &EquipmentData::Level);
    return group;
}

Shared::EquipmentsGroup UserInventory::EquipmentsGroup() const {
    const EquipmentStaticDataRepository& equipments = StaticDataRepository::Instance().Equipments();
    return EquipmentsGroup([&](EquipmentId id) { return equipments.Get(id).Rarity; });
}

// Checks the main hero first, then the templates in order, and gives null for a hero that is not
// deployed. The pointer leads into the user's data, so it must not be kept across changes to the
// templates.
const EquipmentSlotMap* UserInventory::FindSlots(HeroInstanceId hero) const {
    if (hero == _data->SelectedHero)
        return &_data->EquipmentSlots;
    for (const HeroTemplate& subHero : _data->SubHeroTemplates)
        if (subHero.SelectedHero == hero)
            return &subHero.EquipmentSlots;
    return nullptr;
}

}  // namespace Shared
