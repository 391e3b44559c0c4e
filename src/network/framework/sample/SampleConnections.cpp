#include "network/framework/sample/SampleConnections.h"

#include "base/Text.h"

namespace Tessel {

int EXCSConnection::ParseAndProcessPackets(ByteView bufferedData) {
    return ForEachPacket(bufferedData, std::bind_front(EXSCPacketParser::ParseAndHandlePacket, SharedFrom(this)));
}

Task<> EXCSConnection::HANDLE_EXSC_INITIALIZE_SESSION_RSP(std::string message) {
    if (Utf16Length(message) < 101)
        WriteConsoleLine("HANDLE_EXSC_INITIALIZE_SESSION_ACK : " + message);
    else if (++_bigMessageCount % 10 == 0)
        WriteConsoleLine(Format("BigMessageCount {0}", _bigMessageCount));
    co_return;
}

int EXSCConnection::ParseAndProcessPackets(ByteView bufferedData) {
    return ForEachPacket(bufferedData, std::bind_front(EXCSPacketParser::ParseAndHandlePacket, SharedFrom(this)));
}

Task<> EXSCConnection::HANDLE_EXCS_INITIALIZE_SESSION_REQ(int64_t userId, std::string testData, double testData2) {
    InitializeSessionMessages.Enqueue({userId, std::move(testData), testData2});
    co_return;
}

}  // namespace Tessel
