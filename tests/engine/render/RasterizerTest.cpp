// Drawing in software: the pixels of many painters against one, the blends and filters, and the fastest loops against
// the portable ones.
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <thread>
#include <vector>

#include <pthread.h>
#include <signal.h>
#include <time.h>

#include "base/Random.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/RasterizerShares.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/support/WorldTest.h"

namespace Engine {
namespace {

// A window without a graphics card draws with several threads, each its own rows: the frame must be the one that a
// single thread draws, across the edges of the rows' shares, for frame after frame.
TEST(RasterizerTest, ManyPaintersDrawTheSamePixelsAsOne) {
    Atlas atlas(256);
    const Sprite round("Round", atlas, {}, [] {
        Bitmap bitmap(31, 27);
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                if ((x - 15) * (x - 15) + (y - 13) * (y - 13) < 120)
                    bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 9), 70, 180};
        return bitmap;
    });
    const auto fill = [&](DrawList& list, std::uint64_t seed) {
        list.Reset({203, 157});
        Random random(seed);
        for (int shape = 0; shape < 60; ++shape) {
            const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), random.Range(10.0f, 700.0f),
                           random.Range(10.0f, 700.0f)};
            const Color tint{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                             random.Range(0.2f, 1.0f)};
            if (shape % 7 == 3)
                list.PushClip({box.X, box.Y, box.Width / 2, box.Height / 2});
            switch (shape % 4) {
                case 0: list.AddSprite(round, box); break;
                case 1: list.AddRect(box, tint, shape % 8 == 1 ? BlendMode::Additive : BlendMode::Normal); break;
                case 2: list.AddRoundedRect(box, 40, tint, Color{1, 1, 1, 0.5f}); break;
                case 3: list.AddQuad(round.Region(), box, tint, Color{0, 0, 0, 1}); break;
            }
            if (shape % 7 == 3)
                list.PopClip();
        }
    };
    // So many painters deal out more shares of rows than a triangle's marks of the shares it reaches have bits.
    ParallelRasterizer three(3), four(4), one(1), many(22);
    std::array<DrawList, 3> lists;
    std::vector<Bitmap> expected;
    for (std::size_t seed = 0; seed < lists.size(); ++seed) {
        fill(lists[seed], seed + 1);
        expected.push_back(Rasterize(lists[seed]));
        for (ParallelRasterizer* painters : {&three, &four, &one, &many})
            EXPECT_TRUE(std::ranges::equal(painters->Draw(lists[seed]).Pixels(), expected.back().Pixels()))
                << "seed " << seed + 1;
    }
    // More painters than cores, frame after frame: some wake only once the others have painted their shares, or
    // while the next frame is being handed out, and each frame is still whole when it is handed back.
    ParallelRasterizer crowd(16);
    for (int frame = 0; frame < 200; ++frame) {
        const std::size_t which = static_cast<std::size_t>(frame) % lists.size();
        for (ParallelRasterizer* painters : {&crowd, &many})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(lists[which]).Pixels(), expected[which].Pixels()))
                << "frame " << frame;
    }
}

// For the calling thread, in the first share or piece it takes, until another painter has taken one of its own: on a
// busy machine it could otherwise paint or mark the whole frame before the others wake. Ten seconds at most.
void WaitForAnotherPainter(const std::atomic<bool>& hasTakenOne) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!hasTakenOne && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Holds the painter it is sent to inside its wait between frames, woken or not, until `HeldPainterLets`, or for a
// minute, far longer than a busy machine takes to draw the frames that must not wait for it.
std::atomic<bool> IsPainterHeld = false, HeldPainterLets = false;
void HoldPainter(int) {
    IsPainterHeld = true;
    for (int waited = 0; !HeldPainterLets && waited < 60'000; ++waited) {
        const timespec millisecond{0, 1'000'000};
        nanosleep(&millisecond, nullptr);
    }
    IsPainterHeld = false;
}

