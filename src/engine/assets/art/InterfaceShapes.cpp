// Panels, backdrops and plain symbols.
#include "engine/assets/art/Shapes.h"

namespace Engine::Art {
namespace {

// Reaches past the picture, so that a shape filling it has no soft edge.
const Form& Everything() {
    // Built on the first call and shared afterwards. The language makes sure that happens once,
    // even if two threads paint at the same time.
    static const Form everything = Box({1.2f, 1.2f});
    return everything;
}

void Square(Painter& p, const ShapeStyle& s) {
    p.Fill(Everything(), s.Main);
}

void Gradient(Painter& p, const ShapeStyle& s) {
    p.Fill(Everything(), Vertical(s.Main, s.Second.value_or(Darker(s.Main, 0.7f))));
}

void Vignette(Painter& p, const ShapeStyle& s) {
    p.Fill(Everything(),
           Ink([&](Vec2 at) { return Faded(s.Main, std::pow(InverseLerp(0.5f, 1.4f, at.Magnitude()), 1.5f)); }));
}

void Rounded(Painter& p, const ShapeStyle& s) {
    // Without a second colour both ends are the same, which gives a plain fill.
    p.Fill(Box(s.Half, s.Round), Vertical(s.Main, s.Second.value_or(s.Main), s.Half.Y));
}

void Frame(Painter& p, const ShapeStyle& s) {
    // The rim lies inside the outline, so a wider frame grows inwards and is not cut off.
    p.Fill(Box(s.Half, s.Round).Rim(s.Width.value_or(0.1f)), s.Main);
}

void Panel(Painter& p, const ShapeStyle& s) {
    const Form box = Box(s.Half, s.Round);
    // The shadow goes first, slightly lower and soft, so that it shows below the panel.
    p.Fill(box.Moved({0, -0.05f}), Faded(Color::Black, 0.4f), 0.16f);
    p.Fill(box, Vertical(Lighter(s.Main, 0.06f), Darker(s.Main, 0.22f), s.Half.Y));
    p.Fill(box.Rim(s.Width.value_or(0.05f)), s.Second.value_or(Lighter(s.Main, 0.25f)));
}

void Button(Painter& p, const ShapeStyle& s) {
    // The face is cut with a copy moved up, so the lowest 0.13 of the darker base stays visible as
    // the button's thickness.
    const Form box = Box(s.Half, s.Round), inside = box.Grown(-0.05f), face = inside & inside.Moved({0, 0.13f});
    p.Fill(box, Darker(s.Main, 0.75f));
    p.Fill(inside, Darker(s.Main, 0.38f));
    p.Fill(face, Vertical(Lighter(s.Main, 0.25f), s.Second.value_or(s.Main), s.Half.Y));
    // The part of the face that a copy moved down does not cover: a bright strip of 0.06 along the
    // top.
    p.Fill(face - face.Moved({0, -0.06f}), Lighter(s.Main, 0.6f));
}

void Card(Painter& p, const ShapeStyle& s) {
    const Form box = Box(s.Half, s.Round);
    // Each smaller box covers the middle of the one before, which leaves a dark edge of 0.04 and a
    // bright border of 0.08 around the face.
    p.Fill(box, Darker(s.Main, 0.8f));
    p.Fill(box.Grown(-0.04f), Vertical(s.Second.value_or(Lighter(s.Main, 0.45f)), s.Main, s.Half.Y));
    p.Fill(box.Grown(-0.12f), Vertical(Darker(s.Main, 0.6f), Darker(s.Main, 0.15f), s.Half.Y));
}

void Rays(Painter& p, const ShapeStyle& s) {
    const int count = s.Count.value_or(12);
    p.Fill(Circle(1), Ink([&](Vec2 at) {
               // The steep, clamped sine gives beams with short soft edges and gaps of the same
               // width. `count` is whole, so the pattern closes after a full turn.
               const float ray = Clamp01(0.5f + 3 * std::sin(at.Angle() * Deg2Rad * count)),
                           near = Clamp01(1 - at.Magnitude());
               // Fades to nothing at the rim, and faster in the gaps: halfway out a beam has 0.5
               // and a gap 0.125.
               return Faded(s.Main, near * Lerp(near * near, 1.0f, ray));
           }));
}

void Triangle(Painter& p, const ShapeStyle& s) {
    // Growing rounds the corners and brings the tip to 0.99.
    p.Fill(Polygon({{0.85f, 0}, {-0.65f, 0.85f}, {-0.65f, -0.85f}}).Grown(0.14f), s.Main);
}

void Hexagon(Painter& p, const ShapeStyle& s) {
    // Equal radii turn the star into six even corners, and growing rounds them out to 1.
    p.Solid(Star(3, 0.9f, 0.9f).Grown(0.1f), s.Main);
}

void Plus(Painter& p, const ShapeStyle& s) {
    p.Fill(Box({0.95f, 0.28f}, 0.14f) + Box({0.28f, 0.95f}, 0.14f), s.Main);
}

void Check(Painter& p, const ShapeStyle& s) {
    p.Fill(Path({{-0.72f, 0}, {-0.22f, -0.52f}, {0.72f, 0.55f}}, 0.23f, 0.23f), s.Main);
}

void Ban(Painter& p, const ShapeStyle& s) {
    // The bar is 0.22 thick, like the ring, and ends within the ring's band.
    p.Fill(Circle(1).Rim(0.22f) + Box({0.9f, 0.11f}).Turned(-45), s.Main);
}

// The entries with the Panel fit are those whose painters read `s.Half`; a new one that does so
// needs it as well.
constexpr Shape Shapes[] = {
    {"square", Square, "white"},
    {"gradient", Gradient, "navy"},
    {"vignette", Vignette, "black"},
    {"rounded", Rounded, "white", {}, ShapeFit::Panel},
    {"frame", Frame, "white", {}, ShapeFit::Panel},
    {"panel", Panel, "navy", {0.14f, 0.14f}, ShapeFit::Panel},
    {"button", Button, "amber", {}, ShapeFit::Panel},
    {"card", Card, "blue", {}, ShapeFit::Panel},
    {"rays", Rays, "gold"},
    {"triangle", Triangle, "white"},
    {"hexagon", Hexagon, "blue"},
    {"plus", Plus, "white"},
    {"check", Check, "green"},
    {"ban", Ban, "red"},
};

}  // namespace

std::span<const Shape> InterfaceShapes() {
    return Shapes;
}

}  // namespace Engine::Art
