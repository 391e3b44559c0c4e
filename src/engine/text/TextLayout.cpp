/*
 * Parses and shapes a text once, then arranges its glyphs as often as a size or width asks. An
 * arrangement first breaks the glyphs into lines, since alignment needs the widest one, and then
 * places them line by line downwards. Shrinking to fit repeats this at falling scales. Shaped
 * texts are shared through a store that drops the least recently asked for.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float BaselinePerSize = 0.985f;  // centres capitals and digits in their line
constexpr float Tolerance = 0.002f;        // relative

}  // namespace

ShapedText::ShapedText(std::string_view text, FontWeight weight, bool markup)
    : _text(ParseRichText(text, markup)), _glyphs(ShapeText(_text.Characters, weight)) {}

float ShapedText::SizeOf(const ShapedGlyph& glyph, const TextFormat& format) const {
    const CharacterStyle& style = _text.Styles[glyph.Character];
    return (style.Size > 0 ? style.Size : format.Size) * style.Scale * format.Scale;
}

// Reads the glyph before, so it must not be given the first one. Glyphs made from one character
// stay on one line.
bool ShapedText::MayStartLine(std::size_t glyph) const {
    if (_breaks.empty())
        _breaks = FindLineBreaks(_text.Characters);
    const int character = _glyphs[glyph].Character;
    return _breaks[character] == LineBreak::Allowed && _glyphs[glyph - 1].Character != character;
}

std::vector<ShapedText::Line> ShapedText::BreakLines(const TextFormat& format, bool& splitsWord) const {
    const auto characterAt = [this](std::size_t glyph) { return _text.Characters[_glyphs[glyph].Character]; };
    const auto advanceAt = [&](std::size_t glyph) { return _glyphs[glyph].Advance * SizeOf(_glyphs[glyph], format); };
    std::vector<Line> lines;
    const auto addLine = [&](std::size_t begin, std::size_t end) {
        Line& line = lines.emplace_back(Line{begin, end});
        for (std::size_t i = begin; i < end; ++i)
            line.Width += advanceAt(i);
    };

    std::size_t begin = 0;
    float width = 0;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        if (characterAt(i) == u'\n') {
            addLine(begin, i);
            begin = i + 1;
            width = 0;
            continue;
        }
        width += advanceAt(i);
        // Half the tolerance of FitsInside, so a wrapped line accepted here also passes there for
        // a box of that width. Spaces may hang over the edge.
        const bool isTooLong = width > format.WrapWidth * (1 + Tolerance / 2) && characterAt(i) != u' ';
        // The line's first character stays even if it is too wide alone, or the loop would add
        // empty lines and never move on.
        if (!isTooLong || _glyphs[i].Character == _glyphs[begin].Character)
            continue;

        // With glyphs 10 wide and a wrap width of 40, "ab cd" gets too long at d and goes back to
        // c, which leaves "ab" as the first line.
        std::size_t next = i;
        while (next > begin && !MayStartLine(next))
            --next;
        if (next == begin) {
            splitsWord = true;
            for (next = i; _glyphs[next - 1].Character == _glyphs[i].Character;)
                --next;
        }
        std::size_t end = next;
        while (end > begin && characterAt(end - 1) == u' ')
            --end;
        addLine(begin, end);
        begin = next;
        width = 0;
        // The glyphs from `next` on are measured again, as part of the new line.
        i = next - 1;
    }
    if (!_glyphs.empty())
        addLine(begin, _glyphs.size());
    return lines;
}

TextLayout ShapedText::Arrange(const TextFormat& format) const {
    TextLayout layout;
    const std::vector<Line> lines = BreakLines(format, layout.SplitsWord);
    layout.LineCount = static_cast<int>(lines.size());
    layout.Glyphs.reserve(_glyphs.size());
    for (const Line& line : lines)
        layout.Size.X = std::max(layout.Size.X, line.Width);

    const float alignment = static_cast<float>(format.Align) / 2;
    for (const Line& line : lines) {
        // An empty line has no glyph to give it a height, so it takes the format's size.
        float largest = line.Begin == line.End ? format.Size * format.Scale : 0;
        for (std::size_t i = line.Begin; i < line.End; ++i)
            largest = std::max(largest, SizeOf(_glyphs[i], format));

        // Size.Y is the height of the lines above so far, negated because y points up.
        Vec2 pen{(layout.Size.X - line.Width) * alignment, -layout.Size.Y - largest * BaselinePerSize};
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const ShapedGlyph& glyph = _glyphs[i];
            const float size = SizeOf(glyph, format);
            layout.Glyphs.push_back(
                {glyph.Id, pen + Vec2{glyph.OffsetX, glyph.OffsetY} * size, size, _text.Styles[glyph.Character].Tint});
            pen.X += glyph.Advance * size;
        }
        layout.Size.Y += largest * LineHeightPerSize;
    }
    return layout;
}

TextLayout ShapedText::ArrangeToFit(TextFormat format, Vec2 box, float minScale) const {
    constexpr float Step = 0.95f;
    // From 1 down to 0.9 this tries 1, 0.95, 0.9025 and 0.9; the last is returned even if it does
    // not fit.
    for (;; format.Scale = std::max(minScale, format.Scale * Step)) {
        TextLayout layout = Arrange(format);
        if (format.Scale <= minScale || (!layout.SplitsWord && FitsInside(layout, box)))
            return layout;
    }
}

std::shared_ptr<const ShapedText> ShapedTexts::Get(std::string_view text, FontWeight weight, bool markup) {
    std::string key;
    key.reserve(text.size() + 2);
    key += static_cast<char>(weight);
    key += markup ? 'm' : 'p';
    key += text;
    if (const auto found = _byKey.find(key); found != _byKey.end()) {
        // Splicing keeps the iterator valid, so the map needs no change.
        _kept.splice(_kept.begin(), _kept, found->second);
        return found->second->Shaped;
    }
    _kept.push_front({std::move(key), std::make_shared<const ShapedText>(text, weight, markup)});
    _byKey.emplace(_kept.front().Key, _kept.begin());
    while (_kept.size() > _mostKept) {
        // The map's key is a view into the kept entry, so it has to go before the entry does.
        _byKey.erase(_kept.back().Key);
        _kept.pop_back();
    }
    return _kept.front().Shaped;
}

ShapedTexts& ShapedTexts::Shared() {
    static ShapedTexts texts;
    return texts;
}

bool FitsInside(const TextLayout& layout, Vec2 box) {
    return layout.Size.X <= box.X * (1 + Tolerance) && layout.Size.Y <= box.Y * (1 + Tolerance);
}

}  // namespace Engine
