// The software path of a draw list. SDL's own software renderer does not filter textured triangles, and pictures
// made without a window have to look like the window.
#include "engine/render/Rasterizer.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <barrier>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>
#include <span>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"

namespace Engine {
namespace {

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

[[gnu::always_inline]] inline void Blend(Pixel& target, Channels source, BlendMode mode) {
    const float alpha = source[3] / 255;
    if (alpha < 1 / 512.0f)
        return;
    const Channels below = ToChannels(target);
    const Channels result = mode == BlendMode::Normal ? below + (source - below) * alpha : below + source * alpha;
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

// Written four pixels to a store: filled member by member, a pixel costs three.
void FillPixels(Pixel* first, std::ptrdiff_t count, Pixel color) {
    const auto word = std::bit_cast<std::uint32_t>(color);
    std::ptrdiff_t i = 0;
#ifdef __SSE2__
    const __m128i four = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 3 < count; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(first + i), four);
#endif
    for (; i < count; ++i)
        std::memcpy(static_cast<void*>(first + i), &word, sizeof word);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VEXEL_WIDE_PIXEL_LOOPS 1

// The loops below that paint two pixels or more at a time take the same float steps in the same order as the
// one-pixel loops, lane by lane, and round as they round, so every byte is the same.

// Two pixels' channels side by side.
using PairedChannels = float __attribute__((vector_size(32)));

[[gnu::target("avx2"), gnu::always_inline]] inline __m256 PairOf(std::uint32_t first, std::uint32_t second) {
    const __m128i bytes =
        _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(first)), _mm_cvtsi32_si128(static_cast<int>(second)));
    return _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(bytes));
}

[[gnu::target("avx2"), gnu::always_inline]] inline PairedChannels PairOf(const Pixel& first, const Pixel& second) {
    return reinterpret_cast<PairedChannels>(
        PairOf(std::bit_cast<std::uint32_t>(first), std::bit_cast<std::uint32_t>(second)));
}

[[gnu::target("avx2"), gnu::always_inline]] inline PairedChannels PairOf(Channels first, Channels second) {
    return reinterpret_cast<PairedChannels>(
        _mm256_set_m128(reinterpret_cast<__m128>(second), reinterpret_cast<__m128>(first)));
}

[[gnu::target("avx2"), gnu::always_inline]] inline PairedChannels Spread(float first, float second) {
    return PairedChannels{first, first, first, first, second, second, second, second};
}

[[gnu::target("avx2"), gnu::always_inline]] inline PairedChannels Spread(Channels both) {
    return PairOf(both, both);
}

// `Blend` of two pixels side by side, of which it writes those that `paints` says. The alphas are `AlphasOf`'s.
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendPair(Pixel* target, PairedChannels color,
                                                                  PairedChannels alpha, BlendMode mode, bool paints1,
                                                                  bool paints2) {
    std::uint64_t belowWord;
    std::memcpy(&belowWord, target, sizeof belowWord);
    const PairedChannels below = reinterpret_cast<PairedChannels>(
        _mm256_cvtepi32_ps(_mm256_cvtepu8_epi32(_mm_cvtsi64_si128(static_cast<long long>(belowWord)))));
    const PairedChannels result = mode == BlendMode::Normal ? below + (color - below) * alpha : below + color * alpha;
    const __m256i whole = _mm256_cvttps_epi32(reinterpret_cast<__m256>(result + Spread(0.5f, 0.5f)));
    const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(whole, whole), _mm256_setzero_si256());
    constexpr std::uint32_t Opaque = std::uint32_t{0xff} << 24;
    if (paints1)
        target[0] =
            std::bit_cast<Pixel>(static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_castsi256_si128(bytes))) | Opaque);
    if (paints2)
        target[1] = std::bit_cast<Pixel>(
            static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm256_extracti128_si256(bytes, 1))) | Opaque);
}

// Each pixel's alpha from 0 to 1 in all four of its lanes, as `Blend` works it out.
[[gnu::target("avx2"), gnu::always_inline]] inline PairedChannels AlphasOf(PairedChannels color) {
    return reinterpret_cast<PairedChannels>(_mm256_permute_ps(reinterpret_cast<__m256>(color), 0xff)) / 255.0f;
}

// Whether `Blend` leaves a pixel of this alpha alone.
[[gnu::always_inline]] inline bool IsFaint(float alpha) {
    return alpha < 1 / 512.0f;
}

// The four texels under each of two pixels side by side, and how far each pixel lies across and down from the top
// left one, with 1 less each.
struct PairedTexels {
    PairedChannels TopLeft, TopRight, BottomLeft, BottomRight;
    PairedChannels Across, Rest, Down, Up;
};

