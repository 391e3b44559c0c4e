// Logins under guessing: wrong passwords are held back per account at an address and per address, a guesser holds
// nobody but itself, and the slow stretching of a secret takes no other player's turn.
#include <gtest/gtest.h>

#include <thread>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"

namespace Server {
namespace {

using Code = LoginAccountResultCode;

// The result code of a login, sent from the address.
template <class Request = LoginAccountRequest>
auto LogIn(GameServer& game, const std::string& name, const std::string& secret, const std::string& address) {
    Request request;
    request.AccountName = name;
    request.AccountSecret = secret;
    const ServerAnswer answer = game.Handle("POST", Request::Path, ToJsonText(request), address);
    return FromJsonText<typename Request::Response>(answer.Body);
}

struct Logins : testing::Test {
    Logins() {
        for (const std::string name : {"owner@example.com", "other@example.com"})
            LogIn<CreateOrLoginAccountRequest>(*World.Game, name, "right", "10.0.0.1");
    }

    Code Try(const std::string& secret, const std::string& address = "10.0.0.1",
             const std::string& name = "owner@example.com") {
        return LogIn(*World.Game, name, secret, address).ResultCode;
    }

    GameWorld World;
};

TEST_F(Logins, FiveWrongPasswordsHoldTheGuessersAddressAtTheAccountAndTellItHowLong) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Try("wrong", "10.0.0.9"), Code::InvalidSecret);
    // Held: the right password is refused too, by either login, and the wait is told rather than a wrong password.
    const LoginAccountResponse held = LogIn(*World.Game, "owner@example.com", "right", "10.0.0.9");
    EXPECT_EQ(held.ResultCode, Code::Held);
    EXPECT_EQ(held.HeldSeconds, 1);
    EXPECT_FALSE(held.AccountId);
    const auto created = LogIn<CreateOrLoginAccountRequest>(*World.Game, "owner@example.com", "right", "10.0.0.9");
    EXPECT_EQ(created.ResultCode, CreateOrLoginAccountResultCode::Held);
    EXPECT_EQ(created.HeldSeconds, 1);
    // The owner is not held, from the address the account was made at or from a new one.
    EXPECT_EQ(Try("right", "10.0.0.1"), Code::Success);
    EXPECT_EQ(Try("right", "10.0.0.2"), Code::Success);
    World.Clock.Advance(TimeSpan::FromSeconds(0.9));
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Held);

    // The next wrong one doubles the hold.
    World.Clock.Advance(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(Try("wrong", "10.0.0.9"), Code::InvalidSecret);
    World.Clock.Advance(TimeSpan::FromSeconds(0.5));
    EXPECT_EQ(LogIn(*World.Game, "owner@example.com", "right", "10.0.0.9").HeldSeconds, 2);
    World.Clock.Advance(TimeSpan::FromSeconds(1.6));
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Success);

    // Cleared: five free failures again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Try("wrong", "10.0.0.9"), Code::InvalidSecret);
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Success);
}

TEST_F(Logins, TheOwnerGetsInEveryTimeWhileAGuesserPollsFromElsewhere) {
    int ownerIn = 0;
    for (int i = 0; i < 80; ++i) {
        for (int guess = 0; guess < 5; ++guess)
            Try("guess", "10.0.0.9");
        ownerIn += Try("right") == Code::Success;
        World.Clock.Advance(TimeSpan::FromSeconds(0.5));
    }
    EXPECT_EQ(ownerIn, 80);
}

TEST_F(Logins, OneAddressTryingManyAccountsIsHeldOnlyForAccountsThatNeverSignedInFromIt) {
    // A player who shares the guesser's address and has signed in from it before.
    LogIn<CreateOrLoginAccountRequest>(*World.Game, "neighbour@example.com", "theirs", "10.0.0.9");
    for (int i = 0; i < 20; ++i) {
        const std::string name = "guessed" + std::to_string(i) + "@example.com";
        // Each made from an address of its own, as one address makes only a few accounts.
        LogIn<CreateOrLoginAccountRequest>(*World.Game, name, "right", "10.1.0." + std::to_string(i));
        EXPECT_EQ(Try("wrong", "10.0.0.9", name), Code::InvalidSecret);
    }
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Held);
    EXPECT_EQ(Try("theirs", "10.0.0.9", "neighbour@example.com"), Code::Success);
    // One's own account does not open the way to the others.
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Held);
    EXPECT_EQ(Try("right", "10.0.0.10"), Code::Success);
    // A name of no account is answered as before, and counts for nothing.
    EXPECT_EQ(Try("right", "10.0.0.10", "nobody@example.com"), Code::InvalidAccountName);
    World.Clock.Advance(TimeSpan::FromSeconds(1.1));
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::Success);
}

TEST(LoginStretching, TakesNoTurnFromOtherPlayers) {
    Shared::SampleData();
    ManualClock clock(TestStart());
    // Slow enough that a player who had to wait for it would notice.
    GameServer game({.Clock = &clock, .Seed = 7, .SecretRounds = 1'500'000});
    LogIn<CreateOrLoginAccountRequest>(game, "owner@example.com", "right", "10.0.0.1");
    const auto player = LogIn<CreateOrLoginAccountRequest>(game, "player", "theirs", "10.0.0.2");
    CheckCSVersionRequest check;
    check.AccountId = player.AccountId.value_or(-1);
    check.AccessToken = player.AccessToken;
    check.ClientVersion = VersionManager::CSVersion;
    const std::string playersRequest = ToJsonText(check);

    using SteadyClock = std::chrono::steady_clock;
    std::atomic<bool> isDone = false;
    SteadyClock::duration loginTook{};
    std::jthread login([&] {
        const auto start = SteadyClock::now();
        EXPECT_EQ(LogIn(game, "owner@example.com", "wrong", "10.0.0.1").ResultCode, Code::InvalidSecret);
        loginTook = SteadyClock::now() - start;
        isDone = true;
    });
    SteadyClock::duration longestWait{};
    int answered = 0;
    while (!isDone) {
        const auto start = SteadyClock::now();
        EXPECT_EQ(game.Handle("POST", CheckCSVersionRequest::Path, playersRequest, "10.0.0.2").Status, 200);
        longestWait = std::max(longestWait, SteadyClock::now() - start);
        ++answered;
    }
    login.join();
    EXPECT_GT(answered, 3);
    EXPECT_LT(longestWait * 4, loginTook);
}

}  // namespace
}  // namespace Server
