// Requests that the server must refuse, and what it keeps of secrets and tokens.
#include <gmock/gmock.h>

#include "server/support/GameServerTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"

namespace Server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Two guests are started in turn on the same client, so each test begins with the client logged in
// as "second" while the id and token of "first" are kept for mixing into requests.
struct Refusals : testing::Test {
    Refusals() {
        world.StartGuest("first");
        // This has to be a copy taken now: after the next StartGuest the client reports the
        // session of "second".
        const SessionInfo first = *world.Client->SessionInfo();
        world.StartGuest("second");
        second = *world.Client->SessionInfo();
        firstId = first.AccountId;
        firstToken = first.AccessToken;
    }

    // Returns the body alone, so a test that cares about the HTTP status calls Handle itself.
    std::string Post(const std::string& path, const std::string& body) {
        return world.Game->Handle("POST", path, body).Body;
    }

    GameWorld world;
    SessionInfo second;
    std::int64_t firstId = 0;
    std::string firstToken;
};

TEST_F(Refusals, AForeignOrWrongSessionChangesNothing) {
    const std::string before = world.StoredData();
    // Starts with a comma and ends with the closing brace, because it is appended to a session
    // text that is left open; the two together make one JSON object.
    const std::string enter = R"(,"ChapterNumber":0,"MainChapterRewardMultiplier":1,"EnterChapterOption":1})";
    // In order: a real id with an invented token, each account's id with the other's token, and an
    // id sent as text with a null token.
    const std::string sessions[] = {
        R"({"AccountId":)" + std::to_string(second.AccountId) + R"(,"AccessToken":"wrong")",
        R"({"AccountId":)" + std::to_string(second.AccountId) + R"(,"AccessToken":")" + firstToken + "\"",
        R"({"AccountId":)" + std::to_string(firstId) + R"(,"AccessToken":")" + second.AccessToken + "\"",
        R"({"AccountId":"1","AccessToken":null)",
    };
    // Every case expects the identical body, code 1 and all else null, so the answer does not tell
    // which half of the session was wrong.
    for (const std::string& session : sessions)
        EXPECT_EQ(Post("api/Game/EnterChapter/", session + enter), R"({"ResultCode":1,"ResultStamina":null,)"
                                                                   R"("StaminaLastUsedAt":null,"StagePlayStatus":null,)"
                                                                   R"("CurrentStageNumber":null,)"
                                                                   R"("MainChapterRewardMultiplier":null,)"
                                                                   R"("UpdatedAchievements":null,)"
                                                                   R"("DailyEnterMainChapterCount":null})")
            << session;
    EXPECT_EQ(world.StoredData(), before);
}

TEST_F(Refusals, MalformedAndOversizedRequestsAreRejected) {
    // The session is valid, so the 400 and 413 cases below are refused for their bodies and not
    // for who sends them.
    const std::string session =
        R"({"AccountId":)" + std::to_string(second.AccountId) + R"(,"AccessToken":")" + second.AccessToken + "\"";
    const std::string before = world.StoredData();
    // 99999999999 is above 2147483647, the largest 32-bit int. The padding is 2 << 20 = 2097152
    // characters. The first 404 differs from the working path only by its missing final slash.
    const struct {
        std::string Path;
        std::string Body;
        int Status;
    } cases[] = {
        {"api/Game/EnterChapter/", "{", 400},
        {"api/Game/EnterChapter/", "[1,2]", 400},
        {"api/Game/EnterChapter/", session + R"(,"ChapterNumber":"zero"})", 400},
        {"api/Game/EnterChapter/", session + R"(,"ChapterNumber":99999999999})", 400},
        {"api/Game/EnterChapter/", session + R"(,"Pad":")" + std::string(2 << 20, 'x') + "\"}", 413},
        {"api/Game/EnterChapter", session + "}", 404},
        {"api/Game/NoSuchThing/", session + "}", 404},
    };
    // The body is cut to 80 characters in the message, since one case runs to over two million.
    for (const auto& c : cases)
        EXPECT_EQ(world.Game->Handle("POST", c.Path, c.Body).Status, c.Status) << c.Path << " " << c.Body.substr(0, 80);
    EXPECT_EQ(world.StoredData(), before);
}

TEST_F(Refusals, DevelopersOperationsNeedDevelopmentMode) {
    GameWorld live(":memory:", false);
    live.StartGuest();
    EXPECT_EQ(live.Game->Handle("POST", "api/Game/TEST_CalculateHarvestReward/", "{}").Status, 404);
    // The same request with the same empty body succeeds here, so the 404 above comes from the
    // mode alone.
    EXPECT_EQ(world.Game->Handle("POST", "api/Game/TEST_CalculateHarvestReward/", "{}").Status, 200);
}

TEST_F(Refusals, ALoginWithTheWrongSecretIsRefused) {
    const auto answer =
        world.Call(CreateOrLoginAccountRequest{.AccountName = "first", .AccountSecret = "not-the-secret"});
    EXPECT_EQ(answer.ResultCode, CreateOrLoginAccountResultCode::InvalidSecret);
    // The fixture left the client logged in, so this also requires that the failed login leaves no
    // earlier session in place.
    EXPECT_FALSE(world.Client->HasSession());
}

TEST_F(Refusals, NoSecretOrTokenIsLoggedOrStored) {
    // The prefix "secret-of-" catches the secret of either guest, whichever name follows it.
    for (const auto* log : {&world.ClientLog, &world.ServerLog})
        for (const std::string& line : log->Lines())
            EXPECT_THAT(line, AllOf(Not(HasSubstr(firstToken)), Not(HasSubstr("secret-of-"))));
    const auto account = world.Game->Database().FindAccountByName("first");
    ASSERT_TRUE(account);
    EXPECT_THAT(account->SecretHash, Not(HasSubstr("secret-of-first")));
    EXPECT_EQ(account->SecretHash.size(), 32u);
    // Searching by the token as the client holds it must find no account, even though that token
    // was issued to "first".
    EXPECT_FALSE(world.Game->Database().FindSessionAccount(firstToken));
}

}  // namespace
}  // namespace Server
