// Disguise kits: which one a hero wears, which are hidden, their effects, promotion points and affinity.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Writes the answers about disguise kits into the cached player data: the worn kit per hero, the
// hidden set, kit records, sculptures, currencies and daily conversation counts. Nothing is
// checked beforehand; each apply function returns without a change unless the response succeeded.
// A changed kit arrives as a full record and replaces the cached one under its own id, so no field
// is merged. Currencies and sculptures come as resulting totals, so costs are not computed here.
void StoreKit(UserGameData& data, const DisguiseKitData& kit) {
    data.DisguiseKits.Set(kit.Id, kit);
}

// Each hero type keeps its own choice, so setting one leaves the kits of other heroes alone. The
// hero is taken from the answer. The chapter finish later looks up this table to learn which kit
// accompanied the player.
void ApplySelect(CSClient& client, const SelectDisguiseKitRequest&, SelectDisguiseKitResponse& response) {
    if (Succeeded(response))
        CachedData(client).SelectedDisguiseKits.Set(VEXEL_VALUE(response, TargetHero),
                                                    VEXEL_VALUE(response, SelectedDisguiseKit));
}

void ApplyHide(CSClient& client, const HideDisguiseKitRequest&, HideDisguiseKitResponse& response) {
    if (!Succeeded(response))
        return;
    // A reference to the cached set, so the clear and insert below act on the player's data
    // directly.
    std::set<DisguiseKitId>& hidden = CachedData(client).HiddenDisguiseKits;
    // The answer lists the complete hidden set, not a change to it. If A and B are hidden and the
    // answer holds just B, the clear is what makes A visible again; an insert alone would leave
    // both hidden. An empty answer shows all kits.
    hidden.clear();
    const std::set<DisguiseKitId>& answer = VEXEL_VALUE(response, HiddenDisguiseKits);
    hidden.insert(answer.begin(), answer.end());
}

// The operations that only bring one kit's record.
template <class Request, class Response>
void ApplyKitOnly(CSClient& client, const Request&, Response& response) {
    // Requires a response with a ResultDisguiseKitData field. Currencies and achievements are not
    // touched, so an operation that changes those needs its own function, as the ones below have.
    if (Succeeded(response))
        StoreKit(CachedData(client), VEXEL_VALUE(response, ResultDisguiseKitData));
}

