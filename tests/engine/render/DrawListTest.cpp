#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"

namespace Engine {
namespace {

constexpr Rect WholeCanvas{-CanvasWidth / 2, -CanvasHeight / 2, CanvasWidth, CanvasHeight};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Navy = Color::FromHex(0x1b1440);
constexpr Rect PopupPanel{-480, -860, 960, 1720};

// The triangles of a rounded box as a widget that stood still keeps them, to be added again.
std::shared_ptr<const DrawList::Recording> Recorded(const Rect& box, float radius, Color bottom = Red) {
    DrawList recorder({540, 960});
    recorder.AddRoundedRect(box, radius, Red, bottom);
    return std::make_shared<const DrawList::Recording>(
        DrawList::Recording{{recorder.Vertices().begin(), recorder.Vertices().end()},
                            {recorder.Indices().begin(), recorder.Indices().end()}});
}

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
        // Across the canvas's left edge, which a panel that leaves any of it uncovered does not hide.
        list.AddRoundedRect({-600, -200, 400, 300}, 40, Red, Red);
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

// A popup's panel over most of the page hides the page's widgets under it: the triangles that lie wholly inside the
// panel's solid part, a pixel to spare, are left out, and the frame comes out byte for byte as it did with them.
// Whatever shows at the panel's edges or rounded corners, through a see-through panel, over the panel, or under a small
// or turned one stays in the list.
TEST(DrawListTest, AnOpaquePanelOverMostOfTheCanvasLeavesOutWhatLiesWhollyUnderIt) {
    constexpr Color Green{0, 1, 0, 1};
    const struct {
        const char* What;
        Rect Under;
        Rect Panel = PopupPanel;
        Color PanelColor = Navy;
        float Turn = 0;
        bool IsOver = false;
        bool IsLeftOut = false;
    } cases[] = {
        {.What = "a button wholly under the panel", .Under = {-300, -200, 400, 300}, .IsLeftOut = true},
        {.What = "the hidden part of a button across the panel's edge",
         .Under = {300, -200, 400, 300},
         .IsLeftOut = true},
        {.What = "a button in the panel's rounded corner", .Under = {-478, 820, 20, 20}},
        {.What = "a button under a see-through panel",
         .Under = {-300, -200, 400, 300},
         .PanelColor = Navy.WithAlpha(0.95f)},
        {.What = "a button under a small panel", .Under = {-100, -100, 200, 200}, .Panel = {-300, -300, 600, 600}},
        {.What = "a button under a turned panel", .Under = {-100, -100, 200, 200}, .Turn = 2},
        {.What = "a button over the panel", .Under = {-300, -200, 400, 300}, .IsOver = true},
    };
    for (const auto& c : cases) {
        // The same frame without leaving anything out: an opacity a hair under 1 gives the same bytes.
        const auto draw = [&](float opacity) {
            DrawList list({540, 960});
            const auto button = [&] {
                list.SetOpacity(1);
                list.AddRoundedRect(c.Under, 24, Red, Green);
            };
            list.AddRoundedRect({-500, -500, 1000, 400}, 10, Green, Green);
            if (!c.IsOver)
                button();
            list.SetTransform(Transform2D::From({}, c.Turn, {1, 1}));
            list.SetOpacity(opacity);
            list.AddRoundedRect(c.Panel, 40, c.PanelColor, c.PanelColor);
            list.SetTransform({});
            if (c.IsOver)
                button();
            return list;
        };
        const DrawList list = draw(1), whole = draw(0.999f);
        EXPECT_EQ(list.Indices().size() < whole.Indices().size(), c.IsLeftOut) << c.What;
        EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), Rasterize(whole).Pixels())) << c.What;
    }
}

