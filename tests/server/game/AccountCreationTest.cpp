// A peer made 2,000 guest accounts in 2.4 s, each a row of every ranking. One address makes a few at once, then one
// every few minutes, and a held one is told so and how long to wait; logging in to an account it has is never held.
#include <gtest/gtest.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"

namespace Server {
namespace {

using Code = CreateOrLoginAccountResultCode;

CreateOrLoginAccountResponse AnswerFrom(GameWorld& world, const std::string& address, const std::string& name) {
    CreateOrLoginAccountRequest request;
    request.AccountName = name;
    request.AccountSecret = "secret";
    const ServerAnswer answer =
        world.Game->Handle("POST", CreateOrLoginAccountRequest::Path, ToJsonText(request), address);
    return FromJsonText<CreateOrLoginAccountResponse>(answer.Body);
}

Code CreateFrom(GameWorld& world, const std::string& address, const std::string& name) {
    return AnswerFrom(world, address, name).ResultCode;
}

// Held, with the whole seconds left until the next may be made.
void ExpectHeldFor(GameWorld& world, const std::string& name, int seconds) {
    const CreateOrLoginAccountResponse answer = AnswerFrom(world, "10.0.0.7", name);
    EXPECT_EQ(answer.ResultCode, Code::CreationHeld) << name;
    EXPECT_EQ(answer.HeldSeconds, seconds) << name;
    EXPECT_FALSE(answer.AccountId) << name;
    EXPECT_TRUE(answer.AccessToken.empty()) << name;
}

TEST(AccountCreations, AnAddressMakesTenAtOnceThenOneEverySixMinutes) {
    GameWorld world;
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(CreateFrom(world, "10.0.0.7", Format("guest-{0}", i)), Code::Success_Created) << i;
    const std::size_t accounts = world.Game->Database().AccountIds().size();
    ExpectHeldFor(world, "one-too-many", 360);
    EXPECT_EQ(world.Game->Database().AccountIds().size(), accounts);
    // Its own accounts still let it in, and another address is not held.
    EXPECT_EQ(CreateFrom(world, "10.0.0.7", "guest-3"), Code::Success_LoggedIn);
    EXPECT_EQ(CreateFrom(world, "10.0.0.8", "elsewhere"), Code::Success_Created);

    world.Clock.Advance(TimeSpan::FromMinutes(5) + TimeSpan::FromSeconds(0.5));
    ExpectHeldFor(world, "too-soon", 60);
    world.Clock.Advance(TimeSpan::FromSeconds(59.5));
    EXPECT_EQ(CreateFrom(world, "10.0.0.7", "after-the-wait"), Code::Success_Created);
    ExpectHeldFor(world, "and-no-more", 360);
    // Hours later the address may make ten at once again, and no more.
    world.Clock.Advance(TimeSpan::FromHours(3));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(CreateFrom(world, "10.0.0.7", Format("later-{0}", i)), Code::Success_Created) << i;
    ExpectHeldFor(world, "later-too-many", 360);
}

TEST(AccountCreations, AClientInThisProcessIsNotHeld) {
    GameWorld world;
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(CreateFrom(world, "", Format("local-{0}", i)), Code::Success_Created) << i;
}

}  // namespace
}  // namespace Server
