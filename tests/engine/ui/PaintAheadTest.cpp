#include "engine/ui/PaintAhead.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/animation/Rig.h"
#include "engine/render/AnimatedRenderers.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/HeldFrames.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

class PaintAheadTest : public UIFixture {};

// A HUD hidden until the hero lands and a speech bubble hidden until the hero speaks have their pictures painted, those
// of images, sprite renderers and rigs (with the skins they wear) alike, without a frame drawing them.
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
    const Sprite body("Body", atlas, SpriteLayout{}, red);
    const Sprite costume("Costume", atlas, SpriteLayout{}, red);
    const Sprite otherCostume("OtherCostume", atlas, SpriteLayout{}, red);
    Widget& hud = _canvas.AddChild<Widget>("Hud");
    hud.SetActive(false);
    hud.AddChild<Image>("Icon").SetSprite(&icon);
    auto rigLook = std::make_shared<RigLook>();
    rigLook->Frames = {&body};
    rigLook->Skins = {{"costume", &costume}, {"other", &otherCostume}};
    auto definition = std::make_shared<RigDefinition>();
    definition->DefaultClip = RigDefinition::StandInClip();
    definition->Look = rigLook;
    Node& hero = Node::Create("Hero");
    Rig& rig = hero.AddComponent<Rig>(definition);
    rig.SetSkins({"costume"});
    hero.AddComponent<RigRenderer>(rig);
    hero.AddChild("Bubble").AddComponent<SpriteRenderer>(&badge);
    hero.Child(0).SetActive(false);

    PaintAheadUnder(_canvas);
    PaintAheadUnder(hero);
    ASSERT_TRUE(WaitForThePictureQueue());
    EXPECT_EQ(paints, 4) << "the icon, the bubble, the rig's frame and the skin it wears";
    for (const Sprite* sprite : {&icon, &badge, &body, &costume})
        EXPECT_TRUE(sprite->IsReady(0, false)) << sprite->Name();
    EXPECT_EQ(paints, 4) << "not painted again when first drawn";
}

}  // namespace
}  // namespace Engine
