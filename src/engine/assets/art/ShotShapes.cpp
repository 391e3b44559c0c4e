// Things that fly or lie about.
#include "engine/assets/art/Shapes.h"
#include "engine/render/Noise.h"

namespace Engine::Art {
namespace {

// The glow's reach of 0.5 equals the overhang in the table below. Widening one without the other
// could cut the light off at the canvas edge.
void Orb(Painter& p, const ShapeStyle& s) {
    p.Glow(Circle(1), Faded(s.Main, 0.6f), 0.5f);
    p.Fill(Circle(1), Darker(s.Main, 0.35f));
    p.Fill(Circle(0.9f), Radial(Lighter(s.Main, 0.45f), s.Main, 0.9f));
    p.Fill(Circle(0.52f), s.Second.value_or(Lighter(s.Main, 0.92f)), 0.35f);
}

void Ball(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(1), Darker(s.Main, 0.75f));
    // The light sits up and to the left. The farthest point of the disc is about 1.36 from it,
    // past the radius of 1.3, so the lower right reaches the full dark shade.
    p.Fill(Circle(0.9f), Radial(Lighter(s.Main, 0.3f), Darker(s.Main, 0.35f), 1.3f, {-0.3f, 0.35f}));
    p.Fill(Ellipse({0.28f, 0.17f}).Turned(40).Moved({-0.38f, 0.44f}), Faded(Color::White, 0.8f), 0.08f);
}

void Bubble(Painter& p, const ShapeStyle& s) {
    // Alpha grows from 0.1 in the middle to 0.6 at the rim, and by the square: halfway out it is
    // only 0.225.
    p.Fill(Circle(1), Radial(Faded(s.Main, 0.1f), Faded(s.Main, 0.6f)));
    p.Neon(Circle(1).Rim(0.07f), s.Main, 0.12f, 0.02f);
    p.Fill((Circle(0.82f).Rim(0.1f) & Wedge(1, 55)).Turned(130), Faded(Color::White, 0.8f));
}

void Bolt(Painter& p, const ShapeStyle& s) {
    // The round head ends at 0.15 + 0.85 = 1, the front of the body, and the tail at -2.6, inside
    // the overhang of 1.7.
    const Form body = Stroke({0.15f, 0}, {-2.5f, 0}, 0.85f, 0.1f);
    p.Glow(Circle(0.9f), Faded(s.Main, 0.55f), 0.55f);
    p.Fill(body, FadingIn(s.Main, -2.7f, -0.6f));
    p.Fill(Stroke({0.25f, 0}, {-1.4f, 0}, 0.5f, 0.05f), FadingIn(Lighter(s.Main, 0.9f), -1.7f, -0.2f), 0.2f);
}

void Fireball(Painter& p, const ShapeStyle& s) {
    // The three tongues are joined into one form before filling. Painted one by one with a
    // translucent ink, they would show darker where they overlap.
    const Form flame = Stroke({}, {-2.3f, 0.05f}, 1, 0.03f) + Stroke({-0.2f, 0.4f}, {-1.7f, 0.8f}, 0.52f, 0.02f) +
                       Stroke({-0.2f, -0.4f}, {-1.85f, -0.72f}, 0.52f, 0.02f);
    p.Glow(Circle(1), Faded(s.Main, 0.55f), 0.45f);
    // The ink would be clear only at -2.8, past the longest tip near -2.3, so that tip still shows
    // at roughly 0.28.
    p.Fill(flame, FadingIn(Darker(s.Main, 0.1f), -2.8f, -1));
    p.Fill(flame.Scaled({0.7f, 0.7f}).Moved({0.12f, 0}), s.Second.value_or(Lighter(s.Main, 0.45f)), 0.1f);
    p.Fill(Circle(0.42f, {0.25f, 0}), Lighter(s.Main, 0.95f), 0.25f);
}

void Bullet(Painter& p, const ShapeStyle& s) {
    // A corner radius equal to the half height makes the ends round. The box runs from -2 to 1,
    // and the halo of 0.45 behind it explains the overhang of 1.45.
    p.Neon(Box({1.5f, 0.7f}, 0.7f, {-0.5f, 0}), s.Main, 0.45f, 0.28f);
}

void Arrow(Painter& p, const ShapeStyle& s) {
    const Form feather =
        Polygon({{-1.6f, 0}, {-2.1f, 0.6f}, {-2.9f, 0.6f}, {-2.5f, 0}, {-2.9f, -0.6f}, {-2.1f, -0.6f}});
    p.Solid(feather, s.Main, 0.12f);
    // The shaft covers the root of the feathers, and the head, painted last, hides the shaft's
    // front end.
    p.Solid(Stroke({-2.5f, 0}, {}, 0.24f, 0.24f), s.Second.value_or(Color::FromHex(0xd9b27c)), 0.1f);
    p.Solid(Polygon({{1.2f, 0}, {-0.6f, 0.9f}, {-0.25f, 0}, {-0.6f, -0.9f}}), s.Main, 0.12f);
}

void Needle(Painter& p, const ShapeStyle& s) {
    p.Neon(Polygon({{1.6f, 0}, {0, 0.65f}, {-2.2f, 0}, {0, -0.65f}}), s.Main, 0.4f, 0.25f);
}

void Blade(Painter& p, const ShapeStyle& s) {
    const Form edge = Polygon({{1.3f, 0}, {0.5f, 0.42f}, {-0.7f, 0.32f}, {-0.7f, -0.32f}, {0.5f, -0.42f}});
    const Color hilt = s.Second.value_or(Color::FromHex(0xd9a441));
    p.Glow(edge, Faded(s.Main, 0.5f), 0.4f);
    p.Solid(edge, Lighter(s.Main, 0.3f), 0.07f);
    p.Fill(Stroke({-0.6f, 0}, {0.9f, 0}, 0.05f, 0.01f), Darker(s.Main, 0.3f));
    p.Solid(Stroke({-1.4f, 0}, {-0.8f, 0}, 0.19f, 0.17f), Darker(hilt, 0.4f), 0.06f);
    // Painted last, the guard covers x from -0.9 to -0.6, where the blade and the grip meet.
    p.Solid(Stroke({-0.75f, -0.45f}, {-0.75f, 0.45f}, 0.15f, 0.15f), hilt, 0.06f);
}

void Missile(Painter& p, const ShapeStyle& s) {
    const Form hull = Stroke({-1.1f, 0}, {0.3f, 0}, 0.55f, 0.6f) + Stroke({0.3f, 0}, {1.15f, 0}, 0.6f, 0.15f);
    p.Neon(Stroke({-1.6f, 0}, {-2.6f, 0}, 0.4f, 0.03f), Color::FromHex(0xffa02e), 0.3f, 0.15f);
    p.Solid(Polygon({{-0.3f, 0}, {-1.6f, 1}, {-1.4f, 0}, {-1.6f, -1}}), s.Main);
    p.Solid(hull, s.Second.value_or(Color::FromHex(0xe4e9f2)));
    // Cutting the nose out of the hull with a box from x = 0.35 on makes it follow the hull's
    // outline exactly.
    p.Solid(hull & Box({0.5f, 0.7f}, 0, {0.85f, 0}), s.Main);
}

// Each tooth has a tip and, a quarter of a step later, a root, so one flank is steep and the other
// long, and the teeth lean one way. With 4 teeth the tips lie at 0, 90, 180 and 270 degrees and
// the first root at 22.5.
Form Toothed(int teeth, float rootRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < teeth; ++i) {
        corners.push_back(Polar(360.0f * i / teeth, 1.08f));
        corners.push_back(Polar(360.0f * (i + 0.25f) / teeth, rootRadius));
    }
    return Polygon(corners);
}

