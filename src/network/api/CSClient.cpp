/*
 * Sends the client's requests as retried coroutine jobs and keeps the session and cached account
 * data that they use. A caller's request is queued on the dispatcher as an encode and a decode
 * function, and the job loops until one attempt yields a decoded answer. Decoding gives back a
 * function, which the job runs outside the retried part, so a failing handler is reported and does
 * not send the request again. POST and GET have separate loops, because only a POST asks before a
 * retry, carries a request id and may be followed by a fresh read of the account.
 */
#include "network/api/CSClient.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "base/Digest.h"
#include "base/Format.h"
#include "shared/game_logic/AccountLogic.h"
#include "shared/protocols/InternalServerError.h"
#include "shared/protocols/RequestId.h"
#include "shared/static_data/GameConstants.h"
#include "shared/static_data/StaticDataErrors.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/heroes/SkillStaticDataRepository.h"
#include "shared/static_data/social/GuildStaticDataRepository.h"
#include "shared/static_data/stages/ChapterStaticDataRepository.h"

namespace VexelClient {
namespace {

constexpr TimeSpan FirstRetryWait = TimeSpan::FromSeconds(1);
// With nine attempts the waits double from the first and then stay here: 1, 2, 4, 8, 15, 15, 15
// and 15 seconds, 75 in all.
constexpr TimeSpan LongestPostRetryWait = TimeSpan::FromSeconds(15);
// A GET doubles on up to this limit, so seven attempts wait 1, 2, 4, 8, 16 and 30 seconds between
// them.
constexpr double LongestGetRetryWaitSeconds = 30;

// The error's type, message and where it came from, as far as this program knows them.
std::string FullText(const std::exception& error) {
    // Through a reference to a polymorphic type, typeid names the type that was thrown and not the
    // base it was caught as.
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangled name is allocated with malloc, so it must be released with free, not delete.
    // On failure the pointer is null and the mangled name is printed.
    const std::unique_ptr<char, decltype(&std::free)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                               &std::free);
    return Format("{0}: {1}", status == 0 && readable ? readable.get() : mangled, error.what());
}

// Counts a request under way for as long as its job is kept: until it has ended, or been dropped unfinished.
class RequestUnderWay {
public:
    explicit RequestUnderWay(std::shared_ptr<int> count) : _count(std::move(count)) { ++*_count; }
    // A default copy would skip the increment but still decrement when destroyed, which would
    // leave the count too low.
    RequestUnderWay(const RequestUnderWay&) = delete;
    ~RequestUnderWay() { --*_count; }

private:
    std::shared_ptr<int> _count;
};

// Cuts the fraction off, so 1.9 becomes 1. The result goes only into log text, never into a wait.
int WholeSeconds(double seconds) {
    return static_cast<int>(seconds);
}

// Drawn afresh for each request, from the secure source rather than the game's own, so that no two launches share one
// and the game's draws stay as the seed makes them.
std::string NewRequestId() {
    return ToHex(SecureRandomBytes(16));
}

// The record as it goes out, with the request's id: the same at every attempt.
JsonValue WithRequestId(JsonValue record, const std::string& requestId) {
    record.Set(Shared::RequestIdMember, requestId);
    return record;
}

}  // namespace

CSClient::CSClient(Settings settings)
    : _logger(settings.Logger),
      _asyncDispatcher(settings.AsyncDispatcher),
      _clock(settings.Clock),
      _delay(std::move(settings.Delay)),
      _restClient(*settings.Transport, std::move(settings.RestServerUri)),
      _applicationVersion(std::move(settings.ApplicationVersion)) {
    if (!_logger || !_asyncDispatcher || !_clock || !settings.Transport)
        throw ArgumentException("The API client needs a logger, a dispatcher, a clock and a transport.");
    if (!_delay) {
        // The bound delay holds a plain pointer to the timer, so the timer has to live as long as
        // _delay. It is declared before _delay in the class and is therefore destroyed after it.
        _ownTimer = std::make_unique<RetryTimer>();
        _delay = std::bind_front(&RetryTimer::Delay, _ownTimer.get());
    }
}

CSClient::~CSClient() = default;

// The log line comes first because the name is moved from on the next one. The access token is
// left out of the log.
void CSClient::SetSessionInfo(std::int64_t accountId, std::string accountName, std::string accessToken) {
    _logger->Info(Format("세션 설정됨 AccountId[{0}] [{1}]", accountId, accountName));
    _sessionInfo = Shared::SessionInfo{accountId, std::move(accountName), std::move(accessToken)};
}

// Ends the session only. The cached player, guild and deck data stay until they are replaced,
// while CachedAccountId falls back to -1 at once.
void CSClient::ClearSessionInfo() {
    _logger->Info("세션이 종료 됨");
    _sessionInfo.reset();
}

