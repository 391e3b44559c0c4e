// The game's guild-chat client: one connection at a time, the session on it, and the current channel. Call
// ConnectAsync, InitializeSessionAsync and EnterGuildChattingChannelAsync in that order. Main thread only.
#pragma once

#include "base/ILogger.h"
#include "base/async/PassiveSequentialAsyncDispatcher.h"
#include "network/chat/ChattingChannel.h"
#include "network/chat/protocol/CIResponses.h"
#include "network/framework/Uri.h"
#include "network/framework/tcp/IoThread.h"

namespace VexelClient {

class CIConnection;

// Called on the dispatcher.
class IGuildChattingEventHandler {
public:
    virtual ~IGuildChattingEventHandler() = default;

    virtual Task<> OnMemberEntered(ChattingMemberPublicInfo memberInfo) = 0;
    virtual Task<> OnMemberLeft(ChattingMemberPublicInfo memberInfo) = 0;
    // From ChattingMemberPublicInfo::SYSTEM, the message is a record for ChattingSystemMessageAssembler.
    virtual Task<> OnNewChattingMessage(ChattingMemberPublicInfo memberInfo, std::string message,
                                        GlobalTime createdAt) = 0;
    virtual void OnDisconnectedFromCIServer() = 0;
};

class CIClient {
public:
    // The event handler may be null.
    CIClient(ILogger& logger, PassiveSequentialAsyncDispatcher& asyncDispatcherReference,
             IGuildChattingEventHandler* guildChattingEventHandler, const IClock& clock);
    ~CIClient();

    PassiveSequentialAsyncDispatcher& AsyncDispatcher() const { return _asyncDispatcherReference; }
    bool IsConnectionAvailable() const;
    std::optional<int64_t> AccountId() const { return _accountId; }
    // Null before the server has named a channel. It outlasts the connection, so that screens can go on showing it.
    const VexelClient::ChattingChannel* ChattingChannel() const { return _chattingChannel.get(); }

    // One attempt. Only the host of the address is used. Disconnect ends it with an OperationCanceledException.
    Task<> ConnectAsync(const Uri& serverHostUri, int serverPort);
    // Keeps the channel and the account id. OnDisconnectedFromCIServer follows in a later job.
    void Disconnect();
    void Dispose();

    // Each yields the response whatever its result code, and fails only when the connection does or there is none.
    Task<CIInitializeSessionResponse> InitializeSessionAsync(int64_t userId, std::string accessToken);
    Task<CIEnterGuildChattingChannelResponse> EnterGuildChattingChannelAsync();
    Task<CILeaveGuildChattingChannelResponse> LeaveGuildChattingChannelAsync();
    // The message joins the channel when the server echoes it.
    Task<CISendGuildChattingMessageResponse> SendGuildChattingMessageAsync(std::string message);
    Task<CIReadGuildChattingMemberInfoResponse> ReadGuildChattingMemberInfoAsync(int64_t targetAccountId);
    // Asks the server to post the guild's pending system messages, at most once in the period.
    void NotifyPublishSystemMessage(TimeSpan overlapPreventionPeriod);

    // What the server's notices do.
    void InitializeChattingChannel(int64_t chattingChannelId);
    void DestroyChattingChannel(int64_t chattingChannelId);
    Task<> OnAddChattingMember(int64_t chattingChannelId, ChattingMemberPublicInfo newMemberPublicInfo);
    Task<> OnRemoveChattingMember(int64_t chattingChannelId, int64_t chattingMemberId);
    Task<> OnAddChattingMessage(int64_t chattingChannelId, ChattingMessage newMessage);

private:
    using ConnectionWaiter = TaskCompletionSource<std::shared_ptr<CIConnection>>;

    Task<> Connect(Uri serverHostUri, int serverPort);
    void StartConnector(const Uri& serverHostUri, const IPEndPoint& endPoint, const ConnectionWaiter& waiter);
    void OnCIConnectionDisconnected(const CIConnection& connection);
    CIConnection& Connection() const;
    bool CheckChannelIsUsable() const;
    bool CheckChannelIs(int64_t chattingChannelId) const;

    ILogger& _logger;
    PassiveSequentialAsyncDispatcher& _asyncDispatcherReference;
    IGuildChattingEventHandler* _guildChattingEventHandler;
    const IClock& _clock;
    DateTime _systemMessagePublishedAt;
    std::shared_ptr<CIConnection> _connection;
    std::optional<ConnectionWaiter> _connectionWaiter;
    uint64_t _disconnectCount = 0;  // a connect that finds it changed has been abandoned
    std::optional<int64_t> _accountId;
    std::unique_ptr<VexelClient::ChattingChannel> _chattingChannel;
    std::shared_ptr<CIClient> _self;  // owns nothing: it lets queued work see that the client is gone
    IoThread _io;
};

}  // namespace VexelClient
