// Guilds: the reputation levels that members' contributions raise, the effects each level unlocks, and the effects
// a guild's ranking place earns.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/OrderedMap.h"
#include "shared/types/GuildTypes.h"

namespace Shared {

struct ItemWrapperStaticData;
class ItemWrapperStaticDataRepository;
struct StaticDataSource;

struct ReputationLevelStaticData {
    int Level = 0;
    std::int64_t AccumulatedPointForThisLevel = 0;
    std::int64_t RequiredPointForNextLevel = 0;
};

struct ReputationEffectStaticData {
    ReputationEffectType Type{};
    std::string IconPath;
    int DisplayerBackgroundNumber = 0;
    // Works outside stages; the stage applies only the others.
    bool IsMetaGameEffect = false;
    // The empty bundle where the effect pays nothing daily.
    const ItemWrapperStaticData* DailyReward = nullptr;
    std::string DescriptionFormat;

    std::string GetDescription(float parameter) const;
};

struct ReputationLevelRewardStaticData {
    int RequiredLevel = 0;
    Shared::ReputationEffectType ReputationEffectType{};
    float Parameter = 0;
};

struct GuildRankingEffectStaticData {
    GuildRankingEffectType Type{};
    std::string IconPath;
    int DisplayerBackgroundNumber = 0;
    std::string DescriptionFormat;

    std::string GetDescription(float parameter) const;
};

struct GuildRankingRewardStaticData {
    // Earned at this place or a better, lower one.
    std::int64_t RequiredRank = 0;
    Shared::GuildRankingEffectType GuildRankingEffectType{};
    float Parameter = 0;
};

class GuildStaticDataRepository {
public:
    GuildStaticDataRepository(const StaticDataSource& source, const ItemWrapperStaticDataRepository& itemWrappers);
    GuildStaticDataRepository(const GuildStaticDataRepository&) = delete;

    int MaxReputationLevel() const { return static_cast<int>(_reputationLevels.size()); }
    // By rising level.
    std::span<const ReputationLevelRewardStaticData> ReputationLevelRewards() const { return _reputationLevelRewards; }
    // By falling required rank.
    std::span<const GuildRankingRewardStaticData> GuildRankingRewards() const { return _guildRankingRewards; }
    const ReputationLevelStaticData& GetReputationLevel(int reputationLevel) const;
    const ReputationEffectStaticData& GetReputationEffect(ReputationEffectType type) const {
        return _reputationEffects.At(type);
    }
    // The level and the points gathered within it.
    std::pair<int, std::int64_t> GetReputationLevelAndRemainingPoint(std::int64_t reputationPoint) const;
    int GetMaxMembersCountByReputationLevel(int reputationLevel) const;
    static int GetMaxDeputiesCountByReputationLevel(int reputationLevel);
    const GuildRankingEffectStaticData& GetGuildRankingEffect(GuildRankingEffectType type) const {
        return _guildRankingEffects.At(type);
    }
    // 0 for a category without a row.
    std::int64_t GetContributionPoint(ContributionPointCategory contributionPointCategory) const {
        return _contributionPoints.GetOr(contributionPointCategory);
    }

private:
    std::vector<ReputationLevelStaticData> _reputationLevels;
    OrderedMap<ReputationEffectType, ReputationEffectStaticData> _reputationEffects;
    std::vector<ReputationLevelRewardStaticData> _reputationLevelRewards;
    std::vector<int> _maxMembersCountByReputationLevel;
    OrderedMap<GuildRankingEffectType, GuildRankingEffectStaticData> _guildRankingEffects;
    std::vector<GuildRankingRewardStaticData> _guildRankingRewards;
    OrderedMap<ContributionPointCategory, std::int64_t> _contributionPoints;
};

}  // namespace Shared
