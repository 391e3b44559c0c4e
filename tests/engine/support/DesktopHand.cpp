/*
 * Drives a window on an X display through shell commands, with xdotool for the mouse, keyboard and
 * size, and xwd with convert for pictures. A hand is made by finding the window by name, and its
 * later commands for the mouse, size and pictures carry that id. Canvas points become window
 * pixels from the output size reported at that moment, so a tap after a resize lands by the new
 * size.
 */
#include "engine/support/DesktopHand.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/Math.h"
#include "engine/render/Viewport.h"

namespace Engine {

// A pipe that can't be opened gives an empty string, the same as a command that prints nothing.
std::string RunCommand(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (fgets(buffer.data(), buffer.size(), pipe))
            output += buffer.data();
        pclose(pipe);
    }
    return output;
}

bool CanOpenWindows() {
    return std::getenv("DISPLAY") && !RunCommand("command -v xdotool").empty() && !RunCommand("command -v xwd").empty();
}

DesktopHand DesktopHand::FindWindow(const std::string& name, std::function<Vec2()> outputSize) {
    const std::string found = RunCommand("xdotool search --sync --name '" + name + "' | head -1");
    // Waits some two seconds at most for a width, then goes on either way.
    for (int wait = 0; wait < 100 && outputSize().X == 0; ++wait)
        Pause(0.02f);
    return DesktopHand(found.substr(0, found.find('\n')), std::move(outputSize));
}

void DesktopHand::Tap(Vec2 canvasPoint) const {
    Xdotool("mousemove --window " + _window + " " + At(canvasPoint) + " click 1");
}

void DesktopHand::Drag(Vec2 from, Vec2 to, int steps, float holdSeconds) const {
    Xdotool("mousemove --window " + _window + " " + At(from) + " mousedown 1");
    // Starts at 1, as the pointer is already at `from`: four steps go to 0.25, 0.5, 0.75 and 1 of
    // the way, the last exactly on `to`.
    for (int step = 1; step <= steps; ++step)
        Xdotool("mousemove --window " + _window + " " + At(Lerp(from, to, static_cast<float>(step) / steps)));
    Pause(holdSeconds);
    Xdotool("mouseup 1");
}

void DesktopHand::Type(const std::string& text) const {
    Xdotool("type --delay 30 '" + text + "'");
}

void DesktopHand::Press(const std::string& key) const {
    Xdotool("key " + key);
}

void DesktopHand::Resize(int width, int height) const {
    Xdotool("windowsize " + _window + " " + std::to_string(width) + " " + std::to_string(height));
    for (int wait = 0; wait < 100 && _outputSize() != Vec2(static_cast<float>(width), static_cast<float>(height));
         ++wait)
        Pause(0.02f);
}

Bitmap DesktopHand::Screenshot(const std::filesystem::path& file) const {
    RunCommand("xwd -silent -id " + _window + " | convert xwd:- png:" + file.string());
    return Bitmap::Load(file);
}

void DesktopHand::Pause(float seconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
}

void DesktopHand::Xdotool(const std::string& arguments) {
    RunCommand("xdotool " + arguments);
    // Paid by each command, so a drag of 10 steps takes at least 12 x 60 ms plus its hold.
    Pause(0.06f);
}

std::string DesktopHand::At(Vec2 canvasPoint) const {
    const Vec2 size = _outputSize();
    const Vec2 pixel = Viewport{RoundToInt(size.X), RoundToInt(size.Y)}.ToOutput(canvasPoint);
    return std::to_string(RoundToInt(pixel.X)) + " " + std::to_string(RoundToInt(pixel.Y));
}

}  // namespace Engine