// Whether each recording the list notes lies in it as it was, which the comparison with the frame before trusts.
bool HoldsItsReplaysAsTheyWere(const DrawList& list) {
    for (const DrawList::Replay& replay : list.Replays()) {
        const DrawList::Recording& recording = *replay.From;
        const auto vertices =
            list.Vertices().subspan(static_cast<std::size_t>(replay.FirstVertex), recording.Vertices.size());
        if (std::memcmp(vertices.data(), recording.Vertices.data(), vertices.size_bytes()) != 0)
            return false;
        const auto indices =
            list.Indices().subspan(static_cast<std::size_t>(replay.FirstIndex), recording.Indices.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            if (indices[i] != replay.FirstVertex + recording.Indices[i])
                return false;
    }
    return true;
}

// A list knows where it added each recording as it was, while it stays so: a panel that leaves out the triangles
// it hides takes a recording wholly under it out, and one that it cuts, as neither is added as it was any more; the
// others are followed to where their triangles went.
TEST(DrawListTest, ARecordingIsKnownWhereTheListHoldsItAsItWas) {
    const auto record = [](const Rect& box) { return Recorded(box, 24, Navy); };
    const auto outside = record({-530, 880, 100, 60}), under = record({-300, -200, 400, 300}),
               across = record({300, -200, 400, 300}), over = record({-100, -100, 200, 200});
    DrawList list({540, 960});
    list.AddRecorded(outside);
    list.AddRoundedRect({-500, -500, 1000, 400}, 10, Red, Red);
    list.AddRecorded(under);
    list.AddRecorded(across);
    list.AddRecorded(outside);
    list.AddRoundedRect(PopupPanel, 40, Navy, Navy);
    list.AddRecorded(over);

    std::vector<const DrawList::Recording*> known;
    for (const DrawList::Replay& replay : list.Replays())
        known.push_back(replay.From.get());
    EXPECT_TRUE(HoldsItsReplaysAsTheyWere(list));
    EXPECT_EQ(known, (std::vector<const DrawList::Recording*>{outside.get(), outside.get(), over.get()}));
}

// What a frame shows, as a window draws it: a page of boxes, then the popups' backdrops and panels over it.
struct Scene {
    std::vector<Rect> Page;
    std::vector<Rect> Panels;
    bool HasBackdrop = false;
    // Over everything, as a popup's own buttons are.
    Rect Button{-200, -700, 400, 120};
};

// The triangles of a list, corner by corner, which batches may split differently and still paint alike.
std::vector<std::array<std::uint8_t, sizeof(DrawList::Vertex)>> Corners(const DrawList& list) {
    std::vector<std::array<std::uint8_t, sizeof(DrawList::Vertex)>> corners;
    for (const int index : list.Indices()) {
        auto& bytes = corners.emplace_back();
        std::memcpy(bytes.data(), &list.Vertices()[static_cast<std::size_t>(index)], bytes.size());
    }
    return corners;
}

void Draw(DrawList& list, const Scene& scene, const std::vector<std::shared_ptr<const DrawList::Recording>>& kept) {
    constexpr Color Green{0, 1, 0, 1};
    for (const Rect& box : scene.Page)
        list.AddRoundedRect(box, 24, Red, Green);
    // Widgets that stood still add the triangles they kept.
    for (const auto& recording : kept)
        list.AddRecorded(recording);
    if (scene.HasBackdrop)
        list.AddRoundedRect(WholeCanvas, 0, Navy, Navy);
    for (const Rect& panel : scene.Panels) {
        list.AddRoundedRect(panel.Expanded(24), 64, Navy.WithAlpha(0.3f), Navy.WithAlpha(0.3f));
        list.AddRoundedRect(panel, 40, Navy, Navy);
    }
    list.AddRoundedRect(scene.Button, 30, Green, Green);
}

// A window's list leaves out at once what the frame before's panels and backdrops hid, instead of adding it and
// leaving it out later. Whatever comes next, a panel gone, shrunk, moved or joined by another, a backdrop gone, the
// page moving from under a panel, the frame comes out, where the list asks to be drawn again, as a fresh list draws it.
TEST(DrawListTest, AListThatForeseesWhatItsPanelsHideDrawsEachFrameAsAFreshListWould) {
    const std::vector<Rect> page{
        {-300, -200, 400, 300}, {300, -200, 400, 300}, {-400, 500, 300, 200}, {-520, -940, 1040, 140}};
    constexpr Rect Small{-400, -600, 800, 1200};
    const Scene popup{.Page = page, .Panels = {PopupPanel}};
    // Side by side, with a box across both, whose triangles across the gap neither of them hides.
    const Scene halves{.Page = {{-200, -200, 400, 300}}, .Panels = {{-520, -900, 510, 1800}, {10, -900, 510, 1800}}};
    // The last, larger one hides the edge of a box that reaches out of the others.
    Scene many{.Page = {{380, -200, 400, 300}}};
    many.Panels.assign(DrawList::MostCutHidings + 1, Small);
    many.Panels.back() = PopupPanel;
    const struct {
        const char* What;
        Scene Before;
        Scene Now;
        bool IsDrawnAgain;
    } cases[] = {
        {"the same popup", popup, popup, false},
        {"the popup closed", popup, {.Page = page}, true},
        {"the panel shrunk", popup, {.Page = page, .Panels = {Small}}, true},
        {"the panel grown", {.Page = page, .Panels = {Small}}, popup, false},
        {"the panel moved aside", popup, {.Page = page, .Panels = {PopupPanel.Moved({400, 0})}}, true},
        {"a smaller panel over it", popup, {.Page = page, .Panels = {PopupPanel, Small}}, false},
        {"a smaller panel opened first", popup, {.Page = page, .Panels = {Small, PopupPanel}}, true},
        {"the page moved from under it",
         popup,
         {.Page = {{-300, -200, 400, 300}, {600, -200, 400, 300}, {-400, 500, 300, 200}}, .Panels = {PopupPanel}},
         false},
        {"a backdrop over all", {.Page = page, .HasBackdrop = true}, {.Page = page, .HasBackdrop = true}, false},
        {"the backdrop gone", {.Page = page, .HasBackdrop = true}, {.Page = page}, true},
        {"the backdrop become a panel", {.Page = page, .HasBackdrop = true}, popup, true},
        {"a box across two panels", halves, halves, false},
        {"more panels than are foreseen triangle by triangle", many, many, false},
    };
    // The triangles that still widgets keep and add again: one under the panel, and a pill across its edge and the
    // smaller one's, which each hide a different part of its rounded end.
    const std::vector kept{Recorded({-100, 100, 200, 200}, 16), Recorded({340, 300, 400, 200}, 100)};
    for (const auto& c : cases) {
        DrawList list({540, 960});
        list.ForeseesHiding = true;
        // Three times, so that the last frame foresees what the two before it hid in the same place.
        for (int frame = 0; frame < 3; ++frame) {
            list.Reset({540, 960});
            Draw(list, c.Before, kept);
            EXPECT_FALSE(list.NeedsRedrawing()) << c.What;
        }
        list.Reset({540, 960});
        Draw(list, c.Now, kept);
        EXPECT_EQ(list.NeedsRedrawing(), c.IsDrawnAgain) << c.What;
        if (list.NeedsRedrawing()) {
            list.StartOver();
            Draw(list, c.Now, kept);
            EXPECT_FALSE(list.NeedsRedrawing()) << c.What;
        }

        DrawList fresh({540, 960});
        Draw(fresh, c.Now, kept);
        // And again, from what the list cut of its recordings the frame before.
        for (const char* frame : {"", " again"}) {
            if (*frame) {
                list.Reset({540, 960});
                Draw(list, c.Now, kept);
                EXPECT_FALSE(list.NeedsRedrawing()) << c.What << frame;
            }
            EXPECT_TRUE(Corners(list) == Corners(fresh)) << c.What << frame;
            EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), Rasterize(fresh).Pixels())) << c.What << frame;
            EXPECT_TRUE(HoldsItsReplaysAsTheyWere(list)) << c.What << frame;
        }
    }
}

