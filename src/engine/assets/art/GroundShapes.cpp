// Floor tiles. They join up on all sides and keep their contrast low, so that a fight reads against them.
#include "engine/assets/art/Shapes.h"
#include "engine/render/Noise.h"

namespace Engine::Art {
namespace {

// The tile runs from -1 to 1; reaching past that keeps the soft edge of the fill out of the
// picture.
Form Tile() {
    return Box({1.2f, 1.2f});
}

// Smooth noise from 0 to 1 with this many bumps across the tile.
float Mottle(Vec2 at, int cells, std::uint32_t seed) {
    // The offset of 3 makes the coordinates positive, so that the casts below round down.
    const Vec2 grid = (at + Vec2{3, 3}) * (cells / 2.0f);
    const int column = static_cast<int>(grid.X), row = static_cast<int>(grid.Y);
    // Wrapping the cell numbers makes opposite sides meet: with 4 cells, x = -1 falls on column 4
    // and x = 1 on column 8, and both wrap to 0. The top 24 bits become a number from 0 to just
    // below 1.
    const auto corner = [&](int x, int y) { return (Scramble(seed + x % cells, y % cells) >> 8) / 16777216.0f; };
    // Flat at both ends, so no creases show along the cell borders.
    const auto eased = [](float t) { return t * t * (3 - 2 * t); };
    const float across = eased(grid.X - column);
    return Lerp(Lerp(corner(column, row), corner(column + 1, row), across),
                Lerp(corner(column, row + 1), corner(column + 1, row + 1), across), eased(grid.Y - row));
}

// Large bumps with finer ones on top. The weights add up to 1, which keeps the range, and the seed
// offset is larger than the cell count, so the layers use different corners.
float Clouds(Vec2 at, std::uint32_t seed) {
    return 0.65f * Mottle(at, 4, seed) + 0.35f * Mottle(at, 11, seed + 50);
}

// Paints the form again wherever it crosses into a neighbouring tile.
void FillWrapped(Painter& p, const Form& form, Color color, float softness = 0) {
    // Copies lie one tile width, 2, apart. A circle of 0.03 at x = 0.99 is painted there and again
    // at -1.01, where its other part shows on the left side. The 0.05 beyond the edge leaves room
    // for softness.
    for (float x : {-2.0f, 0.0f, 2.0f})
        for (float y : {-2.0f, 0.0f, 2.0f})
            if (std::abs(form.Centre.X + x) < 1.05f + form.Reach.X &&
                std::abs(form.Centre.Y + y) < 1.05f + form.Reach.Y)
                p.Fill(form.Moved({x, y}), color, softness);
}

Vec2 Anywhere(Scatter& scatter) {
    // Braces fix the order, X before Y, so a seed gives the same places with every compiler.
    return {scatter.Between(-1, 1), scatter.Between(-1, 1)};
}

// Blends two colours by the noise. `sharpness` stretches it around 0.5: at 14 the whole change
// happens between about 0.46 and 0.54, which gives clear patches, while low values give soft
// clouds.
void Patches(Painter& p, const ShapeStyle& s, float sharpness) {
    const Color other = s.Second.value_or(Darker(s.Main, 0.1f));
    p.Fill(Tile(), Ink([&](Vec2 at) { return Lerp(s.Main, other, 0.5f + (Clouds(at, s.Seed) - 0.5f) * sharpness); }));
}

void Specks(Painter& p, const ShapeStyle& s, int count, float radius) {
    // Another seed than the tiles use for their own details, so that specks do not land on the
    // same places.
    Scatter scatter(s.Seed + 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 at = Anywhere(scatter);
        FillWrapped(p, Ellipse(Vec2{1, 0.65f} * radius * scatter.Between(0.4f, 1), at),
                    i % 2 ? Lighter(s.Main, 0.12f) : Darker(s.Main, 0.22f));
    }
}

void Grass(Painter& p, const ShapeStyle& s) {
    Patches(p, s, 14);
    Scatter scatter(s.Seed);
    for (int i = 0; i < 70; ++i) {
        const Vec2 root = Anywhere(scatter);
        for (int blade = -1; blade <= 1; ++blade) {
            // The three blades fan out from almost one foot, at 114, 90 and 66 degrees.
            const Vec2 foot = root + Vec2{blade * 0.012f, 0};
            FillWrapped(p,
                        Stroke(foot, foot + Polar(90 - blade * 24.0f, scatter.Between(0.025f, 0.05f)), 0.006f, 0.001f),
                        i % 3 ? Darker(s.Main, 0.24f) : Lighter(s.Main, 0.13f));
        }
    }
}

void Dirt(Painter& p, const ShapeStyle& s) {
    Patches(p, s, 10);
    Specks(p, s, 110, 0.02f);
}

void Dunes(Painter& p, const ShapeStyle& s) {
    const Color trough = s.Second.value_or(Darker(s.Main, 0.11f));
    p.Fill(Tile(), Ink([&](Vec2 at) {
               // Both factors give whole numbers of ripples across a tile, 6 upwards and 1
               // sideways, and the noise wraps, so the ripples join up. Other factors must keep to
               // that.
               const float ripple = Repeat(at.Y * 3 + at.X * 0.5f + Mottle(at, 3, s.Seed) * 1.3f, 1);
               // Rises slowly and drops steeply from about 0.94 on, like the lee side of a dune.
               return Lerp(s.Main, trough, std::min(ripple * ripple, (1 - ripple) * 14));
           }));
    Specks(p, s, 60, 0.011f);
}

void Snow(Painter& p, const ShapeStyle& s) {
    Patches(p, s, 4);
    Scatter scatter(s.Seed);
    for (int i = 0; i < 60; ++i)
        FillWrapped(p, Star(4, 0.016f, 0.005f).Moved(Anywhere(scatter)), Lighter(s.Main, 0.4f));
}

// Slabs in rows; every other row is shifted by `stagger` slabs.
void Slabs(Painter& p, const ShapeStyle& s, int columns, int rows, float stagger, float cornerRadius) {
    // The colour of the joints, which shows wherever no slab covers it.
    p.Fill(Tile(), s.Second.value_or(Darker(s.Main, 0.28f)));
    Scatter scatter(s.Seed);
    const Vec2 half{1.0f / columns, 1.0f / rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 5 columns and a stagger of 0.5, odd rows start at -0.6 instead of -0.8 and
            // their last slab sits on the right edge at 1, so its other half is painted on the
            // left. With a stagger the number of rows must be even, or two like rows would meet
            // where tiles join.
            const Vec2 centre = half * Vec2{2 * (column + row % 2 * stagger) + 1, 2.0f * row + 1} - Vec2::One;
            const Form slab = Box(half - Vec2{0.006f, 0.006f}, cornerRadius, centre);
            // Drawn once per slab, so the parts on both sides of the tile match.
            const Color face = Darker(s.Main, scatter.Between(0, 0.1f));
            FillWrapped(p, slab, Lighter(face, 0.08f));
            // Cutting with a copy moved down leaves a light edge of 0.01 along the top.
            FillWrapped(p, slab & slab.Moved({0, -0.01f}), face);
        }
    }
}

void Tiles(Painter& p, const ShapeStyle& s) {
    Slabs(p, s, s.Count.value_or(4), s.Count.value_or(4), 0, 0.025f);
    Specks(p, s, 40, 0.012f);
}

void Bricks(Painter& p, const ShapeStyle& s) {
    // Always an even number of rows, as the stagger needs: 5 columns give 8 rows, 4 give 6.
    Slabs(p, s, s.Count.value_or(5), 2 * s.Count.value_or(5) - 2 * (s.Count.value_or(5) / 4), 0.5f, 0.04f);
    Specks(p, s, 40, 0.012f);
}

void Planks(Painter& p, const ShapeStyle& s) {
    // Doubling the count keeps the rows even here too.
    Slabs(p, s, 2, 2 * s.Count.value_or(5), 0.5f, 0.005f);
    Scatter scatter(s.Seed + 2);
    for (int i = 0; i < 70; ++i) {
        const Vec2 at = Anywhere(scatter);
        // Long, thin, faint ellipses for the grain.
        FillWrapped(p, Ellipse({scatter.Between(0.06f, 0.2f), 0.003f}, at), Faded(Darker(s.Main, 0.5f), 0.25f));
    }
}

void Metal(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(3);
    Slabs(p, s, count, count, 0, 0.03f);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const Vec2 centre = Vec2{2.0f * column + 1, 2.0f * row + 1} / count - Vec2::One;
            // Rivets near the plate's corners. They and the slits stay inside their plate, so they
            // need no wrapping.
            for (int corner = 0; corner < 4; ++corner)
                p.Fill(Circle(0.012f, centre + Polar(45 + 90.0f * corner, 1.17f / count)), Lighter(s.Main, 0.16f));
            // The test on row and column is part of the loop condition, so other plates get no
            // slits. With a count of 3 it picks the middle plates of the first and last row.
            for (int slit = -1; (row * 2 + column) % 4 == 1 && slit <= 1; ++slit)
                p.Fill(Box({0.4f / count, 0.012f}, 0.012f, centre + Vec2{0, slit * 0.055f}), Darker(s.Main, 0.3f));
        }
    }
}

