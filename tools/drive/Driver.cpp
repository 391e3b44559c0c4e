#include "drive/Driver.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "base/Format.h"
#include "base/ProcessorTime.h"
#include "base/Text.h"
#include "client/foundation/CameraController.h"
#include "client/foundation/EngineGlobal.h"
#include "client/foundation/ScreenPreviews.h"
#include "client/ui/stage/StageSceneUIRoot.h"
#include "client/ui/stage/hud/StageHUD.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIProbe.h"
#include "shared/static_data/localization/Localizer.h"

namespace Vexel {
namespace {

constexpr auto RealTimePerFrame = std::chrono::milliseconds(1);
// A frame of the game's own loop.
constexpr auto FrameLength = std::chrono::microseconds(1'000'000 / FrameClock::TargetFrameRate);
constexpr auto AnswerWaitLimit = std::chrono::seconds(10);
// How long the desktop may take to hand an act of the script back to the window.
constexpr auto DesktopWaitLimit = std::chrono::seconds(10);
// The canvas at its own size, so that pictures of the window match those drawn without one.
constexpr int WindowWidth = 540, WindowHeight = 960;
// A screen's refresh.
constexpr auto DrawingInterval = std::chrono::microseconds(1'000'000 / 60);
// Enough turns of the wheel for the longest list.
constexpr int MostWheelNotches = 400;

// The hero's controller in a running stage, if the current scene is one.
PlayerCharacterController* StageController() {
    auto* root = EngineGlobal::Scenes().GetCurrentSceneUI<StageSceneUIRoot>();
    return root ? root->Controller : nullptr;
}
constexpr int StepsOfWait = static_cast<int>(Driver::WaitSeconds * FrameClock::TargetFrameRate);
constexpr int StepsOfUntil = static_cast<int>(Driver::UntilSeconds * FrameClock::TargetFrameRate);
constexpr int StepsOfPilot = static_cast<int>(Driver::PilotSeconds * FrameClock::TargetFrameRate);
constexpr int StepsOfRoamSide = static_cast<int>(Driver::RoamSideSeconds * FrameClock::TargetFrameRate);

bool SamePlace(const Rect& a, const Rect& b) {
    constexpr float Slack = 0.01f;
    return std::abs(a.X - b.X) < Slack && std::abs(a.Y - b.Y) < Slack && std::abs(a.Width - b.Width) < Slack &&
           std::abs(a.Height - b.Height) < Slack;
}

// VEXEL_DRIVE_WINDOW=1 runs every script in a real window, as --window does, so that a drive test program can be
// watched under a display.
bool WindowAskedFor() {
    const char* asked = std::getenv("VEXEL_DRIVE_WINDOW");
    return asked && std::string_view(asked) == "1";
}

struct StepFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "tap Name" gives {"tap", "Name"}; the rest of the line stays whole.
std::pair<std::string, std::string> SplitCommand(const std::string& line) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos)
        return {line, ""};
    return {line.substr(0, blank), std::string(Trim(line.substr(blank + 1)))};
}

float SecondsOf(const std::string& text) {
    try {
        std::size_t used = 0;
        const float seconds = std::stof(text, &used);
        if (used == text.size() && seconds >= 0)
            return seconds;
    } catch (const std::exception&) {
    }
    throw StepFailure("\"" + text + "\" is not a number of seconds.");
}

Key KeyOf(const std::string& name) {
    if (const auto key = TryParseEnum<Key>(name, true))
        return *key;
    throw StepFailure("There is no key \"" + name + "\".");
}

// What the key types into a focused field on a US layout, as a keyboard sends it beside the key press; nothing for a
// key that types no character.
std::string TypedBy(Key key) {
    const int code = static_cast<int>(key);
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + code - static_cast<int>(Key::A)));
    if (key >= Key::Digit1 && key <= Key::Digit9)
        return std::string(1, static_cast<char>('1' + code - static_cast<int>(Key::Digit1)));
    switch (key) {
        case Key::Digit0: return "0";
        case Key::Space: return " ";
        case Key::Minus: return "-";
        case Key::Equals: return "=";
        case Key::BackQuote: return "`";
        default: return {};
    }
}

