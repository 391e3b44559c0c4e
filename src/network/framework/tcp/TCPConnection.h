// One connected socket with one receive always running and at most one gathered send in flight. It knows nothing of
// frames: its owner parses the bytes.
#pragma once

#include "network/framework/concurrency/ConcurrentTools.h"
#include "network/framework/tcp/OperationContexts.h"
#include "network/framework/tcp/Socket.h"

namespace Tessel {

// Holds a TCPConnection as a member and hears from it on the socket's thread. An owner is always made with make_shared:
// running operations keep it alive, so it may be dropped at any time, even inside one of these calls.
class ITCPConnectionOwner : public std::enable_shared_from_this<ITCPConnectionOwner> {
public:
    virtual ~ITCPConnectionOwner() = default;

    // Gets all the bytes not consumed so far and returns how many it consumed. A negative count stops receiving for
    // good but leaves the connection open; an exception is a receive error.
    virtual int ParseAndProcessPackets(ByteView bufferedData) = 0;

    // The connection closes after each of these. They must not throw.
    virtual void HandleReceiveError(const std::exception& error) = 0;
    virtual void HandleSendError(const std::exception& error) = 0;
    virtual void HandleGracefulShutdown() = 0;

protected:
    template <class Self>
    std::shared_ptr<Self> SharedFrom(Self* self) {
        return {shared_from_this(), self};
    }
};

class TCPConnection {
public:
    static constexpr size_t INITIAL_RECEIVE_BYTES_PER_REQUEST = 1024;
    static constexpr size_t MAX_RECEIVE_BYTES_PER_REQUEST = 16384;
    static constexpr size_t RECEIVE_BYTES_INCREASE_RATE = 2;

    TCPConnection(SocketPtr socket, ITCPConnectionOwner& owner) : _socket(std::move(socket)), _owner(owner) {}
    ~TCPConnection() { Close(); }

    bool IsConnected() const { return _socket->IsConnected(); }
    bool IsClosed() const { return _disposed.IsOn(); }
    Tessel::IPEndPoint IPEndPoint() const { return _socket->RemoteEndPoint(); }

    void StartReceive();

    // From any thread. A closed connection drops the bytes silently.
    void Send(const ByteSegment& sendBuffer) { Send(std::span(&sendBuffer, 1)); }
    void Send(std::span<const ByteSegment> sendBuffers) { ProcessSend(_sendContext.ReserveToSend(sendBuffers)); }

    // Tells the owner nothing itself, but a running receive or send then fails with OperationAborted.
    void Close();

private:
    void ProcessReceive();
    void OnReceiveCompleted(SocketError error, size_t bytesReceived);
    bool CompleteReceive(size_t bytesReceived);
    void ProcessSend(std::vector<ByteSegment> buffers);
    void OnSendCompleted(SocketError error, size_t bytesSent);

    void CloseWhileReceivingWithError(const std::exception& error);
    void CloseGracefullyWhileReceiving();
    void CloseWhileSendingWithError(const std::exception& error);

    SocketPtr _socket;
    ITCPConnectionOwner& _owner;
    TCPSendContext _sendContext;
    TCPReceiveContext _receiveContext{INITIAL_RECEIVE_BYTES_PER_REQUEST};
    CriticalSectionBarrier _receiveBarrier;  // never left: receiving starts once
    ConcurrentSwitch _disposed{ConcurrentSwitch::STATE_OFF};
    size_t _nextRequestReceiveBytes = INITIAL_RECEIVE_BYTES_PER_REQUEST;
};

}  // namespace Tessel
