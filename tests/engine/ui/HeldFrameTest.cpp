#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/support/HeldFrames.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

class HeldFrameTest : public UIFixture {};

// A popup that opens while the game stands still holds the window on the frame before until its pictures are painted,
// as a scene does; a picture that comes into it later does not hold the window again.
TEST_F(HeldFrameTest, APopupThatComesInWholeHoldsItsFirstFrameUntilItsPicturesArePainted) {
    Atlas atlas(64);
    const Sprite face("Face", atlas, SpriteLayout{}, [] { return Bitmap(16, 16, Pixel{255, 0, 0, 255}); });
    const Sprite icon("Icon", atlas, SpriteLayout{}, [] { return Bitmap(16, 16, Pixel{0, 0, 255, 255}); });
    Widget& popup = AddBox(_canvas, "Popup", {400, 400});
    popup.AddComponent<WholeFirstFrame>();
    AddBox<Image>(popup, "_face", {400, 400}).SetSprite(&face);
    DrawList list;
    const auto draw = [&] {
        list.Reset({54, 96}, Unpainted::ShowLater);
        _ui.Draw(list);
    };
    EXPECT_GT(FramesUntilFinished(list, draw), 1) << "the first frame was held";
    ASSERT_FALSE(list.IsUnfinished());
    EXPECT_EQ(Rasterize(list).At(27, 48), (Pixel{255, 0, 0, 255}));

    AddBox<Image>(popup, "_icon", {100, 100}).SetSprite(&icon);
    draw();
    EXPECT_TRUE(list.HasLeftOut());
    EXPECT_FALSE(list.IsUnfinished());
}

}  // namespace
}  // namespace Engine
