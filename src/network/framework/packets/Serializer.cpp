#include "network/framework/packets/Serializer.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/Text.h"

#include <algorithm>

namespace Tessel {

void Serializer::Dispose() const {
    if (_writtenBytes != _buffer.size())
        throw SystemErrorException(
            "Serializer disposed with unprocessed bytes. " +
            Format("Expected: {0}, Serialized: {1}, Left: {2}", _buffer.size(), _writtenBytes, LeftBufferToWrite()));
}

void Serializer::Write(const void* bytes, size_t count) {
    if (count > _buffer.size() - _writtenBytes)
        throw InvalidOperationException("Cannot write past the end of the buffer.");
    std::copy_n(static_cast<const uint8_t*>(bytes), count, _buffer.data() + _writtenBytes);
    _writtenBytes += count;
}

void Deserializer::Rollback(int bytesCount) {
    if (bytesCount < 0 || static_cast<size_t>(bytesCount) > _readOffset)
        throw ArgumentOutOfRangeException("Cannot roll back more than has been read.");
    _readOffset -= static_cast<size_t>(bytesCount);
}

void Deserializer::ReadBytes(void* bytes, size_t count) {
    if (count > _buffer.size() - _readOffset)
        throw EndOfDataException("Cannot read past the end of the data.");
    std::copy_n(_buffer.data() + _readOffset, count, static_cast<uint8_t*>(bytes));
    _readOffset += count;
}

// Whatever is counted takes at least a byte apiece.
size_t Deserializer::ReadCount() {
    const auto count = Read<int32_t>();
    if (count < 0 || count > LeftBytesToRead())
        throw EndOfDataException(Format("A count of {0} does not fit the {1} bytes left.", count, LeftBytesToRead()));
    return static_cast<size_t>(count);
}

std::string Deserializer::ReadString() {
    std::string text(ReadCount(), '\0');
    ReadBytes(text.data(), text.size());
    return EncodeUtf8(DecodeUtf8(text));  // malformed bytes become replacement characters
}

GlobalTime Deserializer::ReadTime() {
    return GlobalTime::FromUtcTime(DateTime(Read<int64_t>()));
}

}  // namespace Tessel
