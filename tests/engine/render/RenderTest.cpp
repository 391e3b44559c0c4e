
/*
 * Builds small scenes in code, renders them, and checks the resulting pixels or the draw list
 * behind them. The fixture supplies a camera and helpers that put sprites on nodes of their own.
 * Most tests capture the world to a bitmap, then take a world point through the camera to the
 * canvas and from there to a pixel. The batching test reads the draw list directly, since it is
 * about counts rather than colours.
 */
#include <vector>

#include "base/Random.h"
#include "engine/platform/Host.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/Pictures.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

class RenderTest : public WorldTest {
protected:
    RenderTest() {
        Node& eye = Node::Create("Camera");
        _camera = &eye.AddComponent<Camera>();
        // Not black, so a pixel can be told apart from the letterbox bars.
        _camera->Background = Color::FromHex(0x102030);
    }

    // A square of one colour, a unit wide.
    const Sprite& Square(Pixel colour, int pixels = 16) {
        // The lambda copies the colour and size, so it can still run after this call has returned.
        return _sprites.emplace_back("Square", _atlas, SpriteLayout{}, [=] { return Bitmap(pixels, pixels, colour); });
    }

    SpriteRenderer& Place(const Sprite& sprite, Vec2 position, int order = 0) {
        Node& node = Node::Create("Sprite");
        node.SetPosition(position);
        return node.AddComponent<SpriteRenderer>(&sprite, SortingLayer::Object, order);
    }

    static Pixel At(const Bitmap& picture, Vec2 canvasPoint) {
        // The viewport takes the picture's own size, so one canvas point works for any capture
        // size. The point must land inside the picture.
        const Vec2 pixel = Viewport{picture.Width(), picture.Height()}.ToOutput(canvasPoint);
        return picture.At(static_cast<int>(pixel.X), static_cast<int>(pixel.Y));
    }

    Vec2 Canvas(Vec2 world) const { return _camera->WorldToCanvas(world); }

    Atlas _atlas;
    // A deque, because adding at the end leaves references to earlier sprites valid; tests hold
    // several at once.
    std::deque<Sprite> _sprites;
    Camera* _camera = nullptr;
};

