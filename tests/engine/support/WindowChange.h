// What the window is handed of a frame: the painters' box of the change, or the boxes within it where they give them.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace Engine {

// How many pixels that differ between the frames `before` and `now` lie outside what the painters said changed: the
// window hands over only that, so each such pixel would stay as it was on the screen.
inline int ChangedOutside(const Bitmap& before, const Bitmap& now, const ParallelRasterizer& painters) {
    const std::optional<DrawList::PixelRect>& change = painters.LastChange();
    if (!change || before.Width() != now.Width() || before.Height() != now.Height())
        return 0;
    const std::vector<DrawList::PixelRect>& boxes = painters.LastChangeBoxes();
    const auto isIn = [](const DrawList::PixelRect& box, int x, int y) {
        return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
    };
    int outside = 0;
    for (int y = 0; y < now.Height(); ++y) {
        if (std::memcmp(&before.At(0, y), &now.At(0, y), sizeof(Pixel) * static_cast<std::size_t>(now.Width())) == 0)
            continue;
        for (int x = 0; x < now.Width(); ++x)
            if (std::memcmp(&before.At(x, y), &now.At(x, y), sizeof(Pixel)) != 0 &&
                (!isIn(*change, x, y) ||
                 (!boxes.empty() && std::ranges::none_of(boxes, [&](const auto& box) { return isIn(box, x, y); }))))
                ++outside;
    }
    return outside;
}

}  // namespace Engine
