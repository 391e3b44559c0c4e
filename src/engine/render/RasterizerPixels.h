// What the rasteriser's pixel loops share, the one-pixel ones and those that paint several pixels or rows at a time:
// a pixel's channels and its blend, a picture's texels and the rows that both kinds paint. Only the rasteriser's own
// files include it.
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

// The loops that paint several pixels at a time are chosen at run time, where the processor has AVX2.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VEXEL_WIDE_PIXEL_LOOPS 1
#endif

namespace Engine::Raster {

using Vertex = DrawList::Vertex;
// Red, green, blue and alpha from 0 to 255.
using Channels = float __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(4)));
using Wholes = std::int32_t __attribute__((vector_size(16)));

// These run for every pixel of every frame in a window without a graphics card, so they work on all four channels
// at once and are always inlined; the values are those of converting one channel at a time.
[[gnu::always_inline]] inline Channels ToChannels(Pixel pixel) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i bytes = _mm_cvtsi32_si128(std::bit_cast<int>(pixel));
    return reinterpret_cast<Channels>(_mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_unpacklo_epi8(bytes, zero), zero)));
#else
    return __builtin_convertvector(std::bit_cast<Bytes>(pixel), Channels);
#endif
}

// A picture's pixels as the painters read them. Kept in locals: a pixel written is bytes, which could be any part of a
// bitmap for all the compiler knows, so its size and address would be read again after every pixel.
struct Texels {
    const Pixel* First;
    int Width, Height;

    explicit Texels(const Bitmap& bitmap)
        : First(bitmap.Pixels().data()), Width(bitmap.Width()), Height(bitmap.Height()) {}
    const Pixel& At(int x, int y) const { return First[static_cast<std::size_t>(y) * Width + x]; }
};

// The four texels that a point of a picture filters between, and how far it lies from the top left one.
struct Taps {
    const Pixel *TopLeft, *TopRight, *BottomLeft, *BottomRight;
    float Across, Down;

    // Whatever the tint, nothing would be blended where all four are clear.
    bool IsClear() const { return (TopLeft->A | TopRight->A | BottomLeft->A | BottomRight->A) == 0; }
};

[[gnu::always_inline]] inline Taps TapsAt(const Texels& bitmap, float u, float v) {
    const float x = std::clamp(u * bitmap.Width - 0.5f, 0.0f, bitmap.Width - 1.0f);
    const float y = std::clamp(v * bitmap.Height - 0.5f, 0.0f, bitmap.Height - 1.0f);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    const int right = std::min(left + 1, bitmap.Width - 1), bottom = std::min(top + 1, bitmap.Height - 1);
    return {&bitmap.At(left, top),
            &bitmap.At(right, top),
            &bitmap.At(left, bottom),
            &bitmap.At(right, bottom),
            x - left,
            y - top};
}

[[gnu::always_inline]] inline Channels Filter(const Taps& taps) {
    const float across = taps.Across, down = taps.Down;
    const Channels upper = ToChannels(*taps.TopLeft) * (1 - across) + ToChannels(*taps.TopRight) * across;
    const Channels lower = ToChannels(*taps.BottomLeft) * (1 - across) + ToChannels(*taps.BottomRight) * across;
    return upper * (1 - down) + lower * down;
}

// Whether a normal blend of this alpha gives the colour itself, whatever lies below: below + (source - below) in
// floats can miss it by a level, and an opaque face would then show something of what it covers.
[[gnu::always_inline]] inline bool IsOpaque(float alpha) {
    return alpha >= 1;
}

// What a pixel of a still layer does to whatever lies below it, step by step: the colour blended over it and how.
struct BlendStep {
    Channels Source;
    BlendMode Mode;
};

// Notes the blends of the painting under way on this thread into the pixels that `Marks` holds a 1 for, in the
// order they come. Painted with the one-pixel loops, whose bytes are those of the others, every blend passes `Blend`.
// Painters that note one painting between them, a recorder each, take the steps they may note from `Shared`, some at
// a time, fewer as it runs low, and give back what they did not use once done, so that together they note no more
// than it held, and twenty-one of them do not run it dry with steps taken and never noted.
struct BlendRecorder {
    const Pixel* First = nullptr;
    std::span<const std::uint8_t> Marks;
    // Past this many steps the rest are not noted, and the recorder overflows.
    std::size_t Most = 0;
    std::atomic<std::int64_t>* Shared = nullptr;
    bool Overflows = false;
    // The pixel's index with each of its steps.
    std::vector<std::pair<std::size_t, BlendStep>> Steps;