TEST_F(RenderTest, DrawsTheWorldToAPictureInLayerAndOrderWithoutADisplay) {
    const Sprite& red = Square({255, 0, 0, 255});
    const Sprite& blue = Square({0, 0, 255, 255});
    // Red spans x from -1 to 1 and blue from -0.5 to 1.5, so 0.25 lies in both and 1.3 in blue
    // alone.
    Place(red, {0, 0}, 5).SetSize({2, 2});
    Place(blue, {0.5f, 0}, 1).SetSize({2, 2});  // made later, but a lower order
    SpriteRenderer& floor = Place(blue, {-3, 0}, 99);
    // Order 99 against 0 shows that the layer is compared before the order.
    floor.SetSorting(SortingLayer::Floor, 99);
    Place(red, {-3, 0}, 0);

    const Bitmap picture = CaptureWorld({540, 960});
    KeepPicture(picture, "render-order");
    EXPECT_EQ(At(picture, Canvas({0.25f, 0})), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(At(picture, Canvas({1.3f, 0})), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(At(picture, Canvas({-3, 0})), (Pixel{255, 0, 0, 255})) << "the floor layer lies under objects";
    EXPECT_EQ(At(picture, Canvas({4, 8})), (Pixel{0x10, 0x20, 0x30, 255}));
}

TEST_F(RenderTest, LetterboxesTheCanvasInAnyWindowShape) {
    const Bitmap wide = CaptureWorld({400, 200});
    EXPECT_EQ(wide.At(10, 100), (Pixel{0, 0, 0, 255})) << "bars at the sides";
    EXPECT_EQ(wide.At(200, 100), (Pixel{0x10, 0x20, 0x30, 255}));
    const Bitmap tall = CaptureWorld({200, 800});
    EXPECT_EQ(tall.At(100, 5), (Pixel{0, 0, 0, 255})) << "bars above and below";
    EXPECT_EQ(tall.At(100, 400), (Pixel{0x10, 0x20, 0x30, 255}));

    const Viewport window{1000, 1000};
    // The canvas is taller than it is wide, so in a square window the height sets the scale.
    EXPECT_FLOAT_EQ(window.Scale(), 1000 / CanvasHeight);
    EXPECT_TRUE(IsNear(window.ToCanvas(window.ToOutput({300, -700})), {300, -700}));
}

TEST_F(RenderTest, ManySpritesOfManyKindsGoOutInFewBatchesAndOnlyWhatIsInView) {
    std::vector<const Sprite*> kinds;
    // The colour peaks at 49 * 5 = 245, which still fits a byte.
    for (int kind = 0; kind < 50; ++kind)
        kinds.push_back(&Square({static_cast<std::uint8_t>(kind * 5), 100, 200, 255}, 24 + kind));
    // A fixed seed, so each run lays out the same scene.
    Random random(3);
    for (int i = 0; i < 5000; ++i) {
        SpriteRenderer& sprite =
            Place(*kinds[i % 50], {random.Range(-6.0f, 6.0f), random.Range(-11.0f, 11.0f)}, random.Range(0, 20));
        sprite.SetSize({0.3f, 0.3f});
    }
    DrawList list({540, 960});
    DrawWorld(list);
    // The limit is below the 50 kinds, so different kinds have to share batches.
    EXPECT_LE(list.Batches().size(), 36u);
    const std::size_t inView = list.Vertices().size();

    // The camera's node has no sprite and stays put; moved along with the rest, it would keep them
    // in view.
    for (const auto& root : Frame.ActiveScene().Roots())
        if (root->FindComponent<SpriteRenderer>())
            root->Translate({100, 0});
    list.Reset({540, 960});
    DrawWorld(list);
    // The strict comparison also fails if the first draw produced nothing.
    EXPECT_LT(list.Vertices().size(), inView / 100) << "sprites out of sight cost nothing";
}

TEST_F(RenderTest, FillsSlicesAndOverlaysDarknessWithAHole) {
    const Sprite& white = Square({255, 255, 255, 255});
    SpriteRenderer& bar = Place(white, {0, 0.5f});
    bar.SetSize({4, 1});
    // The bar spans x from -2 to 2, so a quarter fills -2 to -1: -1.8 is lit and 1 is not.
    bar.SetFillAmount(0.25f);
    auto& darkness = Node::Create("Dark").AddComponent<DarknessRenderer>();
    // The bar's unfilled sample at (1, 0.5) is inside this radius, so it is low because the
    // background shows there, not because of the darkness.
    darkness.HoleRadius = 3;
    darkness.Softness = 0.2f;
    Place(white, {0, -1.5f}).SetSize({1, 1});
    Place(white, {4, -6}).SetSize({1, 1});

    const Bitmap picture = CaptureWorld({540, 960});
    KeepPicture(picture, "render-fill-dark");
    EXPECT_EQ(At(picture, Canvas({-1.8f, 0.5f})).R, 255) << "the filled quarter";
    EXPECT_LT(At(picture, Canvas({1, 0.5f})).R, 60) << "the rest of the bar";
    EXPECT_EQ(At(picture, Canvas({0, -1.5f})).R, 255) << "inside the hole";
    EXPECT_LT(At(picture, Canvas({4, -6})).R, 60) << "outside it";
}

TEST_F(RenderTest, AnOpacityFadesEverythingBelowItsNodeAndNestedOnesMultiply) {
    const Sprite& white = Square({255, 255, 255, 255});
    SpriteRenderer& plain = Place(white, {-3, 0});
    SpriteRenderer& faded = Place(white, {0, 0});
    SpriteRenderer& fainter = Place(white, {3, 0});
    Node& group = Node::Create("Group");
    group.AddComponent<Opacity>().Value = 0.5f;
    // Keeping the world position leaves the sprites at x = 0 and 3, where they are sampled.
    faded.GetNode().SetParent(&group, Keep::World);
    fainter.GetNode().SetParent(&faded.GetNode(), Keep::World);
    // This multiplies with the group's value: 0.5 * 0.5 leaves a quarter.
    fainter.GetNode().AddComponent<Opacity>().Value = 0.5f;
    plain.SetSize({2, 2});
    faded.SetSize({2, 2});
    fainter.SetSize({2, 2});

    // Captures afresh on each call, so the last check sees the opacity switched off.
    const auto red = [&](Vec2 at) { return static_cast<int>(At(CaptureWorld({540, 960}), Canvas(at)).R); };
    EXPECT_EQ(red({-3, 0}), 255);
    // White over the background's red of 16 gives 16 + 239 / 2 = 135 here and 16 + 239 / 4 = 75
    // below, with 2 allowed for rounding.
    EXPECT_NEAR(red({0, 0}), 0x10 + (255 - 0x10) / 2, 2);
    EXPECT_NEAR(red({3, 0}), 0x10 + (255 - 0x10) / 4, 2);
    group.GetComponent<Opacity>().SetEnabled(false);
    EXPECT_EQ(red({0, 0}), 255) << "a disabled one changes nothing";
}

}  // namespace
}  // namespace Engine
