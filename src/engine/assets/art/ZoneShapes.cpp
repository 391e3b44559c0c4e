// Warnings, areas and marks on the ground.
#include "engine/assets/art/Shapes.h"
#include "engine/render/Noise.h"

namespace Engine::Art {
namespace {

// A see-through area that thickens towards its bright edge.
void Area(Painter& p, const Form& form, const ShapeStyle& s, float edge) {
    // With signed distance, nearEdge is 0 at 0.4 inside the form and 1 on its edge; squaring it
    // keeps the middle thin. The opacity factor goes from 0.24 through 0.33 at half way to 0.6 at
    // the edge.
    p.Fill(form, Ink([&](Vec2 at) {
               const float nearEdge = InverseLerp(-0.4f, 0, form.DistanceTo(at));
               return Faded(s.Second.value_or(s.Main), 0.24f + 0.36f * nearEdge * nearEdge);
           }));
    // The rim is filled second so that it lies over the area. A width in the style replaces the
    // edge each caller passes.
    p.Fill(form.Rim(s.Width.value_or(edge)), Lighter(s.Main, 0.2f));
}

void Disc(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(1), Radial(s.Main, s.Second.value_or(s.Main)));
}

void Ring(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(1).Rim(s.Width.value_or(0.08f)), s.Main);
}

void Halo(Painter& p, const ShapeStyle& s) {
    const float width = s.Width.value_or(0.1f);
    p.Neon(Circle(1).Rim(width), s.Main, 0.2f, width * 0.3f);
}

void Zone(Painter& p, const ShapeStyle& s) {
    Area(p, Circle(1), s, 0.035f);
}

void Lane(Painter& p, const ShapeStyle& s) {
    Area(p, Box(s.Half, 0.02f), s, 0.04f);
}

void Sector(Painter& p, const ShapeStyle& s) {
    Area(p, Wedge(1, s.Angle.value_or(90)), s, 0.025f);
}

void Arc(Painter& p, const ShapeStyle& s) {
    const float opening = s.Angle.value_or(140), width = s.Width.value_or(0.5f);
    // The blade is cut out by opacity alone. With an opening of 140 degrees, middle is 1 straight
    // ahead, 0.75 at 35 degrees and 0 at 70. The inner edge follows it, so the blade is thickest
    // ahead and tapers to both tips. The extra 0.01 keeps the range given to InverseLerp from
    // being empty at a tip, where width * middle is 0.
    p.Fill(Wedge(1, opening), Ink([&](Vec2 at) {
               const float middle = Clamp01(1 - std::pow(2 * at.Angle() / opening, 2.0f));
               const float outer = InverseLerp(1 - width * middle - 0.01f, 1, at.Magnitude());
               return Faded(Lighter(s.Main, outer * outer * outer * 0.9f), Clamp01(outer * 1.6f) * Clamp01(middle * 4));
           }));
}

void SoftLight(Painter& p, const ShapeStyle& s) {
    p.Glow(Circle(0.12f), s.Main, 0.88f);
}

void Shadow(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(0.85f), s.Main, 0.3f);
}

void Puddle(Painter& p, const ShapeStyle& s) {
    // The outline and the bubbles both draw on the style's seed, so changing it changes the whole
    // puddle.
    const Form pool = Blob(1.06f, 0.16f, s.Seed);
    p.Fill(pool, Faded(Darker(s.Main, 0.45f), 0.9f));
    p.Fill(pool.Grown(-0.05f), Radial(s.Second.value_or(Lighter(s.Main, 0.15f)), Darker(s.Main, 0.15f)));
    Scatter scatter(s.Seed);
    for (int i = 0; i < 8; ++i) {
        // Each bubble turns 137.5 degrees on from the last while its distance grows from 0.15 to
        // 0.675, which spreads the eight in a spiral instead of on spokes.
        const Form bubble = Circle(scatter.Between(0.05f, 0.13f), Polar(137.5f * i, 0.15f + 0.075f * i));
        p.Fill(bubble, Faded(Lighter(s.Main, 0.4f), 0.5f));
        p.Fill(bubble.Rim(0.025f), Lighter(s.Main, 0.6f));
    }
}

