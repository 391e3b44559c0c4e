// The vocabulary of generated shapes. Each paints a body that runs from -1 to 1 and, if it has a front, faces right.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/assets/art/Painter.h"

namespace Engine::Art {

// What an entry says about one shape. A shape reads only what applies to it.
struct ShapeStyle {
    Color Main = Color::White;
    std::optional<Color> Second;
    std::optional<int> Count;
    std::optional<float> Width;
    std::optional<float> Angle;
    // The corner radius of boxes, as a share of half the shorter side.
    float Round = 0.4f;
    std::uint32_t Seed = 0;
    // For a shape that keeps its proportions, the body's half sizes; the smaller is 1.
    Vec2 Half = Vec2::One;
    // From 0 to 1 over an animated shape's frames.
    float Phase = 0.4f;
};

enum class ShapeFit {
    // Stretched to the body.
    Stretch,
    // Keeps its proportions and is told the body's.
    Box,
    // Like a box, and nine-sliced.
    Panel,
    // Stretched, and joins up with copies of itself.
    Ground,
};

struct Shape {
    std::string_view Name;
    void (*Paint)(Painter&, const ShapeStyle&);
    // The colour when the entry gives none.
    std::string_view DefaultColor;
    // How far it paints past the body.
    Vec2 Overhang;
    ShapeFit Fit = ShapeFit::Stretch;
    bool IsAnimated = false;
};

std::span<const Shape> ShotShapes();
std::span<const Shape> ZoneShapes();
std::span<const Shape> AnimatedShapes();
std::span<const Shape> InterfaceShapes();
std::span<const Shape> GroundShapes();

}  // namespace Engine::Art
