// Draws a list in software on several threads at once, for a window whose only OpenGL is itself software.
#pragma once

#include <memory>

#include "engine/render/Bitmap.h"

namespace Engine {

class DrawList;

// Each painter draws its own rows of the frame, so the pixels are exactly those that `Rasterize` gives. The
// painters other than the calling thread wait between frames.
class ParallelRasterizer {
public:
    explicit ParallelRasterizer(int painters);
    ParallelRasterizer(const ParallelRasterizer&) = delete;
    ParallelRasterizer& operator=(const ParallelRasterizer&) = delete;
    ~ParallelRasterizer();

    // The frame is kept for the next, so it holds until then.
    const Bitmap& Draw(const DrawList& list);

private:
    struct Crew;
    int _painters;
    Bitmap _frame;
    std::unique_ptr<Crew> _crew;
};

}  // namespace Engine
