// Every text that the player reads, by key, in nine languages.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/ILogger.h"
#include "shared/static_data/localization/LanguageType.h"

namespace Shared {

class IDataTableFileReader;
class NicknameStaticDataRepository;
struct StaticDataSource;

class Localizer {
public:
    static Localizer& Instance();
    static bool IsInitialized();
    static void Initialize(ILogger& logger, IDataTableFileReader& dataTableFileReader,
                           LanguageType initialLanguageType);
    // Reads the texts again; when that fails the old ones stay. Static data keeps its texts until it is rebuilt too.
    static void ForceReInitialize(ILogger& logger, IDataTableFileReader& dataTableFileReader,
                                  LanguageType initialLanguageType);

    // Loads the texts without publishing them.
    Localizer(const StaticDataSource& source, LanguageType language);
    ~Localizer();

    LanguageType CurrentLanguage() const { return _currentLanguageType; }
    void SetLanguage(LanguageType language) { _currentLanguageType = language; }

    // Empty for an unknown key; no other language stands in. The text lives as long as the SharedLayer.
    const std::string& GetText(std::string_view textKey) const;
    const std::string& GetTextByLanguage(std::string_view textKey, LanguageType language) const;

    // Told of each unknown key, for the tools that look for missing texts.
    std::function<void(std::string_view textKey)> OnMissingText;

    const NicknameStaticDataRepository& Nicknames() const { return *_nicknames; }

private:
    class Texts;

    std::unique_ptr<const Texts> _texts;
    std::unique_ptr<const NicknameStaticDataRepository> _nicknames;
    LanguageType _currentLanguageType;
};

}  // namespace Shared
