// What the network code needs of a TCP socket. IoThread makes the real ones; tests script their own.
#pragma once

#include "base/Enum.h"
#include "network/framework/ByteSegment.h"

#include <functional>
#include <string>
#include "base/Errors.h"

namespace Tessel {

VEXEL_ENUM(SocketError, Success = 0, Unknown, AccessDenied, AddressAlreadyInUse, AddressNotAvailable, ConnectionAborted,
           ConnectionRefused, ConnectionReset, HostNotFound, HostUnreachable, NetworkUnreachable, Shutdown, TimedOut,
           OperationAborted = 995);

struct SocketException : Exception {
    explicit SocketException(SocketError error)
        : Exception("Socket error: " + std::string(EnumName(error))), ErrorCode(error) {}

    SocketError ErrorCode;
};

enum class AddressFamily { IPv4, IPv6 };

struct IPEndPoint {
    std::string Address;  // in digits, never a host name
    int Port = 0;

    AddressFamily Family() const {
        return Address.find(':') == std::string::npos ? AddressFamily::IPv4 : AddressFamily::IPv6;
    }

    std::string ToString() const {
        return (Family() == AddressFamily::IPv4 ? Address : "[" + Address + "]") + ":" + std::to_string(Port);
    }

    bool operator==(const IPEndPoint&) const = default;
};

// A connected socket, usable from any thread. A completion never runs inside the call that asked for it.
class ISocket {
public:
    using Completion = std::function<void(SocketError error, size_t bytesTransferred)>;

    virtual ~ISocket() = default;

    // Success with no bytes means that the peer has shut down. The buffer must last until the completion.
    virtual void Receive(std::span<uint8_t> buffer, Completion onCompleted) = 0;
    // One gathered send, which may stop short of the end.
    virtual void Send(std::vector<ByteSegment> buffers, Completion onCompleted) = 0;
    // Does not wait for unsent data. Running and later operations end with OperationAborted.
    virtual void Close() = 0;

    virtual bool IsConnected() const = 0;
    virtual IPEndPoint RemoteEndPoint() const = 0;
};

using SocketPtr = std::shared_ptr<ISocket>;

class IListener {
public:
    virtual ~IListener() = default;

    // Takes one connection. The callback is dropped if the listener closes first.
    virtual void Accept(std::function<void(SocketPtr)> onAccepted) = 0;
    virtual void Close() = 0;
    virtual IPEndPoint LocalEndPoint() const = 0;
};

}  // namespace Tessel
