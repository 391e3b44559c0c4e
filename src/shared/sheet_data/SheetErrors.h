// What reading a sheet's cells and declaring their types can fail with.
#pragma once

#include "base/Errors.h"

namespace Shared {

// A cell, or a column header, that cannot be read.
struct TabulaValueParseException : Exception {
    using Exception::Exception;
};

// A cell reader that no header text names.
struct RequireTypeAttributeException : Exception {
    RequireTypeAttributeException() : Exception("") {}
};

// A column type that has no cell reader.
struct TypeParserNotFoundException : Exception {
    using Exception::Exception;
};

}  // namespace Shared
