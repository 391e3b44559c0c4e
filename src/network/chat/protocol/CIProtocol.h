// The messages from the client to the chat server: five requests, and one notice without an answer.
#pragma once

#include "network/chat/protocol/ICProtocol.h"

namespace Shared {

// Values count up from PROTOCOL_BEGIN, so INITIALIZE_SESSION_REQ is 1 and
// PUBLISH_SYSTEM_MESSAGE_NTF is 6. A name inserted in the middle renumbers those after it, and
// client and server must agree on the numbers.
VEXEL_ENUM(CIProtocol, PROTOCOL_BEGIN = 0, INITIALIZE_SESSION_REQ, ENTER_GUILD_CHATTING_CHANNEL_REQ,
           LEAVE_GUILD_CHATTING_CHANNEL_REQ, SEND_GUILD_CHATTING_MESSAGE_REQ, READ_GUILD_CHATTING_MEMBER_INFO_REQ,
           PUBLISH_SYSTEM_MESSAGE_NTF, PROTOCOL_END);

namespace CIPacketSerializer {

// Each is called with the fields of its message and returns one whole frame.
inline constexpr PacketWriter<CIProtocol::INITIALIZE_SESSION_REQ, RequestId, int64_t, std::string>
    SERIALIZE_CI_INITIALIZE_SESSION_REQ;
inline constexpr PacketWriter<CIProtocol::ENTER_GUILD_CHATTING_CHANNEL_REQ, RequestId>
    SERIALIZE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ;
inline constexpr PacketWriter<CIProtocol::LEAVE_GUILD_CHATTING_CHANNEL_REQ, RequestId>
    SERIALIZE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ;
inline constexpr PacketWriter<CIProtocol::SEND_GUILD_CHATTING_MESSAGE_REQ, RequestId, std::string>
    SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ;
inline constexpr PacketWriter<CIProtocol::READ_GUILD_CHATTING_MEMBER_INFO_REQ, RequestId, int64_t>
    SERIALIZE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ;
// It has no fields at all, not even a RequestId, because no response has to be matched to it.
inline constexpr PacketWriter<CIProtocol::PUBLISH_SYSTEM_MESSAGE_NTF> SERIALIZE_CI_PUBLISH_SYSTEM_MESSAGE_NTF;

}  // namespace CIPacketSerializer

// An implementer supplies SendPacket, and these methods turn typed arguments into the frame it
// gets. CIConnection does so by handing the frame to its TCP connection.
class ICIPacketSender : public IPacketSender {
public:
    // Requests take the RequestId first and return void. CIConnection::Request relies on that
    // shape, as it accepts a pointer to such a method together with the remaining fields.
    void SEND_CI_INITIALIZE_SESSION_REQ(RequestId requestId, int64_t userId, const std::string& accessToken) {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_INITIALIZE_SESSION_REQ(requestId, userId, accessToken));
    }

    void SEND_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(requestId));
    }

    void SEND_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(requestId));
    }

    void SEND_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(RequestId requestId, const std::string& message) {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(requestId, message));
    }

    void SEND_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(RequestId requestId, int64_t targetAccountId) {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(requestId, targetAccountId));
    }

    // Lacking a RequestId, this does not fit CIConnection::Request and is called directly.
    void SEND_CI_PUBLISH_SYSTEM_MESSAGE_NTF() {
        SendPacket(CIPacketSerializer::SERIALIZE_CI_PUBLISH_SYSTEM_MESSAGE_NTF());
    }
};

// An operation that fails is logged, and its request is answered with SystemError.
class ICIEventHandler : public IProtocolEventHandler {
public:
    // Both the normal response and the SystemError one leave through this sender.
    virtual IICPacketSender& ICPacketSender() = 0;

    // The parameter list of each request's method also decides how its body is read: the parser
    // deduces the field types from it. It must therefore match the PacketWriter above in types and
    // order, here RequestId, int64_t, std::string. Strings are taken by value so that a coroutine
    // owns them across a suspension.
    virtual Task<CIInitializeSessionResponse> HANDLE_CI_INITIALIZE_SESSION_REQ(RequestId requestId, int64_t userId,
                                                                               std::string accessToken) = 0;
    // The request names neither guild nor channel, so the implementer has to find them from the
    // session. The response carries the channel id back.
    virtual Task<CIEnterGuildChattingChannelResponse> HANDLE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(
        RequestId requestId) = 0;
    virtual Task<CILeaveGuildChattingChannelResponse> HANDLE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(
        RequestId requestId) = 0;
    virtual Task<CISendGuildChattingMessageResponse> HANDLE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(RequestId requestId,
                                                                                               std::string message) = 0;
    // The response has its own codes for a target that is invalid or in another guild, so such
    // cases can be answered without throwing.
    virtual Task<CIReadGuildChattingMemberInfoResponse> HANDLE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(
        RequestId requestId, int64_t targetAccountId) = 0;
    // An exception from here is logged and goes no further.
    virtual Task<> HANDLE_CI_PUBLISH_SYSTEM_MESSAGE_NTF() = 0;
};

namespace CIPacketParser {

// Reads the body and queues the handler's operation as a job. A packet that cannot be read throws and queues nothing.
void ParseAndHandlePacket(const std::shared_ptr<ICIEventHandler>& eventHandler, const RawBodyPacket& rawBodyPacket);

}  // namespace CIPacketParser
}  // namespace Shared