// A popup scales in past its size and settles, stands, slides aside and back, and scales out, each moment shown once
// or twice, as a script's tap shows it again: its panel comes elsewhere in every moment it moves. The list counts only
// on a panel that stood still, and so draws every frame once but the first in which a panel that stood still moves
// or goes, and each frame as a fresh list draws it.
TEST(DrawListTest, AListDrawsAPopupScalingInAndOutOrSlidingOnceAFrame) {
    const std::vector<Rect> page{{-300, -200, 400, 300}, {300, -200, 400, 300}, {-400, 500, 300, 200}};
    const auto scaled = [&](float scale, float x = 0) {
        return Scene{.Page = page,
                     .Panels = {{PopupPanel.X * scale + x, PopupPanel.Y * scale, PopupPanel.Width * scale,
                                 PopupPanel.Height * scale}}};
    };
    const struct {
        Scene Shown;
        bool IsDrawnAgain = false;
    } moments[] = {
        {scaled(0.3f)},        {scaled(0.55f)},  {scaled(0.8f)},   {scaled(1.05f)},  // in, past its size
        {scaled(1.03f)},       {scaled(1.01f)},  {scaled(1)},                        // settling
        {scaled(1)},           {scaled(1)},                                          // standing
        {scaled(1, 60), true}, {scaled(1, 120)}, {scaled(1, 60)},                    // aside and back
        {scaled(1)},           {scaled(1)},      {scaled(1)},      {scaled(0.98f), true},
        {scaled(0.85f)},       {scaled(0.49f)},  {{.Page = page}}, {{.Page = page}},  // out
    };
    const std::vector kept{Recorded({-100, 100, 200, 200}, 16), Recorded({340, 300, 200, 200}, 16)};
    for (const int showings : {1, 2}) {
        DrawList list({540, 960});
        list.ForeseesHiding = true;
        for (std::size_t moment = 0; moment < std::size(moments); ++moment) {
            for (int shown = 0; shown < showings; ++shown) {
                const Scene& scene = moments[moment].Shown;
                list.Reset({540, 960});
                Draw(list, scene, kept);
                EXPECT_EQ(list.NeedsRedrawing(), moments[moment].IsDrawnAgain && shown == 0)
                    << "moment " << moment << " shown " << showings;
                if (list.NeedsRedrawing()) {
                    list.StartOver();
                    Draw(list, scene, kept);
                }
                DrawList fresh({540, 960});
                Draw(fresh, scene, kept);
                EXPECT_TRUE(Corners(list) == Corners(fresh)) << "moment " << moment;
                EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), Rasterize(fresh).Pixels())) << moment;
            }
        }
    }
}

