// The rasteriser's loops for processors with AVX2: plain colour of one tint and pictures eight pixels at a time, shaded
// colour two pixels at a time, and where eight rows of a triangle begin and end. They take the same float steps in the
// same order as the one-pixel loops, lane by lane, and round as they round, so every byte is the same.
#include "engine/render/RasterizerPixels.h"

#ifdef VEXEL_WIDE_PIXEL_LOOPS
#include <immintrin.h>

#include <cstring>

namespace Engine::Raster {
namespace {

// Two pixels' channels side by side.
using PairedChannels = float __attribute__((vector_size(32)));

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
    const PairedChannels result =
        mode == BlendMode::Normal ? (alpha >= 1.0f ? color : below + (color - below) * alpha) : below + color * alpha;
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

// The channel `Shift / 8` of eight pixels, a pixel to a lane.
template <int Shift>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 ChannelOf(__m256i pixels) {
    return _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(pixels, Shift), _mm256_set1_epi32(0xff)));
}

// The four texels under each of eight pixels, and how far each pixel lies across and down from the top left one,
// with 1 less each.
struct EightTaps {
    __m256i TopLeft, TopRight, BottomLeft, BottomRight;
    __m256 Across, Rest, Down, Up;
};

// `Filter` of one channel of eight pixels, in its steps.
template <int Shift>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 FilteredChannel(const EightTaps& taps) {
    const __m256 upper = _mm256_add_ps(_mm256_mul_ps(ChannelOf<Shift>(taps.TopLeft), taps.Rest),
                                       _mm256_mul_ps(ChannelOf<Shift>(taps.TopRight), taps.Across));
    const __m256 lower = _mm256_add_ps(_mm256_mul_ps(ChannelOf<Shift>(taps.BottomLeft), taps.Rest),
                                       _mm256_mul_ps(ChannelOf<Shift>(taps.BottomRight), taps.Across));
    return _mm256_add_ps(_mm256_mul_ps(upper, taps.Up), _mm256_mul_ps(lower, taps.Down));
}

// `Blend` of one channel of eight pixels, the colour itself where it is opaque, rounded, truncated and held to 0 and
// 255 as packing into bytes with saturation holds it, and put back in its place in the pixel.
template <int Shift, BlendMode Mode>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i BlendedChannel(__m256i below, __m256 color, __m256 alpha) {
    const __m256 under = ChannelOf<Shift>(below);
    const __m256 result =
        Mode == BlendMode::Normal
            ? _mm256_blendv_ps(_mm256_add_ps(under, _mm256_mul_ps(_mm256_sub_ps(color, under), alpha)), color,
                               _mm256_cmp_ps(alpha, _mm256_set1_ps(1.0f), _CMP_GE_OQ))
            : _mm256_add_ps(under, _mm256_mul_ps(color, alpha));
    const __m256i whole = _mm256_cvttps_epi32(_mm256_add_ps(result, _mm256_set1_ps(0.5f)));
    const __m256i held = _mm256_max_epi32(_mm256_min_epi32(whole, _mm256_set1_epi32(0xff)), _mm256_setzero_si256());
    return _mm256_slli_epi32(held, Shift);
}

// A row's tint, a channel to a vector.
struct EightTints {
    __m256 Corner[4], Across[4], Down[4];

    [[gnu::target("avx2"), gnu::always_inline]] inline EightTints(const Plane<Channels>& tints, float dy) {
        const Channels down = tints.PerY * dy;
        for (std::size_t c = 0; c < 4; ++c) {
            Corner[c] = _mm256_set1_ps(tints.AtCorner[c]);
            Across[c] = _mm256_set1_ps(tints.PerX[c]);
            Down[c] = _mm256_set1_ps(down[c]);
        }
    }

    // One tint all over.
    [[gnu::target("avx2"), gnu::always_inline]] inline explicit EightTints(Channels tint) {
        for (std::size_t c = 0; c < 4; ++c)
            Corner[c] = _mm256_set1_ps(tint[c]);
    }

