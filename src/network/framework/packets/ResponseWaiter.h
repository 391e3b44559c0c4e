// Hands out request ids and completes the task of each request when the response with its id comes back.
#pragma once

#include "base/Errors.h"
#include "base/Format.h"
#include "base/ILogger.h"
#include "base/async/Task.h"
#include "network/framework/concurrency/ConcurrentTools.h"
#include "network/framework/packets/RequestId.h"

#include <map>
#include <utility>

namespace Tessel {

// Safe for several threads. There is no time-out per request.
template <class TRequestProtocol>
class ResponseWaiter {
public:
    using Response = std::shared_ptr<ResponseBase>;

    explicit ResponseWaiter(ILogger& logger) : _logger(logger) {}

    // For a request that expects no answer.
    RequestId GenerateRequestId() { return RequestId(_idGenerator.Generate()); }

    // Throws once disposed, since no answer can come any more.
    std::pair<RequestId, Task<Response>> WaitResponse(TRequestProtocol requestProtocol) {
        const RequestId requestId = GenerateRequestId();
        const std::lock_guard lock(_mutex);
        if (_isDisposed)
            throw SystemErrorException(NotResponded(requestProtocol));
        const auto [entry, added] = _waiters.try_emplace(requestId);
        if (!added)
            throw ArgumentException(Format("Duplicated requestId[{0}]", requestId));
        entry->second.Protocol = requestProtocol;
        return {requestId, entry->second.Completion.GetTask()};
    }

    void AwakeResponseWaiter(const Response& response) {
        std::unique_lock lock(_mutex);
        auto entry = _waiters.extract(response->RequestId);
        lock.unlock();
        if (entry) {
            entry.mapped().Completion.TrySetResult(response);
            return;
        }
        _logger.Error(
            "요청된 RequestId에 해당하는 Response가 없습니다. 이미 처리되었거나, 중복요청된 경우로 추정됩니다. "
            "코드를 확인하고 짝을 맞춰주세요." +
            Format("RequestId[{0}]", response->RequestId));
    }

    // Logs every unanswered request and fails its task with a SystemErrorException. It does not wait.
    void Dispose() {
        std::unique_lock lock(_mutex);
        _isDisposed = true;
        auto unanswered = std::exchange(_waiters, {});
        lock.unlock();
        for (auto& [requestId, waiter] : unanswered) {
            const std::string message = NotResponded(waiter.Protocol);
            _logger.Error(message);
            waiter.Completion.TrySetException(SystemErrorException(message));
        }
    }

private:
    struct Waiter {
        TaskCompletionSource<Response> Completion;
        TRequestProtocol Protocol{};
    };

    static std::string NotResponded(TRequestProtocol protocol) {
        return Format("Not responded Request : {0}", protocol);
    }

    std::mutex _mutex;
    std::map<RequestId, Waiter> _waiters;
    bool _isDisposed = false;
    SequentialIdGenerator _idGenerator{0};
    ILogger& _logger;
};

}  // namespace Tessel