void Shuriken(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(1), Radial(Faded(s.Main, 0), Faded(s.Main, 0.3f)));
    p.Solid(Toothed(s.Count.value_or(4), 0.45f) - Circle(0.13f), s.Main, 0.06f);
}

void Saw(Painter& p, const ShapeStyle& s) {
    p.Solid(Toothed(s.Count.value_or(12), 0.76f), s.Second.value_or(Color::FromHex(0xc9d3e0)), 0.06f);
    // The hole goes through the hub only, so the toothed disc shows in it, not the background.
    p.Solid(Circle(0.52f) - Circle(0.14f), s.Main, 0.06f);
}

void SpikeBall(Painter& p, const ShapeStyle& s) {
    // The ball of radius 0.7 is painted over the spikes and hides their roots at 0.58.
    p.Solid(Star(s.Count.value_or(9), 1.12f, 0.58f), s.Second.value_or(Lighter(s.Main, 0.5f)), 0.06f);
    p.Solid(Circle(0.7f), s.Main);
}

void Slash(Painter& p, const ShapeStyle& s) {
    const float width = s.Width.value_or(0.45f);
    // The right edge of the hollow lies at 1 - width, so the crescent is `width` thick in front
    // and tapers to both ends. With 0.45 it runs from 0.55 to 1; the same hollow moved left gives
    // a thicker, fading trail, and moved right a thin bright core.
    const Form hollow = Circle(1.08f, {-width - 0.08f, 0});
    p.Fill(Circle(1) - hollow.Moved({-0.45f, 0}), FadingIn(Faded(s.Main, 0.5f), -0.3f, 0.7f));
    p.Glow(Circle(1).Rim(width / 2) & Wedge(1, 170), Faded(s.Main, 0.4f), 0.2f);
    p.Fill(Circle(1) - hollow, s.Main);
    p.Fill(Circle(0.95f) - hollow.Moved({width * 0.4f, 0}), Lighter(s.Main, 0.9f), 0.05f);
}

