// The mailbox and the channel that announces what other players found.
#include "network/api/operations/OperationHelpers.h"

namespace VexelClient {
namespace {

// Both lists are replaced whole, so a mail the answer no longer lists leaves the cache as well. An
// answer without MailListData throws in ValueOf before either list changes.
void TakeMailLists(CSClient& client, const std::optional<MailListData>& answer) {
    MailListData& mails = CachedData(client).MailListData;
    const MailListData& lists = ValueOf(answer, "MailListData");
    mails.UnrewardedMails = lists.UnrewardedMails;
    mails.RewardedMails = lists.RewardedMails;
}

void ApplyValidMailList(CSClient& client, const GetValidMailListRequest&, GetValidMailListResponse& response) {
    // A refused request leaves the cached lists as they were, and since MailListData is read only
    // past this check, a failure may come without it.
    if (Succeeded(response))
        TakeMailLists(client, response.MailListData);
}

void ApplyMailReward(CSClient& client, const AcquireMailRewardRequest&, AcquireMailRewardResponse& response) {
    if (!Succeeded(response))
        return;
    // The claimed mail is not moved by hand from one list to the other: both lists come from the
    // answer.
    TakeMailLists(client, response.MailListData);
    CachedData(client).AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    RefreshAchievements(client, response.UpdatedAchievements);
}

template <class Request>
void ApplyPeriodicMailReward(CSClient& client, const Request& request, AcquirePeriodicMailRewardResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.PeriodicMailLastRewardedYmds.Set(VEXEL_VALUE(response, PeriodicMailId),
                                          VEXEL_VALUE(response, LastRewardedYmd));
    // The items are taken in at the client's current time even for the twin; only the achievement
    // clearing below can follow TestTime.
    data.AcquireItemsInAcquiredItemWrapper(VEXEL_VALUE(response, AcquiredItemWrapper), client.UtcNow());
    DateTime clearAt = client.UtcNow();
    // A request type without TestTime drops this assignment at compile time, so the template still
    // builds for it and clearAt stays at the current time.
    if constexpr (requires { request.TestTime; })
        clearAt = request.TestTime;
    RefreshAchievementsAt(client, response.UpdatedAchievements, clearAt);
}

}  // namespace

// The macro defines an overload of RulesOf chosen by the request type, with rules built on the
// first call. PassThroughRules leave Apply unset, so those answers are decoded but change no
// cached data.
VEXEL_OPERATION_RULES(GetValidMailListRequest, MakeRules<GetValidMailListRequest>(&ApplyValidMailList))
VEXEL_OPERATION_RULES(GetMailInfoRequest, PassThroughRules<GetMailInfoRequest>())
VEXEL_OPERATION_RULES(AcquireMailRewardRequest, MakeRules<AcquireMailRewardRequest>(&ApplyMailReward))
VEXEL_OPERATION_RULES(AcquirePeriodicMailRewardRequest, MakeRules<AcquirePeriodicMailRewardRequest>(
                                                            &ApplyPeriodicMailReward<AcquirePeriodicMailRewardRequest>))
VEXEL_OPERATION_RULES(
    TEST_AcquirePeriodicMailRewardRequest,
    MakeRules<TEST_AcquirePeriodicMailRewardRequest>(&ApplyPeriodicMailReward<TEST_AcquirePeriodicMailRewardRequest>))
VEXEL_OPERATION_RULES(TEST_AddMailRequest, PassThroughRules<TEST_AddMailRequest>())
VEXEL_OPERATION_RULES(InvalidateMailRequest, PassThroughRules<InvalidateMailRequest>())
VEXEL_OPERATION_RULES(ReadAcquisitionMessageChannelRequest, PassThroughRules<ReadAcquisitionMessageChannelRequest>())

}  // namespace VexelClient
