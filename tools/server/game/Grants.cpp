#include "server/game/Grants.h"

namespace Server {

HeroData GrantHero(OperationContext& context, HeroType heroType) {
    const HeroData hero{
        .InstanceId = HeroInstanceId::CreateNew(), .HeroType = heroType, .Level = 1, .CreatedAt = context.Now};
    context.Player().Heroes.Add(hero.InstanceId, hero);
    return hero;
}

EquipmentData GrantEquipment(OperationContext& context, EquipmentId equipmentId) {
    const EquipmentData equipment{.InstanceId = EquipmentInstanceId::CreateNew(),
                                  .EquipmentId = equipmentId,
                                  .Level = 1,
                                  .CreateAt = context.Now};
    context.Player().Equipments.Add(equipment.InstanceId, equipment);
    return equipment;
}

void GrantAccountExp(OperationContext& context, std::int64_t exp) {
    context.Player().AccountExp += exp;
}

void SpendGems(UserGameData& data, std::int64_t amount) {
    const std::int64_t fromFree = std::min(amount, data.FreeGem);
    data.FreeGem -= fromFree;
    data.PaidGem -= amount - fromFree;
}

}  // namespace Server
