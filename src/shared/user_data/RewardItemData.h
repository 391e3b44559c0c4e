// One entry of a list of rewards, as a reward card shows it. Only the keys that its kind needs are present.
#pragma once

#include <cstdint>
#include <optional>

#include "shared/types/DisguiseTypes.h"
#include "shared/types/EquipmentTypes.h"
#include "shared/types/EventTypes.h"
#include "shared/types/Grade.h"
#include "shared/types/HeroTypes.h"
#include "shared/types/RewardItemType.h"
#include "shared/types/ShopTypes.h"

namespace Shared {

// Describes one reward as a type, an amount and a set of optional keys saying which hero, slot,
// grade, kit or other item is meant. The static functions take just the keys that their kind of
// reward needs, so going through them keeps type and keys in step. A reader has to look at
// RewardItemType first and test an optional before using it.
struct RewardItemData {
    // The member has the same name as its type, so the type is written with Shared:: here and in
    // the declarations below.
    Shared::RewardItemType RewardItemType = Shared::RewardItemType::None;
    std::int64_t Amount = 0;
    std::optional<EquipmentSlot> SlotType;
    std::optional<Shared::Grade> Grade;
    std::optional<Shared::EquipmentId> EquipmentId;
    std::optional<HeroType> CharacterType;
    std::optional<Shared::DisguiseKitId> DisguiseKitId;
    std::optional<Shared::SculptureId> SculptureId;
    std::optional<Shared::PackageBoxKey> PackageBoxKey;

    static RewardItemData Create(Shared::RewardItemType type, std::int64_t amount);
    static RewardItemData CreateForCharacter(HeroType hero, Shared::Grade grade, std::int64_t amount);
    static RewardItemData CreateForCharacterPromotionPoint(HeroType hero, std::int64_t amount);
    static RewardItemData CreateForDisguiseKit(Shared::DisguiseKitId kit, std::int64_t amount);
    // Takes the same arguments as CreateForDisguiseKit, so RewardItemType is the field left to
    // tell a kit from its promotion points.
    static RewardItemData CreateForDisguiseKitPromotionPoint(Shared::DisguiseKitId kit, std::int64_t amount);
    static RewardItemData CreateForEquipment(Shared::EquipmentId equipment, Shared::Grade grade, std::int64_t amount);
    static RewardItemData CreateForEquipmentTicket(EquipmentSlot slot, std::int64_t amount);
    static RewardItemData CreateForEquipmentMaterial(EquipmentSlot slot, Shared::Grade grade, std::int64_t amount);
    static RewardItemData CreateForSculpture(Shared::SculptureId sculpture, std::int64_t amount);
    static RewardItemData CreateForPackageBoxKey(Shared::PackageBoxKey key, std::int64_t amount);

    // Compares the amount and the optionals too, where two empty ones are equal. Entries for the
    // same item with amounts 50 and 100 therefore differ.
    bool operator==(const RewardItemData&) const = default;
};

}  // namespace Shared