    // Channel `c` of the tint at eight pixels `dx` across from the triangle's first corner, `Plane::At`'s sum.
    [[gnu::target("avx2"), gnu::always_inline]] inline __m256 At(std::size_t c, __m256 dx) const {
        return _mm256_add_ps(_mm256_add_ps(Corner[c], _mm256_mul_ps(Across[c], dx)), Down[c]);
    }

    // The tint's channel `c` over their texels' as `PaintTurnedPixel` tints them.
    template <bool IsEven>
    [[gnu::target("avx2"), gnu::always_inline]] inline __m256 Over(std::size_t c, __m256 dx, __m256 texel) const {
        const __m256 tint = IsEven ? Corner[c] : At(c, dx);
        return _mm256_mul_ps(tint, _mm256_mul_ps(texel, _mm256_set1_ps(1 / 255.0f)));
    }
};

// The lefts and rights of eight pixels from their texels side by side, those of pixels 0 to 3 in `low` and of 4 to 7
// in `high`.
[[gnu::target("avx2"), gnu::always_inline]] inline void Unpaired(__m256 low, __m256 high, __m256i& left,
                                                                 __m256i& right) {
    // Each half holds the lefts and rights of pixels 0, 1, 4, 5 and 2, 3, 6, 7, in turn.
    left = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0))),
                                    _MM_SHUFFLE(3, 1, 2, 0));
    right = _mm256_permute4x64_epi64(_mm256_castps_si256(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1))),
                                     _MM_SHUFFLE(3, 1, 2, 0));
}

// The texel at each of eight indices and the one after it, two gathers of four pairs: where no index is a row's
// last texel, the top or bottom two of a pixel's four.
[[gnu::target("avx2"), gnu::always_inline]] inline void GatherSideBySide(const int* texels, __m256i at, __m256i& left,
                                                                         __m256i& right) {
    const auto* const pairs = reinterpret_cast<const long long*>(texels);
    Unpaired(_mm256_castsi256_ps(_mm256_i32gather_epi64(pairs, _mm256_castsi256_si128(at), 4)),
             _mm256_castsi256_ps(_mm256_i32gather_epi64(pairs, _mm256_extracti128_si256(at, 1), 4)), left, right);
}

// `std::clamp(at, 0, high)`, the same comparisons in the same order.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256 Held(__m256 at, __m256 high) {
    const __m256 below = _mm256_blendv_ps(at, high, _mm256_cmp_ps(high, at, _CMP_LT_OQ));
    const __m256 zero = _mm256_setzero_ps();
    return _mm256_blendv_ps(below, zero, _mm256_cmp_ps(at, zero, _CMP_LT_OQ));
}

// The texels at eight indices; past the row's end, where `rest` is less than eight, none.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Gather(const int* texels, __m256i at, __m256i inRow,
                                                                  int rest) {
    return rest >= 8 ? _mm256_i32gather_epi32(texels, at, 4)
                     : _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), texels, at, inRow, 4);
}

// Filters the taps of the eight pixels that `isSeen` holds, tints them and blends them as `Blend` does, the alpha
// first: a faint pixel is left alone, and so are the lanes past the row's end, where `rest` is less than eight.
template <BlendMode Mode, bool IsEven>
[[gnu::target("avx2"), gnu::always_inline]] inline void BlendEights(Pixel* pixels, int rest, __m256i inRow,
                                                                    __m256i isSeen, const EightTaps& taps,
                                                                    const EightTints& tints, __m256 dx) {
    const __m256 alphaColor = tints.Over<IsEven>(3, dx, FilteredChannel<24>(taps));
    const __m256 alpha = _mm256_div_ps(alphaColor, _mm256_set1_ps(255.0f));
    const __m256i paints =
        _mm256_and_si256(isSeen, _mm256_castps_si256(_mm256_cmp_ps(alpha, _mm256_set1_ps(1 / 512.0f), _CMP_NLT_UQ)));
    if (_mm256_testz_si256(paints, paints))
        return;
    int* const words = reinterpret_cast<int*>(pixels);
    const __m256i below =
        rest >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels)) : _mm256_maskload_epi32(words, inRow);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i blended = _mm256_or_si256(
        _mm256_or_si256(alphas,
                        BlendedChannel<0, Mode>(below, tints.Over<IsEven>(0, dx, FilteredChannel<0>(taps)), alpha)),
        _mm256_or_si256(BlendedChannel<8, Mode>(below, tints.Over<IsEven>(1, dx, FilteredChannel<8>(taps)), alpha),
                        BlendedChannel<16, Mode>(below, tints.Over<IsEven>(2, dx, FilteredChannel<16>(taps)), alpha)));
    const __m256i written = _mm256_blendv_epi8(below, blended, paints);
    if (rest >= 8)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels), written);
    else
        _mm256_maskstore_epi32(words, inRow, written);
}

