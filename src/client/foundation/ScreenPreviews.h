// Every screen offers a preview of itself with sample state, so that a tool can draw them all and check their texts,
// art and fit without playing up to them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/ProcessWide.h"
#include "engine/scene/Scene.h"

namespace Vexel {

struct ScreenPreview {
    // The screen's template address, such as "Commons/Popups/CommonPopup".
    std::string Name;
    // Fills an empty scene, which has static data, texts and a camera, with the screen.
    std::function<void(Scene&)> Build;
};

// It is `Current` for as long as it lives. The app fills it through the features' registering functions.
class ScreenPreviews {
public:
    static ScreenPreviews& Current() { return ProcessWide<ScreenPreviews>::Get("ScreenPreviews"); }

    // A name may be registered once.
    void Register(std::string name, std::function<void(Scene&)> build);
    const std::vector<ScreenPreview>& All() const { return _previews; }

private:
    std::vector<ScreenPreview> _previews;
    ProcessWide<ScreenPreviews> _current{*this};
};

}  // namespace Vexel
