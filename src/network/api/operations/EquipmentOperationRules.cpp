// Wearing, reinforcing, resetting, breaking down, combining and alchemising equipment.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Copies the results of equipment operations into the cached player data: hero templates,
// equipment records, gold, elements and materials. Records are kept by instance id, so storing one
// either adds it or replaces the older state. Functions that use up equipment both store results
// and remove ids, and the order of those two steps decides what happens to an id found in both.
// Amounts are resulting totals, not differences, and an unsuccessful response leaves the cache as
// it was.
void TakeTemplates(UserGameData& data, const std::optional<HeroTemplate>& mainTemplate,
                   const std::optional<std::vector<HeroTemplate>>& subTemplates) {
    // The main template is required and supplies both the selected hero and the worn slots, so
    // these two change together. The sub templates are replaced as a whole list, which means the
    // answer has to bring all of them.
    const HeroTemplate& main = ValueOf(mainTemplate, "MainHeroTemplate");
    data.SelectedHero = main.SelectedHero;
    data.EquipmentSlots = main.EquipmentSlots;
    data.SubHeroTemplates = ValueOf(subTemplates, "SubHeroTemplates");
}

void StoreEquipment(UserGameData& data, const EquipmentData& equipment) {
    data.Equipments.Set(equipment.InstanceId, equipment);
}