// A net of winding lines: cracks in lava, or light on water.
void Veins(Painter& p, const ShapeStyle& s, Color vein, float width) {
    // Leaves out the second colour, which is meant for the veins; the ground then blends with a
    // darker main colour.
    Patches(p, {.Main = s.Main, .Seed = s.Seed}, 3);
    p.Fill(Tile(), Ink([&](Vec2 at) {
               // The lines follow the places where the noise is exactly 0.5. The cube keeps them
               // thin: halfway to `width` the strength is just 0.125.
               const float near = InverseLerp(width, 0, std::abs(Clouds(at, s.Seed + 9) - 0.5f));
               return Faded(vein, near * near * near);
           }));
}

void Magma(Painter& p, const ShapeStyle& s) {
    Veins(p, s, s.Second.value_or(Color::FromBytes(214, 80, 32, 150)), 0.05f);
    Specks(p, s, 60, 0.016f);
}

void Water(Painter& p, const ShapeStyle& s) {
    Veins(p, s, s.Second.value_or(Lighter(s.Main, 0.2f)), 0.07f);
}

void Starfield(Painter& p, const ShapeStyle& s) {
    Patches(p, {.Main = s.Main, .Second = s.Second.value_or(Darker(s.Main, 0.5f)), .Seed = s.Seed}, 1.6f);
    Scatter scatter(s.Seed);
    for (int i = 0; i < 110; ++i) {
        const Vec2 at = Anywhere(scatter);
        // Every ninth star is a large one.
        FillWrapped(p, Circle(i % 9 ? 0.003f : 0.007f, at), Lighter(s.Main, scatter.Between(0.3f, 0.8f)));
    }
}

constexpr Shape Shapes[] = {
    {"grass", Grass, "#4a7d4c", {}, ShapeFit::Ground},         {"dirt", Dirt, "#6e5a48", {}, ShapeFit::Ground},
    {"dunes", Dunes, "#a88d5e", {}, ShapeFit::Ground},         {"snow", Snow, "#8fa6c2", {}, ShapeFit::Ground},
    {"tiles", Tiles, "#5f6678", {}, ShapeFit::Ground},         {"bricks", Bricks, "#75665f", {}, ShapeFit::Ground},
    {"planks", Planks, "#7d5d40", {}, ShapeFit::Ground},       {"metal", Metal, "#455269", {}, ShapeFit::Ground},
    {"magma", Magma, "#40323a", {}, ShapeFit::Ground},         {"water", Water, "#2f6585", {}, ShapeFit::Ground},
    {"starfield", Starfield, "#2c2458", {}, ShapeFit::Ground},
};

}  // namespace

std::span<const Shape> GroundShapes() {
    return Shapes;
}

}  // namespace Engine::Art
