/*
 * Puts a fault-injecting transport in front of an in-memory server and compares what the caller
 * gets with what the server counted. The first test sets one fault rate to 1 and the others to 0,
 * so the outcome is certain; the second keeps the default rates and compares runs by seed. Both
 * rest on a fixed answer body, so a damaged answer shows as a changed string.
 */
#include <gtest/gtest.h>

#include "network/api/FaultyHttpTransport.h"

namespace VexelClient {
namespace {

struct Server : IHttpTransport {
    Task<HttpResponse> Send(HttpRequest) override {
        ++Received;
        co_return HttpResponse{.StatusCode = HttpStatusCode::OK, .Body = R"({"Gold":120,"Gem":3})", .Location = ""};
    }
    int Received = 0;
};

HttpRequest Ping() {
    return {
        .Method = HttpMethod::Post, .Url = Uri("http://127.0.0.1/local/api/Game/Ping/"), .Headers = {}, .Body = "{}"};
}

// Each fault on its own, every time: whether the server saw the request, and what the client gets.
TEST(FaultyHttpTransport, LosesDelaysAndGarblesAnswers) {
    const struct {
        const char* Name;
        NetworkFaults Faults;
        bool Reaches;
        bool Throws;
    } cases[] = {
        {"lost request", {.LostRequest = 1, .LostAnswer = 0, .LateAnswer = 0, .GarbledAnswer = 0}, false, true},
        {"lost answer", {.LostRequest = 0, .LostAnswer = 1, .LateAnswer = 0, .GarbledAnswer = 0}, true, true},
        {"late answer",
         {.LostRequest = 0,
          .LostAnswer = 0,
          .LateAnswer = 1,
          .GarbledAnswer = 0,
          .LongestDelay = std::chrono::milliseconds(5)},
         true,
         false},
        {"garbled answer", {.LostRequest = 0, .LostAnswer = 0, .LateAnswer = 0, .GarbledAnswer = 1}, true, false},
        {"no fault", {.LostRequest = 0, .LostAnswer = 0, .LateAnswer = 0, .GarbledAnswer = 0}, true, false},
    };
    for (const auto& c : cases) {
        Server server;
        NetworkFaults faults = c.Faults;
        faults.Seed = 11;
        FaultyHttpTransport transport(server, faults);
        for (int i = 0; i < 20; ++i) {
            Task<HttpResponse> answer = transport.Send(Ping());
            if (c.Throws) {
                // Send stands outside the check, so a fault has to surface from Result; an
                // exception thrown by Send itself would fail the test.
                EXPECT_THROW(answer.Result(), HttpRequestException) << c.Name;
                continue;
            }
            const HttpResponse response = answer.Result();
            const bool untouched =
                response.StatusCode == HttpStatusCode::OK && response.Body == R"({"Gold":120,"Gem":3})";
            // Compared both ways: a garbled answer has to differ from the one sent, and a late
            // answer has to arrive intact.
            EXPECT_EQ(untouched, c.Faults.GarbledAnswer == 0) << c.Name << ": " << response.Body;
        }
        EXPECT_EQ(server.Received, c.Reaches ? 20 : 0) << c.Name;
        // A late answer counts as a fault too, though the caller sees nothing wrong with it.
        EXPECT_EQ(transport.FaultCount(), std::string(c.Name) == "no fault" ? 0 : 20) << c.Name;
    }
}

// The same seed meets the same faults in the same order, and the default mix lets most requests through.
TEST(FaultyHttpTransport, FaultsFollowTheSeed) {
    const auto faultsOf = [](std::uint64_t seed) {
        Server server;
        // A longest delay of zero keeps the 200 requests from waiting on late answers.
        FaultyHttpTransport transport(server, {.Seed = seed, .LongestDelay = std::chrono::milliseconds(0)});
        std::string seen;
        for (int i = 0; i < 200; ++i) {
            try {
                seen += transport.Send(Ping()).Result().Body == R"({"Gold":120,"Gem":3})" ? '.' : 'g';
            } catch (const HttpRequestException&) {
                seen += 'x';
            }
        }
        // Late answers look like '.' in the string, so the count is compared as well.
        return std::pair{seen, transport.FaultCount()};
    };
    EXPECT_EQ(faultsOf(5), faultsOf(5));
    EXPECT_NE(faultsOf(5).first, faultsOf(6).first);
    const int faults = faultsOf(5).second;
    // Of 200 requests, 21 to 79 may meet a fault, roughly 10 to 40 percent.
    EXPECT_GT(faults, 20);
    EXPECT_LT(faults, 80);
}

}  // namespace
}  // namespace VexelClient
