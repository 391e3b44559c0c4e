/*
 * Drives the client's request pipeline against a scripted server and a manual clock, checking what
 * is sent, retried, answered locally and written into the cached account. A test usually logs in,
 * fills the server's script, makes a call and then pumps the dispatcher; a request that goes to
 * the server completes only during that pump, whereas a local answer arrives before the call
 * returns. The fixture's callbacks all write to the same counters and lists, so a test that runs
 * several rounds resets whatever it compares. The last test needs no client and checks a mapping
 * between result codes.
 */
#include "network/api/CSClient.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "base/Text.h"
#include "base/support/RecordingLogger.h"
#include "network/support/NetworkTesting.h"
#include "shared/protocols/AccountOperations.h"
#include "shared/protocols/ChapterOperations.h"
#include "shared/protocols/DefenceOperations.h"
#include "shared/protocols/EquipmentOperations.h"
#include "shared/protocols/EventOperations.h"
#include "shared/protocols/HarvestOperations.h"
#include "shared/protocols/HeroOperations.h"
#include "shared/protocols/OfferOperations.h"
#include "shared/protocols/RaidOperations.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/EvolutionRepositories.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"
#include "shared/static_data/stages/ConquestRewardStaticDataRepository.h"
#include "shared/support/SampleData.h"
#include "shared/user_data/EventStatusData.h"

namespace VexelClient {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers from a script, and fails with a transport error once the script is used up.
struct ScriptedServer final : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        // The address and body are recorded before the script is consulted, so an attempt that
        // finds no answer still counts. With an empty script, nine attempts leave nine entries in
        // Urls.
        Urls.push_back(request.Url.ToString());
        Bodies.push_back(request.Body);
        if (Answers.empty())
            throw HttpRequestException("connection refused");
        HttpResponse answer = Answers.front();
        Answers.erase(Answers.begin());
        co_return answer;
    }

    // Taken from the front, one per attempt, whichever request makes it. A follow-up read sent by
    // the client itself uses one up too, so a script lists its answers in the order of sending.
    std::vector<HttpResponse> Answers;
    std::vector<std::string> Urls;
    std::vector<std::string> Bodies;
};

struct Client : testing::Test {
    Client() { SampleData(); }

    // Sends a request with callbacks that only count and record. A completion means that an answer
    // was delivered, whatever its ResultCode; of an error, only the reason and the exception are
    // kept.
    template <class Request>
    void Call(Request request) {
        Api.Call(
            std::move(request), [this](typename Request::Response&) { ++Completions; },
            [this](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr error) {
                Errors.push_back(reason);
                LastError = error;
            },
            [this] {
                ++Waits;
                // Time spent in the wait callback counts against the delay before the next
                // attempt. With WaitLength at 0.25 s, a step of 1 s is recorded as a delay of 0.75
                // s.
                Clock.Advance(WaitLength);
                return CompletedTask();
            });
    }

    // The counterpart of Call for plain GETs of a full address. It passes no wait callback, so the
    // delays recorded for it are the whole steps of the schedule.
    template <class Answer>
    void Fetch(const std::string& url, std::function<void(Answer&)> onAnswer) {
        Api.ReserveGetRequest<Answer>(
            url, std::move(onAnswer),
            [this](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr error) {
                Errors.push_back(reason);
                LastError = error;
            },
            CSClient::MaintenanceRetryCount);
    }

    void Pump() {
        // Delays and waits complete at once, so a whole retry schedule runs by dispatching alone,
        // without sleeping. The fixed bound means that a job which never finishes shows up as a
        // failed expectation, not as an endless loop.
        for (int frame = 0; frame < 50; ++frame)
            Dispatcher.Dispatch();
    }

    // Sets account 42's session and lets a scripted read fill the cached account, whose highest
    // cleared chapter becomes 4. The answer is appended, so the script must be empty beforehand or
    // the read would take an older one. Afterwards the addresses, bodies and completions start
    // from zero, but Errors, Waits, Delays and the log keep what they held.
    void LogIn() {
        Api.SetSessionInfo(42, "guest", "token-42");
        Server.Answers.push_back({.Body = R"({"ResultCode":0,"UserGameData":{"ClearedHighestChapter":4}})"});
        ReadUserGameDataRequest read;
        Call(read);
        Pump();
        Server.Urls.clear();
        Server.Bodies.clear();
        Completions = 0;
    }

    // Moves only when Call's wait callback advances it. The Delay hook below records a length
    // without advancing, so outside those waits UtcNow stays the same for the whole test.
    ManualClock Clock{DateTime::Parse("2026-03-02T09:00:00Z")};
    RecordingLogger Log;
    ScriptedServer Server;
    std::vector<std::string> JobFailures;
    // Exceptions that escape a job end up here, apart from those given to onError, so a test can
    // tell the two routes apart.
    PassiveSequentialAsyncDispatcher Dispatcher{[this](std::exception_ptr error) {
        JobFailures.push_back(MessageOf(error));
        return true;
    }};
    std::vector<double> Delays;
    // Takes the addresses of the logger, dispatcher, server and clock, and its hook writes to
    // Delays. Members are built in order and destroyed in reverse, so all of these must stay
    // declared above it to exist before the client and outlive it.
    CSClient Api{{.RestServerUri = Uri("https://game.example/"),
                  .ApplicationVersion = "1.2.3",
                  .Logger = &Log,
                  .AsyncDispatcher = &Dispatcher,
                  .Transport = &Server,
                  .Clock = &Clock,
                  .Delay = [this](TimeSpan delay) {
                      Delays.push_back(delay.TotalSeconds());
                      return CompletedTask();
                  }}};
    int Completions = 0;
    int Waits = 0;
    TimeSpan WaitLength;
    std::vector<std::string> Errors;
    std::exception_ptr LastError;
};

