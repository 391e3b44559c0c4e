// The exceptions that programming and data errors raise. The frame loop logs them and goes on.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

#include "base/Namespaces.h"

namespace Base {

struct Exception : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something that valid data and a correct start-up order make impossible.
struct LogicErrorException : Exception {
    using Exception::Exception;
};

// A failure of the machinery around the game: files, sockets, start-up order.
struct SystemErrorException : Exception {
    using Exception::Exception;
};

struct DataErrorException : Exception {
    using Exception::Exception;
};

// Text that is not the number, date, pattern or JSON it should be.
struct FormatException : Exception {
    using Exception::Exception;
};

struct ArgumentException : Exception {
    using Exception::Exception;
};

struct ArgumentOutOfRangeException : ArgumentException {
    using ArgumentException::ArgumentException;
};

struct KeyNotFoundException : Exception {
    using Exception::Exception;
};

struct InvalidOperationException : Exception {
    using Exception::Exception;
};

struct OperationCanceledException : Exception {
    using Exception::Exception;
};

// A case that the code does not handle; see also Unhandled in Enum.h.
struct NotImplementedException : Exception {
    using Exception::Exception;
};

// The message of a captured exception, whatever its type.
std::string MessageOf(const std::exception_ptr& error);

}  // namespace Base