// The level is worked out from the guild's points through the static data at each call, so it
// follows any change of the guild info.
int CSClient::GuildReputationLevel() const {
    if (!_guildInfo)
        return 0;
    return StaticDataRepository::Instance()
        .Guilds()
        .GetReputationLevelAndRemainingPoint(_guildInfo->ReputationPoint)
        .first;
}

std::vector<SkillId> CSClient::UserSkillDeck() const {
    // Before the player's data has been read, -1 stands for the highest cleared chapter.
    const int clearedHighestChapter = _userGameData ? _userGameData->ClearedHighestChapter : -1;
    const auto& skills = StaticDataRepository::Instance().Skills();
    if (_seasonSkillDeck)
        return skills.GetUserSkillDeck(*_seasonSkillDeck, clearedHighestChapter);
    return skills.GetUserSkillDeck(GameConstants::SKILLDECK_DEFAULT_SEASON_SKILLDECK, clearedHighestChapter);
}

// Until a read has supplied the number, each call logs an error and works out a substitute from
// the static data. The substitute is not stored, so a later read still takes effect.
int CSClient::ServiceFinalChapterNumber() const {
    if (_serviceFinalChapterNumber)
        return *_serviceFinalChapterNumber;
    _logger->Error(
        "_serviceFinalChapterNumber가 초기화 되기 전에 사용되었습니다. CSClient.ReadUserGameData()를 호출하여 "
        "초기화해주세요. 우선, 정적데이터에 존재하는 챕터를 모두 사용하는 것을 가정하고 로직을 진행시킵니다.");
    int highest = 1;
    bool any = false;
    for (const auto& [number, chapter] : StaticDataRepository::Instance().Chapters().ImplementedChapters()) {
        // The first chapter replaces the starting 1 whatever its number, and later ones only raise
        // it: 3, 7, 5 gives 7. The 1 is returned only when there are no chapters.
        highest = any ? std::max(highest, chapter.ChapterNumber) : chapter.ChapterNumber;
        any = true;
    }
    return highest;
}

// Replaces all four parts together, so an empty argument clears its part. A null userGameData
// destroys the cached object, and pointers obtained from UserGameData() end with it.
void CSClient::ReplaceCache(std::unique_ptr<Shared::UserGameData> userGameData,
                            std::optional<PublicGuildInfo> guildInfo,
                            std::optional<std::vector<SkillId>> seasonSkillDeck,
                            std::optional<int> serviceFinalChapterNumber) {
    // Screens may hold the cached object, so a new read is assigned into it.
    if (_userGameData && userGameData)
        *_userGameData = std::move(*userGameData);
    else
        _userGameData = std::move(userGameData);
    _guildInfo = std::move(guildInfo);
    _seasonSkillDeck = std::move(seasonSkillDeck);
    _serviceFinalChapterNumber = serviceFinalChapterNumber;
}

// Call runs this before anything is queued, so the exception goes straight to its caller and not
// to onError.
void CSClient::InitializeSessionRequestOrThrow(SessionRequestBase& request) const {
    if (!_sessionInfo)
        throw InvalidSessionException("로그인 안 된 상태에서 ReadUserGameData호출 됨. 실패.");
    request.SetSessionInfo(*_sessionInfo);
}

void CSClient::UpdateRecoveryEmailAchievement(ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry) {
    const std::string accountName = AccountName();
    if (!AccountLogic::IsValidAccountName(accountName) || !_userGameData)
        return;
    // The player's data was checked for null above, since this reads from it. An amount of 1 or
    // more means the address is already credited.
    if (AchievementExtension::GetAchievedAmountOrDefaultValue(_userGameData->Achievement.LifetimeAchievements,
                                                              AchievementId::RecoveryEmail) >= 1)
        return;
    UpdateRecoveryEmailAchievementRequest request;
    request.RecoveryEmail = accountName;
    Call(
        std::move(request), [](UpdateRecoveryEmailAchievementResponse&) {}, std::move(onError),
        std::move(waitBeforeRetry));
}

void CSClient::ReserveRequest(std::string url, std::function<JsonValue()> encode, Decoder decode,
                              ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry, int retryCount,
                              bool readsAgainAfterRetry) {
    // The counter object is created here, so a request counts from the moment it is queued, before
    // its first attempt. It sits behind a shared pointer because it cannot be copied itself, and
    // copies of the job then still count once. The job uses this client through a plain pointer,
    // so it may run only while the client lives.
    _asyncDispatcher->RunOrReserveAsyncJob(
        [this, url = std::move(url), encode = std::move(encode), decode = std::move(decode),
         onError = std::move(onError), waitBeforeRetry = std::move(waitBeforeRetry), retryCount, readsAgainAfterRetry,
         underWay = std::make_shared<const RequestUnderWay>(_requestsUnderWay)] {
            return RunPostJob(url, encode, decode, onError, waitBeforeRetry, retryCount, readsAgainAfterRetry);
        });
}

