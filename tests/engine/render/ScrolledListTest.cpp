#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "base/Math.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

Bitmap Ring(int size, std::uint8_t green) {
    Bitmap bitmap(size, size);
    const int middle = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int distance = (x - middle) * (x - middle) + (y - middle) * (y - middle);
            if (distance < middle * middle && distance > middle * middle / 4)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 9), green, static_cast<std::uint8_t>(y * 7), 200};
        }
    return bitmap;
}

// The heap's blocks in use, as the C library counts them.
std::size_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

struct Row {
    float Height = 120;
    Color Tint;
    // Translucent rows let what lies under the list show through.
    bool IsTranslucent = false;
};

// One frame of a screen with a scrolled list: what lies under it, its rows as far as they show, and what lies over it.
struct Screen {
    float Offset = 0;
    std::vector<Row> Rows;
    bool HasPopup = false;
    float BarAt = 0;
    Color Panel = Color::FromHex(0x282840);
    Rect PanelBox{-380, -200, 760, 560};
};

constexpr Rect View{-350, -500, 700, 800};
constexpr float PixelsPerUnit = 0.5f;

void DrawRow(DrawList& list, const Row& row, const Rect& box, const Sprite& icon, const Texture& sheet) {
    const Color tint = row.IsTranslucent ? row.Tint.WithAlpha(0.55f) : row.Tint;
    list.AddRoundedRect(box.Expanded(-6), 24, tint, tint * Color{0.7f, 0.7f, 0.7f, 1});
    list.AddSprite(icon, {box.X + 20, box.Y + 17, 86, 86});
    list.AddQuad({.Source = &sheet, .Width = sheet.Width(), .Height = sheet.Height()},
                 {box.X + 130, box.Y + 30, 300.5f, 61.3f}, Color{1, 0.9f, 0.6f, 1});
    list.AddRect({box.X + 460, box.Y + 40, 90, 40}, Color{0.3f, 0.2f, 0.1f, 0.6f}, BlendMode::Additive);
    // A badge clipped to its row, so that a clip moves with the content.
    list.PushClip({box.X + 580, box.Y + 20, 60, 50});
    list.AddRoundedRect({box.X + 570, box.Y + 10, 90, 90}, 45, Color{0.9f, 0.2f, 0.2f, 1}, Color{0.6f, 0, 0, 1});
    list.PopClip();
}

DrawList Draw(const Screen& screen, const std::deque<Sprite>& icons, const Texture& sheet) {
    DrawList list(Viewport{540, 960});
    // A backdrop that changes colour from top to bottom, so that what lies under a translucent row changes as it
    // moves.
    list.AddQuad({}, {-540, -960, 1080, 1920}, Color::FromHex(0x4060a0), Color::FromHex(0x101828));
    list.AddRoundedRect(screen.PanelBox, 30, screen.Panel, screen.Panel);
    list.PushClip(View);
    list.BeginScrolled(&screen, 0, -RoundToInt(screen.Offset * PixelsPerUnit));
    float top = View.YMax();
    for (std::size_t index = 0; index < screen.Rows.size(); ++index) {
        const Row& row = screen.Rows[index];
        const Rect box{View.X, top - row.Height, View.Width, row.Height};
        top -= row.Height;
        if (list.IsVisible(box))
            DrawRow(list, row, box, icons[index % icons.size()], sheet);
    }
    list.EndScrolled();
    list.PopClip();
    // The bar that shows where the list is, and a title that overlaps its top.
    list.AddRoundedRect({View.XMax() - 12, View.YMax() - 120 - screen.BarAt, 8, 120}, 4, Color{1, 1, 1, 0.5f},
                        Color{1, 1, 1, 0.5f});
    list.AddRoundedRect({-200, View.YMax() - 40, 400, 80}, 20, Color::FromHex(0xe0a020), Color::FromHex(0xa06010));
    if (screen.HasPopup) {
        list.AddRect({-540, -960, 1080, 1920}, Color{0, 0, 0, 0.5f});
        list.AddRoundedRect({-400, -500, 800, 1000}, 40, Color::FromHex(0x3a3a60), Color::FromHex(0x2a2a48));
    }
    return list;
}