// Filters two pixels' texels, tints them and blends them, as a picture's one-pixel loops do, leaving those whose
// texels are clear.
[[gnu::target("avx2"), gnu::always_inline]] inline void FilterAndBlendPair(Pixel* target, PairedChannels tint,
                                                                           const PairedTexels& texels, BlendMode mode,
                                                                           bool isClear1, bool isClear2) {
    const PairedChannels upper = texels.TopLeft * texels.Rest + texels.TopRight * texels.Across;
    const PairedChannels lower = texels.BottomLeft * texels.Rest + texels.BottomRight * texels.Across;
    const PairedChannels texel = upper * texels.Up + lower * texels.Down;
    PairedChannels color = tint;
    color *= texel * (1 / 255.0f);
    const PairedChannels alpha = AlphasOf(color);
    const bool paints1 = !isClear1 && !IsFaint(alpha[0]), paints2 = !isClear2 && !IsFaint(alpha[4]);
    if (paints1 || paints2)
        BlendPair(target, color, alpha, mode, paints1, paints2);
}

// `Blend` of one colour over eight pixels at a time, a channel of each to a lane.
struct EvenBlend {
    __m256 Alpha, Half;
    __m256 Colors[3];
    __m256i Low, Zero, Opaque;
    BlendMode Mode;

    [[gnu::target("avx2"), gnu::always_inline]] inline EvenBlend(Channels color, BlendMode mode)
        : Alpha(_mm256_set1_ps(color[3] / 255)),
          Half(_mm256_set1_ps(0.5f)),
          Colors{_mm256_set1_ps(color[0]), _mm256_set1_ps(color[1]), _mm256_set1_ps(color[2])},
          Low(_mm256_set1_epi32(0xff)),
          Zero(_mm256_setzero_si256()),
          Opaque(_mm256_set1_epi32(static_cast<int>(std::uint32_t{0xff} << 24))),
          Mode(mode) {}

    [[gnu::target("avx2"), gnu::always_inline]] inline __m256i Over(__m256i below) const {
        __m256i result = Opaque;
        for (int channel = 0; channel < 3; ++channel) {
            const __m256 value = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(below, 8 * channel), Low));
            const __m256 blended =
                Mode == BlendMode::Normal
                    ? _mm256_add_ps(value, _mm256_mul_ps(_mm256_sub_ps(Colors[channel], value), Alpha))
                    : _mm256_add_ps(value, _mm256_mul_ps(Colors[channel], Alpha));
            // Saturated to 0 and 255, as packing into bytes saturates.
            const __m256i whole = _mm256_cvttps_epi32(_mm256_add_ps(blended, Half));
            const __m256i byte = _mm256_min_epi32(_mm256_max_epi32(whole, Zero), Low);
            result = _mm256_or_si256(result, _mm256_slli_epi32(byte, 8 * channel));
        }
        return result;
    }
};

// Plain colour of one tint blended over a row eight pixels at a time, in the steps of `Blend`; the last few pixels
// through a mask.
[[gnu::target("avx2")]] void BlendEvenly(Pixel* pixels, std::ptrdiff_t count, Channels color, BlendMode mode) {
    const EvenBlend blend(color, mode);
    std::ptrdiff_t i = 0;
    for (; i + 7 < count; i += 8) {
        __m256i* const eight = reinterpret_cast<__m256i*>(pixels + i);
        _mm256_storeu_si256(eight, blend.Over(_mm256_loadu_si256(eight)));
    }
    if (i == count)
        return;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i mask = _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(count - i)), lanes);
    int* const rest = reinterpret_cast<int*>(pixels + i);
    _mm256_maskstore_epi32(rest, mask, blend.Over(_mm256_maskload_epi32(rest, mask)));
}
#endif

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

// The rows that one painter draws: bands of `BandRows`, dealt out in turn, so that each painter has some of every
// part of the screen.
struct RowShare {
    int Share = 0;
    int Shares = 1;
    static constexpr int BandRows = 16;

    int FirstAtOrAfter(int row) const {
        if (Shares == 1)
            return row;
        const int band = row / BandRows;
        const int bandsToWait = ((Share - band % Shares) + Shares) % Shares;
        return bandsToWait == 0 ? row : (band + bandsToWait) * BandRows;
    }
};

// Where each of eight rows one after another begins and ends, the columns that `ForEachSpan` works out for them.
struct EightSpans {
    static constexpr int Rows = 8;
    int FromRow = 0, EndRow = 0;
    alignas(32) std::array<std::int32_t, Rows> First{}, End{};
};

#ifdef VEXEL_WIDE_PIXEL_LOOPS
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 EdgesAt(const Vertex& upper, const Vertex& lower, __m256 y) {
    const __m256 run = _mm256_sub_ps(_mm256_set1_ps(lower.X), _mm256_set1_ps(upper.X));
    const __m256 fall = _mm256_sub_ps(_mm256_set1_ps(lower.Y), _mm256_set1_ps(upper.Y));
    return _mm256_add_ps(_mm256_set1_ps(upper.X),
                         _mm256_div_ps(_mm256_mul_ps(run, _mm256_sub_ps(y, _mm256_set1_ps(upper.Y))), fall));
}

