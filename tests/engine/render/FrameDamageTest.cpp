#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/Random.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/FrameMemory.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"
#include "engine/support/HeldPainters.h"

namespace Engine {
namespace {

struct Shape {
    int Kind = 0;
    Rect Box;
    Color Tint;
    bool IsClipped = false;
};

Shape RandomShape(Random& random) {
    return {.Kind = random.Range(0, 4),
            .Box = {random.Range(-600.0f, 500.0f), random.Range(-1000.0f, 900.0f), random.Range(10.0f, 500.0f),
                    random.Range(10.0f, 500.0f)},
            .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                     random.Range(0.2f, 1.0f)},
            .IsClipped = random.Range(0, 5) == 0};
}

Bitmap Disc(int size, std::uint8_t blue) {
    Bitmap bitmap(size, size);
    const int middle = size / 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if ((x - middle) * (x - middle) + (y - middle) * (y - middle) < middle * middle)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 9), blue, 190};
    return bitmap;
}

void AddThreeDiscs(Atlas& atlas, std::deque<Sprite>& sprites) {
    for (int kind = 0; kind < 3; ++kind)
        sprites.emplace_back("Disc", atlas, SpriteLayout{},
                             [kind] { return Disc(17 + 4 * kind, static_cast<std::uint8_t>(70 * kind)); });
}

void Draw(DrawList& list, const std::vector<Shape>& shapes, const std::deque<Sprite>& sprites, const Texture& sheet) {
    list.AddQuad({.Source = &sheet, .Width = sheet.Width(), .Height = sheet.Height()}, {-300, -300, 600, 600},
                 Color::White);
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Shape& shape = shapes[index];
        if (shape.IsClipped)
            list.PushClip({shape.Box.X, shape.Box.Y, shape.Box.Width / 2, shape.Box.Height / 2});
        const Sprite& sprite = sprites[index % sprites.size()];
        switch (shape.Kind) {
            case 0: list.AddSprite(sprite, shape.Box); break;
            case 1:
                list.AddRect(shape.Box, shape.Tint, index % 3 == 1 ? BlendMode::Additive : BlendMode::Normal);
                break;
            case 2: list.AddRoundedRect(shape.Box, 40, shape.Tint, Color{1, 1, 1, 0.5f}); break;
            case 3: list.AddQuad(sprite.Region(), shape.Box, shape.Tint, Color{0, 0, 0, 1}); break;
        }
        if (shape.IsClipped)
            list.PopClip();
    }
}

// A kept frame is painted again only where the list changed, and must still be, pixel for pixel, the frame that
// a whole painting gives: after moves, insertions, removals, a changed order, new pictures added to the atlas,
// pixels written over in a texture that the frame draws from, and a change of size.
TEST(FrameDamageTest, AKeptFramePaintedWhereTheListChangedIsTheWholePainting) {
    Atlas atlas(256);
    std::deque<Sprite> sprites;
    const auto addSprite = [&] {
        const int kind = static_cast<int>(sprites.size());
        sprites.emplace_back("Disc", atlas, SpriteLayout{},
                             [kind] { return Disc(17 + kind % 9, static_cast<std::uint8_t>(40 * kind)); });
    };
    addSprite();
    addSprite();
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    Random random(11);
    std::vector<Shape> shapes;
    for (int i = 0; i < 40; ++i)
        shapes.push_back(RandomShape(random));

    ParallelRasterizer one(1), three(3), four(4);
    int partlyPainted = 0;
    FrameMemory memory;
    for (int frame = 0; frame < 40; ++frame) {
        switch (frame % 6) {
            case 0: shapes[static_cast<std::size_t>(random.Range(0, 40))].Box.X += random.Range(-30.0f, 30.0f); break;
            case 1: shapes.insert(shapes.begin() + random.Range(0, 40), RandomShape(random)); break;
            case 2: shapes.erase(shapes.begin() + random.Range(0, 40)); break;
            case 3: std::swap(shapes[3], shapes[17]); break;
            case 4: addSprite(); break;
            case 5: sheet->Write(random.Range(0, 20), random.Range(0, 20), Disc(5, 250)); break;
        }
        DrawList list(frame == 20 ? Viewport{160, 201} : Viewport{203, 157});
        Draw(list, shapes, sprites, *sheet);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &four})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
        partlyPainted += !memory.Compare(list).IsWhole;
    }
    EXPECT_GT(partlyPainted, 20) << "most frames change little, and are painted only there";
}

// While a popup opens over a world that stands still, each frame's list begins with the last one's world, and the
// painting starts from a copy of the frame kept after it. It must still be, pixel for pixel, the whole painting: when
// the lists share the world and differ after it, differ inside it, in a picture it draws from, or only in what comes
// after, when the popup goes and when the size changes.
TEST(FrameDamageTest, AFrameStartedFromTheKeptWorldOfTheLastIsTheWholePainting) {
    Atlas atlas(256);
    std::deque<Sprite> sprites;
    AddThreeDiscs(atlas, sprites);
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    Random random(23);
    std::vector<Shape> world;
    for (int i = 0; i < 30; ++i)
        world.push_back(RandomShape(random));
    struct Popup {
        float Dimmer = 0;
        float PanelX = 0;
        bool HasCards = false;
    };
    const auto frameOf = [&](const Viewport& size, const std::optional<Popup>& popup) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x182030));
        Draw(list, world, sprites, *sheet);
        if (!popup)
            return list;
        list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, popup->Dimmer});
        list.AddRoundedRect({popup->PanelX - 200, -300, 400, 600}, 30, Color{0.16f, 0.12f, 0.3f, 0.95f},
                            Color{0.08f, 0.06f, 0.2f, 0.95f});
        if (popup->HasCards)
            for (int card = 0; card < 3; ++card)
                list.AddSprite(sprites[static_cast<std::size_t>(card)], {popup->PanelX - 150 + 100 * card, 0, 80, 80});
        return list;
    };
    const Viewport size{135, 240};
    ParallelRasterizer one(1), three(3), four(4);
    int keptFrames = 0;
    const auto check = [&](const DrawList& list, const std::string& what) {
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &four}) {
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << what;
            keptFrames += painters->LastPaint().KeptBatches > 0;
        }
    };
    check(frameOf(size, std::nullopt), "the world alone");
    for (int step = 0; step < 8; ++step) {
        if (step == 3)
            world.back().Box.X += 7;  // the world's last batch
        if (step == 5)
            sheet->Write(3, 4, Disc(5, 250));  // a picture that the world draws from
        // The dimmer fades in and the panel slides, as a popup opens; the cards come once it stands.
        const Popup popup{.Dimmer = 0.1f * static_cast<float>(step + 1),
                          .PanelX = step < 4 ? 40.0f * static_cast<float>(step) : 160,
                          .HasCards = step >= 6};
        check(frameOf(size, popup), "step " + std::to_string(step));
    }
    check(frameOf(size, Popup{.Dimmer = 0.8f, .PanelX = 160, .HasCards = false}), "only the cards gone");
    check(frameOf(size, std::nullopt), "the popup gone");
    check(frameOf(size, Popup{.Dimmer = 0.3f, .PanelX = 0}), "a popup again");
    check(frameOf({162, 288}, Popup{.Dimmer = 0.4f, .PanelX = 0}), "another size");
    check(frameOf({162, 288}, std::nullopt), "the popup gone at that size");
    check(frameOf({162, 288}, Popup{.Dimmer = 0.5f, .PanelX = 10}), "a popup at that size");
    // Kept after the first popup frame, the world starts the next two. The change to its last batch makes that frame
    // paint it again and keep it as far as the change, which starts the next frame; the picture written over makes
    // the frame paint the world again and keep it anew, but the first drawing of a card's picture does not, as it
    // goes into fresh room of the atlas page that the world draws from. Then it starts the frame without the cards,
    // the one without the popup and the popup's return; after the change of size, kept from the frame without the
    // popup, the last.
    EXPECT_EQ(keptFrames, 3 * 8);
}

