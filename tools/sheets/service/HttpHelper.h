// Blocking HTTP for the designers' tool. The game's own transport cannot serve: it is built after the tables that this
// tool generates.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "base/Json.h"
#include "sheets/Namespace.h"

namespace SheetTooling::HttpHelper {

struct Answer {
    long Status = 0;
    std::string Body;
};

// Posts the JSON body if there is one, otherwise gets. A transport failure is a SystemErrorException.
Answer Send(const std::string& url, const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout);

std::string PercentEncode(std::string_view text);

// "?name=value&...&password=..." from the members of the model that hold a value.
std::string ToQueryString(const JsonValue& model, std::string_view password);

}  // namespace SheetTooling::HttpHelper
