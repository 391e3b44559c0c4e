#include <algorithm>
#include <string>

#include "base/Math.h"
#include "engine/render/Rasterizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

class ScrollDrawing : public UIFixture {
protected:
    // A panel with a list of rows over it, one of them a sideways strip of its own.
    ScrollView& AddList() {
        auto& panel = AddBox<Image>(_canvas, "Panel", {900, 1400});
        panel.SetShape(Shape{.Top = Color::FromHex(0x303058), .Bottom = Color::FromHex(0x181830), .Radius = 40});
        auto& list = AddBox<ScrollView>(panel, "List", {800, 1000});
        list.IndicatorColor = Color{1, 1, 1, 0.6f};
        for (int i = 0; i < 30; ++i) {
            auto& row = AddBox<Image>(list.Content(), "Row" + std::to_string(i), {800, 130});
            row.SetShape(Shape{.Top = Color::FromHex(i % 2 ? 0x5080c0 : 0xc08050),
                               .Bottom = Color::FromHex(0x302010),
                               .Radius = 24,
                               .Border = Color::FromHex(0xffe0a0),
                               .BorderWidth = 4,
                               .Halo = Color::FromHex(0xffd060),
                               .HaloWidth = i % 5 == 0 ? 12.0f : 0.0f});
            auto& caption = row.AddChild<Label>("Caption", "Row " + std::to_string(i));
            caption.StretchOverParent();
            if (i == 6) {
                auto& strip = row.AddChild<ScrollView>("Strip", Axis::X);
                strip.StretchOverParent(Insets(300, 0, 0, 0));
                for (int j = 0; j < 8; ++j)
                    AddBox<Image>(strip.Content(), "Tile" + std::to_string(j), {150, 110})
                        .SetShape(Shape{.Top = Color::FromHex(0x40a060), .Radius = 10});
            }
        }
        Frame.Step();
        return list;
    }

    DrawList Draw() {
        DrawList list(Viewport{540, 960});
        _ui.Draw(list);
        return list;
    }
};

// A list that is dragged and then coasts moves by fractions of a canvas unit, but is drawn moved by whole pixels
// from where it lies at rest, so that a kept frame takes what only moved from the frame before: every frame is
// still, byte for byte, the whole painting, the list's offset keeps its fractions, and most frames move pixels
// instead of painting them.
TEST_F(ScrollDrawing, ADraggedListIsDrawnAtWholePixelsAndTakenFromTheFrameBefore) {
    ScrollView& list = AddList();
    ParallelRasterizer painters(3);
    ASSERT_TRUE(std::ranges::equal(painters.Draw(Draw()).Pixels(), Rasterize(Draw()).Pixels()));

    UIProbe::Drag({0, -300}, {0, 137});
    int moved = 0, fractions = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Frame.Step();
        const DrawList drawn = Draw();
        ASSERT_FALSE(drawn.ScrolledParts().empty());
        // The canvas is drawn at half its size, and the content moves up as the offset grows.
        EXPECT_EQ(drawn.ScrolledParts()[0].ShiftY, -RoundToInt(list.Offset() * 0.5f)) << "frame " << frame;
        fractions += list.Offset() != std::round(list.Offset());
        ASSERT_TRUE(std::ranges::equal(painters.Draw(drawn).Pixels(), Rasterize(drawn).Pixels())) << "frame " << frame;
        moved += painters.LastPaint().MovedPixels > 0;
    }
    EXPECT_GT(fractions, 20);
    EXPECT_GT(moved, 20);
}

// The drawing rounds the offset, the offset keeps its fractions; a strip inside the list moves with it as one part.
TEST_F(ScrollDrawing, AListIsDrawnAtItsOffsetRoundedToWholePixels) {
    ScrollView& list = AddList();
    list.SetOffset(0);
    const DrawList drawn = Draw();
    ASSERT_EQ(drawn.ScrolledParts().size(), 1u) << "the strip inside moves with the list";
    EXPECT_EQ(drawn.ScrolledParts()[0].ShiftY, 0);

    list.SetOffset(101.3f);
    Frame.Step();
    EXPECT_FLOAT_EQ(list.Offset(), 101.3f);
    EXPECT_EQ(Draw().ScrolledParts()[0].ShiftY, -51);
}

}  // namespace
}  // namespace Engine