// A damage past what the calling thread paints alone is shared out to the painters, who must give the pixels of
// a whole painting too: with several damaged areas apart, from a kept start and without, while now and then a
// painter is held back and its share painted again into the other frame, which then holds an older frame.
TEST(FrameDamageTest, ADamageSharedOutToThePaintersIsTheWholePainting) {
    Atlas atlas(256);
    std::deque<Sprite> sprites;
    AddThreeDiscs(atlas, sprites);
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    Random random(47);
    std::vector<Shape> world, movers;
    for (int i = 0; i < 30; ++i)
        world.push_back(RandomShape(random));
    for (int i = 0; i < 8; ++i)
        movers.push_back({.Kind = i % 4,
                          .Box = {random.Range(-540.0f, 400.0f), random.Range(-960.0f, 800.0f), 140, 140},
                          .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 0.5f, 0.8f}});
    // A veil over the world that fades paints the frame whole and keeps the world, which starts the frames after.
    // Each frame the shapes over it move, several areas apart and more of the frame than one thread paints alone.
    float veil = 0.1f, shade = 0.2f;
    const Viewport size{270, 480};
    const auto listOf = [&] {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color{0.1f, 0.1f, 0.2f, 1});
        list.AddRect({-540, -960, 1080, 1920}, Color{0.3f, 0.1f, 0.1f, 0.4f});
        list.AddRect({-540, -960, 1080, 400}, Color{0.1f, shade, 0.2f, 1});
        Draw(list, world, sprites, *sheet);
        if (veil > 0)
            list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, veil});
        Draw(list, movers, sprites, *sheet);
        return list;
    };
    const auto holdSome = HoldingSomeBack({.Every = 11, .At = 3, .For = std::chrono::milliseconds(15)});
    // With more shares than marks have bits, the painters find their triangles without them.
    ParallelRasterizer one(1), three(3, holdSome), seven(7, holdSome), many(22, holdSome);
    int shared = 0, kept = 0, paintedAgain = 0;
    for (int frame = 0; frame < 90; ++frame) {
        switch (frame % 10) {
            case 0: veil = veil > 0.5f ? 0.1f : veil + 0.05f; break;
            case 4: world[static_cast<std::size_t>(random.Range(0, 30))].Box.Y += random.Range(-40.0f, 40.0f); break;
            default: break;
        }
        // For a while a band of the backdrop fades under the world and the shapes, which stand still, and no veil.
        const bool fades = frame / 15 % 2 == 1;
        veil = fades ? 0 : std::max(veil, 0.1f);
        if (fades)
            shade = shade > 0.5f ? 0.1f : shade + 0.03f;
        else
            for (Shape& mover : movers) {
                mover.Box.X += random.Range(-30.0f, 30.0f);
                mover.Box.Y += random.Range(-30.0f, 30.0f);
            }
        const DrawList list = listOf();
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &seven, &many}) {
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << "frame " << frame << ", "
                << (painters == &one     ? 1
                    : painters == &three ? 3
                    : painters == &seven ? 7
                                         : 22)
                << " painters";
            const PaintCount& painted = painters->LastPaint();
            const std::int64_t whole = std::int64_t{expected.Width()} * expected.Height();
            if (painters != &one && painted.RepaintedPixels < whole &&
                painted.RepaintedPixels * ParallelRasterizer::SmallDamageParts > whole) {
                ++shared;
                kept += painted.KeptBatches > 0;
                paintedAgain += painted.SharesPaintedAgain > 0;
            }
        }
    }
    EXPECT_GT(shared, 40);
    EXPECT_GT(kept, 10);
    EXPECT_GT(paintedAgain, 3);
}

// A damage of more than one thread paints alone is painted by it all the same while few of the list's triangles may
// reach it, as where a popup's portrait idles over a plain backdrop; under many, as under a pile of rounded outlines,
// it is shared out to the painters.
TEST(FrameDamageTest, ADamageThatFewTrianglesReachIsPaintedByTheCallingThreadAlone) {
    const Viewport size{270, 480};
    const auto listOf = [&](float shade, int outlines) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        for (int outline = 0; outline < outlines; ++outline)
            list.AddRoundedOutline({-300.0f + static_cast<float>(outline % 20), -300, 560, 560}, 40, 3,
                                   Color{1, 1, 1, 0.02f});
        // 150 pixels square, some 25,000 pixels of tiles: between a sixteenth of the frame and a quarter.
        list.AddRect({-300, -300, 600, 600}, Color{shade, 0.3f, 0.5f, 1});
        return list;
    };
    ASSERT_GT(listOf(0, 300).Indices().size() / 3, static_cast<std::size_t>(ParallelRasterizer::FewTriangles));
    for (const int outlines : {0, 300}) {
        std::atomic<int> sharesTaken = 0;
        ParallelRasterizer three(3, [&](int) { ++sharesTaken; });
        three.Draw(listOf(0.2f, outlines));
        sharesTaken = 0;
        const DrawList list = listOf(0.7f, outlines);
        ASSERT_TRUE(std::ranges::equal(three.Draw(list).Pixels(), Rasterize(list).Pixels())) << outlines;
        const std::int64_t repainted = three.LastPaint().RepaintedPixels, whole = std::int64_t{270} * 480;
        ASSERT_GT(repainted * ParallelRasterizer::SmallDamageParts, whole);
        ASSERT_LE(repainted * ParallelRasterizer::FewTrianglesDamageParts, whole);
        if (outlines == 0)
            EXPECT_EQ(sharesTaken, 0) << "painted by the calling thread alone";
        else
            EXPECT_GT(sharesTaken, 0) << "shared out";
    }
}

