// The game's typefaces as one fallback chain: Latin, Thai, CJK, symbols and colour emoji. Shaping is done in em units,
// so a text takes the same room at every output resolution.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

enum class FontWeight : std::uint8_t { Regular, Bold };

struct GlyphId {
    std::uint16_t Face = 0;
    std::uint16_t Index = 0;  // 0 when no face has the character
};

struct ShapedGlyph {
    GlyphId Id;
    float Advance = 0;
    float OffsetX = 0;
    float OffsetY = 0;
    int Character = 0;  // where its cluster starts in the text
};

struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int Left = 0;  // from the pen to the left edge
    int Top = 0;   // from the baseline up to the top edge
    bool IsColored = false;
    std::vector<std::uint8_t> Rgba;  // rows from the top, straight alpha
};

enum class LineBreak : std::uint8_t { Never, Allowed };

std::vector<ShapedGlyph> ShapeText(std::u16string_view text, FontWeight weight);

// For each character, whether a line may start with it. Korean keeps its words whole; Thai is split by dictionary.
std::vector<LineBreak> FindLineBreaks(std::u16string_view text);

// White on transparent, grown by `outline` pixels all round. An emoji keeps its colours and has no outline.
GlyphBitmap RasterizeGlyph(GlyphId glyph, int pixelSize, float outline);

// The glyph as `RasterizeGlyph` makes it with no outline and with `outline`, from one load of its outline: an outlined
// text draws its glyphs' outlines and then the glyphs.
struct FilledAndOutlined {
    GlyphBitmap Filled;
    GlyphBitmap Outlined;
};
FilledAndOutlined RasterizeGlyphWithOutline(GlyphId glyph, int pixelSize, float outline);

}  // namespace Engine
