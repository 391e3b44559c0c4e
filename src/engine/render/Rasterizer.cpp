// The software path of a draw list. SDL's own software renderer does not filter textured triangles, and pictures
// made without a window have to look like the window.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/DrawList.h"

namespace Engine {
namespace {

using Vertex = DrawList::Vertex;
// Red, green, blue and alpha from 0 to 255.
using Channels = float __attribute__((vector_size(16)));

Channels ToChannels(Pixel pixel) {
    return Channels{static_cast<float>(pixel.R), static_cast<float>(pixel.G), static_cast<float>(pixel.B),
                    static_cast<float>(pixel.A)};
}

Channels Sample(const Bitmap& bitmap, float u, float v) {
    const float x = std::clamp(u * bitmap.Width() - 0.5f, 0.0f, bitmap.Width() - 1.0f);
    const float y = std::clamp(v * bitmap.Height() - 0.5f, 0.0f, bitmap.Height() - 1.0f);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.Width() - 1), bottom = std::min(top + 1, bitmap.Height() - 1);
    const float across = x - left, down = y - top;
    const Channels upper = ToChannels(bitmap.At(left, top)) * (1 - across) + ToChannels(bitmap.At(right, top)) * across;
    const Channels lower =
        ToChannels(bitmap.At(left, bottom)) * (1 - across) + ToChannels(bitmap.At(right, bottom)) * across;
    return upper * (1 - down) + lower * down;
}

void Blend(Pixel& target, Channels source, BlendMode mode) {
    const float alpha = source[3] / 255;
    if (alpha < 1 / 512.0f)
        return;
    const Channels below = ToChannels(target);
    const Channels result = mode == BlendMode::Normal ? below + (source - below) * alpha : below + source * alpha;
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); };
    target = {toByte(result[0]), toByte(result[1]), toByte(result[2]), 255};
}

// A value that changes evenly over a triangle, measured from its first corner.
template <class T>
struct Plane {
    T AtCorner, PerX, PerY;

    Plane(const std::array<Vertex, 3>& corners, float area, T a, T b, T c)
        : AtCorner(a),
          PerX(((b - a) * (corners[2].Y - corners[0].Y) - (c - a) * (corners[1].Y - corners[0].Y)) / area),
          PerY(((c - a) * (corners[1].X - corners[0].X) - (b - a) * (corners[2].X - corners[0].X)) / area) {}

    T At(float x, float y) const { return AtCorner + PerX * x + PerY * y; }
};

float EdgeAt(const Vertex& upper, const Vertex& lower, float y) {
    return upper.X + (lower.X - upper.X) * (y - upper.Y) / (lower.Y - upper.Y);
}

// The first pixel whose centre is at or past `edge`, so that neighbouring triangles share no pixel.
int FirstPixel(float edge, int low, int high) {
    return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), static_cast<float>(low), static_cast<float>(high)));
}

void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const DrawList::Batch& batch) {
    std::ranges::sort(corners, {}, &Vertex::Y);
    const auto& [a, b, c] = corners;
    const float area = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
    if (!std::isnormal(area))
        return;
    const Plane<Channels> tint(corners, area, ToChannels(a.Tint), ToChannels(b.Tint), ToChannels(c.Tint));
    const Plane<float> u(corners, area, a.U, b.U, c.U), v(corners, area, a.V, b.V, c.V);
    const DrawList::PixelRect& clip = batch.Clip;
    const int endRow = FirstPixel(c.Y, clip.Top, clip.Bottom);
    for (int row = FirstPixel(a.Y, clip.Top, clip.Bottom); row < endRow; ++row) {
        const float y = row + 0.5f;
        const float longEdge = EdgeAt(a, c, y), shortEdge = y < b.Y ? EdgeAt(a, b, y) : EdgeAt(b, c, y);
        const int end = FirstPixel(std::max(longEdge, shortEdge), clip.Left, clip.Right);
        for (int column = FirstPixel(std::min(longEdge, shortEdge), clip.Left, clip.Right); column < end; ++column) {
            const float dx = column + 0.5f - a.X, dy = y - a.Y;
            Channels color = tint.At(dx, dy);
            if (batch.Source)
                color *= Sample(batch.Source->Pixels(), u.At(dx, dy), v.At(dx, dy)) * (1 / 255.0f);
            Blend(target.At(column, row), color, batch.Blend);
        }
    }
}

}  // namespace

Bitmap Rasterize(const DrawList& list) {
    Bitmap frame(list.Output().OutputWidth, list.Output().OutputHeight, {0, 0, 0, 255});
    const auto vertices = list.Vertices();
    for (const DrawList::Batch& batch : list.Batches()) {
        // Only a window lets pixels go, and it draws on the graphics card.
        if (batch.Source && !batch.Source->HasPixels())
            continue;
        const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            DrawTriangle(frame, {vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, batch);
    }
    return frame;
}

}  // namespace Engine
