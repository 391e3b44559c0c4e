// The account and session operations: who is logged in, and the whole read of the player's data.
#include "base/Text.h"
#include "network/api/operations/OperationHelpers.h"
#include "shared/game_logic/AccountLogic.h"

namespace VexelClient {
namespace {

// In characters, as UTF-16 counts them, not in bytes: a Korean secret of 128 characters is still a valid one.
constexpr int LongestSecret = 128;

bool IsBadSecret(const std::string& secret) {
    return secret.empty() || Utf16Length(secret) > LongestSecret;
}

// Shared by the four operations that can open a session. Creating and logging in pass the name
// from the request, while the other two pass the one the server returned.
void SetSessionFromLogin(CSClient& client, const std::optional<std::int64_t>& accountId, std::string accountName,
                         const std::string& accessToken) {
    client.SetSessionInfo(ValueOf(accountId, "AccountId"), std::move(accountName), accessToken);
}

// Two codes count as success here, for a new account and for an existing one. Any other result
// ends the current session, unlike ApplyLogin, which leaves it alone on failure.
void ApplyCreateOrLogin(CSClient& client, const CreateOrLoginAccountRequest& request,
                        CreateOrLoginAccountResponse& response) {
    if (response.ResultCode == CreateOrLoginAccountResultCode::Success_Created ||
        response.ResultCode == CreateOrLoginAccountResultCode::Success_LoggedIn)
        SetSessionFromLogin(client, response.AccountId, request.AccountName, response.AccessToken);
    else
        client.ClearSessionInfo();
}

// Yields a ready-made refusal, or nothing when no fault is found. The name is tested first, so a
// request with a bad name and a blank secret reports InvalidAccountName.
std::optional<LoginAccountResponse> CheckLogin(const CSClient&, const LoginAccountRequest& request) {
    if (!AccountLogic::IsValidAccountName(request.AccountName))
        return LoginAccountResponse{.ResultCode = LoginAccountResultCode::InvalidAccountName};
    if (IsBlank(request.AccountSecret))
        return LoginAccountResponse{.ResultCode = LoginAccountResultCode::InvalidSecret};
    return std::nullopt;
}

// A failed login changes nothing, so a session that was already open stays as it was.
void ApplyLogin(CSClient& client, const LoginAccountRequest& request, LoginAccountResponse& response) {
    if (Succeeded(response))
        SetSessionFromLogin(client, response.AccountId, request.AccountName, response.AccessToken);
}

// The name comes before the secret here too. With both bad, the answer is InvalidAccountName.
std::optional<SetIdAndPasswordResponse> CheckSetIdAndPassword(const CSClient&, const SetIdAndPasswordRequest& request) {
    if (!AccountLogic::IsValidAccountName(request.NewAccountName))
        return SetIdAndPasswordResponse{.ResultCode = SetIdAndPasswordResultCode::InvalidAccountName};
    if (IsBadSecret(request.NewAccountSecret))
        return SetIdAndPasswordResponse{.ResultCode = SetIdAndPasswordResultCode::InvalidSecret};
    return std::nullopt;
}

// The session is set anew with the id, name and access token from the response; the name in the
// request is not used.
void ApplySetIdAndPassword(CSClient& client, const SetIdAndPasswordRequest&, SetIdAndPasswordResponse& response) {
    if (Succeeded(response))
        SetSessionFromLogin(client, response.AccountId, response.NewAccountName, response.AccessToken);
}

// Tests the name of the session's account, not anything in the request. Without a valid one the
// result is RecoveryEmailIsNotSet, before the new secret is even looked at.
std::optional<ResetPasswordResponse> CheckResetPassword(const CSClient& client, const ResetPasswordRequest& request) {
    if (!AccountLogic::IsValidAccountName(client.AccountName()))
        return ResetPasswordResponse{.ResultCode = ResetPasswordResultCode::RecoveryEmailIsNotSet};
    if (IsBadSecret(request.NewAccountSecret))
        return ResetPasswordResponse{.ResultCode = ResetPasswordResultCode::InvalidSecret};
    return std::nullopt;
}

// The request carries no name that is used here, so id, name and token all come from the response.
void ApplyResetPassword(CSClient& client, const ResetPasswordRequest&, ResetPasswordResponse& response) {
    if (Succeeded(response))
        SetSessionFromLogin(client, response.AccountId, response.AccountName, response.AccessToken);
}

// The session ends only after the server has confirmed the deletion. On failure the player stays
// logged in.
void ApplyDeleteAccount(CSClient& client, const DeleteAccountRequest&, DeleteAccountResponse& response) {
    if (Succeeded(response))
        client.ClearSessionInfo();
}

// Replaces the whole cache rather than merging into it. A minor version mismatch still counts as
// success; any other result empties the cache and ends the session, so no old data outlives a
// failed read.
void ApplyReadUserGameData(CSClient& client, const ReadUserGameDataRequest&, ReadUserGameDataResponse& response) {
    if (response.ResultCode == ReadUserGameDataResultCode::Success ||
        response.ResultCode == ReadUserGameDataResultCode::Success_MinorVersionMismatch) {
        // Stays null when a successful response has no game data, and the cache is then replaced
        // with nothing. Otherwise the cache gets a copy of its own and the response keeps its
        // data.
        std::unique_ptr<UserGameData> data;
        if (response.UserGameData)
            data = std::make_unique<UserGameData>(*response.UserGameData);
        client.ReplaceCache(std::move(data), response.GuildInfo, response.SeasonSkillDeck,
                            response.ServiceFinalChapterNumber);
        return;
    }
    // Reached on each result that is not one of the two successes. Both calls are needed, since
    // the cached data and the session are cleared separately.
    client.ReplaceCache(nullptr, std::nullopt, std::nullopt, std::nullopt);
    client.ClearSessionInfo();
}

// Only the form of the name is judged here; a nickname that passes can still be turned down in the
// response.
std::optional<ChangeNicknameResponse> CheckChangeNickname(const CSClient&, const ChangeNicknameRequest& request) {
    if (!AccountLogic::IsValidNickname(request.NewNickname))
        return ChangeNicknameResponse{.ResultCode = ChangeNicknameResultCode::InvalidNickname};
    return std::nullopt;
}

void ApplyChangeNickname(CSClient& client, const ChangeNicknameRequest&, ChangeNicknameResponse& response) {
    // Leaves before the cached data is asked for, so a refused change does not touch the cache.
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    // The server's version of the name is stored, not the requested one. The time of the change is
    // not taken from the response but from the client's UtcNow.
    data.Nickname = response.Nickname;
    data.NicknameChangedAt = client.UtcNow();
}

// Only the achievements change in the cache; the response's list is passed on to the shared
// helper.
void ApplyRecoveryEmail(CSClient& client, const UpdateRecoveryEmailAchievementRequest&,
                        UpdateRecoveryEmailAchievementResponse& response) {
    if (Succeeded(response))
        RefreshAchievements(client, response.UpdatedAchievements);
}

void ApplyCommentReview(CSClient& client, const SendCommentReviewRequest& request,
                        SendCommentReviewResponse& response) {
    // The flag follows the request, not the response: a comment with text sets it, and an empty
    // one that succeeds clears it again.
    if (Succeeded(response))
        CachedData(client).IsWriteReviewComment = !request.CommentReview.empty();
}

// Each result is a new total that overwrites the cached one, not an amount to add. If 100 gold is
// cached and the response says 30, the cache holds 30 afterwards.
void ApplySetGameCurrencies(CSClient& client, const TEST_SetGameCurrenciesRequest&,
                            TEST_SetGameCurrenciesResponse& response) {
    if (!Succeeded(response))
        return;
    UserGameData& data = CachedData(client);
    data.FreeGem = VEXEL_VALUE(response, ResultFreeGem);
    data.Gold = VEXEL_VALUE(response, ResultGold);
    data.Stamina = VEXEL_VALUE(response, ResultStamina);
    data.StaminaLastUsedAt = VEXEL_VALUE(response, StaminaLastUsedAt);
    data.SpecialDNA = VEXEL_VALUE(response, ResultSpecialDNA);
    // The names differ between the two sides: the response's main hero element is the cache's
    // plain HeroElement.
    data.HeroElement = VEXEL_VALUE(response, ResultMainHeroElement);
    data.SubHeroElement = VEXEL_VALUE(response, ResultSubHeroElement);
    data.EquipmentElementArmor = VEXEL_VALUE(response, ResultEquipmentElementArmor);
    data.EquipmentElementGloves = VEXEL_VALUE(response, ResultEquipmentElementGloves);
    data.EquipmentElementShoes = VEXEL_VALUE(response, ResultEquipmentElementShoes);
    data.EquipmentElementNecklace = VEXEL_VALUE(response, ResultEquipmentElementNecklace);
    data.EquipmentElementRing = VEXEL_VALUE(response, ResultEquipmentElementRing);
    data.EquipmentElementWatch = VEXEL_VALUE(response, ResultEquipmentElementWatch);
    // Box counts are kept per kind of box in PackageBoxKeys instead of in fields of their own.
    // Only these two kinds are set; other entries are not written here.
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, VEXEL_VALUE(response, ResultNormalSupplyBoxes));
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, VEXEL_VALUE(response, ResultRareSupplyBoxes));
    data.TemporarySpaceCoin = VEXEL_VALUE(response, ResultTemporarySpaceCoin);
    data.PermanentSpaceCoin = VEXEL_VALUE(response, ResultPermanentSpaceCoin);
    RefreshAchievements(client, response.UpdatedAchievements);
}

}  // namespace

