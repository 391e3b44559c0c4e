#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "base/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/HeldFrames.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

Bitmap Red() {
    return Bitmap(16, 16, Pixel{255, 0, 0, 255});
}

// Draws the sprite over the whole of a 32-pixel frame.
DrawList Drawing(const Sprite& sprite, Unpainted unpainted, SpriteStyle style = {}) {
    DrawList list;
    list.Reset({32, 32}, unpainted);
    list.AddSprite(sprite, {-600, -600, 1200, 1200}, style);
    return list;
}

// Draws it in a window's frames until one shows it, as the queue paints it in its own time.
int FramesUntilShown(const Sprite& sprite, SpriteStyle style = {}) {
    for (int frame = 1; frame < 500; ++frame) {
        if (!Drawing(sprite, Unpainted::ShowLater, style).Batches().empty())
            return frame;
        WaitForThePictureQueue();
    }
    return 0;
}

TEST(PictureQueueTest, AWindowsFrameLeavesOutAPictureUntilAnotherThreadHasPaintedItOnce) {
    const struct {
        const char* What;
        SpriteStyle Style;
    } cases[] = {{"plain", {}}, {"flashing", {.FlatAmount = 0.5f}}, {"white", {.FlatAmount = 1}}};
    for (const auto& c : cases) {
        Atlas atlas(64);
        std::atomic<int> paints = 0;
        std::atomic<std::thread::id> painter;
        const Sprite square("Square", atlas, SpriteLayout{}, [&] {
            ++paints;
            painter = std::this_thread::get_id();
            return Red();
        });
        EXPECT_TRUE(Drawing(square, Unpainted::ShowLater, c.Style).Batches().empty()) << c.What;
        EXPECT_GT(FramesUntilShown(square, c.Style), 0) << c.What;
        EXPECT_EQ(paints, 1) << c.What;
        EXPECT_NE(painter.load(), std::this_thread::get_id()) << c.What;
        const Bitmap shown = Rasterize(Drawing(square, Unpainted::ShowLater, c.Style));
        const Bitmap paintedAtOnce = Rasterize(Drawing(square, Unpainted::PaintNow, c.Style));
        EXPECT_TRUE(std::ranges::equal(shown.Pixels(), paintedAtOnce.Pixels()))
            << c.What << ": the same picture as one painted at once";
        EXPECT_EQ(paints, 1) << c.What;
    }
}

// A monster struck for the first time since its painting was let go needs that painting again for its flash's
// silhouette; until the queue has it, the monster is drawn as it was, not left out of the frame.
TEST(PictureQueueTest, APictureOnScreenWhoseFlashIsNotPaintedYetStaysOnScreenUnflashed) {
    Atlas atlas(256);
    std::atomic<int> paints = 0;
    // Drawn over a 32-pixel frame, 256 texels a side take a reduced copy, not the full-size picture.
    const Sprite monster("Monster", atlas, SpriteLayout{}, [&] {
        ++paints;
        return Bitmap(256, 256, Pixel{255, 0, 0, 255});
    });
    ASSERT_GT(FramesUntilShown(monster), 0);
    const Bitmap unflashed = Rasterize(Drawing(monster, Unpainted::ShowLater));

    // Pictures painted since push the monster's painting out of those kept.
    std::deque<Atlas> atlases;
    std::deque<Sprite> others;
    for (int i = 0; i < 3; ++i)
        Drawing(others.emplace_back("Large", atlases.emplace_back(512), SpriteLayout{},
                                    [] {
                                        return Bitmap(2048, 2048, Pixel{0, 0, 255, 255});
                                    }),
                Unpainted::PaintNow);
    const int paintsBefore = paints;

    const SpriteStyle struck{.FlatAmount = 0.5f};
    const DrawList firstStruck = Drawing(monster, Unpainted::ShowLater, struck);
    ASSERT_FALSE(firstStruck.Batches().empty()) << "left out while its flash is painted";
    EXPECT_TRUE(std::ranges::equal(Rasterize(firstStruck).Pixels(), unflashed.Pixels())) << "drawn unflashed";
    bool isFlashed = false;
    for (int frame = 0; frame < 500 && !isFlashed; ++frame) {
        isFlashed =
            !std::ranges::equal(Rasterize(Drawing(monster, Unpainted::ShowLater, struck)).Pixels(), unflashed.Pixels());
        WaitForThePictureQueue();
    }
    EXPECT_TRUE(isFlashed) << "flashed once the queue has painted it";
    EXPECT_EQ(paints, paintsBefore + 1) << "its painting was needed again, for the flash, and painted once";
}