// A still page whose badges pulse in two corners and whose figure idles in the middle hands the window the boxes of
// the tiles that changed, not the one box round them, which is most of the frame: every pixel that differs from the
// frame before lies in one of them, by one thread and shared out alike.
TEST(FrameDamageTest, TheWindowIsHandedTheBoxesOfTheTilesThatChangedFarApart) {
    const Viewport size{270, 480};
    const auto listOf = [&](int frame) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        for (int card = 0; card < 6; ++card)
            list.AddRoundedRect({-480.0f + 160 * static_cast<float>(card), -200, 140, 400}, 30,
                                Color{0.3f, 0.2f, 0.5f, 1}, Color{0.2f, 0.1f, 0.4f, 1});
        const float pulse = 0.5f + 0.4f * std::sin(0.7f * static_cast<float>(frame));
        list.AddRoundedRect({-500, 820, 90, 90}, 45, Color{1, 0.2f, 0.2f, pulse}, Color{1, 0.4f, 0.2f, pulse});
        list.AddRoundedRect({410, -910, 90, 90}, 45, Color{1, 0.2f, 0.2f, pulse}, Color{1, 0.4f, 0.2f, pulse});
        // Under a pile of faint outlines four painters share the figure's tiles out.
        for (int outline = 0; outline < 300; ++outline)
            list.AddRoundedOutline({-300.0f + static_cast<float>(outline % 20), -340, 600, 680}, 40, 3,
                                   Color{1, 1, 1, 0.02f});
        list.AddRect({-260.0f + 3 * static_cast<float>(frame % 4), -320, 520, 640}, Color{0.2f, pulse, 0.7f, 0.9f});
        return list;
    };
    std::atomic<int> sharesTaken = 0;
    ParallelRasterizer one(1), four(4, [&](int) { ++sharesTaken; });
    for (ParallelRasterizer* painters : {&one, &four}) {
        Bitmap last;
        std::int64_t boxed = 0, round = 0;
        for (int frame = 0; frame < 8; ++frame) {
            const DrawList list = listOf(frame);
            const Bitmap& shown = painters->Draw(list);
            ASSERT_TRUE(std::ranges::equal(shown.Pixels(), Rasterize(list).Pixels())) << "frame " << frame;
            if (frame > 0) {
                ASSERT_TRUE(painters->LastChange().has_value()) << "frame " << frame;
                const DrawList::PixelRect& change = *painters->LastChange();
                const std::vector<DrawList::PixelRect>& boxes = painters->LastChangeBoxes();
                ASSERT_FALSE(boxes.empty()) << "frame " << frame;
                round += std::int64_t{change.Right - change.Left} * (change.Bottom - change.Top);
                for (const DrawList::PixelRect& box : boxes) {
                    EXPECT_TRUE(box.Left >= change.Left && box.Right <= change.Right && box.Top >= change.Top &&
                                box.Bottom <= change.Bottom);
                    boxed += std::int64_t{box.Right - box.Left} * (box.Bottom - box.Top);
                }
                for (int y = 0; y < size.OutputHeight; ++y)
                    for (int x = 0; x < size.OutputWidth; ++x) {
                        const bool isBoxed = std::ranges::any_of(boxes, [&](const DrawList::PixelRect& box) {
                            return x >= box.Left && x < box.Right && y >= box.Top && y < box.Bottom;
                        });
                        ASSERT_TRUE(isBoxed || shown.At(x, y) == last.At(x, y))
                            << "frame " << frame << " at " << x << ", " << y;
                    }
            }
            last = shown;
        }
        // The badges' few tiles and the figure's, some 30,000 pixels, against nearly all of the frame round them.
        EXPECT_LT(boxed * 2, round);
    }
    EXPECT_GT(sharesTaken, 0) << "shared out";
}

// A page of rounded cards, whose smooth edges are thousands of triangles a pixel or two wide, is painted whole under
// a popup that grows over it, in pieces while a shape or a few bob on it, by one thread alone and shared out to the
// painters, and whole again as the popup shrinks away: each frame is the whole painting.
TEST(FrameDamageTest, APageOfManySmallTrianglesIsTheWholePaintingWholeAndInPieces) {
    const Viewport size{270, 480};
    const auto listOf = [&](float opening, int bobbing, float bob) {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x1a1440));
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 4; ++column) {
                const Rect card{-525.0f + column * 265, -945.0f + row * 270, 250, 240};
                for (int ring = 0; ring < 2; ++ring)
                    list.AddRoundedOutline(card.Expanded(3.0f + 4 * ring), 24 + 4 * ring, 5, Color{0, 0, 0, 0.08f});
                list.AddRoundedRect(card, 24, Color::FromHex(0x4a3a8a), Color::FromHex(0x2a2060));
                list.AddRoundedOutline(card, 24, 3, Color{1, 0.85f, 0.3f, 0.9f});
                list.AddRoundedRect({card.X + 25, card.Y + 170, 200, 50}, 25, Color::FromHex(0xffa030),
                                    Color::FromHex(0xe07010));
            }
        // Each shape bobs and its glow changes, so that it damages every tile it covers.
        for (int shape = 0; shape < bobbing; ++shape)
            list.AddRoundedRect(
                {-500.0f + 240 * shape, -750.0f + 430 * shape + bob * (shape % 2 == 0 ? 1 : -1), 200, 200}, 40,
                Color{0.4f, 0.8f, 1, 0.9f}, Color{0.1f, 0.4f + 0.1f * bob, 0.7f, 1});
        if (opening > 0) {
            list.AddRect({-540, -960, 1080, 1920}, Color{0.02f, 0.01f, 0.06f, 0.7f * opening});
            list.AddRoundedRect({-400 * opening, -500 * opening, 800 * opening, 1000 * opening}, 40,
                                Color{0.16f, 0.12f, 0.3f, 0.95f}, Color{0.08f, 0.06f, 0.2f, 0.95f});
        }
        return list;
    };
    ParallelRasterizer one(1), three(3), seven(7);
    const std::int64_t whole = std::int64_t{size.OutputWidth} * size.OutputHeight;
    int paintedWhole = 0, paintedAlone = 0, sharedOut = 0;
    const auto check = [&](const DrawList& list, const std::string& what) {
        ASSERT_GT(list.Indices().size() / 3, 5000U);
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &seven}) {
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                << what << ", "
                << (painters == &one     ? 1
                    : painters == &three ? 3
                                         : 7)
                << " painters";
            if (painters == &one)
                continue;
            const std::int64_t repainted = painters->LastPaint().RepaintedPixels;
            paintedWhole += repainted == whole;
            paintedAlone += repainted > 0 && repainted * ParallelRasterizer::SmallDamageParts <= whole;
            sharedOut += repainted < whole && repainted * ParallelRasterizer::SmallDamageParts > whole;
        }
    };
    for (int step = 1; step <= 5; ++step)
        check(listOf(0.2f * static_cast<float>(step), 1, 0), "opening " + std::to_string(step));
    for (int step = 0; step < 12; ++step) {
        const int bobbing = step < 6 ? 1 : 4;
        check(listOf(step % 4 < 2 ? 1 : 0, bobbing, 3.0f * static_cast<float>(step % 2)),
              std::to_string(bobbing) + " bobbing, step " + std::to_string(step));
    }
    for (int step = 4; step >= 0; --step)
        check(listOf(0.2f * static_cast<float>(step), 4, 0), "closing " + std::to_string(step));
    // Of the three and the seven painters' frames: the popup coming, going and its growth, and the bobs.
    EXPECT_GE(paintedWhole, 2 * 10);
    EXPECT_GE(paintedAlone, 2 * 3);
    EXPECT_GE(sharedOut, 2 * 3);
}