// A painter that the system has not yet let run, after it was woken for one frame or while it sleeps between frames,
// holds neither that frame nor the next back: the calling thread hands each out and paints it without waiting for it.
TEST(RasterizerTest, APainterHeldInItsWaitHoldsNoFrameBack) {
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "the thread sanitizer runs a signal's handler only once its thread calls into the library";
#endif
    std::atomic<pthread_t> helper{};
    std::atomic<bool> hasHelped = false;
    // The others go back to sleep after each frame while the one held is still in its wait.
    ParallelRasterizer painters(4, [&](int painter) {
        if (painter == 0)
            WaitForAnotherPainter(hasHelped);
        else if (!hasHelped.exchange(true))
            helper = pthread_self();
    });
    const auto frame = [](float shade) {
        DrawList list({96, 160});
        list.AddRect({-540, -960, 1080, 1920}, Color{shade, 0.2f, 0.3f, 1});
        for (int row = 0; row < 12; ++row)
            list.AddRoundedRect({-500.0f + 20 * row, -900.0f + 150 * row, 600, 120}, 30, Color{0.8f, shade, 0.1f, 0.7f},
                                Color{1, 1, 1, 0.5f});
        return list;
    };
    float shade = 0;
    for (int tries = 0; tries < 2000 && !hasHelped; ++tries) {
        shade = shade > 0.9f ? 0.0f : shade + 0.01f;
        painters.Draw(frame(shade));
    }
    ASSERT_TRUE(hasHelped) << "the other painter never took a share";

    struct sigaction hold = {};
    struct sigaction before = {};
    hold.sa_handler = HoldPainter;
    sigemptyset(&hold.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &hold, &before), 0);
    HeldPainterLets = false;
    // Between frames, and then at every hand-out until it is let go.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(pthread_kill(helper, SIGUSR1), 0);
    for (int waited = 0; !IsPainterHeld && waited < 20'000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(IsPainterHeld);
    const auto start = std::chrono::steady_clock::now();
    for (int drawn = 0; drawn < 8; ++drawn) {
        shade = shade > 0.9f ? 0.0f : shade + 0.05f;
        const DrawList list = frame(shade);
        EXPECT_TRUE(std::ranges::equal(painters.Draw(list).Pixels(), Rasterize(list).Pixels())) << "frame " << drawn;
    }
    const auto took = std::chrono::steady_clock::now() - start;
    const bool wasHeldThroughout = IsPainterHeld;
    HeldPainterLets = true;
    for (int waited = 0; IsPainterHeld && waited < 61'000; ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    sigaction(SIGUSR1, &before, nullptr);
    EXPECT_TRUE(wasHeldThroughout);
    // Unless let go, the held painter stays in its wait for a minute.
    EXPECT_LT(took, std::chrono::seconds(30));
}

// A page of some 30,000 small rounded shapes' triangles in batches of their own clips, whose backdrop changes with
// each frame, or, from `moving` on, a few of the shapes move over a backdrop that stays, so that only pieces of the
// frame are painted again, too many for the calling thread alone.
DrawList ManyShapes(int frame, int moving = 1000) {
    DrawList list({270, 480});
    const float shade = static_cast<float>(std::min(frame, moving) % 20) * 0.02f;
    list.AddRect({-540, -960, 1080, 1920}, Color{0.1f + shade, 0.1f, 0.2f, 1});
    Random random(7);
    for (int shape = 0; shape < 900; ++shape) {
        Rect box{random.Range(-560.0f, 500.0f), random.Range(-980.0f, 900.0f), random.Range(20.0f, 160.0f),
                 random.Range(20.0f, 160.0f)};
        if (shape % 100 == 0 && frame > moving)
            box.X += static_cast<float>(frame - moving) * 6;
        const Color tint{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                         random.Range(0.3f, 1.0f)};
        if (shape % 60 == 0)
            list.PushClip({box.X - 200, box.Y - 300, 600, 700});
        list.AddRoundedRect(box, 18, tint, tint * Color{0.6f, 0.6f, 0.6f, 1});
        if (shape % 60 == 59)
            list.PopClip();
    }
    return list;
}

// A frame handed out is painted while the caller goes on and makes the next list: here every painter that takes a
// share waits until the caller has made it, which it could not do were it painting a share itself. Each frame
// finished is the whole painting of the list handed out, whole or in pieces over the one before, with any number of
// painters, and a frame handed out while another is out finishes that one first.
TEST(RasterizerTest, AFrameHandedOutIsPaintedWhileTheCallerGoesOn) {
    std::atomic<bool> isPainting = false, lets = false, wasKeptWaiting = false;
    ParallelRasterizer held(4, [&](int) {
        isPainting = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!lets && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        wasKeptWaiting = wasKeptWaiting || !lets;
    });
    ParallelRasterizer seven(7), one(1);
    std::deque<DrawList> lists;
    lists.push_back(ManyShapes(0, 3));
    for (int frame = 1; frame < 7; ++frame) {
        const DrawList& list = lists.back();
        const Bitmap expected = Rasterize(list);
        isPainting = lets = false;
        held.HandOut(list);
        seven.HandOut(list);
        EXPECT_TRUE(held.IsHandedOut());
        lists.push_back(ManyShapes(frame, 3));
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!isPainting && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        lets = true;
        ASSERT_TRUE(isPainting) << "no painter took a share";
        EXPECT_TRUE(std::ranges::equal(held.Finish().Pixels(), expected.Pixels())) << "frame " << frame;
        EXPECT_FALSE(held.IsHandedOut());
        EXPECT_TRUE(std::ranges::equal(seven.Finish().Pixels(), expected.Pixels())) << "frame " << frame;
        // One painter has no other thread to paint on.
        one.HandOut(list);
        EXPECT_FALSE(one.IsHandedOut());
        EXPECT_TRUE(std::ranges::equal(one.Finish().Pixels(), expected.Pixels())) << "frame " << frame;
    }
    EXPECT_FALSE(wasKeptWaiting) << "the caller painted a share itself before it went on";
    lets = true;
    const DrawList& before = lists[lists.size() - 2];
    seven.HandOut(before);
    seven.HandOut(lists.back());
    EXPECT_TRUE(std::ranges::equal(seven.Finish().Pixels(), Rasterize(lists.back()).Pixels()));
    EXPECT_TRUE(std::ranges::equal(seven.Finish().Pixels(), Rasterize(lists.back()).Pixels())) << "finished again";
}

// The first painter, held back by the system before it has come to a frame handed out, holds no frame back: the
// calling thread paints the frame itself as it finishes it, while the first painter is still held, and the first
// painter, let go, leaves that frame alone and takes the next ones on.
TEST(RasterizerTest, AFirstPainterHeldBeforeItTakesAFrameHoldsNoFrameBack) {
    std::atomic<bool> holds = true, isHeld = false;
    ParallelRasterizer painters(4, {}, {}, [&] {
        if (!holds)
            return;
        isHeld = true;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (holds && std::chrono::steady_clock::now() < until)
            std::this_thread::yield();
        isHeld = false;
    });
    const DrawList first = ManyShapes(0, 3);
    painters.HandOut(first);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!isHeld && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    ASSERT_TRUE(isHeld) << "the first painter never woke";
    EXPECT_TRUE(std::ranges::equal(painters.Finish().Pixels(), Rasterize(first).Pixels()));
    EXPECT_TRUE(isHeld) << "the frame waited for the first painter";
    holds = false;
    for (int frame = 1; frame < 5; ++frame) {
        const DrawList list = ManyShapes(frame, 3);
        painters.HandOut(list);
        EXPECT_TRUE(std::ranges::equal(painters.Finish().Pixels(), Rasterize(list).Pixels())) << "frame " << frame;
    }
}

// The painters mark which of a frame's triangles reach each of their shares among them, a piece of the list each,
// instead of the calling thread marking them all before any painter starts: held in its first piece, the calling
// thread is let go once another painter has marked one. Frames painted whole and in pieces are the whole painting on
// any number of painters.
TEST(RasterizerTest, ThePaintersMarkAFramesTrianglesAmongThem) {
    std::atomic<bool> isMarkedByAnother = false;
    ParallelRasterizer four(4, {}, [&](int painter) {
        if (painter != 0)
            isMarkedByAnother = true;
        else
            WaitForAnotherPainter(isMarkedByAnother);
    });
    ParallelRasterizer seven(7), one(1), many(22);
    for (int frame = 0; frame < 8; ++frame) {
        const DrawList list = ManyShapes(frame, 3);
        // Many times the triangles of a piece.
        ASSERT_GT(list.Indices().size() / 3, 25'000u);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&four, &seven, &one, &many})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
        if (frame > 4) {
            EXPECT_GT(seven.LastPaint().RepaintedPixels, 270 * 480 / 16) << "frame " << frame;
            EXPECT_LT(seven.LastPaint().RepaintedPixels, 270 * 480 * 3 / 4) << "frame " << frame;
        }
    }
    EXPECT_TRUE(isMarkedByAnother);
}

// The shares of a frame are handed out the slowest of the last frame first, so that none of the long ones is taken
// last by a painter while the others have nothing left: unknown times after the known, ties in the shares' own order.
TEST(RasterizerTest, SharesGoOutTheSlowestOfTheLastFrameFirst) {
    const struct {
        std::vector<std::int64_t> LastTimes;
        std::vector<int> Expected;
    } cases[] = {
        {{300, 900, 100, 2500, 400}, {3, 1, 4, 0, 2}},
        {{500, -1, 500, 700, -1, 0}, {3, 0, 2, 5, 1, 4}},
        {{-1, -1, -1}, {0, 1, 2}},
        {{}, {0, 1, 2, 3}},  // no frame before into this target
    };
    for (const auto& c : cases) {
        std::vector<int> order(c.Expected.size(), -7);
        Raster::OrderByLastTimes(c.LastTimes, order);
        EXPECT_EQ(order, c.Expected);
    }
}

// Once the painters have marked every piece of a frame, the shares go out the most marked first: a share's count of
// the triangles that reach it, taken before any share is gathered, is the number that its painter then gathers.
TEST(RasterizerTest, AShareCountsItsMarksBeforeItIsGathered) {
    const DrawList list = ManyShapes(0);
    std::vector<PaintBatch> batches;
    for (const DrawList::Batch& batch : list.Batches())
        batches.push_back({.Source = batch.Source.get(),
                           .Blend = batch.Blend,
                           .Clip = batch.Clip,
                           .FirstIndex = batch.FirstIndex,
                           .IndexCount = batch.IndexCount});
    const PaintedList painted{list.Vertices(), list.Indices(), batches};
    const FrameDamage whole;
    constexpr int Shares = 21;
    Raster::ShareMarks marks;
    const int pieces = marks.Prepare(painted, Shares, whole, {}, 0);
    ASSERT_GT(pieces, 4);
    // Out of order, as the painters take them.
    for (int piece = pieces - 1; piece >= 0; --piece)
        marks.MarkPiece(piece);
    std::vector<std::size_t> counted;
    for (int share = 0; share < Shares; ++share)
        counted.push_back(marks.MarkedFor(share));
    for (int share = 0; share < Shares; ++share) {
        marks.Gather(share);
        EXPECT_EQ(counted[static_cast<std::size_t>(share)], marks.Reaching(share).size()) << "share " << share;
    }
    // The backdrop reaches every share, and the shapes some more than others.
    EXPECT_GT(std::ranges::min(counted), 0u);
    EXPECT_GT(std::ranges::max(counted), std::ranges::min(counted) + 20);
}

// A painter that the system holds back in the middle of marking a piece of a frame holds the frame back no longer than
// the calling thread takes to mark the list for the shares itself: the painters waiting for that piece go on with its
// marks, and the frame is the whole painting. The painter is held until the frame is checked, or for a minute.
TEST(RasterizerTest, APainterHeldWhileItMarksHoldsNoFrameBack) {
    std::atomic<bool> isHeld = false, letsGo = false, wasHeld = false;
    ParallelRasterizer painters(4, {}, [&](int painter) {
        if (painter == 0)
            WaitForAnotherPainter(wasHeld);
        if (painter == 0 || wasHeld.exchange(true))
            return;
        isHeld = true;
        for (int waited = 0; !letsGo && waited < 60'000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        isHeld = false;
    });
    for (int frame = 0; frame < 200 && !wasHeld; ++frame) {
        const DrawList list = ManyShapes(frame);
        const auto start = std::chrono::steady_clock::now();
        const Bitmap& painted = painters.Draw(list);
        const auto took = std::chrono::steady_clock::now() - start;
        if (!wasHeld)
            continue;
        EXPECT_TRUE(isHeld);
        EXPECT_LT(took, std::chrono::seconds(30));
        EXPECT_EQ(painters.LastPaint().ListsMarkedAgain, 1);
        EXPECT_TRUE(std::ranges::equal(painted.Pixels(), Rasterize(list).Pixels()));
    }
    letsGo = true;
    EXPECT_TRUE(wasHeld) << "no other painter took a piece to mark";
}

// Shares that no triangle reaches, frame after frame: a few shapes at the top alone over no backdrop, then one that
// moves at the bottom, then a frame of many more triangles than the painters' marks had room for, and the few again.
TEST(RasterizerTest, SharesThatNoTriangleReachesKeepEveryFrameWhole) {
    const auto listOf = [](int frame, int shapes) {
        DrawList list({270, 480});
        for (int shape = 0; shape < shapes; ++shape)
            list.AddRoundedRect({-500.0f + static_cast<float>(shape % 40) * 24, 900, 20, 20}, 6,
                                Color{0.8f, 0.3f, 0.2f, 0.7f}, Color{0.2f, 0.3f, 0.8f, 0.7f});
        list.AddRect({-400.0f + 40 * static_cast<float>(frame % 3), -950, 30, 30}, Color{0.3f, 0.9f, 0.4f, 0.8f});
        return list;
    };
    ParallelRasterizer seven(7), one(1);
    const int shapes[] = {1, 1, 3, 3, 400, 400, 2, 2, 0, 0};
    for (int frame = 0; frame < static_cast<int>(std::size(shapes)); ++frame) {
        const DrawList list = listOf(frame, shapes[frame]);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&seven, &one})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
    }
}

// Plain colour whose alpha rises from the left edge to the right blends each pixel at the alpha of its centre, in both
// blend modes, on every row, and however many pixels a row has.
TEST(RasterizerTest, PlainColourShadedAcrossBlendsEachPixelAtItsCentre) {
    const Color background = Color::FromHex(0x204060);
    const struct {
        BlendMode Mode;
        Color Tint;
        int Width;
        std::vector<Pixel> Expected;
    } cases[] = {
        // Four pixels, their centres at alpha 0.125, 0.375, 0.625 and 0.875 of white: below + (255 - below) * alpha.
        {BlendMode::Normal,
         Color{1, 1, 1, 1},
         4,
         {{60, 88, 116, 255}, {116, 136, 156, 255}, {171, 183, 195, 255}, {227, 231, 235, 255}}},
        // Five, at 0.1 to 0.9 of 200 added: the last pixel's blue passes 255.
        {BlendMode::Additive,
         Color{200 / 255.0f, 200 / 255.0f, 200 / 255.0f, 1},
         5,
         {{52, 84, 116, 255}, {92, 124, 156, 255}, {132, 164, 196, 255}, {172, 204, 236, 255}, {212, 244, 255, 255}}},
    };
    for (const auto& c : cases) {
        // Ten canvas units to a pixel: the ramp covers the first two rows from the left edge.
        DrawList list({108, 192});
        list.AddRect({-540, -960, 1080, 1920}, background);
        const float right = -540.0f + 10 * c.Width;
        const std::array<MeshVertex, 4> ramp{
            MeshVertex{.Position = {-540, 960}, .Tint = c.Tint.WithAlpha(0)},
            {.Position = {right, 960}, .Tint = c.Tint},
            {.Position = {right, 940}, .Tint = c.Tint},
            {.Position = {-540, 940}, .Tint = c.Tint.WithAlpha(0)},
        };
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh({}, ramp, indices, c.Mode);
        const Bitmap frame = Rasterize(list);
        for (const int row : {0, 1}) {
            for (int column = 0; column < c.Width; ++column)
                EXPECT_EQ(frame.At(column, row), c.Expected[static_cast<std::size_t>(column)])
                    << "row " << row << ", column " << column << ", width " << c.Width;
            EXPECT_EQ(frame.At(c.Width, row), (Pixel{0x20, 0x40, 0x60, 255}));
        }
        EXPECT_EQ(frame.At(0, 2), (Pixel{0x20, 0x40, 0x60, 255}));
    }
}

// A kept frame that changed nearly everywhere is painted whole, and what the last frame left where nothing is drawn now
// goes back to black, also on a frame of a new size.
TEST(RasterizerTest, AFramePaintedWholeAgainLeavesNothingOfTheLastFrame) {
    const auto drawn = [](Viewport size, Color color, const Rect& box) {
        DrawList list(size);
        list.AddRect(box, color);
        return list;
    };
    const DrawList everywhere = drawn({64, 112}, Color{1, 0, 0, 1}, {-540, -960, 1080, 1920});
    const DrawList corner = drawn({64, 112}, Color{0, 1, 0, 0.5f}, {-540, 860, 100, 100});
    const DrawList larger = drawn({80, 128}, Color{0, 0, 1, 1}, {-540, 860, 100, 100});
    for (const int painterCount : {1, 4}) {
        ParallelRasterizer painters(painterCount);
        painters.Draw(everywhere);
        for (const DrawList* list : {&corner, &larger}) {
            const Bitmap& frame = painters.Draw(*list);
            EXPECT_EQ(painters.LastPaint().RepaintedPixels, std::int64_t{frame.Width()} * frame.Height());
            EXPECT_TRUE(std::ranges::equal(frame.Pixels(), Rasterize(*list).Pixels()))
                << painterCount << " painters, " << frame.Width() << " wide";
            EXPECT_EQ(frame.At(40, 80), (Pixel{0, 0, 0, 255}));
        }
    }
}

// Where all four texels that a pixel filters are clear it is left as it was; at the picture's edge it still blends.
TEST(RasterizerTest, ClearTexelsLeaveTheFrameAndAFilteredEdgeBlends) {
    Atlas atlas(64);
    const Sprite half("Half", atlas, {}, [] {
        Bitmap bitmap(8, 8);
        for (int y = 0; y < 8; ++y)
            for (int x = 4; x < 8; ++x)
                bitmap.At(x, y) = {255, 255, 255, 255};
        return bitmap;
    });
    DrawList list({54, 96});
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x204060));
    list.AddSprite(half, {-540, -960, 1080, 1920});
    const Bitmap frame = Rasterize(list);
    EXPECT_EQ(frame.At(10, 48), (Pixel{0x20, 0x40, 0x60, 255})) << "under the clear half";
    EXPECT_EQ(frame.At(50, 48), (Pixel{255, 255, 255, 255})) << "under the white half";
    const Pixel edge = frame.At(26, 48);
    EXPECT_GT(edge.R, 0x20);
    EXPECT_LT(edge.R, 255) << "the edge filters clear and white";
}

