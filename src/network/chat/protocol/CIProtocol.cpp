/*
 * Turns each packet from a client into a job on its handler's JobProcessor. A table built on first
 * use maps the protocol to a routine that reads the fields at once and queues the work. For a
 * request, the job awaits the handler's operation and sends the response through the handler's
 * ICPacketSender. The one notice is awaited in the same way but sends nothing back.
 */
#include "network/chat/protocol/CIProtocol.h"

#include "shared/static_data/SharedLogger.h"

namespace Shared {
namespace {

using Handler = ICIEventHandler;
using Map = PacketParserMap<CIProtocol, Handler>;

// Ties a request's operation to the sender of its response. Sharing TResponse makes a mismatched
// pair fail to compile.
template <class TResponse, class... Fields>
struct RequestRoute {
    CIProtocol Protocol;
    Task<TResponse> (Handler::*Operation)(RequestId, Fields...);
    void (IICPacketSender::*Send)(const TResponse&);
};

// The parameters are taken by value because this is a coroutine: its frame must own them while the
// operation is suspended. The handler pointer in particular keeps the object alive for the raw
// pointer used below.
template <class TResponse, class... Fields>
Task<> Answer(RequestRoute<TResponse, Fields...> route, Map::HandlerPtr handler,
              std::tuple<RequestId, Fields...> fields) {
    // Copied out first, since fields is moved from below and the catch block still needs the id.
    const RequestId requestId = std::get<0>(fields);
    try {
        Task<TResponse> handling = std::apply(std::bind_front(route.Operation, handler.get()), std::move(fields));
        const TResponse response = co_await handling;
        (handler->ICPacketSender().*route.Send)(response);
    } catch (const std::exception& error) {
        SharedLogger::I().Error(Format("Exception from HANDLE_CI_{0}", route.Protocol), error);
        (handler->ICPacketSender().*route.Send)(TResponse::FromError(requestId, TResponse::Code::SystemError));
    }
}

// The table entry of a request, which gets exactly one response however its operation ends.
template <class TResponse, class... Fields>
std::pair<CIProtocol, Map::Routine> Answering(CIProtocol protocol,
                                              Task<TResponse> (Handler::*operation)(RequestId, Fields...),
                                              void (IICPacketSender::*send)(const TResponse&)) {
    const RequestRoute<TResponse, Fields...> route{protocol, operation, send};
    return {protocol, [route](const Map::HandlerPtr& handler, const RawBodyPacket& packet) {
                // The capture reads the fields before the job is queued, so an unreadable body
                // throws to the caller of the parser, not inside the job.
                handler->JobProcessor().RunOrReserveAsyncJob(
                    [route, handler, fields = ReadFields<RequestId, Fields...>(packet)] {
                        return Answer(route, handler, fields);
                    });
            }};
}

// With no request id there is nobody to answer, so a failure ends in the log.
Task<> PublishSystemMessage(Map::HandlerPtr handler) {
    try {
        co_await handler->HANDLE_CI_PUBLISH_SYSTEM_MESSAGE_NTF();
    } catch (const std::exception& error) {
        SharedLogger::I().Error("Exception from PARSE_AND_HANDLE_PUBLISH_SYSTEM_MESSAGE_NTF", error);
    }
}

void PARSE_AND_HANDLE_PUBLISH_SYSTEM_MESSAGE_NTF(const Map::HandlerPtr& handler, const RawBodyPacket&) {
    handler->JobProcessor().RunOrReserveAsyncJob([handler] { return PublishSystemMessage(handler); });
}

Map BuildPacketParserMap() {
    using enum CIProtocol;
    Map routines{
        Answering(INITIALIZE_SESSION_REQ, &Handler::HANDLE_CI_INITIALIZE_SESSION_REQ,
                  &IICPacketSender::SEND_IC_INITIALIZE_SESSION_RSP),
        Answering(ENTER_GUILD_CHATTING_CHANNEL_REQ, &Handler::HANDLE_CI_ENTER_GUILD_CHATTING_CHANNEL_REQ,
                  &IICPacketSender::SEND_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP),
        Answering(LEAVE_GUILD_CHATTING_CHANNEL_REQ, &Handler::HANDLE_CI_LEAVE_GUILD_CHATTING_CHANNEL_REQ,
                  &IICPacketSender::SEND_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP),
        Answering(SEND_GUILD_CHATTING_MESSAGE_REQ, &Handler::HANDLE_CI_SEND_GUILD_CHATTING_MESSAGE_REQ,
                  &IICPacketSender::SEND_IC_SEND_GUILD_CHATTING_MESSAGE_RSP),
        Answering(READ_GUILD_CHATTING_MEMBER_INFO_REQ, &Handler::HANDLE_CI_READ_GUILD_CHATTING_MEMBER_INFO_REQ,
                  &IICPacketSender::SEND_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP),
        {PUBLISH_SYSTEM_MESSAGE_NTF, PARSE_AND_HANDLE_PUBLISH_SYSTEM_MESSAGE_NTF},
    };
    // A protocol without an entry is reported once, when the table is built, and does not stop the
    // others from working.
    for (const CIProtocol protocol : routines.MissingProtocols())
        SharedLogger::I().Error(Format("CIProtocol[{0}] is not implemented", protocol));
    return routines;
}

}  // namespace

void CIPacketParser::ParseAndHandlePacket(const std::shared_ptr<ICIEventHandler>& eventHandler,
                                          const RawBodyPacket& rawBodyPacket) {
    // A local static is initialised once, even when several threads make the first call together.
    static const Map Routines = BuildPacketParserMap();
    Routines.ParseAndHandlePacket(eventHandler, rawBodyPacket);
}

}  // namespace Shared