// A rounded box as a widget that stands still draws it: from the triangles it made before, added again as they are.
struct RecordedBox {
    Rect Box;
    Color Tint;
    std::shared_ptr<const DrawList::Recording> Recording;
};

std::shared_ptr<const DrawList::Recording> Record(const Viewport& size, const Rect& box, Color tint) {
    DrawList scratch(size);
    scratch.AddRoundedRect(box, 24, tint, Color{0.9f, 0.9f, 1, 0.6f});
    scratch.AddRoundedOutline(box.Expanded(6), 30, 5, tint.WithAlpha(0.4f));
    return std::make_shared<const DrawList::Recording>(DrawList::Recording{
        {scratch.Vertices().begin(), scratch.Vertices().end()}, {scratch.Indices().begin(), scratch.Indices().end()}});
}

RecordedBox RandomRecordedBox(Random& random, const Viewport& size) {
    const Rect box{random.Range(-500.0f, 300.0f), random.Range(-900.0f, 700.0f), random.Range(40.0f, 300.0f),
                   random.Range(40.0f, 300.0f)};
    const Color tint{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), 0.9f};
    return {box, tint, Record(size, box, tint)};
}

// Replayed triangles are known to be the same as the frame before's where both frames hold the same recording, and
// not read. A kept frame must still be painted again wherever the list changed, pixel for pixel the whole painting:
// a recording moved, replaced by another that is the same or differs only in colour, drawn afresh instead, put in
// or taken out, two swapped, under a panel that hides some replays and cuts others and over it. The same recording
// moved along the list damages nothing, nor does the same drawing from another recording or made afresh; a recording
// replaced in its place by one of another colour damages its tiles.
TEST(FrameDamageTest, AKeptFrameWithReplayedShapesIsPaintedAgainWhereTheyChanged) {
    const Viewport size{135, 240};
    Random random(41);
    std::vector<RecordedBox> boxes;
    std::vector<bool> isFresh;
    for (int i = 0; i < 24; ++i) {
        boxes.push_back(RandomRecordedBox(random, size));
        isFresh.push_back(i % 5 == 0);
    }
    std::optional<Rect> panel;
    const auto frame = [&] {
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x182030));
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            if (isFresh[i]) {
                list.AddRoundedRect(boxes[i].Box, 24, boxes[i].Tint, Color{0.9f, 0.9f, 1, 0.6f});
                list.AddRoundedOutline(boxes[i].Box.Expanded(6), 30, 5, boxes[i].Tint.WithAlpha(0.4f));
            } else {
                list.AddRecorded(boxes[i].Recording);
            }
            if (i == 15 && panel)
                list.AddRoundedRect(*panel, 30, Color::FromHex(0x302050), Color::FromHex(0x201040));
        }
        return list;
    };
    ParallelRasterizer one(1), three(3), four(4);
    FrameMemory memory;
    const auto check = [&](const DrawList& list, const std::string& what) -> FrameDamage {
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three, &four})
            EXPECT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << what;
        return memory.Compare(list);
    };
    const auto nothingDamaged = [](const FrameDamage& damage) {
        return !damage.IsWhole && damage.Misses({0, 0, 135, 240});
    };
    EXPECT_TRUE(check(frame(), "the first frame").IsWhole);
    EXPECT_TRUE(nothingDamaged(check(frame(), "the same frame")));
    int partlyPainted = 0;
    for (int step = 0; step < 60; ++step) {
        const auto at = static_cast<std::size_t>(random.Range(1, static_cast<int>(boxes.size())));
        RecordedBox& box = boxes[at];
        const std::string what = "step " + std::to_string(step);
        if (step == 30)
            panel = Rect{-420, -700, 840, 1300};
        switch (step % 7) {
            case 0: box.Recording = Record(size, box.Box, box.Tint); break;
            case 1:
                box.Box.Y += random.Range(-40.0f, 40.0f);
                box.Recording = Record(size, box.Box, box.Tint);
                break;
            case 2:
                boxes.insert(boxes.begin() + static_cast<std::ptrdiff_t>(at), RandomRecordedBox(random, size));
                isFresh.insert(isFresh.begin() + static_cast<std::ptrdiff_t>(at), false);
                break;
            case 3:
                boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(at));
                isFresh.erase(isFresh.begin() + static_cast<std::ptrdiff_t>(at));
                break;
            case 4: std::swap(boxes[at], boxes[at - 1]); break;
            case 5: isFresh[at] = !isFresh[at]; break;
            case 6:
                box.Tint.G = box.Tint.G > 0.5f ? 0.1f : 0.9f;
                box.Recording = Record(size, box.Box, box.Tint);
                isFresh[at] = false;
                break;
        }
        const FrameDamage damage = check(frame(), what);
        partlyPainted += !damage.IsWhole;
        EXPECT_TRUE(nothingDamaged(check(frame(), what + ", again"))) << what;
        // Under the panel a box may be hidden.
        if (step >= 30)
            continue;
        // The same drawing, whatever it comes from, and the boxes moved along the list by one before them.
        if (step % 7 == 0 || step % 7 == 5 || step % 7 == 2) {
            EXPECT_FALSE(damage.IsWhole) << what;
        }
        if (step % 7 == 0 || step % 7 == 5) {
            EXPECT_TRUE(nothingDamaged(damage)) << what;
        }
        if (step % 7 == 6) {
            EXPECT_FALSE(damage.IsWhole) << what;
            DrawList alone(size);
            alone.AddRecorded(box.Recording);
            const auto [left, right] = std::ranges::minmax(alone.Vertices(), {}, &DrawList::Vertex::X);
            const auto [top, bottom] = std::ranges::minmax(alone.Vertices(), {}, &DrawList::Vertex::Y);
            const DrawList::PixelRect inside{
                std::max(0, static_cast<int>(left.X) + 2), std::max(0, static_cast<int>(top.Y) + 2),
                std::min(135, static_cast<int>(right.X) - 2), std::min(240, static_cast<int>(bottom.Y) - 2)};
            if (inside.Left < inside.Right && inside.Top < inside.Bottom) {
                EXPECT_FALSE(damage.Misses(inside)) << what;
            }
        }
    }
    EXPECT_GT(partlyPainted, 40) << "most frames change little, and are painted only there";
}

// The damage of a moved rectangle covers where it was and where it is, in whole tiles, and nothing else.
TEST(FrameDamageTest, AMovedRectangleDamagesTheTilesItLeftAndEntered) {
    const auto frameWith = [](float x) {
        DrawList list({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x202040));
        list.AddRect({x, 0, 20, 20}, Color::FromHex(0xff8000));  // 10 by 10 pixels
        return list;
    };
    FrameMemory memory;
    EXPECT_TRUE(memory.Compare(frameWith(0)).IsWhole) << "there is no frame to keep yet";

    const FrameDamage& same = memory.Compare(frameWith(0));
    EXPECT_FALSE(same.IsWhole);
    EXPECT_TRUE(same.Misses({0, 0, 540, 960})) << "nothing changed, so nothing is painted";

    // Pixels 270 to 280 across and 470 to 480 down, then 20 pixels further right: one pixel to spare, in tiles of 16.
    const FrameDamage& moved = memory.Compare(frameWith(40));
    ASSERT_FALSE(moved.IsWhole);
    EXPECT_EQ(moved.Bounds, (DrawList::PixelRect{256, 464, 304, 496}));
    EXPECT_EQ(moved.Runs[29], (std::vector<std::pair<int, int>>{{256, 304}}));
    EXPECT_TRUE(moved.Runs[27].empty());

    // The backdrop in another colour changes every pixel, and the frame is painted whole.
    DrawList recoloured({540, 960});
    recoloured.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x204020));
    EXPECT_TRUE(memory.Compare(recoloured).IsWhole);
}

