// The client's one gateway to the game server: it holds the session and the player's cached data, and sends every
// operation through one call.
//
//     client.Call(EnterChapterRequest{...}, onCompleted, onError, waitBeforeRetry);
//
// A call stamps the session into a request that needs one (and throws InvalidSessionException without a session),
// may answer at once from the cache, and otherwise queues a job on the dispatcher that posts the request, retries
// failures (asking waitBeforeRetry first) and, on an answer, applies it to the cached data and then hands it to
// onCompleted, whatever its result code. When the attempts run out, or applying the answer fails, onError hears why.
// A session request that was answered only on a retry is followed by one read of the whole account: the server may
// have acted on an earlier attempt before a later request set the same totals, and the answer's amounts would then
// be counted twice in the cached copy.
// An answer with status 500 reaches neither callback: the job fails with an InternalServerErrorException, which the
// dispatcher's exception handler receives, and which the client root turns into the internal-error popup.
//
// Everything here runs on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "base/Clock.h"
#include "base/ILogger.h"
#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "network/api/RESTClient.h"
#include "network/api/RetryTimer.h"
#include "shared/protocols/InternalServerError.h"
#include "shared/protocols/Operations.h"
#include "shared/protocols/ServiceDocuments.h"

namespace VexelClient {

class CSClient;

// What this side of the wire does for one operation. The family files beside this one define them.
template <class Request>
struct OperationRules {
    using Response = typename Request::Response;

    JsonValue (*Encode)(const Request&);
    std::optional<Response> (*Decode)(const JsonValue&);
    // Answers at once, sending nothing, when it yields a response.
    std::optional<Response> (*Check)(const CSClient&, const Request&) = nullptr;
    bool ChecksBeforeSession = false;
    // Runs for every answer before onCompleted; it changes the cache on the codes it cares for.
    void (*Apply)(CSClient&, const Request&, Response&) = nullptr;
};

#define VEXEL_DECLARE_OPERATION_RULES(Request) const OperationRules<Shared::Request>& RulesOf(const Shared::Request*);
VEXEL_GAME_OPERATIONS(VEXEL_DECLARE_OPERATION_RULES)
#undef VEXEL_DECLARE_OPERATION_RULES

class CSClient {
public:
    // errorReason, url, appVersion, accountId, and the error, which is null when the failure had none.
    using ErrorResponseHandler = std::function<void(std::string errorReason, std::string url, std::string appVersion,
                                                    std::int64_t accountId, std::exception_ptr error)>;
    // Awaited before each retry; the standard one asks the player.
    using WaitBeforeRetry = std::function<Task<>()>;
    using DelayFunction = std::function<Task<>(TimeSpan)>;

    struct Settings {
        Uri RestServerUri;
        std::string ApplicationVersion;
        ILogger* Logger = nullptr;
        PassiveSequentialAsyncDispatcher* AsyncDispatcher = nullptr;
        IHttpTransport* Transport = nullptr;
        const IClock* Clock = nullptr;
        // Waits between attempts; the client's own timer when empty.
        DelayFunction Delay;
    };

    explicit CSClient(Settings settings);
    CSClient(const CSClient&) = delete;
    ~CSClient();

    void Dispose() { _restClient.Dispose(); }
    void ChangeRestServerAddress(Uri restServerUri) { _restClient.ChangeBaseAddress(std::move(restServerUri)); }

    void SetSessionInfo(std::int64_t accountId, std::string accountName, std::string accessToken);
    void ClearSessionInfo();

    PassiveSequentialAsyncDispatcher& AsyncDispatcher() const { return *_asyncDispatcher; }
    const Uri& BaseAddress() const { return _restClient.BaseAddress(); }
    const std::string& ApplicationVersion() const { return _applicationVersion; }
    const std::optional<Shared::SessionInfo>& SessionInfo() const { return _sessionInfo; }
    bool HasSession() const { return _sessionInfo.has_value(); }
    std::int64_t CachedAccountId() const { return _sessionInfo ? _sessionInfo->AccountId : -1; }
    std::string AccountName() const { return _sessionInfo ? _sessionInfo->AccountName : std::string(); }
    DateTime UtcNow() const { return _clock->UtcNow(); }
    ILogger& Logger() const { return *_logger; }

    // Null before the first successful read of the player's data.
    Shared::UserGameData* UserGameData() const { return _userGameData.get(); }
    const std::optional<PublicGuildInfo>& GuildInfo() const { return _guildInfo; }
    // 0 without a guild.
    int GuildReputationLevel() const;
    std::int64_t GuildRank() const { return _guildInfo ? _guildInfo->Rank : -1; }
    std::vector<SkillId> UserSkillDeck() const;
    int ServiceFinalChapterNumber() const;

    // The answer handlers of the read and the guild operations replace these.
    void ReplaceCache(std::unique_ptr<Shared::UserGameData> userGameData, std::optional<PublicGuildInfo> guildInfo,
                      std::optional<std::vector<SkillId>> seasonSkillDeck,
                      std::optional<int> serviceFinalChapterNumber);
    void SetGuildInfo(std::optional<PublicGuildInfo> guildInfo) { _guildInfo = std::move(guildInfo); }

