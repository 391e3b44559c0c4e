// What a frame keeps from the one before (shapes' triangles, painted tiles, a still layer, a list's moved rows) must
// never show: a page that lives through many frames is drawn, every frame, as the same page built afresh in that
// state and painted whole.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Rasterizer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

constexpr int RowCount = 14;
constexpr int FrameCount = 40;

// A lobby page in small: an opaque backdrop, a hero that walks, a list of haloed rows with captions, a pressable
// button, a ticking timer, a box that clips, and a popup whose dimmer fades in and whose panel grows over it all.
struct Page {
    Widget* Root = nullptr;
    Image* Hero = nullptr;
    ScrollView* List = nullptr;
    // A sideways strip inside one of the rows.
    ScrollView* Strip = nullptr;
    std::vector<Image*> Rows;
    std::vector<Label*> Captions;
    Button* Claim = nullptr;
    Label* Timer = nullptr;
    Widget* ClipBox = nullptr;
    Widget* Popup = nullptr;
    Image* Dimmer = nullptr;
    Image* Panel = nullptr;
    Label* PanelTitle = nullptr;
};

Shape RowShape(int row, bool isLit) {
    return Shape{.Top = Color::FromHex(isLit     ? 0x60d080
                                       : row % 2 ? 0x5080c0
                                                 : 0xc08050),
                 .Bottom = Color::FromHex(0x302010),
                 .Radius = 24,
                 .Border = Color::FromHex(0xffe0a0),
                 .BorderWidth = 4,
                 .Halo = Color::FromHex(0xffd060),
                 .HaloWidth = row % 4 == 0 ? 12.0f : 0.0f};
}

// A widget of its own size, out of its parent's layout, with its centre at `at`.
template <class T, class... Args>
T& Place(Widget& parent, std::string name, Vec2 size, Vec2 at, Args&&... args) {
    T& widget = parent.AddChild<T>(std::move(name), std::forward<Args>(args)...);
    widget.SetSize(size);
    widget.SetIgnoresLayout(true);
    widget.SetAnchoredPosition(at);
    return widget;
}

void AddList(Widget& root, Page& page) {
    auto& list = Place<ScrollView>(root, "List", {800, 900}, {0, -300});
    list.IndicatorColor = Color{1, 1, 1, 0.6f};
    for (int row = 0; row < RowCount; ++row) {
        auto& image = list.Content().AddChild<Image>("Row" + std::to_string(row), RowShape(row, false));
        image.SetSize({800, 130});
        auto& caption = image.AddChild<Label>("Caption", "Row " + std::to_string(row));
        caption.StretchOverParent();
        if (row == 6) {
            auto& strip = image.AddChild<ScrollView>("Strip", Axis::X);
            strip.StretchOverParent(Insets(300, 0, 0, 0));
            for (int tile = 0; tile < 8; ++tile)
                strip.Content()
                    .AddChild<Image>("Tile" + std::to_string(tile),
                                     Shape{.Top = Color::FromHex(0x40a060), .Radius = 10})
                    .SetSize({150, 110});
            page.Strip = &strip;
        }
        page.Rows.push_back(&image);
        page.Captions.push_back(&caption);
    }
    page.List = &list;
}

void AddPopup(Widget& root, Page& page) {
    page.Popup = &Place<Widget>(root, "Popup", {1080, 1920}, {});
    page.Dimmer = &page.Popup->AddChild<Image>("Dimmer", Shape{.Top = Color::Black});
    page.Dimmer->StretchOverParent();
    page.Panel = &Place<Image>(*page.Popup, "Panel", {900, 1200}, {},
                               Shape{.Top = Color::FromHex(0x3a3070),
                                     .Bottom = Color::FromHex(0x20184a),
                                     .Radius = 50,
                                     .Border = Color::FromHex(0xffe0a0),
                                     .BorderWidth = 6});
    page.PanelTitle = &Place<Label>(*page.Panel, "Title", {800, 120}, {0, 480}, "Season Ranking");
}

Page Build(Widget& parent) {
    Page page;
    page.Root = &Place<Image>(parent, "Page", {1080, 1920}, {},
                              Shape{.Top = Color::FromHex(0x28204a), .Bottom = Color::FromHex(0x10102a)});
    Widget& root = *page.Root;
    page.Hero = &Place<Image>(
        root, "Hero", {160, 240}, {},
        Shape{.Top = Color::FromHex(0xf0c040), .Radius = 60, .Halo = Color{1, 1, 1, 0.5f}, .HaloWidth = 20});
    AddList(root, page);
    // Under the popup's panel, but uncovered where the panel slides aside.
    Place<Image>(root, "Badge", {60, 60}, {-330, 100},
                 Shape{.Top = Color::FromHex(0xe03040), .Radius = 30, .Border = Color::White, .BorderWidth = 4});
    page.Claim = &Place<Button>(root, "Claim", {420, 160}, {-250, 600});
    page.Claim->SetShape(Shape{.Top = Color::FromHex(0xff9a1f),
                               .Bottom = Color::FromHex(0xe0600a),
                               .Radius = 40,
                               .Border = Color::FromHex(0x5a2a00),
                               .BorderWidth = 6,
                               .Gloss = 0.3f,
                               .Halo = Color::FromHex(0xffd060),
                               .HaloWidth = 24});
    page.Claim->AddChild<Label>("Caption", "Claim").StretchOverParent();
    page.Timer = &Place<Label>(root, "Timer", {300, 90}, {300, 600}, "00:00");
    page.ClipBox = &Place<Widget>(root, "ClipBox", {600, 160}, {0, 850});
    page.ClipBox->ClipsChildren = true;
    Place<Image>(*page.ClipBox, "Banner", {900, 140}, {},
                 Shape{.Top = Color::FromHex(0x9040c0), .Radius = 30, .Border = Color::White, .BorderWidth = 5});
    AddPopup(root, page);
    return page;
}

