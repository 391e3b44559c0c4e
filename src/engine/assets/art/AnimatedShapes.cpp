// Shapes that are painted frame by frame from their phase.
#include "engine/assets/art/Shapes.h"
#include "engine/render/Noise.h"

namespace Engine::Art {
namespace {

// Eases out: fast at first, then settling. Phase 0 gives 0, 0.5 gives 0.875 and 1 gives 1.
float Spread(float phase) {
    return 1 - (1 - phase) * (1 - phase) * (1 - phase);
}

// The phase in hundredths goes into the seed, so the jagged lines jump as the phase moves on,
// while painting the same phase again gives the same picture.
Scatter FreshEachFrame(const ShapeStyle& s) {
    return Scatter(Scramble(s.Seed, ToInt(s.Phase * 100)));
}

// Gives `steps` + 1 points. The two ends stay exact, and the ones between swing to alternate sides
// by 20 to 100 % of `sway`.
Form Zigzag(Vec2 from, Vec2 to, int steps, float sway, float firstRadius, float lastRadius, Scatter& scatter) {
    const Vec2 side = (to - from).Normalized().Perpendicular();
    std::vector<Vec2> points{from};
    // A shift of up to 0.3 of a step keeps the points in order: two neighbours stay at least 0.4
    // of a step apart, so the line never doubles back.
    for (int i = 1; i < steps; ++i)
        points.push_back(Lerp(from, to, (i + scatter.Between(-0.3f, 0.3f)) / steps) +
                         side * (i % 2 ? sway : -sway) * scatter.Between(0.2f, 1));
    points.push_back(to);
    return Path(points, firstRadius, lastRadius);
}

// A ring of puffs that fly apart and shrink, each with a lit side.
void Billow(Painter& p, const ShapeStyle& s, Color shade, Color body, Color light) {
    Scatter scatter(s.Seed);
    // `left` scales the radii and falls slowly at first: 0.82 at phase 0.5 and 0 at phase 1. The
    // phase must not be negative, since `pow` with a broken exponent would then give NaN.
    const float spread = Spread(s.Phase), left = 1 - std::pow(s.Phase, 2.5f);
    std::vector<Form> puffs;
    for (int i = 0; i < 9; ++i)
        puffs.push_back(Circle(scatter.Between(0.26f, 0.4f) * left * (0.5f + 0.5f * spread),
                               Polar(40.0f * i + scatter.Between(-12, 12), spread * scatter.Between(0.55f, 0.7f))));
    // Fills the middle while the ring is still tight. From 0.6 on it is left out, so the cloud
    // opens into a ring.
    if (s.Phase < 0.6f)
        puffs.push_back(Circle(0.55f * left * (0.5f + 0.5f * spread)));
    // Three passes over all puffs, not three fills per puff. The shades lie beneath every body, so
    // the puffs melt into one cloud with a dark edge. A body is 20 % smaller and moves by about 16
    // % of the radius, so it stays inside its shade.
    for (const Form& puff : puffs)
        p.Fill(puff, shade);
    for (const Form& puff : puffs)
        p.Fill(puff.Grown(-0.2f * puff.Reach.X).Moved(Vec2{-0.08f, 0.14f} * puff.Reach.X), body);
    // Moves each highlight towards the middle of the cloud, so the puffs look lit from within.
    for (const Form& puff : puffs)
        p.Fill(puff.Grown(-0.55f * puff.Reach.X).Moved(puff.Centre * -0.15f), light, 0.08f);
}

// `count` streaks that fly outwards. The seed differs by one from that of the puffs, so the two do
// not draw the same numbers.
void Rays(Painter& p, const ShapeStyle& s, Color color, int count) {
    Scatter scatter(s.Seed + 1);
    for (int i = 0; i < count; ++i) {
        const Vec2 out = Polar(360.0f * i / count + scatter.Between(-12, 12), scatter.Between(0.8f, 1.05f));
        // The inner end moves evenly and the outer one eases out ahead of it. At phase 0 the
        // streak runs from 0 to 0.49 of its way, at 0.5 from 0.5 to 0.94, and at 1 both ends meet
        // and the streak is gone.
        p.Fill(Stroke(out * s.Phase, out * Spread(0.2f + 0.8f * s.Phase), 0.005f, 0.05f * (1 - s.Phase)), color);
    }
}

void Explosion(Painter& p, const ShapeStyle& s) {
    // Starts to rise at phase 0.4 and is 0.5 at phase 0.7. It turns the fire colours to ash and
    // fades the flash.
    const float cooling = InverseLerp(0.4f, 1, s.Phase);
    const Color ash = Darker(s.Main, 0.65f), hot = s.Second.value_or(Lerp(s.Main, Color{1, 1, 0.6f + s.Main.B}, 0.75f));
    p.Glow(Circle(0.5f * Spread(s.Phase)), Faded(s.Main, 1 - s.Phase), 0.65f);
    Rays(p, s, hot, 11);
    Billow(p, s, Lerp(Darker(s.Main, 0.3f), ash, cooling), Lerp(s.Main, ash, cooling * 0.8f),
           Lerp(hot, s.Main, cooling));
    // The flash is painted last, over the puffs. Its radius peaks at 0.55 near phase 0.28 and is
    // back at zero near 0.56; the clamp keeps the sine from going negative after that.
    p.Fill(Circle(0.55f * std::sin(Pi * Clamp01(s.Phase * 1.8f))), Faded(Lighter(hot, 0.7f), 1 - cooling), 0.2f);
}

void Smoke(Painter& p, const ShapeStyle& s) {
    Billow(p, s, Darker(s.Main, 0.3f), s.Main, Lighter(s.Main, 0.3f));
}

void Shockwave(Painter& p, const ShapeStyle& s) {
    // The ring grows from 0.15 to 1 while its band thins from 0.18 to 0.02.
    const float radius = 0.15f + 0.85f * Spread(s.Phase), width = 0.02f + 0.16f * (1 - s.Phase);
    // A faint disc inside the ring, clear in the middle and strongest at the rim, which has faded
    // out by phase 1.
    p.Fill(Circle(radius), Radial(Faded(s.Main, 0), Faded(s.Main, 0.55f * (1 - s.Phase)), radius));
    p.Neon(Circle(radius).Rim(width), s.Main, 0.15f, width * 0.3f);
}

void Impact(Painter& p, const ShapeStyle& s) {
    const float radius = 0.4f + 0.6f * Spread(s.Phase);
    Rays(p, s, Lighter(s.Main, 0.4f), 8);
    // Eats the star from the middle. The circle's radius is negative until about phase 0.3, which
    // cuts nothing, and reaches 1 at phase 1, as far as the star's points, so nothing is left.
    p.Neon(Star(s.Count.value_or(7), radius, radius * 0.42f) - Circle(s.Phase * s.Phase * 1.1f - 0.1f), s.Main, 0.15f,
           0.07f);
}

void Splash(Painter& p, const ShapeStyle& s) {
    Scatter scatter(s.Seed);
    const float spread = Spread(s.Phase), left = 1 - s.Phase * 0.85f;
    // The band is 0.5 wide at phase 0, more than the blob's radius of 0.25, so the splash starts
    // solid. As it spreads the band thins to about 0.01 and a hole opens.
    p.Fill(Blob(0.25f + 0.5f * spread, 0.35f, s.Seed).Rim(0.5f * left * left),
           Radial(Lighter(s.Main, 0.6f), s.Main, 0.7f));
    for (int i = 0; i < 12; ++i) {
        const Vec2 at =
            Polar(30.0f * i + scatter.Between(-12, 12), (0.2f + 0.8f * spread) * scatter.Between(0.7f, 0.98f));
        // A drop with its thick end outwards and a thin tail towards the middle.
        p.Fill(Stroke(at, at * 0.8f, scatter.Between(0.06f, 0.13f) * left, 0.01f), Lighter(s.Main, 0.25f));
    }
}

void Lightning(Painter& p, const ShapeStyle& s) {
    Scatter scatter = FreshEachFrame(s);
    // The bolt runs along the longer side of the picture, from edge to edge, and downwards if both
    // are equal.
    const bool isUpright = s.Half.Y >= s.Half.X;
    const Vec2 end = isUpright ? Vec2{0, -s.Half.Y} : Vec2{s.Half.X, 0};
    // Longer bolts get more bends, so that these keep their size: a length of 2 gives 7 steps.
    const int steps = 4 + ToInt(end.Magnitude() * 1.5f);
    // A thin, faint side bolt beneath the main one. Both draw from the same scatter one after the
    // other, so they take different ways.
    p.Neon(Zigzag(-end, end, steps + 2, 0.9f, 0.05f, 0.04f, scatter), Faded(s.Main, 0.8f), 0.25f, 0.05f);
    p.Neon(Zigzag(-end, end, steps, 0.6f, 0.22f, isUpright ? 0.1f : 0.22f, scatter), s.Main, 0.5f, 0.08f);
}

void Plasma(Painter& p, const ShapeStyle& s) {
    Scatter scatter = FreshEachFrame(s);
    p.Glow(Circle(0.9f), Faded(s.Main, 0.6f), 0.5f);
    p.Fill(Circle(0.95f), Radial(s.Main, Darker(s.Main, 0.3f)));
    // The arcs are 60 degrees apart and stray by up to 20, so two of them never cross over. They
    // reach 1.25, past the ball's edge at 0.95, and the white core painted afterwards hides where
    // they meet.
    for (int i = 0; i < 6; ++i)
        p.Fill(Zigzag({}, Polar(60.0f * i + scatter.Between(-20, 20), 1.25f), 4, 0.22f, 0.1f, 0.02f, scatter),
               Lighter(s.Main, 0.8f));
    p.Fill(Circle(0.42f), Color::White, 0.3f);
}

// One lick of fire. The lowest point lies at `radius` - 1, so the round foot touches the bottom
// edge at -1 whatever the radius. The sideways swing grows from 0 at the foot to 0.175 at the tip,
// and the lag of 0.9 per point makes the wave run upwards.
Form Tongue(float x, float radius, float top, float sway) {
    std::vector<Vec2> points;
    for (int i = 0; i <= 5; ++i)
        points.push_back({x + 0.035f * i * std::sin(sway - i * 0.9f), Lerp(radius - 1, top, i / 5.0f)});
    return Path(points, radius, 0.02f);
}

void Flame(Painter& p, const ShapeStyle& s) {
    // One full turn per phase. The phase enters through sines and cosines of this angle alone, so
    // the last frame runs into the first.
    const float sway = 2 * Pi * s.Phase;
    // The offsets of 2 and 4 keep the three licks from swaying in step.
    const Form outer = Tongue(0, 0.66f, 0.9f + 0.08f * std::sin(sway), sway) +
                       Tongue(-0.35f, 0.42f, 0.35f + 0.15f * std::cos(sway), sway + 2).Turned(8) +
                       Tongue(0.35f, 0.42f, 0.3f - 0.15f * std::cos(sway), sway + 4).Turned(-8);
    p.Glow(Circle(0.6f, {0, -0.3f}), Faded(s.Main, 0.5f), 0.5f);
    p.Fill(outer, Vertical(Darker(s.Main, 0.1f), Lighter(s.Main, 0.1f)));
    p.Fill(Tongue(0, 0.46f, 0.4f, sway + 0.6f), s.Second.value_or(Lerp(s.Main, Color{1, 1, 0.3f + s.Main.B}, 0.65f)));
    p.Fill(Tongue(0, 0.25f, -0.15f, sway + 1.2f), Lighter(s.Main, 0.9f), 0.08f);
}

void Tornado(Painter& p, const ShapeStyle& s) {
    for (int i = 0; i < 7; ++i) {
        // The radius grows from 0.18 at the foot to 0.9 at the top. Each coil lags the one below
        // by 0.9, which bends the funnel into a moving snake.
        const float turn = 2 * Pi * s.Phase + i * 0.9f, radius = 0.18f + 0.015f * i * i + 0.03f * i;
        const Form coil = Ellipse({radius, 0.12f + 0.02f * i}, {0.1f * std::sin(turn), -0.85f + 0.265f * i});
        p.Fill(coil, Faded(Darker(s.Main, 0.25f), 0.75f));
        // Taking away a copy moved up leaves a bright crescent along the lower edge. It swings
        // sideways twice per loop, so the coil seems to spin.
        p.Fill(coil - coil.Moved({0.1f * std::cos(turn * 2), 0.08f}), Lighter(s.Main, 0.55f));
    }
}

void Claw(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(3);
    const Vec2 from{-0.55f, 0.75f}, to{0.55f, -0.75f};
    for (int i = 0; i < count; ++i) {
        // Sets the cuts side by side, square to their direction and centred on the middle one.
        // Above three they move closer together: with six the spacing is halved, so the whole set
        // stays within the picture.
        const Vec2 shift = Vec2{0.3f, 0.22f} * (i - (count - 1) / 2.0f) * std::min(1.0f, 3.0f / count);
        // The head runs ahead and the tail follows: at phase 0.5 the cut covers 0.175 to 0.94 of
        // the way, at phase 1 it covers 0.7 to 1.
        const Vec2 tail = Lerp(from, to, s.Phase * s.Phase * 0.7f) + shift,
                   head = Lerp(from, to, Spread(s.Phase * 0.8f + 0.2f)) + shift;
        // Off the straight line, so the cut is slightly bowed. Both halves start here at full
        // width and thin to a point.
        const Vec2 middle = (tail + head) / 2 + Vec2{0.06f, 0.05f};
        const float radius = 0.12f * (1 - 0.6f * s.Phase);
        p.Neon(Stroke(middle, tail, radius, 0) + Stroke(middle, head, radius, 0), s.Main, 0.15f, 0.04f);
    }
}

void Sparkles(Painter& p, const ShapeStyle& s) {
    Scatter scatter(s.Seed);
    for (int i = 0, count = s.Count.value_or(7); i < count; ++i) {
        // Each star swells and shrinks once per loop, a share of 1 / count after the one before.
        // With seven stars at phase 0.9, star 3 stands at 1.33, which wraps to 0.33.
        const float size =
            scatter.Between(0.2f, 0.36f) * std::sin(Pi * Repeat(s.Phase + static_cast<float>(i) / count, 1));
        if (size > 0.03f)
            p.Neon(Star(4, size, size * 0.3f).Moved(Polar(137.5f * i, scatter.Between(0.25f, 0.72f))), s.Main, 0.12f,
                   0.03f);
    }
}

// Lightning alone takes the Box fit, and its painter is the one here that reads `s.Half`.
constexpr Shape Shapes[] = {
    {"explosion", Explosion, "orange", {0.15f, 0.15f}, ShapeFit::Stretch, true},
    {"smoke", Smoke, "grey", {0.1f, 0.1f}, ShapeFit::Stretch, true},
    {"shockwave", Shockwave, "amber", {0.15f, 0.15f}, ShapeFit::Stretch, true},
    {"impact", Impact, "yellow", {0.15f, 0.15f}, ShapeFit::Stretch, true},
    {"splash", Splash, "blue", {0.1f, 0.1f}, ShapeFit::Stretch, true},
    {"lightning", Lightning, "yellow", {0.7f, 0.7f}, ShapeFit::Box, true},
    {"plasma", Plasma, "violet", {0.4f, 0.4f}, ShapeFit::Stretch, true},
    {"flame", Flame, "lava", {0.1f, 0.4f}, ShapeFit::Stretch, true},
    {"tornado", Tornado, "ice", {0.05f, 0}, ShapeFit::Stretch, true},
    {"claw", Claw, "red", {0.1f, 0.15f}, ShapeFit::Stretch, true},
    {"sparkles", Sparkles, "gold", {0.2f, 0.2f}, ShapeFit::Stretch, true},
};

}  // namespace

// The array lives as long as the program, so the span stays valid.
std::span<const Shape> AnimatedShapes() {
    return Shapes;
}

}  // namespace Engine::Art