TEST_F(Client, SendsEachOperationToItsOwnPathWithTheSessionStamped) {
    LogIn();
    // Both codes are refusals by the server, yet each counts below as a completion: an answer with
    // a non-zero code is delivered to the caller and not retried.
    Server.Answers = {{.Body = R"({"ResultCode":6})"}, {.Body = R"({"ResultCode":3})"}};
    EnterChapterRequest enter;
    // One past the highest cleared chapter, 4, and so the furthest that passes the client's own
    // check.
    enter.ChapterNumber = 5;
    Call(enter);
    // The session changes while the first request is still queued. Its body must nevertheless
    // carry account 42, which shows that the stamp is taken when the call is made and not when the
    // request is sent.
    Api.SetSessionInfo(7, "other", "token-7");  // the request keeps the stamp of its call
    Call(StartLimitedTimeIAPProductSaleRequest{});
    Pump();
    // Whole addresses are compared because the paths differ in their ending: the first operation
    // has a trailing slash and the second has none.
    EXPECT_THAT(Server.Urls, ElementsAre("https://game.example/api/Game/EnterChapter/",
                                         "https://game.example/api/Game/StartLimitedTimeIAPProductSale"));
    EXPECT_THAT(Server.Bodies[0], HasSubstr(R"("AccountId":42,"AccessToken":"token-42")"));
    EXPECT_THAT(Server.Bodies[1], HasSubstr(R"("AccountId":7)"));
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(Waits, 0);
}

TEST_F(Client, AnswersSomeChecksWithoutAsking) {
    // Comes before LogIn, while there is no session. The exception leaves Call directly, so
    // neither callback has run.
    EXPECT_THROW(Call(EnterChapterRequest{}), InvalidSessionException);
    LogIn();
    EnterChapterRequest tooFar;
    // With chapter 4 cleared, 5 is the next one and 6 skips a chapter, so the client answers by
    // itself. A chapter number that does not exist, such as the -3 below, is answered in the same
    // way.
    tooFar.ChapterNumber = 6;
    Call(tooFar);
    EXPECT_EQ(Completions, 1);  // before the call returned
    EnterChapterRequest unknown;
    unknown.ChapterNumber = -3;
    Call(unknown);
    EXPECT_EQ(Completions, 2);
    // Pumping before the check matters: a request that had been queued in spite of the local
    // answer would only now reach the server and show up in Urls.
    Pump();
    EXPECT_TRUE(Server.Urls.empty());
}

TEST_F(Client, RefusesAConquestRewardLocallyWithTheEmptyBundle) {
    LogIn();
    Api.UserGameData()->AcquiredConquestRewardIds = {ConquestRewardId::_1_1};
    // The first case holds only while the static data lacks this reward. Should the sample data
    // gain it, the test stops here with a clear cause instead of failing on the result code.
    ASSERT_EQ(StaticDataRepository::Instance().ConquestReward().FindConquestRewardData(ConquestRewardId::_199_3),
              nullptr);
    const std::pair<ConquestRewardId, AcquireConquestRewardResultCode> cases[] = {
        {ConquestRewardId::_199_3, AcquireConquestRewardResultCode::NotFoundConquestReward},
        {ConquestRewardId::_1_1, AcquireConquestRewardResultCode::AlreadyAcquired},
    };
    for (const auto& [id, code] : cases) {
        std::optional<AcquireConquestRewardResponse> answer;
        AcquireConquestRewardRequest request;
        request.ConquestRewardID = id;
        // Calls the client directly because the fixture's Call counts a response without keeping
        // it, and here its fields are compared.
        Api.Call(
            request, [&](AcquireConquestRewardResponse& response) { answer = response; },
            [this](std::string reason, std::string, std::string, std::int64_t, std::exception_ptr) {
                Errors.push_back(reason);
            },
            [] { return CompletedTask(); });
        // Checked before any pump, so the answer must have come during the call itself.
        ASSERT_TRUE(answer.has_value()) << ToNumber(id);
        EXPECT_EQ(answer->ResultCode, code) << ToNumber(id);
        EXPECT_EQ(answer->ConquestRewardId, id);
        EXPECT_EQ(answer->ConquestRewardItemWrapperId, "Invalid");
    }
    Pump();
    EXPECT_TRUE(Server.Urls.empty());
    EXPECT_TRUE(Errors.empty());
}

// The limit is 128 characters. In UTF-8 the Korean syllable takes three bytes, so 128 of them make
// 384 bytes and still pass, while 129 plain letters are refused at 129 bytes. An empty secret is
// refused as well.
TEST_F(Client, MeasuresANewSecretInCharactersNotBytes) {
    LogIn();
    const auto korean = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "가";
        return text;
    };
    const struct {
        std::string Secret;
        bool IsSent;
    } cases[] = {
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {korean(128), true},
        {korean(129), false},
        {"", false},
    };
    for (const auto& c : cases) {
        Server.Urls.clear();
        // Assigned afresh rather than appended: a secret refused locally leaves its answer unused,
        // and the next case must not inherit it.
        Server.Answers = {{.Body = R"({"ResultCode":2})"}};
        SetIdAndPasswordRequest request;
        request.NewAccountName = "pilot@example.com";
        request.NewAccountSecret = c.Secret;
        Call(request);
        Pump();
        EXPECT_EQ(!Server.Urls.empty(), c.IsSent) << c.Secret.size() << " bytes";
    }
}

TEST_F(Client, RetriesOnItsScheduleAndThenGivesUp) {
    LogIn();
    // Each wait uses up a quarter of a second of the delay that follows it. The steps of 1, 2, 4,
    // 8 and then 15 seconds therefore appear below as 0.75, 1.75, 3.75, 7.75 and 14.75.
    WaitLength = TimeSpan::FromSeconds(0.25);
    Call(GiveUpChapterRequest{});
    Pump();
    // LogIn has used up its only answer, so every attempt meets the transport error. Nine attempts
    // have eight gaps between them, hence eight waits and eight delays, while the message gives
    // the number of attempts.
    EXPECT_EQ(Server.Urls.size(), 9u);
    EXPECT_EQ(Waits, 8);
    EXPECT_THAT(Delays, ElementsAre(0.75, 1.75, 3.75, 7.75, 14.75, 14.75, 14.75, 14.75));
    EXPECT_THAT(Errors,
                ElementsAre("Failed to process request. RetryCount has exceeded. RequestURL[api/Game/GiveUpChapter/] "
                            "RetriedCount[9]"));
    EXPECT_EQ(MessageOf(LastError), "connection refused");
    EXPECT_EQ(Completions, 0);
    // Each retry's line names the failure by its type as written in the code.
    ASSERT_FALSE(Log.Lines(LogLevel::Error).empty());
    // The log line is written per failed attempt, whereas onError hears once, at the end; the
    // front line therefore belongs to the first attempt.
    EXPECT_THAT(Log.Lines(LogLevel::Error).front(),
                HasSubstr("RequestURL[api/Game/GiveUpChapter/] Exception: VexelClient::HttpRequestException: "
                          "connection refused"));
}