std::filesystem::path ShotFileOf(const std::filesystem::path& folder, const std::string& screenName) {
    std::string file = screenName;
    for (char& c : file)
        if (c == ':' || c == ' ')
            c = '_';
    return folder / (file + ".png");
}

float NumberOf(const std::string& text) {
    try {
        std::size_t used = 0;
        const float number = std::stof(text, &used);
        if (used == text.size())
            return number;
    } catch (const std::exception&) {
    }
    throw StepFailure("\"" + text + "\" is not a number.");
}

// The share of its track that a bar fills, for the engine's slider and the HUD's own bars.
float BarValueOf(const std::string& name) {
    Widget& widget = UIProbe::Get(name);
    if (const auto* slider = dynamic_cast<const Slider*>(&widget))
        return slider->FillAmount();
    if (const auto* bar = dynamic_cast<const HudBar*>(&widget))
        return bar->Value();
    throw StepFailure(name + " is not a bar.");
}

// Words separated by blanks, such as "Name 0.5 1".
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

}  // namespace

Driver::Look Driver::LookOf(const std::string& name) {
    Widget& widget = UIProbe::Get(name);
    const auto* bar = dynamic_cast<const HudBar*>(&widget);
    const auto* slider = dynamic_cast<const Slider*>(&widget);
    return {.Texts = UIProbe::TextOf(widget),
            .Value = bar      ? bar->Value()
                     : slider ? slider->FillAmount()
                              : 0,
            .Centre = widget.CanvasRect().Center()};
}

bool Driver::Differs(const Look& now, const Look& kept) {
    const bool moved = (now.Centre - kept.Centre).Magnitude() > 0.5f;
    return now.Texts != kept.Texts || now.Value != kept.Value || moved;
}

Driver::Driver(DriveOptions options, std::ostream& out)
    : _options(std::move(options)), _out(out), _clock(_options.App.Home) {
    _options.App.Headless = true;
    _options.App.Clock = &_clock.Clock();
    if (_options.Account != "new")
        _options.App.SampleAccount = _options.Account;
    if (_options.App.NetworkFaults)
        _launchFaultSeeds = Random(_options.App.NetworkFaults->Seed);
}

Driver::~Driver() {
    // The painters may still read the app's pictures; a frame that differs from its whole painting has no script
    // left to fail.
    try {
        if (_window)
            _window->Finish();
    } catch (const std::exception&) {
    }
}

void Driver::Start() {
    if (_window)
        _window->Finish();
    _app.reset();
    if (_options.InWindow && !_window) {
        if (!CanOpenWindows())
            throw std::runtime_error("The window mode needs a display, xdotool and xwd, as under xvfb-run.");
        const std::string title = Format("Vexel drive {0}", getpid());
        _window = std::make_unique<WindowHost>(WindowOptions{
            .Title = title, .Width = WindowWidth, .Height = WindowHeight, .ChecksPainting = _options.ChecksPainting});
        _hand = std::make_unique<DesktopHand>(DesktopHand::FindWindow(title, [this] {
            const Viewport pixels = _window->Pixels();
            return Vec2(static_cast<float>(pixels.OutputWidth), static_cast<float>(pixels.OutputHeight));
        }));
        if (_hand->Window().empty())
            throw std::runtime_error("The desktop shows no window named " + title + ".");
    }
    AppOptions launch = _options.App;
    // Each launch after the first draws its faults from a seed of its own, made from the one given. Were every launch
    // to draw from the given seed afresh, each would meet the same faults in the same order from its first request,
    // and a seed whose first draws are only late answers would lose and garble nothing however long a run went on.
    if (launch.NetworkFaults && _launches > 0)
        launch.NetworkFaults->Seed = _launchFaultSeeds.NextBits();
    ++_launches;
    _app = std::make_unique<App>(launch, _window ? static_cast<ITextInput*>(_window.get()) : &_host);
    _errorsSeen = _app->ErrorCount();
    // A restart comes back to the account made for the first start.
    _options.App.SampleAccount.reset();
}