// A rounded shape that grows takes more steps round its corners, and so more triangles: the shapes after it in its
// batch, and the batches after it, then stand that many triangles further on in the list than in the frame before,
// further than a changed triangle looks ahead for itself. They are not damaged for it, whether the shape grows or
// shrinks, in the middle of its batch or at its end, and a kept frame is still the whole painting.
TEST(FrameDamageTest, AShapeThatComesWithMoreOrFewerTrianglesDamagesOnlyWhereItIs) {
    const auto picture = std::make_shared<Texture>(Bitmap(8, 8, Pixel{40, 200, 90, 255}));
    const auto frameWith = [&](float radius, bool endsItsBatch) {
        DrawList list({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x202040));
        // Pixels 20 to 170 across and 30 to 180 down.
        list.AddRoundedRect({-500, 600, 300, 300}, radius, Color::FromHex(0xff8000), Color::FromHex(0x804000));
        if (endsItsBatch)
            list.AddQuad({.Source = picture.get(), .Width = 8, .Height = 8}, {300, 700, 100, 100}, Color::White);
        // Pixels 20 to 520 across and 430 to 930 down.
        for (int row = 0; row < 10; ++row)
            for (int column = 0; column < 10; ++column)
                list.AddRoundedRect({-500.0f + 100 * column, -900.0f + 100 * row, 80, 80}, 20, Color::FromHex(0x40a0ff),
                                    Color::FromHex(0x2050a0));
        return list;
    };
    const auto triangles = [](const DrawList& list) { return static_cast<int>(list.Indices().size() / 3); };
    ASSERT_GT(triangles(frameWith(140, false)) - triangles(frameWith(10, false)), 64);
    ParallelRasterizer one(1), three(3);
    for (const bool endsItsBatch : {false, true}) {
        FrameMemory memory;
        memory.Compare(frameWith(10, endsItsBatch));
        for (const float radius : {140.0f, 10.0f, 60.0f, 150.0f}) {
            const DrawList list = frameWith(radius, endsItsBatch);
            const FrameDamage& damage = memory.Compare(list);
            ASSERT_FALSE(damage.IsWhole) << radius;
            EXPECT_FALSE(damage.Misses({20, 30, 170, 180})) << radius;
            EXPECT_TRUE(damage.Misses({16, 416, 528, 944}))
                << "radius " << radius << ", ends its batch " << endsItsBatch;
            EXPECT_TRUE(damage.Misses({336, 0, 540, 960})) << radius;
            const Bitmap expected = Rasterize(list);
            for (ParallelRasterizer* painters : {&one, &three})
                ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << radius;
        }
    }
}

// A ring of a picture, clear inside and out, its outline `width` texels thick, with a dot of one texel in a corner.
Bitmap Ring(int size, int width, bool hasDot = true) {
    Bitmap bitmap(size, size);
    const float middle = size / 2.0f, outer = middle - 1, inner = outer - static_cast<float>(width);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - middle, dy = y + 0.5f - middle, distance = std::sqrt(dx * dx + dy * dy);
            if (distance < outer && distance >= inner)
                bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 4), 200, static_cast<std::uint8_t>(y * 4), 230};
        }
    if (hasDot)
        bitmap.At(1, size - 2) = {255, 255, 0, 255};
    return bitmap;
}

// A face of one opaque colour, clear round it, with an eye of another colour either side of its middle, `eyes` of
// the face's size round.
Bitmap Face(int size, float eyes = 0.1f) {
    Bitmap bitmap(size, size);
    const float middle = size / 2.0f, eye = size * eyes;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = x + 0.5f - middle, dy = y + 0.5f - middle;
            if (dx * dx + dy * dy >= (middle - 1) * (middle - 1))
                continue;
            const float fromEye = std::min(std::abs(dx + size * 0.28f), std::abs(dx - size * 0.28f));
            const bool isEye = fromEye * fromEye + dy * dy < eye * eye;
            bitmap.At(x, y) = isEye ? Pixel{80, 50, 20, 255} : Pixel{200, 180, 120, 255};
        }
    return bitmap;
}

// A picture that leans as it idles, turned about its middle by `degrees`.
void AddLeaning(DrawList& list, const TextureRegion& region, Vec2 middle, float size, float degrees, Color tint) {
    list.SetTransform(Transform2D::From(middle, degrees));
    list.AddQuad(region, {-size / 2, -size / 2, size, size}, tint);
    list.SetTransform(Transform2D::From({0, 0}));
}

// A picture that leans changes every pixel under it where its texels are not clear, but where they are all of one
// opaque colour: a kept frame is painted again only there, and must still be, byte for byte, the whole painting. With
// thin lines and a lone texel beside wide clear room, the picture magnified and shrunk, read past its edges, under
// other leaning pictures, read where a new picture was just put into room of its page that was clear, and a face of
// two colours turned so far that a tile of one comes to be of the other.
TEST(FrameDamageTest, ALeaningPictureIsPaintedAgainWhereItsTexelsShowAndComesOutWhole) {
    const auto ring = std::make_shared<Texture>(Ring(64, 3));
    const auto face = std::make_shared<Texture>(Face(96, 0.2f));
    const auto page = std::make_shared<Texture>(Bitmap(128, 128));
    page->Write(0, 0, Ring(64, 2));
    const TextureRegion whole{.Source = ring.get(), .Width = 64, .Height = 64};
    // Past the ring's edge, where the texels are clamped to the edge ones.
    const TextureRegion beyond{.Source = ring.get(), .X = -8, .Y = -8, .Width = 80, .Height = 80};
    // The page's top left ring and the clear room right of it, where a dot comes later.
    const TextureRegion paged{.Source = page.get(), .Width = 128, .Height = 64};
    Random random(5);
    ParallelRasterizer one(1), three(3);
    FrameMemory memory;
    int partlyPainted = 0;
    for (int frame = 0; frame < 36; ++frame) {
        if (frame == 20)
            page->Write(100, 30, Disc(6, 200), Texture::Room::Fresh);
        const float lean = 4 * std::sin(static_cast<float>(frame) * 0.7f) + random.Range(-0.3f, 0.3f);
        DrawList list({270, 480});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x283048));
        AddLeaning(list, whole, {-150, 300}, 900, lean, Color::White);
        AddLeaning(list, whole, {250, 500}, 96, -3 * lean, Color{1, 0.8f, 0.6f, 0.9f});
        AddLeaning(list, beyond, {200, -300}, 500, lean + 30, Color::White);
        // Turned a quarter in one frame, so that where an eye was the face is of the other colour; and a piece of
        // the face between the eyes, of one colour to its edges.
        AddLeaning(list, {.Source = face.get(), .Width = 96, .Height = 96}, {-200, -250}, 700,
                   lean + (frame == 28 ? 90.0f : 0.0f), Color::White);
        AddLeaning(list, {.Source = face.get(), .X = 44, .Y = 20, .Width = 8, .Height = 56}, {300, 100}, 300, 2 * lean,
                   Color::White);
        list.SetTransform(Transform2D::From({-100, -500}, lean / 2, {1, 0.5f}));
        list.AddQuad(paged, {-400, -200, 800, 400}, Color::White);
        list.SetTransform(Transform2D::From({0, 0}));
        const Bitmap expected = Rasterize(list);
        for (ParallelRasterizer* painters : {&one, &three})
            ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels())) << "frame " << frame;
        partlyPainted += !memory.Compare(list).IsWhole;
    }
    EXPECT_EQ(partlyPainted, 35) << "every frame but the first is painted only where it changed";
}