// Which of eight pixels have only clear taps, in a lane of all ones.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ClearTaps(const EightTaps& taps) {
    const __m256i seen = _mm256_and_si256(_mm256_or_si256(_mm256_or_si256(taps.TopLeft, taps.TopRight),
                                                          _mm256_or_si256(taps.BottomLeft, taps.BottomRight)),
                                          _mm256_set1_epi32(static_cast<int>(0xff000000u)));
    return _mm256_cmpeq_epi32(seen, _mm256_setzero_si256());
}

// How many of the lanes of all ones in `lanes`.
[[gnu::target("avx2"), gnu::always_inline]] inline int LanesOf(__m256i lanes) {
    return std::popcount(static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(lanes))));
}

// `Blend` of one colour over eight pixels at a time, a channel of each to a lane, in the one blend mode.
template <BlendMode Mode>
struct EvenBlend {
    // Opaque in the normal mode: the colour replaces what lies below.
    bool Replaces;
    __m256 Alpha, Half;
    __m256 Red, Green, Blue;
    // Each pixel's channel to the low byte of its lane, the rest zero; and the packed channels back into pixels.
    __m256i PickRed, PickGreen, PickBlue, Interleave, Opaque;

    [[gnu::target("avx2"), gnu::always_inline]] inline explicit EvenBlend(Channels color)
        : Replaces(IsOpaque(color[3] / 255)),
          Alpha(_mm256_set1_ps(color[3] / 255)),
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
        const __m256 blended = Mode == BlendMode::Additive ? _mm256_add_ps(value, _mm256_mul_ps(color, Alpha))
                               : Replaces                  ? color
                                          : _mm256_add_ps(value, _mm256_mul_ps(_mm256_sub_ps(color, value), Alpha));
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

namespace {

// `ShadeInEights` in one blend mode.
template <BlendMode Mode>
[[gnu::target("avx2")]] void ShadeEights(Pixel* pixels, int count, int firstColumn, float cornerX,
                                         const EightTints& tints) {
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256 half = _mm256_set1_ps(0.5f), corner = _mm256_set1_ps(cornerX);
    for (int i = 0; i < count; i += 8) {
        const int rest = count - i;
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lanes);
        const __m256 dx = _mm256_sub_ps(
            _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(firstColumn + i), lanes)), half),
            corner);
        // `Blend`'s alpha, and its test for a faint one, which a NaN passes.
        const __m256 alpha = _mm256_div_ps(tints.At(3, dx), _mm256_set1_ps(255.0f));
        const __m256i paints =
            _mm256_and_si256(inRow, _mm256_castps_si256(_mm256_cmp_ps(alpha, _mm256_set1_ps(1 / 512.0f), _CMP_NLT_UQ)));
        if (_mm256_testz_si256(paints, paints))
            continue;
        int* const words = reinterpret_cast<int*>(pixels + i);
        const __m256i below = rest >= 8 ? _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words))
                                        : _mm256_maskload_epi32(words, inRow);
        const __m256i blended =
            _mm256_or_si256(_mm256_or_si256(alphas, BlendedChannel<0, Mode>(below, tints.At(0, dx), alpha)),
                            _mm256_or_si256(BlendedChannel<8, Mode>(below, tints.At(1, dx), alpha),
                                            BlendedChannel<16, Mode>(below, tints.At(2, dx), alpha)));
        const __m256i written = _mm256_blendv_epi8(below, blended, paints);
        if (rest >= 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(words), written);
        else
            _mm256_maskstore_epi32(words, inRow, written);
    }
}

