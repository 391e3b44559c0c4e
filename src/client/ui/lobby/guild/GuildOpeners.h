// The ways into the guild screens, each opening at most one popup of its kind, and the registration of the guild
// feature with the lobby.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "client/ui/lobby/shell/LobbySceneUIRoot.h"
#include "shared/user_data/PublicInfos.h"

namespace Vexel {

class LobbyFeatures;
class ResourcePool;

// The player's guild after asking the server for it, or the guild ranking for a player without one; a player removed
// from a guild while away is told so once.
void AddGuildPopupOrGuildRankingPopup(LobbySceneUIRoot& root);
// A tap on the guild entry sends nothing while an earlier read is unanswered and under 2 s old; past that, a read
// stuck in retries no longer holds the entry shut.
bool IsGuildReadPending(std::optional<DateTime> requestedAt, DateTime now);
// The guild popup, and above it the daily reward popup when the server granted one.
void AddGuildPopup(LobbySceneUIRoot& root, const Shared::PublicGuildInfo& guildInfo,
                   std::vector<Shared::PublicGuildMemberInfo> memberInfos,
                   const std::optional<Shared::AcquiredItemWrapper>& guildDailyRewards);
void CloseGuildPopup(LobbySceneUIRoot& root, bool skipAnimation);
// Without a guild record the ranking offers founding and joining instead of the own guild.
void AddGuildRankingPopup(LobbySceneUIRoot& root, const std::optional<Shared::PublicGuildInfo>& userGuildInfo);
void CloseGuildRankingPopup(LobbySceneUIRoot& root, bool skipAnimation);
void AddCreateGuildPopup(LobbySceneUIRoot& root);
void AddJoinGuildPopup(LobbySceneUIRoot& root, const Shared::PublicGuildInfo& guildInfo);
void AddChangeGuildNoticePopup(LobbySceneUIRoot& root, std::int64_t guildId,
                               std::function<void(const std::string&)> onGuildNoticeChanged);
void AddGuildChattingPopup(LobbySceneUIRoot& root, const Shared::PublicGuildInfo& guildInfo);
void AddGuildEffectPopupForReputationEffect(LobbySceneUIRoot& root, int reputationLevel);
void AddGuildEffectPopupForGuildRankingEffect(LobbySceneUIRoot& root, std::int64_t guildRank);
void AddGuildDailyRewardPopup(LobbySceneUIRoot& root, int reputationLevel, std::function<void()> displayAcquiredItems);

void RegisterGuildFeature(LobbyFeatures& features, ResourcePool& pool);

}  // namespace Vexel
