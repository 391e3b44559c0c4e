// Logins under guessing: wrong passwords are held back per account and per address, and the slow stretching of a
// secret takes no other player's turn.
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

TEST_F(Logins, FiveWrongPasswordsHoldTheAccountForASecondThenTwoAndARightOneClearsThem) {
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Try("wrong"), Code::InvalidSecret);
    // Held: the right password is refused too, from any address and by either login.
    EXPECT_EQ(Try("right"), Code::InvalidSecret);
    EXPECT_EQ(Try("right", "10.0.0.2"), Code::InvalidSecret);
    EXPECT_EQ(LogIn<CreateOrLoginAccountRequest>(*World.Game, "owner@example.com", "right", "10.0.0.2").ResultCode,
              CreateOrLoginAccountResultCode::InvalidSecret);
    EXPECT_EQ(Try("right", "10.0.0.1", "other@example.com"), Code::Success);
    World.Clock.Advance(TimeSpan::FromSeconds(0.9));
    EXPECT_EQ(Try("right"), Code::InvalidSecret);

    // The next wrong one doubles the hold.
    World.Clock.Advance(TimeSpan::FromSeconds(0.2));
    EXPECT_EQ(Try("wrong"), Code::InvalidSecret);
    World.Clock.Advance(TimeSpan::FromSeconds(1.9));
    EXPECT_EQ(Try("right"), Code::InvalidSecret);
    World.Clock.Advance(TimeSpan::FromSeconds(0.2));
    const LoginAccountResponse in = LogIn(*World.Game, "owner@example.com", "right", "10.0.0.1");
    EXPECT_EQ(in.ResultCode, Code::Success);
    EXPECT_TRUE(in.AccountId);

    // Cleared: five free failures again.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Try("wrong"), Code::InvalidSecret);
    EXPECT_EQ(Try("right"), Code::Success);
}

TEST_F(Logins, OneAddressTryingManyAccountsIsHeldBackWhileOthersGetIn) {
    for (int i = 0; i < 20; ++i) {
        const std::string name = "guessed" + std::to_string(i) + "@example.com";
        LogIn<CreateOrLoginAccountRequest>(*World.Game, name, "right", "10.0.0.5");
        EXPECT_EQ(Try("wrong", "10.0.0.9", name), Code::InvalidSecret);
    }
    EXPECT_EQ(Try("right", "10.0.0.9"), Code::InvalidSecret);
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
