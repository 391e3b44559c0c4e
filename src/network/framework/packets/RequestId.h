// The id that starts every request and that its response repeats.
#pragma once

#include "network/framework/packets/Serializer.h"

#include <compare>
#include <string_view>

namespace Tessel {

class RequestId {
public:
    // Carried by responses that are made up locally.
    static const RequestId Invalid;

    constexpr RequestId() = default;
    constexpr explicit RequestId(int64_t int64Value) : _int64Value(int64Value) {}

    explicit operator int64_t() const { return _int64Value; }
    std::string ToString() const { return std::to_string(_int64Value); }
    auto operator<=>(const RequestId&) const = default;

    VEXEL_PACKET_FIELDS(_int64Value)

private:
    int64_t _int64Value = 0;
};

inline constexpr RequestId RequestId::Invalid{-1};

struct ResponseBase {
    explicit ResponseBase(Tessel::RequestId requestId) : RequestId(requestId) {}
    virtual ~ResponseBase() = default;

    virtual std::string_view TypeName() const = 0;

    Tessel::RequestId RequestId;
};

}  // namespace Tessel