    static constexpr std::int64_t StepsTakenAtATime = 4096;
    // At most this share of what is left at a time, and at least the least.
    static constexpr std::int64_t PartsTakenAtATime = 64;
    static constexpr std::int64_t LeastTakenAtATime = 64;

    [[gnu::always_inline]] void Note(const Pixel& target, Channels source, BlendMode mode) {
        const auto index = static_cast<std::size_t>(&target - First);
        if (index >= Marks.size() || Marks[index] != 1)
            return;
        if (Steps.size() < Most || TakesMore())
            Steps.push_back({index, {source, mode}});
        else
            Overflows = true;
    }

    // Whether it could take more steps from `Shared`.
    [[gnu::noinline]] bool TakesMore() {
        if (!Shared || Overflows)
            return false;
        const std::int64_t taken = std::clamp(Shared->load(std::memory_order_relaxed) / PartsTakenAtATime,
                                              LeastTakenAtATime, StepsTakenAtATime);
        const std::int64_t left = Shared->fetch_sub(taken, std::memory_order_relaxed);
        if (left <= 0)
            return false;
        Most += static_cast<std::size_t>(std::min(left, taken));
        return true;
    }

    // Gives back to `Shared` the steps it took and did not note, once its painting is done.
    void GiveBack() {
        if (!Shared || Overflows || Most <= Steps.size())
            return;
        Shared->fetch_add(static_cast<std::int64_t>(Most - Steps.size()), std::memory_order_relaxed);
        Most = Steps.size();
    }
};

// Null but while a still layer is noting its steps.
extern thread_local BlendRecorder* Recording;

// One step of the blends that a still layer makes again over eight pixels at once, a pixel to a lane: each lane's
// colour and its alpha divided by 255, as `Blend` divides it, negative where the step adds. A lane with no step of
// its own here keeps the alpha of 0, over which `Blend`'s float steps give back what lies below.
struct EightBlends {
    alignas(32) std::array<float, 8> Red{}, Green{}, Blue{}, Alpha{};

    void Set(std::size_t lane, const BlendStep& step) {
        Red[lane] = step.Source[0];
        Green[lane] = step.Source[1];
        Blue[lane] = step.Source[2];
        const float alpha = step.Source[3] / 255;
        Alpha[lane] = step.Mode == BlendMode::Normal ? alpha : -alpha;
    }
};

// Makes `count` steps from `steps` on again over eight pixels, each lane in the float steps of `Blend`.
inline void BlendLanes(std::array<Pixel, 8>& pixels, const EightBlends* steps, int count) {
    for (std::size_t lane = 0; lane < 8; ++lane) {
        Pixel& pixel = pixels[lane];
        std::array<float, 3> below{static_cast<float>(pixel.R), static_cast<float>(pixel.G),
                                   static_cast<float>(pixel.B)};
        for (const EightBlends* step = steps; step < steps + count; ++step) {
            const float alpha = step->Alpha[lane];
            const std::array<float, 3> source{step->Red[lane], step->Green[lane], step->Blue[lane]};
            for (std::size_t channel = 0; channel < 3; ++channel) {
                const float under = below[channel];
                const float result = IsOpaque(alpha) ? source[channel]
                                     : alpha < 0     ? under + source[channel] * -alpha
                                                     : under + (source[channel] - under) * alpha;
                // Held first, as packing into bytes holds a truncated value.
                below[channel] = static_cast<float>(static_cast<int>(std::clamp(result + 0.5f, 0.0f, 255.0f)));
            }
        }
        pixel = {static_cast<std::uint8_t>(below[0]), static_cast<std::uint8_t>(below[1]),
                 static_cast<std::uint8_t>(below[2]), 255};
    }
}

// Whether `Blend` leaves a pixel of this alpha alone.
[[gnu::always_inline]] inline bool IsFaint(float alpha) {
    return alpha < 1 / 512.0f;
}

// `Blend` where no still layer is noting, as in the loops that paint several pixels at a time, which never note.
[[gnu::always_inline]] inline void BlendWithoutNoting(Pixel& target, Channels source, BlendMode mode) {
    const float alpha = source[3] / 255;
    if (alpha < 1 / 512.0f)
        return;
    const Channels below = ToChannels(target);
    const Channels result = mode == BlendMode::Additive ? below + source * alpha
                            : IsOpaque(alpha)           ? source
                                                        : below + (source - below) * alpha;
    const Channels rounded = result + 0.5f;
#ifdef __SSE2__
    // Truncated, then saturated to 0 and 255 as they are packed into bytes, which is the same as clamping first.
    const __m128i whole = _mm_cvttps_epi32(reinterpret_cast<__m128>(rounded));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(whole, whole), _mm_setzero_si128());
    const std::uint32_t opaque = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes)) | std::uint32_t{0xff} << 24;
    target = std::bit_cast<Pixel>(opaque);
