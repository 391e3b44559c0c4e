// The buffers of a TCP connection: the bytes received and not yet consumed, and the segments not yet sent.
#pragma once

#include "network/framework/ByteSegment.h"

#include <deque>
#include <mutex>

namespace Tessel {

// Touched only by the connection's chain of receives, so it needs no lock.
class TCPReceiveContext {
public:
    explicit TCPReceiveContext(size_t initialBufferSize) : _array(initialBufferSize) {}

    ByteView ReceiveBuffer() const { return ByteView(_array).subspan(_offset, _count); }
    size_t Capacity() const { return _array.size(); }

    // Room for the next receive, right after the buffered bytes.
    std::span<uint8_t> PrepareReceive(size_t bytesToReceive);
    void ExpandReceiveBuffer(size_t byteCount) { _count += byteCount; }
    // Throws when asked to drop more than is buffered.
    void ShrinkReceiveBuffer(size_t byteCount);

private:
    void CheckAndReserveReceiveBuffer(size_t bytesInNeed);

    std::vector<uint8_t> _array;
    size_t _offset = 0;
    size_t _count = 0;
};

class SendBufferQueue {
public:
    static constexpr size_t MAX_BUFFERS_PER_SEND = 1024;

    // What the next gathered send covers, oldest first.
    const std::vector<ByteSegment>& SendBuffers() const { return _sendBuffers; }

    void ReserveToSend(ByteSegment segment);
    void RemoveSentBuffersAndReArrangeBuffers(size_t bytesToRemove);
    void Clear();

private:
    std::vector<ByteSegment> _sendBuffers;
    std::deque<ByteSegment> _reservedSendBuffersForNext;
};

// The send queue and the right to send from it, under one lock: a segment queued just as the last send ends cannot be
// left behind. Both operations return what the caller must send now, which is nothing while another send is in flight.
class TCPSendContext {
public:
    std::vector<ByteSegment> ReserveToSend(std::span<const ByteSegment> segments);
    std::vector<ByteSegment> CompleteSend(size_t bytesSent);
    // Discards what is queued, and every later segment.
    void Dispose();

private:
    std::vector<ByteSegment> BeginSend();

    std::mutex _lockSendBufferQueue;
    SendBufferQueue _sendBufferQueue;
    bool _isSending = false;
    bool _disposed = false;
};

}  // namespace Tessel
