/*
 * Routes each packet from the chat server to the matching method of the client's event handler.
 * The table is built on the first packet and pairs every response and notice with a method through
 * Map::Calling. Unlike the server's side, no answer is sent for what arrives here.
 */
#include "network/chat/protocol/ICProtocol.h"

#include "shared/static_data/SharedLogger.h"

namespace Shared {
namespace {

using Handler = IICEventHandler;
using Map = PacketParserMap<ICProtocol, Handler>;

Map BuildPacketParserMap() {
    using enum ICProtocol;
    Map routines{
        {INITIALIZE_SESSION_RSP, Map::Calling(&Handler::HANDLE_IC_INITIALIZE_SESSION_RSP)},
        {GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF,
         Map::Calling(&Handler::HANDLE_IC_GUILD_CHATTING_ENTER_NEW_CHATTING_CHANNEL_NTF)},
        {GUILD_CHATTING_MEMBER_ENTER_NTF, Map::Calling(&Handler::HANDLE_IC_GUILD_CHATTING_MEMBER_ENTER_NTF)},
        {GUILD_CHATTING_MEMBER_LEAVE_NTF, Map::Calling(&Handler::HANDLE_IC_GUILD_CHATTING_MEMBER_LEAVE_NTF)},
        {ENTER_GUILD_CHATTING_CHANNEL_RSP, Map::Calling(&Handler::HANDLE_IC_ENTER_GUILD_CHATTING_CHANNEL_RSP)},
        {LEAVE_GUILD_CHATTING_CHANNEL_RSP, Map::Calling(&Handler::HANDLE_IC_LEAVE_GUILD_CHATTING_CHANNEL_RSP)},
        {GUILD_CHATTING_NEW_MESSAGE_NTF, Map::Calling(&Handler::HANDLE_IC_GUILD_CHATTING_NEW_MESSAGE_NTF)},
        {SEND_GUILD_CHATTING_MESSAGE_RSP, Map::Calling(&Handler::HANDLE_IC_SEND_GUILD_CHATTING_MESSAGE_RSP)},
        {READ_GUILD_CHATTING_MEMBER_INFO_RSP, Map::Calling(&Handler::HANDLE_IC_READ_GUILD_CHATTING_MEMBER_INFO_RSP)},
    };
    // This catches a protocol value added to the enum but forgotten in the table; it is logged,
    // and the remaining entries still serve.
    for (const ICProtocol protocol : routines.MissingProtocols())
        SharedLogger::I().Error(Format("ICProtocol[{0}] is not implemented", protocol));
    return routines;
}

}  // namespace

void ICPacketParser::ParseAndHandlePacket(const std::shared_ptr<IICEventHandler>& eventHandler,
                                          const RawBodyPacket& rawBodyPacket) {
    // Built once and constant afterwards, so all connections share the one table.
    static const Map Routines = BuildPacketParserMap();
    Routines.ParseAndHandlePacket(eventHandler, rawBodyPacket);
}

}  // namespace Shared