// An upright picture is filtered from the two columns and two rows of texels nearest each pixel's centre, and a tint
// from its top edge to its bottom edge changes from row to row.
TEST(RasterizerTest, AnUprightPictureFiltersBetweenItsNearestTexelsAndTakesATintRowByRow) {
    Bitmap columns(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            columns.At(x, y) = {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y), 200, 255};
    const auto sheet = std::make_shared<Texture>(columns);
    const TextureRegion whole{.Source = sheet.get(), .Width = 4, .Height = 4};
    // Ten canvas units to a pixel: a picture of 40 by 40 units covers 4 by 4 pixels from the top left corner.
    const auto drawn = [&](float shiftRight, float scale) {
        DrawList list({108, 192});
        list.AddQuad(whole, {-540 + shiftRight, 960 - 40 * scale, 40 * scale, 40 * scale}, Color::White);
        return Rasterize(list);
    };
    const Bitmap onTexels = drawn(0, 1), halfOver = drawn(5, 1), twice = drawn(0, 2);
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(onTexels.At(x, 2), (Pixel{static_cast<std::uint8_t>(60 * x), 120, 200, 255})) << x;
    // Half a pixel to the right each pixel lies between two columns, the first at the edge on its own.
    EXPECT_EQ(halfOver.At(0, 1), (Pixel{0, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(2, 1), (Pixel{90, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(3, 1), (Pixel{150, 60, 200, 255}));
    EXPECT_EQ(halfOver.At(4, 1), (Pixel{0, 0, 0, 255})) << "its centre is on the picture's right edge";
    // Twice the size pixel p's centre lies at p / 2 - 1/4 in texels: 1.25 for the fourth, 1.75 for the fifth.
    EXPECT_EQ(twice.At(3, 3), (Pixel{75, 75, 200, 255}));
    EXPECT_EQ(twice.At(4, 4), (Pixel{105, 105, 200, 255}));

    DrawList tinted({108, 192});
    const auto white = std::make_shared<Texture>(Bitmap(4, 4, {255, 255, 255, 255}));
    tinted.AddQuad({.Source = white.get(), .Width = 4, .Height = 4}, {-540, 960 - 400, 400, 400}, Color{1, 0, 0, 1},
                   Color{0, 0, 1, 1});
    const Bitmap ramp = Rasterize(tinted);
    // Row 9's centre lies 9.5 of the 40 rows down, so 255 * 30.5 / 40 of red is left; row 29's 29.5.
    for (const auto& [row, red, blue] : {std::tuple{9, 194, 61}, {29, 67, 188}})
        for (const int column : {0, 17, 39}) {
            const Pixel pixel = ramp.At(column, row);
            EXPECT_NEAR(pixel.R, red, 1) << row << ", " << column;
            EXPECT_EQ(pixel.G, 0);
            EXPECT_NEAR(pixel.B, blue, 1) << row << ", " << column;
        }
}

// A picture of random colours, a quarter each of its texels clear, of the faintest, of any alpha and opaque.
std::shared_ptr<Texture> NoisyPicture(Random& random, int width, int height) {
    Bitmap noisy(width, height);
    constexpr std::array<int, 4> Alphas{0, 1, -1, 255};
    for (Pixel& pixel : noisy.Pixels()) {
        const auto byte = [&] { return static_cast<std::uint8_t>(random.Range(0, 256)); };
        const int alpha = Alphas[static_cast<std::size_t>(random.Range(0, 4))];
        pixel = {byte(), byte(), byte(), alpha < 0 ? byte() : static_cast<std::uint8_t>(alpha)};
    }
    return std::make_shared<Texture>(noisy);
}

Color RandomTint(Random& random) {
    return Color{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                 random.Range(0, 5) == 0 ? 0.001f : random.Range(0.0f, 1.0f)};
}

// An opaque picture of a different colour at every texel, to lie under the others a texel to a pixel.
std::shared_ptr<Texture> NoisyGround(Random& random) {
    Bitmap noise(108, 192);
    for (Pixel& pixel : noise.Pixels())
        pixel = {static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256)),
                 static_cast<std::uint8_t>(random.Range(0, 256)), 255};
    return std::make_shared<Texture>(noise);
}

// Ten canvas units to a pixel, over the ground.
DrawList ListOver(const Texture& ground) {
    DrawList list({108, 192});
    list.AddQuad({.Source = &ground, .Width = 108, .Height = 192}, {-540, -960, 1080, 1920}, Color{1, 1, 1, 1});
    return list;
}

void ExpectTheFastestLoopsPaintThePortableBytes(const DrawList& list) {
    const Bitmap fastest = Rasterize(list, PixelLoops::Fastest), portable = Rasterize(list, PixelLoops::Portable);
    EXPECT_TRUE(std::ranges::equal(fastest.Pixels(), portable.Pixels()));
}

// Upright pictures of clear, faint and opaque texels, at sizes and offsets that put pixels on texel centres and between
// them, under tints from the top down in both blend modes, over a ground of many colours: the fastest loops give the
// bytes of the portable ones.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnes) {
    Random random(11);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    // Ten canvas units to a pixel.
    DrawList list({108, 192});
    for (int stripe = 0; stripe < 12; ++stripe)
        list.AddRect({-540.0f + stripe * 90, -960, 90, 1920},
                     Color{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 1});
    for (int picture = 0; picture < 80; ++picture) {
        // Every fourth picture is drawn a texel to a pixel on whole pixels.
        const bool onTexels = picture % 4 == 0;
        const Vec2 size = onTexels ? Vec2{370, 290} : Vec2{random.Range(3.0f, 900.0f), random.Range(3.0f, 900.0f)};
        const Vec2 corner = onTexels ? Vec2{-540.0f + 10 * random.Range(0, 80), -960.0f + 10 * random.Range(0, 170)}
                                     : Vec2{random.Range(-700.0f, 500.0f), random.Range(-1100.0f, 900.0f)};
        const Rect box{corner.X, corner.Y, size.X, size.Y};
        if (picture % 3 == 1)
            list.AddQuad(whole, box, RandomTint(random), BlendMode::Additive);
        else
            list.AddQuad(whole, box, RandomTint(random), RandomTint(random));
    }
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Translucent plain colour of one tint, a pixel to many wide so that every length of a row's end is met, plain colour
// whose tint changes over each triangle down to clear and to the faintest, in and out of a clip, and gradients from
// the top down, in both blend modes.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInPlainColour) {
    Random random(12);
    const auto ground = NoisyGround(random);
    DrawList list = ListOver(*ground);
    for (int rect = 0; rect < 60; ++rect) {
        const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), 10.0f * random.Range(1, 40),
                       random.Range(5.0f, 500.0f)};
        // Opaque added colour goes through the same loop as translucent colour.
        Color tint = RandomTint(random);
        if (rect % 7 == 0)
            tint = tint.WithAlpha(1);
        list.AddRect(box, tint, rect % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
    }
    for (int mesh = 0; mesh < 120; ++mesh) {
        std::array<MeshVertex, 3> corners;
        for (MeshVertex& corner : corners) {
            corner.Position = {random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
            corner.Tint = random.Range(0, 4) == 0 ? RandomTint(random).WithAlpha(0) : RandomTint(random);
        }
        // Some in a clip, whose edge cuts their rows anywhere.
        const bool isClipped = mesh % 5 == 2;
        if (isClipped)
            list.PushClip({random.Range(-500.0f, 0.0f), random.Range(-900.0f, 0.0f), random.Range(30.0f, 600.0f),
                           random.Range(30.0f, 900.0f)});
        const std::array indices{0, 1, 2};
        list.AddMesh({}, corners, indices, mesh % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
        if (isClipped)
            list.PopClip();
    }
    // Gradients from the top down, one of them from clear.
    for (int gradient = 0; gradient < 20; ++gradient) {
        const Color top = gradient % 5 == 0 ? RandomTint(random).WithAlpha(0) : RandomTint(random);
        const Color bottom = RandomTint(random);
        const Rect box{random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), random.Range(5.0f, 700.0f),
                       random.Range(5.0f, 700.0f)};
        const std::array<MeshVertex, 4> corners{
            MeshVertex{.Position = {box.X, box.Y + box.Height}, .Tint = top},
            {.Position = {box.X + box.Width, box.Y + box.Height}, .Tint = top},
            {.Position = {box.X + box.Width, box.Y}, .Tint = bottom},
            {.Position = {box.X, box.Y}, .Tint = bottom},
        };
        const std::array indices{0, 1, 2, 0, 2, 3};
        list.AddMesh({}, corners, indices, gradient % 2 == 0 ? BlendMode::Normal : BlendMode::Additive);
    }
    list.AddRoundedRect({-400, -300, 700, 500}, 80, RandomTint(random), Color{1, 1, 1, 0.5f});
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Rows of exactly a few pixels, on each of eight columns of a start, about the lengths where the loops change from a
// pixel at a time to pairs and eights: translucent plain colour and colour shaded across, in both blend modes, paint
// exactly their own pixels, and the fastest loops the portable ones' bytes.
TEST(RasterizerTest, RowsOfAFewPixelsPaintExactlyTheirPixelsWithEveryLoop) {
    const Color ground = Color::FromHex(0x404850);
    for (const int width : {1, 2, 3, 4, 5, 7, 8, 9, 15, 16, 17}) {
        for (const bool isShaded : {false, true}) {
            for (const BlendMode mode : {BlendMode::Normal, BlendMode::Additive}) {
                // Ten canvas units to a pixel; each row of a start on a row of its own.
                DrawList list({108, 192});
                list.AddRect({-540, -960, 1080, 1920}, ground);
                for (int start = 0; start < 8; ++start) {
                    const Rect box{-540.0f + 10 * static_cast<float>(start + 3),
                                   -960.0f + 20 * static_cast<float>(start + 1), 10.0f * static_cast<float>(width), 10};
                    const Color left{0.9f, 0.2f, 0.1f, 0.6f};
                    const Color right = isShaded ? Color{0.1f, 0.8f, 0.9f, 0.3f} : left;
                    const std::array<MeshVertex, 4> corners{
                        MeshVertex{.Position = {box.X, box.Y + box.Height}, .Tint = left},
                        {.Position = {box.X + box.Width, box.Y + box.Height}, .Tint = right},
                        {.Position = {box.X + box.Width, box.Y}, .Tint = right},
                        {.Position = {box.X, box.Y}, .Tint = left},
                    };
                    const std::array indices{0, 1, 2, 0, 2, 3};
                    list.AddMesh({}, corners, indices, mode);
                }
                const Bitmap fastest = Rasterize(list, PixelLoops::Fastest);
                const Bitmap portable = Rasterize(list, PixelLoops::Portable);
                EXPECT_TRUE(std::ranges::equal(fastest.Pixels(), portable.Pixels()))
                    << width << " pixels, shaded " << isShaded;
                DrawList bare({108, 192});
                bare.AddRect({-540, -960, 1080, 1920}, ground);
                const Bitmap under = Rasterize(bare);
                int changed = 0;
                std::vector<int> perRow(static_cast<std::size_t>(fastest.Height()), 0);
                for (int y = 0; y < fastest.Height(); ++y)
                    for (int x = 0; x < fastest.Width(); ++x)
                        if (std::memcmp(&fastest.At(x, y), &under.At(x, y), sizeof(Pixel)) != 0) {
                            ++changed;
                            ++perRow[static_cast<std::size_t>(y)];
                        }
                EXPECT_EQ(changed, 8 * width) << width << " pixels, shaded " << isShaded;
                EXPECT_EQ(std::ranges::count(perRow, width), 8) << width << " pixels, shaded " << isShaded;
            }
        }
    }
}

// A picture turned by `Angle` about `Centre`, each corner `Half` from it, of the picture's part from `From` to `To`
// across and down, tinted `Tint` all over or at random at each corner.
struct TurnedQuad {
    Vec2 Centre;
    float Angle = 0, Half = 0, From = 0, To = 1;
    bool IsEven = true;
    Color Tint;
    BlendMode Mode = BlendMode::Normal;
};

void AddTurnedQuad(DrawList& list, const TextureRegion& region, Random& random, const TurnedQuad& quad) {
    const std::array<Vec2, 4> uvs{Vec2{quad.From, quad.From}, Vec2{quad.To, quad.From}, Vec2{quad.To, quad.To},
                                  Vec2{quad.From, quad.To}};
    std::array<MeshVertex, 4> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float turn = quad.Angle + static_cast<float>(i) * 1.5708f;
        corners[i] = {.Position = quad.Centre + Vec2{std::cos(turn), std::sin(turn)} * quad.Half,
                      .Uv = uvs[i],
                      .Tint = quad.IsEven ? quad.Tint : RandomTint(random)};
    }
    const std::array indices{0, 1, 2, 0, 2, 3};
    list.AddMesh(region, corners, indices, quad.Mode);
}

// Pictures turned and slanted, some tinted the same all over and some with a tint that changes across, in both blend
// modes.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInTurnedPictures) {
    Random random(13);
    const auto ground = NoisyGround(random);
    DrawList list = ListOver(*ground);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    for (int mesh = 0; mesh < 80; ++mesh) {
        const bool isEven = mesh % 2 == 0;
        const Color tint = RandomTint(random);
        const Vec2 centre{random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
        const float angle = random.Range(0.0f, 6.3f), half = random.Range(20.0f, 500.0f);
        AddTurnedQuad(list, whole, random,
                      {.Centre = centre,
                       .Angle = angle,
                       .Half = half,
                       .IsEven = isEven,
                       .Tint = tint,
                       .Mode = mesh % 3 == 1 ? BlendMode::Additive : BlendMode::Normal});
    }
    ExpectTheFastestLoopsPaintThePortableBytes(list);
}

// Rays round a clear middle, clear between them and fading to clear at the rim, as the turning light behind a reveal:
// pixels of clear texels in runs of every length, beside faint and opaque ones.
std::shared_ptr<Texture> RaysPicture(int size) {
    Bitmap rays(size, size);
    const float middle = (size - 1) / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float across = (x - middle) / middle, down = (y - middle) / middle;
            const float near = 1 - std::sqrt(across * across + down * down);
            const bool isRay = std::sin(std::atan2(down, across) * 9) > 0.2f;
            if (near > 0 && near < 0.8f && isRay)
                rays.At(x, y) = {static_cast<std::uint8_t>(40 + x % 200), 230, static_cast<std::uint8_t>(y % 256),
                                 static_cast<std::uint8_t>(std::min(255.0f, near * 600))};
        }
    return std::make_shared<Texture>(rays);
}

