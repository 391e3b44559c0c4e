#include "client/services/AnalyticsClient.h"

#include <string>

#include "engine/platform/Platform.h"

namespace Vexel::AnalyticsClient {

void SetAccountId(std::int64_t accountId) {
    IPlatform::Current().Analytics().SetUserId(AnalyticsSink::Telemetry, std::to_string(accountId));
}

void OnAccountIdChanged(std::int64_t accountId) {
    SetAccountId(accountId);
}

}  // namespace Vexel::AnalyticsClient
