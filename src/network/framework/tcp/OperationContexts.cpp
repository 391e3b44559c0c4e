/*
 * Keeps received bytes in one growing array and outgoing segments in a queue of two parts. A
 * receive gets room behind the buffered bytes, and parsed bytes leave from the front. A send works
 * on a copy of the gathered list; its completion removes what was sent and yields the next list,
 * until nothing is left and the sender goes idle.
 */
#include "network/framework/tcp/OperationContexts.h"

#include <algorithm>
#include <cstring>

namespace Tessel {

std::span<uint8_t> TCPReceiveContext::PrepareReceive(size_t bytesToReceive) {
    CheckAndReserveReceiveBuffer(bytesToReceive);
    return std::span(_array).subspan(_offset + _count, bytesToReceive);
}

void TCPReceiveContext::ShrinkReceiveBuffer(size_t byteCount) {
    // Skip must run before _offset moves, since ReceiveBuffer() reads both fields. If it throws,
    // neither has changed.
    _count = Skip(ReceiveBuffer(), byteCount).size();
    _offset += byteCount;
}

void TCPReceiveContext::CheckAndReserveReceiveBuffer(size_t bytesInNeed) {
    if (_array.size() - _offset - _count >= bytesInNeed)
        return;
    // Reclaims the consumed front before growing; memmove, because the two ranges may overlap.
    // Spans handed out earlier no longer point at the right bytes.
    std::memmove(_array.data(), _array.data() + _offset, _count);
    _offset = 0;

    // At least 1, or doubling an empty array would never end. With 1024 bytes of array, 1000
    // buffered and 1024 needed, the length becomes 2048.
    size_t length = std::max<size_t>(_array.size(), 1);
    while (length - _count < bytesInNeed)
        length *= 2;
    _array.resize(length);
}

void SendBufferQueue::ReserveToSend(ByteSegment segment) {
    // The reserve fills only while _sendBuffers is full, and a removal refills from it, so a new
    // segment cannot overtake an older one.
    if (_sendBuffers.size() < MAX_BUFFERS_PER_SEND)
        _sendBuffers.push_back(std::move(segment));
    else
        _reservedSendBuffersForNext.push_back(std::move(segment));
}

void SendBufferQueue::RemoveSentBuffersAndReArrangeBuffers(size_t bytesToRemove) {
    auto unsent = _sendBuffers.begin();
    // With segments of 100 and 80 bytes and 150 sent, the first is removed and the second keeps
    // its last 30 bytes.
    for (; unsent != _sendBuffers.end() && bytesToRemove >= unsent->Count(); ++unsent)
        bytesToRemove -= unsent->Count();
    _sendBuffers.erase(_sendBuffers.begin(), unsent);
    if (bytesToRemove > 0 && !_sendBuffers.empty())
        _sendBuffers.front() = _sendBuffers.front().Skip(bytesToRemove);

    while (!_reservedSendBuffersForNext.empty() && _sendBuffers.size() < MAX_BUFFERS_PER_SEND) {
        _sendBuffers.push_back(std::move(_reservedSendBuffersForNext.front()));
        _reservedSendBuffersForNext.pop_front();
    }
}

void SendBufferQueue::Clear() {
    _reservedSendBuffersForNext.clear();
    _sendBuffers.clear();
}

std::vector<ByteSegment> TCPSendContext::ReserveToSend(std::span<const ByteSegment> segments) {
    const std::lock_guard lock(_lockSendBufferQueue);
    if (_disposed)
        return {};
    for (const ByteSegment& segment : segments)
        _sendBufferQueue.ReserveToSend(segment);
    return _isSending ? std::vector<ByteSegment>() : BeginSend();
}

std::vector<ByteSegment> TCPSendContext::CompleteSend(size_t bytesSent) {
    const std::lock_guard lock(_lockSendBufferQueue);
    _sendBufferQueue.RemoveSentBuffersAndReArrangeBuffers(bytesSent);
    return BeginSend();
}

void TCPSendContext::Dispose() {
    const std::lock_guard lock(_lockSendBufferQueue);
    _disposed = true;
    _sendBufferQueue.Clear();
}

std::vector<ByteSegment> TCPSendContext::BeginSend() {
    // An empty queue gives up the right to send, so the next ReserveToSend starts a send itself.
    _isSending = !_sendBufferQueue.SendBuffers().empty();
    return _sendBufferQueue.SendBuffers();
}

}  // namespace Tessel
