/*
 * Connects to the chat server, sends the guild-chat requests and keeps the current channel in step
 * with the server's notices. A connect resolves the host, lets the socket's thread build a
 * CIConnection and takes it over back on the dispatcher. Requests then go out through that
 * connection, while its notices come back as calls that change the channel first and tell the
 * event handler afterwards. Every wait may outlast the client or a Disconnect, so operations check
 * for both before they touch members again.
 */
#include "network/chat/CIClient.h"

#include <utility>

#include "base/Text.h"
#include "network/chat/CIConnection.h"
#include "network/framework/tcp/Connector.h"
#include "network/framework/tcp/DNSResolver.h"
#include "shared/static_data/SharedLogger.h"

namespace VexelClient {
namespace {

// Awaits a task, but ends the awaiting operation instead if the client has been destroyed meanwhile.
template <class T>
class WhileAlive : public Task<T> {
public:
    // The weak pointer is made from the client's _self, and the task itself moves into the base
    // class.
    WhileAlive(const std::shared_ptr<CIClient>& client, Task<T> task) : Task<T>(std::move(task)), _client(client) {}

    // Goes on in a later job even when the socket's thread was quick, so the order of events does not depend on a race.
    bool await_ready() const { return false; }
    // When the base class declines to suspend, the result is already there. The coroutine is then
    // parked on the current context, which resumes it later. Without a context the method returns
    // false and the coroutine goes on at once.
    bool await_suspend(std::coroutine_handle<> coroutine) const {
        if (Task<T>::await_suspend(coroutine))
            return true;
        SynchronizationContext* context = SynchronizationContext::Current();
        if (context)
            context->Park(coroutine)();
        return context != nullptr;
    }