// The hollow of a leaning ring and the corners of its box outside it hold only clear texels, so they are not
// damaged, though the box of the ring's two triangles reaches them.
TEST(FrameDamageTest, ALeaningPictureDamagesNoTileWhereItsTexelsAreClear) {
    const auto ring = std::make_shared<Texture>(Ring(128, 6, false));
    const TextureRegion whole{.Source = ring.get(), .Width = 128, .Height = 128};
    const auto frameWith = [&](float degrees) {
        DrawList list({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x283048));
        AddLeaning(list, whole, {0, 0}, 640, degrees, Color::White);
        return list;
    };
    FrameMemory memory;
    memory.Compare(frameWith(0));
    const FrameDamage& leant = memory.Compare(frameWith(3));
    ASSERT_FALSE(leant.IsWhole);
    // The ring is 320 pixels square about the middle, (270, 480), 2.5 pixels a texel: its outline lies 140 to 155
    // pixels from the middle. What a tile may be damaged for reaches some 35 pixels further either way: the block of
    // texels that the clear ones are told apart by, the texels and the pixel to spare, and the tile itself. So a box
    // of 140 round the middle is not damaged, nor the tiles at the corners of the ring's box, 202 pixels out.
    EXPECT_TRUE(leant.Misses({200, 410, 340, 550}));
    EXPECT_TRUE(leant.Misses({112, 320, 128, 336}));
    EXPECT_TRUE(leant.Misses({416, 624, 432, 640}));
    EXPECT_TRUE(leant.Misses({112, 624, 128, 640}));
    // The outline itself is damaged all round, at the top, bottom, left and right.
    for (const DrawList::PixelRect& edge :
         {DrawList::PixelRect{262, 328, 278, 336}, {262, 624, 278, 632}, {118, 472, 126, 488}, {414, 472, 422, 488}})
        EXPECT_FALSE(leant.Misses(edge)) << edge.Left << ", " << edge.Top;
}

// Where every texel that a pixel filters is one opaque colour, a leaning opaque picture paints that colour however it
// leans: the face between its eyes is not damaged, the eyes' edges are.
TEST(FrameDamageTest, ALeaningFaceDamagesNoTileWhereItIsOfOneColour) {
    const auto face = std::make_shared<Texture>(Face(128));
    const auto frameWith = [&](float degrees, Color tint) {
        DrawList list({540, 960});
        list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x283048));
        AddLeaning(list, {.Source = face.get(), .Width = 128, .Height = 128}, {0, 0}, 640, degrees, tint);
        return list;
    };
    // 2.5 pixels a texel, the eyes 12.8 texels round, 36 either side of the middle, and a tile reaches some 15 texels
    // round it: one 30 texels above the middle lies 34 from the eyes and 21 from the quad's diagonals, which part
    // its two triangles.
    const DrawList::PixelRect middle{262, 400, 278, 416}, eyeEdge{206, 472, 214, 488};
    FrameMemory memory;
    memory.Compare(frameWith(0, Color::White));
    const FrameDamage& leant = memory.Compare(frameWith(3, Color::White));
    ASSERT_FALSE(leant.IsWhole);
    EXPECT_TRUE(leant.Misses(middle));
    EXPECT_FALSE(leant.Misses(eyeEdge));
    // Under a tint other than white the colour that comes out rounds as the fractions fall, so all is damaged.
    memory.Compare(frameWith(0, Color{1, 0.9f, 0.8f, 1}));
    EXPECT_FALSE(memory.Compare(frameWith(3, Color{1, 0.9f, 0.8f, 1})).Misses(middle));
}

// A picture of one opaque colour in a clear border, of a colour whose channels lie on or next to 0, the middle and
// 255, whose border is clear but coloured or not.
Bitmap Plain(Random& random, int size, int border, bool isBorderColoured) {
    constexpr std::array<std::uint8_t, 8> Levels{0, 1, 2, 127, 128, 253, 254, 255};
    const auto level = [&] {
        return random.Range(0, 3) == 0 ? static_cast<std::uint8_t>(random.Range(0, 256))
                                       : Levels[static_cast<std::size_t>(random.Range(0, 8))];
    };
    const Pixel colour{level(), level(), level(), 255};
    const Pixel clear = isBorderColoured ? Pixel{colour.R, colour.G, colour.B, 0} : Pixel{};
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool isBorder = x < border || y < border || x >= size - border || y >= size - border;
            bitmap.At(x, y) = isBorder ? clear : colour;
        }
    return bitmap;
}

