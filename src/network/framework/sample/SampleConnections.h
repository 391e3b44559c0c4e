// The two ends of the sample protocol. The game opens neither.
#pragma once

#include "network/framework/Console.h"
#include "network/framework/concurrency/SequentialJobProcessor.h"
#include "network/framework/sample/SampleProtocols.h"
#include "network/framework/tcp/TCPConnection.h"

namespace Tessel {

// What both ends do alike: handlers run in order on the connection's own job processor, and every mishap is a line on
// standard output.
template <class TEventHandler, class TPacketSender>
class SampleConnection : public ITCPConnectionOwner, public TEventHandler, public TPacketSender {
public:
    void StartReceive() { _connection.StartReceive(); }
    IJobProcessor& JobProcessor() override { return _receiveJobProcessor; }

protected:
    SampleConnection(std::string name, SocketPtr socket, ThreadPool& pool)
        : _name(std::move(name)),
          _receiveJobProcessor(pool, std::bind_front(&HandlePacketHandlingError, _name)),
          _connection(std::move(socket), *this) {}

private:
    void SendPacket(const ByteSegment& frame) override { _connection.Send(frame); }

    void HandleReceiveError(const std::exception& error) override {
        WriteConsoleLine(_name + " Receive Exception: " + error.what());
    }

    void HandleSendError(const std::exception& error) override {
        WriteConsoleLine(_name + " Send Exception: " + error.what());
    }

    void HandleGracefulShutdown() override { WriteConsoleLine(_name + " Graceful Closing"); }

    static bool HandlePacketHandlingError(const std::string& name, std::exception_ptr error) {
        WriteConsoleLine(name + " PacketHandling Exception: " + MessageOf(error));
        return false;
    }

    std::string _name;
    SequentialJobProcessor _receiveJobProcessor;
    TCPConnection _connection;
};

// The client's end.
class EXCSConnection final : public SampleConnection<IEXSCEventHandler, IEXCSPacketSender> {
public:
    EXCSConnection(SocketPtr socket, ThreadPool& pool) : SampleConnection("EXCSConnection", std::move(socket), pool) {}

private:
    int ParseAndProcessPackets(ByteView bufferedData) override;
    Task<> HANDLE_EXSC_INITIALIZE_SESSION_RSP(std::string message) override;

    int64_t _bigMessageCount = 0;
};

// The server's end.
class EXSCConnection final : public SampleConnection<IEXCSEventHandler, IEXSCPacketSender> {
public:
    EXSCConnection(SocketPtr socket, ThreadPool& pool) : SampleConnection("EXSCConnection", std::move(socket), pool) {}

    ConcurrentQueue<std::tuple<int64_t, std::string, double>> InitializeSessionMessages;

private:
    int ParseAndProcessPackets(ByteView bufferedData) override;
    Task<> HANDLE_EXCS_INITIALIZE_SESSION_REQ(int64_t userId, std::string testData, double testData2) override;
};

}  // namespace Tessel
