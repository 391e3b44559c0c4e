// Package boxes: weighted prize tables, each opening to one hero, disguise kit, piece of equipment or a number of
// equipment elements. The server makes the draw; the records give the weights and the pools of notable prizes.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

class DisguiseStaticDataRepository;
class EquipmentStaticDataRepository;
class HeroStaticDataRepository;
struct StaticDataSource;

// The type is written with Shared:: because the member bears the same name and would otherwise
// hide it.
struct HeroChanceInfo {
    Shared::HeroType HeroType{};
    // A share and not a percentage: weight 5 in a box whose TotalChanceWeight is 200 is 2.5
    // percent.
    std::int64_t ChanceWeight = 0;
};

struct DisguiseKitChanceInfo {
    Shared::DisguiseKitId DisguiseKitId{};
    std::int64_t ChanceWeight = 0;
};

struct EquipmentChanceInfo {
    EquipmentId Id{};
    Shared::Grade Grade{};
    std::int64_t ChanceWeight = 0;
};

// Amount is how many elements the prize gives, ChanceWeight how likely it is; the two are
// independent.
struct EquipmentElementChanceInfo {
    EquipmentSlot Slot{};
    std::int64_t Amount = 0;
    std::int64_t ChanceWeight = 0;
};

// The special and epic pools repeat entries of the full pools, so adding up all lists would count
// prizes twice.
struct PackageBoxStaticData {
    PackageBoxId Id{};
    std::vector<HeroChanceInfo> Heroes;
    std::vector<HeroChanceInfo> SpecialHeroes;
    std::vector<DisguiseKitChanceInfo> DisguiseKits;
    std::vector<EquipmentChanceInfo> Equipments;
    // Grade A.
    std::vector<EquipmentChanceInfo> EpicEquipments;
    // Chosen by rarity, so an entry can also be in EpicEquipments.
    std::vector<EquipmentChanceInfo> SpecialEquipments;
    std::vector<EquipmentElementChanceInfo> EquipmentElements;
    // Rows without a prize count here too.
    std::int64_t TotalChanceWeight = 0;
    // This and the next three totals each cover one pool. Divided by TotalChanceWeight, they give
    // the chance of drawing from it: 5 of 100 is 5 percent.
    std::int64_t SpecialHeroesTotalChanceWeight = 0;
    std::int64_t DisguiseKitsTotalChanceWeight = 0;
    std::int64_t EpicEquipmentsTotalChanceWeight = 0;
    std::int64_t SpecialEquipmentsTotalChanceWeight = 0;
    // The preview lists hold the prizes of rows flagged for display, in row order.
    std::vector<HeroType> HeroesToDisplayPreview;
    std::vector<DisguiseKitId> DisguiseKitsToDisplayPreview;
    std::vector<std::pair<EquipmentId, Grade>> EquipmentsToDisplayPreview;

    // Equipment itself is not tested, so a box whose rows carry no prize at all also gives true.
    bool IsEquipmentOnly() const {
        return Heroes.empty() && SpecialHeroes.empty() && DisguiseKits.empty() && EquipmentElements.empty();
    }
};

// The one prize of a draw.
struct PackageBoxPickResult {
    // The factories below set one of the four and leave the others empty, so the filled member
    // tells the kind of prize.
    std::optional<std::pair<EquipmentId, Grade>> Equipment;
    std::optional<HeroType> Hero;
    std::optional<DisguiseKitId> DisguiseKit;
    std::optional<std::pair<EquipmentSlot, std::int64_t>> EquipmentElement;

    static PackageBoxPickResult PickedEquipment(std::pair<EquipmentId, Grade> equipment) {
        return {.Equipment = equipment};
    }
    static PackageBoxPickResult PickedHero(HeroType hero) { return {.Hero = hero}; }
    static PackageBoxPickResult PickedDisguiseKit(DisguiseKitId kit) { return {.DisguiseKit = kit}; }
    // Throws an ArgumentException for the Invalid slot or an amount below 1.
    static PackageBoxPickResult PickedEquipmentElement(std::pair<EquipmentSlot, std::int64_t> equipmentElement);
};

// Filled by the constructor and read-only afterwards.
class PackageBoxStaticDataRepository {
public:
    PackageBoxStaticDataRepository(const StaticDataSource& source, const HeroStaticDataRepository& heroes,
                                   const DisguiseStaticDataRepository& disguises,
                                   const EquipmentStaticDataRepository& equipments);
    PackageBoxStaticDataRepository(const PackageBoxStaticDataRepository&) = delete;

    // The reference points into this repository and is valid as long as it lives. Throws for an
    // unknown id.
    const PackageBoxStaticData& Get(PackageBoxId id) const;

private:
    OrderedMap<PackageBoxId, PackageBoxStaticData> _packageBoxes;
};

}  // namespace Shared