// Pictures of one colour, clear round them, lean, grow and shrink, drift by fractions of a pixel and turn at random
// over a backdrop that changes under them: wherever the kept frame passes over a tile for the texels there being
// clear, or of one colour in both frames, its bytes must still be those of the whole painting. With tints of white
// and a hair off it, opacity a level under whole, additive blends, pictures magnified and shrunk far, read past their
// edges, and a page of pictures written between frames, into room that is drawn and room that is not.
TEST(FrameDamageTest, PicturesOfOneColourLeaningAtRandomArePaintedAsAWholePainting) {
    struct Case {
        unsigned Seed;
        Viewport Size;
    };
    for (const Case& test : {Case{1, {270, 480}}, Case{2, {203, 157}}, Case{3, {333, 251}}, Case{4, {96, 300}}}) {
        SCOPED_TRACE(test.Seed);
        Random random(test.Seed);
        std::vector<std::shared_ptr<Texture>> pictures;
        for (int i = 0; i < 6; ++i) {
            const int size = random.Range(4, 70);
            pictures.push_back(
                std::make_shared<Texture>(Plain(random, size, random.Range(0, 4), random.Range(0, 2) == 0)));
        }
        // A page holding two of them side by side with clear room between, and one put in later.
        const auto page = std::make_shared<Texture>(Bitmap(96, 48));
        page->Write(0, 0, Plain(random, 40, 1, false));
        page->Write(48, 0, Plain(random, 40, 0, true));
        struct Mover {
            TextureRegion Region;
            Vec2 Middle;
            float Size, Degrees, Spin, Stretch;
            Color Tint;
            BlendMode Blend;
        };
        const std::array<Color, 6> Tints{Color::White,
                                         Color::White,
                                         Color::White,
                                         Color{1, 1, 1, 254 / 255.0f},
                                         Color{254 / 255.0f, 1, 1, 1},
                                         Color{0.5f, 0.7f, 1, 0.6f}};
        std::vector<Mover> movers;
        for (int i = 0; i < 10; ++i) {
            const bool isPaged = i % 5 == 4;
            const Texture& source = isPaged ? *page : *pictures[static_cast<std::size_t>(i % 6)];
            // Some read past the picture's edges, where the edge texels are clamped.
            const int past = i % 7 == 3 ? random.Range(1, 9) : 0;
            movers.push_back({.Region = {.Source = &source,
                                         .X = -past,
                                         .Y = -past,
                                         .Width = (isPaged ? 48 : source.Width()) + 2 * past,
                                         .Height = (isPaged ? 40 : source.Height()) + 2 * past},
                              .Middle = {random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)},
                              // From a picture shrunk to a few pixels to one grown past the frame.
                              .Size = std::exp(random.Range(std::log(20.0f), std::log(1600.0f))),
                              .Degrees = random.Range(0.0f, 360.0f),
                              .Spin = random.Range(0, 3) == 0 ? random.Range(-40.0f, 40.0f) : random.Range(-2.0f, 2.0f),
                              .Stretch = random.Range(0, 3) == 0 ? random.Range(0.3f, 2.0f) : 1.0f,
                              .Tint = Tints[static_cast<std::size_t>(random.Range(0, 6))],
                              .Blend = random.Range(0, 6) == 0 ? BlendMode::Additive : BlendMode::Normal});
        }
        ParallelRasterizer one(1), four(4), many(22);
        FrameMemory memory;
        int partlyPainted = 0;
        float shade = 0.2f;
        for (int frame = 0; frame < 40; ++frame) {
            if (frame % 9 == 5)
                page->Write(48, 0, Plain(random, 40, random.Range(0, 3), true));
            if (frame % 9 == 7)
                page->Write(random.Range(0, 40), 42, Plain(random, 6, 0, false), Texture::Room::Fresh);
            if (frame % 8 == 2)
                shade = random.Range(0.0f, 1.0f);
            for (Mover& mover : movers) {
                if (random.Range(0, 3) != 0)
                    continue;
                mover.Middle += Vec2{random.Range(-6.0f, 6.0f), random.Range(-6.0f, 6.0f)};
                mover.Degrees += mover.Spin * random.Range(0.0f, 1.0f);
                if (random.Range(0, 8) == 0)
                    mover.Size *= random.Range(0.9f, 1.1f);
            }
            DrawList list(test.Size);
            list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x283048));
            list.AddRect({-270, -960, 540, 1920}, Color{shade, 0.3f, 1 - shade, 0.5f});
            for (const Mover& mover : movers) {
                list.SetTransform(Transform2D::From(mover.Middle, mover.Degrees, {1, mover.Stretch}));
                list.AddQuad(mover.Region, {-mover.Size / 2, -mover.Size / 2, mover.Size, mover.Size}, mover.Tint,
                             mover.Blend);
            }
            list.SetTransform(Transform2D::From({0, 0}));
            const Bitmap expected = Rasterize(list);
            for (ParallelRasterizer* painters : {&one, &four, &many}) {
                const Bitmap& painted = painters->Draw(list);
                ASSERT_EQ(painted.Pixels().size(), expected.Pixels().size());
                const auto off = std::ranges::mismatch(painted.Pixels(), expected.Pixels()).in1;
                ASSERT_TRUE(off == painted.Pixels().end())
                    << "frame " << frame << ", with "
                    << (painters == &one    ? 1
                        : painters == &four ? 4
                                            : 22)
                    << " painters, first off at pixel " << (off - painted.Pixels().begin());
            }
            partlyPainted += !memory.Compare(list).IsWhole;
        }
        EXPECT_GT(partlyPainted, 20) << "most frames are painted only where they changed";
    }
}

// Each share reads only the triangles binned to its bands: shapes whose corners and edges lie on the bands' edges,
// on the pixel centres beside them or a hair off, upright and leaning about a corner on an edge, moving by whole bands
// and by fractions, are painted as the whole painting by one painter, several, and more shares than marks can tell.
TEST(FrameDamageTest, ShapesOnTheBandsEdgesArePaintedAsAWholePainting) {
    const Viewport size{270, 480};
    constexpr int Band = 16;
    // A row of pixels as the canvas has it: 4 canvas units a pixel, the middle row at 0.
    const auto canvasY = [](float row) { return (240 - row) * 4; };
    const std::array<float, 6> Offsets{0, 0.5f, -0.5f, 0.25f, 1 / 64.0f, -1 / 64.0f};
    struct Piece {
        float Left, Width, TopRow, Rows, Degrees;
        Color Tint;
    };
    for (const unsigned seed : {7u, 8u}) {
        SCOPED_TRACE(seed);
        Random random(seed);
        const auto onEdge = [&] {
            return static_cast<float>(random.Range(0, 480 / Band + 1) * Band) +
                   Offsets[static_cast<std::size_t>(random.Range(0, 6))];
        };
        std::vector<Piece> pieces;
        for (int i = 0; i < 60; ++i)
            pieces.push_back({.Left = random.Range(-540.0f, 500.0f),
                              .Width = random.Range(2.0f, 400.0f),
                              .TopRow = onEdge(),
                              .Rows = static_cast<float>(random.Range(0, 4) * Band) + (i % 3 == 0 ? 0.5f : 0.0f) +
                                      (i % 5 == 0 ? 0 : 1.0f / Band),
                              .Degrees = i % 4 == 1 ? random.Range(-8.0f, 8.0f) : 0.0f,
                              .Tint = {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f),
                                       random.Range(0.3f, 1.0f)}});
        ParallelRasterizer one(1), three(3), many(22);
        for (int frame = 0; frame < 30; ++frame) {
            for (int moved = 0; moved < 3; ++moved) {
                Piece& piece = pieces[static_cast<std::size_t>(random.Range(0, 60))];
                piece.TopRow = random.Range(0, 2) == 0 ? onEdge() : piece.TopRow + Band * random.Range(-2, 3);
            }
            DrawList list(size);
            list.AddRect({-540, -960, 1080, 1920}, Color::FromHex(0x283048));
            for (const Piece& piece : pieces) {
                const float top = canvasY(piece.TopRow), height = piece.Rows * 4;
                // Turned about its top left corner, which stays on the band's edge.
                list.SetTransform(Transform2D::From({piece.Left, top}, piece.Degrees));
                list.AddRect({0, -std::max(height, 1.0f), piece.Width, std::max(height, 1.0f)}, piece.Tint);
            }
            list.SetTransform(Transform2D::From({0, 0}));
            const Bitmap expected = Rasterize(list);
            for (ParallelRasterizer* painters : {&one, &three, &many})
                ASSERT_TRUE(std::ranges::equal(painters->Draw(list).Pixels(), expected.Pixels()))
                    << "frame " << frame << ", with "
                    << (painters == &one     ? 1
                        : painters == &three ? 3
                                             : 22)
                    << " painters";
        }
    }
}