    template <class Request>
    void Call(Request request, std::function<void(typename Request::Response&)> onCompleted,
              ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry) {
        const OperationRules<Request>& rules = RulesOf(static_cast<const Request*>(nullptr));
        if (rules.Check && rules.ChecksBeforeSession && Answer(rules, request, onCompleted))
            return;
        if constexpr (SessionRequest<Request>)
            InitializeSessionRequestOrThrow(request);
        if (rules.Check && !rules.ChecksBeforeSession && Answer(rules, request, onCompleted))
            return;
        auto sent = std::make_shared<const Request>(std::move(request));
        Decoder decode = [this, sent, &rules, onCompleted = std::move(onCompleted)](const JsonValue& json) -> Delivery {
            auto response = rules.Decode(json);
            if (!response)
                return {};
            auto kept = std::make_shared<typename Request::Response>(std::move(*response));
            return [this, sent, &rules, onCompleted, kept] {
                if (rules.Apply)
                    rules.Apply(*this, *sent, *kept);
                onCompleted(*kept);
            };
        };
        constexpr bool readsAgainAfterRetry =
            SessionRequest<Request> && !std::is_same_v<Request, Shared::ReadUserGameDataRequest>;
        ReserveRequest(
            std::string(Request::Path), [sent, &rules] { return rules.Encode(*sent); }, std::move(decode),
            std::move(onError), std::move(waitBeforeRetry), DefaultRetryCount, readsAgainAfterRetry);
    }

    // Credits the recovery e-mail address, when the account has one and it is not credited yet. Sends nothing
    // otherwise, and tells nobody of the answer.
    void UpdateRecoveryEmailAchievement(ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry);

    // Fetches a document by GET and reads it as an Answer, retrying after 1, 2, 4 ... up to 30 s. A document that
    // does not read as an Answer is a failed attempt like a failed transfer, so a half-written file on the host is
    // fetched again rather than reported at once.
    template <class Answer>
    void ReserveGetRequest(std::string url, std::function<void(Answer&)> onCompleted, ErrorResponseHandler onError,
                           int retryCount) {
        ReserveGetJob(
            std::move(url),
            [onCompleted = std::move(onCompleted)](const JsonValue& json) -> Delivery {
                auto answer = std::make_shared<Answer>(FromJson<Answer>(json));
                return [onCompleted, answer] { onCompleted(*answer); };
            },
            std::move(onError), retryCount);
    }

    // Requests posted and not yet answered or given up, those waiting to be tried again included.
    int RequestsUnderWay() const { return *_requestsUnderWay; }

    static constexpr int DefaultRetryCount = 9;
    static constexpr int MaintenanceRetryCount = 7;

private:
    // Runs the answer's handler and then onCompleted; empty when the answer held nothing.
    using Delivery = std::function<void()>;
    using Decoder = std::function<Delivery(const JsonValue&)>;

    template <class Request, class Completion>
    bool Answer(const OperationRules<Request>& rules, const Request& request, Completion& onCompleted) {
        auto answer = rules.Check(*this, request);
        if (answer)
            onCompleted(*answer);
        return answer.has_value();
    }

    void InitializeSessionRequestOrThrow(SessionRequestBase& request) const;
    void ReserveRequest(std::string url, std::function<JsonValue()> encode, Decoder decode,
                        ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry, int retryCount,
                        bool readsAgainAfterRetry);
    Task<> RunPostJob(std::string url, std::function<JsonValue()> encode, Decoder decode, ErrorResponseHandler onError,
                      WaitBeforeRetry waitBeforeRetry, int retryCount, bool readsAgainAfterRetry);
    // Replaces the cached copy with the server's on a successful read, and leaves it as it is otherwise.
    void ReadWholeAccountAgain(ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry);
    void ReserveGetJob(std::string url, Decoder decode, ErrorResponseHandler onError, int retryCount);
    Task<> RunGetJob(std::string url, Decoder decode, ErrorResponseHandler onError, int retryCount);
    void LogInternalServerError(const std::string& url, const InternalServerErrorException& error) const;

    ILogger* _logger;
    PassiveSequentialAsyncDispatcher* _asyncDispatcher;
    const IClock* _clock;
    std::unique_ptr<RetryTimer> _ownTimer;
    DelayFunction _delay;
    RESTClient _restClient;
    std::string _applicationVersion;
    std::optional<Shared::SessionInfo> _sessionInfo;
    std::unique_ptr<Shared::UserGameData> _userGameData;
    std::optional<PublicGuildInfo> _guildInfo;
    std::optional<std::vector<SkillId>> _seasonSkillDeck;
    std::optional<int> _serviceFinalChapterNumber;
    // Shared with the jobs, which the dispatcher may drop after this client has gone.
    std::shared_ptr<int> _requestsUnderWay = std::make_shared<int>(0);
};

}  // namespace VexelClient
