// The server's end of one client's connection. Its requests run as jobs, one at a time with those of all other
// sessions.
#pragma once

#include "network/chat/protocol/CIProtocol.h"
#include "network/framework/tcp/TCPConnection.h"
#include "server/chat/ChatRooms.h"

namespace Server {

class ChatSession final : public ITCPConnectionOwner, public ICIEventHandler, public IChatListener {
public:
    ChatSession(SocketPtr socket, IJobProcessor& jobs, IChatDirectory& directory, ChatRooms& rooms)
        : _jobs(jobs), _directory(directory), _rooms(rooms), _connection(std::move(socket), *this) {}

    void StartReceive() { _connection.StartReceive(); }

private:
    std::optional<int64_t> Channel() const;
    void LeaveChannel();
    // Success, or why this session may not use its channel now.
    template <class Code>
    Code CheckChannel() const;
    void OnConnectionEnded();

    IJobProcessor& JobProcessor() override { return _jobs; }
    IICPacketSender& ICPacketSender() override { return *this; }
    void SendPacket(const ByteSegment& frame) override { _connection.Send(frame); }
    bool IsConnected() const override { return _connection.IsConnected(); }
    bool IsCleanedUp() const override { return _connection.IsClosed(); }
    void Kick() override { _connection.Close(); }

    int ParseAndProcessPackets(ByteView bufferedData) override;
    void HandleReceiveError(const std::exception&) override { OnConnectionEnded(); }
    void HandleSendError(const std::exception&) override { OnConnectionEnded(); }
    void HandleGracefulShutdown() override { OnConnectionEnded(); }

    Task<CIInitializeSessionResponse> HANDLE_CI_INITIALIZE_SESSION_REQ(RequestId requestId, int64_t userId,
                                                                       std::string accessToken) override;
    Task<CIEnterGuildChattingChannelResponse> HANDLE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) override;
    Task<CILeaveGuildChattingChannelResponse> HANDLE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ(RequestId requestId) override;
    Task<CISendGuildChattingMessageResponse> HANDLE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ(RequestId requestId,
                                                                                       std::string message) override;
    Task<CIReadGuildChattingMemberInfoResponse> HANDLE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ(
        RequestId requestId, int64_t targetAccountId) override;
    Task<> HANDLE_CI_PUBLISH_SYSTEM_MESSAGE_NTF() override;

    IJobProcessor& _jobs;
    IChatDirectory& _directory;
    ChatRooms& _rooms;
    TCPConnection _connection;
    std::optional<int64_t> _accountId;  // once its token has been accepted
};

}  // namespace Server