void Crack(Painter& p, const ShapeStyle& s) {
    Scatter scatter(s.Seed);
    const int count = s.Count.value_or(8);
    p.Fill(Circle(0.6f), Faded(Darker(s.Main, 0.9f), 0.45f), 0.7f);
    std::vector<Form> cracks;
    for (int i = 0; i < count; ++i) {
        // The one empty point is the centre, where every crack begins. With 8 cracks they lie 45
        // degrees apart and each joint strays by up to 13, so neighbours keep at least 19 degrees
        // between them.
        std::vector<Vec2> points{{}};
        const float length = scatter.Between(0.75f, 1);
        for (int step = 1; step <= 4; ++step)
            points.push_back(Polar(360.0f * i / count + scatter.Between(-13, 13), length * step / 4));
        cracks.push_back(Path(points, 0.09f, 0.008f));
        p.Fill(cracks.back(), Darker(s.Main, 0.85f));
    }
    // The bright cores wait until every dark crack is down; filled in the first loop, they would
    // be covered by later cracks near the centre, where all of them meet.
    for (const Form& crack : cracks)
        p.Fill(crack.Grown(-0.03f), s.Main);
}

void Rune(Painter& p, const ShapeStyle& s) {
    const int count = std::max(3, s.Count.value_or(6));
    const Color line = Lighter(s.Main, 0.45f);
    Area(p, Circle(1), s, 0.03f);
    p.Fill(Circle(0.8f).Rim(0.025f), line);
    p.Fill(Circle(0.25f).Rim(0.025f), line);
    for (int i = 0; i < count; ++i) {
        const float step = 360.0f / count, angle = 90 + step * i;
        // The star is shifted up before it is turned. Up is already 90 degrees, so that much comes
        // off the angle: six stars turn by 0, 60, 120 and so on.
        p.Fill(Star(2, 0.26f, 0.1f).Rim(0.03f).Moved({0, 0.52f}).Turned(angle - 90), line);
        p.Fill(Circle(0.04f, Polar(angle, 0.885f)), line);
        // Half a step on from the star, so the spokes run between the stars.
        p.Fill(Stroke(Polar(angle + step / 2, 0.25f), Polar(angle + step / 2, 0.97f), 0.01f, 0.012f), line);
    }
}

void Swirl(Painter& p, const ShapeStyle& s) {
    const int arms = s.Count.value_or(3);
    p.Fill(Circle(0.96f), Ink([&](Vec2 at) {
               // The angle makes the wave repeat once per arm, and the radius delays it, which
               // bends the arms into spirals. The number of arms must be whole, or the pattern
               // would break where the angle wraps round. The sixth power below keeps the
               // lightening to the crest of an arm: at arm 0.5 it is under 0.01.
               const float arm = 0.5f + 0.5f * std::sin(at.Angle() * Deg2Rad * arms - 9 * at.Magnitude());
               return Faded(Lighter(s.Main, 0.6f * std::pow(arm, 6.0f)), 0.2f + 0.8f * arm * arm);
           }),
           0.12f);
    p.Fill(Circle(0.2f), s.Second.value_or(Lighter(s.Main, 0.8f)), 0.3f);
}

void Portal(Painter& p, const ShapeStyle& s) {
    p.Fill(Circle(1), Darker(s.Main, 0.85f));
    // Swirl gets a style of its own, with a darkened centre in place of its bright default. The
    // portal's width is not passed on and shapes only the halo, which goes on top.
    Swirl(p, {.Main = Faded(s.Main, 0.7f), .Second = Darker(s.Main, 1), .Count = s.Count});
    Halo(p, s);
}

void Target(Painter& p, const ShapeStyle& s) {
    Area(p, Circle(1), s, 0.05f);
    p.Fill(Circle(0.5f).Rim(0.04f) + Circle(0.09f), Lighter(s.Main, 0.2f));
    for (int i = 0; i < 4; ++i)
        p.Fill(Stroke(Polar(90.0f * i, 0.35f), Polar(90.0f * i, 0.95f), 0.02f, 0.04f), Lighter(s.Main, 0.2f));
}

