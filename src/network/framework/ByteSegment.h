// Bytes on their way through the network code. Neither kind is copied when passed on.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>
#include "base/Errors.h"

namespace Tessel {

// Borrowed bytes, valid for the current call.
using ByteView = std::span<const uint8_t>;

inline ByteView Skip(ByteView bytes, size_t skipCount) {
    if (skipCount > bytes.size())
        throw ArgumentException("Cannot skip past the end of a byte segment.");
    return bytes.subspan(skipCount);
}

// A part of an array that stays alive for as long as any segment of it does.
class ByteSegment {
public:
    explicit ByteSegment(std::vector<uint8_t> bytes)
        : _array(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))), _view(*_array) {}

    ByteView View() const { return _view; }
    size_t Count() const { return _view.size(); }

    ByteSegment Skip(size_t skipCount) const {
        ByteSegment rest = *this;
        rest._view = Tessel::Skip(_view, skipCount);
        return rest;
    }

private:
    std::shared_ptr<const std::vector<uint8_t>> _array;
    ByteView _view;
};

}  // namespace Tessel
