// Wearing, reinforcing, resetting and breaking down equipment.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

void TakeTemplates(UserGameData& data, const std::optional<HeroTemplate>& mainTemplate,
                   const std::optional<std::vector<HeroTemplate>>& subTemplates) {
    const HeroTemplate& main = ValueOf(mainTemplate, "MainHeroTemplate");
    data.SelectedHero = main.SelectedHero;
    data.EquipmentSlots = main.EquipmentSlots;
    data.SubHeroTemplates = ValueOf(subTemplates, "SubHeroTemplates");
}

void StoreEquipment(UserGameData& data, const EquipmentData& equipment) {
    data.Equipments.Set(equipment.InstanceId, equipment);
}

void ApplyEquip(CSClient& client, const EquipEquipmentRequest&, EquipEquipmentResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    TakeTemplates(data, response.MainHeroTemplate, response.SubHeroTemplates);
    StoreEquipment(data, VEXEL_VALUE(response, EquippedEquipment));
    if (response.UnequippedEquipment)
        StoreEquipment(data, *response.UnequippedEquipment);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.SetEquipmentElementAmount(VEXEL_VALUE(response, EquipmentSlot),
                                   VEXEL_VALUE(response, ResultEquipmentElements));
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyUnequip(CSClient& client, const UnequipEquipmentRequest&, UnequipEquipmentResponse& response) {
    if (Succeeded(response))
        TakeTemplates(CachedData(client), response.MainHeroTemplate, response.SubHeroTemplates);
}

template <class Request, class Response>
void ApplyEquipmentLevel(CSClient& client, const Request&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    StoreEquipment(data, VEXEL_VALUE(response, ResultEquipment));
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.SetEquipmentElementAmount(VEXEL_VALUE(response, EquipmentSlot),
                                   VEXEL_VALUE(response, ResultEquipmentElements));
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyDisassemble(CSClient& client, const DisassembleEquipmentRequest&, DisassembleEquipmentResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    StoreEquipment(data, VEXEL_VALUE(response, ResultEquipment));
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    const EquipmentSlot slot = VEXEL_VALUE(response, EquipmentSlot);
    data.SetEquipmentElementAmount(slot, VEXEL_VALUE(response, ResultEquipmentElements));
    data.EquipmentMaterialsData.SetAmount(slot, VEXEL_VALUE(response, EquipmentMaterialsGrade),
                                          VEXEL_VALUE(response, ResultEquipmentMaterials));
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

VEXEL_OPERATION_RULES(EquipEquipmentRequest, MakeRules<EquipEquipmentRequest>(&ApplyEquip))
VEXEL_OPERATION_RULES(UnequipEquipmentRequest, MakeRules<UnequipEquipmentRequest>(&ApplyUnequip))
VEXEL_OPERATION_RULES(
    ReinforceEquipmentRequest,
    MakeRules<ReinforceEquipmentRequest>(&ApplyEquipmentLevel<ReinforceEquipmentRequest, ReinforceEquipmentResponse>))
VEXEL_OPERATION_RULES(ResetEquipmentLevelRequest,
                      MakeRules<ResetEquipmentLevelRequest>(
                          &ApplyEquipmentLevel<ResetEquipmentLevelRequest, ResetEquipmentLevelResponse>))
VEXEL_OPERATION_RULES(DisassembleEquipmentRequest, MakeRules<DisassembleEquipmentRequest>(&ApplyDisassemble))

}  // namespace VexelClient
