// The frame around every TCP message: protocol number, body size, body, footer.
#pragma once

#include "network/framework/packets/Serializer.h"

#include <functional>
#include <optional>

namespace Tessel {

struct InvalidProtocolException : Exception {
    using Exception::Exception;
};

struct PacketHeader {
    static constexpr int HeaderSize = 8;

    // Throws ArgumentOutOfRangeException for a negative size.
    PacketHeader(int32_t protocolNumber, int32_t bodySize);

    int32_t ProtocolNumber;
    int32_t BodySize;

    VEXEL_PACKET_FIELDS(ProtocolNumber, BodySize)
};

struct PacketFooter {
    static constexpr int FooterSize = 4;

    int32_t Checksum = 11;  // always written so, and never compared

    VEXEL_PACKET_FIELDS(Checksum)
};

// One frame found in a buffer. The body points into that buffer, so it must be decoded at once.
struct RawBodyPacket {
    // A longer frame is refused as soon as its header is in, rather than buffered.
    static constexpr int MaxTotalSize = 1 << 20;

    static int32_t CreateChecksum(ByteView) { return 1; }

    int TotalSize() const { return PacketHeader::HeaderSize + Header.BodySize + PacketFooter::FooterSize; }

    PacketHeader Header;
    ByteView RawBody;
    PacketFooter Footer;
};

namespace RawBodyPacketPeeker {

bool ContainsPacketHeader(ByteView bufferedData);
// Throws for a body size that is negative or too large.
PacketHeader PeekPacketHeader(ByteView bufferedData);
bool ContainsEntirePacket(ByteView bufferedData, const PacketHeader& header);
RawBodyPacket PeekRawBodyPacket(ByteView bufferedData, const PacketHeader& header);
// The frame at the start of the data, once all of it is there.
std::optional<RawBodyPacket> TryParsePacket(ByteView bufferedData);

}  // namespace RawBodyPacketPeeker

// Hands on every whole frame, in order, and returns the number of bytes they took.
int ForEachPacket(ByteView bufferedData, const std::function<void(const RawBodyPacket&)>& handlePacket);

// Writes the frames of one message, whose body is the fields in order.
template <auto Protocol, class... Fields>
struct PacketWriter {
    ByteSegment operator()(const Fields&... fields) const {
        const PacketHeader header(static_cast<int32_t>(Protocol), SerializeExtension::SizeOfAll(fields...));
        return ByteSegment(SerializeToBytes(header, fields..., PacketFooter()));
    }
};

// The base of each protocol's sender, whose SEND_ operations build a frame and pass it here.
class IPacketSender {
public:
    virtual ~IPacketSender() = default;
    virtual void SendPacket(const ByteSegment& frame) = 0;
};

}  // namespace Tessel
