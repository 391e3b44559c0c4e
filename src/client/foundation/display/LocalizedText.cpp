/*
 * Reads and stores the language as an enumerator's name in the preferences, and fills a label with
 * the localized text of its key. Storing a language does not refresh labels: each shows its old
 * text until its `UpdateText` runs.
 */
#include "client/foundation/display/LocalizedText.h"

#include "client/foundation/Localize.h"
#include "client/foundation/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Label.h"

namespace Vexel {

namespace {

constexpr std::string_view LanguageKey = "KLanguage";

LanguageType SystemDefault() {
    switch (IPlatform::Current().Device().Language()) {
        case SystemLanguage::ChineseSimplified: return LanguageType::SimplifiedChinese;
        case SystemLanguage::ChineseTraditional: return LanguageType::TraditionalChinese;
        case SystemLanguage::Japanese: return LanguageType::Japanese;
        case SystemLanguage::Korean: return LanguageType::Korean;
        default: return LanguageType::English;
    }
}

}  // namespace

LanguageType LocalizedText::GetCurrentLanguageSetting() {
    // The system's language is only a fallback and is not stored here, so a later change of it
    // still takes effect.
    const std::string stored = Preferences::Current().GetString(LanguageKey, EnumName(SystemDefault()));
    if (const auto language = TryParseEnum<LanguageType>(stored); language && IsDefined(*language))
        return *language;
    // An unreadable setting gives English, not the system's language, and is left stored, so each
    // call warns again.
    Log::I().Warn("Language 설정이 잘못됨. " + stored);
    return LanguageType::English;
}

void LocalizedText::SetCurrentLanguageSetting(LanguageType language) {
    Preferences::Current().SetString(LanguageKey, EnumName(language));
}

void LocalizedText::UpdateText() {
    GetText().SetText(Localize(_key));
}

Label& LocalizedText::GetText() {
    if (!_text)
        _text = &GetNode().GetComponent<Label>();
    return *_text;
}

}  // namespace Vexel