// The game's clock is simulated, but the server answers on a thread of its own: after each frame every answer due is
// awaited and handed over, so that it reaches the same frame in every run, and a moment of real time passes.
void Driver::Frames(float seconds) {
    const int frames = std::max(1, static_cast<int>(seconds * FrameClock::TargetFrameRate + 0.5f));
    for (int frame = 0; frame < frames; ++frame) {
        if (!_window)
            _host.Step(*_app);
        else if (!_app->WantsToQuit())
            StepWindow();
        if (_window && _window->IsClosed())
            throw StepFailure("The window was closed.");
        _app->WaitForLocalServer(AnswerWaitLimit);
        // Only now, so that the server's thread reads each frame's time whenever it answers.
        _clock.Advance();
        if (_window && _options.AtPlayersPace) {
            // As the game's own loop keeps time: a frame that ran late does not make the next ones hurry.
            _nextFrame = std::max(_nextFrame + FrameLength, std::chrono::steady_clock::now());
            std::this_thread::sleep_until(_nextFrame);
        } else {
            std::this_thread::sleep_for(RealTimePerFrame);
        }
        // Once the frame is due: nothing that the script does between frames runs while the painters paint.
        FinishWindowFrame();
    }
}

void Driver::FinishWindowFrame() {
    if (!_window)
        return;
    const auto start = std::chrono::steady_clock::now();
    if (_window->Finish()) {
        _finishingMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _waitingMs += _window->LastPhases().Waiting.Ms;
    }
    if (!_paintedRow)
        return;
    _frameTimes.Painted(*_paintedRow, _window->LastPaint(), _window->LastPhases());
    _paintedRow.reset();
}

void Driver::SaveShot(const std::filesystem::path& file) {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    (_window ? _window->Capture(*_app) : HeadlessHost::Capture(*_app)).SavePng(file);
}

// The frames come faster than a screen shows them, so the window draws one whenever a screen would show the next; at
// a player's pace it draws every frame. The frame handed out is painted while the driver sleeps, and the time that
// finishing and presenting it takes is the next frame's drawn.
void Driver::StepWindow() {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    // As the game's own loop does, once the frame before is finished.
    _window->ReturnFreedMemory();
    const auto start = std::chrono::steady_clock::now();
    const double startProcessor = ThreadProcessorMs();
    _window->Step(*_app, FrameClock::TargetDelta);
    const auto stepped = std::chrono::steady_clock::now();
    const double stepProcessorMs = ThreadProcessorMs() - startProcessor;
    const bool inStage = StageController() != nullptr;
    if (!inStage)
        _stageShown = false;
    const bool wasLoaded = _stageShown;
    const bool draws = _options.AtPlayersPace || stepped >= _nextDrawing;
    const bool shown = draws && HandOutWindowFrame();
    if (!_options.FrameTimes.empty()) {
        const double drawMs = draws ? Milliseconds(std::chrono::steady_clock::now() - stepped).count() : 0;
        // Looked at once the frame is timed, so that the looking adds nothing to its times.
        OnScreen seen = _screenWatch.Look();
        // A frame that draws nothing takes no finishing: the one before was finished before its step.
        _frameTimes.Add({.InStage = inStage && _wasInStage,
                         .Loaded = inStage && _wasInStage && wasLoaded,
                         .StepMs = Milliseconds(stepped - start).count(),
                         .DrawMs = draws ? drawMs + _finishingMs : 0,
                         .Shown = shown,
                         .StepProcessorMs = stepProcessorMs,
                         .Phases = draws ? _window->LastPhases() : FramePhases{},
                         .WaitMs = draws ? _waitingMs : 0,
                         .Page = std::move(seen.Page),
                         .Popup = std::move(seen.Popup),
                         .Scrolling = seen.Scrolling});
        if (shown)
            _paintedRow = _frameTimes.Count() - 1;
        _wasInStage = inStage;
    }
    if (draws)
        _finishingMs = _waitingMs = 0;
}

void Driver::ReportFrameTimes() {
    if (_options.FrameTimes.empty() || !_window)
        return;
    _frameTimes.Write(_options.FrameTimes);
    _out << _frameTimes.Summary() << " Load " << _loadAtStart << " at the start, " << LoadAverage() << " at the end.\n";
}

bool Driver::ShowWindow() {
    const bool shown = HandOutWindowFrame();
    _window->Finish();
    return shown;
}

