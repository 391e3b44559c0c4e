// Affinity with a disguise kit: its levels, the effects and gems each level unlocks, the voice clips of the talk
// lines, and the lines a kit says at each level, in every language.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/ILogger.h"
#include "base/OrderedMap.h"
#include "base/Random.h"
#include "shared/static_data/localization/LanguageColumns.h"
#include "shared/types/DisguiseTypes.h"
#include "shared/types/GradeEffectType.h"

namespace Shared {

struct StaticDataSource;

struct DisguiseAffinityLevelStaticData {
    std::int64_t AffinityLevel = 0;
    std::int64_t AffinityPointsForNextLevel = 0;
};

struct AffinityEffectStaticData {
    Shared::DisguiseKitId DisguiseKitId{};
    int AffinityLevel = 0;
    std::int64_t RewardGems = 0;
    Shared::GradeEffectType GradeEffectType{};
    float Parameter1 = 0;
    float Parameter2 = 0;
};

struct AffinityMessageStaticData {
    Shared::DisguiseKitId DisguiseKitId{};
    int RequiredAffinityLevel = 0;
    // Line key to text, in the order of the cell. A text may hold several spoken lines split by "</p>".
    std::array<OrderedMap<std::string, std::string>, LanguageCount> MessagesByLanguage;

    const OrderedMap<std::string, std::string>& GetMessagesByLanguage(LanguageType languageType) const {
        return MessagesByLanguage[ColumnOf(languageType)];
    }
};

class IAffinityMessageLocalizer {
public:
    virtual ~IAffinityMessageLocalizer() = default;
    virtual std::string GetText(std::string_view key, LanguageType languageType) const = 0;
};

// Picks what a kit says in its daily talk, from the lines written for its affinity level and the levels just below.
class AffinityMessageSelector final : public IAffinityMessageLocalizer {
public:
    explicit AffinityMessageSelector(const StaticDataSource& source);

    // Empty for a key that the sheet lacks.
    std::string GetText(std::string_view key, LanguageType languageType) const override;
    const std::vector<AffinityMessageStaticData>* FindAffinityMessages(DisguiseKitId disguiseKitId) const {
        return _messagesByDisguiseKitId.Find(disguiseKitId);
    }
    // With guaranteeAudioMessage, a line with voice clips where there is one.
    std::optional<std::pair<std::string, std::string>> SelectAffinityMessage(
        DisguiseKitId disguiseKitId, std::int64_t currentAffinityLevel, LanguageType languageType,
        bool guaranteeAudioMessage, const class AffinityStaticDataRepository& affinities, Random& random) const;

private:
    std::unordered_map<std::string, TextsByLanguage> _localizedTexts;
    OrderedMap<DisguiseKitId, std::vector<AffinityMessageStaticData>> _messagesByDisguiseKitId;
};

class AffinityStaticDataRepository {
public:
    explicit AffinityStaticDataRepository(const StaticDataSource& source);
    AffinityStaticDataRepository(const AffinityStaticDataRepository&) = delete;

    const DisguiseAffinityLevelStaticData* FindAffinityLevel(std::int64_t affinityLevel) const {
        return _affinityLevels.Find(affinityLevel);
    }
    // By rising level.
    const std::vector<AffinityEffectStaticData>* FindAffinityEffects(DisguiseKitId disguiseKitId) const {
        return _effectsByDisguiseKitId.Find(disguiseKitId);
    }
    const std::vector<std::string>* FindAffinityAudioPaths(std::string_view messageKey) const;
    // Only such kits have affinity.
    bool IsReleased(DisguiseKitId disguiseKitId) const { return _effectsByDisguiseKitId.Contains(disguiseKitId); }
    // Logs every fault it finds.
    bool CheckValidity(ILogger& logger) const;

    const AffinityMessageSelector& MessageSelector() const { return _messageSelector; }

private:
    OrderedMap<std::int64_t, DisguiseAffinityLevelStaticData> _affinityLevels;
    OrderedMap<DisguiseKitId, std::vector<AffinityEffectStaticData>> _effectsByDisguiseKitId;
    std::unordered_map<std::string, std::vector<std::string>> _audioPathsByMessageKey;
    // The voice-clip rows as written, for the check.
    std::vector<std::pair<std::string, std::vector<std::string>>> _audioRows;
    AffinityMessageSelector _messageSelector;
};

}  // namespace Shared
