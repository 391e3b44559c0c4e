// Draws arranged text. Glyphs are rasterised at the size they take on the output and kept in one atlas, so any number
// of texts share a draw call and an unchanged text is never rasterised again.
#pragma once

#include <optional>

#include "engine/text/TextLayout.h"

namespace Engine {

class DrawList;

// What makes text readable on any background. Lengths are fractions of the font size.
struct TextOutline {
    Color Tint{0, 0, 0, 1};
    float Width = 0;
    float Drop = 0;  // the outline is repeated this much lower, as a hard shadow
};

// The sizes a text's glyphs are rasterised at.
struct GlyphSizes {
    // Empty for a text at rest, whose glyphs are rasterised at its own size on the output, which is as sharp as it
    // can be. For a text whose size is passing, as a popup's while it scales in or out, which would otherwise
    // rasterise its glyphs afresh in every frame at sizes that never come back: how much larger it stands at rest
    // than now. Its glyphs are then taken at its own size where that is made already, else at its size at rest,
    // which it is about to need or has just had, and where that is too far off, at the next of a few kept sizes
    // above its own; in either case scaled by the texture.
    std::optional<float> GrowthToRest;
};

// A colour tag replaces the hue of `tint` and keeps its alpha, which also fades the outline.
void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, Color tint, const TextOutline& outline = {},
               GlyphSizes sizes = {});
// The same with the glyphs tinted from `top` at the top of the text down to `bottom` at its foot; the outline keeps
// its own colour.
struct VerticalGradient {
    Color Top;
    Color Bottom;
};
void PaintText(DrawList& list, const TextLayout& layout, Vec2 topLeft, Color tint, const TextOutline& outline,
               const VerticalGradient& gradient, GlyphSizes sizes = {});

// How many times a glyph has been rasterised so far.
std::size_t RasterizedGlyphCount();

}  // namespace Engine
