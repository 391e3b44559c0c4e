// Opening and ending sessions, and the account's own settings. Secrets arrive hashed by AccountLogic::HashString.
#pragma once

#include "shared/protocols/Protocol.h"
#include "shared/static_data/localization/LanguageType.h"
#include "shared/types/SkillTypes.h"
#include "shared/user_data/Achievement.h"
#include "shared/user_data/PublicInfos.h"
#include "shared/user_data/UserGameData.h"

namespace Shared {

// Held: too many wrong passwords came from this address; the password was not looked at, and HeldSeconds says how
// long to wait before trying again. CreationHeld: this address has made too many new accounts of late; none was made,
// and HeldSeconds says how long until it may make one.
VEXEL_ENUM(CreateOrLoginAccountResultCode, Success_Created, Success_LoggedIn, InvalidAccountInfo, InvalidAccountName,
           InvalidSecret, Held, CreationHeld);

// One answer serves both outcomes. Only the code tells a new account from an existing one, so a
// caller that needs to know compares with Success_Created and Success_LoggedIn rather than looking
// at AccountId.
struct CreateOrLoginAccountResponse {
    CreateOrLoginAccountResultCode ResultCode{};
    // Optional, so an answer without an account differs from one whose id is 0. AccessToken has no
    // such state and is simply empty until it is set.
    std::optional<std::int64_t> AccountId;
    std::string AccessToken;
    // Stays 0 unless it is filled in, and has a meaning only beside Held and CreationHeld.
    int HeldSeconds = 0;

    // Lists the members in the order they are declared. A member added to the struct has to be
    // added here too, since the macro knows only the names it is given.
    VEXEL_FIELDS(ResultCode, AccountId, AccessToken, HeldSeconds)
};

// Has no SessionRequestBase, unlike the requests further down that act on an open session: this is
// one of the two calls that open one.
struct CreateOrLoginAccountRequest {
    // Static, so it belongs to the type and not to the data of one request; that is why it stays
    // out of the field list.
    static constexpr std::string_view Path = "api/Game/CreateOrLoginAccount/";
    using Response = CreateOrLoginAccountResponse;

    std::string AccountName;
    std::string AccountSecret;
    LanguageType Language{};

    VEXEL_FIELDS(AccountName, AccountSecret, Language)
};

// Held as for CreateOrLoginAccount.
VEXEL_ENUM(LoginAccountResultCode, Success, InvalidAccountName, InvalidSecret, InvalidSessionInfo, Held);

// The same four members as CreateOrLoginAccountResponse, but with a code type of its own that can
// report neither a created account nor CreationHeld.
struct LoginAccountResponse {
    LoginAccountResultCode ResultCode{};
    std::optional<std::int64_t> AccountId;
    std::string AccessToken;
    int HeldSeconds = 0;

    VEXEL_FIELDS(ResultCode, AccountId, AccessToken, HeldSeconds)
};

// Takes no language, unlike CreateOrLoginAccountRequest, and its codes have no way to report a new
// account.
struct LoginAccountRequest {
    static constexpr std::string_view Path = "api/Game/LoginAccount/";
    using Response = LoginAccountResponse;

    std::string AccountName;
    std::string AccountSecret;

    VEXEL_FIELDS(AccountName, AccountSecret)
};

// The session failure is called InvalidSession here and in SendCommentReviewResultCode, but
// InvalidSessionInfo in the other enums of this file that have one.
VEXEL_ENUM(SetIdAndPasswordResultCode, Success, InvalidSession, SystemError, AlreadyExistAccountName,
           InvalidAccountInfo, InvalidAccountName, InvalidSecret);

// Carries a name and an access token besides the code, so a caller should take both from here and
// not assume that the ones it held before still stand.
struct SetIdAndPasswordResponse {
    SetIdAndPasswordResultCode ResultCode{};
    std::optional<std::int64_t> AccountId;
    std::string NewAccountName;
    std::string AccessToken;

    VEXEL_FIELDS(ResultCode, AccountId, NewAccountName, AccessToken)
};

// Turns a guest into an account with an e-mail address as its name.
struct SetIdAndPasswordRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SetIdAndPassword/";
    using Response = SetIdAndPasswordResponse;

    std::string NewAccountName;
    std::string NewAccountSecret;

    // The base is named first, then only the members declared in this struct.
    VEXEL_FIELDS_AFTER(SessionRequestBase, NewAccountName, NewAccountSecret)
};

VEXEL_ENUM(ResetPasswordResultCode, Success, InvalidSessionInfo, SystemError, BlockedAccount, RecoveryEmailIsNotSet,
           InvalidSecret);

struct ResetPasswordResponse {
    ResetPasswordResultCode ResultCode{};
    std::optional<std::int64_t> AccountId;
    std::string AccountName;
    std::string AccessToken;

