#include "engine/render/RasterizerPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Random.h"

namespace Engine::Raster {
namespace {

// A row or a column begins at the first pixel whose centre is at or past the edge, held to the clip: the ceil of the
// edge less half a pixel, clamped, on whole and half pixels, a hair either side of them, far past the clip both ways
// and at the clip's own ends.
TEST(RasterizerPixelsTest, TheFirstPixelPastAnEdgeIsTheCeilOfTheEdgeLessHalfAPixelHeldToTheClip) {
    const struct {
        float Edge;
        int Low, High, Expected;
    } worked[] = {
        {10.5f, 0, 100, 10},  // on pixel 10's centre
        {10.51f, 0, 100, 11},  {10.0f, 0, 100, 10},  {0.4f, 0, 100, 0},    {-3.7f, 0, 100, 0},
        {-3.7f, -10, 100, -4}, {-0.2f, -10, 100, 0}, {99.9f, 0, 100, 100}, {250.0f, 0, 100, 100},
    };
    for (const auto& c : worked)
        EXPECT_EQ(FirstPixel(c.Edge, c.Low, c.High), c.Expected) << c.Edge << " in " << c.Low << " to " << c.High;

    constexpr float Infinity = std::numeric_limits<float>::infinity();
    std::vector<float> edges{Infinity, -Infinity, 1e9f, -1e9f, 3e38f, -3e38f, 0.0f, -0.0f};
    for (int whole = -70; whole <= 70; ++whole)
        for (const float offset : {0.0f, 0.5f, -0.5f, 0.25f}) {
            const float edge = static_cast<float>(whole) + offset;
            edges.insert(edges.end(), {edge, std::nextafter(edge, Infinity), std::nextafter(edge, -Infinity),
                                       std::nextafter(std::nextafter(edge, Infinity), Infinity)});
        }
    const auto ceilHeld = [](float edge, int low, int high) {
        return static_cast<int>(std::clamp(std::ceil(edge - 0.5f), static_cast<float>(low), static_cast<float>(high)));
    };
    for (const auto& [low, high] : {std::pair{0, 0}, {0, 1}, {0, 540}, {-37, 41}, {12, 13}, {7, 60}})
        for (const float edge : edges)
            EXPECT_EQ(FirstPixel(edge, low, high), ceilHeld(edge, low, high))
                << edge << " in " << low << " to " << high;
}

// Which corner comes first decides how a triangle's colours round, so corners of the same height keep the order they
// were given in, for every order of three heights with and without ties.
TEST(RasterizerPixelsTest, CornersAreSortedFromTheTopDownKeepingThoseOfTheSameHeightInOrder) {
    for (int heights = 0; heights < 27; ++heights) {
        // Each corner's height is a digit of `heights` in threes; its X tells the corners apart.
        std::array<Vertex, 3> corners;
        for (int i = 0, place = 1; i < 3; ++i, place *= 3)
            corners[static_cast<std::size_t>(i)] = {.X = static_cast<float>(i),
                                                    .Y = static_cast<float>(heights / place % 3)};
        std::array<Vertex, 3> expected = corners;
        std::ranges::stable_sort(expected, {}, &Vertex::Y);
        SortFromTheTop(corners);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(corners[static_cast<std::size_t>(i)].X, expected[static_cast<std::size_t>(i)].X)
                << "heights " << heights << ", corner " << i;
    }
}

// A still layer makes the blends it noted again eight pixels at a time: each lane, whatever the others hold, comes out
// as its own steps blended one at a time by `Blend`, through faint and full alphas, additions past 255, pixels whose
// steps both blend and add, and lanes with fewer steps than the others or none.
TEST(RasterizerPixelsTest, BlendsMadeAgainEightPixelsAtATimeAreEachPixelsOwnBlendsInTurn) {
    Random random(7);
    const auto channel = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
    int added = 0;
    for (int round = 0; round < 3000; ++round) {
        std::array<Pixel, 8> below;
        std::array<std::vector<BlendStep>, 8> lanes;
        for (std::size_t lane = 0; lane < 8; ++lane) {
            below[lane] = {channel(), channel(), channel(), 255};
            // Up to nine steps, as six rings of a shadow, a panel and a glow lie over one another.
            for (int step = random.Range(0, 10); step > 0; --step) {
                const float alpha = random.Range(0, 4) == 0 ? random.Range(0.5f, 2.0f) : random.Range(0.5f, 255.0f);
                const bool adds = random.Range(0, 4) == 0;
                added += adds;
                lanes[lane].push_back({.Source = Channels{random.Range(0.0f, 255.0f), random.Range(0.0f, 255.0f),
                                                          random.Range(0.0f, 255.0f), alpha},
                                       .Mode = adds ? BlendMode::Additive : BlendMode::Normal});
            }
        }
        const std::size_t count = std::ranges::max(lanes, {}, &std::vector<BlendStep>::size).size();
        std::vector<EightBlends> steps(count);
        std::array<Pixel, 8> expected = below;
        bool adds = false;
        for (std::size_t lane = 0; lane < 8; ++lane)
            for (std::size_t step = 0; step < lanes[lane].size(); ++step) {
                const BlendStep& blend = lanes[lane][step];
                steps[step].Set(lane, blend);
                Blend(expected[lane], blend.Source, blend.Mode);
                adds |= blend.Mode != BlendMode::Normal;
            }
        std::array<Pixel, 8> inLanes = below, inEights = below;
        BlendLanes(inLanes, steps.data(), static_cast<int>(count));
        EXPECT_EQ(inLanes, expected) << "round " << round;
        if (!PairsPixels())
            continue;
        BlendInEights(inEights, steps.data(), static_cast<int>(count), adds);
        EXPECT_EQ(inEights, expected) << "round " << round;
    }
    EXPECT_GT(added, 1000);
}

// A row of pixels that a loop paints from a colour, to be compared over what lies below.
struct OpaqueLoop {
    std::string Name;
    bool IsWide;
    std::function<void(Pixel* pixels, int count, Channels color)> Paint;
};

// Corners of a triangle that only gives the planes their slopes.
constexpr std::array<Vertex, 3> SlopeCorners{Vertex{.X = 0, .Y = 0}, Vertex{.X = 10, .Y = 3}, Vertex{.X = 2, .Y = 12}};
constexpr float SlopeArea = 10 * 12 - 2 * 3;

std::vector<OpaqueLoop> OpaqueLoops(const Bitmap& texels) {
    const auto evenly = [](Channels color) { return Plane<Channels>(SlopeCorners, SlopeArea, color, color, color); };
    // An upright picture's columns between texel centres, and its rows a third of the way from one to the next.
    const auto upright = [&texels](Pixel* pixels, int count, Channels color, bool isWide) {
        std::vector<TexelPair> columns;
        for (int i = 0; i < count; ++i)
            columns.push_back(
                TexelsAt((static_cast<float>(i % texels.Width()) + 0.8f) / texels.Width(), texels.Width()));
        const UprightRow row{.Columns = columns.data(),
                             .Upper = &texels.At(0, 1),
                             .Lower = &texels.At(0, 2),
                             .Down = 0.37f,
                             .Up = 0.63f,
                             .Tint = color,
                             .Mode = BlendMode::Normal,
                             .Pixels = pixels,
                             .Count = count};
        isWide ? PaintUprightRowInEights(row) : PaintRow<UprightRow, PaintUprightPixel>(row);
    };
    // Tinted alike at each corner, which the loops that tint pixel by pixel work out all the same.
    const auto turned = [&texels](Pixel* pixels, int count, Channels color, bool isEven, bool isWide) {
        const TurnedRow row{.Source = Texels(texels),
                            .U = Plane<float>(SlopeCorners, SlopeArea, 0.1f, 0.8f, 0.3f),
                            .V = Plane<float>(SlopeCorners, SlopeArea, 0.2f, 0.4f, 0.9f),
                            .Tints = Plane<Channels>(SlopeCorners, SlopeArea, color, color, color),
                            .IsEven = isEven,
                            .Dy = 4.5f,
                            .Left = 0,
                            .Mode = BlendMode::Normal,
                            .Pixels = pixels,
                            .First = 1,
                            .Count = count};
        isWide ? PaintTurnedRowInEights(row) : PaintRow<TurnedRow, PaintTurnedPixel>(row);
    };
    // A still layer's steps made again: a translucent one first, then the opaque colour.
    const auto layered = [](Pixel* pixels, int count, Channels color, bool isWide) {
        std::vector<EightBlends> steps(2);
        for (std::size_t lane = 0; lane < 8; ++lane) {
            steps[0].Set(lane, {.Source = Channels{200, 30, 90, 128}, .Mode = BlendMode::Normal});
            steps[1].Set(lane, {.Source = color, .Mode = BlendMode::Normal});
        }
        for (int first = 0; first < count; first += 8) {
            std::array<Pixel, 8> eight{};
            std::copy_n(pixels + first, std::min(8, count - first), eight.begin());
            isWide ? BlendInEights(eight, steps.data(), 2, false) : BlendLanes(eight, steps.data(), 2);
            std::copy_n(eight.begin(), std::min(8, count - first), pixels + first);
        }
    };
    return {
        {"a pixel at a time", false,
         [](Pixel* pixels, int count, Channels color) {
             for (int i = 0; i < count; ++i)
                 Blend(pixels[i], color, BlendMode::Normal);
         }},
        {"an upright picture a pixel at a time", false,
         [=](Pixel* pixels, int count, Channels color) { upright(pixels, count, color, false); }},
        {"a turned picture a pixel at a time", false,
         [=](Pixel* pixels, int count, Channels color) { turned(pixels, count, color, false, false); }},
        {"a still layer's lanes", false,
         [=](Pixel* pixels, int count, Channels color) { layered(pixels, count, color, false); }},
#ifdef VEXEL_WIDE_PIXEL_LOOPS
        {"one tint eight at a time", true,
         [](Pixel* pixels, int count, Channels color) { BlendEvenly(pixels, count, color, BlendMode::Normal); }},
        {"shaded in pairs", true,
         [=](Pixel* pixels, int count, Channels color) {
             const int paired = ShadeInPairs(pixels, count, 0, 0, evenly(color), Channels{}, BlendMode::Normal);
             for (int i = paired; i < count; ++i)
                 BlendWithoutNoting(pixels[i], color, BlendMode::Normal);
         }},
        {"shaded eight at a time", true,
         [=](Pixel* pixels, int count, Channels color) {
             ShadeInEights(pixels, count, 0, 0, evenly(color), 0, BlendMode::Normal);
         }},
        {"an upright picture eight at a time", true,
         [=](Pixel* pixels, int count, Channels color) { upright(pixels, count, color, true); }},
        {"a turned picture of one tint eight at a time", true,
         [=](Pixel* pixels, int count, Channels color) { turned(pixels, count, color, true, true); }},
        {"a turned picture eight at a time", true,
         [=](Pixel* pixels, int count, Channels color) { turned(pixels, count, color, false, true); }},
        {"a still layer eight lanes at once", true,
         [=](Pixel* pixels, int count, Channels color) { layered(pixels, count, color, true); }},
#endif
    };
}

// A colour at full alpha comes out itself, rounded, whatever lies below, in every loop: below + (source - below) in
// floats misses it by a level where the colour lies a hair under a half and what lies below is much brighter, and an
// opaque face would then show something of what it covers. Over opaque texels of random colours the result is the
// same over white, black and a mix.
TEST(RasterizerPixelsTest, AnOpaqueColourComesOutItselfWhateverLiesBelowInEveryLoop) {
    Bitmap white(5, 4, Pixel{255, 255, 255, 255});
    Random random(21);
    Bitmap noisy(5, 4);
    for (Pixel& texel : noisy.Pixels())
        texel = {static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256)),
                 static_cast<std::uint8_t>(random.Range(0, 256)), 255};
    const auto underHalf = [](float whole) { return std::nextafter(whole + 0.5f, 0.0f); };
    const Channels nearHalves{underHalf(10), underHalf(37), underHalf(3), 255};
    constexpr Pixel Expected{10, 37, 3, 255};
    const std::array<Pixel, 3> belows{Pixel{255, 255, 255, 255}, Pixel{0, 0, 0, 255}, Pixel{250, 2, 255, 255}};
    // Thirteen pixels: a whole eight and five through a mask, six pairs and one over.
    constexpr int Count = 13;
    if (!PairsPixels())
        GTEST_LOG_(INFO) << "this processor runs the portable loops alone";
    for (const OpaqueLoop& loop : OpaqueLoops(white)) {
        if (loop.IsWide && !PairsPixels())
            continue;
        for (const Pixel& below : belows) {
            std::vector<Pixel> row(Count, below);
            loop.Paint(row.data(), Count, nearHalves);
            for (int i = 0; i < Count; ++i)
                EXPECT_EQ(row[static_cast<std::size_t>(i)], Expected)
                    << loop.Name << ", pixel " << i << " over " << int{below.R} << ", " << int{below.G};
        }
    }
    for (const OpaqueLoop& loop : OpaqueLoops(noisy)) {
        if (loop.IsWide && !PairsPixels())
            continue;
        for (int round = 0; round < 200; ++round) {
            const Channels tint{random.Range(0.0f, 255.0f), random.Range(0.0f, 255.0f), random.Range(0.0f, 255.0f),
                                255};
            std::vector<Pixel> overFirst(Count, belows[0]);
            loop.Paint(overFirst.data(), Count, tint);
            for (const Pixel& below : std::span(belows).subspan(1)) {
                std::vector<Pixel> row(Count, below);
                loop.Paint(row.data(), Count, tint);
                EXPECT_EQ(row, overFirst) << loop.Name << ", round " << round;
            }
        }
    }
}

}  // namespace
}  // namespace Engine::Raster
