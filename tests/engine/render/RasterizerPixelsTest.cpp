#include "engine/render/RasterizerPixels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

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

}  // namespace
}  // namespace Engine::Raster
