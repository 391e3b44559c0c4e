// A popup's pictures while it scales in and out: drawn from the size they are drawn at at rest, so that an opening
// makes no smaller copy of a picture for a size that does not come back, and puts none on the atlas.
#include <cstddef>
#include <optional>

#include "engine/ui/Image.h"
#include "engine/ui/UIFixture.h"

namespace Engine {
namespace {

class ScalingPicture : public UIFixture {
protected:
    // A frame in which the popup stands at `scale`, noted as passing on its way in or out when `isPassing`.
    void Draw(float scale, bool isPassing = true) {
        Frame.Step();
        _popup.SetLocalScale(scale);
        if (isPassing)
            Frame.NoteScalePassing(_popup);
        _list.Reset(Viewport{540, 960});
        _ui.Draw(_list);
    }

    // The texture the list draws its one picture from.
    const Texture* DrawnFrom() const {
        for (const DrawList::Batch& batch : _list.Batches())
            if (batch.Source)
                return batch.Source.get();
        return nullptr;
    }

    // 200 texels across, drawn 200 output pixels wide at rest: at 0.3 of that its own size would be a halved copy.
    Atlas _atlas{Atlas::TextureEach};
    const Sprite _icon{"Icon", _atlas, SpriteLayout{.Size = {200, 200}}, [] {
                           return Bitmap(200, 200, Pixel{40, 160, 220, 255});
                       }};
    Widget& _popup = AddBox(_canvas, "Popup", {1080, 1920});
    Image& _image = [this]() -> Image& {
        Image& image = AddBox<Image>(_popup, "Icon", {400, 400});
        image.SetSprite(&_icon);
        return image;
    }();
    DrawList _list;
};

TEST_F(ScalingPicture, WhileScalingAPictureIsDrawnFromItsSizeAtRest) {
    Draw(1, false);
    const Texture* atRest = DrawnFrom();
    const std::size_t halved = Sprite::HalvedCopyCount();
    // The scales of an opening and a closing, as the frames' timing gives them; past four times smaller than at rest,
    // the picture's own size is taken again.
    for (const float scale : {0.3f, 0.33f, 0.52f, 0.93f, 1.05f, 1.0f, 0.98f, 0.85f, 0.49f}) {
        SCOPED_TRACE(scale);
        Draw(scale);
        EXPECT_EQ(DrawnFrom(), atRest);
    }
    EXPECT_EQ(Sprite::HalvedCopyCount(), halved);
}

TEST_F(ScalingPicture, AScaleThatComesRoundAgainOrIsFarFromRestTakesAPictureOfItsOwnSize) {
    Draw(1, false);
    const Texture* atRest = DrawnFrom();
    // A pulse's.
    Draw(0.3f, false);
    EXPECT_NE(DrawnFrom(), atRest);
    // The last frames of a closing.
    Draw(0.2f);
    EXPECT_NE(DrawnFrom(), atRest);
}

}  // namespace
}  // namespace Engine