// `std::clamp(std::ceil(edge - 0.5f), low, high)`, the same comparisons in the same order.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i FirstPixels(__m256 edges, __m256 low, __m256 high) {
    const __m256 up = _mm256_ceil_ps(_mm256_sub_ps(edges, _mm256_set1_ps(0.5f)));
    const __m256 below = _mm256_blendv_ps(up, high, _mm256_cmp_ps(high, up, _CMP_LT_OQ));
    return _mm256_cvttps_epi32(_mm256_blendv_ps(below, low, _mm256_cmp_ps(up, low, _CMP_LT_OQ)));
}

// The spans of the eight rows from `row` on, in the float steps of the one-row loop, eight rows at once: a sliver
// of a smooth edge reaches hundreds of rows with a pixel or none in each, so working its rows out is most of its
// cost.
[[gnu::target("avx2")]] void SpansFrom(int row, const std::array<Vertex, 3>& corners, const DrawList::PixelRect& clip,
                                       EightSpans& spans) {
    const auto& [a, b, c] = corners;
    const __m256 y = _mm256_add_ps(
        _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(row), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7))),
        _mm256_set1_ps(0.5f));
    const __m256 longEdge = EdgesAt(a, c, y);
    const __m256 shortEdge =
        _mm256_blendv_ps(EdgesAt(b, c, y), EdgesAt(a, b, y), _mm256_cmp_ps(y, _mm256_set1_ps(b.Y), _CMP_LT_OQ));
    // `std::min(long, short)` is `short < long ? short : long`, and `std::max(long, short)` `long < short ? short :
    // long`, which differ from the instructions' choice between equal values.
    const __m256 left = _mm256_blendv_ps(longEdge, shortEdge, _mm256_cmp_ps(shortEdge, longEdge, _CMP_LT_OQ));
    const __m256 right = _mm256_blendv_ps(longEdge, shortEdge, _mm256_cmp_ps(longEdge, shortEdge, _CMP_LT_OQ));
    const __m256 low = _mm256_set1_ps(static_cast<float>(clip.Left));
    const __m256 high = _mm256_set1_ps(static_cast<float>(clip.Right));
    _mm256_store_si256(reinterpret_cast<__m256i*>(spans.First.data()), FirstPixels(left, low, high));
    _mm256_store_si256(reinterpret_cast<__m256i*>(spans.End.data()), FirstPixels(right, low, high));
    spans.FromRow = row;
    spans.EndRow = row + EightSpans::Rows;
}
#endif

// Calls `paint(row, y, firstColumn, endColumn)` for each of the triangle's rows in `rows`, its corners sorted from
// the top down; outside a whole frame only for the damaged pieces of those rows.
template <class Paint>
void ForEachSpan(const std::array<Vertex, 3>& corners, const DrawList::PixelRect& clip, const RowShare& rows,
                 const FrameDamage& damage, int firstRow, [[maybe_unused]] bool widePixels, Paint paint) {
    const auto& [a, b, c] = corners;
    const int endRow = FirstPixel(c.Y, clip.Top, clip.Bottom);
    [[maybe_unused]] EightSpans spans;
    for (int row = firstRow; row < endRow; row = rows.FirstAtOrAfter(row + 1)) {
        const std::vector<std::pair<int, int>>* runs = nullptr;
        if (!damage.IsWhole) {
            runs = &damage.Runs[static_cast<std::size_t>(row / FrameDamage::TileSize)];
            if (runs->empty()) {
                row = (row / FrameDamage::TileSize + 1) * FrameDamage::TileSize - 1;
                continue;
            }
        }
        const float y = row + 0.5f;
        int first = 0, end = 0;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
        if (widePixels) {
            if (row >= spans.EndRow)
                SpansFrom(row, corners, clip, spans);
            first = spans.First[static_cast<std::size_t>(row - spans.FromRow)];
            end = spans.End[static_cast<std::size_t>(row - spans.FromRow)];
        } else
#endif
        {
            const float longEdge = EdgeAt(a, c, y), shortEdge = y < b.Y ? EdgeAt(a, b, y) : EdgeAt(b, c, y);
            first = FirstPixel(std::min(longEdge, shortEdge), clip.Left, clip.Right);
            end = FirstPixel(std::max(longEdge, shortEdge), clip.Left, clip.Right);
        }
        if (!runs) {
            paint(row, y, first, end);
            continue;
        }
        for (const auto& [runFirst, runEnd] : *runs)
            if (std::max(first, runFirst) < std::min(end, runEnd))
                paint(row, y, std::max(first, runFirst), std::min(end, runEnd));
    }
}

// Plain colour of one tint, the backgrounds, panels and dimming: the colour is the same at every pixel, and where it
// is opaque it simply replaces what lies below.
void DrawEvenTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const DrawList::Batch& batch,
                      const RowShare& rows, const FrameDamage& damage, int firstRow, PaintCount& count,
                      [[maybe_unused]] bool widePixels) {
    const Pixel tint = corners[0].Tint;
    if (tint.A == 255 && batch.Blend == BlendMode::Normal) {
        const Pixel opaque{tint.R, tint.G, tint.B, 255};
        ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float, int first, int end) {
            if (first >= end)
                return;
            count.PlainPixels += end - first;
            FillPixels(&target.At(first, row), end - first, opaque);
        });
        return;
    }
    // `Blend` leaves a pixel alone under a tint this faint, alpha included.
    if (tint.A < 1)
        return;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
    if (widePixels) {
        const Channels color = ToChannels(tint);
        ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float, int first, int end) {
            if (first >= end)
                return;
            count.PlainPixels += end - first;
            BlendEvenly(&target.At(first, row), end - first, color, batch.Blend);
        });
        return;
    }