// `PaintTurnedRowInEights` in one blend mode, tinted the same all over or not.
template <BlendMode Mode, bool IsEven>
[[gnu::target("avx2")]] std::int64_t PaintTurnedEights(const TurnedRow& span) {
    const TurnedRow row = span;
    const Texels& source = row.Source;
    const auto* const texels = reinterpret_cast<const int*>(source.First);
    const __m256 width = _mm256_set1_ps(static_cast<float>(source.Width));
    const __m256 height = _mm256_set1_ps(static_cast<float>(source.Height));
    const __m256 lastX = _mm256_set1_ps(source.Width - 1.0f), lastY = _mm256_set1_ps(source.Height - 1.0f);
    const __m256i lastColumn = _mm256_set1_epi32(source.Width - 1), lastRow = _mm256_set1_epi32(source.Height - 1);
    const __m256i stride = _mm256_set1_epi32(source.Width), one = _mm256_set1_epi32(1);
    const __m256 half = _mm256_set1_ps(0.5f), whole = _mm256_set1_ps(1.0f);
    // The planes' rows, `AtCorner + PerX * dx + PerY * dy` summed in that order.
    const __m256 uCorner = _mm256_set1_ps(row.U.AtCorner), uAcross = _mm256_set1_ps(row.U.PerX),
                 uDown = _mm256_set1_ps(row.U.PerY * row.Dy);
    const __m256 vCorner = _mm256_set1_ps(row.V.AtCorner), vAcross = _mm256_set1_ps(row.V.PerX),
                 vDown = _mm256_set1_ps(row.V.PerY * row.Dy);
    const EightTints tints(row.Tints, row.Dy);
    const __m256 left = _mm256_set1_ps(row.Left);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    std::int64_t clear = 0;
    for (int i = 0; i < row.Count; i += 8) {
        const int rest = row.Count - i;
        // The lanes past the row's end are left alone, and their texels are not read.
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lanes);
        const __m256 dx = _mm256_sub_ps(
            _mm256_add_ps(_mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(row.First + i), lanes)), half), left);
        const __m256 u = _mm256_add_ps(_mm256_add_ps(uCorner, _mm256_mul_ps(uAcross, dx)), uDown);
        const __m256 v = _mm256_add_ps(_mm256_add_ps(vCorner, _mm256_mul_ps(vAcross, dx)), vDown);
        // `TapsAt`: held to the picture, then the four texels around.
        const __m256 x = Held(_mm256_sub_ps(_mm256_mul_ps(u, width), half), lastX);
        const __m256 y = Held(_mm256_sub_ps(_mm256_mul_ps(v, height), half), lastY);
        const __m256i column = _mm256_cvttps_epi32(x), line = _mm256_cvttps_epi32(y);
        const __m256i nextColumn = _mm256_min_epi32(_mm256_add_epi32(column, one), lastColumn);
        const __m256i nextLine = _mm256_min_epi32(_mm256_add_epi32(line, one), lastRow);
        const __m256i upper = _mm256_mullo_epi32(line, stride), lower = _mm256_mullo_epi32(nextLine, stride);
        EightTaps taps;
        // A pixel's right texels are those after its left ones, but at the picture's right edge, where the texel after
        // is the next row's first or lies past the picture.
        if (rest >= 8 &&
            _mm256_testz_si256(_mm256_cmpeq_epi32(column, lastColumn), _mm256_cmpeq_epi32(column, column))) {
            GatherSideBySide(texels, _mm256_add_epi32(upper, column), taps.TopLeft, taps.TopRight);
            GatherSideBySide(texels, _mm256_add_epi32(lower, column), taps.BottomLeft, taps.BottomRight);
        } else {
            taps.TopLeft = Gather(texels, _mm256_add_epi32(upper, column), inRow, rest);
            taps.TopRight = Gather(texels, _mm256_add_epi32(upper, nextColumn), inRow, rest);
            taps.BottomLeft = Gather(texels, _mm256_add_epi32(lower, column), inRow, rest);
            taps.BottomRight = Gather(texels, _mm256_add_epi32(lower, nextColumn), inRow, rest);
        }
        const __m256i clearTaps = ClearTaps(taps);
        const __m256i isSeen = _mm256_andnot_si256(clearTaps, inRow);
        clear += LanesOf(_mm256_and_si256(clearTaps, inRow));
        if (_mm256_testz_si256(isSeen, isSeen))
            continue;
        taps.Across = _mm256_sub_ps(x, _mm256_cvtepi32_ps(column));
        taps.Down = _mm256_sub_ps(y, _mm256_cvtepi32_ps(line));
        taps.Rest = _mm256_sub_ps(whole, taps.Across);
        taps.Up = _mm256_sub_ps(whole, taps.Down);
        BlendEights<Mode, IsEven>(row.Pixels + i, rest, inRow, isSeen, taps, tints, dx);
    }
    return clear;
}