// A frame that is kept, such as a shot of the window, cannot leave the picture out: it takes the painting from the
// queue, waiting for it if it is under way, and paints it itself if the queue has not begun it.
TEST(PictureQueueTest, AFrameThatPaintsAtOnceTakesAPaintingTheQueueHasBegunOrPaintsItItself) {
    Atlas atlas(64);
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    std::atomic<bool> isBusy = false;
    std::atomic<int> busyPaints = 0, waitingPaints = 0;
    const Sprite busy("Busy", atlas, SpriteLayout{}, [&] {
        ++busyPaints;
        isBusy = true;
        release.wait();
        return Red();
    });
    const Sprite waiting("Waiting", atlas, SpriteLayout{}, [&] {
        ++waitingPaints;
        return Bitmap(16, 16, Pixel{0, 0, 255, 255});
    });
    Drawing(busy, Unpainted::ShowLater);
    Drawing(waiting, Unpainted::ShowLater);
    while (!isBusy)
        std::this_thread::sleep_for(1ms);

    EXPECT_EQ(Rasterize(Drawing(waiting, Unpainted::PaintNow)).At(16, 16), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(waitingPaints, 1) << "painted here, not left in the queue behind the busy one";

    std::thread releaser([&] {
        std::this_thread::sleep_for(20ms);
        released.set_value();
    });
    EXPECT_EQ(Rasterize(Drawing(busy, Unpainted::PaintNow)).At(16, 16), (Pixel{255, 0, 0, 255}));
    releaser.join();
    EXPECT_EQ(busyPaints, 1) << "waited for, not painted twice";
    EXPECT_EQ(waitingPaints, 1);
}

// A painting comes with the packed copy that its sprite keeps, made on the queue's thread along with it, or here
// with a painting that the thread had not taken yet.
TEST(PictureQueueTest, APaintingComesWithThePackedCopyThatIsKept) {
    PictureQueue queue;
    std::promise<void> released;
    const std::shared_future<void> release = released.get_future().share();
    const auto striped = [] {
        Bitmap bitmap(40, 30);
        for (int y = 0; y < 30; y += 2)
            for (int x = 0; x < 40; ++x)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(8 * y), 90, 200};
        return bitmap;
    };
    const std::shared_ptr<PictureQueue::Job> busy = queue.Start([&] {
        release.wait();
        return striped();
    });
    const std::shared_ptr<PictureQueue::Job> waiting = queue.Start(striped);
    const PictureQueue::Finished here = queue.Finish(*waiting);
    released.set_value();
    const PictureQueue::Finished there = queue.Finish(*busy);
    for (const PictureQueue::Finished* finished : {&here, &there}) {
        EXPECT_TRUE(std::ranges::equal(finished->Painting.Pixels(), striped().Pixels()));
        EXPECT_TRUE(std::ranges::equal(finished->Packed.Unpacked().Pixels(), striped().Pixels()));
        EXPECT_LT(finished->Packed.PackedBytes(), 40 * 30 * 4 / 2);
    }
}

// Its paint may use what belongs to whoever made the sprite, so nothing of it may run once the sprite is gone.
TEST(PictureQueueTest, ASpriteThatGoesTakesItsPaintingOffTheQueueOrWaitsForIt) {
    Atlas atlas(64);
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    std::atomic<bool> isBusy = false, isBusyDone = false;
    std::atomic<int> queuedPaints = 0;
    std::deque<Sprite> sprites;
    sprites.emplace_back("Busy", atlas, SpriteLayout{}, [&] {
        isBusy = true;
        release.wait();
        std::this_thread::sleep_for(20ms);
        isBusyDone = true;
        return Red();
    });
    sprites.emplace_back("Queued", atlas, SpriteLayout{}, [&] {
        ++queuedPaints;
        return Red();
    });
    Drawing(sprites[0], Unpainted::ShowLater);
    Drawing(sprites[1], Unpainted::ShowLater);
    while (!isBusy)
        std::this_thread::sleep_for(1ms);

    sprites.pop_back();
    released.set_value();
    sprites.pop_back();
    EXPECT_TRUE(isBusyDone) << "the sprite went only once its painting was done";
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(queuedPaints, 0);
}

