// vexel-server against a peer that makes accounts by the thousand, clears chapters straight after entering them and
// claims times no stage lasts. Bounded in requests and time, and spoken to 127.0.0.1 only.
#include <gtest/gtest.h>

#include "base/JsonBinding.h"
#include "server/http/ServerProcess.h"
#include "server/support/RawConnection.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/RankingOperations.h"

namespace Server {
namespace {

using namespace Base;
using namespace Shared;
using namespace std::chrono_literals;

struct HostileScores : testing::Test {
    JsonValue Post(std::string_view path, const std::string& body) {
        RawConnection connection(Server.Port);
        connection.Send(RequestBytes("POST", path, body));
        // Long, as a busy machine may take many seconds over the server's first look at the rankings.
        const std::optional<RawAnswer> answer = connection.ReadAnswer(60s);
        EXPECT_TRUE(answer && answer->Status == 200) << path;
        return answer && answer->Status == 200 ? JsonValue::Parse(answer->Body) : JsonValue();
    }

    // The new account's session, or none when it was refused.
    std::optional<std::pair<std::int64_t, std::string>> Create(const std::string& name) {
        CreateOrLoginAccountRequest request;
        request.AccountName = name;
        request.AccountSecret = "secret";
        const JsonValue answer = Post(CreateOrLoginAccountRequest::Path, ToJsonText(request));
        if (!answer.IsObject() || answer.At("ResultCode").AsInt() != 0)
            return std::nullopt;
        return std::pair{answer.At("AccountId").AsLong(), answer.At("AccessToken").AsString()};
    }

    template <class Request>
    int Call(const std::pair<std::int64_t, std::string>& session, Request request) {
        request.AccountId = session.first;
        request.AccessToken = session.second;
        const JsonValue answer = Post(Request::Path, ToJsonText(request));
        return answer.IsObject() ? answer.At("ResultCode").AsInt() : -1;
    }

    const ScratchDatabase Scratch{"vexel-hostile-scores"};
    ServerProcess Server{Scratch.Path};
};

TEST_F(HostileScores, OneAddressMakesAFewAccountsAndTheRankingsAnswerAtOnce) {
    std::vector<std::pair<std::int64_t, std::string>> made;
    for (int i = 0; i < 40; ++i)
        if (auto session = Create(Format("flood-{0}", i)))
            made.push_back(*session);
    ASSERT_EQ(made.size(), 10u);

    // A server's first look at the rankings seeds its rivals once, which has nothing to do with the flood: another
    // of the accounts takes that look before the timed ones.
    ReadMyRankingRequest mine;
    mine.RetrievalCount = 15;
    EXPECT_EQ(Call(made.back(), mine), 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Call(made.front(), mine), 0);
    ReadRankingRequest page;
    page.StartRank = 0;
    page.EndRank = 99;
    EXPECT_EQ(Call(made.front(), page), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
}

TEST_F(HostileScores, AChapterClearedStraightAfterItsEntryOrPlayedForAgesIsRefused) {
    const auto session = Create("hurried");
    ASSERT_TRUE(session);
    EnterChapterRequest enter;
    enter.ChapterNumber = 0;
    enter.MainChapterRewardMultiplier = 1;
    enter.EnterChapterOption = EnterChapterOption::ForcePlay;
    ASSERT_EQ(Call(*session, enter), 0);
    for (const float played : {361.0f, 1e18f, 3.4e38f}) {
        FinishChapterRequest finish;
        finish.ChapterNumber = 0;
        finish.PlayResult = StagePlayResult::Cleared;
        finish.PlayedStageTime = played;
        EXPECT_EQ(Call(*session, finish), ToNumber(FinishChapterResultCode::SystemError)) << played;
    }
}

}  // namespace
}  // namespace Server