void CSClient::ReadWholeAccountAgain(ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry) {
    // The handler that has just run may have ended the session, in which case there is no account
    // left to read.
    if (!_sessionInfo)
        return;
    using Shared::ReadUserGameDataRequest;
    using Shared::ReadUserGameDataResultCode;
    auto sent = std::make_shared<ReadUserGameDataRequest>();
    sent->SetSessionInfo(*_sessionInfo);
    sent->ClientVersion = VersionManager::CSVersion;
    sent->SheetDataVersionNumber = StaticDataRepository::Instance().VersionNumber();
    const OperationRules<ReadUserGameDataRequest>& rules =
        RulesOf(static_cast<const ReadUserGameDataRequest*>(nullptr));
    // An empty result from Decode becomes an empty Delivery, which RunPostJob treats as a failed
    // attempt.
    Decoder decode = [this, sent, &rules](const JsonValue& json) -> Delivery {
        auto response = rules.Decode(json);
        if (!response)
            return {};
        // A std::function must be copyable, so the response is kept behind a shared pointer rather
        // than captured by value.
        auto kept = std::make_shared<Shared::ReadUserGameDataResponse>(std::move(*response));
        return [this, sent, &rules, kept] {
            // A version question is for the next start to settle; this read only brings the copy up to date.
            if (kept->UserGameData && (kept->ResultCode == ReadUserGameDataResultCode::Success ||
                                       kept->ResultCode == ReadUserGameDataResultCode::Success_MinorVersionMismatch))
                rules.Apply(*this, *sent, *kept);
            else
                _logger->Warn("ReadUserGameData after a retried request: " + std::string(EnumName(kept->ResultCode)));
        };
    };
    // The final false keeps a retried read from starting another read after itself.
    ReserveRequest(
        std::string(ReadUserGameDataRequest::Path), [sent, &rules] { return rules.Encode(*sent); }, std::move(decode),
        std::move(onError), std::move(waitBeforeRetry), DefaultRetryCount, false);
}

// Writes two entries: the request with the exception, then the details the server sent. A missing
// exception message or stack is written as blank text.
void CSClient::LogInternalServerError(const std::string& url, const InternalServerErrorException& error) const {
    const InternalServerErrorResponse& record = error.ErrorResponse;
    _logger->Error("InternalServerErrorException while processing a request. RequestURL[" + url +
                   "] Exception: " + error.what());
    _logger->Error(Format("ErrorCode[{0}] RequestInfo[{1}] ErrorMessage[{2}] ExceptionMessage[{3}] ExceptionStack[{4}]",
                          record.ErrorCode, record.RequestInfo, record.ErrorMessage,
                          record.ExceptionMessage.value_or(""), record.StackTrace.value_or("")));
}