// Turned pictures of every shape from a texel to many, their corners' places in the picture past its edges too, so
// that the texels are held to them, turned to any angle at sizes from a few pixels to past the frame, whose rows are
// of every length, in and out of a clip, tinted the same all over and across, in both blend modes: the fastest loops
// give the bytes of the portable ones.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInTurnedPicturesOfEveryShape) {
    Random random(15);
    const auto ground = NoisyGround(random);
    std::vector<std::shared_ptr<Texture>> pictures{RaysPicture(64), RaysPicture(7)};
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 13}, {13, 1}, {2, 3}, {150, 90}})
        pictures.push_back(NoisyPicture(random, width, height));
    for (const auto& picture : pictures) {
        const TextureRegion whole{.Source = picture.get(), .Width = picture->Width(), .Height = picture->Height()};
        DrawList list = ListOver(*ground);
        for (int mesh = 0; mesh < 60; ++mesh) {
            const bool isEven = mesh % 2 == 0, isClipped = mesh % 5 == 2, isPast = mesh % 3 == 0;
            if (isClipped)
                list.PushClip({random.Range(-500.0f, 0.0f), random.Range(-900.0f, 0.0f), random.Range(30.0f, 600.0f),
                               random.Range(30.0f, 900.0f)});
            const Color tint = RandomTint(random);
            const Vec2 centre{random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
            const float angle = random.Range(0.0f, 6.3f), half = random.Range(15.0f, 1200.0f);
            const float from = isPast ? random.Range(-0.6f, 0.2f) : 0, to = isPast ? random.Range(0.8f, 1.7f) : 1;
            AddTurnedQuad(list, whole, random,
                          {.Centre = centre,
                           .Angle = angle,
                           .Half = half,
                           .From = from,
                           .To = to,
                           .IsEven = isEven,
                           .Tint = tint,
                           .Mode = mesh % 3 == 1 ? BlendMode::Additive : BlendMode::Normal});
            if (isClipped)
                list.PopClip();
        }
        ExpectTheFastestLoopsPaintThePortableBytes(list);
    }
}

