/*
 * Drives another program's window by building shell command lines and running them through
 * `RunCommand`. `FindWindow` gets the window's id from xdotool, and the actions that follow put
 * that id into their commands. Canvas points pass through `At`, which asks `_outputSize` anew on
 * each call, so they follow the window when its size changes. Text, key names and file names go
 * through `Quoted` before they join a command. Input goes through `Xdotool`, which waits for the
 * command and then pauses, so calls made from one thread reach the desktop in order.
 */
#include "engine/platform/DesktopHand.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/Math.h"
#include "engine/render/Viewport.h"

namespace Engine {

// Gives what the command wrote to its standard output. The exit status is dropped, and a pipe that
// could not be opened gives an empty string, just as a silent command does.
std::string RunCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        // Each read takes at most 255 characters and the terminating null, so a longer line
        // arrives in pieces that are joined here.
        while (fgets(buffer.data(), buffer.size(), pipe))
            output += buffer.data();
        pclose(pipe);
    }
    return output;
}

namespace {

// Whole, as one word of the shell, whatever it holds.
std::string Quoted(const std::string& text) {
    // Inside single quotes the shell takes every character as it is except the single quote
    // itself. That one closes the quotes, adds an escaped quote and opens them again: it's becomes
    // 'it'\''s'.
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

bool CanOpenWindows() {
    // `command -v` prints something only for a command the shell can find, so empty output means
    // the tool is not installed.
    return std::getenv("DISPLAY") && !RunCommand("command -v xdotool").empty() && !RunCommand("command -v xwd").empty();
}

std::string KeysymOf(Key key) {
    const int code = static_cast<int>(key);
    // Letters, 1 to 9 and F1 to F12 are runs in `Key`, so the distance from the run's start gives
    // the name: C is 6, A is 4, and 'a' + 2 is "c". Digit0 comes after Digit9 in the enum and so
    // needs its own case below.
    if (key >= Key::A && key <= Key::Z)
        return std::string(1, static_cast<char>('a' + code - static_cast<int>(Key::A)));
    if (key >= Key::Digit1 && key <= Key::Digit9)
        return std::string(1, static_cast<char>('1' + code - static_cast<int>(Key::Digit1)));
    if (key >= Key::F1 && key <= Key::F12)
        return "F" + std::to_string(1 + code - static_cast<int>(Key::F1));
    switch (key) {
        case Key::Digit0: return "0";
        case Key::Enter: return "Return";
        case Key::Escape: return "Escape";
        case Key::Backspace: return "BackSpace";
        case Key::Tab: return "Tab";
        case Key::Space: return "space";
        case Key::Minus: return "minus";
        case Key::Equals: return "equal";
        case Key::BackQuote: return "grave";
        case Key::Home: return "Home";
        case Key::PageUp: return "Prior";
        case Key::Delete: return "Delete";
        case Key::End: return "End";
        case Key::PageDown: return "Next";
        case Key::Right: return "Right";
        case Key::Left: return "Left";
        case Key::Down: return "Down";
        case Key::Up: return "Up";
        case Key::KeypadEnter: return "KP_Enter";
        case Key::LeftControl: return "Control_L";
        case Key::LeftShift: return "Shift_L";
        case Key::LeftAlt: return "Alt_L";
        case Key::RightControl: return "Control_R";
        case Key::RightShift: return "Shift_R";
        case Key::RightAlt: return "Alt_R";
        default: return {};
    }
}

DesktopHand DesktopHand::FindWindow(const std::string& name, std::function<Vec2()> outputSize) {
    // `--sync` makes xdotool wait until a window matches, and `timeout` ends that wait after ten
    // seconds.
    const std::string found = RunCommand("timeout 10 xdotool search --sync --name " + Quoted(name) + " | head -1");
    // A window can be found before its first frame, while its size is still zero and `At` has
    // nothing to map to. This waits at most 100 times 0.02 seconds, about two seconds, and then
    // goes on regardless.
    for (int wait = 0; wait < 100 && outputSize().X == 0; ++wait)
        Pause(0.02f);
    return DesktopHand(found.substr(0, found.find('\n')), std::move(outputSize));
}

void DesktopHand::Tap(Vec2 canvasPoint) const {
    Xdotool("mousemove --window " + _window + " " + At(canvasPoint) + " click 1");
}

void DesktopHand::Drag(Vec2 from, Vec2 to, int steps, float holdSeconds) const {
    Xdotool("mousemove --window " + _window + " " + At(from) + " mousedown 1");
    // Starts at 1 because the pointer is already at `from`, and ends with the fraction 1, at `to`.
    // With 8 steps, step 2 is at 0.25. Each step is a command of its own with its own pause, so 8
    // of them take at least 0.48 seconds.
    for (int step = 1; step <= steps; ++step)
        Xdotool("mousemove --window " + _window + " " + At(Lerp(from, to, static_cast<float>(step) / steps)));
    Pause(holdSeconds);
    Xdotool("mouseup 1");
}

// A bare display has no window manager to give the keys to the window clicked, and once a window that held them has
// closed they go nowhere; so the keys are given to the window before each typing, as a click on a desktop would.
void DesktopHand::Type(const std::string& text) const {
    Xdotool(Focus() + "type --delay 30 " + Quoted(text));
}

void DesktopHand::Press(const std::string& key) const {
    Xdotool(Focus() + "key " + Quoted(key));
}

void DesktopHand::PressDown(Key key) const {
    Xdotool(Focus() + "keydown " + Quoted(KeysymOf(key)));
}

void DesktopHand::Release(Key key) const {
    Xdotool(Focus() + "keyup " + Quoted(KeysymOf(key)));
}

std::string DesktopHand::Focus() const {
    // The trailing space lets the next xdotool command follow in the same call.
    return "windowfocus " + _window + " ";
}

void DesktopHand::Wheel(Vec2 canvasPoint) const {
    // X11 reports a wheel notch down as a click of button 5.
    Xdotool("mousemove --window " + _window + " " + At(canvasPoint) + " click 5");
}

void DesktopHand::Resize(int width, int height) const {
    Xdotool("windowsize " + _window + " " + std::to_string(width) + " " + std::to_string(height));
    // The resize is only a request, so this waits until a drawn frame has exactly the new size. If
    // none does, it gives up without an error after about two seconds.
    for (int wait = 0; wait < 100 && _outputSize() != Vec2(static_cast<float>(width), static_cast<float>(height));
         ++wait)
        Pause(0.02f);
}

Bitmap DesktopHand::Screenshot(const std::filesystem::path& file) const {
    // xwd's dump goes straight into `convert`, which writes the PNG. `RunCommand` returns only
    // when the pipeline has ended, so the file is not read half written.
    RunCommand("xwd -silent -id " + _window + " | convert xwd:- png:" + Quoted(file.string()));
    return Bitmap::Load(file);
}

void DesktopHand::Pause(float seconds) {
    // Fractions of a millisecond are cut off, so 0.0005 seconds does not wait at all.
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}

void DesktopHand::Xdotool(const std::string& arguments) {
    RunCommand("xdotool " + arguments);
    Pause(0.06f);
}

std::string DesktopHand::At(Vec2 canvasPoint) const {
    const Vec2 size = _outputSize();
    const Vec2 pixel = Viewport{RoundToInt(size.X), RoundToInt(size.Y)}.ToOutput(canvasPoint);
    return std::to_string(RoundToInt(pixel.X)) + " " + std::to_string(RoundToInt(pixel.Y));
}

}  // namespace Engine
