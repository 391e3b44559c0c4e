/*
 * Paints forms into a buffer of premultiplied colours, sampling once at each pixel's centre.
 * Fills, glows and pictures all end in one loop that maps pixels back into the shape's
 * coordinates, asks a shader for a straight colour and lays it over what is there. Recolouring,
 * outlines, halos and overlays then work on the whole buffer. Order counts: later paint covers
 * earlier paint, while outlines and halos take their coverage from the pixels present when they
 * are called and go underneath them.
 */
#include "engine/assets/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/assets/art/RowCrew.h"

namespace Engine::Art {
namespace {

const Color Clear{0, 0, 0, 0};

float Unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

Color Premultiplied(Color color) {
    return {color.R * color.A, color.G * color.A, color.B * color.A, color.A};
}

// At zero alpha there is no colour to recover and the division would fail, so the result is clear.
Color Straight(Color color) {
    return color.A > 0 ? Color{color.R / color.A, color.G / color.A, color.B / color.A, color.A} : Clear;
}

// Both colours must be premultiplied. Half-covering red {0.5, 0, 0, 0.5} over opaque white gives
// {1, 0.5, 0.5, 1}.
Color Over(Color above, Color below) {
    const float rest = 1 - above.A;
    return {above.R + below.R * rest, above.G + below.G * rest, above.B + below.B * rest, above.A + below.A * rest};
}

// Reading outside the picture gives clear, so interpolation fades the border out. Premultiplying
// keeps the hidden colour of transparent texels from bleeding into their neighbours.
Color Texel(const Bitmap& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height())
        return Clear;
    const Pixel& pixel = picture.At(x, y);
    return Premultiplied({pixel.R / 255.0f, pixel.G / 255.0f, pixel.B / 255.0f, pixel.A / 255.0f});
}

// Blurs each row and returns the result transposed, so that two calls blur both ways.
std::vector<float> BlurRowsAndTranspose(const std::vector<float>& values, int width, int height, int radius) {
    std::vector<float> result(values.size());
    for (int y = 0; y < height; ++y) {
        float sum = 0;
        // Starting at -radius fills the running sum before the first output. Values outside the
        // row count as zero, yet the divisor stays the full window: with radius 1, the row 3 0 0
        // becomes 1 1 0.
        for (int x = -radius; x < width; ++x) {
            sum += x + radius < width ? values[y * width + x + radius] : 0;
            sum -= x > radius ? values[y * width + x - radius - 1] : 0;
            if (x >= 0)
                result[x * height + y] = sum / (2 * radius + 1);
        }
    }
    return result;
}

}  // namespace

// Y points up: -halfHeight gives `bottom`, 0 the middle of the blend and +halfHeight `top`.
Ink Vertical(Color top, Color bottom, float halfHeight) {
    return [=](Vec2 p) { return Lerp(bottom, top, Unit(0.5f + p.Y / (2 * halfHeight))); };
}

// The blend follows the squared distance, which saves a root and keeps the middle broad: halfway
// out, only a quarter of the way to `outer` is reached.
Ink Radial(Color inner, Color outer, float radius, Vec2 centre) {
    return [=](Vec2 p) { return Lerp(inner, outer, Unit(Dot(p - centre, p - centre) / (radius * radius))); };
}

Ink FadingIn(Color color, float clearX, float fullX) {
    return [=](Vec2 p) { return Faded(color, Unit((p.X - clearX) / (fullX - clearX))); };
}

Color Lighter(Color color, float amount) {
    return Lerp(color, Color{1, 1, 1, color.A}, amount);
}

Color Darker(Color color, float amount) {
    return Lerp(color, Color{0.06f, 0.03f, 0.12f, color.A}, amount);
}

Color Faded(Color color, float factor) {
    color.A *= factor;
    return color;
}

// The pixel size is the side, in shape units, of a square with one pixel's area. Scales of 50 and
// 200 pixels per unit give a determinant of 10000 and so 0.01. The transform must be invertible.
Painter::Painter(int width, int height, const Transform2D& toPixels)
    : _width(width),
      _height(height),
      _toPixels(toPixels),
      _pixelSize(1 / std::sqrt(std::abs(toPixels.Determinant()))),
      _pixels(static_cast<std::size_t>(width) * height, Clear) {}

