// An opaque shape, plain, shaded or a picture, paints the same bytes whatever lies under it, with every loop, so that
// what it covers can be left out without changing a pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int Width = 108, Height = 192;

// An opaque picture of random colours.
std::shared_ptr<Texture> OpaqueNoise(Random& random, int width, int height) {
    Bitmap noise(width, height);
    for (Pixel& pixel : noise.Pixels())
        pixel = {static_cast<std::uint8_t>(random.Range(0, 256)), static_cast<std::uint8_t>(random.Range(0, 256)),
                 static_cast<std::uint8_t>(random.Range(0, 256)), 255};
    return std::make_shared<Texture>(noise);
}

// A flat picture of one colour: by default the frame's size, to lie under the shapes a texel to a pixel.
std::shared_ptr<Texture> Flat(Pixel color, int width = Width, int height = Height) {
    Bitmap flat(width, height);
    std::ranges::fill(flat.Pixels(), color);
    return std::make_shared<Texture>(flat);
}

Color OpaqueColor(Random& random) {
    // Dark colours over bright grounds are where a blend at alpha 1 used to miss by a level.
    const float top = random.Range(0, 3) == 0 ? 1.0f : 0.3f;
    return Color{random.Range(0.0f, top), random.Range(0.0f, top), random.Range(0.0f, top), 1};
}

enum class Kind { Plain, ShadedMesh, ShadedRect, UprightPicture, ShadedPicture, TurnedPicture };

// Where a shape lies and how it is tinted; each kind reads the fields it needs.
struct Shape {
    Kind Type;
    Rect Box;
    Color Top, Bottom;
    std::array<Color, 3> Corners;
    std::array<Vec2, 3> Points;
    float Degrees = 0;
    bool IsClipped = false;
    Rect Clip;
};

Shape RandomShape(Random& random, Kind kind) {
    Shape shape{.Type = kind};
    shape.Box = {random.Range(-600.0f, 400.0f), random.Range(-1000.0f, 800.0f), random.Range(3.0f, 700.0f),
                 random.Range(3.0f, 900.0f)};
    shape.Top = OpaqueColor(random);
    shape.Bottom = OpaqueColor(random);
    for (std::size_t i = 0; i < 3; ++i) {
        shape.Corners[i] = OpaqueColor(random);
        shape.Points[i] = {random.Range(-600.0f, 600.0f), random.Range(-1000.0f, 1000.0f)};
    }
    shape.Degrees = random.Range(-180.0f, 180.0f);
    shape.IsClipped = random.Range(0, 3) == 0;
    // Clips whose edges fall anywhere within a pixel.
    shape.Clip = {random.Range(-500.0f, 0.0f), random.Range(-900.0f, 0.0f), random.Range(13.0f, 600.0f),
                  random.Range(13.0f, 900.0f)};
    return shape;
}

