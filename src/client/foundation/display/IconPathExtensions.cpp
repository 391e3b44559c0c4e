/*
 * Builds icon addresses by joining a fixed prefix to the name of an enumeration value, so renaming
 * an enumerator also changes the address it asks for. Most functions pass the value through a
 * shared check that throws a message of their own. Boxes and keys also get the grade and rarity of
 * their card.
 */
#include "client/foundation/display/IconPathExtensions.h"

#include "base/Format.h"

namespace Vexel::IconPathExtensions {

namespace {

template <class E>
std::string NameOrThrow(E value, std::string_view failure) {
    // The name is taken before the check because the message needs it. A value is refused if it is
    // not defined or is the "Invalid" enumerator.
    const std::string name = EnumName(value);
    if (!IsDefined(value) || name == "Invalid")
        throw NotImplementedException(Format(failure, name));
    return name;
}

std::string SlotName(EquipmentSlot slot) {
    return NameOrThrow(slot, "{0}슬롯 구현 안 됨");
}

std::pair<Grade, Rarity> CardLookOf(PackageBoxId box) {
    using enum PackageBoxId;
    // The word in a box's name does not settle its grade: `RareEquipmentRandomBox` is B, but
    // `RareSupplyBox` is S.
    switch (box) {
        case NormalSupplyBox:
        case NormalEquipmentRandomBox:
        case EquipmentReinforceTicketBox: return {Grade::D, Rarity::Common};
        case AdvancedEquipmentRandomBox: return {Grade::C, Rarity::Common};
        case RareEquipmentRandomBox:
        case RareArmorRandomBox:
        case RareGlovesRandomBox:
        case RareShoesRandomBox:
        case RareNecklaceRandomBox:
        case RareRingRandomBox: return {Grade::B, Rarity::Common};
        case EpicEquipmentRandomBox:
        case HeroicArmorRandomBox:
        case HeroicGlovesRandomBox:
        case HeroicShoesRandomBox:
        case HeroicNecklaceRandomBox:
        case HeroicRingRandomBox:
        case WatchRandomBox: return {Grade::A, Rarity::Common};
        case RareSupplyBox: return {Grade::S, Rarity::Common};
        case LegendarySupplyBox: return {Grade::S, Rarity::Special};
        // A box newly added to the enumeration also lands here, without an error, until it gets a
        // case of its own.
        default:  // the boxes of special heroes, kits and equipment
            return {Grade::A, Rarity::Special};
    }
}

}  // namespace

std::string IconPath(ElementType element) {
    return "Commons/CardIcons/Element_" + NameOrThrow(element, "{0}속성 아이콘 구현 안 됨");
}

std::string IconPath(EquipmentSlot slot) {
    return "Commons/CardIcons/SlotIcon_" + SlotName(slot);
}

std::string IconPath(StatType stat) {
    if (stat == StatType::MaxHP)
        return "Commons/Icon/HP_Icon";
    if (stat == StatType::AttackPower)
        return "Commons/Icon/AttackPower_Icon";
    // Only the two stats above have icons.
    throw NotImplementedException(Format("{0}구현 안 됨", EnumName(stat)));
}

std::string IconPath(SculptureId sculpture) {
    return "Commons/Icon/Sculpture_" + NameOrThrow(sculpture, "{0}구현 안 됨");
}

std::string TicketIconPath(EquipmentSlot slot) {
    // The ticket art uses the singular "Glove", unlike the slot icon and the material, which use
    // the enumerator's name.
    return "Commons/Icon/Equipment_TicketIcon_" + (slot == EquipmentSlot::Gloves ? "Glove" : SlotName(slot));
}

std::string MaterialIconPath(EquipmentSlot slot, Grade grade) {
    return Format("Commons/Icon/EquipmentMaterial_{0}{1}", EnumName(slot), EnumName(grade));
}

ItemCardInfo GetItemCardInfo(PackageBoxId box) {
    // An invalid box gets the default look here, but `NameOrThrow` then throws before anything is
    // returned.
    const auto [grade, rarity] = CardLookOf(box);
    return {"Commons/Icon/Box_" + NameOrThrow(box, "{0}구현 안 됨"), grade, rarity};
}

ItemCardInfo GetItemCardInfo(PackageBoxKey key) {
    const std::string name =
        NameOrThrow(key, "아이템 카드에 사용할 패키지 박스 열쇠 [{0}]에 대한 처리가 구현되지 않음");
    // Keys other than these two get A. The name was checked first, so an invalid key does not
    // reach this fallback. The rarity keeps its default, `Common`.
    const Grade grade = key == PackageBoxKey::NormalSupplyBox ? Grade::D
                        : key == PackageBoxKey::RareSupplyBox ? Grade::S
                                                              : Grade::A;
    return {"Commons/Icon/BoxKey_" + name, grade};
}

}  // namespace Vexel::IconPathExtensions