    VEXEL_FIELDS(ResultCode, AccountId, AccountName, AccessToken)
};

// Sends only the new secret. Neither the old one nor the account name is among its members, so the
// account has to be found through the session.
struct ResetPasswordRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ResetPassword/";
    using Response = ResetPasswordResponse;

    std::string NewAccountSecret;

    VEXEL_FIELDS_AFTER(SessionRequestBase, NewAccountSecret)
};

// InGuild gives guild membership a code of its own, so a client can tell that case from a general
// SystemError.
VEXEL_ENUM(DeleteAccountResultCode, Success, InvalidSessionInfo, SystemError, BlockedAccount, InGuild);

struct DeleteAccountResponse {
    DeleteAccountResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

// Adds no member and therefore has no field list; what the base declares is all there is.
struct DeleteAccountRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/DeleteAccount/";
    using Response = DeleteAccountResponse;
};

// A caller has to accept two codes, Success and Success_MinorVersionMismatch. Comparing with
// Success alone would turn away a client that is only a minor version off.
VEXEL_ENUM(ReadUserGameDataResultCode, Success, InvalidSessionInfo, MajorVersionMismatch, MajorVersionOvertaken,
           Success_MinorVersionMismatch, SheetDataVersionUpdateRequired, SystemError);

struct ReadUserGameDataResponse {
    ReadUserGameDataResultCode ResultCode{};
    // Shared:: is needed because the member bears its type's own name. The bare name would mean
    // the type first and the member afterwards within one class, which C++ forbids.
    std::optional<Shared::UserGameData> UserGameData;
    std::optional<PublicGuildInfo> GuildInfo;
    // Has two empty states, no deck at all and a deck without skills, so test the optional before
    // the size.
    std::optional<std::vector<SkillId>> SeasonSkillDeck;
    std::string SheetDataServiceInfoListUrl;
    std::optional<int> ServiceFinalChapterNumber;

    VEXEL_FIELDS(ResultCode, UserGameData, GuildInfo, SeasonSkillDeck, SheetDataServiceInfoListUrl,
                 ServiceFinalChapterNumber)
};

struct ReadUserGameDataRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ReadUserGameData/";
    using Response = ReadUserGameDataResponse;

    CSVersionInfo ClientVersion;
    // Sent along with ClientVersion so that one call can be answered for both: the version codes
    // concern the program, SheetDataVersionUpdateRequired the data.
    std::int64_t SheetDataVersionNumber = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ClientVersion, SheetDataVersionNumber)
};

// All five names are also in ReadUserGameDataResultCode, but in another order:
// MajorVersionOvertaken comes before MajorVersionMismatch here and after it there. Convert between
// the two by name, not by number.
VEXEL_ENUM(CheckCSVersionResultCode, Success, SystemError, MajorVersionOvertaken, MajorVersionMismatch,
           Success_MinorVersionMismatch);

struct CheckCSVersionResponse {
    CheckCSVersionResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

struct CheckCSVersionRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/CheckCSVersion/";
    using Response = CheckCSVersionResponse;

    CSVersionInfo ClientVersion;

    VEXEL_FIELDS_AFTER(SessionRequestBase, ClientVersion)
};

VEXEL_ENUM(ChangeNicknameResultCode, Success, InvalidSessionInfo, InvalidNickname, NoChanceLeft, SystemError);

struct ChangeNicknameResponse {
    ChangeNicknameResultCode ResultCode{};
    // A plain string, so an unset name is an empty one. Look at ResultCode before showing it.
    std::string Nickname;

    VEXEL_FIELDS(ResultCode, Nickname)
};

struct ChangeNicknameRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/ChangeNickname/";
    using Response = ChangeNicknameResponse;

    std::string NewNickname;

    VEXEL_FIELDS_AFTER(SessionRequestBase, NewNickname)
};

// A repeated call has its own outcome, AlreadyUpdated, so a retry after a lost answer can be told
// from a real failure.
VEXEL_ENUM(UpdateRecoveryEmailAchievementResultCode, Success, InvalidSessionInfo, SystemError, RecoveryEmailIsNotSet,
           AlreadyUpdated);

struct UpdateRecoveryEmailAchievementResponse {
    UpdateRecoveryEmailAchievementResultCode ResultCode{};
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, UpdatedAchievements)
};

struct UpdateRecoveryEmailAchievementRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/UpdateRecoveryEmailAchievement/";
    using Response = UpdateRecoveryEmailAchievementResponse;

    std::string RecoveryEmail;

    VEXEL_FIELDS_AFTER(SessionRequestBase, RecoveryEmail)
};

