/*
 * Rethrows a captured exception to learn its type, as an exception_ptr cannot be inspected
 * directly; null gives an empty text.
 */
#include "base/Errors.h"

namespace Base {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error)
        return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown error.";
    }
}

}  // namespace Base