// Ties each request type to its functions, the apply function first and then the check, where
// there is one. CheckCSVersionRequest has neither. A check that is written but not named here is
// not used, so add both when an operation gains one.
VEXEL_OPERATION_RULES(CreateOrLoginAccountRequest, MakeRules<CreateOrLoginAccountRequest>(&ApplyCreateOrLogin))
VEXEL_OPERATION_RULES(LoginAccountRequest, MakeRules<LoginAccountRequest>(&ApplyLogin, &CheckLogin))
VEXEL_OPERATION_RULES(SetIdAndPasswordRequest,
                      MakeRules<SetIdAndPasswordRequest>(&ApplySetIdAndPassword, &CheckSetIdAndPassword))
VEXEL_OPERATION_RULES(ResetPasswordRequest, MakeRules<ResetPasswordRequest>(&ApplyResetPassword, &CheckResetPassword))
VEXEL_OPERATION_RULES(DeleteAccountRequest, MakeRules<DeleteAccountRequest>(&ApplyDeleteAccount))
VEXEL_OPERATION_RULES(ReadUserGameDataRequest, MakeRules<ReadUserGameDataRequest>(&ApplyReadUserGameData))
VEXEL_OPERATION_RULES(CheckCSVersionRequest, PassThroughRules<CheckCSVersionRequest>())
VEXEL_OPERATION_RULES(ChangeNicknameRequest,
                      MakeRules<ChangeNicknameRequest>(&ApplyChangeNickname, &CheckChangeNickname))
VEXEL_OPERATION_RULES(UpdateRecoveryEmailAchievementRequest,
                      MakeRules<UpdateRecoveryEmailAchievementRequest>(&ApplyRecoveryEmail))
VEXEL_OPERATION_RULES(SendCommentReviewRequest, MakeRules<SendCommentReviewRequest>(&ApplyCommentReview))
VEXEL_OPERATION_RULES(TEST_SetGameCurrenciesRequest, MakeRules<TEST_SetGameCurrenciesRequest>(&ApplySetGameCurrencies))

}  // namespace VexelClient