bool Driver::HandOutWindowFrame() {
    const bool shown = _window->Show(*_app);
    _nextDrawing = std::chrono::steady_clock::now() + DrawingInterval;
    // The stage has loaded once its scene is in and the window has shown a frame of it.
    if (shown && StageController() && !EngineGlobal::Scenes().IsLoading())
        _stageShown = true;
    return shown;
}

void Driver::AwaitFromWindow(const std::function<bool(const InputEvent&)>& awaited, const std::string& what) {
    const auto due = std::chrono::steady_clock::now() + DesktopWaitLimit;
    for (bool came = false; !came;) {
        for (const InputEvent& event : _window->TakeInput()) {
            UISystem::Current().HandleEvent(event);
            came = came || awaited(event);
        }
        if (_window->IsClosed())
            throw StepFailure("The window was closed.");
        if (!came && std::chrono::steady_clock::now() > due)
            throw StepFailure("The window never received " + what + ".");
        if (!came)
            std::this_thread::sleep_for(RealTimePerFrame);
    }
}

void Driver::TapWidget(Widget& widget) {
    if (!_window)
        return UIProbe::Tap(widget);
    ShowWindow();
    // A click off the canvas misses the window, so the tap keeps a pixel inside its edges.
    const float margin = 1 / _window->Pixels().Scale();
    _hand->Tap(
        UIProbe::TapPoint(widget, Rect::FromCenter({0, 0}, {CanvasWidth - 2 * margin, CanvasHeight - 2 * margin})));
    AwaitFromWindow([](const InputEvent& event) { return event.Type == InputEventType::PointerUp; },
                    "the click on " + widget.Name());
}

void Driver::SendKey(Key key, bool down) {
    const InputEventType type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
    if (!_window)
        return _host.Send({.Type = type, .Code = key});
    ShowWindow();
    down ? _hand->PressDown(key) : _hand->Release(key);
    AwaitFromWindow([&](const InputEvent& event) { return event.Type == type && event.Code == key; },
                    "the key " + KeysymOf(key));
}

void Driver::PressKey(Key key) {
    if (!_window) {
        UIProbe::PressKey(key);
        if (const std::string typed = TypedBy(key); !typed.empty() && UISystem::Current().FocusedField())
            UIProbe::Type(typed);
        return;
    }
    // The window types the key's character into a focused field by itself.
    ShowWindow();
    _hand->Press(KeysymOf(key));
    AwaitFromWindow([&](const InputEvent& event) { return event.Type == InputEventType::KeyUp && event.Code == key; },
                    "the key " + KeysymOf(key));
}

void Driver::TypeText(const std::string& text) {
    if (!_window)
        return UIProbe::Type(text);
    ShowWindow();
    // A character that no key of the layout bears, such as Korean, gets a key of its own until the window has read
    // the text; the text is read as it comes.
    const KeysForText keys(text);
    const std::jthread typist([this, &text] { _hand->Type(text); });
    std::string typed;
    AwaitFromWindow(
        [&](const InputEvent& event) {
            if (event.Type == InputEventType::TextInput)
                typed += event.Text;
            return typed.size() >= text.size();
        },
        "the text \"" + text + "\"");
    if (typed != text)
        throw StepFailure("The window was typed \"" + typed + "\", not \"" + text + "\".");
}

// A list that a popup covers moves for no player, so it fails here as it would in a window.
void Driver::ScrollToEnd(ScrollView& list) {
    if (!_window) {
        UIProbe::WheelPoint(list);
        return list.ScrollToEnd();
    }
    // A turn of the wheel over the list at a time, as a player scrolls down with a mouse.
    for (int notch = 0;; ++notch) {
        UISystem::Current().UpdateLayout();
        if (list.Offset() >= list.MaxOffset() - 0.5f)
            return;
        if (notch == MostWheelNotches)
            throw StepFailure(Format("{0} did not reach its end in {1} turns of the wheel.", list.Name(), notch));
        const Vec2 point = UIProbe::WheelPoint(list);
        ShowWindow();
        _hand->Wheel(point);
        AwaitFromWindow([](const InputEvent& event) { return event.Type == InputEventType::Wheel; },
                        "the wheel over " + list.Name());
    }
}

