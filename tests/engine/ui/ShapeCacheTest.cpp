#include <cstring>
#include <functional>
#include <tuple>

#include "engine/render/Rasterizer.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

// A button as the lobby draws one: a panel with a haloed face and a caption, under a parent that may move.
struct SampleButton {
    Widget* Parent = nullptr;
    Image* Face = nullptr;
    Label* Caption = nullptr;
};

SampleButton Build(Widget& canvas) {
    Widget& parent = canvas.AddChild<Widget>("Row");
    parent.SetSize({800, 600});
    auto& face = parent.AddChild<Image>("Face", Shape{.Top = Color::FromHex(0xff9a1f),
                                                      .Bottom = Color::FromHex(0xe0600a),
                                                      .Radius = 40,
                                                      .Border = Color::FromHex(0x5a2a00),
                                                      .BorderWidth = 6,
                                                      .Lip = Color::FromHex(0xa04000),
                                                      .LipHeight = 10,
                                                      .Gloss = 0.3f,
                                                      .Halo = Color::FromHex(0xffd060),
                                                      .HaloWidth = 24});
    face.SetSize({420, 160});
    face.SetIgnoresLayout(true);
    auto& caption = face.AddChild<Label>("Caption", "Claim");
    caption.StretchOverParent();
    return {&parent, &face, &caption};
}

struct DrawnFrame {
    std::vector<DrawList::Vertex> Vertices;
    std::vector<int> Indices;
    std::vector<std::tuple<int, int, DrawList::PixelRect>> Batches;

    bool operator==(const DrawnFrame& other) const {
        return Vertices.size() == other.Vertices.size() &&
               (Vertices.empty() ||
                std::memcmp(Vertices.data(), other.Vertices.data(), Vertices.size() * sizeof(DrawList::Vertex)) == 0) &&
               Indices == other.Indices && Batches == other.Batches;
    }
};

class ShapeCacheTest : public UIFixture {
protected:
    // Also painted on a kept frame, only where it differs from the frame before, which must give the same pixels.
    DrawnFrame Draw() {
        DrawList list(Viewport{540, 960});
        _ui.Draw(list);
        DrawnFrame frame{{list.Vertices().begin(), list.Vertices().end()},
                         {list.Indices().begin(), list.Indices().end()}};
        for (const DrawList::Batch& batch : list.Batches())
            frame.Batches.emplace_back(batch.FirstIndex, batch.IndexCount, batch.Clip);
        _lastPicture = Rasterize(list);
        _wasKeptFramePainted = std::ranges::equal(_painters.Draw(list).Pixels(), _lastPicture.Pixels());
        _lastReplays = list.Replays().size();
        return frame;
    }

    Bitmap _lastPicture;
    ParallelRasterizer _painters{1};
    bool _wasKeptFramePainted = false;
    std::size_t _lastReplays = 0;
};

