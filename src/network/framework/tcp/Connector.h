// Connects to a server and turns the socket into the caller's kind of connection.
#pragma once

#include "network/framework/tcp/IoThread.h"

#include <optional>

namespace Tessel {

// The callbacks of one connect. They run on the I/O thread, except OnError for an end point that is malformed.
template <class TConnection>
struct TCPConnectContext {
    std::function<std::shared_ptr<TConnection>(SocketPtr)> ConnectionFactory;
    std::function<void(std::shared_ptr<TConnection>)> OnCompleted;
    // Gets the socket's error, or else an exception, which may come from the two callbacks above.
    std::function<void(std::optional<SocketError>, const std::exception*)> OnError;
};

template <class TConnection>
class Connector {
public:
    using Context = TCPConnectContext<TConnection>;

    static void Connect(IoThread& io, const IPEndPoint& remoteEndPoint, const Context& context) {
        try {
            io.Connect(remoteEndPoint, std::bind_front(&ProcessConnect, context));
        } catch (const std::exception& error) {
            context.OnError(std::nullopt, &error);
        }
    }

    // Throws when the address cannot be read; see IoThread::ParseEndPoint.
    static void Connect(IoThread& io, const std::string& ip, int port, const Context& context) {
        Connect(io, IoThread::ParseEndPoint(ip, port), context);
    }

private:
    static void ProcessConnect(const Context& context, SocketError socketError, const SocketPtr& socket) {
        if (socketError != SocketError::Success)
            return context.OnError(socketError, nullptr);
        try {
            context.OnCompleted(context.ConnectionFactory(socket));
        } catch (const std::exception& error) {
            socket->Close();
            context.OnError(std::nullopt, &error);
        }
    }
};

}  // namespace Tessel