// A list that scrolls is painted as a kept frame: what only moved is taken from the frame before and shifted, and
// the rows that come into view, what lies under translucent rows and whatever changed over or under it is painted
// again. Every frame must still be, byte for byte, the whole painting: scrolled down and up, by one pixel and by
// many, by fractions that round to whole pixels, past the top as a list pulled beyond its end, with rows that
// change, come and go while it moves, a picture written over, a popup over it and the panel under it moved.
TEST(ScrolledListTest, AMovedListTakenFromTheFrameBeforeIsTheWholePainting) {
    Atlas atlas(256);
    std::deque<Sprite> icons;
    for (int kind = 0; kind < 3; ++kind)
        icons.emplace_back("Ring", atlas, SpriteLayout{}, [kind] { return Ring(30 + 6 * kind, 60 * kind); });
    const auto sheet = std::make_shared<Texture>(Ring(40, 120));
    Screen screen;
    for (int index = 0; index < 24; ++index)
        screen.Rows.push_back({.Height = 100.0f + 13 * (index % 4),
                               .Tint = Color{0.2f + 0.03f * index, 0.5f, 0.9f - 0.03f * index, 1},
                               .IsTranslucent = index % 3 == 1});

    const float offsets[] = {0,   2,   2.6f, 7,   30,  81,  80.2f, 40,  41.3f, 300, 296, 512,
                             511, 600, 597,  597, 250, 252, 120,   -20, -9.5f, -3,  0,   0};
    ParallelRasterizer one(1), four(4);
    int moved = 0;
    for (int frame = 0; frame < static_cast<int>(std::size(offsets)); ++frame) {
        screen.Offset = offsets[frame];
        screen.BarAt = offsets[frame] / 10;
        switch (frame) {
            case 6: screen.Rows[4].Tint = Color{0.9f, 0.9f, 0.1f, 1}; break;
            case 8:
                screen.Rows.insert(screen.Rows.begin() + 5, Row{.Height = 90, .Tint = Color{0.1f, 0.8f, 0.3f, 1}});
                break;
            case 10: sheet->Write(4, 4, Ring(12, 250)); break;
            case 13: screen.Rows.erase(screen.Rows.begin() + 9); break;
            case 15: screen.HasPopup = true; break;
            case 16: screen.HasPopup = false; break;
            case 19:
                screen.Panel = Color::FromHex(0x402828);
                screen.PanelBox = {-380, -350, 760, 500};
                break;
        }
        const DrawList list = Draw(screen, icons, *sheet);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &four}) {
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << " at " << offsets[frame];
        }
        moved += one.LastPaint().MovedPixels > 0;
    }
    EXPECT_GE(moved, 10) << "most moves take the list from the frame before";
}

// What lies under a scrolled list is kept painted apart, a frame's worth of pixels, while the list stays; once the
// page goes on without it, the next list is painted afresh, and the frame kept for it is let go at once.
TEST(ScrolledListTest, WhatLayUnderAListThatIsGoneIsLetGo) {
    if (HeapInUse() == 0)
        GTEST_SKIP() << "this heap does not count its blocks in use, as the sanitizers' do not";
    Atlas atlas(256);
    std::deque<Sprite> icons;
    icons.emplace_back("Ring", atlas, SpriteLayout{}, [] { return Ring(30, 60); });
    const auto sheet = std::make_shared<Texture>(Ring(40, 120));
    Screen screen;
    for (int index = 0; index < 12; ++index)
        screen.Rows.push_back({.Tint = Color{0.2f + 0.05f * index, 0.5f, 0.6f, 1}, .IsTranslucent = index % 2 == 1});
    ParallelRasterizer painters(1);
    int moved = 0;
    for (const float offset : {0.0f, 0.0f, 20.0f, 44.0f, 60.0f}) {
        screen.Offset = offset;
        painters.Draw(Draw(screen, icons, *sheet));
        moved += painters.LastPaint().MovedPixels > 0;
    }
    ASSERT_GT(moved, 0);
    // The same screen but for the list.
    DrawList without(Viewport{540, 960});
    without.AddQuad({}, {-540, -960, 1080, 1920}, Color::FromHex(0x4060a0), Color::FromHex(0x101828));
    without.AddRoundedRect(screen.PanelBox, 30, screen.Panel, screen.Panel);
    const std::size_t withList = HeapInUse();
    const Bitmap& painted = painters.Draw(without);
    EXPECT_TRUE(std::ranges::equal(painted.Pixels(), Rasterize(without).Pixels()));
    EXPECT_LT(HeapInUse() + 540 * 960 * sizeof(Pixel) * 9 / 10, withList);
}

// The content of a scrolled list is moved by exactly whole pixels, in batches of its own, and stays the same part of
// the list when a panel drawn after it leaves out what it hides.
TEST(ScrolledListTest, AScrolledPartMovesByWholePixelsInBatchesOfItsOwn) {
    const auto draw = [](int shift, bool withPanel) {
        DrawList list(Viewport{540, 960});
        list.AddRect({-100, -100, 200, 200}, Color::FromHex(0x204080));
        list.AddRect({-400, 500, 100, 100}, Color::FromHex(0x208040));
        list.BeginScrolled(&list, 0, shift);
        list.AddRect({-100.3f, 20.7f, 200, 50}, Color::FromHex(0x204080));
        list.EndScrolled();
        list.AddRect({-80, -80, 20, 20}, Color::FromHex(0x204080));
        if (withPanel)
            list.AddRoundedRect({-500, -900, 1000, 1300}, 10, Color::White, Color::White);
        return list;
    };
    const DrawList rest = draw(0, false), moved = draw(-7, false);
    ASSERT_EQ(moved.ScrolledParts().size(), 1u);
    const DrawList::ScrolledPart& part = moved.ScrolledParts()[0];
    EXPECT_EQ(part.ShiftY, -7);
    EXPECT_EQ(part.EndBatch - part.FirstBatch, 1) << "neither the rectangle before nor the one after joins it";
    EXPECT_EQ(moved.Batches().size(), 3u);
    for (int vertex = 8; vertex < 12; ++vertex) {
        EXPECT_EQ(moved.Vertices()[vertex].X, rest.Vertices()[vertex].X);
        EXPECT_EQ(moved.Vertices()[vertex].Y, rest.Vertices()[vertex].Y - 7);
    }

    // The panel hides the first rectangle and the moved one, but not the one at the top.
    const DrawList hidden = draw(-7, true);
    ASSERT_EQ(hidden.ScrolledParts().size(), 1u);
    EXPECT_EQ(hidden.ScrolledParts()[0].FirstBatch, 1);
    EXPECT_EQ(hidden.ScrolledParts()[0].EndBatch, 1);
}

}  // namespace
}  // namespace Engine
