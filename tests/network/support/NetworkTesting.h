// Fixtures for network tests: literal bytes, a socket that a test scripts, a dispatcher that it pumps and a port
// that refuses.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <any>
#include <stdexcept>
#include <thread>

#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "network/framework/tcp/Socket.h"

namespace Tessel {

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(ByteView view) {
    return {view.begin(), view.end()};
}

// Pairs of hexadecimal digits, with blanks anywhere.
inline Bytes Hex(std::string digits) {
    std::erase(digits, ' ');
    Bytes bytes;
    for (size_t at = 0; at < digits.size(); at += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(at, 2), nullptr, 16)));
    return bytes;
}

// The message of the Error that the action throws; any other exception goes on.
template <class Error>
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing thrown)";
}

inline void WaitUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::logic_error("The awaited condition never held.");
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// The game's dispatcher, with a test as the frame loop. A job that fails, fails the test.
class MainLoop {
public:
    void PumpUntil(const std::function<bool()>& condition) {
        WaitUntil([&] {
            Dispatcher.Dispatch();
            return condition();
        });
    }

    template <class T>
    T Await(const Task<T>& task) {
        PumpUntil([&] { return task.IsCompleted(); });
        if (task.IsFaulted())
            _failedTasks.emplace_back(task);
        return task.Result();
    }

    // Starts an operation as a job would, and waits for its outcome.
    auto Run(const auto& start) {
        const SynchronizationContext::Scope scope(Dispatcher.Context.get());
        return Await(start());
    }

    PassiveSequentialAsyncDispatcher Dispatcher{[](std::exception_ptr error) {
        ADD_FAILURE() << MessageOf(error);
        return true;
    }};

private:
    // The thread sanitizer cannot see an exception's own reference count, so it would report a race if the thread that
    // failed a task were the last to let go of it while a test reads the message.
    std::vector<std::any> _failedTasks;
};

// Completes operations only when the test says so. Running operations keep their connection alive until Abort.
class ScriptedSocket final : public ISocket {
public:
    void Receive(std::span<uint8_t> buffer, Completion onCompleted) override {
        RequestedSizes.push_back(buffer.size());
        _receiveBuffer = buffer;
        _onReceived = std::move(onCompleted);
    }

    void Send(std::vector<ByteSegment> buffers, Completion onCompleted) override {
        EXPECT_FALSE(_onSent) << "two sends in flight";
        InFlight = std::move(buffers);
        _onSent = std::move(onCompleted);
    }

    void Close() override { _isOpen = false; }
    bool IsConnected() const override { return _isOpen; }
    IPEndPoint RemoteEndPoint() const override { return {"127.0.0.1", 1}; }

    bool IsReceiving() const { return _onReceived != nullptr; }

    void Deliver(ByteView bytes, size_t bytesPerReceive = SIZE_MAX) {
        while (!bytes.empty() && _onReceived) {
            const size_t count = std::min({bytes.size(), bytesPerReceive, _receiveBuffer.size()});
            std::copy_n(bytes.begin(), count, _receiveBuffer.begin());
            bytes = bytes.subspan(count);
            std::exchange(_onReceived, nullptr)(SocketError::Success, count);
        }
    }

    void EndReceive(SocketError error) { std::exchange(_onReceived, nullptr)(error, 0); }
    void EndSend(SocketError error) { std::exchange(_onSent, nullptr)(error, 0); }

    // Completes sends until none is left, and returns the bytes they carried.
    Bytes TakeSent(size_t bytesPerSend = SIZE_MAX) {
        Bytes sent;
        while (_onSent) {
            size_t count = 0;
            for (const ByteSegment& segment : InFlight) {
                const ByteView part = segment.View().first(std::min(segment.Count(), bytesPerSend - count));
                sent.insert(sent.end(), part.begin(), part.end());
                count += part.size();
            }
            std::exchange(_onSent, nullptr)(SocketError::Success, count);
        }
        return sent;
    }

    void Abort() {
        _onReceived = nullptr;
        _onSent = nullptr;
    }

    std::vector<size_t> RequestedSizes;
    std::vector<ByteSegment> InFlight;

private:
    std::span<uint8_t> _receiveBuffer;
    Completion _onReceived;
    Completion _onSent;
    bool _isOpen = true;
};

// A port bound on the loopback and never listened on: connects to it are refused, and while it stays
// bound no other program running beside the tests can be given it.
struct RefusingPort {
    int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int Port = 0;

    RefusingPort() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (Socket < 0 || ::bind(Socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::getsockname(Socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("No loopback port to hold.");
        Port = ntohs(address.sin_port);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    ~RefusingPort() {
        if (Socket >= 0)
            ::close(Socket);
    }
};

}  // namespace Tessel
