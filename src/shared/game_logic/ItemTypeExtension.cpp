/*
 * Finds the ItemType for a hero, kit, box or other key by building a member name as text and
 * parsing it back into the enum. The public functions choose the pattern, and ItemNamed does the
 * lookup and throws when it fails.
 */
#include "shared/game_logic/ItemTypeExtension.h"

#include "base/Format.h"

namespace Shared {
namespace ItemTypeExtension {
namespace {

// An item is named after what it stands for, so a new hero, kit or box needs only its ItemType member.
template <class Source>
ItemType ItemNamed(std::string_view pattern, Source source) {
    // A parsed name is not enough: the source must be a defined member of its own enum as well.
    if (const auto item = TryParseEnum<ItemType>(Format(pattern, source)); item && IsDefined(source))
        return *item;
    throw NotImplementedException(
        Format("{0} {1} -> ItemType 변환 구현 안 됨. 구현해주세요.", source, EnumTableOf(source).TypeName()));
}

}  // namespace

ItemType ToItemType(RewardItemType kind) {
    return kind == RewardItemType::EquipmentTicket ? ItemType::RandomEquipmentReinforceTicket : ItemNamed("{0}", kind);
}

ItemType ToItemType(HeroType hero) {
    return ItemNamed("{0}", hero);
}

ItemType ToItemType(DisguiseKitId kit) {
    return ItemNamed("{0}", kit);
}

ItemType ToItemType(EquipmentId equipment) {
    return ItemNamed("{0}", equipment);
}

ItemType ToItemType(PackageBoxId box) {
    return ItemNamed("{0}", box);
}

ItemType ToItemType(SculptureId sculpture) {
    return ItemNamed("Sculpture{0}", sculpture);
}

ItemType ToItemType(PackageBoxKey key) {
    // This key's own name already ends in Key, so the suffix would double it.
    return ItemNamed(key == PackageBoxKey::TavickDisguiseKitRandomBoxKey ? "{0}" : "{0}Key", key);
}

ItemType ToCharacterPromotionPointItemType(HeroType hero) {
    return ItemNamed("{0}PromotionPoint", hero);
}

// The underscore follows the kit names: Zavod_Default gives Zavod_Default_PromotionPoint, while
// the hero Zavod gives ZavodPromotionPoint.
ItemType ToDisguiseKitPromotionPointItemType(DisguiseKitId kit) {
    return ItemNamed("{0}_PromotionPoint", kit);
}

ItemType ToElementItemType(EquipmentSlot slot) {
    return ItemNamed("EquipmentElement{0}", slot);
}

ItemType ToMaterialItemType(EquipmentSlot slot) {
    return ItemNamed("EquipmentMaterial{0}", slot);
}

}  // namespace ItemTypeExtension
}  // namespace Shared