// A window's list foresees the panels of the frame before while the panel moves by half a pixel at a time, up, down
// and aside, grows and shrinks by a pixel, over a page of boxes and kept recordings that lie on and across its edges:
// each frame, drawn again where the list asks, is the fresh list's, triangle for triangle and pixel for pixel, and
// painted from what a window keeps as well as whole.
TEST(DrawListTest, AForeseenPanelMovingByHalfAPixelDrawsEachFrameAsAFreshListWould) {
    const Viewport size{540, 960};
    // Two canvas units a pixel at this size.
    constexpr float HalfPixel = 1;
    for (const unsigned seed : {91u, 92u, 93u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        Scene scene{.Panels = {PopupPanel}};
        std::vector<std::shared_ptr<const DrawList::Recording>> kept;
        // Boxes whose edges lie on the panel's, a half pixel either side of it, and across it.
        const auto nearEdge = [&](float edge) { return edge + HalfPixel * static_cast<float>(random.Range(-3, 4)); };
        for (int i = 0; i < 16; ++i) {
            const float left = i % 2 == 0 ? nearEdge(PopupPanel.X) : random.Range(-500.0f, 300.0f);
            const float top = i % 3 == 0 ? nearEdge(PopupPanel.Y) : random.Range(-900.0f, 700.0f);
            const Rect box{left, top, random.Range(20.0f, 300.0f), random.Range(20.0f, 300.0f)};
            if (i % 4 == 3) {
                DrawList recorder(size);
                recorder.AddRoundedRect(box, 12, Red, Navy);
                kept.push_back(std::make_shared<const DrawList::Recording>(
                    DrawList::Recording{{recorder.Vertices().begin(), recorder.Vertices().end()},
                                        {recorder.Indices().begin(), recorder.Indices().end()}}));
            } else {
                scene.Page.push_back(box);
            }
        }
        DrawList list(size);
        list.ForeseesHiding = true;
        ParallelRasterizer painters(3);
        int drawnAgain = 0;
        for (int frame = 0; frame < 40; ++frame) {
            Rect& panel = scene.Panels.front();
            switch (random.Range(0, 5)) {
                case 0: panel.X += random.Range(0, 2) == 0 ? HalfPixel : -HalfPixel; break;
                case 1: panel.Y += random.Range(0, 2) == 0 ? HalfPixel : -HalfPixel; break;
                case 2: panel = panel.Expanded(random.Range(0, 2) == 0 ? HalfPixel : -HalfPixel); break;
                default: break;
            }
            list.Reset(size);
            Draw(list, scene, kept);
            if (list.NeedsRedrawing()) {
                ++drawnAgain;
                list.StartOver();
                Draw(list, scene, kept);
            }
            ASSERT_FALSE(list.NeedsRedrawing()) << "frame " << frame;
            DrawList fresh(size);
            Draw(fresh, scene, kept);
            ASSERT_TRUE(Corners(list) == Corners(fresh)) << "frame " << frame;
            const Bitmap expected = Rasterize(fresh);
            ASSERT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), expected.Pixels())) << "frame " << frame;
            ASSERT_TRUE(std::ranges::equal(painters.Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
            EXPECT_TRUE(HoldsItsReplaysAsTheyWere(list)) << "frame " << frame;
        }
        EXPECT_LT(drawnAgain, 40) << "most frames are drawn once";
    }
}

