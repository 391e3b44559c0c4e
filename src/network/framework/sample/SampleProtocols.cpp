#include "network/framework/sample/SampleProtocols.h"

namespace Tessel {

void EXCSPacketParser::ParseAndHandlePacket(const std::shared_ptr<IEXCSEventHandler>& eventHandler,
                                            const RawBodyPacket& rawBodyPacket) {
    using Map = PacketParserMap<EXCSProtocol, IEXCSEventHandler>;
    static const Map Routines{
        {EXCSProtocol::EXCS_INITIALIZE_SESSION_REQ,
         Map::Calling(&IEXCSEventHandler::HANDLE_EXCS_INITIALIZE_SESSION_REQ)},
    };
    Routines.ParseAndHandlePacket(eventHandler, rawBodyPacket);
}

void EXSCPacketParser::ParseAndHandlePacket(const std::shared_ptr<IEXSCEventHandler>& eventHandler,
                                            const RawBodyPacket& rawBodyPacket) {
    using Map = PacketParserMap<EXSCProtocol, IEXSCEventHandler>;
    static const Map Routines{
        {EXSCProtocol::EXSC_INITIALIZE_SESSION_RSP,
         Map::Calling(&IEXSCEventHandler::HANDLE_EXSC_INITIALIZE_SESSION_RSP)},
    };
    Routines.ParseAndHandlePacket(eventHandler, rawBodyPacket);
}

}  // namespace Tessel