#endif
    // Each channel of the result depends on that channel below alone, so one blend of every value below, made by
    // `Blend` itself, gives the same bytes as blending each pixel. Triangles of one tint come in runs, so the table
    // is kept for the next.
    struct Table {
        Pixel Tint;
        BlendMode Mode = BlendMode::Normal;
        bool IsMade = false;
        std::array<std::array<std::uint8_t, 256>, 3> Channel;
    };
    thread_local Table table;
    if (!table.IsMade || table.Tint != tint || table.Mode != batch.Blend) {
        const Channels color = ToChannels(tint);
        for (int value = 0; value < 256; ++value) {
            const auto below = static_cast<std::uint8_t>(value);
            Pixel blended{below, below, below, 255};
            Blend(blended, color, batch.Blend);
            table.Channel[0][below] = blended.R;
            table.Channel[1][below] = blended.G;
            table.Channel[2][below] = blended.B;
        }
        table.Tint = tint;
        table.Mode = batch.Blend;
        table.IsMade = true;
    }
    ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float, int first, int end) {
        // An empty span may start just past the bitmap's last pixel.
        if (first >= end)
            return;
        count.PlainPixels += end - first;
        Pixel* const spanEnd = &target.At(first, row) + (end - first);
        // Written as one word, or the compiler stores each byte on its own.
        for (Pixel* pixel = &target.At(first, row); pixel < spanEnd; ++pixel) {
            const Pixel below = *pixel;
            *pixel = std::bit_cast<Pixel>(std::uint32_t{table.Channel[0][below.R]} |
                                          std::uint32_t{table.Channel[1][below.G]} << 8 |
                                          std::uint32_t{table.Channel[2][below.B]} << 16 | std::uint32_t{0xff} << 24);
        }
    });
}

#ifdef VEXEL_WIDE_PIXEL_LOOPS
// The shaded loop's steps for two pixels at once. Returns how many pixels from the start it painted.
[[gnu::target("avx2")]] int ShadeInPairs(Pixel* pixels, int count, int firstColumn, float cornerX,
                                         const Plane<Channels>& tints, Channels down, BlendMode mode) {
    const PairedChannels atCorner = Spread(tints.AtCorner), perX = Spread(tints.PerX), downwards = Spread(down);
    int i = 0;
    for (; i + 1 < count; i += 2) {
        const float dx1 = static_cast<float>(firstColumn + i) + 0.5f - cornerX;
        const float dx2 = static_cast<float>(firstColumn + i + 1) + 0.5f - cornerX;
        const PairedChannels color = atCorner + perX * Spread(dx1, dx2) + downwards;
        const PairedChannels alpha = AlphasOf(color);
        const bool paints1 = !IsFaint(alpha[0]), paints2 = !IsFaint(alpha[4]);
        if (paints1 || paints2)
            BlendPair(pixels + i, color, alpha, mode, paints1, paints2);
    }
    return i;
}
#endif

// Plain colour whose tint changes over the triangle: smooth edges, fades and glows. Worked out in the same steps as
// for a picture, less the texels.
void DrawShadedTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const DrawList::Batch& batch,
                        const RowShare& rows, const FrameDamage& damage, int firstRow, const Plane<Channels>& tints,
                        [[maybe_unused]] bool isTintedDownwards, PaintCount& count, [[maybe_unused]] bool widePixels) {
    const Vertex& a = corners[0];
    ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float y, int first, int end) {
        if (first >= end)
            return;
        count.PlainPixels += end - first;
        const Channels down = tints.PerY * (y - a.Y);
        Pixel* const pixels = &target.At(first, row);
        // A local, or it would be read again after every pixel written.
        const BlendMode mode = batch.Blend;
        int i = 0;
#ifdef VEXEL_WIDE_PIXEL_LOOPS
        if (widePixels && isTintedDownwards) {
            // The same tint all along the row, as a gradient from the top down gives.
            const float dx = static_cast<float>(first) + 0.5f - a.X;
            const Channels color = tints.AtCorner + tints.PerX * dx + down;
            if (IsFaint(color[3] / 255))
                return;
            BlendEvenly(pixels, end - first, color, mode);
            return;
        }
        if (widePixels) {
            i = ShadeInPairs(pixels, end - first, first, a.X, tints, down, mode);
        }
#endif
        for (; i < end - first; ++i) {
            const float dx = static_cast<float>(first + i) + 0.5f - a.X;
            Blend(pixels[i], tints.AtCorner + tints.PerX * dx + down, mode);
        }
    });
}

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

#ifdef VEXEL_WIDE_PIXEL_LOOPS

