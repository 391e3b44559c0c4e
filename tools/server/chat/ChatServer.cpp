#include "server/chat/ChatServer.h"

#include "server/chat/ChatSession.h"
#include "shared/static_data/SharedLogger.h"

namespace Server {
namespace {

constexpr int Backlog = 16;

bool LogAndGoOn(std::exception_ptr error) {
    SharedLogger::I().Error("Exception from a chat job: " + MessageOf(error));
    return true;
}

Acceptor<ChatSession>::Callbacks AcceptSessions(IJobProcessor& jobs, IChatDirectory& directory, ChatRooms& rooms) {
    return {
        .AcceptabilityChecker = &ISocket::IsConnected,
        .ConnectionFactory =
            [&](SocketPtr socket) { return std::make_shared<ChatSession>(std::move(socket), jobs, directory, rooms); },
        .OnNewConnection = &ChatSession::StartReceive,
    };
}

}  // namespace

ChatServer::ChatServer(IChatDirectory& directory, const IClock& clock, const std::string& ip, int port)
    : _rooms(directory, clock),
      _jobs(_jobThread, LogAndGoOn),
      _acceptor(_io, AcceptSessions(_jobs, directory, _rooms)) {
    const auto endPoint = _acceptor.Listen(ip, port, Backlog);
    if (!endPoint)
        throw SystemErrorException(Format("The chat server cannot listen on {0}:{1}.", ip, port));
    _endPoint = *endPoint;
}

}  // namespace Server
