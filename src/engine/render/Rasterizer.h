// Draws a list in software on several threads at once, for a window whose only OpenGL is itself software.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

class DrawList;
class FrameMemory;

// Each painter draws its own rows of the frame, so the pixels are exactly those that `Rasterize` gives. The
// painters other than the calling thread wait between frames. The frame is kept, and only where the list differs
// from the last one is it painted again.
class ParallelRasterizer {
public:
    explicit ParallelRasterizer(int painters);
    ParallelRasterizer(const ParallelRasterizer&) = delete;
    ParallelRasterizer& operator=(const ParallelRasterizer&) = delete;
    ~ParallelRasterizer();

    // The frame is kept for the next, so it holds until then.
    const Bitmap& Draw(const DrawList& list);
    // A damage whose bounds cover at most this part of the frame is painted by the calling thread alone.
    static constexpr int SmallDamageParts = 8;

private:
    struct Crew;
    int _painters;
    Bitmap _frame;
    std::unique_ptr<FrameMemory> _memory;
    std::unique_ptr<Crew> _crew;
};

}  // namespace Engine
