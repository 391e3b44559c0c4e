// Window frames drawn until one is no longer held back for want of its pictures. Between two frames the picture queue
// is given the time it needs to paint what the last one asked for, as a frame held for its pictures has only so many
// frames to wait and a busy machine may not run the queue's thread in that many.
#pragma once

#include <chrono>
#include <functional>

#include "engine/render/DrawList.h"
#include "engine/render/PictureQueue.h"

namespace Engine {

// Waits until the picture queue has painted everything asked of it so far, for some five seconds at most.
inline bool WaitForThePictureQueue() {
    return PictureQueue::Get().WaitUntilIdle(std::chrono::seconds(5));
}

// How many frames `draw` filled into the list until one was finished; 0 when none was.
inline int FramesUntilFinished(const DrawList& list, const std::function<void()>& draw) {
    for (int frame = 1; frame < 500; ++frame) {
        draw();
        if (!list.IsUnfinished())
            return frame;
        WaitForThePictureQueue();
    }
    return 0;
}

}  // namespace Engine