void Driver::Reveal(Widget& widget) {
    ScrollView* list = nullptr;
    for (Widget* up = widget.ParentWidget(); up && !list; up = up->ParentWidget())
        list = dynamic_cast<ScrollView*>(up);
    if (!list)
        throw StepFailure(Format("{0} lies in no scroll view.", widget.Name()));
    const auto shown = [&] {
        UISystem::Current().UpdateLayout();
        const Rect box = widget.CanvasRect();
        const Rect view = list->CanvasRect();
        return box.X >= view.X && box.Y >= view.Y && box.XMax() <= view.XMax() && box.YMax() <= view.YMax();
    };
    if (!_window) {
        if (!shown()) {
            UIProbe::WheelPoint(*list);
            list->ScrollTo(widget);
        }
        return;
    }
    // Down a turn of the wheel at a time, as a player looks for it.
    for (int notch = 0; !shown(); ++notch) {
        if (notch == MostWheelNotches || list->Offset() >= list->MaxOffset() - 0.5f)
            throw StepFailure(Format("{0} did not come into {1} by turning the wheel.", widget.Name(), list->Name()));
        const Vec2 point = UIProbe::WheelPoint(*list);
        ShowWindow();
        _hand->Wheel(point);
        AwaitFromWindow([](const InputEvent& event) { return event.Type == InputEventType::Wheel; },
                        "the wheel over " + list->Name());
    }
}

void Driver::CheckErrors() {
    const int errors = _app->ErrorCount();
    if (errors > _errorsSeen && _options.ErrorsFail) {
        _errorsSeen = errors;
        throw StepFailure("An error was logged.");
    }
}

