// Accounts and sessions: guests, logins, the whole read of the player's data, and the account's own settings.
#include "shared/protocols/AccountOperations.h"

#include <cmath>

#include "base/Digest.h"
#include "base/Text.h"
#include "server/game/Secrets.h"
#include "server/game/account/NewAccount.h"
#include "server/game/guild/Guilds.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace Server {
namespace {

constexpr int LongestSecret = 128;  // characters, as UTF-16 counts them
// Compared with size(), so it counts bytes, not characters.
constexpr std::size_t LongestAccountName = 127;
// As the client's comment field counts them, in UTF-16 code units.
constexpr int LongestCommentReview = 512;

// A character outside the basic plane counts as two: 64 of them fit, 65 do not.
bool IsValidSecret(const std::string& secret) {
    return !secret.empty() && Utf16Length(secret) <= LongestSecret;
}

// The secret stretched with the salt: as it was before the operation's turn when that fits, else now.
std::string Stretch(const OperationContext& context, const std::string& secret, const std::string& salt) {
    // Secret and salt must both match, since the account's salt may have changed between the
    // preparation and the turn. A held preparation has no stretched value to use. Without a match
    // the slow stretching is done within the turn.
    if (const PreparedSecret* prepared = context.Prepared;
        prepared && !prepared->Held && prepared->Secret == secret && prepared->Salt == salt)
        return prepared->Stretched;
    return StretchSecret(secret, salt, context.Settings.SecretRounds);
}

// A salt for a new secret: the one it was stretched with before the operation's turn, if it was.
std::string SaltFor(const OperationContext& context, const std::string& secret) {
    const PreparedSecret* prepared = context.Prepared;
    // Reusing the prepared salt is what lets the Stretch that follows find its match; a fresh salt
    // would make it stretch a second time.
    return prepared && !prepared->Held && prepared->Secret == secret ? prepared->Salt : NewSalt();
}

// Stretches a new secret with a new salt before the operation's turn.
std::optional<PreparedSecret> PrepareNewSecret(const GameServer& server, const std::string& secret) {
    // Nothing is prepared for a secret that the operation will refuse anyway.
    if (!IsValidSecret(secret))
        return std::nullopt;
    PreparedSecret prepared{.Secret = secret, .Salt = NewSalt()};
    prepared.Stretched = StretchSecret(secret, prepared.Salt, server.Settings().SecretRounds);
    return prepared;
}

// Before a login's turn: whether the throttle lets it try, and the secret stretched with the account's salt, or with a
// new salt for an account yet to be made. A name of no account takes no turn at the throttle.
std::optional<PreparedSecret> PrepareLogin(GameServer& server, const std::string& name, const std::string& secret,
                                           const std::string& peerAddress, bool makesAccount) {
    // With no preparation the operation still runs and gives the refusal itself. The secret is
    // checked here only when an account may be made, as only then would it be stored.
    if (IsBlank(name) || (makesAccount && !IsValidSecret(secret)))
        return std::nullopt;
    std::optional<StoredAccount> account;
    bool signedInFromThere = false;
    DateTime now;
    // Only the lookups are done inside the transaction. What they find is copied out, so that the
    // throttle and the slow stretching come after it has ended.
    server.WithTransaction([&](OperationContext& context) {
        account = context.Database.FindAccountByName(name);
        signedInFromThere = account && context.Database.HasSignedInFrom(account->Id, peerAddress);
        now = context.Now;
    });
    if (account) {
        // A held login is not stretched at all. The account's salt goes along because LoginHold
        // knows by it that this account has already had its turn at the throttle.
        if (const auto held = server.Logins().TryBegin(name, peerAddress, signedInFromThere, now))
            return PreparedSecret{.Secret = secret, .Salt = account->Salt, .Held = held};
    }
    // A plain login to an unknown name has no salt to stretch with, and LoginAccount answers it
    // with InvalidAccountName.
    if (!account && !makesAccount)
        return std::nullopt;
    // For a name not yet taken, the new salt is the one SaltFor hands to the insert later.
    PreparedSecret prepared{.Secret = secret, .Salt = account ? account->Salt : NewSalt()};
    prepared.Stretched = StretchSecret(secret, prepared.Salt, server.Settings().SecretRounds);
    return prepared;
}

// The time left to wait when the throttle holds the login back. One that took its turn at the throttle before has its
// answer; one that did not, as the account was made meanwhile, takes it now.
std::optional<TimeSpan> LoginHold(const OperationContext& context, const StoredAccount& account) {
    // The salt stands for the account here: an equal one means PrepareLogin found this account and
    // asked the throttle, so asking again would count one login twice. An empty Held then means it
    // may go on. If the account was made meanwhile, or its secret changed, the salts differ and
    // the throttle is asked below.
    if (const PreparedSecret* prepared = context.Prepared; prepared && prepared->Salt == account.Salt)
        return prepared->Held;
    return context.Logins->TryBegin(account.Name, context.PeerAddress,
                                    context.Database.HasSignedInFrom(account.Id, context.PeerAddress), context.Now);
}

// Holds three outcomes: Matches set for the right secret, HeldSeconds above zero for a login held
// back, and both at their defaults for a wrong secret.
struct SecretCheck {
    bool Matches = false;
    // Whole seconds, rounded up, when the secret was not looked at.
    int HeldSeconds = 0;
};

// A wrong secret stays counted against the account at the address and against the address; a right one clears the
// first, and the address is remembered as one the account signs in from.
// Whole seconds, rounded up, and at least one.
int HeldSecondsOf(TimeSpan held) {
    // 61.2 seconds become 62, and 0.2 become 1. A zero must not come out, because the logins take
    // zero HeldSeconds to mean a wrong secret.
    return std::max(1, static_cast<int>(std::ceil(held.TotalSeconds())));
}

// Shared by both kinds of login, which turn its result into their own codes and open the session
// themselves.
SecretCheck CheckSecret(OperationContext& context, const StoredAccount& account, const std::string& secret) {
    // Comes before the comparison, so while the hold lasts even the right secret is turned away
    // and nothing is stretched.
    if (const auto held = LoginHold(context, account))
        return {.HeldSeconds = HeldSecondsOf(*held)};
    if (!SecretsEqual(Stretch(context, secret, account.Salt), account.SecretHash))
        return {};
    // Reached only with the right secret. The remembered address is what HasSignedInFrom finds at
    // the next login, where it is passed to the throttle.
    context.Logins->Succeeded(account.Name, context.PeerAddress);
    context.Database.RememberSignIn(account.Id, context.PeerAddress);
    return {.Matches = true};
}

// Opens a session and hands its token out; the server keeps only the token's digest.
std::string OpenSession(OperationContext& context, std::int64_t accountId) {
    std::string token = NewAccessToken();
    context.Database.InsertSession(TokenDigest(token), accountId);
    return token;
}

// Logs in when the name exists and makes the account when it does not. The name needs only to be
// non-blank and short enough; it is not held to IsValidAccountName, so names that are no e-mail
// address can be made here, and SetIdAndPassword takes those accounts for guests.
CreateOrLoginAccountResponse CreateOrLoginAccount(OperationContext& context,
                                                  const CreateOrLoginAccountRequest& request) {
    using Code = CreateOrLoginAccountResultCode;
    if (IsBlank(request.AccountName) || request.AccountName.size() > LongestAccountName)
        return {.ResultCode = Code::InvalidAccountName};
    if (IsBlank(request.AccountSecret) || Utf16Length(request.AccountSecret) > LongestSecret)
        return {.ResultCode = Code::InvalidSecret};
    if (const auto account = context.Database.FindAccountByName(request.AccountName)) {
        // A failed check ends the request here; it never falls through to making an account under
        // the same name.
        if (const SecretCheck check = CheckSecret(context, *account, request.AccountSecret); !check.Matches)
            return {.ResultCode = check.HeldSeconds ? Code::Held : Code::InvalidSecret,
                    .HeldSeconds = check.HeldSeconds};
        return {.ResultCode = Code::Success_LoggedIn,
                .AccountId = account->Id,
                .AccessToken = OpenSession(context, account->Id)};
    }
    // Asked last of all the checks, because TryCreate counts the account as soon as it allows it;
    // logins and refused requests use up nothing. Without Creations there is no pace to keep.
    if (const std::optional<TimeSpan> held =
            context.Creations ? context.Creations->TryCreate(context.PeerAddress, context.Now) : std::nullopt)
        return {.ResultCode = Code::CreationHeld, .HeldSeconds = HeldSecondsOf(*held)};
    // Chosen once and used for both the stored salt and the stretching; two separate salts would
    // give a hash that no login could match.
    const std::string salt = SaltFor(context, request.AccountSecret);
    const std::int64_t id =
        context.Database.InsertAccount(request.AccountName, salt, Stretch(context, request.AccountSecret, salt));
    // The insert must come first, as the new data is built with the id it returns.
    const UserGameData data = MakeNewAccountData(context, id, request.Language);
    context.Database.SaveAccountData(id, data.ToJson().Dump());
    // The address that made the account counts as one it has signed in from, so the next login
    // from there is already known to the throttle.
    context.Database.RememberSignIn(id, context.PeerAddress);
    return {.ResultCode = Code::Success_Created, .AccountId = id, .AccessToken = OpenSession(context, id)};
}

// Unlike CreateOrLoginAccount it makes nothing, and it takes only names that pass
// IsValidAccountName, so a guest cannot come in this way.
LoginAccountResponse LoginAccount(OperationContext& context, const LoginAccountRequest& request) {
    using Code = LoginAccountResultCode;
    const auto account = context.Database.FindAccountByName(request.AccountName);
    // An unknown name and a malformed one get the same answer.
    if (!account || !AccountLogic::IsValidAccountName(request.AccountName))
        return {.ResultCode = Code::InvalidAccountName};
    if (const SecretCheck check = CheckSecret(context, *account, request.AccountSecret); !check.Matches)
        return {.ResultCode = check.HeldSeconds ? Code::Held : Code::InvalidSecret, .HeldSeconds = check.HeldSeconds};
    return {.ResultCode = Code::Success, .AccountId = account->Id, .AccessToken = OpenSession(context, account->Id)};
}

// The account's new secret; every session it had ends, and the one handed back is the only one left.
std::string ReplaceSecret(OperationContext& context, const std::string& secret) {
    const std::string salt = SaltFor(context, secret);
    context.Database.ChangeSecret(context.AccountId, salt, Stretch(context, secret, salt));
    // Must come before OpenSession, or the new session would be deleted with the old ones and the
    // caller would get a dead token.
    context.Database.DeleteSessionsOf(context.AccountId);
    return OpenSession(context, context.AccountId);
}

// A guest takes an e-mail address as its name, and a password.
SetIdAndPasswordResponse SetIdAndPassword(OperationContext& context, const SetIdAndPasswordRequest& request) {
    using Code = SetIdAndPasswordResultCode;
    if (!AccountLogic::IsValidAccountName(request.NewAccountName))
        return {.ResultCode = Code::InvalidAccountName};
    if (!IsValidSecret(request.NewAccountSecret))
        return {.ResultCode = Code::InvalidSecret};
    const std::optional<StoredAccount> account = context.Database.FindAccount(context.AccountId);
    // An account whose name is already valid is no guest any more, so this works once per account;
    // after that ResetPassword changes the secret.
    if (!account || AccountLogic::IsValidAccountName(account->Name))
        return {.ResultCode = Code::InvalidAccountInfo};
    // The name must be free before it is written. All refusals come before the first change, so a
    // refused request leaves name, secret and sessions as they were.
    if (context.Database.FindAccountByName(request.NewAccountName))
        return {.ResultCode = Code::AlreadyExistAccountName};
    context.Database.ChangeAccountName(context.AccountId, request.NewAccountName);
    // ReplaceSecret runs while the response is built. The token the client used for this request
    // ends with it, and the client must go on with the one returned.
    return {.ResultCode = Code::Success,
            .AccountId = context.AccountId,
            .NewAccountName = request.NewAccountName,
            .AccessToken = ReplaceSecret(context, request.NewAccountSecret)};
}

ResetPasswordResponse ResetPassword(OperationContext& context, const ResetPasswordRequest& request) {
    using Code = ResetPasswordResultCode;
    const std::optional<StoredAccount> account = context.Database.FindAccount(context.AccountId);
    if (!account)
        return {.ResultCode = Code::InvalidSessionInfo};
    // A guest has no e-mail address as its name and is refused; SetIdAndPassword is the way to a
    // password for it.
    if (!AccountLogic::IsValidAccountName(account->Name))
        return {.ResultCode = Code::RecoveryEmailIsNotSet};
    if (!IsValidSecret(request.NewAccountSecret))
        return {.ResultCode = Code::InvalidSecret};
    return {.ResultCode = Code::Success,
            .AccountId = context.AccountId,
            .AccountName = account->Name,
            .AccessToken = ReplaceSecret(context, request.NewAccountSecret)};
}

// A member must leave the guild first, so that no guild keeps a member who is gone.
DeleteAccountResponse DeleteAccount(OperationContext& context, const DeleteAccountRequest&) {
    using Code = DeleteAccountResultCode;
    // A negative GuildId means no guild, so 0 is a guild like the others.
    if (context.Player().GuildId >= 0)
        return {.ResultCode = Code::InGuild};
    // The sessions go as well, so that no token is left that leads to an account that is gone.
    context.Database.DeleteSessionsOf(context.AccountId);
    context.Database.DeleteAccount(context.AccountId);
    return {.ResultCode = Code::Success};
}

UpdateRecoveryEmailAchievementResponse UpdateRecoveryEmailAchievement(
    OperationContext& context, const UpdateRecoveryEmailAchievementRequest& request) {
    using Code = UpdateRecoveryEmailAchievementResultCode;
    const std::optional<StoredAccount> account = context.Database.FindAccount(context.AccountId);
    // The address sent must equal the account's name exactly, as the name is the only recovery
    // address looked at here.
    if (!account || !AccountLogic::IsValidAccountName(account->Name) || request.RecoveryEmail != account->Name)
        return {.ResultCode = Code::RecoveryEmailIsNotSet};
    // The lifetime count serves as the record that this was done, so the achievement is counted
    // once however often the client asks.
    if (AchievementExtension::GetAchievedAmountOrDefaultValue(context.Player().Achievement.LifetimeAchievements,
                                                              AchievementId::RecoveryEmail) >= 1)
        return {.ResultCode = Code::AlreadyUpdated};
    context.Achieve(AchievementId::RecoveryEmail, 1);
    return {.ResultCode = Code::Success, .UpdatedAchievements = context.TakeAchievements()};
}

// Looks through all implemented chapters and relies on no order among them; without any it gives
// 0.
int FinalChapterNumber() {
    int highest = 0;
    for (const auto& [number, chapter] : StaticDataRepository::Instance().Chapters().ImplementedChapters())
        highest = std::max(highest, number);
    return highest;
}

// The versions are checked before the player's data is handed out. A major version must match
// exactly: an older client gets MajorVersionMismatch, a newer one MajorVersionOvertaken, and
// neither gets any data.
ReadUserGameDataResponse ReadUserGameData(OperationContext& context, const ReadUserGameDataRequest& request) {
    using Code = ReadUserGameDataResultCode;
    const CSVersionInfo& server = VersionManager::CSVersion;
    if (request.ClientVersion.MajorVersion < server.MajorVersion)
        return {.ResultCode = Code::MajorVersionMismatch};
    if (request.ClientVersion.MajorVersion > server.MajorVersion)
        return {.ResultCode = Code::MajorVersionOvertaken};
    const StaticDataRepository& data = StaticDataRepository::Instance();
    // Only older sheet data is turned back, with the address list to fetch the newer from; a
    // client ahead of the server passes.
    if (request.SheetDataVersionNumber < data.VersionNumber())
        return {.ResultCode = Code::SheetDataVersionUpdateRequired,
                .SheetDataServiceInfoListUrl = data.SheetDataServiceInfoListServingUrl()};
    // Another minor version, older or newer, changes only the result code; the response is filled
    // in full all the same.
    const bool minorDiffers = request.ClientVersion.MinorVersion != server.MinorVersion;
    // The deck comes from the game constants, so it is the same for each player.
    const std::vector<SkillId> deck(GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.begin(),
                                    GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK.end());
    return {.ResultCode = minorDiffers ? Code::Success_MinorVersionMismatch : Code::Success,
            .UserGameData = context.Player(),
            .GuildInfo = GuildInfoOfPlayer(context),
            .SeasonSkillDeck = deck,
            .SheetDataServiceInfoListUrl = data.SheetDataServiceInfoListServingUrl(),
            .ServiceFinalChapterNumber = FinalChapterNumber()};
}

// The same version rule as in ReadUserGameData, but without the sheet data and without touching a
// player, so the context stays unused.
CheckCSVersionResponse CheckCSVersion(OperationContext&, const CheckCSVersionRequest& request) {
    using Code = CheckCSVersionResultCode;
    const CSVersionInfo& server = VersionManager::CSVersion;
    if (request.ClientVersion.MajorVersion < server.MajorVersion)
        return {.ResultCode = Code::MajorVersionMismatch};
    if (request.ClientVersion.MajorVersion > server.MajorVersion)
        return {.ResultCode = Code::MajorVersionOvertaken};
    return {.ResultCode = request.ClientVersion.MinorVersion != server.MinorVersion ? Code::Success_MinorVersionMismatch
                                                                                    : Code::Success};
}

ChangeNicknameResponse ChangeNickname(OperationContext& context, const ChangeNicknameRequest& request) {
    using Code = ChangeNicknameResultCode;
    UserGameData& data = context.Player();
    if (!AccountLogic::IsValidNickname(request.NewNickname))
        return {.ResultCode = Code::InvalidNickname};
    // Measured from the last change, which is why the time is set below only when a change goes
    // through; a refused nickname costs the player nothing.
    if (!AccountLogic::IsAbleToChangeNickname(data.NicknameChangedAt, context.Now))
        return {.ResultCode = Code::NoChanceLeft};
    // What is stored is generated from the wish and the account id and may differ from the wish,
    // so the client must show the nickname in the response.
    data.Nickname = NicknameStaticDataRepository::Generate(request.NewNickname, context.AccountId);
    data.NicknameChangedAt = context.Now;
    return {.ResultCode = Code::Success, .Nickname = data.Nickname};
}

SendCommentReviewResponse SendCommentReview(OperationContext& context, const SendCommentReviewRequest& request) {
    using Code = SendCommentReviewResultCode;
    UserGameData& data = context.Player();
    if (data.IsWriteReviewComment)
        return {.ResultCode = Code::AlreadyCommentReview};
    if (Utf16Length(request.CommentReview) > LongestCommentReview)
        return {.ResultCode = Code::InvalidCommentReview};
    // An empty comment succeeds but leaves the flag unset, so the player can still send one later;
    // after a comment with text, the check at the top refuses the next.
    data.IsWriteReviewComment = !request.CommentReview.empty();
    return {.ResultCode = Code::Success};
}

// Sets the amounts as asked; a negative amount is refused.
TEST_SetGameCurrenciesResponse SetGameCurrencies(OperationContext& context,
                                                 const TEST_SetGameCurrenciesRequest& request) {
    // Gathered in one list so that a single check covers all of them before anything is written:
    // one negative amount leaves every currency as it was. A currency added to the request must be
    // added here too, or it would escape the check.
    const std::int64_t amounts[] = {request.FreeGem,
                                    request.Gold,
                                    request.Stamina,
                                    request.SpecialDNA,
                                    request.MainHeroElement,
                                    request.SubHeroElement,
                                    request.EquipmentElementArmor,
                                    request.EquipmentElementGloves,
                                    request.EquipmentElementShoes,
                                    request.EquipmentElementNecklace,
                                    request.EquipmentElementRing,
                                    request.EquipmentElementWatch,
                                    request.NormalSupplyBoxes,
                                    request.RareSupplyBoxes,
                                    request.TemporarySpaceCoin,
                                    request.PermanentSpaceCoin};
    if (std::ranges::any_of(amounts, [](std::int64_t amount) { return amount < 0; }))
        return {.ResultCode = TEST_SetGameCurrenciesResultCode::Fail};
    UserGameData& data = context.Player();
    data.FreeGem = request.FreeGem;
    data.Gold = request.Gold;
    data.Stamina = request.Stamina;
    // The amount set holds from now on. With the old time kept, the next reading would add growth
    // for the time before it was set.
    data.StaminaLastUsedAt = context.Now;
    data.SpecialDNA = request.SpecialDNA;
    data.HeroElement = request.MainHeroElement;
    data.SubHeroElement = request.SubHeroElement;
    data.EquipmentElementArmor = request.EquipmentElementArmor;
    data.EquipmentElementGloves = request.EquipmentElementGloves;
    data.EquipmentElementShoes = request.EquipmentElementShoes;
    data.EquipmentElementNecklace = request.EquipmentElementNecklace;
    data.EquipmentElementRing = request.EquipmentElementRing;
    data.EquipmentElementWatch = request.EquipmentElementWatch;
    // Supply boxes are counted as keys by box type, not in fields of their own, so the response
    // below repeats the amounts of the request for them.
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, request.NormalSupplyBoxes);
    data.PackageBoxKeys.Set(PackageBoxKey::RareSupplyBox, request.RareSupplyBoxes);
    data.TemporarySpaceCoin = request.TemporarySpaceCoin;
    data.PermanentSpaceCoin = request.PermanentSpaceCoin;
    return {.ResultCode = TEST_SetGameCurrenciesResultCode::Success,
            .ResultFreeGem = data.FreeGem,
            .ResultGold = data.Gold,
            .ResultStamina = data.Stamina,
            .StaminaLastUsedAt = data.StaminaLastUsedAt,
            .ResultSpecialDNA = data.SpecialDNA,
            .ResultMainHeroElement = data.HeroElement,
            .ResultSubHeroElement = data.SubHeroElement,
            .ResultEquipmentElementArmor = data.EquipmentElementArmor,
            .ResultEquipmentElementGloves = data.EquipmentElementGloves,
            .ResultEquipmentElementShoes = data.EquipmentElementShoes,
            .ResultEquipmentElementNecklace = data.EquipmentElementNecklace,
            .ResultEquipmentElementRing = data.EquipmentElementRing,
            .ResultEquipmentElementWatch = data.EquipmentElementWatch,
            .ResultNormalSupplyBoxes = request.NormalSupplyBoxes,
            .ResultRareSupplyBoxes = request.RareSupplyBoxes,
            .ResultTemporarySpaceCoin = data.TemporarySpaceCoin,
            .ResultPermanentSpaceCoin = data.PermanentSpaceCoin,
            .UpdatedAchievements = context.TakeAchievements()};
}

}  // namespace