// The same steps as `PaintUprightPixel` for two pixels at once, each lane rounded as that one rounds it, so the bytes
// are the same.
[[gnu::target("avx2")]] std::int64_t PaintUprightRowInPairs(const UprightRow& span) {
    const UprightRow row = span;
    std::int64_t clear = 0;
    const PairedChannels tint =
        reinterpret_cast<PairedChannels>(_mm256_broadcast_ps(reinterpret_cast<const __m128*>(&row.Tint)));
    const PairedChannels up = Spread(row.Up, row.Up), down = Spread(row.Down, row.Down);
    int i = 0;
    for (; i + 1 < row.Count; i += 2) {
        const TexelPair& one = row.Columns[i];
        const TexelPair& two = row.Columns[i + 1];
        const Pixel &topLeft1 = row.Upper[one.First], &topRight1 = row.Upper[one.Second];
        const Pixel &bottomLeft1 = row.Lower[one.First], &bottomRight1 = row.Lower[one.Second];
        const Pixel &topLeft2 = row.Upper[two.First], &topRight2 = row.Upper[two.Second];
        const Pixel &bottomLeft2 = row.Lower[two.First], &bottomRight2 = row.Lower[two.Second];
        const bool isClear1 = row.Down == 0 && one.Across == 0
                                  ? topLeft1.A == 0
                                  : (topLeft1.A | topRight1.A | bottomLeft1.A | bottomRight1.A) == 0;
        const bool isClear2 = row.Down == 0 && two.Across == 0
                                  ? topLeft2.A == 0
                                  : (topLeft2.A | topRight2.A | bottomLeft2.A | bottomRight2.A) == 0;
        clear += static_cast<int>(isClear1) + static_cast<int>(isClear2);
        if (isClear1 && isClear2)
            continue;
        // On a texel's centre these steps give that texel exactly, as `PaintUprightPixel` takes it.
        const PairedTexels texels{.TopLeft = PairOf(topLeft1, topLeft2),
                                  .TopRight = PairOf(topRight1, topRight2),
                                  .BottomLeft = PairOf(bottomLeft1, bottomLeft2),
                                  .BottomRight = PairOf(bottomRight1, bottomRight2),
                                  .Across = Spread(one.Across, two.Across),
                                  .Rest = Spread(one.Rest, two.Rest),
                                  .Down = down,
                                  .Up = up};
        FilterAndBlendPair(row.Pixels + i, tint, texels, row.Mode, isClear1, isClear2);
    }
    if (i < row.Count)
        clear += PaintUprightPixel(row, i) ? 0 : 1;
    return clear;
}

// Whether this processor has the instructions of the loops that paint several pixels at a time.
bool PairsPixels() {
    static const bool pairs = __builtin_cpu_supports("avx2");
    return pairs;
}
#else
std::int64_t PaintUprightRowInPairs(const UprightRow& span) {
    return PaintRow<UprightRow, PaintUprightPixel>(span);
}

bool PairsPixels() {
    return false;
}
#endif