// A widget that stands still is drawn from its kept triangles, which are the ones it would make afresh; one that
// changes after being kept is drawn changed, the same as a widget that was never drawn before in that state.
TEST_F(ShapeCacheTest, AWidgetThatChangesAfterBeingKeptIsDrawnChanged) {
    const struct {
        const char* What;
        std::function<void(SampleButton&)> Change;
    } cases[] = {
        {"the caption's text", [](SampleButton& b) { b.Caption->SetText("Claimed"); }},
        {"the face's colour", [](SampleButton& b) { b.Face->SetColor(Color::FromHex(0x80c0ff)); }},
        {"the face's alpha", [](SampleButton& b) { b.Face->SetAlpha(0.5f); }},
        {"the face's shape",
         [](SampleButton& b) {
             Shape shape = *b.Face->GetShape();
             shape.Halo = Color::FromHex(0x60ff60);
             b.Face->SetShape(shape);
         }},
        {"the face's position",
         [](SampleButton& b) {
             b.Face->SetAnchoredPosition({30, -12});
         }},
        {"the face's size",
         [](SampleButton& b) {
             b.Face->SetSize({380, 160});
         }},
        {"the face's scale",
         [](SampleButton& b) {
             b.Face->SetLocalScale({0.9f, 0.9f});
         }},
        {"the face hidden", [](SampleButton& b) { b.Face->SetActive(false); }},
        {"the face switched off", [](SampleButton& b) { b.Face->SetEnabled(false); }},
        {"the parent moving",
         [](SampleButton& b) {
             b.Parent->SetAnchoredPosition({-50, 200});
         }},
        {"the parent's opacity", [](SampleButton& b) { b.Parent->Opacity = 0.6f; }},
        {"the parent clipping",
         [](SampleButton& b) {
             b.Parent->SetSize({300, 600});
             b.Parent->ClipsChildren = true;
         }},
    };
    Widget& still = _canvas.AddChild<Widget>("Still");
    still.SetSize({1080, 1920});
    Widget& fresh = _canvas.AddChild<Widget>("Fresh");
    fresh.SetSize({1080, 1920});
    for (const auto& c : cases) {
        SampleButton kept = Build(still);
        fresh.SetActive(false);
        const DrawnFrame first = Draw();
        EXPECT_EQ(_lastReplays, 0u) << c.What;
        // The second frame keeps what stood still, the third draws from it: the panel and the face.
        EXPECT_TRUE(Draw() == first) << c.What;
        EXPECT_TRUE(Draw() == first) << c.What;
        EXPECT_EQ(_lastReplays, 1u) << c.What << ": the face, as the bare panel draws nothing";
        const Bitmap before = _lastPicture;

        c.Change(kept);
        const DrawnFrame changed = Draw();
        EXPECT_TRUE(_wasKeptFramePainted) << c.What;
        EXPECT_FALSE(changed == first) << c.What;
        EXPECT_FALSE(std::ranges::equal(_lastPicture.Pixels(), before.Pixels())) << c.What;
        EXPECT_TRUE(Draw() == changed) << c.What;
        EXPECT_TRUE(Draw() == changed) << c.What;
        EXPECT_TRUE(_wasKeptFramePainted) << c.What;

        // The same button built in the changed state and drawn once.
        still.SetActive(false);
        fresh.SetActive(true);
        SampleButton made = Build(fresh);
        c.Change(made);
        EXPECT_TRUE(Draw() == changed) << c.What;

        kept.Parent->Destroy();
        made.Parent->Destroy();
        still.SetActive(true);
        World::Current().Step();
    }
}

// A window's list leaves out at once what it foresees a panel hiding. A shape under the panel, whether it stood still
// before the panel came or was first drawn under it, is never kept without the triangles that were left out: once
// the panel goes, the shape shows as it does in a fresh list.
TEST_F(ShapeCacheTest, AShapeUnderAForeseenPanelShowsOnceThePanelGoes) {
    const Shape panel{.Top = Color::FromHex(0x1b1440), .Radius = 40};
    const Shape face{.Top = Color::FromHex(0xff9a1f), .Radius = 40, .Halo = Color::FromHex(0xffd060), .HaloWidth = 24};
    constexpr Rect PanelBox{-480, -860, 960, 1720}, FaceBox{-200, -100, 400, 200};
    const auto draw = [&](DrawList& list, bool hasFace, bool hasPanel, ShapeCache* faceCache, ShapeCache* panelCache) {
        if (hasFace)
            DrawShape(list, face, FaceBox, Color::White, faceCache);
        if (hasPanel)
            DrawShape(list, panel, PanelBox, Color::White, panelCache);
    };
    const struct {
        const char* What;
        std::vector<std::pair<bool, bool>> Frames;  // the face, the panel
    } cases[] = {
        {"kept before the panel came",
         {{true, false},
          {true, false},
          {true, false},
          {true, true},
          {true, true},
          {true, true},
          {true, true},
          {true, true},
          {true, false}}},
        {"first drawn under the panel",
         {{false, true}, {false, true}, {false, true}, {true, true}, {true, true}, {true, true}, {true, false}}},
    };
    for (const auto& c : cases) {
        DrawList list(Viewport{540, 960});
        list.ForeseesHiding = true;
        ShapeCache faceCache, panelCache;
        for (const auto& [hasFace, hasPanel] : c.Frames) {
            list.Reset({540, 960});
            draw(list, hasFace, hasPanel, &faceCache, &panelCache);
            if (list.NeedsRedrawing()) {
                list.StartOver();
                draw(list, hasFace, hasPanel, &faceCache, &panelCache);
            }
        }
        DrawList fresh(Viewport{540, 960});
        draw(fresh, c.Frames.back().first, c.Frames.back().second, nullptr, nullptr);
        EXPECT_EQ(list.Indices().size(), fresh.Indices().size()) << c.What;
        EXPECT_TRUE(std::ranges::equal(Rasterize(list).Pixels(), Rasterize(fresh).Pixels())) << c.What;
    }
}

}  // namespace
}  // namespace Engine
