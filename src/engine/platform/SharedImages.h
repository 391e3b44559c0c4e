#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/DrawList.h"

// Xlib's connection to a display.
struct _XDisplay;

namespace Engine {

// A window on an X11 display that shares memory with this process takes its frames from two images of that memory in
// turn. The display copies what was put from one while the next frame is written into the other, so a frame waits
// for the display only when the image it is given was put two frames before and the display has still not taken it.
class SharedImages {
public:
    // Where the next frame's changes are written, blue first, a row every `Pitch` bytes.
    struct Image {
        std::uint8_t* Pixels;
        int Pitch;
    };

    // Null where the display cannot share this process's memory, or the window's pixels are not of that kind.
    static std::unique_ptr<SharedImages> ForWindow(_XDisplay* display, unsigned long window);

    virtual ~SharedImages() = default;

    // The image that the display has taken everything from, of that size, made again whenever the size changes. What
    // it held outside the boxes that are put next is left from an older frame. Empty where it cannot be made.
    virtual std::optional<Image> Next(int width, int height) = 0;
    // The boxes of the image that `Next` gave, put to the window; the frame does not wait for the display to take
    // them.
    virtual void Put(std::span<const DrawList::PixelRect> boxes) = 0;
    // Once the display has shown everything put to it.
    virtual void WaitUntilShown() = 0;
};

}  // namespace Engine