// Operations that handle a secret are registered with a second function, which does the slow
// stretching before the operation's turn and whose result the operation finds in context.Prepared.
// The others have nothing slow to prepare and go without.
void ServeAccountOperations(GameServer& server) {
    server.Serve<CreateOrLoginAccountRequest>(
        &CreateOrLoginAccount,
        [](GameServer& server, const CreateOrLoginAccountRequest& request, const std::string& peer) {
            // The true lets PrepareLogin make a new salt and stretch with it when the name is not
            // taken yet.
            return PrepareLogin(server, request.AccountName, request.AccountSecret, peer, true);
        });
    server.Serve<LoginAccountRequest>(
        &LoginAccount, [](GameServer& server, const LoginAccountRequest& request, const std::string& peer) {
            // A name that LoginAccount will refuse is neither looked up nor stretched here, and
            // takes no turn at the throttle.
            return AccountLogic::IsValidAccountName(request.AccountName)
                       ? PrepareLogin(server, request.AccountName, request.AccountSecret, peer, false)
                       : std::nullopt;
        });
    server.Serve<SetIdAndPasswordRequest>(
        &SetIdAndPassword, [](GameServer& server, const SetIdAndPasswordRequest& request, const std::string&) {
            // The peer's address is left out, as setting a new secret does not pass the login
            // throttle.
            return PrepareNewSecret(server, request.NewAccountSecret);
        });
    server.Serve<ResetPasswordRequest>(&ResetPassword,
                                       [](GameServer& server, const ResetPasswordRequest& request, const std::string&) {
                                           return PrepareNewSecret(server, request.NewAccountSecret);
                                       });
    server.Serve<DeleteAccountRequest>(&DeleteAccount);
    server.Serve<UpdateRecoveryEmailAchievementRequest>(&UpdateRecoveryEmailAchievement);
    server.Serve<ReadUserGameDataRequest>(&ReadUserGameData);
    server.Serve<CheckCSVersionRequest>(&CheckCSVersion);
    server.Serve<ChangeNicknameRequest>(&ChangeNickname);
    server.Serve<SendCommentReviewRequest>(&SendCommentReview);
    server.Serve<TEST_SetGameCurrenciesRequest>(&SetGameCurrencies);
}

}  // namespace Server
