// A developer overlay of text lines that any scene's UI root can put up.
#pragma once

#include <vector>

#include "engine/ui/Label.h"

namespace Vexel {

class DebugInfoText : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/DebugInfoScreens/DebugInfoText";

    DebugInfoText();

    void UpdateText(const std::string& text) { Text->SetText(text); }

    Label* Text;
};

class DebugInfoScreen : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Commons/DebugInfoScreens/DebugInfoScreen";

    DebugInfoScreen();

    // Destroys the lines left from an earlier use.
    void Initialize();
    // Puts the lines back into the pool.
    void Clear();
    DebugInfoText& AddDebugInfoTextLine();
    // Null past the last line.
    DebugInfoText* GetDebugInfoText(int index) const;

    std::vector<DebugInfoText*> DebugInfoTexts;

private:
    Widget* _baseRect;
};

}  // namespace Vexel
