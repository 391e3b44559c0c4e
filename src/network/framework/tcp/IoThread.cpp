#include "network/framework/tcp/IoThread.h"

#include "network/framework/Console.h"

#include <asio/io_context.hpp>
#include <asio/ip/host_name.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>

#include <atomic>
#include <mutex>

namespace Tessel {

using Tcp = asio::ip::tcp;

// Shared by the thread and its sockets, since a socket may outlive the thread but not the context.
class IoCore {
public:
    class Resource {
    public:
        virtual ~Resource() = default;
        virtual void CloseNow() = 0;
    };

    asio::io_context Context{1};

    void Post(std::function<void()> work) {
        const std::lock_guard lock(_mutex);
        if (!_stopping)
            asio::post(Context, std::move(work));
    }

    // Lets Stop close the resource. I/O thread only.
    void Track(const std::shared_ptr<Resource>& resource) {
        if (_allClosed)
            return resource->CloseNow();
        std::erase_if(_resources, [](const auto& tracked) { return tracked.expired(); });
        _resources.push_back(resource);
    }

    void Run() {
        while (!Context.stopped()) {
            try {
                Context.run();
            } catch (const std::exception& error) {
                WriteConsoleLine(std::string("Exception from a socket callback: ") + error.what());
            }
        }
    }

    void Stop() {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        asio::post(Context, [this] {
            _allClosed = true;
            for (const auto& tracked : _resources)
                if (const auto resource = tracked.lock())
                    resource->CloseNow();
            _keepRunning.reset();
        });
    }

private:
    asio::executor_work_guard<asio::io_context::executor_type> _keepRunning{Context.get_executor()};
    std::mutex _mutex;
    bool _stopping = false;
    bool _allClosed = false;
    std::vector<std::weak_ptr<Resource>> _resources;
};

namespace {

SocketError ToSocketError(const asio::error_code& code) {
    static const std::pair<asio::error_code, SocketError> Known[] = {
        {asio::error::access_denied, SocketError::AccessDenied},
        {asio::error::address_in_use, SocketError::AddressAlreadyInUse},
        {{EADDRNOTAVAIL, asio::system_category()}, SocketError::AddressNotAvailable},
        {asio::error::bad_descriptor, SocketError::OperationAborted},
        {asio::error::broken_pipe, SocketError::Shutdown},
        {asio::error::connection_aborted, SocketError::ConnectionAborted},
        {asio::error::connection_refused, SocketError::ConnectionRefused},
        {asio::error::connection_reset, SocketError::ConnectionReset},
        {asio::error::host_unreachable, SocketError::HostUnreachable},
        {asio::error::network_unreachable, SocketError::NetworkUnreachable},
        {asio::error::operation_aborted, SocketError::OperationAborted},
        {asio::error::timed_out, SocketError::TimedOut},
    };
    if (!code || code == asio::error::eof)
        return SocketError::Success;
    for (const auto& [known, error] : Known)
        if (code == known)
            return error;
    return SocketError::Unknown;
}

Tcp::endpoint ToAsio(const IPEndPoint& endPoint) {
    asio::error_code error;
    const auto address = asio::ip::make_address(endPoint.Address, error);
    if (error || endPoint.Port < 0 || endPoint.Port > UINT16_MAX)
        throw ArgumentException("Invalid IP end point. [" + endPoint.ToString() + "]");
    return {address, static_cast<uint16_t>(endPoint.Port)};
}

IPEndPoint FromAsio(const Tcp::endpoint& endPoint) {
    return {endPoint.address().to_string(), endPoint.port()};
}

// Blocks for as long as the system's resolver takes.
std::vector<std::string> LookUp(const std::string& host) {
    asio::io_context context;
    asio::error_code ignored;
    std::vector<std::string> addresses;
    for (const auto& entry : Tcp::resolver(context).resolve(host, "", Tcp::resolver::flags(), ignored))
        addresses.push_back(entry.endpoint().address().to_string());
    return addresses;
}

// Every use of the Asio socket is posted to the I/O thread.
class AsioSocket final : public ISocket, public IoCore::Resource, public std::enable_shared_from_this<AsioSocket> {
public:
    explicit AsioSocket(std::shared_ptr<IoCore> core) : _core(std::move(core)), _socket(_core->Context) {}

    Tcp::socket& Native() { return _socket; }

    void MarkConnected() {
        asio::error_code ignored;
        _socket.set_option(Tcp::no_delay(true), ignored);
        _remote = FromAsio(_socket.remote_endpoint(ignored));
        _connected = _socket.is_open();
    }

    void Receive(std::span<uint8_t> buffer, Completion onCompleted) override {
        _core->Post([self = shared_from_this(), buffer, onCompleted = std::move(onCompleted)] {
            self->_socket.async_read_some(asio::buffer(buffer.data(), buffer.size()),
                                          [self, onCompleted](const asio::error_code& code, size_t bytes) {
                                              onCompleted(ToSocketError(code), bytes);
                                          });
        });
    }

