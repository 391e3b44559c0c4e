// The console's screen over the stage: the history, the command line and the ten buttons of the most used commands.
// It opens and closes with the backquote key, in the Development environment only.
#pragma once

#include "client/devtools/CheatCommandConsole.h"
#include "client/ui/framework/VexelButton.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace Engine {
class UISystem;
}

namespace Vexel {

class ResourcePool;

class CheatCommandConsoleCanvas : public Widget {
public:
    static constexpr const char* TEMPLATE_PATH = "Stages/UIs/@CheatCommandConsoleCanvas";
    // The lines of history that fit the panel; older ones scroll away but stay in the history.
    static constexpr int ShownLogLines = 16;

    CheatCommandConsoleCanvas();

    // Binds the buttons to the console, removing earlier bindings.
    void Bind(CheatCommandConsole& console);
    // What one frame with the console shown does: the Return key enters the typed line.
    void UpdateLogic(bool returnPressed);
    void Refresh();
    // Runs the typed line, and empties the field.
    void Enter(const std::string& text);

    InputField* _cheatInputField;
    Label* _cheatLogText;
    bool _closeRequested = false;

private:
    CheatCommandConsole* _console = nullptr;
    std::vector<std::pair<VexelButton*, std::function<void(CheatCommandConsole&)>>> _buttons;
};

// One frame of the developer tools in a stage scene: the backquote key toggles the console, Return enters a line,
// and the timed spawns go on.
void UpdateCheatConsole(Engine::UISystem& ui);
class ScreenPreviews;

// The console canvas and the damage viewer's hit marker.
void RegisterDevToolTemplates(ResourcePool& pool);
void RegisterDevToolScreenPreviews(ScreenPreviews& previews);

}  // namespace Vexel