// What a painting throws on the queue's thread comes out of the drawing that would have painted it, as it does where
// pictures are painted at once, and again at the next try.
TEST(PictureQueueTest, APaintingThatFailsOnTheQueueFailsTheNextDrawingOfItsPicture) {
    Atlas atlas(64);
    std::atomic<int> paints = 0;
    const Sprite broken("Broken", atlas, SpriteLayout{}, [&]() -> Bitmap {
        ++paints;
        throw DataErrorException("no such picture");
    });
    Drawing(broken, Unpainted::ShowLater);
    WaitForThePictureQueue();
    DrawList list;
    list.Reset({32, 32}, Unpainted::ShowLater);
    EXPECT_THROW(list.AddSprite(broken, {-600, -600, 1200, 1200}), DataErrorException);
    EXPECT_THROW(Drawing(broken, Unpainted::PaintNow), DataErrorException);
    EXPECT_EQ(paints, 2);
}

// Pictures wanted soon are painted after those that a frame is leaving out now, and one of them that a frame comes to
// want goes to the end of those instead of waiting its turn; once painted, it shows at its first drawing.
TEST(PictureQueueTest, APictureAskedForAheadIsPaintedBehindThoseAFrameWantsAndShowsAtItsFirstDrawing) {
    Atlas atlas(64);
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    std::atomic<bool> isBusy = false;
    std::mutex orderMutex;
    std::vector<std::string> order;
    const auto painting = [&](std::string name) {
        return [&, name] {
            const std::scoped_lock lock(orderMutex);
            order.push_back(name);
            return Red();
        };
    };
    const Sprite busy("Busy", atlas, SpriteLayout{}, [&] {
        isBusy = true;
        release.wait();
        return Red();
    });
    const Sprite soon("Soon", atlas, SpriteLayout{}, painting("soon"));
    const Sprite later("Later", atlas, SpriteLayout{}, painting("later"));
    const Sprite now("Now", atlas, SpriteLayout{}, painting("now"));
    Drawing(busy, Unpainted::ShowLater);
    while (!isBusy)
        std::this_thread::sleep_for(1ms);

    soon.PaintAhead();
    later.PaintAhead();
    EXPECT_TRUE(Drawing(now, Unpainted::ShowLater).Batches().empty());
    EXPECT_TRUE(Drawing(later, Unpainted::ShowLater).Batches().empty()) << "still to be painted";
    later.PaintAhead();  // no second job
    released.set_value();
    WaitForThePictureQueue();
    EXPECT_EQ(order, (std::vector<std::string>{"now", "later", "soon"}));
    EXPECT_FALSE(Drawing(soon, Unpainted::ShowLater).Batches().empty()) << "shown at its first drawing";
    soon.PaintAhead();  // kept already: nothing to paint
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(order.size(), 3U);
}

// A screen that comes in whole holds its frames while they leave a picture out, until one is whole; after that a new
// picture is left out of a frame that is shown, as in any frame.
TEST(PictureQueueTest, AFrameHeldUntilWholeIsUnfinishedWhileItLeavesAPictureOut) {
    Atlas atlas(64);
    const Sprite first("First", atlas, SpriteLayout{}, Red);
    const Sprite second("Second", atlas, SpriteLayout{}, Red);
    DrawList list;
    const auto draw = [&](const Sprite& sprite) {
        list.Reset({32, 32}, Unpainted::ShowLater);
        list.AddSprite(sprite, {-600, -600, 1200, 1200});
    };
    draw(first);
    list.HoldUntilWhole();
    EXPECT_TRUE(list.HasLeftOut());
    EXPECT_TRUE(list.IsUnfinished());
    int heldFrames = 1;
    for (; heldFrames < 500 && list.IsUnfinished(); ++heldFrames) {
        WaitForThePictureQueue();
        draw(first);
    }
    ASSERT_FALSE(list.IsUnfinished());
    EXPECT_LT(heldFrames, DrawList::MostHeldFrames) << "the hold ended with the first whole frame";
    EXPECT_FALSE(list.Batches().empty());

    draw(second);
    EXPECT_TRUE(list.HasLeftOut());
    EXPECT_FALSE(list.IsUnfinished()) << "the hold ended with the whole frame";
}