// A painter that the system stops in the middle of a share does not hold its frame back: the calling thread paints
// that share again, into the other of its two frames. The frame handed back is still the whole painting, whether it
// was painted whole or only where it changed, and so is the next one, which the held painter must not reach when it
// goes on.
TEST(FrameDamageTest, AFrameWhosePainterIsHeldBackIsHandedBackWholeWithoutIt) {
    Atlas atlas(256);
    std::deque<Sprite> sprites;
    AddThreeDiscs(atlas, sprites);
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    Random random(31);
    std::vector<Shape> shapes;
    for (int i = 0; i < 30; ++i)
        shapes.push_back(RandomShape(random));

    std::mutex mutex;
    std::condition_variable changed;
    bool wantsHold = false, isHolding = false, lets = false;
    ParallelRasterizer painters(4, [&](int painter) {
        std::unique_lock lock(mutex);
        if (!wantsHold || isHolding)
            return;
        // Until another painter has taken a share, which a busy machine may not wake in time to take otherwise.
        if (painter == 0) {
            changed.wait_for(lock, std::chrono::seconds(10), [&] { return isHolding; });
            return;
        }
        isHolding = true;
        changed.notify_all();
        changed.wait_for(lock, std::chrono::seconds(10), [&] { return lets; });
        isHolding = wantsHold = lets = false;
        changed.notify_all();
    });
    const auto holding = [&] {
        const std::scoped_lock lock(mutex);
        return isHolding;
    };
    const Viewport size{270, 480};
    Color background{0.1f, 0.1f, 0.2f, 1}, band{0.4f, 0.3f, 0.1f, 1};
    // A new backdrop changes every pixel, and a faint veil of its colour over everything keeps the shapes between
    // from being painted apart as a still layer; a new band at the bottom changes a third of them, more than the
    // calling thread paints alone.
    const auto next = [&](bool whole) {
        float& shade = whole ? background.R : band.B;
        shade = shade > 0.5f ? 0.1f : shade + 0.05f;
        DrawList list(size);
        list.AddRect({-540, -960, 1080, 1920}, background);
        list.AddRect({-540, -960, 1080, 600}, band);
        Draw(list, shapes, sprites, *sheet);
        list.AddRect({-540, -960, 1080, 1920}, Color{background.R, 0, 0, 0.05f});
        return list;
    };
    FrameMemory memory;
    memory.Compare(next(true));
    painters.Draw(next(true));
    for (const bool whole : {true, false, true, false}) {
        {
            const std::scoped_lock lock(mutex);
            wantsHold = true;
        }
        bool wasHeld = false;
        for (int frame = 0; frame < 20 && !wasHeld; ++frame) {
            const DrawList list = next(whole);
            ASSERT_EQ(memory.Compare(list).IsWhole, whole);
            const Bitmap drawn = painters.Draw(list);
            wasHeld = holding();
            ASSERT_TRUE(std::ranges::equal(drawn.Pixels(), Rasterize(list).Pixels()))
                << (whole ? "whole" : "damaged") << ", frame " << frame;
            if (wasHeld) {
                EXPECT_GT(painters.LastPaint().SharesPaintedAgain, 0);
            }
        }
        ASSERT_TRUE(wasHeld) << "no painter took a share";
        // Made while the held painter still reads the list before it.
        const DrawList after = next(!whole);
        const Bitmap expected = Rasterize(after);
        {
            const std::scoped_lock lock(mutex);
            lets = true;
        }
        changed.notify_all();
        ASSERT_TRUE(std::ranges::equal(painters.Draw(after).Pixels(), expected.Pixels()))
            << (whole ? "after a whole frame" : "after a damaged frame");
        memory.Compare(after);
        // So that the other frame, which the next share painted again goes to, holds an older backdrop.
        const DrawList backdrop = next(true);
        ASSERT_TRUE(std::ranges::equal(painters.Draw(backdrop).Pixels(), Rasterize(backdrop).Pixels()));
        memory.Compare(backdrop);
    }
}

// The painter that was held back goes on reading the frame's pictures after `Draw` has handed the frame back without
// it. A picture that the frame drew is written only once that painter has left, and the next frame draws it as
// written.
TEST(FrameDamageTest, APictureThatAHeldBackPainterStillReadsIsWrittenOnlyOnceItHasLeft) {
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    std::atomic<bool> isHolding = false, lets = false;
    ParallelRasterizer painters(2, HoldingTheFirstTaken(isHolding, lets));
    const auto frame = [&] {
        DrawList list({96, 160});
        list.AddQuad({.Source = sheet.get(), .Width = sheet->Width(), .Height = sheet->Height()},
                     {-540, -960, 1080, 1920}, Color::White);
        return list;
    };
    const DrawList first = frame();
    ASSERT_TRUE(std::ranges::equal(painters.Draw(first).Pixels(), Rasterize(first).Pixels()));
    ASSERT_TRUE(isHolding) << "no painter took a share";
    ASSERT_GT(painters.LastPaint().SharesPaintedAgain, 0);

    std::thread letting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lets = true;
    });
    sheet->Write(2, 3, Disc(16, 250));
    EXPECT_TRUE(lets) << "the picture was written while the held painter could still read it";
    letting.join();
    const DrawList after = frame();
    EXPECT_TRUE(std::ranges::equal(painters.Draw(after).Pixels(), Rasterize(after).Pixels()));
}

// So does a painter held back in the middle of marking a piece of the frame's list, which the calling thread marked
// again itself for the other painters.
TEST(FrameDamageTest, APictureThatAHeldBackMarkerStillReadsIsWrittenOnlyOnceItHasLeft) {
    const auto sheet = std::make_shared<Texture>(Disc(24, 90));
    std::atomic<bool> isHolding = false, lets = false;
    ParallelRasterizer painters(2, {}, HoldingTheFirstTaken(isHolding, lets));
    // Pieces enough for each painter to take one.
    const auto frame = [&] {
        DrawList list({96, 160});
        for (int quad = 0; quad < 3000; ++quad)
            list.AddQuad(
                {.Source = sheet.get(), .Width = sheet->Width(), .Height = sheet->Height()},
                {-540.0f + static_cast<float>(quad % 50) * 20, -960.0f + static_cast<float>(quad / 50) * 30, 40, 40},
                Color::White);
        return list;
    };
    const DrawList first = frame();
    ASSERT_TRUE(std::ranges::equal(painters.Draw(first).Pixels(), Rasterize(first).Pixels()));
    ASSERT_TRUE(isHolding) << "no painter took a piece";
    ASSERT_EQ(painters.LastPaint().ListsMarkedAgain, 1);

    std::thread letting([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        lets = true;
    });
    sheet->Write(2, 3, Disc(16, 250));
    EXPECT_TRUE(lets) << "the picture was written while the held painter could still read it";
    letting.join();
    const DrawList after = frame();
    EXPECT_TRUE(std::ranges::equal(painters.Draw(after).Pixels(), Rasterize(after).Pixels()));
}

}  // namespace
}  // namespace Engine