void Driver::RunStep(const std::string& line) {
    const auto [command, argument] = SplitCommand(line);
    if (command == "wait") {
        for (int step = 0; !UIProbe::Find(argument); ++step) {
            if (step == StepsOfWait)
                throw StepFailure(Format("No {0} showed within {1} s.", argument, WaitSeconds));
            Frames(FrameClock::TargetDelta);
            CheckErrors();
        }
    } else if (command == "ready") {
        // A button is ready once it takes taps and stands, at its full size, where it stood a frame before: a tap at
        // the place of one still growing in with its popup, or sliding in with its page, lands beside it in a window.
        // Its size is the one it stops at, since some buttons stay scaled down on purpose. One that drifts over the
        // page by design never stands still, and is taken as it moves.
        std::optional<Rect> lastPlace;
        for (int step = 0;; ++step) {
            auto* button = dynamic_cast<Button*>(UIProbe::Find(argument));
            if (button && button->IsClickable()) {
                UISystem::Current().UpdateLayout();
                const Rect place = button->CanvasRect();
                const bool drifts = button->FindComponentInParents<UIProbe::MovesOnItsOwn>() != nullptr;
                if (!place.IsEmpty() && (drifts || (lastPlace && SamePlace(*lastPlace, place))))
                    break;
                lastPlace = place;
            } else {
                lastPlace.reset();
            }
            if (step == StepsOfWait)
                throw StepFailure(Format("{0} took no taps within {1} s.", argument, WaitSeconds));
            Frames(FrameClock::TargetDelta);
            CheckErrors();
        }
    } else if (command == "until" || command == "roam" || command == "pilot") {
        // "roam" also walks the hero round in a square with the keys A, W, D and S, a side every RoamSideSeconds;
        // "pilot" hands the hero to the stage's auto-pilot, as the auto-play button does where it is open.
        const bool roams = command == "roam";
        const bool pilots = command == "pilot";
        const auto [name, taps] = SplitCommand(argument);
        std::vector<std::string> tapped;
        for (std::string rest = taps; !rest.empty();) {
            auto [first, others] = SplitCommand(rest);
            tapped.push_back(first);
            rest = others;
        }
        // "!NAME" waits for NAME to be gone.
        const bool untilGone = name.starts_with('!');
        const std::string target = untilGone ? name.substr(1) : name;
        constexpr Key RoamKeys[] = {Key::A, Key::W, Key::D, Key::S};
        std::optional<Key> held;
        const auto release = [&] {
            if (held)
                SendKey(*held, false);
            held.reset();
        };
        const int mostSteps = pilots ? StepsOfPilot : StepsOfUntil;
        for (int step = 0; (UIProbe::Find(target) != nullptr) == untilGone; ++step) {
            if (step == mostSteps) {
                release();
                throw StepFailure(Format(untilGone ? "{0} was still there after {1} s." : "No {0} showed within {1} s.",
                                         target, pilots ? PilotSeconds : UntilSeconds));
            }
            if (roams && step % StepsOfRoamSide == 0) {
                release();
                held = RoamKeys[(step / StepsOfRoamSide) % std::size(RoamKeys)];
                SendKey(*held, true);
            }
            if (pilots)
                if (PlayerCharacterController* controller = StageController())
                    controller->SwitchAutoPlay(true);
            // A popup that is still opening is in the way of its own buttons; the tap is tried again next frame.
            for (const std::string& button : tapped) {
                if (Widget* widget = UIProbe::Find(button)) {
                    try {
                        TapWidget(*widget);
                    } catch (const LogicErrorException&) {
                    }
                }
            }
            Frames(FrameClock::TargetDelta);
            CheckErrors();
        }
        release();
    } else if (command == "tap") {
        TapWidget(UIProbe::Get(argument));
        Frames(FrameClock::TargetDelta);
    } else if (command == "scroll") {
        auto* list = dynamic_cast<ScrollView*>(&UIProbe::Get(argument));
        if (!list)
            throw StepFailure(Format("{0} is no scroll view.", argument));
        ScrollToEnd(*list);
        Frames(FrameClock::TargetDelta);
    } else if (command == "reveal") {
        Reveal(UIProbe::Get(argument));
        Frames(FrameClock::TargetDelta);
    } else if (command == "type") {
        TypeText(argument);
        Frames(FrameClock::TargetDelta);
    } else if (command == "key") {
        PressKey(KeyOf(argument));
        Frames(FrameClock::TargetDelta);
    } else if (command == "hold") {
        const auto [keyName, seconds] = SplitCommand(argument);
        const Key key = KeyOf(keyName);
        SendKey(key, true);
        Frames(SecondsOf(seconds));
        SendKey(key, false);
        Frames(FrameClock::TargetDelta);
    } else if (command == "run") {
        Frames(SecondsOf(argument));
    } else if (command == "expect") {
        const auto [name, text] = SplitCommand(argument);
        const std::string shown = UIProbe::TextOf(UIProbe::Get(name));
        if (shown.find(text) == std::string::npos)
            throw StepFailure(Format("{0} shows \"{1}\", not \"{2}\".", name, shown, text));
    } else if (command == "value") {
        const std::vector<std::string> words = WordsOf(argument);
        if (words.size() != 3)
            throw StepFailure("A value step names a bar, the least and the most it may show.");
        const float value = BarValueOf(words[0]), least = NumberOf(words[1]), most = NumberOf(words[2]);
        if (value < least || value > most)
            throw StepFailure(Format("{0} is filled to {1}, not between {2} and {3}.", words[0], value, least, most));
    } else if (command == "keep") {
        _kept[argument] = LookOf(argument);
    } else if (command == "changes") {
        // Waits on what the widget shows, however soon or late it moves, rather than for a fixed time.
        const auto kept = _kept.find(argument);
        if (kept == _kept.end())
            throw StepFailure("Nothing was kept of " + argument + ".");
        for (int step = 0;; ++step) {
            if (!UIProbe::Find(argument))
                throw StepFailure(argument + " went before it changed.");
            if (Differs(LookOf(argument), kept->second))
                break;
            if (step == StepsOfUntil)
                throw StepFailure(Format("{0} was still the same after {1} s.", argument, UntilSeconds));
            Frames(FrameClock::TargetDelta);
            CheckErrors();
        }
    } else if (command == "changed" || command == "same") {
        const auto kept = _kept.find(argument);
        if (kept == _kept.end())
            throw StepFailure("Nothing was kept of " + argument + ".");
        const Look now = LookOf(argument);
        const bool changed = Differs(now, kept->second);
        if (changed != (command == "changed"))
            throw StepFailure(
                Format(changed ? "{0} changed: \"{1}\", {2}, at {3}, {4}." : "{0} is still \"{1}\", {2}, at {3}, {4}.",
                       argument, now.Texts, now.Value, now.Centre.X, now.Centre.Y));
    } else if (command == "on" || command == "off") {
        const auto* button = dynamic_cast<const Button*>(&UIProbe::Get(argument));
        if (!button)
            throw StepFailure(argument + " is not a button.");
        if (button->IsClickable() != (command == "on"))
            throw StepFailure(argument + (button->IsClickable() ? " takes taps." : " takes no taps."));
    } else if (command == "speed") {
        if (std::abs(GameTime::Scale() - NumberOf(argument)) > 1e-4f)
            throw StepFailure(Format("The game runs at {0} times its speed.", GameTime::Scale()));
    } else if (command == "shot") {
        // A script's own pictures stay with the rest of what it leaves behind.
        const std::filesystem::path file(argument);
        SaveShot(file.is_relative() ? _options.App.Home / file : file);
    } else if (command == "tree") {
        _out << UIProbe::DumpTree();
    } else if (command == "restart") {
        Start();
    } else {
        throw StepFailure("There is no step \"" + command + "\".");
    }
    CheckErrors();
}