// A picture that is neither turned nor slanted, which is nearly every sprite, tile and glyph, under a tint that
// changes from the top down if at all: the texture's column then follows from the pixel's column alone, and its row
// and the tint from the pixel's row, so each is worked out once for the triangle or the row instead of at every
// pixel, in the same steps as `TapsAt` and `Filter`, which keeps every byte the same.
void DrawUprightTriangle(Bitmap& target, const std::array<Vertex, 3>& corners, const DrawList::Batch& batch,
                         const RowShare& rows, const FrameDamage& damage, int firstRow, const Plane<float>& u,
                         const Plane<float>& v, const Plane<Channels>& tints, PaintCount& count, bool widePixels) {
    const Bitmap& source = batch.Source->Pixels();
    const Vertex& a = corners[0];
    const DrawList::PixelRect box = TriangleBox(corners, batch.Clip);
    thread_local std::vector<TexelPair> columns;
    columns.resize(static_cast<std::size_t>(std::max(box.Right - box.Left, 0)));
    for (int column = box.Left; column < box.Right; ++column)
        columns[static_cast<std::size_t>(column - box.Left)] = TexelsAt(u.At(column + 0.5f - a.X, 0), source.Width());
    ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float y, int first, int end) {
        if (first >= end)
            return;
        count.TexturedPixels += end - first;
        const TexelPair texelRows = TexelsAt(v.At(0, y - a.Y), source.Height());
        const Channels tint = tints.At(0, y - a.Y);
        const Pixel* const upperRow = &source.At(0, texelRows.First);
        const Pixel* const lowerRow = &source.At(0, texelRows.Second);
        const float down = texelRows.Across, up = texelRows.Rest;
        const TexelPair* const spanColumns = columns.data() + (first - box.Left);
        Pixel* const pixels = &target.At(first, row);
        const UprightRow span{.Columns = spanColumns,
                              .Upper = upperRow,
                              .Lower = lowerRow,
                              .Down = down,
                              .Up = up,
                              .Tint = tint,
                              .Mode = batch.Blend,
                              .Pixels = pixels,
                              .Count = end - first};
        const std::int64_t clear =
            widePixels ? PaintUprightRowInPairs(span) : PaintRow<UprightRow, PaintUprightPixel>(span);
        count.ClearTexels += clear;
    });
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
// The steps of `PaintTurnedPixel` for two pixels at once.
[[gnu::target("avx2")]] std::int64_t PaintTurnedRowInPairs(const TurnedRow& span) {
    const TurnedRow row = span;
    std::int64_t clear = 0;
    int i = 0;
    for (; i + 1 < row.Count; i += 2) {
        const float dx1 = row.Dx(i), dx2 = row.Dx(i + 1);
        const Taps one = TapsAt(row.Source, row.U.At(dx1, row.Dy), row.V.At(dx1, row.Dy));
        const Taps two = TapsAt(row.Source, row.U.At(dx2, row.Dy), row.V.At(dx2, row.Dy));
        const bool isClear1 = one.IsClear(), isClear2 = two.IsClear();
        clear += static_cast<int>(isClear1) + static_cast<int>(isClear2);
        if (isClear1 && isClear2)
            continue;
        const PairedChannels tint =
            row.IsEven ? Spread(row.Tints.AtCorner) : PairOf(row.Tints.At(dx1, row.Dy), row.Tints.At(dx2, row.Dy));
        const PairedTexels texels{.TopLeft = PairOf(*one.TopLeft, *two.TopLeft),
                                  .TopRight = PairOf(*one.TopRight, *two.TopRight),
                                  .BottomLeft = PairOf(*one.BottomLeft, *two.BottomLeft),
                                  .BottomRight = PairOf(*one.BottomRight, *two.BottomRight),
                                  .Across = Spread(one.Across, two.Across),
                                  .Rest = Spread(1 - one.Across, 1 - two.Across),
                                  .Down = Spread(one.Down, two.Down),
                                  .Up = Spread(1 - one.Down, 1 - two.Down)};
        FilterAndBlendPair(row.Pixels + i, tint, texels, row.Mode, isClear1, isClear2);
    }
    if (i < row.Count)
        clear += PaintTurnedPixel(row, i) ? 0 : 1;
    return clear;
}
#else
std::int64_t PaintTurnedRowInPairs(const TurnedRow& span) {
    return PaintRow<TurnedRow, PaintTurnedPixel>(span);
}
#endif

// Draws the triangle's pixels in the rows of `rows`, the first of which is `firstRow`.
void DrawTriangle(Bitmap& target, std::array<Vertex, 3> corners, const DrawList::Batch& batch, const RowShare& rows,
                  const FrameDamage& damage, int firstRow, PaintCount& count, bool widePixels) {
    std::ranges::sort(corners, {}, &Vertex::Y);
    const auto& [a, b, c] = corners;
    if (damage.Misses(TriangleBox(corners, batch.Clip)))
        return;
    const float area = (b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y);
    if (!std::isnormal(area))
        return;
    const bool isEven = a.Tint == b.Tint && b.Tint == c.Tint;
    if (isEven && !batch.Source)
        return DrawEvenTriangle(target, corners, batch, rows, damage, firstRow, count, widePixels);
    const Plane<Channels> tint(corners, area, ToChannels(a.Tint), ToChannels(b.Tint), ToChannels(c.Tint));
    const bool isTintedDownwards =
        std::ranges::all_of(std::array{0, 1, 2, 3}, [&](int channel) { return tint.PerX[channel] == 0; });
    if (!batch.Source)
        return DrawShadedTriangle(target, corners, batch, rows, damage, firstRow, tint, isTintedDownwards, count,
                                  widePixels);
    const Plane<float> u(corners, area, a.U, b.U, c.U), v(corners, area, a.V, b.V, c.V);
    if (u.PerY == 0 && v.PerX == 0 && isTintedDownwards)
        return DrawUprightTriangle(target, corners, batch, rows, damage, firstRow, u, v, tint, count, widePixels);
    const Texels source(batch.Source->Pixels());
    ForEachSpan(corners, batch.Clip, rows, damage, firstRow, widePixels, [&](int row, float y, int first, int end) {
        if (first >= end)
            return;
        count.TexturedPixels += end - first;
        const TurnedRow span{.Source = source,
                             .U = u,
                             .V = v,
                             .Tints = tint,
                             .IsEven = isEven,
                             .Dy = y - a.Y,
                             .Left = a.X,
                             .Mode = batch.Blend,
                             .Pixels = &target.At(first, row),
                             .First = first,
                             .Count = end - first};
        count.ClearTexels += widePixels ? PaintTurnedRowInPairs(span) : PaintRow<TurnedRow, PaintTurnedPixel>(span);
    });
}

constexpr Pixel Black{0, 0, 0, 255};

// The painter's rows go back to black before they are painted again: where only the damage is painted, its pieces of
// them, else the whole rows, by the painter that paints them rather than by one thread before all the others.
void ClearShare(Bitmap& frame, const RowShare& rows, const FrameDamage& damage, PaintCount& count) {
    for (int row = rows.FirstAtOrAfter(0); row < frame.Height(); row = rows.FirstAtOrAfter(row + 1)) {
        if (damage.IsWhole) {
            FillPixels(&frame.At(0, row), frame.Width(), Black);
            continue;
        }
        for (const auto& [first, end] : damage.Runs[static_cast<std::size_t>(row / FrameDamage::TileSize)]) {
            count.RepaintedPixels += end - first;
            FillPixels(&frame.At(first, row), end - first, Black);
        }
    }
}

