#include "engine/render/RasterizerPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

}  // namespace
}  // namespace Engine::Raster