TEST_F(Client, RetriesEmptyAnswersSilentlyAndAWaitThatTookLongerIsNotAddedTo) {
    LogIn();
    // Longer than any step of the schedule, so nothing is left to wait for and the Delay hook is
    // not called at all, not even with zero or a negative length.
    WaitLength = TimeSpan::FromSeconds(20);
    // The last answer is that of the read of the whole account which follows a request answered on a retry; a
    // refused read leaves the cached copy as it is.
    Server.Answers = {{.Body = ""}, {.Body = "null"}, {.Body = R"({"ResultCode":0})"}, {.Body = R"({"ResultCode":1})"}};
    Call(GiveUpChapterRequest{});
    Pump();
    // The follow-up read takes the fourth answer but does not reach the caller's callback, so four
    // requests were sent and one completion is counted.
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Waits, 2);
    ASSERT_EQ(Server.Urls.size(), 4u);
    EXPECT_THAT(Server.Urls.back(), HasSubstr("api/Game/ReadUserGameData/"));
    EXPECT_TRUE(Delays.empty());
    // An empty or "null" body leads to a retry without an error line, unlike a transport error,
    // which is logged each time.
    EXPECT_TRUE(Log.Lines(LogLevel::Error).empty());
}

// Only a request answered on a retry is followed by a read of the whole account, and only once. A refused read leaves
// the player logged in and the copy as it was, where the ordinary read at start would empty both.
TEST_F(Client, ARequestAnsweredOnARetryIsFollowedByOneReadOfTheWholeAccount) {
    const HttpResponse lost{.Body = ""};
    const HttpResponse given{.Body = R"({"ResultCode":0})"};
    const HttpResponse read{.Body = R"({"ResultCode":0,"UserGameData":{"ClearedHighestChapter":9}})"};
    const HttpResponse refused{.Body = R"({"ResultCode":1})"};
    struct Case {
        const char* Name;
        std::vector<HttpResponse> Answers;
        bool SendsRead;
        int ChapterAfter;
    };
    const Case cases[] = {
        {"answered at once", {given}, false, 4},
        {"answered on a retry, read", {lost, given, read}, true, 9},
        {"answered on a retry, read refused", {lost, given, refused}, true, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Logs in again for each case, which puts the highest chapter back to 4 and the
        // completions to 0. The log is cleared separately, as LogIn leaves it alone and the
        // warnings are counted per case.
        LogIn();
        Log.Clear();
        Server.Answers = c.Answers;
        Call(GiveUpChapterRequest{});
        Pump();
        EXPECT_EQ(Completions, 1);
        // An empty script together with one address per answer proves that exactly the listed
        // requests were sent; a second follow-up read would add an address.
        EXPECT_TRUE(Server.Answers.empty());
        ASSERT_EQ(Server.Urls.size(), c.Answers.size());
        EXPECT_EQ(Server.Urls.back().find("api/Game/ReadUserGameData/") != std::string::npos, c.SendsRead);
        EXPECT_TRUE(Api.HasSession());
        ASSERT_NE(Api.UserGameData(), nullptr);
        EXPECT_EQ(Api.UserGameData()->ClearedHighestChapter, c.ChapterAfter);
        // Only the refused follow-up read leaves a warning. It is no error for the caller, whose
        // own request has already been answered.
        EXPECT_EQ(Log.Lines(LogLevel::Warn).size(), c.Answers.back().Body == refused.Body ? 1u : 0u);
        EXPECT_THAT(Errors, testing::IsEmpty());
    }

    // A read that itself needed a retry has already brought the whole account, so no further read
    // follows: one lost attempt and one answer make two addresses.
    SCOPED_TRACE("a read answered on a retry");
    LogIn();
    Server.Answers = {lost, read};
    Call(ReadUserGameDataRequest{});
    Pump();
    EXPECT_EQ(Server.Urls.size(), 2u);
    EXPECT_EQ(Api.UserGameData()->ClearedHighestChapter, 9);
}

// Gives "(none)" when the id is absent or is not a string. That text cannot match the pattern of
// 32 hex digits, so a missing id fails the test visibly instead of comparing equal between
// attempts.
std::string RequestIdIn(const std::string& body) {
    const JsonValue record = JsonValue::Parse(body);
    const JsonValue* id = record.Find("RequestId");
    return id && id->IsString() ? id->AsString() : std::string("(none)");
}

// A server that acted on a request whose answer was lost knows the attempts that follow by their id: every attempt of
// one request carries the same, and each request one of its own.
TEST_F(Client, EveryAttemptOfARequestCarriesItsIdAndNoOtherRequestShares) {
    LogIn();
    // The fourth request is the read of the whole account that follows a request answered on a retry.
    Server.Answers = {{.Body = ""},
                      {.Body = "{"},
                      {.Body = R"({"ResultCode":0})"},
                      {.Body = R"({"ResultCode":1})"},
                      {.Body = R"({"ResultCode":0})"}};
    Call(GiveUpChapterRequest{});
    Pump();
    Call(GiveUpChapterRequest{});
    Pump();
    // Bodies 0 to 2 are the attempts of the first request: an empty answer, a cut-off JSON text
    // and then a success. Body 3 is the follow-up read and body 4 the second request, which is
    // answered at once.
    ASSERT_EQ(Server.Bodies.size(), 5u);
    const std::string first = RequestIdIn(Server.Bodies[0]);
    EXPECT_THAT(first, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(RequestIdIn(Server.Bodies[1]), first);
    EXPECT_EQ(RequestIdIn(Server.Bodies[2]), first);
    EXPECT_NE(RequestIdIn(Server.Bodies[3]), first);
    EXPECT_NE(RequestIdIn(Server.Bodies[4]), first);
    EXPECT_NE(RequestIdIn(Server.Bodies[4]), RequestIdIn(Server.Bodies[3]));
    // The refused read in between has not cost the player the session, so the second request still
    // carries the same stamp.
    EXPECT_THAT(Server.Bodies[4], HasSubstr(R"("AccountId":42,"AccessToken":"token-42")"));
    EXPECT_EQ(Completions, 2);
}

// A notice that is JSON but not a notice counts as a failed attempt and is fetched again.
TEST_F(Client, RetriesAMaintenanceNoticeOfTheWrongShape) {
    const std::string url = "https://data.example/maintenance/maintenance_and_eng.json";
    std::vector<std::int64_t> notices;
    const auto read = [&] {
        Fetch<NoticeInformation>(url, [&](NoticeInformation& notice) { notices.push_back(notice.Id); });
        Pump();
    };

    // The body is valid JSON, but its Id is text where a number is expected. Reading it must
    // therefore fail within the attempt, or it would never be fetched again.
    Server.Answers.assign(7, {.Body = R"({"Id":"soon"})"});
    read();
    EXPECT_EQ(Server.Urls.size(), 7u);
    // Seven attempts have six gaps. The steps double from 1 to 16 seconds and end at 30, a
    // different schedule from that of the game requests, whose longest step is 15.
    EXPECT_THAT(Delays, ElementsAre(1, 2, 4, 8, 16, 30));
    // One line for each attempt, the last included, although no retry follows that one.
    EXPECT_EQ(Log.Lines(LogLevel::Error).size(), 7u);
    EXPECT_THAT(Log.Lines(LogLevel::Error).front(),
                HasSubstr("HttpRequestException while processing a request. Request might be retried after 1sec. "
                          "RequestURL[" +
                          url + "]"));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], HasSubstr("Failed to process request. RetryCount has exceeded. RequestURL[" + url +
                                     "] RetriedCount[7] Exception["));
    // Only requires some text between the brackets of Exception, so the wording of the reading
    // error can change without breaking the test.
    EXPECT_NE(Errors[0], "Failed to process request. RetryCount has exceeded. RequestURL[" + url +
                             "] RetriedCount[7] Exception[]");
    EXPECT_NE(LastError, nullptr);
    EXPECT_TRUE(notices.empty());

    Server.Urls.clear();
    Delays.clear();
    Errors.clear();
    // A list instead of an object is the other wrong shape. The Id of 0 that follows is a valid
    // notice and must be delivered, not taken for a missing one.
    Server.Answers = {{.Body = "[]"}, {.Body = R"({"Id":0})"}};
    read();
    EXPECT_THAT(notices, ElementsAre(0));
    EXPECT_THAT(Delays, ElementsAre(1));
    EXPECT_TRUE(Errors.empty());
}