    void Send(std::vector<ByteSegment> buffers, Completion onCompleted) override {
        _core->Post([self = shared_from_this(), buffers = std::move(buffers), onCompleted = std::move(onCompleted)] {
            std::vector<asio::const_buffer> gathered;
            for (const ByteSegment& segment : buffers)
                gathered.emplace_back(segment.View().data(), segment.Count());
            self->_socket.async_write_some(gathered,
                                           [self, buffers, onCompleted](const asio::error_code& code, size_t bytes) {
                                               onCompleted(ToSocketError(code), bytes);
                                           });
        });
    }

    void Close() override {
        _connected = false;
        _core->Post([self = shared_from_this()] { self->CloseNow(); });
    }

    void CloseNow() override {
        _connected = false;
        asio::error_code ignored;
        _socket.shutdown(Tcp::socket::shutdown_both, ignored);
        _socket.close(ignored);
    }

    bool IsConnected() const override { return _connected; }
    IPEndPoint RemoteEndPoint() const override { return _remote; }

private:
    std::shared_ptr<IoCore> _core;
    Tcp::socket _socket;
    IPEndPoint _remote;
    std::atomic<bool> _connected = false;
};

class AsioListener final : public IListener,
                           public IoCore::Resource,
                           public std::enable_shared_from_this<AsioListener> {
public:
    AsioListener(std::shared_ptr<IoCore> core, const Tcp::endpoint& local, int backlog)
        : _core(std::move(core)), _acceptor(_core->Context, local.protocol()) {
        _acceptor.set_option(Tcp::acceptor::reuse_address(true));
        _acceptor.bind(local);
        _acceptor.listen(backlog);
        _local = FromAsio(_acceptor.local_endpoint());
    }

    void Accept(std::function<void(SocketPtr)> onAccepted) override {
        _core->Post([self = shared_from_this(), onAccepted = std::move(onAccepted)] { self->AcceptNow(onAccepted); });
    }

    void Close() override {
        _core->Post([self = shared_from_this()] { self->CloseNow(); });
    }

    void CloseNow() override {
        asio::error_code ignored;
        _acceptor.close(ignored);
    }

    IPEndPoint LocalEndPoint() const override { return _local; }

private:
    void AcceptNow(const std::function<void(SocketPtr)>& onAccepted) {
        const auto socket = std::make_shared<AsioSocket>(_core);
        _acceptor.async_accept(socket->Native(),
                               [self = shared_from_this(), socket, onAccepted](const asio::error_code& code) {
                                   if (!self->_acceptor.is_open())
                                       return;
                                   if (code)
                                       return self->AcceptLater(onAccepted);
                                   socket->MarkConnected();
                                   self->_core->Track(socket);
                                   onAccepted(socket);
                               });
    }

    // An accept fails when descriptors run out; trying again at once would only spin.
    void AcceptLater(const std::function<void(SocketPtr)>& onAccepted) {
        const auto pause = std::make_shared<asio::steady_timer>(_core->Context, std::chrono::milliseconds(100));
        pause->async_wait(
            [self = shared_from_this(), pause, onAccepted](const asio::error_code&) { self->AcceptNow(onAccepted); });
    }

    std::shared_ptr<IoCore> _core;
    Tcp::acceptor _acceptor;
    IPEndPoint _local;
};

}  // namespace

IoThread::IoThread() : _core(std::make_shared<IoCore>()), _thread(&IoCore::Run, _core.get()) {}

IoThread::~IoThread() {
    _core->Stop();
    _thread.join();
}

void IoThread::Connect(const IPEndPoint& remote, std::function<void(SocketError, SocketPtr)> onCompleted) {
    _core->Post([core = _core, endPoint = ToAsio(remote), onCompleted = std::move(onCompleted)] {
        const auto socket = std::make_shared<AsioSocket>(core);
        socket->Native().async_connect(endPoint, [socket, onCompleted](const asio::error_code& code) {
            if (code)
                return onCompleted(ToSocketError(code), nullptr);
            socket->MarkConnected();
            onCompleted(SocketError::Success, socket);
        });
        core->Track(socket);
    });
}

std::shared_ptr<IListener> IoThread::Listen(const IPEndPoint& local, int backlog) {
    const auto listener = std::make_shared<AsioListener>(_core, ToAsio(local), backlog);
    _core->Post([core = _core, listener] { core->Track(listener); });
    return listener;
}

void IoThread::Resolve(std::string host, std::function<void(std::vector<std::string>)> onResolved) {
    asio::error_code notDigits;
    const auto address = asio::ip::make_address(host, notDigits);
    if (!notDigits)
        return _core->Post([address, onResolved = std::move(onResolved)] { onResolved({address.to_string()}); });

    // A look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
    std::thread([core = _core, host = std::move(host), onResolved = std::move(onResolved)]() mutable {
        core->Post([addresses = LookUp(host), onResolved = std::move(onResolved)] { onResolved(addresses); });
    }).detach();
}

IPEndPoint IoThread::ParseEndPoint(const std::string& ip, int port) {
    if (!ip.empty() && ip != "localhost")
        return FromAsio(ToAsio({ip, port}));
    const std::vector<std::string> addresses = LookUp(asio::ip::host_name());
    if (addresses.empty())
        throw SocketException(SocketError::HostNotFound);
    return {addresses.front(), port};
}

bool IoThread::IsAbleToBind(const IPEndPoint& local) {
    try {
        const AsioListener probe(std::make_shared<IoCore>(), ToAsio(local), 1);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace Tessel