// Eight of a row's `TexelPair`s, a field to a vector and a column to a lane.
struct EightColumns {
    __m256i First, Second;
    __m256 Across, Rest;
};

static_assert(sizeof(TexelPair) == 4 * sizeof(float), "a column's four fields are loaded as one vector");

[[gnu::target("avx2"), gnu::always_inline]] inline EightColumns ColumnsFrom(const TexelPair* columns) {
    const auto* const at = reinterpret_cast<const float*>(columns);
    // Columns 0 and 4, 1 and 5, 2 and 6, 3 and 7, each half turned from fields in a column to columns in a field.
    const __m256 zero = _mm256_loadu2_m128(at + 16, at), one = _mm256_loadu2_m128(at + 20, at + 4);
    const __m256 two = _mm256_loadu2_m128(at + 24, at + 8), three = _mm256_loadu2_m128(at + 28, at + 12);
    const __m256 low01 = _mm256_unpacklo_ps(zero, one), low23 = _mm256_unpacklo_ps(two, three);
    const __m256 high01 = _mm256_unpackhi_ps(zero, one), high23 = _mm256_unpackhi_ps(two, three);
    return {.First = _mm256_castps_si256(_mm256_shuffle_ps(low01, low23, _MM_SHUFFLE(1, 0, 1, 0))),
            .Second = _mm256_castps_si256(_mm256_shuffle_ps(low01, low23, _MM_SHUFFLE(3, 2, 3, 2))),
            .Across = _mm256_shuffle_ps(high01, high23, _MM_SHUFFLE(1, 0, 1, 0)),
            .Rest = _mm256_shuffle_ps(high01, high23, _MM_SHUFFLE(3, 2, 3, 2))};
}

// The texels of one texel row under eight pixels of `columns`, the left and right of each.
[[gnu::target("avx2"), gnu::always_inline]] inline void TexelsOf(const int* texels, const TexelPair* columns,
                                                                 const EightColumns& eight, bool isRun,
                                                                 bool isSideBySide, __m256i& left, __m256i& right) {
    if (isRun) {
        // Eight columns one after another, each with the next beside it: the texels lie as the pixels do.
        const int first = columns[0].First;
        left = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first));
        right = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + first + 1));
    } else if (isSideBySide) {
        // Each pixel's two texels read as one word: on this processor that is faster than gathering them.
        const auto pair = [&](int lane) {
            long long word;
            std::memcpy(&word, texels + columns[lane].First, sizeof word);
            return word;
        };
        Unpaired(_mm256_castsi256_ps(_mm256_set_epi64x(pair(3), pair(2), pair(1), pair(0))),
                 _mm256_castsi256_ps(_mm256_set_epi64x(pair(7), pair(6), pair(5), pair(4))), left, right);
    } else {
        left = _mm256_i32gather_epi32(texels, eight.First, 4);
        right = _mm256_i32gather_epi32(texels, eight.Second, 4);
    }
}

