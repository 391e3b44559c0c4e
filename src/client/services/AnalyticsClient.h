// Tells the analytics services which account plays, so that their reports carry the player's id.
#pragma once

#include <cstdint>

namespace Vexel::AnalyticsClient {

// Both set the crash reports' user id to the account id in decimal.
void SetAccountId(std::int64_t accountId);
void OnAccountIdChanged(std::int64_t accountId);

}  // namespace Vexel::AnalyticsClient