// A picture upright over `Box`, of the picture's part from `From` to `To` across and down, tinted `Top` along its top
// edge and `Bottom` along its bottom one.
struct UprightQuad {
    Rect Box;
    float From = 0, To = 1;
    Color Top, Bottom;
    BlendMode Mode = BlendMode::Normal;
};

void AddUprightQuad(DrawList& list, const TextureRegion& region, const UprightQuad& quad) {
    const Rect& box = quad.Box;
    const std::array<MeshVertex, 4> corners{
        MeshVertex{.Position = {box.X, box.Y}, .Uv = {quad.From, quad.From}, .Tint = quad.Top},
        MeshVertex{.Position = {box.X + box.Width, box.Y}, .Uv = {quad.To, quad.From}, .Tint = quad.Top},
        MeshVertex{.Position = {box.X + box.Width, box.Y + box.Height}, .Uv = {quad.To, quad.To}, .Tint = quad.Bottom},
        MeshVertex{.Position = {box.X, box.Y + box.Height}, .Uv = {quad.From, quad.To}, .Tint = quad.Bottom}};
    const std::array indices{0, 1, 2, 0, 2, 3};
    list.AddMesh(region, corners, indices, quad.Mode);
}

// Upright pictures of every shape from a texel to many, and rays whose clear middle, gaps and rim leave pixels of
// clear texels in runs of every length: a texel to a pixel on whole pixels and at twice that, where the texels lie as
// the pixels do or every other one repeats, and at any size from a few pixels to past the frame, their corners' places
// in the picture past its edges too, in and out of a clip, tinted the same all over and from the top down, in both
// blend modes. The fastest loops give the bytes of the portable ones.
TEST(RasterizerTest, TheFastestLoopsPaintTheBytesOfThePortableOnesInUprightPicturesOfEveryShape) {
    Random random(17);
    const auto ground = NoisyGround(random);
    std::vector<std::shared_ptr<Texture>> pictures{RaysPicture(64), RaysPicture(7)};
    for (const auto& [width, height] : {std::pair{1, 1}, {1, 13}, {13, 1}, {2, 3}, {9, 9}, {150, 90}})
        pictures.push_back(NoisyPicture(random, width, height));
    for (const auto& picture : pictures) {
        const int width = picture->Width(), height = picture->Height();
        const TextureRegion whole{.Source = picture.get(), .Width = width, .Height = height};
        DrawList list = ListOver(*ground);
        for (int mesh = 0; mesh < 150; ++mesh) {
            const bool isEven = mesh % 2 == 0, isClipped = mesh % 5 == 2, isPast = mesh % 7 == 3;
            // Ten canvas units to a pixel.
            const int scale = mesh % 4 == 0 ? 1 : (mesh % 4 == 1 ? 2 : 0);
            const Vec2 size = scale > 0 ? Vec2{10.0f * scale * width, 10.0f * scale * height}
                                        : Vec2{random.Range(3.0f, 1500.0f), random.Range(3.0f, 2500.0f)};
            const Vec2 corner = scale > 0
                                    ? Vec2{-540.0f + 10 * random.Range(-20, 100), -960.0f + 10 * random.Range(-20, 190)}
                                    : Vec2{random.Range(-900.0f, 500.0f), random.Range(-1500.0f, 900.0f)};
            if (isClipped)
                list.PushClip({random.Range(-500.0f, 0.0f), random.Range(-900.0f, 0.0f), random.Range(30.0f, 600.0f),
                               random.Range(30.0f, 900.0f)});
            const Color top = RandomTint(random);
            AddUprightQuad(list, whole,
                           {.Box = {corner.X, corner.Y, size.X, size.Y},
                            .From = isPast ? random.Range(-0.6f, 0.2f) : 0,
                            .To = isPast ? random.Range(0.8f, 1.7f) : 1,
                            .Top = top,
                            .Bottom = isEven ? top : RandomTint(random),
                            .Mode = mesh % 3 == 1 ? BlendMode::Additive : BlendMode::Normal});
            if (isClipped)
                list.PopClip();
        }
        ExpectTheFastestLoopsPaintThePortableBytes(list);
    }
}