// `PaintUprightRowInEights` in one blend mode.
template <BlendMode Mode>
[[gnu::target("avx2")]] std::int64_t PaintUprightEights(const UprightRow& span) {
    const UprightRow row = span;
    const auto* const upperTexels = reinterpret_cast<const int*>(row.Upper);
    const auto* const lowerTexels = reinterpret_cast<const int*>(row.Lower);
    const bool isOneRow = row.Upper == row.Lower;
    const EightTints tint(row.Tint);
    const __m256 down = _mm256_set1_ps(row.Down), up = _mm256_set1_ps(row.Up);
    const __m256 zero = _mm256_setzero_ps();
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), one = _mm256_set1_epi32(1);
    const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    std::int64_t clear = 0;
    for (int i = 0; i < row.Count; i += 8) {
        const int rest = row.Count - i;
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(rest), lanes);
        // Past the row's end the table of columns may end too: the last few are copied out and the rest given the
        // first one's texels, and whatever they give is neither painted nor counted.
        std::array<TexelPair, 8> last;
        if (rest < 8) {
            last.fill(row.Columns[i]);
            std::copy_n(row.Columns + i, rest, last.begin());
        }
        const TexelPair* const at = rest >= 8 ? row.Columns + i : last.data();
        const EightColumns columns = ColumnsFrom(at);
        // Where each column's second is the one after its first, as it is but at the picture's right edge, the two
        // are fetched side by side, and where the eight firsts follow one another, as a picture drawn a texel to a
        // pixel has them, loaded as they lie.
        const __m256i isNext = _mm256_cmpeq_epi32(columns.Second, _mm256_add_epi32(columns.First, one));
        const bool isSideBySide = _mm256_movemask_ps(_mm256_castsi256_ps(isNext)) == 0xff;
        const __m256i isFollowing = _mm256_cmpeq_epi32(
            columns.First, _mm256_add_epi32(_mm256_set1_epi32(_mm256_cvtsi256_si32(columns.First)), lanes));
        const bool isRun = rest >= 8 && isSideBySide && _mm256_movemask_ps(_mm256_castsi256_ps(isFollowing)) == 0xff;
        EightTaps taps;
        TexelsOf(upperTexels, at, columns, isRun, isSideBySide, taps.TopLeft, taps.TopRight);
        if (isOneRow) {
            taps.BottomLeft = taps.TopLeft;
            taps.BottomRight = taps.TopRight;
        } else {
            TexelsOf(lowerTexels, at, columns, isRun, isSideBySide, taps.BottomLeft, taps.BottomRight);
        }
        // On a texel's centre only that texel is looked at, as `PaintUprightPixel` does; the filter gives it exactly.
        const __m256i onCentre = row.Down == 0 ? _mm256_castps_si256(_mm256_cmp_ps(columns.Across, zero, _CMP_EQ_OQ))
                                               : _mm256_setzero_si256();
        const __m256i clearTopLeft = _mm256_cmpeq_epi32(_mm256_and_si256(taps.TopLeft, alphas), _mm256_setzero_si256());
        const __m256i clearTaps = _mm256_blendv_epi8(ClearTaps(taps), clearTopLeft, onCentre);
        const __m256i isSeen = _mm256_andnot_si256(clearTaps, inRow);
        clear += LanesOf(_mm256_and_si256(clearTaps, inRow));
        if (_mm256_testz_si256(isSeen, isSeen))
            continue;
        taps.Across = columns.Across;
        taps.Rest = columns.Rest;
        taps.Down = down;
        taps.Up = up;
        BlendEights<Mode, true>(row.Pixels + i, rest, inRow, isSeen, taps, tint, zero);
    }
    return clear;
}

}  // namespace

// The shaded loop's steps for eight pixels at once, a channel to a vector and a pixel to a lane: the smooth edges of
// the lobby's rounded shapes and its fades are such spans, and two pixels at a time they were a quarter of a page's
// painting.
[[gnu::target("avx2")]] void ShadeInEights(Pixel* pixels, int count, int firstColumn, float cornerX,
                                           const Plane<Channels>& tints, float dy, BlendMode mode) {
    const EightTints eight(tints, dy);
    if (mode == BlendMode::Normal)
        ShadeEights<BlendMode::Normal>(pixels, count, firstColumn, cornerX, eight);
    else
        ShadeEights<BlendMode::Additive>(pixels, count, firstColumn, cornerX, eight);
}

