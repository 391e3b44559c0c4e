// The members of the small records that need no static data.
#include <algorithm>

#include "shared/user_data/DisguiseEffectData.h"
#include "shared/user_data/EquipmentData.h"
#include "shared/user_data/MailData.h"
#include "shared/user_data/RewardItemData.h"
#include "shared/user_data/StageRewardData.h"

namespace Shared {
namespace {

bool HasMaterials(EquipmentSlot slot, Grade grade) {
    return std::ranges::count(EquipmentMaterialsData::VALID_EQUIPMENT_SLOTS, slot) > 0 &&
           std::ranges::count(EquipmentMaterialsData::VALID_GRADES, grade) > 0;
}

}  // namespace

DisguiseEffectData::DisguiseEffectData(DisguiseEffectType type, DisguiseEffectTier tier) : Type(type), Tier(tier) {
    if (type == DisguiseEffectType::Invalid)
        throw ArgumentException("Invalid 타입의 변장 효과 데이터는 생성할 수 없습니다.");
}

int EquipmentMaterialsData::GetAmount(EquipmentSlot slot, Grade grade) const {
    const auto* byGrade = Materials.Find(slot);
    return byGrade && HasMaterials(slot, grade) ? byGrade->GetOr(grade) : 0;
}

void EquipmentMaterialsData::SetAmount(EquipmentSlot slot, Grade grade, int amount) {
    if (HasMaterials(slot, grade))
        Materials.GetOrAdd(slot).Set(grade, amount);
}

bool MailListData::Contains(std::int64_t mail) const {
    return std::ranges::count(UnrewardedMails, mail) > 0 || std::ranges::count(RewardedMails, mail) > 0;
}

bool AccountLevelUpRewardData::IsEmpty() const {
    const std::int64_t largestCount =
        std::max<std::int64_t>({IncrementGem, IncrementStamina, IncrementGold, IncrementResurrectionCoin,
                                IncrementStarCandy, NormalSupplyBoxes, RareSupplyBoxes, ArmorTickets, GlovesTickets,
                                ShoesTickets, NecklaceTickets, RingTickets, CharacterTickets});
    return largestCount < 1 && Equipments.empty() && Characters.empty();
}

RewardItemData RewardItemData::Create(Shared::RewardItemType type, std::int64_t amount) {
    return {.RewardItemType = type, .Amount = amount};
}

RewardItemData RewardItemData::CreateForCharacter(HeroType hero, Shared::Grade grade, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::Character, .Amount = amount, .Grade = grade, .CharacterType = hero};
}

RewardItemData RewardItemData::CreateForCharacterPromotionPoint(HeroType hero, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::CharacterPromotionPoint, .Amount = amount, .CharacterType = hero};
}

RewardItemData RewardItemData::CreateForDisguiseKit(Shared::DisguiseKitId kit, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::DisguiseKit, .Amount = amount, .DisguiseKitId = kit};
}

RewardItemData RewardItemData::CreateForDisguiseKitPromotionPoint(Shared::DisguiseKitId kit, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::DisguiseKitPromotionPoint, .Amount = amount, .DisguiseKitId = kit};
}

RewardItemData RewardItemData::CreateForEquipment(Shared::EquipmentId equipment, Shared::Grade grade,
                                                  std::int64_t amount) {
    return {.RewardItemType = RewardItemType::Equipment, .Amount = amount, .Grade = grade, .EquipmentId = equipment};
}

RewardItemData RewardItemData::CreateForEquipmentTicket(EquipmentSlot slot, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::EquipmentTicket, .Amount = amount, .SlotType = slot};
}

RewardItemData RewardItemData::CreateForEquipmentMaterial(EquipmentSlot slot, Shared::Grade grade,
                                                          std::int64_t amount) {
    return {.RewardItemType = RewardItemType::EquipmentMaterial, .Amount = amount, .SlotType = slot, .Grade = grade};
}

RewardItemData RewardItemData::CreateForSculpture(Shared::SculptureId sculpture, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::Sculpture, .Amount = amount, .SculptureId = sculpture};
}

RewardItemData RewardItemData::CreateForPackageBoxKey(Shared::PackageBoxKey key, std::int64_t amount) {
    return {.RewardItemType = RewardItemType::PackageBoxKey, .Amount = amount, .PackageBoxKey = key};
}

}  // namespace Shared