// With `asMarker` the same triangles are added in white, which over black tells the pixels that the shape covers; a
// picture's marker is to be given an opaque white picture of its size.
void Add(DrawList& list, const Shape& shape, const Texture& picture, bool asMarker) {
    const Color white{1, 1, 1, 1};
    const BlendMode blend = asMarker ? BlendMode::Additive : BlendMode::Normal;
    const TextureRegion region{.Source = &picture, .Width = picture.Width(), .Height = picture.Height()};
    if (shape.IsClipped)
        list.PushClip(shape.Clip);
    switch (shape.Type) {
        case Kind::Plain: list.AddRect(shape.Box, asMarker ? white : shape.Top, blend); break;
        case Kind::ShadedMesh: {
            std::array<MeshVertex, 3> corners;
            for (std::size_t i = 0; i < 3; ++i)
                corners[i] = {.Position = shape.Points[i], .Tint = asMarker ? white : shape.Corners[i]};
            const std::array indices{0, 1, 2};
            list.AddMesh({}, corners, indices, blend);
            break;
        }
        case Kind::ShadedRect:
            // Plain colour from the top edge's down to the bottom edge's.
            if (asMarker)
                list.AddRect(shape.Box, white, blend);
            else
                list.AddQuad({}, shape.Box, shape.Top, shape.Bottom);
            break;
        case Kind::UprightPicture: list.AddQuad(region, shape.Box, asMarker ? white : shape.Top, blend); break;
        case Kind::ShadedPicture:
            if (asMarker)
                list.AddQuad(region, shape.Box, white, blend);
            else
                list.AddQuad(region, shape.Box, shape.Top, shape.Bottom);
            break;
        case Kind::TurnedPicture: {
            const Vec2 centre = shape.Box.Center(), half{shape.Box.Width / 2, shape.Box.Height / 2};
            const float radians = shape.Degrees * 3.14159265f / 180;
            const Vec2 across{std::cos(radians) * half.X, std::sin(radians) * half.X};
            const Vec2 up{-std::sin(radians) * half.Y, std::cos(radians) * half.Y};
            std::array<MeshVertex, 4> corners{
                MeshVertex{.Position = centre - across + up, .Uv = {0, 1}},
                {.Position = centre + across + up, .Uv = {1, 1}},
                {.Position = centre + across - up, .Uv = {1, 0}},
                {.Position = centre - across - up, .Uv = {0, 0}},
            };
            for (std::size_t i = 0; i < 4; ++i)
                corners[i].Tint = asMarker ? white : (i < 2 ? shape.Top : shape.Bottom);
            const std::array indices{0, 1, 2, 0, 2, 3};
            list.AddMesh(region, corners, indices, blend);
            break;
        }
    }
    if (shape.IsClipped)
        list.PopClip();
}

DrawList Over(const Texture& ground) {
    DrawList list({Width, Height});
    list.AddQuad({.Source = &ground, .Width = Width, .Height = Height}, {-540, -960, 1080, 1920}, Color{1, 1, 1, 1});
    return list;
}

// Each kind of opaque shape, at random places, sizes, clips and colours, over grounds of white, black and noise:
// every pixel it covers comes out the same over each, and the same with the fastest loops as with the portable ones.
TEST(OpaqueShapesTest, AnOpaqueShapePaintsTheSameBytesOverAnyGround) {
    Random random(4242);
    const auto picture = OpaqueNoise(random, 37, 29), pictureMarker = Flat({255, 255, 255, 255}, 37, 29);
    const auto black = Flat({0, 0, 0, 255});
    const std::vector<std::shared_ptr<Texture>> grounds{Flat({255, 255, 255, 255}), black,
                                                        OpaqueNoise(random, Width, Height), Flat({250, 251, 252, 255})};
    for (const Kind kind : {Kind::Plain, Kind::ShadedMesh, Kind::ShadedRect, Kind::UprightPicture, Kind::ShadedPicture,
                            Kind::TurnedPicture}) {
        int covered = 0;
        for (int round = 0; round < 60; ++round) {
            const Shape shape = RandomShape(random, kind);
            DrawList marker = Over(*black);
            Add(marker, shape, *pictureMarker, true);
            const Bitmap marks = Rasterize(marker, PixelLoops::Portable);
            std::vector<Bitmap> painted;
            for (const auto& ground : grounds) {
                DrawList list = Over(*ground);
                Add(list, shape, *picture, false);
                for (const PixelLoops loops : {PixelLoops::Portable, PixelLoops::Fastest})
                    painted.push_back(Rasterize(list, loops));
            }
            for (std::size_t at = 0; at < marks.Pixels().size(); ++at) {
                if (marks.Pixels()[at].R != 255)
                    continue;
                ++covered;
                for (std::size_t other = 1; other < painted.size(); ++other) {
                    const Pixel one = painted[0].Pixels()[at], two = painted[other].Pixels()[at];
                    ASSERT_TRUE(one.R == two.R && one.G == two.G && one.B == two.B)
                        << "kind " << static_cast<int>(kind) << ", round " << round << ", pixel " << at % Width << ", "
                        << at / Width << ": " << int(one.R) << " " << int(one.G) << " " << int(one.B) << " against "
                        << int(two.R) << " " << int(two.G) << " " << int(two.B) << " in painting " << other;
                }
            }
        }
        // Some thousands of pixels a kind, so that no kind passes by checking nothing.
        EXPECT_GT(covered, 10'000) << "kind " << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace Engine
