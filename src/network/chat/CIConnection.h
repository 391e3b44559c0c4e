// The client's end of one connection to the chat server: it pairs requests with their responses and passes notices on
// to the CIClient. Packets are read on the socket's thread; everything else happens on the game's dispatcher.
#pragma once

#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "network/chat/protocol/CIProtocol.h"
#include "network/framework/concurrency/ContextJobProcessor.h"
#include "network/framework/packets/ResponseWaiter.h"
#include "network/framework/tcp/TCPConnection.h"

namespace VexelClient {

class CIClient;

class CIConnection final : public ITCPConnectionOwner, public IICEventHandler, public ICIPacketSender {
public:
    // Called once, on the dispatcher, with "ReceiveError", "SendError" or "GracefulShutdown". The connection's own
    // Close is heard as a "ReceiveError".
    using DisconnectNotifier = std::function<void(CIConnection& connection, std::string_view reason)>;

    CIConnection(ILogger& logger, int64_t id, std::weak_ptr<CIClient> ciClient, SocketPtr socket,
                 ContextJobProcessor asyncDispatcher, DisconnectNotifier disconnectNotifier);

    void StartReceive() { _connection.StartReceive(); }
    void Close() { _connection.Close(); }
    bool IsClosed() const { return _connection.IsClosed(); }
    ICIPacketSender& PacketSender() { return *this; }

    // Each yields the response whatever its result code. It fails with a SystemErrorException when the response is of
    // another type, or when the connection ends first.
    Task<CIInitializeSessionResponse> RequestInitializeSession(int64_t userId, const std::string& accessToken);
    Task<CIEnterGuildChattingChannelResponse> RequestEnterGuildChattingChannel();
    Task<CILeaveGuildChattingChannelResponse> RequestLeaveGuildChattingChannel();
    Task<CISendGuildChattingMessageResponse> RequestSendGuildChattingMessage(const std::string& message);
    Task<CIReadGuildChattingMemberInfoResponse> RequestReadGuildChattingMemberInfo(int64_t targetAccountId);

    const int64_t Id;

private:
    template <class TResponse, class... Fields>
    Task<TResponse> Request(CIProtocol protocol, void (ICIPacketSender::*send)(RequestId, Fields...),
                            std::decay_t<Fields>... fields);
    template <class TResponse>
    Task<> Awake(TResponse response);
    void ReportDisconnected(std::string_view reason);

    void SendPacket(const ByteSegment& frame) override { _connection.Send(frame); }
    IJobProcessor& JobProcessor() override { return _asyncDispatcherReference; }

    int ParseAndProcessPackets(ByteView bufferedData) override;
    void HandleReceiveError(const std::exception& error) override;
    void HandleSendError(const std::exception& error) override;
    void HandleGracefulShutdown() override;

    Task<> HANDLE_IC_INITIALIZE_SESSION_RSP(CIInitializeSessionResponse response) override;
    Task<> HANDLE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP(CIEnterGuildChattingChannelResponse response) override;
    Task<> HANDLE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP(CILeaveGuildChattingChannelResponse response) override;
    Task<> HANDLE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP(CISendGuildChattingMessageResponse response) override;
    Task<> HANDLE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(CIReadGuildChattingMemberInfoResponse response) override;
    Task<> HANDLE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(int64_t chattingChannelId) override;
    Task<> HANDLE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(int64_t chattingChannelId,
                                                     ChattingMemberPublicInfo newMemberPublicInfo) override;
    Task<> HANDLE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(int64_t chattingChannelId,
                                                     int64_t leavingMemberAccountId) override;
    Task<> HANDLE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(int64_t chattingChannelId, ChattingMessage message) override;

    TCPConnection _connection;
    std::weak_ptr<CIClient> _ciClient;  // queued notices may outlive it
    ContextJobProcessor _asyncDispatcherReference;
    ResponseWaiter<CIProtocol> _responseWaiter;
    DisconnectNotifier _disconnectNotifier;
    ConcurrentSwitch _hasReported{ConcurrentSwitch::STATE_OFF};
};

}  // namespace VexelClient
