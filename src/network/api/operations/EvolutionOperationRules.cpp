// Evolution research, checked here first by the same rule that the server applies, and collection rewards.
#include "network/api/operations/OperationHelpers.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"

namespace VexelClient {
namespace {

// Hands out a reference to the client's own data, not a copy, so both checks judge the current
// gold, level and highest evolution. Data that has not been read yet ends in an exception here,
// before any rule could look at it.
const UserGameData& ReadData(const CSClient& client) {
    if (!client.UserGameData())
        throw InvalidOperationException("An evolution was researched before the player's data was read.");
    return *client.UserGameData();
}

// Returns an empty optional when the research may go ahead, and otherwise a finished response that
// carries the reason. The rule itself sits in the static data row; this function finds the row and
// feeds it the player's highest evolution, account level and gold.
std::optional<ResearchBasicEvolutionResponse> CheckBasic(const CSClient& client,
                                                         const ResearchBasicEvolutionRequest& request) {
    using Code = ResearchBasicEvolutionResultCode;
    const UserGameData& data = ReadData(client);
    const auto* evolution = StaticDataRepository::Instance().BasicEvolutions().FindBasicEvolutionStaticData(
        request.ResearchBasicEvolutionID);
    // An ID without a static data row becomes NotFoundEvolution, so CheckResearch is called only
    // on a row that was found.
    const Code code = evolution ? evolution->CheckResearch(data.HighestBasicEvolutionID, data.AccountLevel, data.Gold)
                                : Code::NotFoundEvolution;
    if (code == Code::Success)
        return std::nullopt;
    // The refusal echoes the requested ID, not the player's progress: with 4 as the cached highest
    // and a refused request for 6, this field holds 6. ApplyBasic therefore must not read it
    // before testing for success.
    return ResearchBasicEvolutionResponse{.ResultCode = code,
                                          .HighestBasicEvolutionID = request.ResearchBasicEvolutionID};
}

// Works as CheckBasic does, but the special evolutions also cost SpecialDNA, so that balance goes
// into the rule beside the gold.
std::optional<ResearchSpecialEvolutionResponse> CheckSpecial(const CSClient& client,
                                                             const ResearchSpecialEvolutionRequest& request) {
    using Code = ResearchSpecialEvolutionResultCode;
    const UserGameData& data = ReadData(client);
    const auto* evolution = StaticDataRepository::Instance().SpecialEvolutions().FindSpecialEvolutionStaticData(
        request.ResearchSpecialEvolutionID);
    const Code code = evolution ? evolution->CheckResearch(data.HighestSpecialEvolutionID, data.AccountLevel, data.Gold,
                                                           data.SpecialDNA)
                                : Code::NotFoundEvolution;
    if (code == Code::Success)
        return std::nullopt;
    return ResearchSpecialEvolutionResponse{.ResultCode = code,
                                            .HighestSpecialEvolutionID = request.ResearchSpecialEvolutionID};
}

// Copies the outcome of a successful research into the cache; a failed response changes nothing.
void ApplyBasic(CSClient& client, const ResearchBasicEvolutionRequest&, ResearchBasicEvolutionResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The response carries the gold left after the payment, so it is assigned and no price is
    // subtracted here. Cached gold of 500 and a ResultGold of 380 leave 380.
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.HighestBasicEvolutionID = response.HighestBasicEvolutionID;
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplySpecial(CSClient& client, const ResearchSpecialEvolutionRequest&,
                  ResearchSpecialEvolutionResponse& response) {
    if (!Succeeded(response))
        return;
    // Two balances change here, gold and SpecialDNA, and both are taken over as final amounts.
    // CheckSpecial reads these same fields for the next request, so leaving one out would make it
    // judge by an old balance.
    UserGameData& data = CachedData(client);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.SpecialDNA = VEXEL_VALUE(response, ResultSpecialDNA);
    data.HighestSpecialEvolutionID = response.HighestSpecialEvolutionID;
    RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyCollection(CSClient& client, const ReceiveCollectionCompletionRewardRequest&,
                     ReceiveCollectionCompletionRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The ID comes from the response, not from the request, whose parameter is left unnamed.
    data.RewardedCollections.insert(VEXEL_VALUE(response, RewardedCollectionId));
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGems);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGems);
    // The mission status is brought up to the client's present time before the achievements from
    // this response are taken in.
    data.MissionStatusData.CheckAndClearMissionStatus(client.UtcNow());
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// Both evolution requests bring a check along with their apply function; the collection reward has
// no check here, so its rules hold the apply function alone.
VEXEL_OPERATION_RULES(ResearchBasicEvolutionRequest, MakeRules<ResearchBasicEvolutionRequest>(&ApplyBasic, &CheckBasic))
VEXEL_OPERATION_RULES(ResearchSpecialEvolutionRequest,
                      MakeRules<ResearchSpecialEvolutionRequest>(&ApplySpecial, &CheckSpecial))
VEXEL_OPERATION_RULES(ReceiveCollectionCompletionRewardRequest,
                      MakeRules<ReceiveCollectionCompletionRewardRequest>(&ApplyCollection))

}  // namespace VexelClient
