// The client's transport against a real HTTP server, which only this layer links.
#include "network/api/CurlHttpTransport.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include "network/api/RESTClient.h"
#include "network/support/NetworkTesting.h"

namespace VexelClient {
namespace {

using testing::HasSubstr;

class Serving {
public:
    explicit Serving(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        _thread = std::jthread([&server] { server.listen_after_bind(); });
        WaitUntil([&] { return server.is_running(); });
    }
    ~Serving() { _server.stop(); }

    Uri Address(const std::string& scheme = "http") const {
        return Uri(scheme + "://127.0.0.1:" + std::to_string(_port));
    }

private:
    httplib::Server& _server;
    int _port;
    std::jthread _thread;
};

struct Curl : testing::Test {
    Curl() {
        const auto echo = [](const httplib::Request& request, httplib::Response& response) {
            response.status = 201;
            response.set_header("Location", "/made/1");
            response.body = request.method + " " + request.get_header_value("X-Mark") + " " + request.body;
        };
        Server.Get("/echo", echo).Post("/echo", echo).Put("/echo", echo).Delete("/echo", echo);
        Server.Get("/away", [](const auto&, auto& response) { response.set_redirect("/echo"); });
        Server.Get("/slow", [this](const auto&, auto&) {
            IsStalling = true;
            WaitUntil([this] { return MayAnswer.load(); });
        });
        Running.emplace(Server);
    }
    ~Curl() override { MayAnswer = true; }

    HttpRequest Get(const std::string& path) { return {.Url = Running->Address().Resolve(path)}; }

    std::string FailureOf(HttpRequest request, HttpLimits limits = {}) {
        CurlHttpTransport transport(limits);
        return ErrorOf<HttpRequestException>([&] { Loop.Await(transport.Send(request)); });
    }

    MainLoop Loop;
    std::atomic<bool> IsStalling = false, MayAnswer = false;
    httplib::Server Server;
    std::optional<Serving> Running;
};

TEST_F(Curl, CarriesEveryMethodWhileAnotherRequestStallsAndDoesNotWaitForItAtTheEnd) {
    std::optional<CurlHttpTransport> transport(std::in_place);
    const auto stalled = transport->Send(Get("slow"));
    WaitUntil([&] { return IsStalling.load(); });

    const std::string body(100'000, 'b');
    const std::pair<HttpMethod, std::string> cases[] = {{HttpMethod::Get, "GET m "},
                                                        {HttpMethod::Post, "POST m " + body},
                                                        {HttpMethod::Put, "PUT m " + body},
                                                        {HttpMethod::Delete, "DELETE m "}};
    for (const auto& [method, expected] : cases) {
        const HttpResponse response = Loop.Await(
            transport->Send({method, Get("echo").Url, {{"X-Mark", "m"}, {"Content-Type", "text/plain"}}, body}));
        EXPECT_EQ(response.StatusCode, HttpStatusCode::Created);
        EXPECT_TRUE(response.Body == expected) << response.Body.substr(0, 20);
    }
    RESTClient client(*transport, Running->Address());
    EXPECT_EQ(Loop.Run([&] { return client.Post("echo", 1); }), Get("made/1").Url);

    transport.reset();
    EXPECT_THROW(stalled.Result(), HttpRequestException);
}

TEST_F(Curl, FailsWhatIsSlowLargeOrInTheClear) {
    EXPECT_THAT(FailureOf(Get("slow"), {.RequestTimeout = TimeSpan::FromMilliseconds(50)}), HasSubstr("Timeout"));
    EXPECT_THAT(FailureOf(Get("echo"), {.MaxResponseBytes = 3}), HasSubstr("writing"));
    HttpRequest capped = Get("echo");
    capped.MaxResponseBytes = 3;  // a request may hold the answer below the transport's own limit
    EXPECT_THAT(FailureOf(capped), HasSubstr("writing"));
    EXPECT_THAT(FailureOf(Get("away")), HasSubstr("Unsupported protocol"));
    for (const char* url : {"http://game.example/", "http://127.0.0.1.game.example/", "http://127.0.0.1@game.example/",
                            "ftp://127.0.0.1/"})
        EXPECT_THAT(FailureOf({.Url = Uri(url)}), HasSubstr("Only HTTPS")) << url;
}

TEST_F(Curl, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer impostor(certificate.get(), key.get());
    const Serving serving(impostor);
    EXPECT_THAT(FailureOf({.Url = serving.Address("https")}), HasSubstr("self-signed certificate"));
}

}  // namespace
}  // namespace VexelClient
