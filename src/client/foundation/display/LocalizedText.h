// Keeps the label of its node showing the text of a key. Also home of the player's language setting.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "shared/static_data/localization/LanguageType.h"

namespace Engine {
class Label;
}

namespace Vexel {

class LocalizedText final : public Component {
public:
    // Until the player chooses one, it follows the system's language.
    static LanguageType GetCurrentLanguageSetting();
    static void SetCurrentLanguageSetting(LanguageType language);

    explicit LocalizedText(std::string key) : _key(std::move(key)) {}

    void UpdateText();
    Label& GetText();

    void Awake() override { UpdateText(); }

private:
    std::string _key;
    Label* _text = nullptr;
};

}  // namespace Vexel
