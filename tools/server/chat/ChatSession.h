// The server's end of one client's connection. Its requests run as jobs, one at a time with those of all other
// sessions.
#pragma once

#include <atomic>
#include <chrono>

#include "network/chat/protocol/CIProtocol.h"
#include "network/framework/tcp/TCPConnection.h"
#include "server/chat/ChatRooms.h"

namespace Server {

class ChatSession final : public ITCPConnectionOwner, public ICIEventHandler, public IChatListener {
public:
    ChatSession(SocketPtr socket, IJobProcessor& jobs, IChatDirectory& directory, ChatRooms& rooms)
        : _jobs(jobs), _directory(directory), _rooms(rooms), _connection(std::move(socket), *this) {}

    void StartReceive() { _connection.StartReceive(); }

    // Whether a frame has been arriving for longer than `frameArrival`, or the connection sits in no channel and has
    // sent nothing for longer than `unseatedIdle`. On the job thread.
    bool HasOutstayed(std::chrono::steady_clock::time_point now, std::chrono::steady_clock::duration frameArrival,
                      std::chrono::steady_clock::duration unseatedIdle) const;
    void Close() { _connection.Close(); }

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
    // Steady-clock ticks, written on the socket's thread: the last bytes heard, and the first byte of the frame still
    // arriving (0 when none is).
    std::atomic<std::chrono::steady_clock::rep> _heardAt = std::chrono::steady_clock::now().time_since_epoch().count();
    std::atomic<std::chrono::steady_clock::rep> _frameStartedAt = 0;
};

}  // namespace Server