// Equipping can also change gold and the slot's elements, so these are taken along with the
// templates and the equipment.
void ApplyEquip(CSClient& client, const EquipEquipmentRequest&, EquipEquipmentResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    TakeTemplates(data, response.MainHeroTemplate, response.SubHeroTemplates);
    StoreEquipment(data, VEXEL_VALUE(response, EquippedEquipment));
    // Present when another item was taken off in exchange. Its record is stored as well, because
    // the answer carries a new state for it; with nothing replaced this step is skipped.
    if (response.UnequippedEquipment)
        StoreEquipment(data, *response.UnequippedEquipment);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.SetEquipmentElementAmount(VEXEL_VALUE(response, EquipmentSlot),
                                   VEXEL_VALUE(response, ResultEquipmentElements));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Just the templates change. The equipment records, gold and elements stay as cached.
void ApplyUnequip(CSClient& client, const UnequipEquipmentRequest&, UnequipEquipmentResponse& response) {
    if (Succeeded(response))
        TakeTemplates(CachedData(client), response.MainHeroTemplate, response.SubHeroTemplates);
}

// Serves both reinforcing and resetting a level, since each answer brings the same fields. Whether
// elements were spent or given back makes no difference, as the total is simply stored.
template <class Request, class Response>
void ApplyEquipmentLevel(CSClient& client, const Request&, Response& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    StoreEquipment(data, VEXEL_VALUE(response, ResultEquipment));
    data.Gold = VEXEL_VALUE(response, ResultGold);
    // Touches the one slot named in the answer; the other slots keep their amounts.
    data.SetEquipmentElementAmount(VEXEL_VALUE(response, EquipmentSlot),
                                   VEXEL_VALUE(response, ResultEquipmentElements));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// The item is stored with its new state and not removed from the cache, so it stays owned after
// this operation.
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
    // Materials are counted by slot and grade together, so this replaces one cell and leaves other
    // grades of the slot alone.
    data.EquipmentMaterialsData.SetAmount(slot, VEXEL_VALUE(response, EquipmentMaterialsGrade),
                                          VEXEL_VALUE(response, ResultEquipmentMaterials));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// The sources go first, so a target that was among them is stored again.
template <class Request>
void ApplyCombine(CSClient& client, const Request&, CombineEquipmentResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // Decided at compile time by the request type, as both requests share one response type. For
    // the TEST_ request the branch is dropped, so RemovedEquipments is not read and no source
    // leaves the cache.
    if constexpr (std::same_as<Request, CombineEquipmentRequest>)
        for (const EquipmentInstanceId id : VEXEL_VALUE(response, RemovedEquipments))
            if (!data.Equipments.Remove(id))
                client.Logger().Warn(
                    Format("강화재료 삭제에 실패하였습니다. 강화재료로 사용된 장비[{0}]를 UserGameData에서 "
                           "찾을 수 없습니다. 로직은 일단 진행합니다.",
                           id.ToString()));
    // With sources 11 and 12 and a result with id 11, the loop removes both and this line puts 11
    // back in its new state. Storing first would lose it. A source missing from the cache only
    // causes a warning, and the rest of the answer is still applied.
    StoreEquipment(data, VEXEL_VALUE(response, ResultEquipment));
    data.Gold = VEXEL_VALUE(response, ResultGold);
    const EquipmentSlot slot = VEXEL_VALUE(response, EquipmentSlot);
    data.SetEquipmentElementAmount(slot, VEXEL_VALUE(response, ResultEquipmentElements));
    data.EquipmentMaterialsData.SetAmount(slot, VEXEL_VALUE(response, EquipmentMaterialsGrade),
                                          VEXEL_VALUE(response, ResultEquipmentMaterials));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Handles several combinations in one answer, so elements come as one total per slot instead of a
// single slot and amount.
void ApplyCombineMultiple(CSClient& client, const CombineMultipleEquipmentsRequest&,
                          CombineMultipleEquipmentsResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    for (const EquipmentData& equipment : VEXEL_VALUE(response, ResultEquipments))
        StoreEquipment(data, equipment);
    // Removal comes last, the reverse of the single combine: an id in both lists would end up
    // absent, so the results must not be listed as removed. An id that is not cached passes
    // without a warning here.
    for (const EquipmentInstanceId id : VEXEL_VALUE(response, RemovedEquipments))
        data.Equipments.Remove(id);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    // Each slot has its own field in the answer, and all five are written even if a slot took no
    // part in the combination.
    data.EquipmentElementArmor = VEXEL_VALUE(response, ResultEquipmentElementArmor);
    data.EquipmentElementGloves = VEXEL_VALUE(response, ResultEquipmentElementGloves);
    data.EquipmentElementShoes = VEXEL_VALUE(response, ResultEquipmentElementShoes);
    data.EquipmentElementNecklace = VEXEL_VALUE(response, ResultEquipmentElementNecklace);
    data.EquipmentElementRing = VEXEL_VALUE(response, ResultEquipmentElementRing);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// A failed attempt is a success too: the materials are gone and the target is as the server left it.
template <class Request, class Response>
void ApplyAlchemy(CSClient& client, const Request&, Response& response) {
    // Succeeded speaks about the request, not about the luck of the attempt, so a failed attempt
    // continues past this line.
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    StoreEquipment(data, VEXEL_VALUE(response, ResultEquipment));
    // The consumed items are dropped after the target is stored, so the target's id must not be
    // among them.
    for (const EquipmentInstanceId id : VEXEL_VALUE(response, RemovedEquipmentIds))
        data.Equipments.Remove(id);
    data.Gold = VEXEL_VALUE(response, ResultGolds);
    data.SetEquipmentElementAmount(VEXEL_VALUE(response, EquipmentSlot),
                                   VEXEL_VALUE(response, ResultEquipmentElements));
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// No request here has a check function. Where a template serves two requests, each line names its
// own types, so adding another operation of the same shape needs a new line and no new function.
VEXEL_OPERATION_RULES(CombineEquipmentRequest,
                      MakeRules<CombineEquipmentRequest>(&ApplyCombine<CombineEquipmentRequest>))
VEXEL_OPERATION_RULES(TEST_CombineEquipmentRequest,
                      MakeRules<TEST_CombineEquipmentRequest>(&ApplyCombine<TEST_CombineEquipmentRequest>))
VEXEL_OPERATION_RULES(CombineMultipleEquipmentsRequest,
                      MakeRules<CombineMultipleEquipmentsRequest>(&ApplyCombineMultiple))
VEXEL_OPERATION_RULES(
    AlchemizeEquipmentRequest,
    MakeRules<AlchemizeEquipmentRequest>(&ApplyAlchemy<AlchemizeEquipmentRequest, AlchemizeEquipmentResponse>))
VEXEL_OPERATION_RULES(
    ChangeAlchemyAdditionalEffectParameterRequest,
    MakeRules<ChangeAlchemyAdditionalEffectParameterRequest>(
        &ApplyAlchemy<ChangeAlchemyAdditionalEffectParameterRequest, ChangeAlchemyAdditionalEffectParameterResponse>))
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