void Beam(Painter& p, const ShapeStyle& s) {
    const Form beam = Box(s.Half, 0.9f);
    p.Glow(beam, Faded(s.Main, 0.5f), 0.5f);
    p.Fill(beam, Faded(s.Main, 0.9f));
    p.Fill(beam.Grown(-0.5f), s.Second.value_or(Lighter(s.Main, 0.92f)), 0.45f);
}

void Pillar(Painter& p, const ShapeStyle& s) {
    // The box spans -0.8 to 1 in height and the ellipse rounds off its foot. Opacity is full until
    // about 0.7 from the middle line, falls to 0 at the sides, and also falls from height -0.4 to
    // nothing at the top.
    p.Fill(Box({1, 0.9f}, 0, {0, 0.1f}) + Ellipse({1, 0.2f}, {0, -0.8f}), Ink([&](Vec2 at) {
               const float core = Clamp01(1 - at.X * at.X);
               return Faded(Lighter(s.Main, core * core * 0.85f), Clamp01(core * 2) * InverseLerp(1, -0.4f, at.Y));
           }));
}

void Chevron(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(1);
    const Form one =
        Polygon({{0.45f, 0}, {-0.1f, 0.85f}, {-0.45f, 0.85f}, {0.08f, 0}, {-0.45f, -0.85f}, {-0.1f, -0.85f}});
    // Three chevrons sit at -0.5, 0 and 0.5 with opacity factors 2/4, 3/4 and 1. A single one
    // stays in the middle at full strength, and the check on count keeps it from dividing by zero.
    for (int i = 0; i < count; ++i)
        p.Fill(one.Grown(0.04f).Moved({count > 1 ? static_cast<float>(i) / (count - 1) - 0.5f : 0, 0}),
               Faded(s.Main, (i + 2.0f) / (count + 1)));
}

void Spikes(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(5);
    p.Fill(Ellipse({0.95f, 0.25f}, {0, -0.7f}), Faded(Darker(s.Main, 0.8f), 0.6f), 0.1f);
    // Counting down puts the middle spike on last, in front of the others. Whole-number division
    // pairs them up: with 5 spikes, x is 0, 0.27, -0.27, 0.54 and -0.54 for i from 0 to 4, and the
    // tops sink with the distance from the middle.
    for (int i = count - 1; i >= 0; --i) {
        const float x = (i % 2 ? 1 : -1) * ((i + 1) / 2) * 1.35f / count, top = 1 - 1.3f * std::abs(x);
        p.Solid(Polygon({{x - 0.27f, -0.7f}, {x * 1.4f, top}, {x + 0.27f, -0.7f}, {x, -0.85f}}), s.Main, 0.05f);
    }
}

// Lane and beam, the two that take their size from the style's Half, are the two marked
// ShapeFit::Box.
constexpr Shape Shapes[] = {
    {"disc", Disc, "white"},
    {"ring", Ring, "white"},
    {"halo", Halo, "cyan", {0.2f, 0.2f}},
    {"zone", Zone, "red"},
    {"lane", Lane, "red", {}, ShapeFit::Box},
    {"sector", Sector, "red"},
    {"arc", Arc, "cyan"},
    {"glow", SoftLight, "white"},
    {"shadow", Shadow, "black"},
    {"puddle", Puddle, "poison", {0.06f, 0.06f}},
    {"crack", Crack, "lava"},
    {"rune", Rune, "purple"},
    {"swirl", Swirl, "ice", {0.03f, 0.03f}},
    {"portal", Portal, "purple", {0.2f, 0.2f}},
    {"target", Target, "red"},
    {"beam", Beam, "red", {0.5f, 0.5f}, ShapeFit::Box},
    {"pillar", Pillar, "gold"},
    {"chevron", Chevron, "red"},
    {"spikes", Spikes, "stone"},
};

}  // namespace

std::span<const Shape> ZoneShapes() {
    return Shapes;
}

}  // namespace Engine::Art