// A kept shape's indices and a mesh's go into the list moved on by where their vertices begin, whatever their count:
// the four at a time and the few left over after them, behind other shapes' indices.
TEST(DrawListTest, AKeptShapesAndAMeshsIndicesAreMovedOnByWhereTheirVerticesBegin) {
    for (const int count : {1, 2, 3, 4, 5, 7, 8, 9, 13}) {
        std::vector<int> indices(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            indices[static_cast<std::size_t>(i)] = (i * 5 + 3) % count;
        const auto recording = std::make_shared<const DrawList::Recording>(DrawList::Recording{
            std::vector<DrawList::Vertex>(static_cast<std::size_t>(count), DrawList::Vertex{10, 10, {}, 0, 0}),
            indices});
        std::vector<MeshVertex> mesh(static_cast<std::size_t>(count), MeshVertex{{0, 0}});
        DrawList list({540, 960});
        list.AddRect({-100, -100, 200, 200}, Red);
        const std::size_t before = list.Indices().size();
        const int firstVertex = static_cast<int>(list.Vertices().size());
        list.AddRecorded(recording);
        list.AddMesh({}, mesh, indices);
        const std::span<const int> added = list.Indices().subspan(before);
        ASSERT_EQ(added.size(), 2 * indices.size()) << count;
        for (std::size_t i = 0; i < indices.size(); ++i) {
            EXPECT_EQ(added[i], firstVertex + indices[i]) << count << " at " << i;
            EXPECT_EQ(added[indices.size() + i], firstVertex + count + indices[i]) << count << " at " << i;
        }
        // What came before is left as it was.
        for (std::size_t i = 0; i < before; ++i)
            EXPECT_LT(list.Indices()[i], firstVertex) << count;
        EXPECT_TRUE(HoldsItsReplaysAsTheyWere(list)) << count;
    }
}

}  // namespace
}  // namespace Engine
