/*
 * Draws the developer console over the stage and carries typed lines and button presses to it.
 * UpdateCheatConsole is the per-frame entry: it advances the timed spawns, drops a console whose
 * canvas has gone, then handles either a toggle or the Return key. The canvas is made at the first
 * opening in a scene, then hidden and shown again, and Bind ties it to the current console at each
 * opening. After a command or a button press, Refresh copies the tail of the shared history into
 * the label.
 */
#include "client/devtools/CheatCommandConsoleCanvas.h"

#include <functional>
#include <utility>

#include "client/devtools/DPSChecker.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/Log.h"
#include "client/foundation/ResourcePool.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/scenes/StageScene.h"
#include "client/ui/framework/ScreenKit.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "engine/ui/Image.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UISystem.h"

namespace Vexel {

namespace {

// The action is given the console when it is pressed, so the table belongs to no particular
// instance.
struct ConsoleButton {
    const char* Name;
    const char* Caption;
    std::function<void(CheatCommandConsole&)> Action;
};

// PressBoss counts from 0, so the button "Boss 1" passes 0.
const std::vector<ConsoleButton>& ConsoleButtons() {
    static const std::vector<ConsoleButton> buttons = {
        {"_boss1", "Boss 1", [](CheatCommandConsole& c) { c.PressBoss(0); }},
        {"_boss2", "Boss 2", [](CheatCommandConsole& c) { c.PressBoss(1); }},
        {"_boss3", "Boss 3", [](CheatCommandConsole& c) { c.PressBoss(2); }},
        {"_boss4", "Boss 4", [](CheatCommandConsole& c) { c.PressBoss(3); }},
        {"_killMonsters", "Kill all", [](CheatCommandConsole& c) { c.CheatKillMonster(); }},
        {"_stageClear", "Clear", [](CheatCommandConsole& c) { c.CheatStageClear(); }},
        {"_getRandomMaxSkill", "50 skills", [](CheatCommandConsole& c) { c.CheatGetMaxSkill(); }},
        {"_addMaxHP", "Max HP", [](CheatCommandConsole& c) { c.CheatAddMaxHP(); }},
        {"_spaceShipAddMaxHP", "Rocket HP", [](CheatCommandConsole& c) { c.CheatAddSpaceShipMaxHP(); }},
        {"_setLevel", "Level 99", [](CheatCommandConsole& c) { c.PressSetLevel(); }},
    };
    return buttons;
}

// The canvas of the console on screen, while its scene lasts.
Handle<CheatCommandConsoleCanvas>& ShownCanvas() {
    static Handle<CheatCommandConsoleCanvas> canvas;
    return canvas;
}

}  // namespace

// Builds the widgets only; the buttons do nothing until Bind has given them a console.
CheatCommandConsoleCanvas::CheatCommandConsoleCanvas() {
    using namespace Theme;
    StretchOverParent();
    AddChild<Image>("_scrim", ScrimShape()).StretchOverParent();
    Image& panel = ScreenKit::PopupPanel(*this, "_panel", 1000);
    panel.PinTo(Anchor::Top, {0, -80});
    panel.SetPivot(Anchor::Top);
    panel.SetChildLayout({.Kind = LayoutKind::Column, .Spacing = 20, .Padding = 32, .Horizontal = Align::Stretch});
    panel.AddChild<Label>("_title", "Cheat console", HeadingText());
    Image& well = panel.AddChild<Image>("_logWell", InsetShape());
    well.SetHeight(760);
    well.SetChildLayout(
        {.Kind = LayoutKind::Column, .Padding = 20, .Horizontal = Align::Stretch, .Vertical = Align::End});
    _cheatLogText = &well.AddChild<Label>("_cheatLogText", "", CaptionText().Aligned(TextAlign::Left));
    _cheatInputField = &ScreenKit::Field(panel, "_cheatInputField");
    // The field holds the keyboard, so the backquote that closes the console arrives here as typed text.
    _cheatInputField->OnValidateInput = [this](const std::string&, int, char32_t added) -> char32_t {
        if (added != U'`')
            return added;
        // Only a flag is set here; UpdateCheatConsole does the closing in its own step. Returning
        // 0 keeps the backquote out of the line.
        _closeRequested = true;
        return 0;
    };
    // Five cells of 177 and four gaps of 12 take 933 units, and ten buttons make two rows.
    Widget& grid = panel.AddChild<Widget>("_buttons");
    // Five to a row across the panel's inside.
    grid.SetChildLayout({.Kind = LayoutKind::Grid, .Spacing = 12, .Columns = 5, .CellSize = {177, SmallButtonHeight}});
    grid.SetHeightMode(Sizing::Hug);
    for (const ConsoleButton& entry : ConsoleButtons()) {
        VexelButton& button = ScreenKit::SecondaryButton(grid, entry.Name, entry.Caption);
        button.SetMinSize({0, SmallButtonHeight});
        button.SetWidthMode(Sizing::Fill);
        button.SetHeightMode(Sizing::Fill);
        _buttons.emplace_back(&button, entry.Action);
    }
}

void CheatCommandConsoleCanvas::Bind(CheatCommandConsole& console) {
    _console = &console;
    for (auto& [button, action] : _buttons) {
        // Bind runs at each opening; without this, a press would run its action once for every
        // earlier opening as well.
        button->onClick().Clear();
        button->onClick().Add(*this, [this, action] {
            action(*_console);
            Refresh();
        });
    }
    _cheatInputField->OnSubmit.Clear();
    // A focused field takes the Return key itself and hands over its line.
    _cheatInputField->OnSubmit.Add(*this, [this](const std::string& text) {
        Enter(text);
        // Focus is asked for again after each line, so the next command can be typed at once.
        _cheatInputField->Focus();
    });
    _cheatInputField->Focus();
    Refresh();
}

// If OnSubmit has already taken the line on this key press, the field is empty and Enter returns
// early, so the line does not run twice.
void CheatCommandConsoleCanvas::UpdateLogic(bool returnPressed) {
    if (returnPressed)
        Enter(_cheatInputField->Text());
}

void CheatCommandConsoleCanvas::Enter(const std::string& text) {
    if (!_console || text.empty())
        return;
    // Copied before the field is emptied, as `text` may refer to the field's own string.
    _console->InputText = text;
    _cheatInputField->SetText("", false);
    // EnterLine deals with format errors itself; what arrives here is any other failure. It is
    // logged, and the refresh below still shows the typed line.
    try {
        _console->EnterLine();
    } catch (const std::exception& error) {
        // A command the stage cannot carry out here, such as a clear without a result screen.
        Log::I().Error("치트 명령 실패", error);
    }
    Refresh();
}

void CheatCommandConsoleCanvas::Refresh() {
    if (!_console)
        return;
    const auto& logs = CheatCommandConsole::CheatLogs();
    const std::size_t first = logs.size() > ShownLogLines ? logs.size() - ShownLogLines : 0;
    std::string shown;
    for (std::size_t i = first; i < logs.size(); ++i)
        shown += logs[i] + (i + 1 < logs.size() ? "\n" : "");
    _cheatLogText->SetText(shown);
}

void UpdateCheatConsole(Engine::UISystem& ui) {
    // Comes before the checks below, so jobs advance with the console closed and can end once
    // their stage is gone. The step is unscaled time, which goes on while the stage is paused.
    CheatCommandConsole::UpdateTimedSpawnJobs(GameTime::UnscaledDelta());
    Handle<CheatCommandConsoleCanvas>& canvas = ShownCanvas();
    // The console holds a reference to the time controller of the scene it was made in, so it must
    // go before the next toggle could use it.
    if (CheatCommandConsole::Instance() && !canvas.Get())
        CheatCommandConsole::DestroyInstance();  // its scene is gone
    auto* scene = EngineGlobal::Scenes().GetCurrentScene<StageScene>();
    if (!scene || !scene->CurrentStage())
        return;
    // The exchange reads the flag and clears it, so one typed backquote closes the console once.
    // Testing the canvas first guards the access to it.
    const bool closeTyped = canvas.Get() && std::exchange(canvas->_closeRequested, false);
    // If the key and the typed character arrive in the same frame, they still make a single
    // toggle.
    if (ui.WasKeyPressed(Key::BackQuote) || closeTyped) {
        CheatCommandConsole::CheatConsoleOnOff(scene->TimeScale());
        if (!canvas.Get()) {
            auto& made = ResourcePool::Instance().InstantiateFromResource<CheatCommandConsoleCanvas>(
                CheatCommandConsoleCanvas::TEMPLATE_PATH);
            made.SetParent(&scene->UIRootOfStage(), Keep::Local);
            made.SetLocalScale(1);
            canvas = Handle<CheatCommandConsoleCanvas>(made);
        }
        CheatCommandConsole& console = *CheatCommandConsole::Instance();
        canvas->SetActive(console.IsShown());
        // Bind also focuses the field and refreshes the history, so it is needed on every opening
        // and not only when the canvas is new.
        if (console.IsShown())
            canvas->Bind(console);
        // A frame that toggles handles no Return key.
        return;
    }
    if (canvas.Get() && canvas->IsActive())
        canvas->UpdateLogic(ui.WasKeyPressed(Key::Enter) || ui.WasKeyPressed(Key::KeypadEnter));
}

void RegisterDevToolTemplates(ResourcePool& pool) {
    pool.RegisterTemplate<CheatCommandConsoleCanvas>(CheatCommandConsoleCanvas::TEMPLATE_PATH);
    RegisterDPSGraphObjectTemplate(pool);
}

void RegisterDevToolScreenPreviews(ScreenPreviews& previews) {
    previews.Register(CheatCommandConsoleCanvas::TEMPLATE_PATH, [](Scene& scene) {
        // Static, because the canvas keeps a pointer to the console, and the console a reference
        // to the controller, after this function returns.
        static TimeScaleController timeScale;
        static CheatCommandConsole console(timeScale);
        // The sample lines stand in the history only while the canvas reads them: a game's own history outlives
        // the preview as it was.
        std::vector<std::string> history =
            std::exchange(CheatCommandConsole::CheatLogs(),
                          {"spawnmonster Primitive_Raptor 5", "setlevel 20", "fly", "Command not found.",
                           "damagemonster 30", "Damaged 5 monsters by 30% of MaxHP."});
        auto& root = scene.CreateNode<Canvas>("@UIRoot");
        auto& canvas = root.AddChild<CheatCommandConsoleCanvas>("CheatCommandConsoleCanvas");
        canvas.Bind(console);
        // Bind has already copied the sample lines into the label through Refresh, so the real
        // history can go back now.
        CheatCommandConsole::CheatLogs() = std::move(history);
        canvas._cheatInputField->SetText("spawnmonstersbytime Primitive_Raptor 10 3", false);
    });
}

}  // namespace Vexel
