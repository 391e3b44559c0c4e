// The binary form of packet bodies: little-endian numbers, strings and lists after an int32 count, no tags or names.
#pragma once

#include "base/GlobalTime.h"
#include "network/framework/ByteSegment.h"

#include <bit>
#include <string>
#include <type_traits>

// Makes a record IPacketSerializable from its fields, listed in wire order.
#define VEXEL_PACKET_FIELDS(...)                                     \
    int SizeForSerialize() const {                                   \
        return ::Tessel::SerializeExtension::SizeOfAll(__VA_ARGS__); \
    }                                                                \
    void SerializeTo(::Tessel::Serializer& writer) const {           \
        writer.SerializeAll(__VA_ARGS__);                            \
    }                                                                \
    int DeserializeFrom(::Tessel::Deserializer& reader) {            \
        return reader.DeserializeAll(__VA_ARGS__);                   \
    }

namespace Tessel {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie in memory");

class Serializer;
class Deserializer;

template <class T>
concept IPacketSerializable = requires(T& value, Serializer& writer, Deserializer& reader) {
    { value.SizeForSerialize() } -> std::same_as<int>;
    value.SerializeTo(writer);
    { value.DeserializeFrom(reader) } -> std::same_as<int>;
};

template <class T>
inline constexpr bool IsPacketList = false;
template <class T>
inline constexpr bool IsPacketList<std::vector<T>> = true;

// The body ends before a value does, or a count promises more than is left.
struct EndOfDataException : Exception {
    using Exception::Exception;
};

namespace SerializeExtension {

template <class T>
int SizeForSerialize(const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else if constexpr (std::is_enum_v<T>) {
        return sizeof(int32_t);
    } else if constexpr (std::is_same_v<T, GlobalTime>) {
        return sizeof(int64_t);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return static_cast<int>(sizeof(int32_t) + value.size());
    } else if constexpr (IsPacketList<T>) {
        int size = sizeof(int32_t);
        for (const auto& element : value)
            size += SizeForSerialize(element);
        return size;
    } else {
        return value.SizeForSerialize();
    }
}

int SizeOfAll(const auto&... values) {
    return (0 + ... + SizeForSerialize(values));
}

}  // namespace SerializeExtension

// Fills a buffer whose size was computed beforehand.
class Serializer {
public:
    explicit Serializer(std::span<uint8_t> buffer) : _buffer(buffer) {}

    int LeftBufferToWrite() const { return static_cast<int>(_buffer.size() - _writtenBytes); }

    template <class T>
    void Serialize(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            Write(&value, sizeof(T));
        } else if constexpr (std::is_enum_v<T>) {
            Serialize(static_cast<int32_t>(value));
        } else if constexpr (std::is_same_v<T, GlobalTime>) {
            Serialize<int64_t>(value.Ticks());
        } else if constexpr (std::is_same_v<T, std::string>) {
            Serialize(static_cast<int32_t>(value.size()));
            Write(value.data(), value.size());
        } else if constexpr (IsPacketList<T>) {
            Serialize(static_cast<int32_t>(value.size()));
            for (const auto& element : value)
                Serialize(element);
        } else {
            value.SerializeTo(*this);
        }
    }

    void SerializeAll(const auto&... values) { (Serialize(values), ...); }

    // Throws unless the buffer is full, so that a wrong size shows here and not as a corrupt packet at the peer.
    void Dispose() const;

private:
    void Write(const void* bytes, size_t count);

    std::span<uint8_t> _buffer;
    size_t _writtenBytes = 0;
};

// Reads what a peer sent, and so believes no count. Every read returns the number of bytes it took.
class Deserializer {
public:
    explicit Deserializer(ByteView buffer) : _buffer(buffer) {}

    int LeftBytesToRead() const { return static_cast<int>(_buffer.size() - _readOffset); }

    template <class T>
    int Deserialize(T& value) {
        const size_t start = _readOffset;
        if constexpr (std::is_same_v<T, bool>) {
            value = Read<uint8_t>() != 0;
        } else if constexpr (std::is_arithmetic_v<T>) {
            ReadBytes(&value, sizeof(T));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(Read<int32_t>());  // a number that names no member is kept
        } else if constexpr (std::is_same_v<T, GlobalTime>) {
            value = ReadTime();
        } else if constexpr (std::is_same_v<T, std::string>) {
            value = ReadString();
        } else if constexpr (IsPacketList<T>) {
            value.clear();
            for (size_t left = ReadCount(); left > 0; --left)
                value.push_back(Read<typename T::value_type>());
        } else {
            static_assert(IPacketSerializable<T>);
            value.DeserializeFrom(*this);
        }
        return static_cast<int>(_readOffset - start);
    }

    int DeserializeAll(auto&... values) {
        int bytes = 0;
        ((bytes += Deserialize(values)), ...);
        return bytes;
    }

    template <class T>
    T Read() {
        T value{};
        Deserialize(value);
        return value;
    }

    // Makes the next read take the last bytes again.
    void Rollback(int bytesCount);

private:
    void ReadBytes(void* bytes, size_t count);
    size_t ReadCount();
    std::string ReadString();
    GlobalTime ReadTime();

    ByteView _buffer;
    size_t _readOffset = 0;
};

// The values one after the other, in an array of exactly their size.
std::vector<uint8_t> SerializeToBytes(const auto&... values) {
    std::vector<uint8_t> bytes(static_cast<size_t>(SerializeExtension::SizeOfAll(values...)));
    Serializer writer(bytes);
    writer.SerializeAll(values...);
    writer.Dispose();
    return bytes;
}

}  // namespace Tessel
