#include "engine/ui/PaintAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

class PaintAheadTest : public UIFixture {};

// A HUD hidden until the hero lands and a speech bubble hidden until the hero speaks have their pictures painted, those
// of images and of sprite renderers alike, without a frame drawing them.
TEST_F(PaintAheadTest, PaintsThePicturesOfHiddenImagesAndRenderersWithoutDrawingThem) {
    // Painting ahead is for a window that leaves unpainted pictures out of its frames.
    DrawList window;
    window.Reset({32, 32}, Unpainted::ShowLater);

    Atlas atlas(64);
    std::atomic<int> paints = 0;
    const auto red = [&] {
        ++paints;
        return Bitmap(16, 16, Pixel{255, 0, 0, 255});
    };
    const Sprite icon("Icon", atlas, SpriteLayout{}, red);
    const Sprite badge("Badge", atlas, SpriteLayout{}, red);
    Widget& hud = _canvas.AddChild<Widget>("Hud");
    hud.SetActive(false);
    hud.AddChild<Image>("Icon").SetSprite(&icon);
    Node& hero = Node::Create("Hero");
    hero.AddChild("Bubble").AddComponent<SpriteRenderer>(&badge);
    hero.Child(0).SetActive(false);

    PaintAheadUnder(_canvas);
    PaintAheadUnder(hero);
    for (int wait = 0; wait < 500 && paints < 2; ++wait)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(paints, 2);
    EXPECT_TRUE(icon.IsReady(0, false));
    EXPECT_TRUE(badge.IsReady(0, false));
    EXPECT_EQ(paints, 2) << "not painted again when first drawn";
}

}  // namespace
}  // namespace Engine