#else
    constexpr Channels Black{0, 0, 0, 0}, White{255, 255, 255, 255};
    const Channels clamped = rounded < Black ? Black : (White < rounded ? White : rounded);
    const Bytes bytes = __builtin_convertvector(__builtin_convertvector(clamped, Wholes), Bytes);
    target = {bytes[0], bytes[1], bytes[2], 255};
#endif
}

[[gnu::always_inline]] inline void Blend(Pixel& target, Channels source, BlendMode mode) {
    if (Recording && !IsFaint(source[3] / 255)) [[unlikely]]
        Recording->Note(target, source, mode);
    BlendWithoutNoting(target, source, mode);
}

// The first pixel whose centre is at or past `edge`, so that neighbouring triangles share no pixel: the value of
// `std::clamp(std::ceil(edge - 0.5f), low, high)`, without the ceil, which the baseline instruction set has no
// instruction for and which every triangle takes several times. The bounds are pixels, well inside a float's whole
// numbers.
inline int FirstPixel(float edge, int low, int high) {
    const float at = edge - 0.5f;
    // The ceil is below `low` exactly when `at` is at or below the whole number before it, and above `high` exactly
    // when `at` is.
    if (at <= static_cast<float>(low - 1))
        return low;
    if (static_cast<float>(high) < at)
        return high;
    // Truncated towards zero, which is the ceil below zero and the floor above it.
    const int whole = static_cast<int>(at);
    return static_cast<float>(whole) < at ? whole + 1 : whole;
}

