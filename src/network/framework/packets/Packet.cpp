#include "network/framework/packets/Packet.h"

#include "base/Format.h"

namespace Tessel {
namespace {

constexpr int FramingSize = PacketHeader::HeaderSize + PacketFooter::FooterSize;

}  // namespace

PacketHeader::PacketHeader(int32_t protocolNumber, int32_t bodySize)
    : ProtocolNumber(protocolNumber), BodySize(bodySize) {
    if (bodySize < 0)
        throw ArgumentOutOfRangeException("Body size cannot be negative. (Parameter 'bodySize')");
}

namespace RawBodyPacketPeeker {

bool ContainsPacketHeader(ByteView bufferedData) {
    return bufferedData.size() >= PacketHeader::HeaderSize;
}

PacketHeader PeekPacketHeader(ByteView bufferedData) {
    Deserializer reader(bufferedData);
    const auto protocolNumber = reader.Read<int32_t>();
    const auto bodySize = reader.Read<int32_t>();
    if (bodySize > RawBodyPacket::MaxTotalSize - FramingSize)
        throw InvalidProtocolException(Format("A body of {0} bytes is too large.", bodySize));
    return {protocolNumber, bodySize};
}

bool ContainsEntirePacket(ByteView bufferedData, const PacketHeader& header) {
    return bufferedData.size() >= static_cast<size_t>(header.BodySize) + FramingSize;
}

RawBodyPacket PeekRawBodyPacket(ByteView bufferedData, const PacketHeader& header) {
    const ByteView afterHeader = Skip(bufferedData, PacketHeader::HeaderSize);
    const auto bodySize = static_cast<size_t>(header.BodySize);
    const auto footer = Deserializer(Skip(afterHeader, bodySize)).Read<PacketFooter>();
    return {header, afterHeader.first(bodySize), footer};
}

std::optional<RawBodyPacket> TryParsePacket(ByteView bufferedData) {
    if (!ContainsPacketHeader(bufferedData))
        return std::nullopt;
    const PacketHeader header = PeekPacketHeader(bufferedData);
    if (!ContainsEntirePacket(bufferedData, header))
        return std::nullopt;
    return PeekRawBodyPacket(bufferedData, header);
}

}  // namespace RawBodyPacketPeeker

int ForEachPacket(ByteView bufferedData, const std::function<void(const RawBodyPacket&)>& handlePacket) {
    int consumed = 0;
    while (const auto packet = RawBodyPacketPeeker::TryParsePacket(Skip(bufferedData, static_cast<size_t>(consumed)))) {
        handlePacket(*packet);
        consumed += packet->TotalSize();
    }
    return consumed;
}

}  // namespace Tessel