// The account login's server list is read during each attempt too: a list of the wrong shape is fetched again
// rather than sent straight to onError.
TEST_F(Client, RetriesAServerListOfTheWrongShape) {
    const std::string url = "https://files.example/live/ServiceGroupList.json";
    std::vector<std::string> names;
    // The shape is wrong at two depths: first the list itself is a number, then a field inside a
    // group is text. Both count as failed attempts, so the third answer is the one delivered,
    // after delays of 1 and 2 seconds.
    Server.Answers = {{.Body = R"({"ServiceGroups":3})"},
                      {.Body = R"({"ServiceGroups":[{"ServiceNumber":"one"}]})"},
                      {.Body = R"({"ServiceGroups":[{"ServiceNumber":1,"ServiceName":"Aurora"}]})"}};
    Fetch<ServiceGroupList>(url, [&](ServiceGroupList& list) {
        for (const ServiceGroupInformation& group : list.ServiceGroups)
            names.push_back(group.ServiceName);
    });
    Pump();
    EXPECT_THAT(names, ElementsAre("Aurora"));
    EXPECT_EQ(Server.Urls.size(), 3u);
    EXPECT_THAT(Delays, ElementsAre(1, 2));
    EXPECT_EQ(Log.Lines(LogLevel::Error).size(), 2u);
    EXPECT_TRUE(Errors.empty());

    // Seven lists of the wrong shape use up the attempts, and onError then hears the last reading error.
    names.clear();
    Delays.clear();
    Server.Answers.assign(7, {.Body = "[]"});
    // The marker would land in names if the callback ever ran, so the empty check below proves
    // that no unreadable list was passed on.
    Fetch<ServiceGroupList>(url, [&](ServiceGroupList&) { names.push_back("?"); });
    Pump();
    EXPECT_TRUE(names.empty());
    EXPECT_THAT(Delays, ElementsAre(1, 2, 4, 8, 16, 30));
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], HasSubstr("RetriedCount[7] Exception["));
    EXPECT_NE(LastError, nullptr);
}

// A 500 answer is final: one address means no retry, and neither the completion nor onError runs.
// The exception leaves the job and reaches the dispatcher's handler, where JobFailures holds its
// message; the ErrorCode of 1 shows in it as LogicError.
TEST_F(Client, AnInternalServerErrorEndsTheJobWithoutCallbacks) {
    LogIn();
    Server.Answers = {{.StatusCode = HttpStatusCode::InternalServerError,
                       .Body = R"({"ErrorCode":1,"RequestInfo":"r","ErrorMessage":"m","ExceptionMessage":"x"})"}};
    Call(GiveUpChapterRequest{});
    Pump();
    EXPECT_EQ(Server.Urls.size(), 1u);
    EXPECT_EQ(Completions, 0);
    EXPECT_TRUE(Errors.empty());
    EXPECT_THAT(JobFailures, ElementsAre("InternalServerError From Request[r] [LogicError] [m] [x]"));
    EXPECT_EQ(Log.Lines(LogLevel::Error).size(), 2u);
}

TEST_F(Client, ASuccessThatLacksAValueReachesOnErrorWithWhatWasAppliedKept) {
    LogIn();
    // The answer reports success but has no StagePlayStatus. The handler writes Stamina before it
    // notices, so 3 stays in the cache although the caller hears an error: values are applied one
    // by one and are not rolled back.
    Server.Answers = {{.Body = R"({"ResultCode":0,"ResultStamina":3,"StaminaLastUsedAt":"2026-03-02T08:00:00Z"})"}};
    Call(EnterChapterRequest{});
    Pump();
    EXPECT_EQ(Completions, 0);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], HasSubstr("Error on processing response. Request[api/Game/EnterChapter/]"));
    EXPECT_THAT(Errors[0], HasSubstr("StagePlayStatus"));
    EXPECT_EQ(Api.UserGameData()->Stamina, 3);
    // A failure while applying an answer is not retried, since the server has already carried out
    // the request.
    EXPECT_EQ(Server.Urls.size(), 1u);
}

TEST_F(Client, ReadsTheRaidGiveUpsOwnSpellingOfItsCode) {
    LogIn();
    Api.UserGameData()->StagePlayStatus = StagePlayStatus::InRaidStage;
    // The key is spelt with a small c in this answer. The refusal comes first on purpose: if the
    // key were missed and the code taken as 0, the first call would already move the player out of
    // the raid.
    Server.Answers = {{.Body = R"({"Resultcode":2})"}, {.Body = R"({"Resultcode":0})"}};
    Call(GiveUpRaidRequest{});
    Pump();
    EXPECT_EQ(Api.UserGameData()->StagePlayStatus, StagePlayStatus::InRaidStage);
    Call(GiveUpRaidRequest{});
    Pump();
    EXPECT_EQ(Api.UserGameData()->StagePlayStatus, StagePlayStatus::NotInStage);
    EXPECT_THAT(Server.Urls,
                ElementsAre("https://game.example/api/Game/GiveUpRaid", "https://game.example/api/Game/GiveUpRaid"));
}

