// The local platform with analytics services that write down, one line each, what they are told.
#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "client/services/support/PlatformWith.h"

namespace Vexel {

struct RecordingAnalytics final : PlatformWith, IAnalytics {
    using PlatformWith::PlatformWith;

    IAnalytics& Analytics() override { return *this; }

    void Start(AnalyticsSink sink, const std::string&) override { Sent.push_back(EnumName(sink) + " started"); }
    void SetUserId(AnalyticsSink sink, const std::string& userId) override {
        Sent.push_back(EnumName(sink) + " user " + userId);
    }
    // "Online gainMoney {...}", with the parameters as JSON.
    void Record(AnalyticsSink sink, const std::string& event, const JsonValue::Object& parameters) override {
        Sent.push_back(EnumName(sink) + " " + event + " " + JsonValue(parameters).Dump());
    }

    std::vector<std::string> Sent;
};

}  // namespace Vexel