// The parameters are taken by value so that the coroutine owns them across its suspensions.
Task<> CSClient::RunPostJob(std::string url, std::function<JsonValue()> encode, Decoder decode,
                            ErrorResponseHandler onError, WaitBeforeRetry waitBeforeRetry, int retryCount,
                            bool readsAgainAfterRetry) {
    int retriedCount = 0;
    TimeSpan retryWaitDuration = FirstRetryWait;
    std::exception_ptr lastError;
    // Drawn before the loop, because drawing it inside would give each attempt a different id.
    const std::string requestId = NewRequestId();
    while (true) {
        // Failed attempts are counted, so retryCount is the total number of sends: 9 means one
        // send and eight retries. With 0, onError is called and nothing is sent.
        if (retriedCount >= retryCount) {
            onError(Format("Failed to process request. RetryCount has exceeded. RequestURL[{0}] RetriedCount[{1}]", url,
                           retriedCount),
                    url, _applicationVersion, CachedAccountId(), lastError);
            co_return;
        }
        if (retriedCount > 0) {
            // Time spent in waitBeforeRetry counts towards the wait. If 4 seconds are due and it
            // took 3, one more is waited; if it took 6, none.
            const DateTime waitBegunAt = _clock->UtcNow();
            co_await waitBeforeRetry();
            const TimeSpan left = retryWaitDuration - (_clock->UtcNow() - waitBegunAt);
            if (left > TimeSpan())
                co_await _delay(left);
            retryWaitDuration = std::min(retryWaitDuration + retryWaitDuration, LongestPostRetryWait);
        }

        Delivery deliver;
        try {
            // Encoding and decoding are inside the try as well, so an exception from either uses
            // up an attempt like a failed transfer.
            JsonValue record = WithRequestId(encode(), requestId);
            const JsonValue answer = co_await _restClient.RequestJson(url, std::move(record));
            deliver = decode(answer);
        } catch (const InternalServerErrorException& error) {
            // Rethrowing ends the job with no retry, no onError and no further read. Handlers are
            // tried in order, so this one has to stay ahead of the general one.
            LogInternalServerError(url, error);
            throw;
        } catch (const HttpRequestException& error) {
            _logger->Error(
                Format("HttpRequestException while processing a request. Request might be retried after "
                       "{0}sec. RequestURL[{1}] Exception: {2}",
                       WholeSeconds(retryWaitDuration.TotalSeconds()), url, FullText(error)));
            // A catch block may not contain co_await, so the error is only noted here and the wait
            // happens at the top of the loop. After the last failure the count check comes first,
            // so nobody waits or is asked in vain.
            lastError = std::current_exception();
            ++retriedCount;
            continue;
        } catch (const std::exception& error) {
            _logger->Error(
                Format("Exception while processing a request. Request might be retried after {0}sec. "
                       "RequestURL[{1}] Exception: {2}",
                       WholeSeconds(retryWaitDuration.TotalSeconds()), url, FullText(error)));
            lastError = std::current_exception();
            ++retriedCount;
            continue;
        }
        if (!deliver) {
            // Clears the error of an earlier attempt, so that onError does not give it as the
            // cause of this failure.
            lastError = nullptr;
            ++retriedCount;
            continue;
        }
        // By now the server has answered, so an exception from here is reported once and never
        // leads to another send.
        try {
            deliver();
        } catch (const std::exception& error) {
            onError("Error on processing response. Request[" + url + "] Exception[" + error.what() + "]", url,
                    _applicationVersion, CachedAccountId(), std::current_exception());
            co_return;
        }
        // Comes after the delivery, so the fresh copy is queued once the answer's own changes are
        // in the cache. If the delivery threw, this is not reached.
        if (readsAgainAfterRetry && retriedCount > 0)
            ReadWholeAccountAgain(onError, waitBeforeRetry);
        co_return;
    }
}

// Unlike a POST, this job is not counted in RequestsUnderWay.
void CSClient::ReserveGetJob(std::string url, Decoder decode, ErrorResponseHandler onError, int retryCount) {
    _asyncDispatcher->RunOrReserveAsyncJob([this, url = std::move(url), decode = std::move(decode),
                                            onError = std::move(onError),
                                            retryCount] { return RunGetJob(url, decode, onError, retryCount); });
}

Task<> CSClient::RunGetJob(std::string url, Decoder decode, ErrorResponseHandler onError, int retryCount) {
    int retriedCount = 0;
    double retryWaitDurationSec = 1;
    std::exception_ptr lastError;
    while (true) {
        if (retriedCount >= retryCount) {
            onError(Format("Failed to process request. RetryCount has exceeded. RequestURL[{0}] RetriedCount[{1}] "
                           "Exception[{2}]",
                           url, retriedCount, lastError ? MessageOf(lastError) : std::string()),
                    url, _applicationVersion, CachedAccountId(), lastError);
            co_return;
        }
        if (retriedCount > 0) {
            // The wait comes before the doubling, so the seconds logged after a failure are those
            // of the coming wait.
            co_await _delay(TimeSpan::FromSeconds(retryWaitDurationSec));
            retryWaitDurationSec = std::min(retryWaitDurationSec * 2, LongestGetRetryWaitSeconds);
        }

        // A document that does not read as what was asked for is a failed attempt like a failed transfer.
        Delivery deliver;
        try {
            const JsonValue answer = co_await _restClient.GetJson(url);
            // A JSON null is not decoded. It leaves deliver empty and so counts as a failed
            // attempt without an error.
            if (!answer.IsNull())
                deliver = decode(answer);
        } catch (const std::exception& error) {
            _logger->Error(
                Format("HttpRequestException while processing a request. Request might be retried after "
                       "{0}sec. RequestURL[{1}] Exception: {2}",
                       WholeSeconds(retryWaitDurationSec), url, FullText(error)));
            lastError = std::current_exception();
            ++retriedCount;
            continue;
        }
        if (!deliver) {
            lastError = nullptr;
            ++retriedCount;
            continue;
        }
        // A failing handler is reported and the job ends, since fetching the same document again
        // would not help it.
        try {
            deliver();
        } catch (const std::exception& error) {
            onError("Error on processing response. Request[" + url + "] Exception[" + error.what() + "]", url,
                    _applicationVersion, CachedAccountId(), std::current_exception());
        }
        co_return;
    }
}

}  // namespace VexelClient