// Whether a batch is left out of the painting altogether: `boxes` holds what each batch may paint, where only the
// damage is painted.
bool SkipsBatch(const DrawList::Batch& batch, std::size_t index, const FrameDamage& damage,
                std::span<const DrawList::PixelRect> boxes) {
    // Only a window lets pixels go, and it draws on the graphics card.
    return (batch.Source && !batch.Source->HasPixels()) || (!boxes.empty() && damage.Misses(boxes[index]));
}

// Which shares of rows each triangle of a frame reaches, one bit a share, and the same for each batch as a whole, so
// that a painter walks past what lies wholly in the others' rows without reading a corner. Worked out once a frame.
struct ShareMarks {
    static constexpr int MostShares = 64;
    std::vector<std::uint64_t> Triangles;
    std::vector<std::uint64_t> Batches;

    void Mark(const DrawList& list, int shares, const FrameDamage& damage, std::span<const DrawList::PixelRect> boxes) {
        const auto vertices = list.Vertices();
        const auto batches = list.Batches();
        const std::uint64_t all = shares == MostShares ? ~std::uint64_t{0} : (std::uint64_t{1} << shares) - 1;
        Triangles.clear();
        Batches.assign(batches.size(), 0);
        for (std::size_t index = 0; index < batches.size(); ++index) {
            const DrawList::Batch& batch = batches[index];
            const std::size_t firstTriangle = Triangles.size();
            Triangles.resize(firstTriangle + static_cast<std::size_t>(batch.IndexCount / 3), 0);
            if (SkipsBatch(batch, index, damage, boxes))
                continue;
            const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
            std::uint64_t* const marks = Triangles.data() + firstTriangle;
            std::uint64_t reached = 0;
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const auto [top, bottom] =
                    std::minmax({vertices[indices[i]].Y, vertices[indices[i + 1]].Y, vertices[indices[i + 2]].Y});
                const int first = FirstPixel(top, batch.Clip.Top, batch.Clip.Bottom);
                const int end = FirstPixel(bottom, batch.Clip.Top, batch.Clip.Bottom);
                if (first >= end)
                    continue;
                const int firstBand = first / RowShare::BandRows, lastBand = (end - 1) / RowShare::BandRows;
                std::uint64_t mark = all;
                if (lastBand - firstBand + 1 < shares) {
                    mark = 0;
                    for (int band = firstBand; band <= lastBand; ++band)
                        mark |= std::uint64_t{1} << (band % shares);
                }
                marks[i / 3] = mark;
                reached |= mark;
            }
            Batches[index] = reached;
        }
    }
};

// What a painter is to paint into a frame it keeps. `Marks`, where given, tells which triangles reach its rows at all.
struct Keeping {
    std::span<const DrawList::PixelRect> Boxes;
    const ShareMarks* Marks = nullptr;
};

// Without `kept` the frame is new, and black already.
void DrawShare(const DrawList& list, Bitmap& frame, const RowShare& rows, const FrameDamage& damage, PaintCount& count,
               const std::optional<Keeping>& kept, bool widePixels) {
    if (kept)
        ClearShare(frame, rows, damage, count);
    const std::span<const DrawList::PixelRect> boxes = kept ? kept->Boxes : std::span<const DrawList::PixelRect>{};
    const ShareMarks* const marks = kept ? kept->Marks : nullptr;
    const auto vertices = list.Vertices();
    const auto batches = list.Batches();
    const std::uint64_t share = marks ? std::uint64_t{1} << rows.Share : 0;
    std::size_t firstTriangle = 0;
    for (std::size_t index = 0; index < batches.size(); ++index) {
        const DrawList::Batch& batch = batches[index];
        const std::size_t batchTriangles = static_cast<std::size_t>(batch.IndexCount / 3);
        firstTriangle += batchTriangles;
        if (marks ? (marks->Batches[index] & share) == 0 : SkipsBatch(batch, index, damage, boxes))
            continue;
        const auto indices = list.Indices().subspan(batch.FirstIndex, batch.IndexCount);
        const std::uint64_t* const triangleMarks =
            marks ? marks->Triangles.data() + (firstTriangle - batchTriangles) : nullptr;
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            if (triangleMarks && (triangleMarks[i / 3] & share) == 0)
                continue;
            const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
            // A painter skips the triangles that lie wholly in the others' rows before it works anything out.
            const auto [top, bottom] = std::minmax({a.Y, b.Y, c.Y});
            const int firstRow = rows.FirstAtOrAfter(FirstPixel(top, batch.Clip.Top, batch.Clip.Bottom));
            if (firstRow < FirstPixel(bottom, batch.Clip.Top, batch.Clip.Bottom))
                DrawTriangle(frame, {a, b, c}, batch, rows, damage, firstRow, count, widePixels);
        }
    }
}