// A picture that takes long to paint holds the screen no longer than `MostHeldFrames`.
TEST(PictureQueueTest, AFrameHeldUntilWholeIsShownAfterTheMostHeldFramesWhateverItLacks) {
    Atlas atlas(64);
    std::promise<void> released;
    std::shared_future<void> release = released.get_future().share();
    const Sprite slow("Slow", atlas, SpriteLayout{}, [&] {
        release.wait();
        return Red();
    });
    DrawList list;
    int unfinished = 0;
    for (int frame = 0; frame < DrawList::MostHeldFrames + 5; ++frame) {
        list.Reset({32, 32}, Unpainted::ShowLater);
        if (frame == 0)
            list.HoldUntilWhole();
        list.AddSprite(slow, {-600, -600, 1200, 1200});
        EXPECT_TRUE(list.HasLeftOut());
        unfinished += list.IsUnfinished() ? 1 : 0;
    }
    released.set_value();
    EXPECT_EQ(unfinished, DrawList::MostHeldFrames);
}

// A world drawn without its floor would flash the camera's background, so a window goes on showing the frame before.
class PictureQueueWorldTest : public WorldTest {};

// The first frame of a scene marked to come in whole waits for its pictures; a picture that comes later is left out
// of a frame that shows, as in any frame.
TEST_F(PictureQueueWorldTest, ASceneThatComesInWholeHoldsItsFirstFrameUntilItsPicturesArePainted) {
    Node::Create("Camera").AddComponent<Camera>();
    Atlas atlas(64);
    const Sprite hero("Hero", atlas, SpriteLayout{}, Red);
    const Sprite monster("Monster", atlas, SpriteLayout{}, [] { return Bitmap(16, 16, Pixel{0, 0, 255, 255}); });
    Node& scene = Node::Create("Scene");
    scene.AddComponent<WholeFirstFrame>();
    scene.AddChild("Hero").AddComponent<SpriteRenderer>(&hero).SetSize({2, 2});
    DrawList list;
    const auto draw = [&] {
        list.Reset({54, 96}, Unpainted::ShowLater);
        DrawWorld(list);
    };
    EXPECT_GT(FramesUntilFinished(list, draw), 1) << "the first frame was held";
    ASSERT_FALSE(list.IsUnfinished());
    EXPECT_EQ(Rasterize(list).At(27, 48), (Pixel{255, 0, 0, 255}));

    scene.AddChild("Monster").AddComponent<SpriteRenderer>(&monster, SortingLayer::Object, 1).SetSize({2, 2});
    draw();
    EXPECT_TRUE(list.HasLeftOut());
    EXPECT_FALSE(list.IsUnfinished());
    EXPECT_EQ(Rasterize(list).At(27, 48), (Pixel{255, 0, 0, 255}));
}

TEST_F(PictureQueueWorldTest, AWorldWhoseFloorIsNotPaintedYetIsAnUnfinishedFrame) {
    Node::Create("Camera").AddComponent<Camera>();
    Atlas atlas(64);
    std::atomic<int> paints = 0;
    const Sprite tile("Tile", atlas, SpriteLayout{}, [&] {
        ++paints;
        return Bitmap(16, 16, Pixel{0, 255, 0, 255});
    });
    Node::Create("Floor").AddComponent<FloorRenderer>(&tile);
    DrawList list;
    const auto draw = [&](Unpainted unpainted) {
        list.Reset({54, 96}, unpainted);
        DrawWorld(list);
    };
    draw(Unpainted::ShowLater);
    EXPECT_TRUE(list.IsUnfinished());
    for (int frame = 0; frame < 500 && list.IsUnfinished(); ++frame) {
        WaitForThePictureQueue();
        draw(Unpainted::ShowLater);
    }
    EXPECT_FALSE(list.IsUnfinished()) << "whole once the tile is painted";
    EXPECT_EQ(Rasterize(list).At(27, 48), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(paints, 1);
}

}  // namespace
}  // namespace Engine