// The developers' twins clear the daily counters as of their test time, and the offer's twin takes the offer only.
TEST_F(Client, TestTwinsActAsOfTheirTestTime) {
    LogIn();
    // Three days after the fixture's clock, so a handler that used the clock instead of the
    // request's TestTime would store a visibly different date.
    const DateTime testTime = DateTime::Parse("2026-03-05T10:00:00Z");
    UserGameData& data = *Api.UserGameData();
    // A value that the purchase has no reason to touch. It must still be 7 afterwards, since the
    // answer brings gems and an empty item wrapper but no stamina.
    data.Stamina = 7;
    data.LimitedTimeIAPProductStatusesData.Set(LimitedTimeIAPProductId::WeekendGem,
                                               {.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::WeekendGem});
    Server.Answers = {
        {.Body = R"({"ResultCode":0,"ResultPaidGems":5,"ResultFreeGems":6,"AcquiredItemWrapper":{},)"
                 R"("UpdatedAchievements":[]})"},
        {.Body = R"({"ResultCode":0,"DailyRouletteStatusData":{},"ResultPaidGems":8,"ResultFreeGems":9,)"
                 R"("ResultGolds":10,"ResultSupplyBoxes":2,"UpdatedAchievements":[]})"},
    };

    TEST_PurchaseLimitedTimeIAPProductByGemRequest purchase;
    purchase.TargetLimitedTimeIAPProduct = LimitedTimeIAPProductId::WeekendGem;
    purchase.TestTime = testTime;
    Call(purchase);
    Pump();
    EXPECT_THAT(Errors, testing::IsEmpty());
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(data.FreeGem, 6);
    EXPECT_TRUE(data.LimitedTimeIAPProductStatusesData.At(LimitedTimeIAPProductId::WeekendGem).HasPurchased);
    EXPECT_EQ(data.Stamina, 7);
    EXPECT_EQ(data.Achievement.DailyAchievementsUpdatedAt, testTime);

    // The purchase has just stored the same test time. Resetting it makes the last check prove
    // that the spin writes the date by itself.
    data.Achievement.DailyAchievementsUpdatedAt = DateTime();
    TEST_SpinNormalRouletteRequest spin;
    spin.TestTime = testTime;
    Call(spin);
    Pump();
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(data.Gold, 10);
    EXPECT_EQ(data.Achievement.DailyAchievementsUpdatedAt, testTime);
}

// A successful attendance answer without a list is no failure: the lobby's automatic popups wait on it.
TEST_F(Client, AnAttendanceAnswerWithoutAListLeavesTheListEmpty) {
    LogIn();
    UserGameData& data = *Api.UserGameData();
    // Two entries are put in beforehand so that the emptying can be seen; with a list that was
    // empty from the start, a handler that skipped the null would pass too.
    data.AttendanceStatuses.resize(2);
    data.Achievement.DailyAchievementsUpdatedAt = DateTime();
    Server.Answers = {{.Body = R"({"ResultCode":0,"AttendanceStatuses":null,"UpdatedAchievements":[]})"}};
    Call(CheckAttendanceStatusesRequest{});
    Pump();
    EXPECT_THAT(Errors, testing::IsEmpty());
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(data.AttendanceStatuses.empty());
    // An ordinary request dates the daily counters by the client's clock, where the test twins use
    // the time they carry.
    EXPECT_EQ(data.Achievement.DailyAchievementsUpdatedAt, Clock.UtcNow());
}

TEST_F(Client, BeforeTheFirstReadTheDerivedValuesFallBackAndTheChapterFallbackIsNeverKept) {
    EXPECT_FALSE(Api.HasSession());
    EXPECT_EQ(Api.CachedAccountId(), -1);
    EXPECT_EQ(Api.AccountName(), "");
    EXPECT_EQ(Api.GuildRank(), -1);
    EXPECT_EQ(Api.GuildReputationLevel(), 0);

    // Works out the expected fallback independently, as the largest chapter number among the
    // implemented chapters and not the last one in the container's order.
    int highest = 0;
    for (const auto& [number, chapter] : StaticDataRepository::Instance().Chapters().ImplementedChapters())
        highest = std::max(highest, chapter.ChapterNumber);
    ASSERT_GT(highest, 1);
    EXPECT_EQ(Api.ServiceFinalChapterNumber(), highest);
    // Asked twice on purpose. Each call falls back and logs again, which gives two errors; had the
    // first result been kept, there would be only one.
    EXPECT_EQ(Api.ServiceFinalChapterNumber(), highest);
    EXPECT_EQ(Log.Errors().size(), 2u);  // every read before the first user-data read says so

    Api.SetSessionInfo(42, "guest", "token-42");
    // LogIn is not used because its answer has no final chapter number. Code 4 is not zero, yet
    // the 7 that comes with the account is taken, and from then on the fallback and its error are
    // gone.
    Server.Answers = {{.Body = R"({"ResultCode":4,"UserGameData":{},"ServiceFinalChapterNumber":7})"}};
    Call(ReadUserGameDataRequest{});
    Pump();
    Log.Clear();
    EXPECT_EQ(Api.ServiceFinalChapterNumber(), 7);
    EXPECT_TRUE(Log.Errors().empty());
}

// The totals of a finished chapter, with the first clear's boxes and a level-up's star candy and gold.
constexpr std::string_view FinishedChapterAnswer = R"({"ResultCode":0,"ClearedHighestChapter":5,"ResultAccountLevel":3,
    "ResultAccountExp":10,"ResultGold":100,"HighestStageTimeInSeconds":60,"ResultPaidGem":1,"ResultFreeGem":2,
    "ResultResurrectionCoin":3,"ResultStamina":4,"StaminaLastUsedAt":"2026-03-02T08:59:00Z","ResultNormalSupplyBoxes":5,
    "ResultRareSupplyBoxes":6,"ResultEquipmentTickets":{"Armor":1,"Gloves":2,"Shoes":3,"Necklace":4,"Ring":5},
    "ResultCharacterTickets":9,"ResultEventRouletteTickets":11,"ResultDailyAcquiredTickets":12,
    "FirstClearRewardData":{"FirstClearRewardEquipments":[EQUIPMENT],"ResultNormalSupplyBoxes":50,
    "ResultRareSupplyBoxes":60},"LevelUpRewardData":{"IncrementStarCandy":7,"IncrementGold":1000,"IncrementGem":99,
    "Equipments":[]},"UpdatedAchievements":[]})";