Bitmap BlankFrame(const DrawList& list) {
    return Bitmap(list.Output().OutputWidth, list.Output().OutputHeight, Black);
}

}  // namespace

Bitmap Rasterize(const DrawList& list, PixelLoops loops) {
    Bitmap frame = BlankFrame(list);
    PaintCount count;
    DrawShare(list, frame, {}, {}, count, std::nullopt, loops == PixelLoops::Fastest && PairsPixels());
    return frame;
}

Bitmap Rasterize(const DrawList& list) {
    return Rasterize(list, PixelLoops::Fastest);
}

PaintCount& PaintCount::operator+=(const PaintCount& other) {
    Triangles += other.Triangles;
    RepaintedPixels += other.RepaintedPixels;
    PlainPixels += other.PlainPixels;
    TexturedPixels += other.TexturedPixels;
    ClearTexels += other.ClearTexels;
    return *this;
}

// Every painter waits at `Start` for a frame, draws its share and meets the others at `Finish`.
struct ParallelRasterizer::Crew {
    explicit Crew(int painters) : Start(painters), Finish(painters) {}

    std::barrier<> Start;
    std::barrier<> Finish;
    const DrawList* List = nullptr;
    const FrameDamage* Damage = nullptr;
    const std::vector<DrawList::PixelRect>* Boxes = nullptr;
    Bitmap* Frame = nullptr;
    // The shares of rows are taken in turn by whichever painter is free, so that one the system holds back leaves
    // its work to the others.
    int Shares = 1;
    std::atomic<int> NextShare = 0;
    // Null where there are more shares than marks have bits.
    const ShareMarks* Marks = nullptr;
    ShareMarks OwnMarks;
    // Each painter's own, so that none waits for another to count.
    std::vector<PaintCount> Counts;
    bool IsLeaving = false;
    std::vector<std::thread> Helpers;

    void Paint(int painter) {
        PaintCount& count = Counts[static_cast<std::size_t>(painter)] = {};
        for (int share = 0; (share = NextShare.fetch_add(1, std::memory_order_relaxed)) < Shares;)
            DrawShare(*List, *Frame, {.Share = share, .Shares = Shares}, *Damage, count,
                      Keeping{.Boxes = *Boxes, .Marks = Marks}, PairsPixels());
    }

    void Help(int painter) {
        for (;;) {
            Start.arrive_and_wait();
            if (IsLeaving)
                return;
            Paint(painter);
            Finish.arrive_and_wait();
        }
    }
};

ParallelRasterizer::ParallelRasterizer(int painters)
    : _painters(std::max(painters, 1)), _memory(std::make_unique<FrameMemory>()) {
    if (_painters == 1)
        return;
    _crew = std::make_unique<Crew>(_painters);
    _crew->Frame = &_frame;
    _crew->Shares = _painters * SharesPerPainter;
    _crew->Counts.resize(static_cast<std::size_t>(_painters));
    for (int painter = 1; painter < _painters; ++painter)
        _crew->Helpers.emplace_back([this, painter] { _crew->Help(painter); });
}

ParallelRasterizer::~ParallelRasterizer() {
    if (!_crew)
        return;
    _crew->IsLeaving = true;
    _crew->Start.arrive_and_wait();
    for (std::thread& helper : _crew->Helpers)
        helper.join();
}

const Bitmap& ParallelRasterizer::Draw(const DrawList& list) {
    const FrameDamage& damage = _memory->Compare(list);
    const Viewport& output = list.Output();
    if (_frame.Width() != output.OutputWidth || _frame.Height() != output.OutputHeight)
        _frame = Bitmap(output.OutputWidth, output.OutputHeight);
    _painted = {.Triangles = static_cast<int>(list.Indices().size() / 3),
                .RepaintedPixels = damage.IsWhole ? std::int64_t{_frame.Width()} * _frame.Height() : 0};
    // Waking the other painters costs more than a small piece of the frame.
    constexpr int TileArea = FrameDamage::TileSize * FrameDamage::TileSize;
    const bool isSmall =
        !damage.IsWhole && damage.DamagedTiles * TileArea <= _frame.Width() * _frame.Height() / SmallDamageParts;
    if (!_crew || isSmall) {
        DrawShare(list, _frame, {}, damage, _painted, Keeping{.Boxes = _memory->BatchBoxes()}, PairsPixels());
        return _frame;
    }
    _crew->List = &list;
    _crew->Damage = &damage;
    _crew->Boxes = &_memory->BatchBoxes();
    _crew->NextShare = 0;
    if (_crew->Shares <= ShareMarks::MostShares) {
        _crew->OwnMarks.Mark(list, _crew->Shares, damage, *_crew->Boxes);
        _crew->Marks = &_crew->OwnMarks;
    }
    _crew->Start.arrive_and_wait();
    _crew->Paint(0);
    _crew->Finish.arrive_and_wait();
    for (const PaintCount& count : _crew->Counts)
        _painted += count;
    return _frame;
}

}  // namespace Engine
