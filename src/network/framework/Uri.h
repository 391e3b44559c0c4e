// An absolute address of any scheme, such as "https://game.example/" or "dns://chat.example:7000".
#pragma once

#include <string>

#include "base/Errors.h"

namespace Tessel {

class Uri {
public:
    // Throws ArgumentException unless the text is an absolute address with a host.
    explicit Uri(const std::string& text);

    // The address that a relative or absolute reference stands for when read from this one (RFC 3986).
    Uri Resolve(const std::string& reference) const;

    const std::string& ToString() const { return _text; }
    const std::string& Scheme() const { return _scheme; }
    // An IPv6 address comes without its brackets.
    const std::string& Host() const { return _host; }
    // The scheme's usual port when none is written, and -1 when there is no usual one either.
    int Port() const { return _port; }
    bool IsLoopback() const;

    bool operator==(const Uri&) const = default;

private:
    std::string _text;
    std::string _scheme;
    std::string _host;
    int _port = -1;
};

}  // namespace Tessel