// The steps of `PaintUprightPixel` for eight pixels at once, a channel to a vector and a pixel to a lane, each lane
// rounded as that one rounds it. The logos drifting over the shop, the icons and a standing hero are such pictures,
// and the texel row is the same all along a row of pixels, so only the columns change from lane to lane. The
// columns are gathered by their index in a texel row, which a picture's width keeps within 32 bits.
[[gnu::target("avx2")]] std::int64_t PaintUprightRowInEights(const UprightRow& span) {
    return span.Mode == BlendMode::Normal ? PaintUprightEights<BlendMode::Normal>(span)
                                          : PaintUprightEights<BlendMode::Additive>(span);
}

// The steps of `PaintTurnedPixel` for eight pixels at once, a channel to a vector and a pixel to a lane, each lane
// rounded as that one rounds it. The turning rays behind a hero's reveal are such a picture over most of the window
// in every frame, and working out a pixel's place in the picture and its four texels one at a time was most of their
// cost.
[[gnu::target("avx2")]] std::int64_t PaintTurnedRowInEights(const TurnedRow& span) {
    // The texels are gathered by a 32-bit index.
    if (static_cast<std::int64_t>(span.Source.Width) * span.Source.Height > std::int64_t{1} << 30)
        return PaintRow<TurnedRow, PaintTurnedPixel>(span);
    if (span.Mode == BlendMode::Normal)
        return span.IsEven ? PaintTurnedEights<BlendMode::Normal, true>(span)
                           : PaintTurnedEights<BlendMode::Normal, false>(span);
    return span.IsEven ? PaintTurnedEights<BlendMode::Additive, true>(span)
                       : PaintTurnedEights<BlendMode::Additive, false>(span);
}

// A still layer's blends made again over eight pixels at once, a channel to a vector: a pixel's steps are as many as
// the rings of shadow and the glows over it, and worked out one pixel at a time they were most of the cost of a page
// whose cards lie still over a drifting backdrop. Each lane takes the steps of `Blend`, so every byte is the same.
[[gnu::target("avx2")]] void BlendInEights(std::array<Pixel, 8>& pixels, const EightBlends* steps, int count,
                                           bool adds) {
    const __m256i below = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels.data()));
    __m256 channels[3]{ChannelOf<0>(below), ChannelOf<8>(below), ChannelOf<16>(below)};
    const __m256 half = _mm256_set1_ps(0.5f);
    const __m256 sign = _mm256_set1_ps(-0.0f), one = _mm256_set1_ps(1.0f);
    for (const EightBlends* step = steps; step < steps + count; ++step) {
        const __m256 alpha = _mm256_load_ps(step->Alpha.data());
        const __m256 colors[3]{_mm256_load_ps(step->Red.data()), _mm256_load_ps(step->Green.data()),
                               _mm256_load_ps(step->Blue.data())};
        for (std::size_t c = 0; c < 3; ++c) {
            const __m256 under = channels[c];
            __m256 result =
                _mm256_blendv_ps(_mm256_add_ps(under, _mm256_mul_ps(_mm256_sub_ps(colors[c], under), alpha)), colors[c],
                                 _mm256_cmp_ps(alpha, one, _CMP_GE_OQ));
            // The lanes that add have their alpha's sign bit set, which is what the blend picks by.
            if (adds)
                result = _mm256_blendv_ps(
                    result, _mm256_add_ps(under, _mm256_mul_ps(colors[c], _mm256_andnot_ps(sign, alpha))), alpha);
            const __m256i whole = _mm256_cvttps_epi32(_mm256_add_ps(result, half));
            channels[c] = _mm256_cvtepi32_ps(
                _mm256_max_epi32(_mm256_min_epi32(whole, _mm256_set1_epi32(0xff)), _mm256_setzero_si256()));
        }
    }
    const __m256i packed = _mm256_or_si256(
        _mm256_or_si256(_mm256_set1_epi32(static_cast<int>(0xff000000u)), _mm256_cvttps_epi32(channels[0])),
        _mm256_or_si256(_mm256_slli_epi32(_mm256_cvttps_epi32(channels[1]), 8),
                        _mm256_slli_epi32(_mm256_cvttps_epi32(channels[2]), 16)));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(pixels.data()), packed);
}

}  // namespace Engine::Raster
#endif
