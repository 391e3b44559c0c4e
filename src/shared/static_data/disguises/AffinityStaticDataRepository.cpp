#include "shared/static_data/disguises/AffinityStaticDataRepository.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/RepositoryHelpers.h"
#include "shared/static_data/StaticDataSource.h"
#include "tables/AffinityMessageTable.AffinityMessage.h"
#include "tables/GameDataTable.AffinityAudios.h"
#include "tables/GameDataTable.AffinityEffects.h"
#include "tables/GameDataTable.AffinityLevels.h"
#include "tables/GameDataTable.AffinityMessages.h"

namespace Shared {
namespace {

// The lowest level whose lines still suit the current one.
std::int64_t LowestSuitingLevel(std::int64_t current) {
    static constexpr std::int64_t Lowest[] = {0, 0, 1, 2, 2, 2};
    return current >= 0 && current <= 5 ? Lowest[current] : current;
}

}  // namespace

AffinityMessageSelector::AffinityMessageSelector(const StaticDataSource& source) {
    for (const auto& row : source.Rows<AffinityMessageTable::AffinityMessage>())
        if (!_localizedTexts.emplace(row.key, ReadLanguageColumns(row)).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + row.key);

    std::vector<AffinityMessageStaticData> messages;
    for (const auto& row : source.Rows<GameDataTable::AffinityMessages>()) {
        AffinityMessageStaticData message{row.disguiseKitId, row.requiredAffinityLevel, {}};
        const std::vector<std::string> keys = Split(RemoveBlanks(row.messageKeys), ",");
        for (const LanguageType language : EnumValues<LanguageType>())
            for (const std::string& key : keys)
                message.MessagesByLanguage[ColumnOf(language)].TryAdd(key, GetText(key, language));
        messages.push_back(std::move(message));
    }
    for (auto& [id, group] : GroupBy(messages, &AffinityMessageStaticData::DisguiseKitId)) {
        SortBy(group, &AffinityMessageStaticData::RequiredAffinityLevel);
        _messagesByDisguiseKitId.Add(id, group);
    }
}

std::string AffinityMessageSelector::GetText(std::string_view key, LanguageType languageType) const {
    const auto found = _localizedTexts.find(std::string(key));
    return found == _localizedTexts.end() ? std::string() : found->second[ColumnOf(languageType)];
}

std::optional<std::pair<std::string, std::string>> AffinityMessageSelector::SelectAffinityMessage(
    DisguiseKitId disguiseKitId, std::int64_t currentAffinityLevel, LanguageType languageType,
    bool guaranteeAudioMessage, const AffinityStaticDataRepository& affinities, Random& random) const {
    const auto* messages = FindAffinityMessages(disguiseKitId);
    if (!messages)
        return std::nullopt;
    const std::int64_t lowest = LowestSuitingLevel(currentAffinityLevel);
    std::vector<std::pair<std::string, std::string>> candidates;
    for (const AffinityMessageStaticData& message : *messages)
        if (message.RequiredAffinityLevel >= lowest && message.RequiredAffinityLevel <= currentAffinityLevel)
            for (const auto& [key, text] : message.GetMessagesByLanguage(languageType))
                candidates.emplace_back(key, text);
    if (candidates.empty())
        return std::nullopt;
    if (guaranteeAudioMessage) {
        std::vector<std::pair<std::string, std::string>> voiced;
        for (const auto& candidate : candidates)
            if (affinities.FindAffinityAudioPaths(candidate.first))
                voiced.push_back(candidate);
        if (!voiced.empty())
            candidates = std::move(voiced);
    }
    return candidates[random.Index(candidates.size())];
}

AffinityStaticDataRepository::AffinityStaticDataRepository(const StaticDataSource& source) : _messageSelector(source) {
    for (const auto& row : source.Rows<GameDataTable::AffinityLevels>())
        _affinityLevels.Add(row.AffinityLevel, {row.AffinityLevel, row.AffinityPointsForNextLevel});
    std::vector<AffinityEffectStaticData> effects;
    for (const auto& row : source.Rows<GameDataTable::AffinityEffects>())
        effects.push_back({row.disguiseKitId, row.affinityLevel, row.rewardGems, row.gradeEffectType, row.parameter1,
                           row.parameter2});
    for (auto& [id, group] : GroupBy(effects, &AffinityEffectStaticData::DisguiseKitId)) {
        SortBy(group, &AffinityEffectStaticData::AffinityLevel);
        _effectsByDisguiseKitId.Add(id, group);
    }
    for (const auto& row : source.Rows<GameDataTable::AffinityAudios>()) {
        _audioPathsByMessageKey[row.messageKey] = row.messageAudioPaths;
        _audioRows.emplace_back(row.messageKey, row.messageAudioPaths);
    }
}

const std::vector<std::string>* AffinityStaticDataRepository::FindAffinityAudioPaths(
    std::string_view messageKey) const {
    const auto found = _audioPathsByMessageKey.find(std::string(messageKey));
    return found == _audioPathsByMessageKey.end() ? nullptr : &found->second;
}

bool AffinityStaticDataRepository::CheckValidity(ILogger& logger) const {
    for (const auto& [id, effects] : _effectsByDisguiseKitId)
        if (effects.size() != 3) {
            logger.Error(Format("DisguiseKitId[{0}] does not have 3 affinity effects, but [{1}]", id, effects.size()));
            return false;
        }
    bool isValid = true;
    std::set<std::string> seen;
    for (const auto& [key, paths] : _audioRows)
        if (!seen.insert(key).second) {
            logger.Error("AffinityAudios에 중복된 messageKey가 있습니다. messageKey: [" + key + "]");
            isValid = false;
        }
    for (const auto& [key, paths] : _audioRows)
        if (paths.empty()) {
            logger.Error("AffinityAudios의 messageKey [" + key + "]의 messageAudioPaths가 비어있습니다.");
            isValid = false;
        }
    return isValid;
}

}  // namespace Shared
