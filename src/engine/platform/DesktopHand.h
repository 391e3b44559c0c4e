// Works a real window from outside, as a person at the desktop would: the mouse and the keyboard through xdotool, and
// pictures of the window through xwd. Positions are given on the canvas. Tests and the script driver's window mode use
// it; the game itself never does.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Vec2.h"
#include "engine/platform/Input.h"
#include "engine/render/Bitmap.h"

namespace Engine {

std::string RunCommand(const std::string& command);
// A display, xdotool and xwd are there.
bool CanOpenWindows();
// The desktop's name of the key, as xdotool takes it, such as "Return" for Enter; empty for None.
std::string KeysymOf(Key key);

// While it lives, the desktop's keyboard bears a key for each character of `text` that no key bore before. Typing such
// a character otherwise binds a key to it only for the moment of its press, and a window that reads the press after
// that moment finds the key bearing nothing.
class KeysForText {
public:
    explicit KeysForText(const std::string& text);
    KeysForText(const KeysForText&) = delete;
    KeysForText& operator=(const KeysForText&) = delete;
    ~KeysForText();

private:
    // The display's connection, which the keys are bound through.
    void* _display = nullptr;
    std::vector<int> _boundKeys;
};

class DesktopHand {
public:
    // `outputSize` gives the window's drawn size in pixels, as the last frame saw it; zero before the first.
    DesktopHand(std::string window, std::function<Vec2()> outputSize)
        : _window(std::move(window)), _outputSize(std::move(outputSize)) {}
    // The first window whose title holds `name`, once it is drawn.
    static DesktopHand FindWindow(const std::string& name, std::function<Vec2()> outputSize);

    void Tap(Vec2 canvasPoint) const;
    // Presses, moves there in `steps` even steps, holds still for `holdSeconds` and lets go, as a mouse does.
    void Drag(Vec2 from, Vec2 to, int steps = 8, float holdSeconds = 0) const;
    void Type(const std::string& text) const;
    void Press(const std::string& key) const;
    void PressDown(Key key) const;
    void Release(Key key) const;
    // Turns the mouse wheel a notch down over the point.
    void Wheel(Vec2 canvasPoint) const;
    void Resize(int width, int height) const;
    Bitmap Screenshot(const std::filesystem::path& file) const;
    static void Pause(float seconds);
    const std::string& Window() const { return _window; }

private:
    static void Xdotool(const std::string& arguments);
    std::string At(Vec2 canvasPoint) const;
    // The words that give the window the keys, to go before a typing.
    std::string Focus() const;

    std::string _window;
    std::function<Vec2()> _outputSize;
};

}  // namespace Engine
