/*
 * Turns chat requests into tasks and server packets into calls. A request registers a waiter,
 * sends its packet and resumes when the matching handler wakes that waiter, while notices go
 * straight to the client if it still exists. Errors and an orderly shutdown by the server meet in
 * one report, which fails the requests still waiting and then tells the client. The object has to
 * be owned by a shared pointer, because parsing and reporting take further references to it.
 */
#include "network/chat/CIConnection.h"

#include "network/chat/CIClient.h"
#include "network/framework/Console.h"

namespace VexelClient {
namespace {

SystemErrorException WrongResponseType(CIProtocol request, std::string_view expected, std::string_view received) {
    // The texts of these two requests have always had a blank before the bracket.
    const bool spaced = request == CIProtocol::SEND_GUILD_CHATTING_MESSAGE_REQ ||
                        request == CIProtocol::READ_GUILD_CHATTING_MEMBER_INFO_REQ;
    return SystemErrorException(Format("Response for [{0}] must be {1}. Current Response Type{2}[{3}]", request,
                                       expected, spaced ? " " : "", received));
}

}  // namespace

// The client is held weakly because it owns this connection; a notice that arrives after its end
// finds nothing to lock.
CIConnection::CIConnection(ILogger& logger, int64_t id, std::weak_ptr<CIClient> ciClient, SocketPtr socket,
                           ContextJobProcessor asyncDispatcher, DisconnectNotifier disconnectNotifier)
    : Id(id),
      _connection(std::move(socket), *this),
      _ciClient(std::move(ciClient)),
      _asyncDispatcherReference(std::move(asyncDispatcher)),
      _responseWaiter(logger),
      _disconnectNotifier(std::move(disconnectNotifier)) {}

// Fields is deduced from the sender's method, and decay_t turns a const std::string& into a
// std::string of the coroutine's own. The arguments therefore stay valid through the wait even
// when the caller's are gone.
template <class TResponse, class... Fields>
Task<TResponse> CIConnection::Request(CIProtocol protocol, void (ICIPacketSender::*send)(RequestId, Fields...),
                                      std::decay_t<Fields>... fields) {
    // Registered first, so that the response cannot overtake its waiter.
    const auto waiting = _responseWaiter.WaitResponse(protocol);
    (PacketSender().*send)(waiting.first, fields...);

    const std::shared_ptr<ResponseBase> response = co_await waiting.second;
    // The waiter yields only a ResponseBase, so the concrete type is checked here. A response of
    // another type fails this request instead of being read as TResponse.
    const auto* expected = dynamic_cast<const TResponse*>(response.get());
    if (!expected)
        throw WrongResponseType(protocol, TResponse::Name, response->TypeName());
    co_return *expected;
}

// The request methods tie together a protocol value, a sender method and a response type. A wrong
// argument type is caught by the compiler, but a wrong response type shows only when Request
// checks the answer.
Task<CIInitializeSessionResponse> CIConnection::RequestInitializeSession(int64_t userId,
                                                                         const std::string& accessToken) {
    return Request<CIInitializeSessionResponse>(CIProtocol::INITIALIZE_SESSION_REQ,
                                                &ICIPacketSender::SEND_CI_INITIALIZE_SESSION_REQ, userId, accessToken);
}

Task<CIEnterGuildChattingChannelResponse> CIConnection::RequestEnterGuildChattingChannel() {
    return Request<CIEnterGuildChattingChannelResponse>(CIProtocol::ENTER_GUILD_CHATTING_CHANNEL_REQ,
                                                        &ICIPacketSender::SEND_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ);
}

Task<CILeaveGuildChattingChannelResponse> CIConnection::RequestLeaveGuildChattingChannel() {
    return Request<CILeaveGuildChattingChannelResponse>(CIProtocol::LEAVE_GUILD_CHATTING_CHANNEL_REQ,
                                                        &ICIPacketSender::SEND_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ);
}

Task<CISendGuildChattingMessageResponse> CIConnection::RequestSendGuildChattingMessage(const std::string& message) {
    return Request<CISendGuildChattingMessageResponse>(CIProtocol::SEND_GUILD_CHATTING_MESSAGE_REQ,
                                                       &ICIPacketSender::SEND_CI_SEND_GUILD_CHATTING_MESSAGE_REQ,
                                                       message);
}

Task<CIReadGuildChattingMemberInfoResponse> CIConnection::RequestReadGuildChattingMemberInfo(int64_t targetAccountId) {
    return Request<CIReadGuildChattingMemberInfoResponse>(CIProtocol::READ_GUILD_CHATTING_MEMBER_INFO_REQ,
                                                          &ICIPacketSender::SEND_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ,
                                                          targetAccountId);
}

int CIConnection::ParseAndProcessPackets(ByteView bufferedData) {
    // The bound shared pointer keeps the connection alive while its packets are handled, even if a
    // handler makes the client drop it.
    return ForEachPacket(bufferedData, std::bind_front(ICPacketParser::ParseAndHandlePacket, SharedFrom(this)));
}

// Our own Close ends the receive under way as an abort, which arrives here like any other receive failure.
void CIConnection::HandleReceiveError(const std::exception& error) {
    WriteConsoleLine(std::string("CIConnection Receive Exception: ") + error.what());
    Close();
    ReportDisconnected("ReceiveError");
}

// May come on top of a receive error for the same broken connection; ReportDisconnected lets only
// the first of them through.
void CIConnection::HandleSendError(const std::exception& error) {
    WriteConsoleLine(std::string("CIConnection Send Exception: ") + error.what());
    Close();
    ReportDisconnected("SendError");
}

// Does not call Close itself. If the client still holds this connection, the report leads to
// CIClient::Disconnect, which closes it.
void CIConnection::HandleGracefulShutdown() {
    WriteConsoleLine("CIConnection Graceful Closing");
    ReportDisconnected("GracefulShutdown");
}

// The job queues behind the responses that did arrive, so only the requests left after those are failed.
void CIConnection::ReportDisconnected(std::string_view reason) {
    // Turns on once for the life of the connection, so the client gets one report however many
    // errors follow.
    if (!_hasReported.TryTurnOn())
        return;
    // The job holds the connection, because the notifier can make the client drop its own
    // reference while the job is still running. The reason is only a view, so callers must pass
    // text that outlives the job, as the literals above do.
    JobProcessor().RunOrReserveJob([self = SharedFrom(this), reason] {
        // Waiting requests are failed before the client is told, so none is left pending on this
        // connection when the client reacts.
        self->_responseWaiter.Dispose();
        self->_disconnectNotifier(*self, reason);
    });
}

// Stores the response under its concrete type, which the dynamic_cast in Request depends on. The
// returned task is already complete, so packet handling does not wait for the requester to finish.
template <class TResponse>
Task<> CIConnection::Awake(TResponse response) {
    _responseWaiter.AwakeResponseWaiter(std::make_shared<TResponse>(std::move(response)));
    return CompletedTask();
}

Task<> CIConnection::HANDLE_IC_INITIALIZE_SESSION_RSP(CIInitializeSessionResponse response) {
    return Awake(std::move(response));
}

Task<> CIConnection::HANDLE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP(CIEnterGuildChattingChannelResponse response) {
    return Awake(std::move(response));
}

Task<> CIConnection::HANDLE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP(CILeaveGuildChattingChannelResponse response) {
    return Awake(std::move(response));
}

Task<> CIConnection::HANDLE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP(CISendGuildChattingMessageResponse response) {
    return Awake(std::move(response));
}

Task<> CIConnection::HANDLE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP(CIReadGuildChattingMemberInfoResponse response) {
    return Awake(std::move(response));
}

// This notice, not the response to the enter request, is what creates the client's channel. Member
// and message notices are dropped by the client until it has arrived.
Task<> CIConnection::HANDLE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF(int64_t chattingChannelId) {
    if (const auto client = _ciClient.lock())
        client->InitializeChattingChannel(chattingChannelId);
    return CompletedTask();
}

Task<> CIConnection::HANDLE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF(int64_t chattingChannelId,
                                                               ChattingMemberPublicInfo newMemberPublicInfo) {
    const auto client = _ciClient.lock();
    // Hands on the client's own task, so whoever awaits this handler also waits for the event
    // handler behind it. With the client gone, the notice counts as done.
    return client ? client->OnAddChattingMember(chattingChannelId, std::move(newMemberPublicInfo)) : CompletedTask();
}

Task<> CIConnection::HANDLE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF(int64_t chattingChannelId,
                                                               int64_t leavingMemberAccountId) {
    const auto client = _ciClient.lock();
    return client ? client->OnRemoveChattingMember(chattingChannelId, leavingMemberAccountId) : CompletedTask();
}

// For a sender the channel does not know, the returned task includes a further request over this
// connection, so it can finish only after that response has been handled.
Task<> CIConnection::HANDLE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF(int64_t chattingChannelId, ChattingMessage message) {
    const auto client = _ciClient.lock();
    return client ? client->OnAddChattingMessage(chattingChannelId, std::move(message)) : CompletedTask();
}

}  // namespace VexelClient