// Takes all four currencies whichever of them paid, then the kit record with its new state.
void ApplyReroll(CSClient& client, const RerollDisguiseEffectCandidateRequest&,
                 RerollDisguiseEffectCandidateResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.PaidGem = VEXEL_VALUE(response, ResultPaidGem);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.StarCandy = VEXEL_VALUE(response, ResultStarCandy);
    StoreKit(data, VEXEL_VALUE(response, ResultDisguiseKitData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Two sides of one exchange are stored together: the moon candy total and the kit whose points
// were converted.
void ApplyConvertPromotion(CSClient& client, const ConvertDisguiseKitPromotionPointRequest&,
                           ConvertDisguiseKitPromotionPointResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.MoonCandy = VEXEL_VALUE(response, ResultMoonCandies);
    StoreKit(data, VEXEL_VALUE(response, ResultDisguiseKitData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Stores the sculptures left after the exchange and the kit gained or changed by it. The kit field
// has a different name in this response, so ApplyKitOnly would not fit it.
void ApplySculptureForKit(CSClient& client, const ExchangeSculptureForDisguiseKitRequest&,
                          ExchangeSculptureForDisguiseKitResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The amount is what remains, not what was spent: with 10 sculptures and a price of 4, the
    // answer brings 6, and 6 is stored.
    data.Sculptures.Set(VEXEL_VALUE(response, ResultSculptureId), VEXEL_VALUE(response, ResultSculptureAmount));
    StoreKit(data, VEXEL_VALUE(response, ResultDisguiseKit));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// Same sculpture handling as above, but the goods come as an item wrapper that can hold other
// things than a kit, so crediting them is left to UserGameData.
void ApplySculptureForItems(CSClient& client, const ExchangeSculptureForItemWrapperRequest&,
                            ExchangeSculptureForItemWrapperResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.Sculptures.Set(VEXEL_VALUE(response, ResultSculptureId), VEXEL_VALUE(response, ResultSculptureAmount));
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    RefreshAchievements(client, response.UpdatedAchievements);
}

// The reward reaches the cache as a new free gem total. The kit record is replaced with it, so
// both come from the same answer.
void ApplyAffinityReward(CSClient& client, const ClaimAffinityLevelRewardRequest&,
                         ClaimAffinityLevelRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    StoreKit(data, VEXEL_VALUE(response, ResultDisguiseKitData));
    RefreshAchievements(client, response.UpdatedAchievements);
}

// A new day clears both daily tables before this kit's count is written.
void ApplyConversation(CSClient& client, const DailyConversationRequest& request, DailyConversationResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    StoreKit(data, VEXEL_VALUE(response, ResultDisguiseKitData));
    data.DisguiseAffinityMissionStatusData.CheckAndResetDaily(client.UtcNow());
    // The kit's id comes from the request and the count from the answer. The count is a total for
    // the day: a second talk stores 2 over the 1 and adds nothing.
    data.DisguiseAffinityMissionStatusData.DailyConversationCounts.Set(request.TargetDisguiseKit,
                                                                       VEXEL_VALUE(response, DailyConversationCount));
}

}  // namespace

// None of these requests has a check function, so refusals come from the server. Locking a slot,
// applying a candidate and the TEST_ affinity request share ApplyKitOnly, each with its own
// request and response types.
VEXEL_OPERATION_RULES(SelectDisguiseKitRequest, MakeRules<SelectDisguiseKitRequest>(&ApplySelect))
VEXEL_OPERATION_RULES(HideDisguiseKitRequest, MakeRules<HideDisguiseKitRequest>(&ApplyHide))
VEXEL_OPERATION_RULES(LockDisguiseEffectSlotRequest,
                      MakeRules<LockDisguiseEffectSlotRequest>(
                          &ApplyKitOnly<LockDisguiseEffectSlotRequest, LockDisguiseEffectSlotResponse>))
VEXEL_OPERATION_RULES(RerollDisguiseEffectCandidateRequest,
                      MakeRules<RerollDisguiseEffectCandidateRequest>(&ApplyReroll))
VEXEL_OPERATION_RULES(ApplyDisguiseEffectCandidateRequest,
                      MakeRules<ApplyDisguiseEffectCandidateRequest>(
                          &ApplyKitOnly<ApplyDisguiseEffectCandidateRequest, ApplyDisguiseEffectCandidateResponse>))
VEXEL_OPERATION_RULES(ConvertDisguiseKitPromotionPointRequest,
                      MakeRules<ConvertDisguiseKitPromotionPointRequest>(&ApplyConvertPromotion))
VEXEL_OPERATION_RULES(ExchangeSculptureForDisguiseKitRequest,
                      MakeRules<ExchangeSculptureForDisguiseKitRequest>(&ApplySculptureForKit))
VEXEL_OPERATION_RULES(ExchangeSculptureForItemWrapperRequest,
                      MakeRules<ExchangeSculptureForItemWrapperRequest>(&ApplySculptureForItems))
VEXEL_OPERATION_RULES(ClaimAffinityLevelRewardRequest, MakeRules<ClaimAffinityLevelRewardRequest>(&ApplyAffinityReward))
VEXEL_OPERATION_RULES(DailyConversationRequest, MakeRules<DailyConversationRequest>(&ApplyConversation))
VEXEL_OPERATION_RULES(
    TEST_SetAffinityLevelRequest,
    MakeRules<TEST_SetAffinityLevelRequest>(&ApplyKitOnly<TEST_SetAffinityLevelRequest, TEST_SetAffinityLevelResponse>))

}  // namespace VexelClient