// Keeps a refused text, InvalidCommentReview, apart from a second one, AlreadyCommentReview.
VEXEL_ENUM(SendCommentReviewResultCode, Success, InvalidSession, SystemError, InvalidCommentReview,
           AlreadyCommentReview);

struct SendCommentReviewResponse {
    SendCommentReviewResultCode ResultCode{};

    VEXEL_FIELDS(ResultCode)
};

struct SendCommentReviewRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/SendCommentReview/";
    using Response = SendCommentReviewResponse;

    std::string CommentReview;

    VEXEL_FIELDS_AFTER(SessionRequestBase, CommentReview)
};

VEXEL_ENUM(TEST_SetGameCurrenciesResultCode, Success, Fail);

// Has one total for each of the sixteen amounts in the request; paid gems are in neither struct.
// As optionals they tell an amount that was not reported from one that is 0.
struct TEST_SetGameCurrenciesResponse {
    TEST_SetGameCurrenciesResultCode ResultCode{};
    std::optional<std::int64_t> ResultFreeGem;
    std::optional<std::int64_t> ResultGold;
    std::optional<int> ResultStamina;
    // Belongs to ResultStamina and has to be kept with it. With 10 stored, an interval of 5
    // minutes and 12 minutes gone, StaminaLogic gives 12 points if the maximum allows; the new
    // amount with an old time would give too many.
    std::optional<DateTime> StaminaLastUsedAt;
    std::optional<std::int64_t> ResultSpecialDNA;
    std::optional<std::int64_t> ResultMainHeroElement;
    std::optional<std::int64_t> ResultSubHeroElement;
    std::optional<std::int64_t> ResultEquipmentElementArmor;
    std::optional<std::int64_t> ResultEquipmentElementGloves;
    std::optional<std::int64_t> ResultEquipmentElementShoes;
    std::optional<std::int64_t> ResultEquipmentElementNecklace;
    std::optional<std::int64_t> ResultEquipmentElementRing;
    std::optional<std::int64_t> ResultEquipmentElementWatch;
    std::optional<std::int64_t> ResultNormalSupplyBoxes;
    std::optional<std::int64_t> ResultRareSupplyBoxes;
    std::optional<std::int64_t> ResultTemporarySpaceCoin;
    std::optional<std::int64_t> ResultPermanentSpaceCoin;
    std::optional<AchievementUpdates> UpdatedAchievements;

    VEXEL_FIELDS(ResultCode, ResultFreeGem, ResultGold, ResultStamina, StaminaLastUsedAt, ResultSpecialDNA,
                 ResultMainHeroElement, ResultSubHeroElement, ResultEquipmentElementArmor, ResultEquipmentElementGloves,
                 ResultEquipmentElementShoes, ResultEquipmentElementNecklace, ResultEquipmentElementRing,
                 ResultEquipmentElementWatch, ResultNormalSupplyBoxes, ResultRareSupplyBoxes, ResultTemporarySpaceCoin,
                 ResultPermanentSpaceCoin, UpdatedAchievements)
};

// Plain numbers, not optionals: an amount the caller does not fill in goes out as 0 and cannot be
// told from a wish for none. Even a caller that means to change one amount has to think of all
// sixteen.
struct TEST_SetGameCurrenciesRequest : SessionRequestBase {
    static constexpr std::string_view Path = "api/Game/TEST_SetGameCurrencies/";
    using Response = TEST_SetGameCurrenciesResponse;

    std::int64_t FreeGem = 0;
    std::int64_t Gold = 0;
    // An int among 64-bit amounts, as StaminaLogic counts in int too.
    int Stamina = 0;
    std::int64_t SpecialDNA = 0;
    std::int64_t MainHeroElement = 0;
    std::int64_t SubHeroElement = 0;
    std::int64_t EquipmentElementArmor = 0;
    std::int64_t EquipmentElementGloves = 0;
    std::int64_t EquipmentElementShoes = 0;
    std::int64_t EquipmentElementNecklace = 0;
    std::int64_t EquipmentElementRing = 0;
    std::int64_t EquipmentElementWatch = 0;
    std::int64_t NormalSupplyBoxes = 0;
    std::int64_t RareSupplyBoxes = 0;
    std::int64_t TemporarySpaceCoin = 0;
    std::int64_t PermanentSpaceCoin = 0;

    VEXEL_FIELDS_AFTER(SessionRequestBase, FreeGem, Gold, Stamina, SpecialDNA, MainHeroElement, SubHeroElement,
                       EquipmentElementArmor, EquipmentElementGloves, EquipmentElementShoes, EquipmentElementNecklace,
                       EquipmentElementRing, EquipmentElementWatch, NormalSupplyBoxes, RareSupplyBoxes,
                       TemporarySpaceCoin, PermanentSpaceCoin)
};

}  // namespace Shared
