// Listens on a port and turns each accepted socket into the server's kind of connection.
#pragma once

#include "base/Format.h"
#include "network/framework/Console.h"
#include "network/framework/tcp/IoThread.h"

#include <optional>
#include <utility>

namespace Tessel {

template <class TConnection>
class Acceptor {
public:
    // All three run on the I/O thread.
    struct Callbacks {
        std::function<bool(const ISocket&)> AcceptabilityChecker;
        std::function<std::shared_ptr<TConnection>(SocketPtr)> ConnectionFactory;
        std::function<void(std::shared_ptr<TConnection>)> OnNewConnection;
    };

    Acceptor(IoThread& io, Callbacks callbacks) : _io(io), _callbacks(std::move(callbacks)) {}
    Acceptor(const Acceptor&) = delete;
    Acceptor& operator=(const Acceptor&) = delete;
    ~Acceptor() { StopListening(); }

    // Keeps `backlog` accepts outstanding. Returns where it listens, or nothing after writing out why it cannot.
    std::optional<IPEndPoint> Listen(const std::string& ip, int port, int backlog) {
        StopListening();
        try {
            _listener = _io.Listen(IoThread::ParseEndPoint(ip, port), backlog);
        } catch (const std::exception& error) {
            WriteConsoleLine(error.what());
            return std::nullopt;
        }
        for (int slot = 0; slot < backlog; ++slot)
            StartAccept(_listener, _callbacks);

        const IPEndPoint local = _listener->LocalEndPoint();
        WriteConsoleLine(
            Format("Listening... Address[{0}] Port[{1}] BacklogSockets[{2}]", local.ToString(), local.Port, backlog));
        return local;
    }

private:
    void StopListening() {
        if (const auto listener = std::exchange(_listener, nullptr))
            listener->Close();
    }

    static void StartAccept(const std::shared_ptr<IListener>& listener, const Callbacks& callbacks) {
        listener->Accept([listener, callbacks](const SocketPtr& socket) {
            // First, so that the slot outlives a callback that throws.
            StartAccept(listener, callbacks);
            ProcessAccept(callbacks, socket);
        });
    }

    static void ProcessAccept(const Callbacks& callbacks, const SocketPtr& socket) {
        if (!callbacks.AcceptabilityChecker(*socket)) {
            WriteConsoleLine("Client connection is rejected. " + socket->RemoteEndPoint().ToString());
            return socket->Close();
        }
        WriteConsoleLine("A New client connection accepted");
        callbacks.OnNewConnection(callbacks.ConnectionFactory(socket));
    }

    IoThread& _io;
    Callbacks _callbacks;
    std::shared_ptr<IListener> _listener;
};

}  // namespace Tessel
