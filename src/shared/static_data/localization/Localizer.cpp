/*
 * Merges the texts of sixteen sheets into one map and answers lookups by key, in the current
 * language or a given one. The instance in use is held by SharedLayer: Initialize publishes it,
 * and Instance throws until that has happened. ForceReInitialize builds a new localizer from
 * reread data and publishes it in place of the old one.
 */
#include "shared/static_data/localization/Localizer.h"

#include <unordered_map>

#include "shared/static_data/SharedLayer.h"
#include "shared/static_data/StaticDataSource.h"
#include "shared/static_data/localization/NicknameStaticDataRepository.h"
#include "tables/LocalizationTable.Achievement.h"
#include "tables/LocalizationTable.BriefPopup.h"
#include "tables/LocalizationTable.ChallengeObjective.h"
#include "tables/LocalizationTable.Chpater.h"
#include "tables/LocalizationTable.Dialog.h"
#include "tables/LocalizationTable.DifficultyEffect.h"
#include "tables/LocalizationTable.Equipment.h"
#include "tables/LocalizationTable.GradeEffect.h"
#include "tables/LocalizationTable.Monster.h"
#include "tables/LocalizationTable.NotificationMessage.h"
#include "tables/LocalizationTable.PeriodicMails.h"
#include "tables/LocalizationTable.ShopProduct.h"
#include "tables/LocalizationTable.Skill.h"
#include "tables/LocalizationTable.Speech.h"
#include "tables/LocalizationTable.Texts.h"
#include "tables/LocalizationTable.UI.h"

namespace Shared {

// The sheets only group the texts for editing: together they are one space of keys.
class Localizer::Texts {
public:
    explicit Texts(const StaticDataSource& source) {
        namespace Table = LocalizationTable;
        Merge<Table::Texts, Table::Skill, Table::Chpater, Table::UI, Table::Equipment, Table::GradeEffect,
              Table::ChallengeObjective, Table::DifficultyEffect, Table::Monster, Table::ShopProduct, Table::Dialog,
              Table::NotificationMessage, Table::PeriodicMails, Table::BriefPopup, Table::Achievement, Table::Speech>(
            source);
    }

    // Null means an unknown key; GetTextByLanguage turns that into a report and an empty text.
    const TextsByLanguage* Find(std::string_view key) const {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? nullptr : &found->second;
    }

private:
    // With is_transparent here and std::equal_to<> in the map, find accepts a string_view without
    // building a std::string. Both are needed for that.
    struct KeyHash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    template <class... Tables>
    void Merge(const StaticDataSource& source) {
        // The fold below calls this for each table in the listed order, so a key shared by two
        // sheets fails on the later one.
        const auto addAll = [this](const auto& rows) {
            for (const auto& row : rows)
                Add(row.key, ReadLanguageColumns(row));
        };
        (addAll(source.Rows<Tables>()), ...);
    }

    // emplace does not overwrite, so a repeated key throws, even across sheets.
    void Add(const std::string& key, TextsByLanguage texts) {
        if (!_byKey.emplace(key, std::move(texts)).second)
            throw ArgumentException("An item with the same key has already been added. Key: " + key);
    }

    std::unordered_map<std::string, TextsByLanguage, KeyHash, std::equal_to<>> _byKey;
};

Localizer& Localizer::Instance() {
    if (!IsInitialized())
        throw LogicErrorException("Localizer가 초기화 되기 전에 접근하였습니다. 초기화 순서 확인해주세요.");
    return *SharedLayer::Get()._localizer.Current();
}

// A missing layer and a layer without a localizer both give false. Find comes first so that Get is
// not reached without a layer.
bool Localizer::IsInitialized() {
    return SharedLayer::Find() && SharedLayer::Get()._localizer.Current();
}

void Localizer::Initialize(ILogger& logger, IDataTableFileReader& dataTableFileReader,
                           LanguageType initialLanguageType) {
    // A second call keeps the first localizer and its language; the arguments are ignored apart
    // from the warning.
    if (IsInitialized()) {
        logger.Warn("Localizer 두번 초기화 시도 됨.");
        return;
    }
    SharedLayer& layer = SharedLayer::Get();
    // The localizer is complete before Publish is called, so a failed load publishes nothing. The
    // sheets read so far are forgotten before the exception goes on.
    try {
        layer._localizer.Publish(
            std::make_shared<Localizer>(StaticDataSource{logger, dataTableFileReader}, initialLanguageType));
    } catch (...) {
        layer._sheets.ForgetEverything();
        throw;
    }
}

// Has no guard against an existing localizer, since replacing it is the purpose.
void Localizer::ForceReInitialize(ILogger& logger, IDataTableFileReader& dataTableFileReader,
                                  LanguageType initialLanguageType) {
    SharedLayer& layer = SharedLayer::Get();
    layer._sheets.ForgetExports();
    const StaticDataSource source{.Logger = logger, .Reader = dataTableFileReader, .ForceReload = true};
    // If building throws, Publish is not reached and the previous localizer stays current.
    layer._localizer.Publish(std::make_shared<Localizer>(source, initialLanguageType));
}

Localizer::Localizer(const StaticDataSource& source, LanguageType language)
    : _texts(std::make_unique<Texts>(source)),
      _nicknames(std::make_unique<NicknameStaticDataRepository>(source)),
      _currentLanguageType(language) {}

// Defined here because destroying the unique_ptr needs the full definition of Texts, which exists
// in this file.
Localizer::~Localizer() = default;

const std::string& Localizer::GetText(std::string_view textKey) const {
    return GetTextByLanguage(textKey, _currentLanguageType);
}

const std::string& Localizer::GetTextByLanguage(std::string_view textKey, LanguageType language) const {
    // Static, so the returned reference to an empty text stays valid after the call.
    static const std::string missing;
    // Resolved before the lookup, so an invalid language throws even when the key is unknown too.
    const std::size_t column = ColumnOf(language);
    const TextsByLanguage* texts = _texts->Find(textKey);
    if (!texts && OnMissingText)
        OnMissingText(textKey);
    return texts ? texts->at(column) : missing;
}

}  // namespace Shared
