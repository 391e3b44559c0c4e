// The body of the game server's answer with status 500, and the exception that the client makes of it.
#pragma once

#include "base/Format.h"
#include "base/JsonBinding.h"

namespace Shared {

VEXEL_ENUM(InternalServerErrorCode, InvalidURL = 0, LogicError, DBError, UnhandledError, UnknownError);

struct InternalServerErrorResponse {
    InternalServerErrorCode ErrorCode{};
    std::string RequestInfo;
    std::string ErrorMessage;
    std::optional<std::string> ExceptionMessage;
    std::optional<std::string> StackTrace;

    VEXEL_FIELDS(ErrorCode, RequestInfo, ErrorMessage, ExceptionMessage, StackTrace)
};

struct InternalServerErrorException : Exception {
    explicit InternalServerErrorException(InternalServerErrorResponse response)
        : Exception(Format("InternalServerError From Request[{0}] [{1}] [{2}] [{3}]", response.RequestInfo,
                           response.ErrorCode, response.ErrorMessage, response.ExceptionMessage.value_or(""))),
          ErrorResponse(std::move(response)) {}

    InternalServerErrorResponse ErrorResponse;
};

}  // namespace Shared
