#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace Engine {
namespace {

constexpr Rect WholeCanvas{-CanvasWidth / 2, -CanvasHeight / 2, CanvasWidth, CanvasHeight};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Navy = Color::FromHex(0x1b1440);

// A page that moves under a popup whose backdrop hides it must cost the popup's frame nothing: what lies under an
// opaque backdrop over the whole canvas is left out of the list, and the frame is the one the eye sees. A backdrop
// that lets anything show, or leaves a pixel uncovered (a rounded corner on the canvas too), or stands in a narrower
// clip, leaves the list as it was.
TEST(DrawListTest, AnOpaqueBackdropOverTheWholeCanvasLeavesOutWhatLiesUnderIt) {
    const struct {
        const char* What;
        Rect Backdrop;
        Color Top, Bottom;
        bool IsClipped;
        bool HidesWhatLiesUnder;
        float Radius = 0;
    } cases[] = {
        {"opaque over the whole canvas", WholeCanvas, Navy, Navy.WithAlpha(1), false, true},
        {"and reaching past it", WholeCanvas.Expanded(30), Navy, Navy, false, true},
        {"see-through at the bottom", WholeCanvas, Navy, Navy.WithAlpha(0.9f), false, false},
        {"a pixel short at the left",
         {WholeCanvas.X + 2, WholeCanvas.Y, CanvasWidth - 2, CanvasHeight},
         Navy,
         Navy,
         false,
         false},
        {"inside a scroll view's clip", WholeCanvas, Navy, Navy, true, false},
        {"with rounded corners on the canvas", WholeCanvas, Navy, Navy, false, false, 40},
        {"with rounded corners off the canvas", WholeCanvas.Expanded(40), Navy, Navy, false, true, 40},
    };
    for (const auto& c : cases) {
        DrawList list({540, 960});
        list.AddRoundedRect({-300, -200, 400, 300}, 40, Red, Red);
        if (c.IsClipped)
            list.PushClip({-400, -400, 800, 800});
        list.AddRoundedRect(c.Backdrop, c.Radius, c.Top, c.Bottom);
        if (c.IsClipped)
            list.PopClip();

        DrawList alone({540, 960});
        if (c.IsClipped)
            alone.PushClip({-400, -400, 800, 800});
        alone.AddRoundedRect(c.Backdrop, c.Radius, c.Top, c.Bottom);
        const bool isAlone = list.Vertices().size() == alone.Vertices().size();
        EXPECT_EQ(isAlone, c.HidesWhatLiesUnder) << c.What;
        if (c.HidesWhatLiesUnder) {
            EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), Rasterize(alone).Pixels())) << c.What;
        }
    }
}

}  // namespace
}  // namespace Engine
