// The messages from the chat server to the client: five responses, and four notices that the server pushes.
#pragma once

#include "network/chat/protocol/CIResponses.h"
#include "network/framework/packets/PacketParser.h"

namespace Shared {

// The numbers do not mirror those of CIProtocol: entering a channel is request 2 there and
// response 5 here. Responses are therefore paired by RequestId, not by protocol number. New names
// belong just before PROTOCOL_END if the existing numbers are to stay.
VEXEL_ENUM(ICProtocol, PROTOCOL_BEGIN = 0, INITIALIZE_SESSION_RSP, GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF,
           GUILD_CHATTING_MEMBER_ENTER_NTF, GUILD_CHATTING_MEMBER_LEAVE_NTF, ENTER_GUILD_CHATTING_CHANNEL_RSP,
           LEAVE_GUILD_CHATTING_CHANNEL_RSP, GUILD_CHATTING_NEW_MESSAGE_NTF, SEND_GUILD_CHATTING_MESSAGE_RSP,
           READ_GUILD_CHATTING_MEMBER_INFO_RSP, PROTOCOL_END);

namespace ICPacketSerializer {

// Each is called with the fields of its message and returns one whole frame.
inline constexpr PacketWriter<ICProtocol::INITIALIZE_SESSION_RSP, CIInitializeSessionResponse>
    SERIALIZE_IC_INITIALIZE_SESSION_RSP;
inline constexpr PacketWriter<ICProtocol::GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF, int64_t>
    SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF;
// Carries the whole public information, so a receiver can show the new member without a further
// request.
inline constexpr PacketWriter<ICProtocol::GUILD_CHATTING_MEMBER_ENTER_NTF, int64_t, ChattingMemberPublicInfo>
    SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF;
// Both fields are int64_t, the channel first and then the account. Swapped arguments would still
// compile.
inline constexpr PacketWriter<ICProtocol::GUILD_CHATTING_MEMBER_LEAVE_NTF, int64_t, int64_t>
    SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF;
// A response is written as one object, whose VEXEL_PACKET_FIELDS list puts the request id first,
// then the code, then the channel id.
inline constexpr PacketWriter<ICProtocol::ENTER_GUILD_CHATTING_CHANNEL_RSP, CIEnterGuildChattingChannelResponse>
    SERIALIZE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP;
inline constexpr PacketWriter<ICProtocol::LEAVE_GUILD_CHATTING_CHANNEL_RSP, CILeaveGuildChattingChannelResponse>
    SERIALIZE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP;
inline constexpr PacketWriter<ICProtocol::GUILD_CHATTING_NEW_MESSAGE_NTF, int64_t, ChattingMessage>
    SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF;
inline constexpr PacketWriter<ICProtocol::SEND_GUILD_CHATTING_MESSAGE_RSP, CISendGuildChattingMessageResponse>
    SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP;
inline constexpr PacketWriter<ICProtocol::READ_GUILD_CHATTING_MEMBER_INFO_RSP, CIReadGuildChattingMemberInfoResponse>
    SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP;

}  // namespace ICPacketSerializer

// The server's counterpart of ICIPacketSender: typed methods build a frame, and the implementer's
// SendPacket takes it from there.
class IICPacketSender : public IPacketSender {
public:
    // None of the sending methods below consults this or IsCleanedUp, so a caller to whom the
    // state matters has to ask first.
    virtual bool IsConnected() const = 0;
    virtual bool IsCleanedUp() const = 0;

    // The response methods share the form void(const TResponse&), which the request table in
    // CIProtocol.cpp needs in order to store pointers to them. The request id travels inside the
    // response, so it is not a separate argument.
    void SEND_IC_INITIALIZE_SESSION_RSP(const CIInitializeSessionResponse& response) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_INITIALIZE_SESSION_RSP(response));
    }

    // A notice has no request id, so the client cannot match it to anything it asked for and must
    // be ready for it at any time.
    void SEND_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(int64_t chattingChannelId) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(chattingChannelId));
    }

    void SEND_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(int64_t chattingChannelId,
                                                 const ChattingMemberPublicInfo& newMemberPublicInfo) {
        SendPacket(
            ICPacketSerializer::SERIALIZE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(chattingChannelId, newMemberPublicInfo));
    }

    // The account id is enough here: ChattingChannel::RemoveMember leaves the cached information
    // in place, so older messages can still be matched to their sender.
    void SEND_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(int64_t chattingChannelId, int64_t leavingMemberAccountId) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(chattingChannelId,
                                                                                    leavingMemberAccountId));
    }

    void SEND_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP(const CIEnterGuildChattingChannelResponse& response) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP(response));
    }

    void SEND_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP(const CILeaveGuildChattingChannelResponse& response) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP(response));
    }

    // The message names its sender only by account id. A client resolves that through
    // ChattingChannel::FindMember, and can request the member's information when that returns
    // null.
    void SEND_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(int64_t chattingChannelId, const ChattingMessage& message) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(chattingChannelId, message));
    }

    void SEND_IC_SEND_GUILD_CHATTING_MESSAGE_RSP(const CISendGuildChattingMessageResponse& response) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP(response));
    }

    // Answers the request a client makes about one account; with any code but Success, MemberInfo
    // may be the Invalid placeholder.
    void SEND_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(const CIReadGuildChattingMemberInfoResponse& response) {
        SendPacket(ICPacketSerializer::SERIALIZE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(response));
    }
};

// Implemented on the client by CIConnection. Parameters must match the types and order of the
// PacketWriter for the same protocol. They are taken by value because the operations run later as
// jobs, when the packet's buffer may be gone.
class IICEventHandler : public IProtocolEventHandler {
public:
    // A response arrives here whether the request succeeded or not; the outcome is in its
    // ResultCode.
    virtual Task<> HANDLE_IC_INITIALIZE_SESSION_RSP(CIInitializeSessionResponse response) = 0;
    virtual Task<> HANDLE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(int64_t chattingChannelId) = 0;
    virtual Task<> HANDLE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(int64_t chattingChannelId,
                                                             ChattingMemberPublicInfo newMemberPublicInfo) = 0;
    // The order is channel, then account, as in the sender; the compiler cannot tell the two
    // apart.
    virtual Task<> HANDLE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(int64_t chattingChannelId,
                                                             int64_t leavingMemberAccountId) = 0;
    virtual Task<> HANDLE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP(CIEnterGuildChattingChannelResponse response) = 0;
    virtual Task<> HANDLE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP(CILeaveGuildChattingChannelResponse response) = 0;
    // The sender may be the system: account id -2 makes IsSystemMessage true, and the text is then
    // a record that still has to be localized before it is shown.
    virtual Task<> HANDLE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(int64_t chattingChannelId, ChattingMessage message) = 0;
    virtual Task<> HANDLE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP(CISendGuildChattingMessageResponse response) = 0;
    virtual Task<> HANDLE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(CIReadGuildChattingMemberInfoResponse response) = 0;
};

namespace ICPacketParser {

// Reads the body and queues the handler's operation as a job. A packet that cannot be read throws and queues nothing.
void ParseAndHandlePacket(const std::shared_ptr<IICEventHandler>& eventHandler, const RawBodyPacket& rawBodyPacket);

}  // namespace ICPacketParser
}  // namespace Shared