void SoundWave(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(3);
    // Counting from 1 keeps the smallest arc from having no radius. With three arcs the shares are
    // 1/3, 2/3 and 1, and the alpha factor rises from 0.6 to 1 towards the front.
    for (int i = 1; i <= count; ++i) {
        const float share = static_cast<float>(i) / count;
        const Form arc = (Circle(2 * share).Rim(0.14f) & Wedge(2.1f, 58)).Grown(0.05f).Moved({-1.05f, 0});
        p.Neon(arc, Faded(s.Main, 0.4f + 0.6f * share), 0.2f, 0.07f);
    }
}

void FivePointed(Painter& p, const ShapeStyle& s) {
    p.Solid(Star(s.Count.value_or(5), 0.92f, 0.45f).Grown(0.1f), s.Main);
}

void Spark(Painter& p, const ShapeStyle& s) {
    // The light ends at 0.1 + 0.9 = 1, the edge of the body; only the halo of the rays goes past
    // it, by 0.15.
    p.Glow(Circle(0.1f), s.Main, 0.9f);
    p.Neon(Star(s.Count.value_or(4), 1, 0.26f), s.Main, 0.15f, 0.06f);
}

void Rock(Painter& p, const ShapeStyle& s) {
    // The corners depend on the order and number of draws, so adding one changes the look of rocks
    // already in use.
    Scatter scatter(s.Seed);
    std::vector<Vec2> outer, top;
    for (int i = 0; i < 8; ++i) {
        // Corners are 45 degrees apart and move by at most 12 each, so neighbours stay at least 21
        // degrees apart and the outline cannot cross itself.
        outer.push_back(Polar(45.0f * i + scatter.Between(-12, 12), scatter.Between(0.85f, 1)));
        // The top face is the outline shrunk and moved up and left. Its corners keep the outline's
        // indices, which the cracks below rely on to join matching corners.
        top.push_back(outer.back() * scatter.Between(0.45f, 0.62f) + Vec2{-0.12f, 0.18f});
    }
    p.Solid(Polygon(outer).Grown(0.05f), Darker(s.Main, 0.15f));
    p.Fill(Polygon(top), Lighter(s.Main, 0.25f));
    for (int i = 0; i < 8; i += 2)
        p.Fill(Stroke(top[i], outer[i] * 0.95f, 0.015f, 0.03f), s.Second.value_or(Faded(Darker(s.Main, 0.6f), 0.6f)));
}