// `reach` is the half size of a box around `centre`, in shape units. The shader's colour must be
// straight, as it is premultiplied here.
void Painter::Shade(Vec2 centre, Vec2 reach, const Ink& shader) {
    const Vec2 middle = _toPixels.Apply(centre);
    // The absolute sums give the upright pixel box that holds the box even when it is turned or
    // mirrored, with two pixels to spare.
    const float reachX = std::abs(_toPixels.AxisX.X * reach.X) + std::abs(_toPixels.AxisY.X * reach.Y) + 2;
    const float reachY = std::abs(_toPixels.AxisX.Y * reach.X) + std::abs(_toPixels.AxisY.Y * reach.Y) + 2;
    // Clamping comes before the cast, so a box wholly off the canvas becomes an empty range.
    const auto within = [](float value, int size) { return static_cast<int>(std::clamp<float>(value, 0, size)); };
    const Transform2D toShape = _toPixels.Inverse();
    const int top = within(middle.Y - reachY, _height), bottom = within(middle.Y + reachY, _height);
    const int left = within(middle.X - reachX, _width), right = within(middle.X + reachX, _width);
    // The shader may run on several threads at once, so it must not change anything shared. Bands
    // write only their own rows, which is why the buffer needs no lock.
    RowCrew::Get().ForEachBand(top, bottom, std::int64_t{right - left} * (bottom - top), [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            for (int x = left; x < right; ++x) {
                const Color color = shader(toShape.Apply({x + 0.5f, y + 0.5f}));
                if (color.A > 0)
                    _pixels[y * _width + x] = Over(Premultiplied(color), _pixels[y * _width + x]);
            }
        }
    });
}

void Painter::Fill(const Form& form, const Ink& ink, float softness) {
    // Even a hard edge is blended over 1.2 pixels, or it would look jagged.
    const float edge = std::max(softness, _pixelSize * 1.2f);
    Shade(form.Centre, form.Reach + Vec2{edge, edge}, [&](Vec2 p) {
        // The blurred edge straddles the outline: a distance of -edge/2 gives 1, 0 gives 0.5 and
        // edge/2 gives 0. The cubic then eases both ends, turning 0.25 into about 0.16.
        const float inside = Unit(0.5f - form.DistanceTo(p) / edge);
        return inside > 0 ? Faded(ink(p), inside * inside * (3 - 2 * inside)) : Clear;
    });
}

void Painter::Fill(const Form& form, Color color, float softness) {
    Fill(form, Ink([color](Vec2) { return color; }), softness);
}

void Painter::Glow(const Form& form, Color color, float reach) {
    Shade(form.Centre, form.Reach + Vec2{reach, reach}, [&](Vec2 p) {
        // Inside the form the light is full; halfway through `reach` it is down to a quarter.
        // `reach` must be above zero.
        const float near = Unit(1 - form.DistanceTo(p) / reach);
        return Faded(color, near * near);
    });
}

void Painter::Solid(const Form& form, Color color, float edge) {
    const Form inside = form.Grown(-edge);
    Fill(form, Darker(color, 0.75f));
    Fill(inside, Ink([&](Vec2 p) {
             return Lerp(Darker(color, 0.25f), Lighter(color, 0.3f),
                         Unit(0.5f + (p.Y - form.Centre.Y) / (2 * form.Reach.Y)));
         }));
    // Taking away a copy moved right and down leaves a thin highlight along the upper left.
    Fill(inside - inside.Moved({edge * 0.6f, -edge}), Faded(Lighter(color, 0.7f), 0.7f));
}

void Painter::Neon(const Form& form, Color color, float reach, float depth) {
    Glow(form, Faded(color, 0.6f), reach);
    Fill(form, color);
    // The core's blur is as wide as its inset, so the pale colour blends into the edge colour
    // without a visible step.
    Fill(form.Grown(-depth), Lighter(color, 0.85f), depth);
}

void Painter::Picture(const Bitmap& picture, Vec2 half) {
    const float unitsPerTexel = std::min(2 * half.X / picture.Width(), 2 * half.Y / picture.Height());
    // This is pixels per texel, capped at 1. Interpolation reads just four texels and would skip
    // some in a strong reduction, so the picture is resized first: 64 texels at 0.5 become 33, and
    // the added one keeps the size above zero.
    const float shrink = std::min(1.0f, unitsPerTexel / _pixelSize);
    const Bitmap source = shrink > 0.75f ? picture
                                         : picture.Resized(static_cast<int>(picture.Width() * shrink) + 1,
                                                           static_cast<int>(picture.Height() * shrink) + 1);
    const Vec2 size = Vec2{static_cast<float>(picture.Width()), static_cast<float>(picture.Height())} * unitsPerTexel;
    Shade({}, half, [&](Vec2 p) {
        // Texel centres fall on whole numbers. The left border maps to -0.5, halfway between clear
        // and the first column. Y is flipped because bitmap rows run downwards.
        const float x = (0.5f + p.X / size.X) * source.Width() - 0.5f;
        const float y = (0.5f - p.Y / size.Y) * source.Height() - 0.5f;
        const int left = static_cast<int>(std::floor(x)), top = static_cast<int>(std::floor(y));
        return Straight(Lerp(Lerp(Texel(source, left, top), Texel(source, left + 1, top), x - left),
                             Lerp(Texel(source, left, top + 1), Texel(source, left + 1, top + 1), x - left), y - top));
    });
}

