/*
 * Checks how the REST client forms requests and turns answers into values or exceptions, then how
 * background tasks and the console logger treat failures. The fixture is itself the client's
 * transport: it records the requests and replies with Answer, which stays set until the next Ask.
 */
#include <gmock/gmock.h>

#include "network/api/AsyncTaskProcessor.h"
#include "network/api/RESTClient.h"
#include "network/support/NetworkTesting.h"
#include "shared/protocols/InternalServerError.h"

namespace VexelClient {
namespace {

struct Ping {
    int64_t Number = 0;
    VEXEL_FIELDS(Number)
};

struct Rest : testing::Test, IHttpTransport {
    Task<HttpResponse> Send(HttpRequest request) override {
        Requests.push_back(std::move(request));
        co_return Answer;
    }

    std::optional<Ping> Ask(int status, std::string body) {
        Answer = {static_cast<HttpStatusCode>(status), std::move(body)};
        return Client.Request<Ping>("api/Game/Ping/", Ping{7}).Result();
    }

    std::vector<HttpRequest> Requests;
    HttpResponse Answer;
    // Declared last, so the list and the answer that the transport part of the fixture uses exist
    // before the client does.
    RESTClient Client{*this, Uri("https://game.example/one/")};
};

TEST_F(Rest, PostsCompactJsonUnderTheBaseAddress) {
    // 2^53 + 1 does not fit a double, which would round it to 9007199254740992, so the number has
    // to be read as an integer.
    EXPECT_EQ(Ask(200, R"({"Number":9007199254740993,"Other":1})")->Number, 9007199254740993);
    EXPECT_EQ(Requests[0].Method, HttpMethod::Post);
    EXPECT_EQ(Requests[0].Body, R"({"Number":7})");
    EXPECT_THAT(Requests[0].Headers,
                testing::ElementsAre(testing::Pair("Accept", "application/json"),
                                     testing::Pair("Content-Type", "application/json; charset=utf-8")));
    EXPECT_FALSE(Ask(200, ""));
    Client.ChangeBaseAddress(Uri("http://127.0.0.1:81"));
    EXPECT_FALSE(Ask(200, "null"));
    // The task is dropped without waiting, yet its request is expected in Requests below, so the
    // call has to send before it returns.
    Client.Get<Ping>("https://notice.example/en.json");

    EXPECT_EQ(Requests[0].Url.ToString(), "https://game.example/one/api/Game/Ping/");
    EXPECT_EQ(Requests[2].Url.ToString(), "http://127.0.0.1:81/api/Game/Ping/");
    EXPECT_EQ(Requests[3].Url.ToString(), "https://notice.example/en.json");
}

TEST_F(Rest, TellsTheKindsOfFailureApart) {
    EXPECT_EQ(ErrorOf<HttpRequestException>([&] { Ask(404, "gone"); }),
              "Request is not Success. StatusCode[NotFound] ErrorMessage:[gone]");
    EXPECT_EQ(ErrorOf<HttpRequestException>([&] { Ask(599, ""); }),
              "Request is not Success. StatusCode[599] ErrorMessage:[]");
    EXPECT_EQ(ErrorOf<InternalServerErrorException>(
                  [&] { Ask(500, R"({"ErrorCode":2,"RequestInfo":"r","ErrorMessage":"m","ExceptionMessage":null})"); }),
              "InternalServerError From Request[r] [DBError] [m] []");
    // Answer still holds the 500 record from above: Get and Put throw the plain HTTP error, while
    // Delete hands back the status.
    EXPECT_THROW(Client.Get<Ping>("x").Result(), HttpRequestException);
    EXPECT_THROW(Client.Put("x", {}).Result(), HttpRequestException);
    EXPECT_EQ(Client.Delete("x").Result(), HttpStatusCode::InternalServerError);
    // An empty or null body means "no value" at 200, but at 500 it fails as an unreadable error
    // record.
    for (const char* notARecord : {"", "null", "<html>", R"({"message":"proxy"})"})
        EXPECT_THROW(Ask(500, notARecord), JsonException) << notARecord;
    EXPECT_THROW(Ask(200, "{"), JsonException);
}

TEST(AsyncTaskProcessor, AbsorbsFailuresUntilItHasAHandler) {
    AsyncTaskProcessor processor;
    // co_return makes this a coroutine, so the exception ends up in the task instead of leaving
    // the call.
    const auto failing = []() -> Task<> { co_return throw DataErrorException("boom"); };
    processor.Reserve(failing);
    processor.ProcessOneFrame();

    std::string heard;
    // Set on the shared instance, yet failures of the local processor are expected to reach it.
    AsyncTaskProcessor::Instance().Initialize([&](std::exception_ptr error) {
        heard += MessageOf(error);
        return true;
    });
    processor.Reserve([&] { heard += "plain "; });
    processor.Reserve(failing);
    processor.ProcessOneFrame();
    EXPECT_EQ(heard, "plain boom");
}

TEST(DefaultConsoleLogger, WritesTheBareMessage) {
    testing::internal::CaptureStdout();
    DefaultConsoleLogger().Error("x", DataErrorException("cause"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "x\n");
}

}  // namespace
}  // namespace VexelClient