// Slivers a pixel or less across and hundreds of rows tall, triangles of a few pixels and ones less than a row tall,
// in and past the frame's edges and a clip, in every kind of triangle: each row begins and ends where the one-row
// loop puts it.
TEST(RasterizerTest, TheFastestLoopsFindTheRowsOfSliversAndTinyTrianglesAsThePortableOnes) {
    Random random(14);
    const auto ground = NoisyGround(random);
    const auto sheet = NoisyPicture(random, 37, 29);
    const TextureRegion whole{.Source = sheet.get(), .Width = 37, .Height = 29};
    struct Kind {
        bool IsPicture, IsEven, IsOpaque;
        BlendMode Mode;
    };
    const std::array kinds{
        Kind{false, true, true, BlendMode::Normal},     Kind{false, true, false, BlendMode::Normal},
        Kind{false, true, false, BlendMode::Additive},  Kind{false, false, false, BlendMode::Normal},
        Kind{false, false, false, BlendMode::Additive}, Kind{true, true, true, BlendMode::Normal},
        Kind{true, false, false, BlendMode::Additive},
    };
    for (const Kind& kind : kinds) {
        DrawList list = ListOver(*ground);
        for (int clipped = 0; clipped < 2; ++clipped) {
            if (clipped)
                list.PushClip({-313, -427, 581, 806});
            for (int mesh = 0; mesh < 120; ++mesh) {
                // A sliver from near the top to near the bottom, or a triangle a few pixels across, or one lower
                // than a row.
                const int shape = mesh % 3;
                const Vec2 at{random.Range(-700.0f, 700.0f), random.Range(-1100.0f, 1100.0f)};
                std::array<Vec2, 3> points{at, at + Vec2{random.Range(-15.0f, 15.0f), random.Range(-30.0f, 30.0f)},
                                           at + Vec2{random.Range(-30.0f, 30.0f), random.Range(-6.0f, 6.0f)}};
                if (shape == 0) {
                    points[1] = at + Vec2{random.Range(-200.0f, 200.0f), random.Range(-1800.0f, 1800.0f)};
                    points[2] = points[random.Range(0, 2)] + Vec2{random.Range(-12.0f, 12.0f), 0};
                } else if (shape == 2) {
                    for (Vec2& point : points)
                        point.Y = at.Y + random.Range(-4.0f, 4.0f);
                }
                const Color tint = kind.IsOpaque ? RandomTint(random).WithAlpha(1) : RandomTint(random);
                std::array<MeshVertex, 3> corners;
                for (std::size_t i = 0; i < corners.size(); ++i)
                    corners[i] = {.Position = points[i],
                                  .Uv = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                                  .Tint = kind.IsEven ? tint : RandomTint(random)};
                const std::array indices{0, 1, 2};
                list.AddMesh(kind.IsPicture ? whole : TextureRegion{}, corners, indices, kind.Mode);
                // Upright pictures a pixel or two wide, tinted from the top down.
                if (kind.IsPicture)
                    list.AddQuad(whole, {at.X, at.Y, random.Range(2.0f, 25.0f), random.Range(5.0f, 1500.0f)}, tint,
                                 RandomTint(random));
            }
        }
        ExpectTheFastestLoopsPaintThePortableBytes(list);
    }
}

// Painters let go just after a frame all leave, however each one's last wait and the leaving meet: one that found no
// leaving and then read the frames' count with the leaving's step in it waited on that count for ever.
TEST(RasterizerTest, PaintersLetGoJustAfterAFrameAllLeave) {
    DrawList list(Viewport{64, 64});
    list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1c1838));
    for (int round = 0; round < 10000; ++round) {
        ParallelRasterizer painters(7);
        painters.Draw(list);
    }
}

}  // namespace
}  // namespace Engine
