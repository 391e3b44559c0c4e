// Space defence and the conquest rewards of the campaign.
#include "network/api/operations/OperationHelpers.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/user_data/ItemWrapperId.h"

namespace VexelClient {
namespace {

// Applies the answers of defence runs, quick escapes, assignment rerolls and reward claims to the
// cached player data, and checks conquest claims beforehand. Finishing and quick escape share
// helpers that first write absolute totals and then add the level-up increments on top. That order
// matters, and so does applying each answer once, because increments would count twice. A conquest
// claim is checked against the chapter progress and the acquired ids in the cache, and its answer
// renews those ids for the next check.
void TakeTicketTotals(UserGameData& data, const SlotAmounts& totals) {
    for (const EquipmentSlot slot : {EquipmentSlot::Armor, EquipmentSlot::Gloves, EquipmentSlot::Shoes,
                                     EquipmentSlot::Necklace, EquipmentSlot::Ring}) {
        const std::int64_t* amount = totals.Find(slot);
        // A missing slot throws, and slots earlier in the list keep their new amounts. A present 0
        // is stored as a normal amount.
        if (!amount)
            throw MissingResponseValueException(Format("The answer lacks the {0} amount.", slot));
        data.SetEquipmentElementAmount(slot, *amount);
    }
}

// Unlike the chapter's result, a defence result adds these increments to the totals it brings.
void TakeLevelUpReward(UserGameData& data, const AccountLevelUpRewardData& reward) {
    // With 100 free gems and an increment of 20 the cache ends at 120. IncrementGold is not added
    // here, because a finished run brings a gold total that would then be raised twice; ApplyQuick
    // adds it itself.
    data.FreeGem += reward.IncrementGem;
    data.ResurrectionCoin += reward.IncrementResurrectionCoin;
    // Box counts live in a keyed table, so the current amounts are read first and written back
    // with the increments. GetOr covers a player with no entry for the key.
    const std::int64_t normal = data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox);
    const std::int64_t rare = data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox);
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, normal + reward.NormalSupplyBoxes);
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, rare + reward.RareSupplyBoxes);
    data.StarCandy += reward.IncrementStarCandy;
    data.Stamina += reward.IncrementStamina;
    InsertNewEquipments(data, reward.Equipments);
}

// Works for both the normal finish and the quick escape, whose responses use the same field names.
// Gold is left to the caller because the quick escape has no total for it.
template <class Response>
void TakeDefenceTotals(UserGameData& data, const Response& response) {
    TakeTicketTotals(data, response.ResultEquipmentElements);
    data.HeroElement = VEXEL_VALUE(response, ResultMainHeroElements);
    data.SubHeroElement = VEXEL_VALUE(response, ResultSubHeroElements);
    data.TemporarySpaceCoin = VEXEL_VALUE(response, ResultTemporarySpaceCoins);
    data.AccountLevel = VEXEL_VALUE(response, ResultAccountLevel);
    data.AccountExp = VEXEL_VALUE(response, ResultAccountExp);
}

// Call this after the totals are in place. Both parts are optional and independent, so heroes are
// stored even when no reward data comes along, and an answer without a level-up changes nothing.
template <class Response>
void TakeLevelUps(UserGameData& data, const Response& response) {
    if (response.AccountLevelUpRewardData)
        TakeLevelUpReward(data, *response.AccountLevelUpRewardData);
    if (response.AcquiredHeroesByLevelUp)
        StoreHeroes(data, *response.AcquiredHeroesByLevelUp);
}