TEST_F(Client, AFinishedChapterTakesTheFirstClearsBoxesAndOfALevelUpOnlyItsStarCandy) {
    LogIn();
    // A reference to the client's own cached copy, so values set here are what the handlers start
    // from and later checks see what they wrote.
    UserGameData& data = *Api.UserGameData();
    data.StarCandy = 20;
    data.EquipmentElementWatch = 17;
    data.StageResurrectCount = 2;
    data.CurrentStageNumber = 5;
    // EQUIPMENT is a bare word within a JSON list and has to be replaced before the answer can be
    // read: by nothing for an empty list, or further down by one piece of equipment.
    Server.Answers = {{.Body = Replace(std::string(FinishedChapterAnswer), "EQUIPMENT", "")}};
    Call(FinishChapterRequest{});
    Pump();
    ASSERT_EQ(Completions, 1) << (Errors.empty() ? "" : Errors[0]);
    // The plain total of 5 is overwritten by the first clear's 50. These are totals and not
    // increments, so the result is neither 5 nor 55; the rare boxes go from 6 to 60 likewise.
    EXPECT_EQ(data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox), 50);
    EXPECT_EQ(data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox), 60);
    // Of the level-up only the star candy is added, 20 + 7 = 27. Gold stays at the total of 100
    // and not 1100, and the free gems at 2 and not 101.
    EXPECT_EQ(data.StarCandy, 27);
    EXPECT_EQ(data.Gold, 100);
    EXPECT_EQ(data.FreeGem, 2);
    EXPECT_EQ(data.EquipmentElementRing, 5);
    // The answer lists tickets for five kinds of equipment and none for watches, so the earlier 17
    // must survive.
    EXPECT_EQ(data.EquipmentElementWatch, 17);
    EXPECT_EQ(data.HeroElement, 9);
    EXPECT_EQ(data.CurrentStageNumber, -1);
    EXPECT_EQ(data.StageResurrectCount, 2);
    const auto& roulette = EventRouletteStatusDataExtension::Get(data.EventRouletteStatusDatas,
                                                                 EventRouletteId::LunarNewYear2026, Clock.UtcNow());
    EXPECT_EQ(roulette.Tickets, 11);
    EXPECT_EQ(roulette.DailyAcquiredTickets, 12);

    // A first-clear piece that is already held stops the handler there: the totals stay, the boxes do not follow.
    EquipmentData held{.InstanceId = EquipmentInstanceId::CreateNew()};
    data.Equipments.Add(held.InstanceId, held);
    // Boxes and gold are set to zero so that the second answer's writes can be seen again.
    // Afterwards gold is 100 and the boxes are 5, the plain total; the 50 of the first clear comes
    // later in the handler and is not reached.
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 0);
    data.Gold = 0;
    Server.Answers = {{.Body = Replace(std::string(FinishedChapterAnswer), "EQUIPMENT", ToJson(held).Dump())}};
    Call(FinishChapterRequest{});
    Pump();
    EXPECT_EQ(Completions, 1);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_THAT(Errors[0], HasSubstr("Error on processing response. Request[api/Game/FinishChapter/]"));
    EXPECT_EQ(data.Gold, 100);
    EXPECT_EQ(data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox), 5);
    // Still 27 and not 34: the level-up's star candy also lies beyond the point where the handler
    // stopped.
    EXPECT_EQ(data.StarCandy, 27);
}

TEST_F(Client, ADefencesLevelUpAddsItsBoxesGemsAndStaminaToTheTotals) {
    LogIn();
    UserGameData& data = *Api.UserGameData();
    data.PackageBoxKeys.Set(PackageBoxKey::NormalSupplyBox, 5);
    data.FreeGem = 10;
    data.Stamina = 20;
    data.EquipmentElementWatch = 17;
    // Carries no totals for boxes, gems or stamina, so the level-up's increments are added to what
    // is cached: 5 + 2 = 7 boxes, 10 + 3 = 13 gems and 20 + 4 = 24 stamina. Gold does have a
    // total, 100, and its increment of 1000 is left out.
    Server.Answers = {{.Body = R"({"ResultCode":0,"AccountLevelUpRewardData":{"IncrementGem":3,"IncrementStamina":4,
        "IncrementGold":1000,"NormalSupplyBoxes":2,"RareSupplyBoxes":2,"Equipments":[]},"ResultGold":100,
        "ResultEquipmentElements":{"Armor":1,"Gloves":2,"Shoes":3,"Necklace":4,"Ring":5},"ResultMainHeroElements":6,
        "ResultSubHeroElements":7,"ResultTemporarySpaceCoins":8,"ResultAccountLevel":9,"ResultAccountExp":10,
        "ClearedHighestDefenceNumber":2,"HighestDefenceTime":300,"SpecialDefenceAssignmentStatusData":{},
        "UpdatedAchievements":[]})"}};
    Call(FinishDefenceRequest{});
    Pump();
    ASSERT_EQ(Completions, 1) << (Errors.empty() ? "" : Errors[0]);
    EXPECT_EQ(data.PackageBoxKeys.GetOr(PackageBoxKey::NormalSupplyBox), 7);
    // No rare boxes were cached, so the addition starts from zero and gives 2.
    EXPECT_EQ(data.PackageBoxKeys.GetOr(PackageBoxKey::RareSupplyBox), 2);
    EXPECT_EQ(data.FreeGem, 13);
    EXPECT_EQ(data.Stamina, 24);
    EXPECT_EQ(data.Gold, 100);
    EXPECT_EQ(data.SubHeroElement, 7);
    EXPECT_EQ(data.EquipmentElementWatch, 17);
}

