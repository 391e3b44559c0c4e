/*
 * Runs the receive and send loops of one socket on behalf of its owner. A completed receive passes
 * the buffered bytes to the owner's parser, drops what was consumed and asks for more; a completed
 * send starts the next one from the queue. An error or the peer's shutdown is first told to the
 * owner and then closes the connection, which ends both loops.
 */
#include "network/framework/tcp/TCPConnection.h"

#include "base/Errors.h"

#include <algorithm>

namespace Tessel {

void TCPConnection::StartReceive() {
    if (IsClosed())
        throw InvalidOperationException("Connection is already closed. Failed to StartReceive");
    // Later calls find the barrier taken and do nothing, so two receives never share the buffer.
    if (_receiveBarrier.TryEnter())
        ProcessReceive();
}

void TCPConnection::Close() {
    // Lets one caller through, so closing again, as the destructor does, has no effect.
    if (!_disposed.TryTurnOn())
        return;
    _socket->Close();
    _sendContext.Dispose();
}

void TCPConnection::ProcessReceive() {
    // The captured pointer keeps the owner alive, and with it this connection, its member, until
    // the completion has run.
    _socket->Receive(_receiveContext.PrepareReceive(_nextRequestReceiveBytes),
                     [this, keepAlive = _owner.shared_from_this()](SocketError error, size_t bytesReceived) {
                         OnReceiveCompleted(error, bytesReceived);
                     });
}

void TCPConnection::OnReceiveCompleted(SocketError error, size_t bytesReceived) {
    // Shutting our own side down can look like the peer's goodbye.
    if (IsClosed())
        error = SocketError::OperationAborted;
    if (error != SocketError::Success)
        return CloseWhileReceivingWithError(SocketException(error));
    if (bytesReceived == 0)
        return CloseGracefullyWhileReceiving();

    try {
        // The next receive is requested only after parsing, because preparing it may move the
        // bytes that the owner is reading.
        if (CompleteReceive(bytesReceived))
            ProcessReceive();
    } catch (const std::exception& parseError) {
        CloseWhileReceivingWithError(parseError);
    }
}

// Returns whether to go on receiving.
bool TCPConnection::CompleteReceive(size_t bytesReceived) {
    _receiveContext.ExpandReceiveBuffer(bytesReceived);
    const int consumed = _owner.ParseAndProcessPackets(_receiveContext.ReceiveBuffer());
    if (consumed < 0)
        return false;
    _receiveContext.ShrinkReceiveBuffer(static_cast<size_t>(consumed));

    // Full receives double the next request from 1024 up to 16384 bytes; one that falls short of
    // its request resets it to 1024.
    _nextRequestReceiveBytes =
        bytesReceived < _nextRequestReceiveBytes
            ? INITIAL_RECEIVE_BYTES_PER_REQUEST
            : std::min(_nextRequestReceiveBytes * RECEIVE_BYTES_INCREASE_RATE, MAX_RECEIVE_BYTES_PER_REQUEST);
    return true;
}

void TCPConnection::ProcessSend(std::vector<ByteSegment> buffers) {
    if (buffers.empty())
        return;
    _socket->Send(std::move(buffers), [this, keepAlive = _owner.shared_from_this()](
                                          SocketError error, size_t bytesSent) { OnSendCompleted(error, bytesSent); });
}

void TCPConnection::OnSendCompleted(SocketError error, size_t bytesSent) {
    if (error != SocketError::Success)
        return CloseWhileSendingWithError(SocketException(error));
    // After Close the queue is empty, so this sends nothing and the loop ends.
    ProcessSend(_sendContext.CompleteSend(bytesSent));
}

void TCPConnection::CloseWhileReceivingWithError(const std::exception& error) {
    _owner.HandleReceiveError(error);
    Close();
}

void TCPConnection::CloseGracefullyWhileReceiving() {
    _owner.HandleGracefulShutdown();
    Close();
}

void TCPConnection::CloseWhileSendingWithError(const std::exception& error) {
    // Comes first so that anything the owner sends while handling the error is dropped.
    _sendContext.Dispose();
    _owner.HandleSendError(error);
    Close();
}

}  // namespace Tessel