// Opens the stage through the same cached fields that chapters use. Rocket fuel is updated here
// and no stamina is read.
void ApplyEnter(CSClient& client, const EnterDefenceRequest&, EnterDefenceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = VEXEL_VALUE(response, StagePlayStatus);
    data.CurrentStageNumber = VEXEL_VALUE(response, CurrentStageNumber);
    // The counter is shared with chapter runs, so it must be cleared here too, or resurrections
    // from an earlier run would show up in this one.
    data.StageResurrectCount = 0;
    data.RocketFuelData.CopyFrom(VEXEL_VALUE(response, RocketFuelData));
    data.SpecialDefenceAssignmentStatusData.CopyFrom(VEXEL_VALUE(response, SpecialDefenceAssignmentStatusData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Closes the stage, then writes totals, records and assignment status before adding any level-up
// gains. Won and lost runs are not told apart here; the answer already holds the resulting
// records.
void ApplyFinish(CSClient& client, const FinishDefenceRequest&, FinishDefenceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
    data.Gold = VEXEL_VALUE(response, ResultGold);
    TakeDefenceTotals(data, response);
    data.ClearedHighestDefenceNumber = VEXEL_VALUE(response, ClearedHighestDefenceNumber);
    data.HighestDefenceTime = VEXEL_VALUE(response, HighestDefenceTime);
    data.SpecialDefenceAssignmentStatusData.CopyFrom(VEXEL_VALUE(response, SpecialDefenceAssignmentStatusData));
    RefreshAchievements(client, response.UpdatedAchievements);
    TakeLevelUps(data, response);
    // Replaces the whole kit collection, so the answer has to carry every kit and not just the
    // changed ones.
    if (response.ResultDisguiseKits)
        data.DisguiseKits = *response.ResultDisguiseKits;
    // Several kits can be reported at once. The reset comes before each write so that counts from
    // an earlier day are gone before today's are stored. With an empty table the loop body never
    // runs, and the daily data is not reset either.
    if (response.DailyCompanionCounts)
        for (const auto& [kit, count] : *response.DailyCompanionCounts) {
            data.DisguiseAffinityMissionStatusData.CheckAndResetDaily(client.UtcNow());
            data.DisguiseAffinityMissionStatusData.DailyCompanionCounts.Set(kit, count);
        }
}

// Frees the stage fields and leaves the assignment status and rocket fuel as the entry set them.
void ApplyGiveUp(CSClient& client, const GiveUpDefenceRequest&, GiveUpDefenceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.StagePlayStatus = StagePlayStatus::NotInStage;
    data.CurrentStageNumber = -1;
}

// One request enters and finishes, so the stage fields are never opened or closed here. The
// highest defence number and best time are not touched either.
void ApplyQuick(CSClient& client, const QuickEnterAndFinishDefenceRequest&,
                QuickEnterAndFinishDefenceResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    TakeDefenceTotals(data, response);
    data.QuickEscapeStatusData.CopyFrom(VEXEL_VALUE(response, QuickEscapeStatusData));
    data.RocketFuelData.CopyFrom(VEXEL_VALUE(response, RocketFuelData));
    RefreshAchievements(client, response.UpdatedAchievements);
    TakeLevelUps(data, response);
    // No resulting gold comes with a quick escape, so a level-up's gold is added here.
    if (response.AccountLevelUpRewardData)
        data.Gold += response.AccountLevelUpRewardData->IncrementGold;
}

// The claim statuses are replaced by the answer's, while the items themselves are credited through
// the wrapper, which is given the current time.
void ApplyDefenceReward(CSClient& client, const AcquireDefenceRewardRequest&, AcquireDefenceRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.DefenceRewardStatuses = VEXEL_VALUE(response, DefenceRewardStatuses);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Gems are resulting totals, so the price of the reroll is not computed here.
void ApplyReroll(CSClient& client, const RerollSpecialDefenceAssignmentCandidatesRequest&,
                 RerollSpecialDefenceAssignmentCandidatesResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    data.SpecialDefenceAssignmentStatusData.CopyFrom(VEXEL_VALUE(response, SpecialDefenceAssignmentStatusData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Answers three questions in turn: whether the reward exists, whether it can be taken now, and if
// not, why. An empty optional means the claim may go ahead.
std::optional<AcquireConquestRewardResponse> CheckConquest(const CSClient& client,
                                                           const AcquireConquestRewardRequest& request) {
    using Code = AcquireConquestRewardResultCode;
    const UserGameData* data = client.UserGameData();
    if (!data)
        throw InvalidOperationException("A conquest reward was claimed before the player's data was read.");
    const auto* reward =
        StaticDataRepository::Instance().ConquestReward().FindConquestRewardData(request.ConquestRewardID);
    // Each refusal repeats the requested id and carries an Invalid wrapper id, so a caller gets
    // the same response shape as from the server but with no item.
    const auto refuse = [&](Code code) {
        return AcquireConquestRewardResponse{.ResultCode = code,
                                             .ConquestRewardId = request.ConquestRewardID,
                                             .ConquestRewardItemWrapperId = Shared::ItemWrapperId::Invalid};
    };
    if (!reward)
        return refuse(Code::NotFoundConquestReward);
    // The cached ids are copied into a set because the test below takes them in that form. The
    // cache itself is not changed.
    const std::set<ConquestRewardId> acquired(data->AcquiredConquestRewardIds.begin(),
                                              data->AcquiredConquestRewardIds.end());
    if (reward->IsAcquirableOnConditionClear(data->ClearedHighestChapter, data->HighestStageTimeInSeconds, acquired))
        return std::nullopt;
    // The progress condition is tested again without the acquired ids to find the reason. If it
    // holds, the earlier claim must be what blocked the reward, giving AlreadyAcquired; if not,
    // the player has not got far enough, giving ConditionsFail.
    return refuse(reward->IsConditionClear(data->ClearedHighestChapter, data->HighestStageTimeInSeconds)
                      ? Code::AlreadyAcquired
                      : Code::ConditionsFail);
}

void ApplyConquest(CSClient& client, const AcquireConquestRewardRequest&, AcquireConquestRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    // CheckConquest reads this list, so without the update a second claim of the same reward would
    // pass the local check.
    data.AcquiredConquestRewardIds = VEXEL_VALUE(response, AcquiredConquestRewardIds);
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// Conquest claims are the one request here with a check before the apply function; the others rely
// on the server's result code.
VEXEL_OPERATION_RULES(EnterDefenceRequest, MakeRules<EnterDefenceRequest>(&ApplyEnter))
VEXEL_OPERATION_RULES(FinishDefenceRequest, MakeRules<FinishDefenceRequest>(&ApplyFinish))
VEXEL_OPERATION_RULES(GiveUpDefenceRequest, MakeRules<GiveUpDefenceRequest>(&ApplyGiveUp))
VEXEL_OPERATION_RULES(QuickEnterAndFinishDefenceRequest, MakeRules<QuickEnterAndFinishDefenceRequest>(&ApplyQuick))
VEXEL_OPERATION_RULES(AcquireDefenceRewardRequest, MakeRules<AcquireDefenceRewardRequest>(&ApplyDefenceReward))
VEXEL_OPERATION_RULES(RerollSpecialDefenceAssignmentCandidatesRequest,
                      MakeRules<RerollSpecialDefenceAssignmentCandidatesRequest>(&ApplyReroll))
VEXEL_OPERATION_RULES(AcquireConquestRewardRequest,
                      MakeRules<AcquireConquestRewardRequest>(&ApplyConquest, &CheckConquest))

}  // namespace VexelClient
