#include <gtest/gtest.h>

#include "engine/assets/art/Painter.h"

namespace Engine::Art {
namespace {

// A square of 6 by 6 pixels in the middle of 40 by 24, one unit a pixel, with an outline 2 pixels wide.
Bitmap OutlinedSquare() {
    Painter painter(40, 24, Transform2D{});
    painter.Fill(Box({3, 3}, 0, {20, 12}), Color::White);
    painter.AddOutline(Color::Black, 2);
    return painter.ToBitmap();
}

TEST(Painter, AnOutlineReachesItsWidthOnEverySideAlike) {
    const Bitmap square = OutlinedSquare();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            EXPECT_EQ(square.At(x, y), square.At(39 - x, y)) << x << ", " << y;
            EXPECT_EQ(square.At(x, y), square.At(x, 23 - y)) << x << ", " << y;
        }
    // The square covers pixels 17 to 22 across. An outline 2 wide covers the pixel beside it wholly, the next one
    // by half (2.5 - 2), and none past the width but for the soft pixel at the square's own edge.
    EXPECT_GE(square.At(16, 12).A, 250);
    EXPECT_LT(square.At(16, 12).R, 10);
    EXPECT_NEAR(square.At(15, 12).A, 127, 3);
    EXPECT_LE(square.At(14, 12).A, 5);
    EXPECT_EQ(square.At(13, 12).A, 0);
    EXPECT_EQ(square.At(20, 12), (Pixel{255, 255, 255, 255}));
}

// A picture takes its first layer, at full opacity, as it was painted instead of laying it over a clear canvas: the
// two must come out byte for byte the same, soft edges, glows and faint colours included.
TEST(Painter, ALayerLaidWhollyOverAClearCanvasIsThatLayer) {
    Painter layer(40, 24, Transform2D{});
    layer.Fill(Box({6, 5}, 0, {14, 12}), Color{0.9f, 0.2f, 0.4f, 0.7f}, 1.5f);
    layer.Glow(Box({3, 3}, 0, {28, 10}), Color{0.1f, 0.8f, 1, 1}, 4);
    layer.AddOutline(Color::Black, 1.5f);
    const Bitmap painted = layer.ToBitmap();
    Painter canvas(40, 24, Transform2D{});
    canvas.Overlay(layer, 1);
    const Bitmap laid = canvas.ToBitmap();
    int faint = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(laid.At(x, y), painted.At(x, y)) << x << ", " << y;
            faint += painted.At(x, y).A > 0 && painted.At(x, y).A < 255;
        }
    EXPECT_GT(faint, 20) << "the layer has soft edges to compare";
}

}  // namespace
}  // namespace Engine::Art
