/*
 * Checks guild names and notices against a width limit and adds up reputation rewards. Both text
 * checks measure through CountUnits, and the shorter SumReputationEffect feeds the rows of the
 * static data repository to the one that takes a span.
 */
#include "shared/game_logic/GuildLogic.h"

#include "base/Text.h"
#include "shared/game_logic/NameRules.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/account/ServiceRepositories.h"

namespace Shared {
namespace GuildLogic {
namespace {

constexpr int MaxGuildNameUnits = 16;
constexpr int MaxGuildNoticeUnits = 240;

// A character outside ASCII takes two units, as it takes two cells on a narrow screen.
int CountUnits(std::string_view text) {
    int units = 0;
    // Decoded characters are counted, not bytes: "길드A" gives 2 + 2 + 1 = 5.
    for (char32_t character : DecodeUtf8(text))
        units += character >= 128 ? 2 : 1;
    return units;
}

}  // namespace

bool IsValidGuildName(std::string_view name) {
    // The letter test passes an empty name, so only the blank test can turn one away.
    return !IsBlank(name) && IsAllLettersOrDigits(name) && CountUnits(name) <= MaxGuildNameUnits;
}

bool IsValidGuildNotice(std::string_view notice) {
    return CountUnits(notice) <= MaxGuildNoticeUnits;
}

int SumReputationEffect(std::span<const ReputationLevelRewardStaticData> rewards, ReputationEffectType type,
                        int guildReputationLevel) {
    int sum = 0;
    for (const ReputationLevelRewardStaticData& reward : rewards) {
        // Stopping here relies on rows in ascending RequiredLevel.
        if (reward.RequiredLevel > guildReputationLevel)
            break;
        if (reward.ReputationEffectType == type)
            sum += ToInt(reward.Parameter);
    }
    return sum;
}

int SumReputationEffect(ReputationEffectType type, int guildReputationLevel) {
    return SumReputationEffect(StaticDataRepository::Instance().Guilds().ReputationLevelRewards(), type,
                               guildReputationLevel);
}

}  // namespace GuildLogic
}  // namespace Shared