    T await_resume() const {
        // Taken before the check, so a failed task throws its own exception even when the client
        // is gone; only a successful result is replaced by the cancellation.
        T result = this->Result();
        if (_client.expired())
            throw OperationCanceledException("The chat client has been destroyed.");
        return result;
    }

private:
    // Must stay weak: a shared pointer here would keep the count above zero, and expired() would
    // not report the client's end.
    std::weak_ptr<CIClient> _client;
};

template <class Code>
bool IsOneOf(Code code, std::initializer_list<Code> codes) {
    return std::ranges::find(codes, code) != codes.end();
}

// Used both by Disconnect and by the checks in Connect, so the caller gets the same exception
// whichever of them ends the attempt.
OperationCanceledException ConnectAbandoned() {
    return OperationCanceledException("Disconnected while connecting.");
}

// Stands in for the author of an old message who has left the guild.
ChattingMemberPublicInfo FormerMember(int64_t accountId) {
    return {.AccountId = accountId, .Nickname = "(WASTED)", .ProfileCharacter = DisguiseKitId::Zavod_Default};
}

}  // namespace

// The empty deleter lets _self hand out weak pointers without owning the client. A pointer locked
// from them therefore does not prolong the client's life. The logger, dispatcher, clock and event
// handler are not owned either and must outlive the client.
CIClient::CIClient(ILogger& logger, PassiveSequentialAsyncDispatcher& asyncDispatcherReference,
                   IGuildChattingEventHandler* guildChattingEventHandler, const IClock& clock)
    : _logger(logger),
      _asyncDispatcherReference(asyncDispatcherReference),
      _guildChattingEventHandler(guildChattingEventHandler),
      _clock(clock),
      _self(this, [](CIClient*) {}) {}

CIClient::~CIClient() {
    Disconnect();
}

bool CIClient::IsConnectionAvailable() const {
    // Dispose closes the connection but keeps the pointer, so the pointer alone does not prove a
    // usable connection.
    return _connection && !_connection->IsClosed();
}

Task<> CIClient::ConnectAsync(const Uri& serverHostUri, int serverPort) {
    // The socket's thread ends both waits of a connect, which must go on here even when no job started it.
    const SynchronizationContext::Scope onDispatcher(_asyncDispatcherReference.Context.get());
    return Connect(serverHostUri, serverPort);
}

// Takes the address by value, because the coroutine goes on after ConnectAsync has returned and a
// reference to the caller's Uri could dangle by then.
Task<> CIClient::Connect(Uri serverHostUri, int serverPort) {
    // A connection that was closed by Dispose but is still held counts as connected here;
    // Disconnect has to drop it before a new attempt.
    if (_connection)
        throw InvalidOperationException("Already connected.");
    if (_connectionWaiter)
        throw InvalidOperationException("Already connecting.");
    // Remembers which attempt this is. If the count is 3 here and Disconnect raises it to 4 during
    // a wait, the comparison afterwards fails and the attempt ends, even if a newer one has
    // started meanwhile.
    const uint64_t attempt = _disconnectCount;

    const auto resolved = co_await WhileAlive(_self, DNSResolver::QueryIpv4EndPointAsync(_io, serverHostUri));
    if (attempt != _disconnectCount)
        throw ConnectAbandoned();
    if (!resolved)
        throw ArgumentException(Format("Invalid server URI. [{0}]", serverHostUri));
    // Checked again because nothing marks an attempt during the DNS wait. If two calls both pass
    // the first checks, the one that resolves first sets the waiter and the other ends here.
    if (_connectionWaiter || _connection)
        throw InvalidOperationException("Already connecting. Duplicated request.");

    const ConnectionWaiter waiter;
    // This copy shares its result with the local one and lets Disconnect end the wait.
    _connectionWaiter = waiter;
    StartConnector(serverHostUri, {resolved->Address, serverPort}, waiter);
    const auto connection = co_await WhileAlive(_self, waiter.GetTask());
    // Catches a Disconnect that came after the socket's thread had delivered its result but before
    // this coroutine resumed. _connectionWaiter is left alone, since Disconnect has emptied it and
    // it may now belong to a newer attempt.
    if (attempt != _disconnectCount)
        throw ConnectAbandoned();  // the connection closes with its last reference

    // Cleared before the result is judged, so that a failed attempt does not make the next one
    // fail with "Already connecting."
    _connectionWaiter.reset();
    if (!connection)
        throw SystemErrorException("Failed to connect. SocketError");
    // Stored before receiving starts, so that a disconnect report finds this connection here. With
    // an empty pointer OnCIConnectionDisconnected would take the report for a late one and skip
    // Disconnect.
    _connection = connection;
    _connection->StartReceive();
}

// The callbacks run on the socket's thread, so they take copies and leave the client alone.
void CIClient::StartConnector(const Uri& serverHostUri, const IPEndPoint& endPoint, const ConnectionWaiter& waiter) {
    const std::weak_ptr<CIClient> client = _self;
    const ContextJobProcessor dispatcher(_asyncDispatcherReference.Context);
    // The connection comes in as an argument instead of being captured. It stores this notifier,
    // so a captured shared pointer would form a cycle and keep it alive.
    const auto notifier = [client](CIConnection& connection, std::string_view) {
        if (const auto self = client.lock())
            self->OnCIConnectionDisconnected(connection);
    };
    // Built now, because the error callback may run when the referenced Uri and the client are
    // gone.
    const std::string failure = Format("Failed to connect to [{0}:{1}] [{2}:{3}]", serverHostUri, endPoint.Port,
                                       endPoint.Address, endPoint.Port);

    TCPConnectContext<CIConnection> context;
    // The logger is captured by reference, separately from the client, so only the logger has to
    // be alive when the factory runs.
    context.ConnectionFactory = [&logger = _logger, client, dispatcher, notifier](SocketPtr socket) {
        return std::make_shared<CIConnection>(logger, 0, client, std::move(socket), dispatcher, notifier);
    };
    context.OnCompleted = [waiter](std::shared_ptr<CIConnection> connection) {
        waiter.TrySetResult(std::move(connection));
    };
    // Reports failure as a null connection, which Connect turns into a SystemErrorException; the
    // details appear only in this log line. TrySetResult is used because Disconnect may have ended
    // the wait first.
    context.OnError = [waiter, failure](std::optional<SocketError> socketError, const std::exception* error) {
        SharedLogger::I().Info(Format("{0}\nSocketError [{1}] Exception[{2}]", failure,
                                      socketError ? EnumName(*socketError) : "None", error ? error->what() : ""));
        waiter.TrySetResult(nullptr);
    };
    Connector<CIConnection>::Connect(_io, endPoint, context);
}

// Also valid with nothing connected, when only the count rises. The count must rise before the
// waiter ends, so that a resumed connect sees that it was abandoned.
void CIClient::Disconnect() {
    Dispose();
    _connection.reset();
    ++_disconnectCount;
    // The field is emptied before the waiter ends, so code that runs in response can start a new
    // connect without meeting the old waiter.
    if (const auto waiter = std::exchange(_connectionWaiter, std::nullopt))
        waiter->TrySetException(ConnectAbandoned());
}

// Neither drops the connection nor raises the count, so a connect still under way is not abandoned
// by this call.
void CIClient::Dispose() {
    if (_connection)
        _connection->Close();
}

void CIClient::OnCIConnectionDisconnected(const CIConnection& connection) {
    // Compares addresses, because StartConnector gives each connection the Id 0. A report from
    // another connection is logged and goes no further, so an old connection cannot take down its
    // successor.
    if (_connection && _connection.get() != &connection)
        return _logger.Error(Format("Connection[{0}] 이랑 _connection 이랑 다른디요?", connection.Id));
    // With no connection the report is a late one, and a connect under way is not its to end.
    if (_connection)
        Disconnect();
    // Also reached after our own Disconnect has dropped the connection, so the handler hears of a
    // requested end as well as of a lost connection.
    if (_guildChattingEventHandler)
        _guildChattingEventHandler->OnDisconnectedFromCIServer();
}

Task<CIInitializeSessionResponse> CIClient::InitializeSessionAsync(int64_t userId, std::string accessToken) {
    const auto response = co_await WhileAlive(_self, Connection().RequestInitializeSession(userId, accessToken));
    if (response.ResultCode == CIInitializeSessionResultCode::Success) {
        _accountId = userId;
    } else {
        // A refused session also clears the id of an earlier one, so AccountId does not go on
        // reporting it. If the request throws, the id stays as it was.
        _accountId.reset();
        _logger.Error(Format("Failed InitializeSessionAsync. [{0}] UserId[{1}]", response.ResultCode, userId));
    }
    co_return response;
}

Task<CIEnterGuildChattingChannelResponse> CIClient::EnterGuildChattingChannelAsync() {
    using enum CIEnterGuildChattingChannelResultCode;
    const auto response = co_await WhileAlive(_self, Connection().RequestEnterGuildChattingChannel());
    if (!IsOneOf(response.ResultCode, {Success, AlreadyEnteredAndKickedPreviousSession, NotOnThisServer}))
        SharedLogger::I().Error(Format("Failed to EnterGuildChattingChannel. ResultCode: {0}", response.ResultCode));
    // Success does not create the channel; that is done by InitializeChattingChannel when the
    // server's notice arrives. Any other code drops the current channel, including those that are
    // not logged as errors above.
    if (response.ResultCode != Success)
        _chattingChannel.reset();
    co_return response;
}

Task<CILeaveGuildChattingChannelResponse> CIClient::LeaveGuildChattingChannelAsync() {
    using enum CILeaveGuildChattingChannelResultCode;
    const auto response = co_await WhileAlive(_self, Connection().RequestLeaveGuildChattingChannel());
    if (!IsOneOf(response.ResultCode, {Success, NotInChannel, NotOnThisServer}))
        SharedLogger::I().Error(Format("Failed to LeaveGuildChattingChannel. ResultCode: {0}", response.ResultCode));
    // On success only the named channel goes: if the response names 7 and the current channel is
    // already 8, 8 stays. On any other code the current channel is dropped whatever its id.
    if (response.ResultCode == Success)
        DestroyChattingChannel(response.ChattingChannelId);
    else
        _chattingChannel.reset();
    co_return response;
}

Task<CISendGuildChattingMessageResponse> CIClient::SendGuildChattingMessageAsync(std::string message) {
    using enum CISendGuildChattingMessageResultCode;
    // Answered locally with NotInChannel, without sending anything. The channel can outlast the
    // connection, so passing this check does not rule out the exception from Connection() below.
    if (!CheckChannelIsUsable())
        co_return CISendGuildChattingMessageResponse::FromError(RequestId::Invalid, NotInChannel);

    // A message that is too long is cut rather than refused.
    message = TruncateUtf16(message, ChattingConstants::MAX_MESSAGE_LENGTH);
    const auto response = co_await WhileAlive(_self, Connection().RequestSendGuildChattingMessage(message));
    if (!IsOneOf(response.ResultCode, {Success, NotInGuild, NotInChannel, NotOnThisServer}))
        SharedLogger::I().Error(Format("Failed to SendGuildChattingMessage. ResultCode: {0}", response.ResultCode));
    co_return response;
}

Task<CIReadGuildChattingMemberInfoResponse> CIClient::ReadGuildChattingMemberInfoAsync(int64_t targetAccountId) {
    using enum CIReadGuildChattingMemberInfoResultCode;
    if (!CheckChannelIsUsable())
        co_return CIReadGuildChattingMemberInfoResponse::FromError(RequestId::Invalid, NotInChannel);

    auto response = co_await WhileAlive(_self, Connection().RequestReadGuildChattingMemberInfo(targetAccountId));
    // The result code stays NotInSameGuild, but the response now carries usable member info, so
    // callers must accept this code beside Success.
    if (response.ResultCode == NotInSameGuild)
        response.MemberInfo = FormerMember(targetAccountId);
    if (IsOneOf(response.ResultCode, {Success, NotInSameGuild})) {
        // Checked again, because the channel may have been dropped or replaced during the wait.
        if (_chattingChannel)
            _chattingChannel->CacheMemberInfo(response.MemberInfo);
    } else if (!IsOneOf(response.ResultCode, {NotInChannel, NotInGuild, InvalidTargetMember})) {
        SharedLogger::I().Error(Format("Failed to ReadGuildChattingMemberInfo. ResultCode: {0}", response.ResultCode));
    }
    co_return response;
}

void CIClient::NotifyPublishSystemMessage(TimeSpan overlapPreventionPeriod) {
    if (!CheckChannelIsUsable())
        return;
    const DateTime now = _clock.UtcNow();
    // Calls within the period are dropped, not postponed. With a period of 5 seconds and a last
    // publication at 10:00:00, a call at 10:00:03 is ignored and one at exactly 10:00:05 goes
    // through.
    if (now < _systemMessagePublishedAt + overlapPreventionPeriod)
        return;
    _systemMessagePublishedAt = now;
    if (_connection)
        _connection->PacketSender().SEND_CI_PUBLISH_SYSTEM_MESSAGE_NTF();
}

void CIClient::InitializeChattingChannel(int64_t chattingChannelId) {
    if (_chattingChannel)
        SharedLogger::I().Error(
            Format("Chatting channel is already exist. Previous channel[{0}] will be ignored.", _chattingChannel->Id));
    // Destroys any previous channel with its members and messages, so a pointer obtained earlier
    // from ChattingChannel() must not be used after this.
    _chattingChannel = std::make_unique<VexelClient::ChattingChannel>(chattingChannelId);
    SharedLogger::I().Info(Format("Chatting channel initialized with ID: {0}", chattingChannelId));
}

void CIClient::DestroyChattingChannel(int64_t chattingChannelId) {
    if (_chattingChannel && _chattingChannel->Id == chattingChannelId)
        _chattingChannel.reset();
}

Task<> CIClient::OnAddChattingMember(int64_t chattingChannelId, ChattingMemberPublicInfo newMemberPublicInfo) {
    if (!CheckChannelIs(chattingChannelId))
        co_return;
    // The channel changes before the handler is called, so a handler that reads ChattingChannel()
    // already finds the new member.
    _chattingChannel->AddMember(newMemberPublicInfo);
    SharedLogger::I().Info(
        Format("New member added to chatting channel {0}: {1}", chattingChannelId, newMemberPublicInfo.AccountId));
    if (!_guildChattingEventHandler)
        co_return;
    const Task<> handling = _guildChattingEventHandler->OnMemberEntered(newMemberPublicInfo);
    // Awaited without WhileAlive, since nothing of the client is used after it.
    co_await handling;
}

Task<> CIClient::OnRemoveChattingMember(int64_t chattingChannelId, int64_t chattingMemberId) {
    if (!CheckChannelIs(chattingChannelId))
        co_return;
    // Copied before the removal, because FindMember returns a pointer that RemoveMember may
    // invalidate, and the handler still needs to know who left.
    std::optional<ChattingMemberPublicInfo> member;
    if (const auto* found = _chattingChannel->FindMember(chattingMemberId))
        member = *found;
    _chattingChannel->RemoveMember(chattingMemberId);
    SharedLogger::I().Info(
        Format("Member has removed from chatting channel {0}: {1}", chattingChannelId, chattingMemberId));

    if (!member) {
        SharedLogger::I().Error(
            Format("나간 멤버정보가 채널에 없음;; 무시합니다. {0} {1} ", chattingChannelId, chattingMemberId));
    } else if (_guildChattingEventHandler) {
        const Task<> handling = _guildChattingEventHandler->OnMemberLeft(*member);
        co_await handling;
    }
}

Task<> CIClient::OnAddChattingMessage(int64_t chattingChannelId, ChattingMessage newMessage) {
    using enum CIReadGuildChattingMemberInfoResultCode;
    if (!CheckChannelIs(chattingChannelId))
        co_return;
    // Added before the sender is known, so a message that is withheld from the handler below still
    // stays in the channel.
    _chattingChannel->AddMessage(newMessage);
    if (!_guildChattingEventHandler)
        co_return;

    ChattingMemberPublicInfo sender;
    if (newMessage.IsSystemMessage()) {
        sender = ChattingMemberPublicInfo::SYSTEM;
    } else if (const auto* known = _chattingChannel->FindMember(newMessage.SenderAccountId)) {
        sender = *known;
    } else {
        // WhileAlive ends this coroutine if the client goes during the lookup, before the handler
        // pointer is read below. The channel may have changed by then, so it is not used again.
        const auto response = co_await WhileAlive(_self, ReadGuildChattingMemberInfoAsync(newMessage.SenderAccountId));
        if (!IsOneOf(response.ResultCode, {Success, NotInSameGuild})) {
            SharedLogger::I().Warn(
                Format("Failed to ReadGuildChattingMemberInfo. Ignore old message without memberinfo. "
                       "SenderId[{0}] [{1}] ResultCode: {2}",
                       newMessage.SenderAccountId, newMessage.Message, response.ResultCode));
            co_return;
        }
        sender = response.MemberInfo;
    }
    const Task<> handling =
        _guildChattingEventHandler->OnNewChattingMessage(sender, newMessage.Message, newMessage.CreatedAt);
    co_await handling;
}

// Throws instead of returning null, so a request without a connection fails in its caller's task.
CIConnection& CIClient::Connection() const {
    if (!_connection)
        throw InvalidOperationException("Not connected to a chat server.");
    return *_connection;
}

bool CIClient::CheckChannelIsUsable() const {
    // A channel with a negative id counts as unusable; 0 is accepted.
    if (_chattingChannel && _chattingChannel->Id >= 0)
        return true;
    SharedLogger::I().Error(_chattingChannel ? "Chatting channel ID is invalid."
                                             : "Chatting channel is not initialized.");
    return false;
}

// Keeps late notices for another channel out of the current one: with channel 8 current, a notice
// for 7 is logged and dropped by the caller.
bool CIClient::CheckChannelIs(int64_t chattingChannelId) const {
    if (_chattingChannel && _chattingChannel->Id == chattingChannelId)
        return true;
    SharedLogger::I().Error(Format("Chatting channel not initialized or ID mismatch. Expected: {0}, Received: {1}",
                                   _chattingChannel ? std::to_string(_chattingChannel->Id) : "", chattingChannelId));
    return false;
}

}  // namespace VexelClient