void Painter::Recolor(Color color) {
    const Color opaque{color.R, color.G, color.B, 1};
    for (Color& pixel : _pixels) {
        const Color old = Straight(pixel);
        // Brightness picks the shade: 0.6 gives the dye itself, 0.3 darkens it by half and white
        // lightens it by 0.68. The pixel's alpha is kept, and the dye's own alpha sets the
        // strength, up to 85 percent.
        const float light = 0.3f * old.R + 0.55f * old.G + 0.15f * old.B;
        Color dyed = light < 0.6f ? Darker(opaque, 1 - light / 0.6f) : Lighter(opaque, (light - 0.6f) * 1.7f);
        dyed.A = old.A;
        pixel = Premultiplied(Lerp(old, dyed, 0.85f * color.A));
    }
}

void Painter::AddOutline(Color color, float width) {
    std::vector<float> coverage(_pixels.size());
    const int reach = static_cast<int>(width) + 1;
    // A clear neighbour adds nothing, so only the part of each row between its first and last painted pixel is read.
    std::vector<std::pair<int, int>> painted(static_cast<std::size_t>(_height), {0, 0});
    for (int y = 0; y < _height; ++y) {
        const Color* const row = &_pixels[static_cast<std::size_t>(y) * _width];
        int first = 0, end = _width;
        while (first < end && row[first].A <= 0)
            ++first;
        while (end > first && row[end - 1].A <= 0)
            --end;
        painted[static_cast<std::size_t>(y)] = {first, end};
    }
    // A pixel's coverage is the largest of its neighbours', whatever the order they are taken in, so each band of
    // rows takes them all for itself.
    RowCrew::Get().ForEachBand(0, _height, std::int64_t{_width} * _height, [&](int first, int end) {
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // The outline's outer edge is softened over one pixel: for width 2, distances up
                // to 1.5 weigh 1, 2 weighs 0.5 and 2.5 nothing.
                const float weight = Unit(width + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
                // The row and column limits keep both the pixel and its neighbour at (dx, dy) on
                // the canvas, so the inner loop needs no checks.
                const int rowEnd = std::min(end, std::min(_height, _height - dy));
                for (int y = std::max(first, -dy); weight > 0 && y < rowEnd; ++y) {
                    const auto [paintedFirst, paintedEnd] = painted[static_cast<std::size_t>(y + dy)];
                    const int right = std::min(std::min(_width, _width - dx), paintedEnd - dx);
                    for (int x = std::max(std::max(0, -dx), paintedFirst - dx); x < right; ++x)
                        coverage[y * _width + x] =
                            std::max(coverage[y * _width + x], weight * _pixels[(y + dy) * _width + x + dx].A);
                }
            }
        }
    });
    PutUnder(coverage, color);
}

void Painter::AddHalo(Color color, int radius) {
    std::vector<float> coverage;
    for (const Color& pixel : _pixels)
        coverage.push_back(pixel.A);
    // The inner call returns rows and columns swapped, so the outer one takes height before width
    // and turns them back. Two passes of radius / 2 spread about `radius` pixels in all.
    for (int pass = 0; pass < 2; ++pass)
        coverage = BlurRowsAndTranspose(BlurRowsAndTranspose(coverage, _width, _height, radius / 2), _height, _width,
                                        radius / 2);
    // Blurring leaves about half coverage at a straight edge; doubling it makes the halo start at
    // full strength there.
    for (float& value : coverage)
        value = Unit(value * 2);
    PutUnder(coverage, color);
}

// The existing pixel is the upper one, so opaque paint stays unchanged and colour shows only
// through clear or partly clear pixels.
void Painter::PutUnder(const std::vector<float>& coverage, Color color) {
    for (std::size_t i = 0; i < _pixels.size(); ++i)
        _pixels[i] = Over(_pixels[i], Premultiplied(Faded(color, coverage[i])));
}

// Both painters must have the same size, as pixels are paired by index. Blending from clear scales
// all four channels, as premultiplied colours need.
void Painter::Overlay(const Painter& above, float opacity) {
    for (std::size_t i = 0; i < _pixels.size(); ++i)
        _pixels[i] = Over(Lerp(Clear, above._pixels[i], opacity), _pixels[i]);
}

Bitmap Painter::ToBitmap() const {
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128. The clamp keeps the cast in range.
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(Unit(value) * 255 + 0.5f); };
    Bitmap bitmap(_width, _height);
    std::ranges::transform(_pixels, bitmap.Pixels().begin(), [&](Color pixel) {
        const Color color = Straight(pixel);
        return Pixel{toByte(color.R), toByte(color.G), toByte(color.B), toByte(color.A)};
    });
    return bitmap;
}

}  // namespace Engine::Art
