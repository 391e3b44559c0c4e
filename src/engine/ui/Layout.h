// How a widget takes its size and how it places its children. A tree is laid out again whenever it is drawn or
// hit-tested after something its layout depends on has changed, so changing a text or switching a child off needs no
// further call.
#pragma once

#include <cstdint>

#include "base/Rect.h"

namespace Engine {

enum class Axis : std::uint8_t { X, Y };

constexpr float& Along(Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.X : vector.Y;
}
constexpr float Along(const Vec2& vector, Axis axis) {
    return axis == Axis::X ? vector.X : vector.Y;
}

struct Insets {
    constexpr Insets(float all = 0) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : Left(left), Top(top), Right(right), Bottom(bottom) {}

    constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    constexpr Rect Shrink(const Rect& rect) const {
        return {rect.X + Left, rect.Y + Bottom, rect.Width - Left - Right, rect.Height - Top - Bottom};
    }

    bool operator==(const Insets&) const = default;

    float Left, Top, Right, Bottom;
};

enum class Sizing : std::uint8_t {
    Fixed,  // as set, or as the anchors stretch it
    Fit,    // as large as its content, and smaller when the parent's layout runs out of room
    Hug,    // the same, but never stretched
    Fill,   // all of the parent, or along a row or column a share of what the others leave
};

enum class LayoutKind : std::uint8_t {
    None,  // children stand where their anchors put them
    Row,
    Column,
    Stack,  // children lie over each other
    Grid,
};

// Start is the left or the top. Stretch widens children that fit their content; along a row or column it spreads them.
enum class Align : std::uint8_t { Start, Center, End, Stretch };

// Inactive children, and those that ignore the layout, take no room.
struct Layout {
    LayoutKind Kind = LayoutKind::None;
    float Spacing = 0;
    Insets Padding;
    Align Horizontal = Align::Center;
    Align Vertical = Align::Center;
    // Grids only. No column count means as many as fit. Without a cell width, a given number of columns share the
    // grid's width; otherwise a cell is as large as the largest child.
    int Columns = 0;
    Vec2 CellSize;

    bool operator==(const Layout&) const = default;
};

}  // namespace Engine
