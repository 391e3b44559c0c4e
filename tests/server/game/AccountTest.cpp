// The account's own operations: a guest becomes an e-mail account, changes its password, earns the recovery
// achievement once, and is deleted only outside a guild.
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/GuildOperations.h"

namespace Server {
namespace {

SetIdAndPasswordRequest SetId(std::string name, std::string secret) {
    SetIdAndPasswordRequest request;
    request.NewAccountName = std::move(name);
    request.NewAccountSecret = std::move(secret);
    return request;
}

LoginAccountResponse Login(GameWorld& world, std::string name, std::string secret) {
    return world.Call(LoginAccountRequest{.AccountName = std::move(name), .AccountSecret = std::move(secret)});
}

TEST(Accounts, AGuestTakesAnEmailNameThatNobodyElseCanTake) {
    GameWorld world;
    world.StartGuest("guest-a");
    // Kept to show that the guest's own account takes the name, rather than a new account being
    // made.
    const std::int64_t id = world.Client->CachedAccountId();
    const auto set = world.Call(SetId("ann@example.com", "first"));
    ASSERT_EQ(set.ResultCode, SetIdAndPasswordResultCode::Success);
    EXPECT_EQ(set.AccountId, id);
    EXPECT_EQ(world.Client->AccountName(), "ann@example.com");
    // The client now speaks with the new token alone.
    EXPECT_EQ(world.Call(ChangeNicknameRequest{.NewNickname = "Annie"}).ResultCode, ChangeNicknameResultCode::Success);
    // An account that already has an e-mail name cannot take another this way, even a free one.
    EXPECT_EQ(world.Call(SetId("ann2@example.com", "again")).ResultCode,
              SetIdAndPasswordResultCode::InvalidAccountInfo);

    EXPECT_EQ(Login(world, "ann@example.com", "wrong").ResultCode, LoginAccountResultCode::InvalidSecret);
    EXPECT_EQ(Login(world, "ann@example.com", "first").AccountId, id);

    // A second guest is needed here: the first would be refused for its own state before the name
    // mattered.
    world.StartGuest("guest-b");
    EXPECT_EQ(world.Call(SetId("ann@example.com", "mine")).ResultCode,
              SetIdAndPasswordResultCode::AlreadyExistAccountName);
    EXPECT_EQ(world.Call(SetId("not an address", "mine")).ResultCode, SetIdAndPasswordResultCode::InvalidAccountName);
    // Compares the client's copy of the account with the server's record, so it fails if either
    // side applied a change that the other did not.
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Accounts, ANewPasswordEndsTheOldOneAndTheRecoveryAchievementIsPaidOnce) {
    GameWorld world;
    world.StartGuest("guest-a");
    world.Call(SetId("bob@example.com", "first"));
    // The request carries only the new password. The session stands for the account, and the
    // answer names it.
    const auto reset = world.Call(ResetPasswordRequest{.NewAccountSecret = "second"});
    ASSERT_EQ(reset.ResultCode, ResetPasswordResultCode::Success);
    EXPECT_EQ(reset.AccountName, "bob@example.com");
    EXPECT_EQ(Login(world, "bob@example.com", "first").ResultCode, LoginAccountResultCode::InvalidSecret);
    ASSERT_EQ(Login(world, "bob@example.com", "second").ResultCode, LoginAccountResultCode::Success);

    // Fills the client's copy of the account, which the achievement check below reads.
    world.Call(ReadUserGameDataRequest{.ClientVersion = VersionManager::CSVersion,
                                       .SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber()});
    UpdateRecoveryEmailAchievementRequest recovery;
    recovery.RecoveryEmail = "bob@example.com";
    const auto credited = world.Call(recovery);
    ASSERT_EQ(credited.ResultCode, UpdateRecoveryEmailAchievementResultCode::Success);
    EXPECT_EQ(AchievementExtension::GetAchievedAmountOrDefaultValue(
                  world.Client->UserGameData()->Achievement.LifetimeAchievements, AchievementId::RecoveryEmail),
              1);
    EXPECT_EQ(world.Call(recovery).ResultCode, UpdateRecoveryEmailAchievementResultCode::AlreadyUpdated);
    // The account has been paid by now, yet a foreign address gets its own answer instead of
    // AlreadyUpdated: the address is compared first.
    recovery.RecoveryEmail = "someone@example.com";
    EXPECT_EQ(world.Call(recovery).ResultCode, UpdateRecoveryEmailAchievementResultCode::RecoveryEmailIsNotSet);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

TEST(Accounts, AMemberOfAGuildIsNotDeletedAndADeletedAccountIsGone) {
    GameWorld world;
    world.StartGuest("guest-a");
    world.Call(SetId("cat@example.com", "secret"));
    const std::int64_t guild = world.FoundGuild("Cats");
    EXPECT_EQ(world.Call(DeleteAccountRequest{}).ResultCode, DeleteAccountResultCode::InGuild);

    // Closing the guild takes its founder out of it, which is what lets the same deletion succeed
    // next.
    CloseGuildRequest close;
    close.GuildId = guild;
    ASSERT_EQ(world.Call(close).ResultCode, CloseGuildResultCode::Success);
    ASSERT_EQ(world.Call(DeleteAccountRequest{}).ResultCode, DeleteAccountResultCode::Success);
    EXPECT_FALSE(world.Client->SessionInfo());
    // The name itself is gone, so even the right password is answered with an invalid name rather
    // than an invalid secret.
    EXPECT_EQ(Login(world, "cat@example.com", "secret").ResultCode, LoginAccountResultCode::InvalidAccountName);
}

TEST(Accounts, TheVersionCheckComparesMajorAndMinorAndAReviewIsTakenOnce) {
    GameWorld world;
    world.StartGuest();
    CheckCSVersionRequest check;
    check.ClientVersion = VersionManager::CSVersion;
    EXPECT_EQ(world.Call(check).ResultCode, CheckCSVersionResultCode::Success);
    // With a server at 3.1, the three checks that follow send 3.2, 2.2 and 4.2. A different minor
    // number still passes, with a note. An older major number is a mismatch, and a newer one means
    // that the client has overtaken the server. The minor number stays one ahead, which shows that
    // the major one decides.
    ++check.ClientVersion.MinorVersion;
    EXPECT_EQ(world.Call(check).ResultCode, CheckCSVersionResultCode::Success_MinorVersionMismatch);
    --check.ClientVersion.MajorVersion;
    EXPECT_EQ(world.Call(check).ResultCode, CheckCSVersionResultCode::MajorVersionMismatch);
    check.ClientVersion.MajorVersion += 2;
    EXPECT_EQ(world.Call(check).ResultCode, CheckCSVersionResultCode::MajorVersionOvertaken);

    SendCommentReviewRequest review;
    review.CommentReview = std::string(100000, 'x');
    EXPECT_EQ(world.CallRefused(review), SendCommentReviewResultCode::InvalidCommentReview);
    // Counted as the client's field counts them: 512 Korean characters are three times as many bytes.
    std::string korean;
    // Makes 513 characters of three UTF-8 bytes each, 1,539 bytes in all, which is one character
    // too many.
    for (int i = 0; i < 513; ++i)
        korean += "좋";
    review.CommentReview = korean;
    EXPECT_EQ(world.CallRefused(review), SendCommentReviewResultCode::InvalidCommentReview);
    // Dropping three bytes removes exactly one character. The 512 left are 1,536 bytes and are
    // accepted, so the limit is not counted in bytes.
    review.CommentReview = korean.substr(3);
    ASSERT_EQ(world.Call(review).ResultCode, SendCommentReviewResultCode::Success);
    // The accepted review marks the account, and from then on the same text is refused as already
    // given.
    EXPECT_TRUE(world.Client->UserGameData()->IsWriteReviewComment);
    EXPECT_EQ(world.CallRefused(review), SendCommentReviewResultCode::AlreadyCommentReview);
    EXPECT_EQ(world.CachedData(), world.StoredData());
}

}  // namespace
}  // namespace Server
