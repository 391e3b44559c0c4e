// Turns a text into placed glyphs. Shaping, the costly step, happens once per text; arranging it at another size or
// width is cheap, which is what shrinking to fit and automatic layouts rely on.
#pragma once

#include <limits>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Vec2.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"

namespace Engine {

enum class TextAlign : std::uint8_t { Left, Center, Right };

inline constexpr float Unbounded = std::numeric_limits<float>::infinity();
inline constexpr float LineHeightPerSize = 1.25f;

struct TextFormat {
    float Size = 36;
    float Scale = 1;  // also applies to <size> tags
    float WrapWidth = Unbounded;
    TextAlign Align = TextAlign::Center;
};

struct PlacedGlyph {
    GlyphId Id;
    Vec2 Pen;  // on the baseline, from the top left corner of the block, y up
    float Size = 0;
    std::optional<Color> Tint;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs;
    Vec2 Size;
    int LineCount = 0;
    bool SplitsWord = false;  // a word was wider than the line
};

class ShapedText {
public:
    ShapedText() = default;
    ShapedText(std::string_view text, FontWeight weight, bool markup = true);

    TextLayout Arrange(const TextFormat& format) const;

    // The arrangement at the largest scale, down to `minScale`, that stays inside the box without splitting a word.
    TextLayout ArrangeToFit(TextFormat format, Vec2 box, float minScale) const;

private:
    struct Line {
        std::size_t Begin = 0;
        std::size_t End = 0;
        float Width = 0;
    };

    float SizeOf(const ShapedGlyph& glyph, const TextFormat& format) const;
    bool MayStartLine(std::size_t glyph) const;
    std::vector<Line> BreakLines(const TextFormat& format, bool& splitsWord) const;

    RichText _text;
    std::vector<ShapedGlyph> _glyphs;
    mutable std::vector<LineBreak> _breaks;  // looked for only when a line gets too long
};

// A screen shows the same few texts many times over (prices, amounts, buttons' words), and a label shapes its text
// again whenever its style changes, so shaped texts are kept, each made once while it is among the most recently
// asked for and shared by all that show it.
class ShapedTexts {
public:
    static constexpr std::size_t DefaultMostKept = 4096;

    explicit ShapedTexts(std::size_t mostKept = DefaultMostKept) : _mostKept(mostKept) {}

    std::shared_ptr<const ShapedText> Get(std::string_view text, FontWeight weight, bool markup = true);

    // The one the labels share.
    static ShapedTexts& Shared();

private:
    struct Kept {
        std::string Key;
        std::shared_ptr<const ShapedText> Shaped;
    };

    std::size_t _mostKept;
    std::list<Kept> _kept;  // the most recently asked for first
    std::unordered_map<std::string_view, std::list<Kept>::iterator> _byKey;
};

// Whether a block of text stays inside a box, give or take rounding.
bool FitsInside(const TextLayout& layout, Vec2 box);

}  // namespace Engine
