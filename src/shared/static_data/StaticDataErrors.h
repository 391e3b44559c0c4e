// What bad static data and missing sessions are reported with. The messages are for developers.
#pragma once

#include <string_view>

#include "base/Errors.h"
#include "base/Format.h"

namespace Shared {

// A row that breaks a rule of its repository.
struct StaticDataValidationError : Exception {
    using Exception::Exception;
};

// Static data that is missing, invalid or altered.
struct InvalidStaticDataException : Exception {
    using Exception::Exception;
};

// An operation that needs a logged-in session and was called without one.
struct InvalidSessionException : Exception {
    using Exception::Exception;
    InvalidSessionException() : Exception("세션 인증 실패") {}
};

template <class... Arguments>
[[noreturn]] void FailValidation(std::string_view pattern, const Arguments&... arguments) {
    throw StaticDataValidationError(Format(pattern, arguments...));
}

}  // namespace Shared
