/*
 * Builds reward records, with a separate factory for each kind of reward that needs more than an
 * amount to be described. Each one sets the type together with the fields that identify the reward
 * and leaves the others at their defaults, so the type tells a reader which fields carry meaning.
 */
#include "shared/user_data/RewardItemData.h"

namespace Shared {

// Fills in no hero, slot, grade or id, so it suits types that the amount alone describes.
RewardItemData RewardItemData::Create(Shared::RewardItemType type, std::int64_t amount) {
    return {.RewardItemType = type, .Amount = amount};
}

RewardItemData RewardItemData::CreateForCharacter(HeroType hero, Shared::Grade grade, std::int64_t amount) {
    // The field name also serves as the type name here: before "::" the language ignores data
    // members when it looks a name up.
    return {.RewardItemType = RewardItemType::Character, .Amount = amount, .Grade = grade, .CharacterType = hero};
}

// Takes no grade, unlike the hero itself: the points are tied to the hero alone.
RewardItemData RewardItemData::CreateForCharacterPromotionPoint(HeroType hero, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::CharacterPromotionPoint, .Amount = amount, .CharacterType = hero};
}

RewardItemData RewardItemData::CreateForDisguiseKit(Shared::DisguiseKitId kit, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::DisguiseKit, .Amount = amount, .DisguiseKitId = kit};
}

RewardItemData RewardItemData::CreateForDisguiseKitPromotionPoint(Shared::DisguiseKitId kit, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::DisguiseKitPromotionPoint, .Amount = amount, .DisguiseKitId = kit};
}

// Names the exact piece and its grade; the slot stays at its default.
RewardItemData RewardItemData::CreateForEquipment(Shared::EquipmentId equipment, Shared::Grade grade,
                                                  std::int64_t amount) {
    return {.RewardItemType = RewardItemType::Equipment, .Amount = amount, .Grade = grade, .EquipmentId = equipment};
}

// A ticket fixes only the slot and leaves grade and piece open.
RewardItemData RewardItemData::CreateForEquipmentTicket(EquipmentSlot slot, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::EquipmentTicket, .Amount = amount, .SlotType = slot};
}

RewardItemData RewardItemData::CreateForEquipmentMaterial(EquipmentSlot slot, Shared::Grade grade,
                                                          std::int64_t amount) {
    // Material is told apart by slot and grade together. Designated fields must follow the order
    // of their declaration, so SlotType has to come before Grade.
    return {.RewardItemType = RewardItemType::EquipmentMaterial, .Amount = amount, .SlotType = slot, .Grade = grade};
}

RewardItemData RewardItemData::CreateForSculpture(Shared::SculptureId sculpture, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::Sculpture, .Amount = amount, .SculptureId = sculpture};
}

RewardItemData RewardItemData::CreateForPackageBoxKey(Shared::PackageBoxKey key, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::PackageBoxKey, .Amount = amount, .PackageBoxKey = key};
}

}  // namespace Shared