void Crystal(Painter& p, const ShapeStyle& s) {
    const Form gem = Polygon({{0, 1}, {0.75f, 0.15f}, {0, -1}, {-0.75f, 0.15f}});
    p.Glow(gem, Faded(s.Main, 0.45f), 0.35f);
    p.Fill(gem.Grown(0.08f), Darker(s.Main, 0.7f));
    p.Fill(gem, s.Main);
    // The three facets meet in the origin. The lower left one is not painted, so the plain colour
    // of the fill before them stands for it.
    p.Fill(Polygon({{0, 1}, {0, 0}, {-0.75f, 0.15f}}), Lighter(s.Main, 0.75f));
    p.Fill(Polygon({{0, 1}, {0.75f, 0.15f}, {0, 0}}), Lighter(s.Main, 0.35f));
    p.Fill(Polygon({{0, 0}, {0.75f, 0.15f}, {0, -1}}), Darker(s.Main, 0.3f));
}

void Drop(Painter& p, const ShapeStyle& s) {
    p.Solid(Stroke({0.1f, 0}, {-1.6f, 0}, 0.9f, 0.08f), s.Main);
    p.Fill(Ellipse({0.26f, 0.16f}, {0.25f, 0.4f}), Faded(Color::White, 0.75f));
}

void Coin(Painter& p, const ShapeStyle& s) {
    p.Solid(Circle(1), s.Main);
    // Dark at the top, against the light on the rim, makes the face look sunken. The blend spans
    // -1 to 1, so this smaller disc uses only its part from 0.16 to 0.84.
    p.Fill(Circle(0.68f), Vertical(Darker(s.Main, 0.25f), s.Main));
    p.Fill(Star(5, 0.45f, 0.22f).Grown(0.04f), Lighter(s.Main, 0.65f));
}

// The last pair is how far the painter goes past the body, on both sides of each axis. It must
// cover the farthest paint, since the canvas is sized from it; left out, it is zero. All these
// shapes are stretched to the body and none is animated.
constexpr Shape Shapes[] = {
    {"orb", Orb, "red", {0.5f, 0.5f}},
    {"ball", Ball, "red"},
    {"bubble", Bubble, "cyan", {0.12f, 0.12f}},
    {"bolt", Bolt, "orange", {1.7f, 0.45f}},
    {"fireball", Fireball, "lava", {1.4f, 0.45f}},
    {"bullet", Bullet, "amber", {1.45f, 0.15f}},
    {"arrow", Arrow, "red", {1.9f, 0}},
    {"needle", Needle, "magenta", {1.6f, 0.05f}},
    {"blade", Blade, "steel", {0.7f, 0}},
    {"missile", Missile, "red", {1.9f, 0}},
    {"shuriken", Shuriken, "steel", {0.1f, 0.1f}},
    {"saw", Saw, "red", {0.1f, 0.1f}},
    {"spikeball", SpikeBall, "blood", {0.12f, 0.12f}},
    {"slash", Slash, "red", {0.2f, 0.2f}},
    {"wave", SoundWave, "pink", {0.25f, 0.25f}},
    {"star", FivePointed, "gold", {0.05f, 0.05f}},
    {"spark", Spark, "yellow", {0.15f, 0.15f}},
    {"rock", Rock, "stone", {0.05f, 0.05f}},
    {"crystal", Crystal, "cyan", {0.1f, 0.35f}},
    {"drop", Drop, "poison", {0.7f, 0}},
    {"coin", Coin, "gold"},
};

}  // namespace

// The table lives as long as the program, so pointers to its entries stay valid.
std::span<const Shape> ShotShapes() {
    return Shapes;
}

}  // namespace Engine::Art