bool IsPressed(int frame) {
    return frame >= 10 && frame < 13;
}

// The page's state in a frame: what moves, scrolls, ticks, changes and opens.
void Show(Page& page, int frame) {
    const auto at = static_cast<float>(frame);
    page.Hero->SetAnchoredPosition({-300 + 7.3f * at, 400 + 20 * std::sin(at * 0.7f)});
    // Still, then scrolled by fractions of a pixel and of a row while rows change, then at rest at a fraction.
    const float offset = frame < 6 ? 0 : 37.7f * static_cast<float>(std::min(frame, 20) - 5);
    for (int row = 0; row < RowCount; ++row) {
        const bool isLit = (row == 3 && frame >= 12) || (row == 9 && frame >= 22 && frame < 26);
        page.Rows[static_cast<std::size_t>(row)]->SetShape(RowShape(row, isLit));
        std::string caption = "Row " + std::to_string(row);
        if ((row == 5 && frame >= 14) || (row == 2 && frame >= 24))
            caption += " claimed";
        page.Captions[static_cast<std::size_t>(row)]->SetText(caption);
    }
    page.List->SetOffset(offset);
    // The strip moves with the list, then on its own while the list stands.
    page.Strip->SetOffset(frame >= 8 && frame < 11 ? 23.3f * static_cast<float>(frame - 7) : frame >= 22 ? 91.7f : 0);
    page.Timer->SetText("00:0" + std::to_string(frame / 3 % 10));
    page.ClipBox->SetSize({frame < 16 ? 600.0f : 420.0f, 160});
    // The popup opens over the walking hero from frame 18, its dimmer fading in over six frames while the panel
    // grows, and shrinks and fades out again over frames 29 to 33.
    const bool isOpen = frame >= 18 && frame < 34;
    page.Popup->SetActive(isOpen);
    const float opening = std::min(std::clamp((at - 18) / 6, 0.0f, 1.0f), std::clamp((34 - at) / 5, 0.0f, 1.0f));
    page.Dimmer->SetAlpha(0.6f * opening);
    page.Panel->SetLocalScale({0.8f + 0.2f * opening, 0.8f + 0.2f * opening});
    // Between, it slides aside for two frames and back, as a page of tabs does.
    page.Panel->SetAnchoredPosition({frame == 26 || frame == 27 ? 180.0f : 0.0f, 0});
    page.PanelTitle->SetText(frame < 28 ? "Season Ranking" : "Season Rewards");
}

class KeptFrames : public UIFixture {
protected:
    DrawList Draw() {
        Frame.Step();
        DrawList list(Viewport{540, 960});
        _ui.Draw(list);
        return list;
    }

    // The same frame again, as a window draws: into one list kept from frame to frame, which foresees what the frame
    // before hid, and drawn again where the frame did not hide it.
    void DrawAsWindow(DrawList& window) {
        window.Reset(Viewport{540, 960});
        _ui.Draw(window);
        if (window.NeedsRedrawing()) {
            window.StartOver();
            _ui.Draw(window);
        }
    }

    // The page in the frame's state, built anew and painted whole.
    Bitmap Fresh(int frame, Widget& lived) {
        lived.SetActive(false);
        Widget& holder = AddBox(_canvas, "Fresh", {1080, 1920});
        Page page = Build(holder);
        Frame.Step();
        Show(page, frame);
        if (IsPressed(frame))
            page.Claim->SetColor(page.Claim->GetColor() * Color{0.78f, 0.78f, 0.78f});
        const Bitmap picture = Rasterize(Draw());
        holder.Destroy();
        Frame.Step();
        lived.SetActive(true);
        return picture;
    }
};

TEST_F(KeptFrames, APageThatLivesOnIsDrawnAsThePageBuiltAfreshInEachFrame) {
    Widget& lived = AddBox(_canvas, "Lived", {1080, 1920});
    Page page = Build(lived);
    Frame.Step();
    ParallelRasterizer one(1), four(4), windowPainters(4);
    DrawList window(Viewport{540, 960});
    window.ForeseesHiding = true;
    const Vec2 claimAt = page.Claim->CanvasRect().Center();
    for (int frame = 0; frame < FrameCount; ++frame) {
        Show(page, frame);
        if (frame == 10)
            Send(InputEventType::PointerDown, claimAt);
        else if (frame == 13)
            Send(InputEventType::PointerUp, claimAt + Vec2{2000, 0});
        const DrawList list = Draw();
        DrawAsWindow(window);
        const Bitmap expected = Fresh(frame, lived);
        ASSERT_TRUE(std::ranges::equal(windowPainters.Draw(window).Pixels(), expected.Pixels()))
            << "frame " << frame << " in the window's list";
        for (ParallelRasterizer* painters : {&one, &four}) {
            const Bitmap& painted = painters->Draw(list);
            ASSERT_TRUE(std::ranges::equal(painted.Pixels(), expected.Pixels()))
                << "frame " << frame << " with " << (painters == &one ? 1 : 4) << " painters";
        }
    }
}

}  // namespace
}  // namespace Engine
