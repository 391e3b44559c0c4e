// Wearing equipment: a piece goes into the slot of its kind on the main hero or a follower, one hero at a time.
#include "shared/protocols/EquipmentOperations.h"
#include "server/game/Grants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/equipment/EquipmentStaticDataRepository.h"

namespace Server {
namespace {

// The slots of the main hero or of a follower; null for a hero outside the team.
EquipmentSlotMap* SlotsOf(UserGameData& data, HeroInstanceId hero) {
    if (hero == data.SelectedHero)
        return &data.EquipmentSlots;
    for (HeroTemplate& follower : data.SubHeroTemplates)
        if (follower.SelectedHero == hero)
            return &follower.EquipmentSlots;
    return nullptr;
}

bool IsWorn(const UserGameData& data, EquipmentInstanceId equipment) {
    const auto wears = [&](const EquipmentSlotMap& slots) {
        return std::ranges::any_of(slots, [&](const auto& entry) { return entry.second == equipment; });
    };
    return wears(data.EquipmentSlots) || std::ranges::any_of(data.SubHeroTemplates, [&](const HeroTemplate& follower) {
               return wears(follower.EquipmentSlots);
           });
}

EquipEquipmentResponse EquipEquipment(OperationContext& context, const EquipEquipmentRequest& request) {
    using Code = EquipEquipmentResultCode;
    UserGameData& data = context.Player();
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::InvalidTargetHero};
    const EquipmentData* equipment = data.Equipments.Find(request.EquipmentToEquip);
    const EquipmentStaticData* kind =
        equipment ? StaticDataRepository::Instance().Equipments().Find(equipment->EquipmentId) : nullptr;
    if (!kind)
        return {.ResultCode = Code::InvalidEquipmentToEquip};
    if (IsWorn(data, request.EquipmentToEquip))
        return {.ResultCode = Code::AlreadyEquipped};
    if (request.InheritLevel)
        return {.ResultCode = Code::CanNotInheritLevel};
    const EquipmentInstanceId previous = slots->GetOr(kind->Slot, EquipmentInstanceId::Invalid);
    slots->Set(kind->Slot, request.EquipmentToEquip);
    const EquipmentData* unequipped = data.Equipments.Find(previous);
    const std::pair<EquipmentSlot, AchievementId> wearing[] = {{EquipmentSlot::Armor, AchievementId::EquipArmor},
                                                               {EquipmentSlot::Gloves, AchievementId::EquipGloves},
                                                               {EquipmentSlot::Shoes, AchievementId::EquipShoes},
                                                               {EquipmentSlot::Necklace, AchievementId::EquipNecklace},
                                                               {EquipmentSlot::Ring, AchievementId::EquipRing}};
    for (const auto& [slot, achievement] : wearing)
        if (slot == kind->Slot)
            context.Achieve(achievement, 1);
    return {.ResultCode = Code::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates,
            .EquippedEquipment = *equipment,
            .UnequippedEquipment = unequipped ? std::optional(*unequipped) : std::nullopt,
            .ResultGolds = data.Gold,
            .EquipmentSlot = kind->Slot,
            .ResultEquipmentElements = data.GetEquipmentElementAmount(kind->Slot),
            .UpdatedAchievements = context.TakeAchievements()};
}

UnequipEquipmentResponse UnequipEquipment(OperationContext& context, const UnequipEquipmentRequest& request) {
    using Code = UnequipEquipmentResultCode;
    UserGameData& data = context.Player();
    if (!data.Heroes.Contains(request.TargetHero))
        return {.ResultCode = Code::InvalidTargetHero};
    EquipmentSlotMap* slots = SlotsOf(data, request.TargetHero);
    if (!slots)
        return {.ResultCode = Code::NotSelectedHero};
    if (!slots->Contains(request.EquipmentSlot))
        return {.ResultCode = Code::InvalidEquipmentSlot};
    slots->Remove(request.EquipmentSlot);
    return {.ResultCode = Code::Success,
            .MainHeroTemplate = HeroTemplate{data.SelectedHero, data.EquipmentSlots},
            .SubHeroTemplates = data.SubHeroTemplates};
}

}  // namespace

void ServeEquipmentOperations(GameServer& server) {
    server.Serve<EquipEquipmentRequest>(&EquipEquipment);
    server.Serve<UnequipEquipmentRequest>(&UnequipEquipment);
}

}  // namespace Server
