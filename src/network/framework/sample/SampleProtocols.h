// The smallest whole protocol pair, as a pattern for new ones: EXCS runs from client to server and EXSC back. Each
// direction has its numbers, a serializer, a sender, an event handler and a parser.
#pragma once

#include "network/framework/packets/PacketParser.h"

namespace Tessel {

enum class EXCSProtocol : int64_t { EXCS_INITIALIZE_SESSION_REQ = 1 };
enum class EXSCProtocol : int64_t { EXSC_INITIALIZE_SESSION_RSP = 1 };

namespace EXCSPacketSerializer {
inline constexpr PacketWriter<EXCSProtocol::EXCS_INITIALIZE_SESSION_REQ, int64_t, std::string, double>
    SERIALIZE_EXCS_INITIALIZE_SESSION_REQ;
}

namespace EXSCPacketSerializer {
inline constexpr PacketWriter<EXSCProtocol::EXSC_INITIALIZE_SESSION_RSP, std::string>
    SERIALIZE_EXSC_INITIALIZE_SESSION_RSP;
}

class IEXCSPacketSender : public IPacketSender {
public:
    void SEND_EXCS_INITIALIZE_SESSION_REQ(int64_t userId, const std::string& testData, double testData2) {
        SendPacket(EXCSPacketSerializer::SERIALIZE_EXCS_INITIALIZE_SESSION_REQ(userId, testData, testData2));
    }
};

class IEXSCPacketSender : public IPacketSender {
public:
    void SEND_EXSC_INITIALIZE_SESSION_RSP(const std::string& message) {
        SendPacket(EXSCPacketSerializer::SERIALIZE_EXSC_INITIALIZE_SESSION_RSP(message));
    }
};

class IEXCSEventHandler : public IProtocolEventHandler {
public:
    virtual Task<> HANDLE_EXCS_INITIALIZE_SESSION_REQ(int64_t userId, std::string testData, double testData2) = 0;
};

class IEXSCEventHandler : public IProtocolEventHandler {
public:
    virtual Task<> HANDLE_EXSC_INITIALIZE_SESSION_RSP(std::string message) = 0;
};

namespace EXCSPacketParser {
void ParseAndHandlePacket(const std::shared_ptr<IEXCSEventHandler>& eventHandler, const RawBodyPacket& rawBodyPacket);
}

namespace EXSCPacketParser {
void ParseAndHandlePacket(const std::shared_ptr<IEXSCEventHandler>& eventHandler, const RawBodyPacket& rawBodyPacket);
}

}  // namespace Tessel
