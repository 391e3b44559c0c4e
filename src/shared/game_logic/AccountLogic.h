// Rules about the account itself: its names, its secret, its level and its trial subscription.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/user_data/StageRewardData.h"
#include "shared/user_data/SubscriptionStatusData.h"

namespace Shared {
namespace AccountLogic {

// Days for which the trial offer grants the VVIP subscription.
inline constexpr int VVIP_TRIAL_APPLY_DAY = 2;

// What is sent in place of a password: "A1-B2-...". The salt is a setting of the installation.
std::string HashString(std::string_view message, std::string_view salt);

// An e-mail address of at most 127 characters.
bool IsValidAccountName(std::string_view accountName);
// 1 to 63 letters and digits of any script.
bool IsValidNickname(std::string_view nickname);
// Cuts off the "#" tag.
std::string TrimNickname(std::string_view nickname);
bool IsAbleToChangeNickname(DateTime nicknameChangedAt, DateTime now);

bool IsVvipTrialActivated(const SubscriptionMap& subscriptions,
                          const LimitedTimeIAPProductStatusMap& limitedTimeIAPProductStatuses, DateTime utcNow);

// The rewards of every level after previousLevel up to currentLevel, with new pieces of equipment made at utcNow;
// nothing when they hold nothing.
std::optional<AccountLevelUpRewardData> GetAccountLevelUpReward(int previousLevel, int currentLevel, DateTime utcNow);

}  // namespace AccountLogic
}  // namespace Shared