// A refused ordinary read still completes, but it empties the client: the account pointer becomes
// null and the cached id goes back to -1. Code that runs after a read must therefore check the
// pointer before using it.
TEST_F(Client, AFailedReadDropsTheCacheAndTheSession) {
    LogIn();
    Server.Answers = {{.Body = R"({"ResultCode":5,"SheetDataServiceInfoListUrl":"https://data.example/list"})"}};
    Call(ReadUserGameDataRequest{});
    Pump();
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Api.UserGameData(), nullptr);
    EXPECT_FALSE(Api.HasSession());
    EXPECT_EQ(Api.CachedAccountId(), -1);
}

// Within ten minutes of the last calculation the harvest is answered here, and so before any session is asked for.
TEST_F(Client, TheHarvestIsCalculatedAgainOnlyTenMinutesAfterTheLastTime) {
    LogIn();
    struct Case {
        TimeSpan SinceCalculation;
        TimeSpan OffsetToFuture;
        bool IsSent;
    };
    // The client answers locally while the elapsed time plus the offset is at least zero and below
    // 600 seconds. So 599 is local and exactly ten minutes is sent. A calculation time one second
    // in the future is sent too, and an offset counts just like time that has passed.
    const Case cases[] = {
        {TimeSpan::FromSeconds(-1), {}, true},   {{}, {}, false},
        {TimeSpan::FromSeconds(599), {}, false}, {TimeSpan::FromMinutes(10), {}, true},
        {{}, TimeSpan::FromMinutes(10), true},   {{}, TimeSpan::FromSeconds(599), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.SinceCalculation.TotalSeconds() << " s since, offset "
                                        << c.OffsetToFuture.TotalSeconds() << " s");
        Server.Urls.clear();
        Completions = 0;
        Api.UserGameData()->HarvestStatusData.CalculatedAt = Clock.UtcNow() - c.SinceCalculation;
        Server.Answers = {{.Body = R"({"ResultCode":3})"}};
        // A zero offset goes through the ordinary request and any other through the test twin, so
        // one table covers both.
        if (c.OffsetToFuture == TimeSpan()) {
            Call(CalculateHarvestRewardRequest{});
        } else {
            TEST_CalculateHarvestRewardRequest later;
            later.OffsetToFuture = c.OffsetToFuture;
            Call(later);
        }
        // Read before the pump, this separates the two routes: a local answer has already
        // completed, a sent one has not. After the pump both stand at one.
        EXPECT_EQ(Completions, c.IsSent ? 0 : 1);  // a local answer comes before the call returns
        Pump();
        EXPECT_EQ(Server.Urls.size(), c.IsSent ? 1u : 0u);
        EXPECT_EQ(Completions, 1);
    }

    // Clearing the session leaves the cached account in place, so the time check can still answer
    // locally. Once ten minutes have passed the request would have to be sent, and only then is
    // the absent session noticed.
    Api.ClearSessionInfo();
    Api.UserGameData()->HarvestStatusData.CalculatedAt = Clock.UtcNow();
    Call(CalculateHarvestRewardRequest{});
    EXPECT_EQ(Completions, 2);
    Api.UserGameData()->HarvestStatusData.CalculatedAt = Clock.UtcNow() - TimeSpan::FromMinutes(10);
    EXPECT_THROW(Call(CalculateHarvestRewardRequest{}), InvalidSessionException);
}

// A research that the server would refuse is refused here with the server's code, in the server's order, and the
// answer carries the requested id and nothing else; amounts equal to the price pass.
TEST_F(Client, ResearchIsRefusedHereInTheServersOrder) {
    ResearchSpecialEvolutionRequest unknown;
    unknown.ResearchSpecialEvolutionID = -5;
    EXPECT_THROW(Call(unknown), InvalidSessionException);  // the session comes before the look-up
    LogIn();
    const SpecialEvolutionStaticData& special =
        StaticDataRepository::Instance().SpecialEvolutions().SpecialEvolutionStaticDatas().begin()->second;
    const BasicEvolutionStaticData& basic =
        StaticDataRepository::Instance().BasicEvolutions().BasicEvolutionStaticDatas().begin()->second;
    // The cases subtract one from these numbers, so each must be large enough for the result to be
    // a plausible amount or level; with a price of zero, one less would be negative.
    ASSERT_GT(special.requiredGold, 0);
    ASSERT_GT(special.requiredSpecialDNA, 0);
    ASSERT_GT(special.learnLevel, 1);
    ASSERT_GT(basic.requiredGold, 0);
    UserGameData& data = *Api.UserGameData();

    using Code = ResearchSpecialEvolutionResultCode;
    struct Case {
        int Id;
        int Highest;
        int Level;
        std::int64_t Gold;
        std::int64_t Dna;
        std::optional<Code> Local;
    };
    const int id = special.specialEvolutionID;
    const int level = special.learnLevel;
    const std::int64_t gold = special.requiredGold;
    const std::int64_t dna = special.requiredSpecialDNA;
    // Where several conditions fail at once, the expected code shows which is checked first: the
    // level wins over missing gold and DNA, and gold over DNA. Highest must be exactly one below
    // the id, so both id, already researched, and id - 2, which skips a step, are invalid. The
    // last row has exactly the price and is sent.
    const Case cases[] = {
        {-5, id - 1, level, gold, dna, Code::NotFoundEvolution},
        {id, id, level, gold, dna, Code::InvalidEvolution},
        {id, id - 2, level, gold, dna, Code::InvalidEvolution},
        {id, id - 1, level - 1, 0, 0, Code::InsufficientAccountLevel},
        {id, id - 1, level, gold - 1, dna - 1, Code::InsufficientGold},
        {id, id - 1, level, gold, dna - 1, Code::InsufficientSpecialDNA},
        {id, id - 1, level, gold, dna, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.Id << ", highest " << c.Highest << ", level " << c.Level
                                        << ", gold " << c.Gold << ", dna " << c.Dna);
        Server.Urls.clear();
        data.HighestSpecialEvolutionID = c.Highest;
        data.AccountLevel = c.Level;
        data.Gold = c.Gold;
        data.SpecialDNA = c.Dna;
        Server.Answers = {{.Body = R"({"ResultCode":2,"HighestSpecialEvolutionID":0})"}};
        // Captured by reference and gone at the end of the round, so the pump has to run within
        // the same round for a sent request to find it still alive.
        std::optional<ResearchSpecialEvolutionResponse> answer;
        ResearchSpecialEvolutionRequest research;
        research.ResearchSpecialEvolutionID = c.Id;
        Api.Call(
            research, [&](ResearchSpecialEvolutionResponse& response) { answer = response; },
            [](std::string, std::string, std::string, std::int64_t, std::exception_ptr) {},
            [] { return CompletedTask(); });
        if (c.Local) {
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->ResultCode, *c.Local);
            EXPECT_EQ(answer->HighestSpecialEvolutionID, c.Id);
            EXPECT_FALSE(answer->ResultGold || answer->ResultSpecialDNA || answer->UpdatedAchievements);
        } else {
            // The request was sent, so nothing may have arrived before the pump.
            EXPECT_FALSE(answer);
        }
        Pump();
        EXPECT_EQ(Server.Urls.size(), c.Local ? 0u : 1u);
        // Holds for both routes: a local refusal takes nothing, and neither does the server's
        // refusal with code 2.
        EXPECT_EQ(data.Gold, c.Gold);
    }

    // The basic track asks the same, with its own numbering.
    data.HighestBasicEvolutionID = basic.basicEvolutionID - 1;
    data.AccountLevel = basic.learnLevel;
    data.Gold = basic.requiredGold - 1;
    std::vector<ResearchBasicEvolutionResultCode> codes;
    for (const int requested : {-5, basic.basicEvolutionID}) {
        ResearchBasicEvolutionRequest research;
        research.ResearchBasicEvolutionID = requested;
        Api.Call(
            research, [&](ResearchBasicEvolutionResponse& response) { codes.push_back(response.ResultCode); },
            [](std::string, std::string, std::string, std::int64_t, std::exception_ptr) {},
            [] { return CompletedTask(); });
    }
    // Compared without a pump, as both refusals are given during the calls.
    EXPECT_THAT(codes, ElementsAre(ResearchBasicEvolutionResultCode::NotFoundEvolution,
                                   ResearchBasicEvolutionResultCode::InsufficientGold));
    EXPECT_EQ(ToNumber(codes[0]), 6);
}