// Sorts the corners from the top down as `std::ranges::sort` does for three, by inserting each in turn, which keeps
// corners of the same height in their order; the corner that comes first decides how a triangle's colours round.
inline void SortFromTheTop(std::array<Vertex, 3>& corners) {
    auto& [a, b, c] = corners;
    if (b.Y < a.Y)
        std::swap(a, b);
    if (c.Y < a.Y) {
        corners = {c, a, b};
    } else if (c.Y < b.Y) {
        std::swap(b, c);
    }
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

// Where each of eight rows one after another begins and ends, the columns that `ForEachSpan` works out for them.
struct EightSpans {
    static constexpr int Rows = 8;
    int FromRow = 0, EndRow = 0;
    // Not cleared: only the rows that `SpansFrom` wrote are read.
    alignas(32) std::array<std::int32_t, Rows> First, End;
};

// Where a texel row or column lies under the pixels of an upright picture: the two that a pixel filters between,
// and how far it lies from the first.
struct TexelPair {
    int First, Second;
    float Across;
    // 1 - Across.
    float Rest;
};

[[gnu::always_inline]] inline TexelPair TexelsAt(float coordinate, int size) {
    const float at = std::clamp(coordinate * size - 0.5f, 0.0f, size - 1.0f);
    const int first = static_cast<int>(at);
    const float across = at - first;
    return {first, std::min(first + 1, size - 1), across, 1 - across};
}

// One row of an upright picture: the pixels from `Pixels` on, their texel columns, the two texel rows that they filter
// between and the row's tint.
struct UprightRow {
    const TexelPair* Columns;
    const Pixel* Upper;
    const Pixel* Lower;
    // How far the row lies from `Upper` towards `Lower`, and 1 less that.
    float Down, Up;
    Channels Tint;
    BlendMode Mode;
    Pixel* Pixels;
    int Count;
};

// Paints pixel `i` of the row; false where its texels are clear.
[[gnu::always_inline]] inline bool PaintUprightPixel(const UprightRow& row, int i) {
    const auto [left, right, across, rest] = row.Columns[i];
    const Pixel& topLeft = row.Upper[left];
    Channels texel;
    if (across == 0 && row.Down == 0) {
        // On a texel's centre the filter gives that texel exactly, and where it is clear nothing is blended.
        if (topLeft.A == 0)
            return false;
        texel = ToChannels(topLeft);
    } else {
        const Pixel& topRight = row.Upper[right];
        const Pixel &bottomLeft = row.Lower[left], &bottomRight = row.Lower[right];
        if ((topLeft.A | topRight.A | bottomLeft.A | bottomRight.A) == 0)
            return false;
        const Channels upper = ToChannels(topLeft) * rest + ToChannels(topRight) * across;
        const Channels lower = ToChannels(bottomLeft) * rest + ToChannels(bottomRight) * across;
        texel = upper * row.Up + lower * row.Down;
    }
    Channels color = row.Tint;
    color *= texel * (1 / 255.0f);
    Blend(row.Pixels[i], color, row.Mode);
    return true;
}

// Paints a row a pixel at a time with `PaintPixel`, which is false where a pixel's texels are clear. Returns how many
// of the row's pixels had only clear texels.
template <class Row, bool (*PaintPixel)(const Row&, int)>
std::int64_t PaintRow(const Row& span) {
    // A copy in locals, or it would be read again after every pixel written.
    const Row row = span;
    // Counted apart, as a pixel written could be the count for all the compiler knows.
    std::int64_t clear = 0;
    for (int i = 0; i < row.Count; ++i)
        clear += PaintPixel(row, i) ? 0 : 1;
    return clear;
}

// One row of a picture that is turned or slanted, or whose tint changes across: every pixel works out its own place
// in the picture and its own tint.
struct TurnedRow {
    Texels Source;
    Plane<float> U, V;
    Plane<Channels> Tints;
    bool IsEven;
    // The row's centre below the triangle's first corner, and that corner's column.
    float Dy, Left;
    BlendMode Mode;
    Pixel* Pixels;
    int First, Count;

    float Dx(int i) const { return static_cast<float>(First + i) + 0.5f - Left; }
};

// Paints pixel `i` of the row; false where its texels are clear.
[[gnu::always_inline]] inline bool PaintTurnedPixel(const TurnedRow& row, int i) {
    const float dx = row.Dx(i);
    Channels color = row.IsEven ? row.Tints.AtCorner : row.Tints.At(dx, row.Dy);
    const Taps taps = TapsAt(row.Source, row.U.At(dx, row.Dy), row.V.At(dx, row.Dy));
    if (taps.IsClear())
        return false;
    color *= Filter(taps) * (1 / 255.0f);
    Blend(row.Pixels[i], color, row.Mode);
    return true;
}

#ifdef VEXEL_WIDE_PIXEL_LOOPS
// Whether this processor has the instructions of the loops that paint several pixels at a time.
bool PairsPixels();

// Plain colour of one tint blended over a row eight pixels at a time, in the steps of `Blend`.
[[gnu::target("avx2")]] void BlendEvenly(Pixel* pixels, std::ptrdiff_t count, Channels color, BlendMode mode);
// The spans of the eight rows from `row` on, as `ForEachSpan`'s one-row loop finds them.
[[gnu::target("avx2")]] void SpansFrom(int row, const std::array<Vertex, 3>& corners, const DrawList::PixelRect& clip,
                                       EightSpans& spans);
// The shaded loop's steps for two pixels at once. Returns how many pixels from the start it painted.
[[gnu::target("avx2")]] int ShadeInPairs(Pixel* pixels, int count, int firstColumn, float cornerX,
                                         const Plane<Channels>& tints, Channels down, BlendMode mode);
// The shaded loop's steps for eight pixels at once, the row's pixels `dy` below the triangle's first corner.
[[gnu::target("avx2")]] void ShadeInEights(Pixel* pixels, int count, int firstColumn, float cornerX,
                                           const Plane<Channels>& tints, float dy, BlendMode mode);
// `PaintRow` of `PaintUprightPixel` and of `PaintTurnedPixel`, eight pixels at a time.
[[gnu::target("avx2")]] std::int64_t PaintUprightRowInEights(const UprightRow& span);
[[gnu::target("avx2")]] std::int64_t PaintTurnedRowInEights(const TurnedRow& span);
// `BlendLanes`, the eight lanes at once; `adds` where any of the steps adds.
[[gnu::target("avx2")]] void BlendInEights(std::array<Pixel, 8>& pixels, const EightBlends* steps, int count,
                                           bool adds);
#else
inline bool PairsPixels() {
    return false;
}

inline std::int64_t PaintUprightRowInEights(const UprightRow& span) {
    return PaintRow<UprightRow, PaintUprightPixel>(span);
}

inline std::int64_t PaintTurnedRowInEights(const TurnedRow& span) {
    return PaintRow<TurnedRow, PaintTurnedPixel>(span);
}

inline void BlendInEights(std::array<Pixel, 8>& pixels, const EightBlends* steps, int count, bool) {
    BlendLanes(pixels, steps, count);
}
#endif

}  // namespace Engine::Raster
