// Window frames drawn until one is no longer held back for want of its pictures, as the picture queue paints them in
// its own time.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/render/DrawList.h"

namespace Engine {

// How many frames `draw` filled into the list until one was finished; 0 when none was within some five seconds.
inline int FramesUntilFinished(const DrawList& list, const std::function<void()>& draw) {
    for (int frame = 1; frame < 500; ++frame) {
        draw();
        if (!list.IsUnfinished())
            return frame;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

}  // namespace Engine
