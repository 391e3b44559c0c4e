// What the parsers of all protocols share. A body is decoded on the socket's thread into the parameters of the
// handler's operation, which then runs as a job; so an operation's signature is the field list of its message.
#pragma once

#include "base/Format.h"
#include "base/async/IJobProcessor.h"
#include "network/framework/packets/Packet.h"

#include <map>
#include <tuple>

namespace Tessel {

class IProtocolEventHandler {
public:
    virtual ~IProtocolEventHandler() = default;
    virtual IJobProcessor& JobProcessor() = 0;
};

// Bytes after the last field are ignored.
template <class... Fields>
std::tuple<Fields...> ReadFields(const RawBodyPacket& packet) {
    Deserializer reader(packet.RawBody);
    return std::tuple<Fields...>{reader.Read<Fields>()...};  // braces fix the order of the reads
}

// A protocol's parse routines by message.
template <class TProtocol, class THandler>
class PacketParserMap {
public:
    using HandlerPtr = std::shared_ptr<THandler>;
    using Routine = std::function<void(const HandlerPtr&, const RawBodyPacket&)>;

    PacketParserMap(std::initializer_list<std::pair<const TProtocol, Routine>> routines) : _routines(routines) {}

    // The routine of a message that needs nothing but its operation called. A failure is left to the job processor.
    template <class... Fields>
    static Routine Calling(Task<> (THandler::*operation)(Fields...)) {
        return [operation](const HandlerPtr& handler, const RawBodyPacket& packet) {
            handler->JobProcessor().RunOrReserveAsyncJob([handler, operation, fields = ReadFields<Fields...>(packet)] {
                return std::apply(std::bind_front(operation, handler), fields);
            });
        };
    }

    // Throws KeyNotFoundException for a protocol number without a routine, and whatever reading the body throws.
    void ParseAndHandlePacket(const HandlerPtr& handler, const RawBodyPacket& packet) const {
        const auto found = _routines.find(static_cast<TProtocol>(packet.Header.ProtocolNumber));
        if (found == _routines.end())
            throw KeyNotFoundException(Format("Protocol number [{0}] was not found.", packet.Header.ProtocolNumber));
        found->second(handler, packet);
    }

    // The messages between PROTOCOL_BEGIN and PROTOCOL_END that have no routine.
    std::vector<TProtocol> MissingProtocols() const {
        std::vector<TProtocol> missing;
        for (auto number = static_cast<int64_t>(TProtocol::PROTOCOL_BEGIN) + 1;
             number < static_cast<int64_t>(TProtocol::PROTOCOL_END); ++number)
            if (!_routines.contains(static_cast<TProtocol>(number)))
                missing.push_back(static_cast<TProtocol>(number));
        return missing;
    }

private:
    std::map<TProtocol, Routine> _routines;
};

}  // namespace Tessel