int Driver::RunScript(const std::filesystem::path& script) {
    std::ifstream steps(script);
    if (!steps) {
        _out << "Cannot read " << script.string() << '\n';
        return 2;
    }
    return RunSteps(steps, script.string());
}

int Driver::RunSteps(std::istream& steps, const std::string& scriptName) {
    if (_window)
        _window->Finish();
    _app.reset();
    return Continue(steps, scriptName);
}

int Driver::Continue(std::istream& steps, const std::string& scriptName) {
    if (!_app) {
        _options.InWindow = _options.InWindow || WindowAskedFor();
        _loadAtStart = LoadAverage();
        Start();
    }
    std::string line;
    for (int number = 1; std::getline(steps, line); ++number) {
        const std::string step(Trim(line));
        if (step.empty() || step.starts_with('#'))
            continue;
        try {
            RunStep(step);
        } catch (const std::exception& failure) {
            _out << Format("{0}:{1}: {2}: {3}\n", scriptName, number, step, failure.what());
            _out << UIProbe::DumpTree();
            // In the home folder, since a test's working folder is not its own.
            const std::filesystem::path shot = _options.App.Home / "drive-failure.png";
            SaveShot(shot);
            _out << "The screen is in " << shot.string() << '\n';
            _clock.Keep();
            ReportFrameTimes();
            return 1;
        }
    }
    // A test may edit the player's records against this time before the next run.
    _clock.Keep();
    ReportFrameTimes();
    return 0;
}

int Driver::DrawScreens(const std::filesystem::path& folder) {
    _options.App.OpensSplash = false;
    Start();
    std::vector<std::string> missingTexts;
    Localizer::Instance().OnMissingText = [&](std::string_view key) { missingTexts.emplace_back(key); };
    int failures = 0;
    World& world = World::Current();
    for (const ScreenPreview& preview : ScreenPreviews::Current().All()) {
        missingTexts.clear();
        Scene& scene = world.CreateScene(preview.Name);
        world.SetActiveScene(scene);
        GetOrCreateMainCamera(scene);
        std::vector<std::string> problems;
        if (!world.Guard([&] { preview.Build(scene); }))
            problems.push_back("it could not be built");
        Frames(FrameClock::TargetDelta);
        for (const std::string& key : missingTexts)
            problems.push_back("no text for " + key);
        for (const std::string& overflow : UIProbe::FindOverflows())
            problems.push_back(overflow);
        for (const std::string& crowded : UIProbe::FindCrowdedButtons())
            problems.push_back(crowded);
        // The developer tools name characters and assets by their identifiers on purpose.
        if (!preview.Name.starts_with("DevTool/"))
            for (const std::string& key : UIProbe::FindRawKeys())
                problems.push_back(key);
        if (_app->ErrorCount() > _errorsSeen)
            problems.push_back("an error was logged");
        _errorsSeen = _app->ErrorCount();
        SaveShot(ShotFileOf(folder, preview.Name));
        world.UnloadScene(scene);
        world.SetActiveScene(world.PersistentScene());
        Frames(FrameClock::TargetDelta);
        for (const std::string& problem : problems)
            _out << preview.Name << ": " << problem << '\n';
        failures += problems.empty() ? 0 : 1;
    }
    _out << Format("{0} screens drawn, {1} with problems\n", ScreenPreviews::Current().All().size(), failures);
    return failures == 0 ? 0 : 1;
}

}  // namespace Vexel
