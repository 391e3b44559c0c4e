// The thread on which sockets complete their operations, and the source of those sockets.
#pragma once

#include "network/framework/tcp/Socket.h"

#include <thread>

namespace Tessel {

class IoCore;

class IoThread {
public:
    IoThread();
    // Closes every socket and returns once their callbacks have run; a socket that lives on does nothing any more.
    // It never waits for the network.
    ~IoThread();

    // The socket is null unless the error is Success. Throws ArgumentException for a malformed end point.
    void Connect(const IPEndPoint& remote, std::function<void(SocketError, SocketPtr)> onCompleted);
    // Throws when the end point cannot be bound. Port 0 takes any free port.
    std::shared_ptr<IListener> Listen(const IPEndPoint& local, int backlog);
    // Yields the host's addresses in the system's order, none when it is unknown.
    void Resolve(std::string host, std::function<void(std::vector<std::string>)> onResolved);

    // The end point that a configured address stands for: empty or "localhost" is the first address of this machine's
    // own host name, anything else must be written in digits. Throws when it is neither.
    static IPEndPoint ParseEndPoint(const std::string& ip, int port);
    static bool IsAbleToBind(const IPEndPoint& local);

private:
    std::shared_ptr<IoCore> _core;
    std::thread _thread;
};

}  // namespace Tessel
