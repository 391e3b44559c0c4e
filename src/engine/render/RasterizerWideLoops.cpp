// The rasteriser's loops for processors with AVX2: plain colour of one tint eight pixels at a time, shaded colour and
// pictures two pixels at a time, and where eight rows of a triangle begin and end. They take the same float steps in
// the same order as the one-pixel loops, lane by lane, and round as they round, so every byte is the same.
#include "engine/render/RasterizerPixels.h"

#ifdef VEXEL_WIDE_PIXEL_LOOPS
#include <immintrin.h>

#include <cstring>

namespace Engine::Raster {
namespace {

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

// `Blend` of one colour over eight pixels at a time, a channel of each to a lane, in the one blend mode.
template <BlendMode Mode>
struct EvenBlend {
    __m256 Alpha, Half;
    __m256 Red, Green, Blue;
    // Each pixel's channel to the low byte of its lane, the rest zero; and the packed channels back into pixels.
    __m256i PickRed, PickGreen, PickBlue, Interleave, Opaque;

    [[gnu::target("avx2"), gnu::always_inline]] inline explicit EvenBlend(Channels color)
        : Alpha(_mm256_set1_ps(color[3] / 255)),
          Half(_mm256_set1_ps(0.5f)),
          Red(_mm256_set1_ps(color[0])),
          Green(_mm256_set1_ps(color[1])),
          Blue(_mm256_set1_ps(color[2])),
          PickRed(PickOf(0)),
          PickGreen(PickOf(1)),
          PickBlue(PickOf(2)),
          Interleave(_mm256_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 0, 4, 8, 12, 1, 5, 9, 13, 2,
                                      6, 10, 14, 3, 7, 11, 15)),
          Opaque(_mm256_set1_epi32(0xff)) {}

    [[gnu::target("avx2"), gnu::always_inline]] static inline __m256i PickOf(char channel) {
        constexpr char None = static_cast<char>(0x80);
        return _mm256_setr_epi8(channel, None, None, None, static_cast<char>(4 + channel), None, None, None,
                                static_cast<char>(8 + channel), None, None, None, static_cast<char>(12 + channel), None,
                                None, None, channel, None, None, None, static_cast<char>(4 + channel), None, None, None,
                                static_cast<char>(8 + channel), None, None, None, static_cast<char>(12 + channel), None,
                                None, None);
    }

    // One channel of the eight pixels blended, rounded and truncated to whole numbers.
    [[gnu::target("avx2"), gnu::always_inline]] inline __m256i Channel(__m256i below, __m256i pick,
                                                                       __m256 color) const {
        const __m256 value = _mm256_cvtepi32_ps(_mm256_shuffle_epi8(below, pick));
        const __m256 blended = Mode == BlendMode::Normal
                                   ? _mm256_add_ps(value, _mm256_mul_ps(_mm256_sub_ps(color, value), Alpha))
                                   : _mm256_add_ps(value, _mm256_mul_ps(color, Alpha));
        return _mm256_cvttps_epi32(_mm256_add_ps(blended, Half));
    }

    [[gnu::target("avx2"), gnu::always_inline]] inline __m256i Over(__m256i below) const {
        // Saturated to 0 and 255 as they are packed into bytes, as `Blend` does, four pixels' channels apart in each
        // half, then put back pixel by pixel.
        const __m256i redsAndGreens =
            _mm256_packs_epi32(Channel(below, PickRed, Red), Channel(below, PickGreen, Green));
        const __m256i bluesAndAlphas = _mm256_packs_epi32(Channel(below, PickBlue, Blue), Opaque);
        return _mm256_shuffle_epi8(_mm256_packus_epi16(redsAndGreens, bluesAndAlphas), Interleave);
    }
};

template <BlendMode Mode>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendEvenlyIn(Pixel* pixels, std::ptrdiff_t count,
                                                                      Channels color) {
    const EvenBlend<Mode> blend(color);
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

}  // namespace

bool PairsPixels() {
    static const bool pairs = __builtin_cpu_supports("avx2");
    return pairs;
}

// Plain colour of one tint blended over a row eight pixels at a time, in the steps of `Blend`; the last few pixels
// through a mask.
[[gnu::target("avx2")]] void BlendEvenly(Pixel* pixels, std::ptrdiff_t count, Channels color, BlendMode mode) {
    if (mode == BlendMode::Normal)
        BlendEvenlyIn<BlendMode::Normal>(pixels, count, color);
    else
        BlendEvenlyIn<BlendMode::Additive>(pixels, count, color);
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

}  // namespace Engine::Raster
#endif