// Combining takes the spent pieces out before it stores the result, alchemy after it; a spent piece missing here is
// only reported by the combination.
TEST_F(Client, SpentEquipmentLeavesBeforeACombinedPieceIsStoredAndAfterAnAlchemisedOne) {
    LogIn();
    UserGameData& data = *Api.UserGameData();
    const EquipmentInstanceId target = EquipmentInstanceId::CreateNew();
    const EquipmentInstanceId source = EquipmentInstanceId::CreateNew();
    const EquipmentInstanceId missing = EquipmentInstanceId::CreateNew();
    const auto own = [&] {
        data.Equipments = {};
        data.Equipments.Set(target, {.InstanceId = target, .Level = 1});
        data.Equipments.Set(source, {.InstanceId = source, .Level = 1});
    };
    // The missing piece is named first, so the removals of target and source also show that the
    // client carries on after failing to find one. The target is both spent and, below, the id of
    // the result, which makes the order of removing and storing visible.
    const std::string ids =
        R"([")" + missing.ToString() + R"(",")" + target.ToString() + R"(",")" + source.ToString() + R"("])";
    const std::string result = R"({"InstanceId":")" + target.ToString() + R"(","Level":2})";
    // The common end of both answers, including the closing brace, so it has to come last when
    // they are put together.
    const std::string totals = R"("EquipmentSlot":0,"ResultEquipmentElements":4,"UpdatedAchievements":[]})";

    own();
    Server.Answers = {{.Body = R"({"ResultCode":0,"ResultEquipment":)" + result + R"(,"RemovedEquipments":)" + ids +
                               R"(,"ResultGold":7,"EquipmentMaterialsGrade":0,"ResultEquipmentMaterials":1,)" +
                               totals}};
    Call(CombineEquipmentRequest{});
    Pump();
    EXPECT_THAT(Errors, testing::IsEmpty());
    ASSERT_TRUE(data.Equipments.Contains(target));
    // Level 2 under the target's id means that the old piece was removed first and the result
    // stored afterwards. In the opposite order the removal would have taken the new piece away.
    EXPECT_EQ(data.Equipments.At(target).Level, 2);
    EXPECT_FALSE(data.Equipments.Contains(source));
    EXPECT_THAT(
        Log.Lines(LogLevel::Warn),
        ElementsAre(Format("강화재료 삭제에 실패하였습니다. 강화재료로 사용된 장비[{0}]를 UserGameData에서 찾을 "
                           "수 없습니다. 로직은 일단 진행합니다.",
                           missing.ToString())));

    // Restores both pieces at level 1, as the combination has used up the source. The log is
    // cleared too, because alchemy must leave no warning about the same missing id.
    own();
    Log.Clear();
    // The two answers name their fields differently: RemovedEquipmentIds and ResultGolds here,
    // RemovedEquipments and ResultGold for a combination.
    Server.Answers = {{.Body = R"({"ResultCode":0,"HasSucceeded":false,"ResultEquipment":)" + result +
                               R"(,"RemovedEquipmentIds":)" + ids + R"(,"ResultGolds":7,)" + totals}};
    Call(AlchemizeEquipmentRequest{});
    Pump();
    EXPECT_THAT(Errors, testing::IsEmpty());
    // The result was stored under this id and then removed along with the spent pieces, the
    // reverse of what the combination leaves behind.
    EXPECT_FALSE(data.Equipments.Contains(target));
    EXPECT_FALSE(data.Equipments.Contains(source));
    EXPECT_EQ(data.Gold, 7);
    EXPECT_EQ(data.EquipmentElementArmor, 4);
    EXPECT_THAT(Log.Lines(LogLevel::Warn), testing::IsEmpty());
}

}  // namespace
}  // namespace VexelClient

namespace Shared {
namespace {

TEST(ChallengeCodes, EnteringCodesBecomeTheFinishingCodeOfTheSameMeaning) {
    using Enter = EnterChapterChallengeResultCode;
    using Finish = FinishChapterChallengeResultCode;
    // An entering code without an equal among the finishing codes becomes SystemError. That covers
    // AlreadyChapterCleared and also a number outside the enum, such as -1, so the conversion has
    // a result for unknown codes as well.
    const std::pair<Enter, Finish> cases[] = {
        {Enter::Success, Finish::Success},
        {Enter::InvalidSession, Finish::InvalidSession},
        {Enter::SystemError, Finish::SystemError},
        {Enter::NotEligibleToChallenge, Finish::NotEligibleToChallenge},
        {Enter::InvalidChapterChallenge, Finish::InvalidChapterChallenge},
        {Enter::AlreadyChapterCleared, Finish::SystemError},
        {static_cast<Enter>(-1), Finish::SystemError},
    };
    for (const auto& [enter, finish] : cases)
        EXPECT_EQ(EnterChapterChallengeResultCodeExtension::ToFinishChapterChallengeResultCode(enter), finish)
            << ToNumber(enter);
}

}  // namespace
}  // namespace Shared
