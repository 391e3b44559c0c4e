// Raids and dungeons: entering, finishing and giving up their stages, and a dungeon's starting skills.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Status and number are reset together, with -1 standing for no stage. StageResurrectCount is left
// alone, since entering the next run sets it to 0.
void CloseRun(UserGameData& data) {
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
}

// A slot missing from the answer throws instead of counting as 0, which would wipe the player's
// amount when stored as a total.
std::int64_t SlotValue(const SlotAmounts& amounts, EquipmentSlot slot) {
    const std::int64_t* amount = amounts.Find(slot);
    if (!amount)
        throw MissingResponseValueException(Format("The answer lacks the {0} amount.", slot));
    return *amount;
}

void ApplyEnterRaid(CSClient& client, const EnterRaidRequest&, EnterRaidResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.RaidStatusData = VEXEL_VALUE(response, RaidStatus);
    data.StagePlayStatus = VEXEL_VALUE(response, StagePlayStatus);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.CurrentStageNumber = VEXEL_VALUE(response, CurrentStageNumber);
    // Set here rather than taken from the answer, so resurrections of the previous run do not
    // carry over.
    data.StageResurrectCount = 0;
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyFinishRaid(CSClient& client, const FinishRaidRequest&, FinishRaidResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The run is closed before any answer value is read, so it counts as ended even if a later
    // value is missing and throws.
    CloseRun(data);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    InsertNewEquipments(data, VEXEL_VALUE(response, RewardEquipment));
    // Watch is not among these slots, so its amount stays untouched. The five listed ones must all
    // be in the map, and each value replaces the amount held.
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring})
        data.SetEquipmentElementAmount(slot, SlotValue(response.ResultEquipmentElement, slot));
    data.HeroElement = VEXEL_VALUE(response, ResultMainHeroElement);
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Serves raids and dungeons alike, since giving up only ends the run: no balance, reward or
// achievement is read from the answer.
template <class Request, class Response>
void ApplyGiveUp(CSClient& client, const Request&, Response& response) {
    if (Succeeded(response))
        CloseRun(CachedData(client));
}

void ApplyEnterDungeon(CSClient& client, const EnterDungeonRequest&, EnterDungeonResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = VEXEL_VALUE(response, StagePlayStatus);
    data.CurrentStageNumber = VEXEL_VALUE(response, CurrentStageNumber);
    data.HologramDiscData = VEXEL_VALUE(response, HologramDiscData);
    data.LeftDungeonSkillSelectChances = VEXEL_VALUE(response, LeftDungeonSelectChances);
    data.StageResurrectCount = 0;
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyFinishDungeon(CSClient& client, const FinishDungeonRequest&, FinishDungeonResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    CloseRun(data);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.StarCandy = VEXEL_VALUE(response, ResultStarCandy);
    data.EnergyCore = VEXEL_VALUE(response, ResultEnergyCore);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    // The counterpart of the raid's five slots: a dungeon answer needs only the watch entry, and
    // that is a total, unlike the drawn watch tickets in TakeTicketTotals.
    data.EquipmentElementWatch = SlotValue(response.ResultEquipmentElements, EquipmentSlot::Watch);
    // Taken as the answer gives it, without a comparison with the cached number.
    data.ClearedHighestDungeonNumber = VEXEL_VALUE(response, ClearedHighestDungeonNumber);
    RefreshAchievements(client, response.UpdatedAchievements);
    // Optional, unlike the values above: an answer without board games is accepted and leaves the
    // cached ones as they are.
    if (response.ResultDiceBoardGameDatas)
        for (const auto& [name, game] : *response.ResultDiceBoardGameDatas)
            data.DiceBoardGameDatas.Set(game.GameName, game);
}

void ApplyStartingSkills(CSClient& client, const SelectDungeonStartingSkillsRequest&,
                         SelectDungeonStartingSkillsResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // The skills picked are not cached here; what changes is the number of selections left and the
    // gems.
    data.LeftDungeonSkillSelectChances = VEXEL_VALUE(response, LeftDungeonSelectChances);
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// ApplyGiveUp names both types because MakeRules expects a handler taking exactly the request and
// its own Response; a mismatched pair does not compile.
VEXEL_OPERATION_RULES(EnterRaidRequest, MakeRules<EnterRaidRequest>(&ApplyEnterRaid))
VEXEL_OPERATION_RULES(FinishRaidRequest, MakeRules<FinishRaidRequest>(&ApplyFinishRaid))
VEXEL_OPERATION_RULES(GiveUpRaidRequest,
                      MakeRules<GiveUpRaidRequest>(&ApplyGiveUp<GiveUpRaidRequest, GiveUpRaidResponse>))
VEXEL_OPERATION_RULES(EnterDungeonRequest, MakeRules<EnterDungeonRequest>(&ApplyEnterDungeon))
VEXEL_OPERATION_RULES(FinishDungeonRequest, MakeRules<FinishDungeonRequest>(&ApplyFinishDungeon))
VEXEL_OPERATION_RULES(GiveUpDungeonRequest,
                      MakeRules<GiveUpDungeonRequest>(&ApplyGiveUp<GiveUpDungeonRequest, GiveUpDungeonResponse>))
VEXEL_OPERATION_RULES(SelectDungeonStartingSkillsRequest,
                      MakeRules<SelectDungeonStartingSkillsRequest>(&ApplyStartingSkills))

}  // namespace VexelClient
