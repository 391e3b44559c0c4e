/*
 * Reads UTF-8 with inline tags into UTF-16 characters and a parallel list of styles, one per unit.
 * The parser alternates between appending the text before a tag and applying the tag, so a tag
 * affects only what follows it. The other two functions turn text into plain strings: one without
 * its tags, one with its control characters made visible.
 */
#include "engine/text/RichText.h"

#include <unicode/unistr.h>

#include <charconv>

namespace Engine {
namespace {

// A known name is swapped for its digits, and everything else goes to `TryParse` as it stands.
std::optional<Color> ParseColor(std::string_view value) {
    static constexpr std::pair<std::string_view, std::string_view> Named[] = {
        {"black", "#000000"},  {"blue", "#0000ff"}, {"green", "#00ff00"}, {"grey", "#808080"},   {"orange", "#ff8000"},
        {"purple", "#a020f0"}, {"red", "#ff0000"},  {"white", "#ffffff"}, {"yellow", "#ffeb04"},
    };
    for (const auto& [name, digits] : Named)
        if (value == name)
            value = digits;
    return Color::TryParse(value);
}

class MarkupReader {
public:
    void Append(std::string_view utf8) {
        const auto units = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int>(utf8.size())});
        // Colours and sizes nest independently: the innermost size gives the style and the
        // innermost colour is laid over it. In `<size=20><color=red>a</size>b</color>`, `a` is red
        // at 20 and `b` is red at the default size.
        CharacterStyle style = _sizes.empty() ? CharacterStyle{} : _sizes.back();
        if (!_colors.empty())
            style.Tint = _colors.back();
        for (int i = 0; i < units.length(); ++i) {
            // Dropped without a style, so a CR LF pair gives one line break and both lists stay
            // equally long.
            if (units[i] == u'\r')
                continue;
            Result.Characters.push_back(units[i] == u'\t' ? u' ' : units[i]);
            Result.Styles.push_back(style);
        }
    }

    // False when what stands between the brackets is no tag.
    bool ApplyTag(std::string_view tag) {
        if (tag == "br") {
            Append("\n");
            return true;
        }
        // A closing tag with nothing open still counts as a tag and vanishes from the text.
        if (tag == "/color")
            return Pop(_colors);
        if (tag == "/size")
            return Pop(_sizes);
        if (tag.starts_with("size="))
            return PushSize(ValueOf(tag));
        if (!tag.starts_with("color=") && !tag.starts_with('#'))
            return false;
        const auto color = ParseColor(ValueOf(tag));
        if (color)
            _colors.push_back(*color);
        return color.has_value();
    }

    RichText Result;

private:
    // What follows the first `=`, without a surrounding pair of quotes: `color="red"` gives `red`.
    // With no `=`, as in `#ff0000`, the whole tag is the value.
    static std::string_view ValueOf(std::string_view tag) {
        if (const auto equals = tag.find('='); equals != tag.npos)
            tag.remove_prefix(equals + 1);
        if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"')
            tag = tag.substr(1, tag.size() - 2);
        return tag;
    }

    static bool Pop(auto& stack) {
        if (!stack.empty())
            stack.pop_back();
        return true;
    }

    bool PushSize(std::string_view value) {
        const bool isPercentage = value.ends_with('%');
        // Stops before a percent sign, so `50%` reads 50 and becomes a scale of 0.5. The number
        // must reach `end`, so `12px` is refused; the negated range test refuses NaN as well.
        const char* end = value.data() + value.size() - isPercentage;
        float number = 0;
        if (std::from_chars(value.data(), end, number).ptr != end || !(number > 0 && number <= 1000))
            return false;
        // Starts from a fresh style and not from the enclosing one: 50% within 50% is still a
        // scale of 0.5.
        CharacterStyle& style = _sizes.emplace_back();
        if (isPercentage)
            style.Scale = number / 100;
        else
            style.Size = number;
        return true;
    }

    std::vector<Color> _colors;
    std::vector<CharacterStyle> _sizes;
};

}  // namespace

RichText ParseRichText(std::string_view text, bool markup) {
    MarkupReader reader;
    while (markup) {
        const auto open = text.find('<');
        // With no `<` the search starts at `npos` and finds nothing, so the one check below covers
        // both brackets.
        const auto close = text.find('>', open);
        if (close == text.npos)
            break;
        reader.Append(text.substr(0, open));
        if (reader.ApplyTag(text.substr(open + 1, close - open - 1))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the bracket is used up, and the search goes on right after it. In `a < b <br>`
            // the first try reads ` b <br`, which is no tag; the second finds `br`.
            reader.Append("<");
            text.remove_prefix(open + 1);
        }
    }
    reader.Append(text);
    return std::move(reader.Result);
}

std::string StripMarkup(std::string_view text) {
    const std::u16string characters = ParseRichText(text).Characters;
    std::string plain;
    icu::UnicodeString(characters.data(), static_cast<int>(characters.size())).toUTF8String(plain);
    return plain;
}

std::string ShowControlCharacters(std::string_view text) {
    // A line break shows as a pilcrow, which reads at any size; the other controls as their small pictures.
    constexpr UChar32 LineBreakMark = 0xB6;
    constexpr UChar32 FirstControlPicture = 0x2400;
    constexpr UChar32 DeletePicture = 0x2421;
    constexpr UChar32 Replacement = 0xFFFD;
    const auto units = icu::UnicodeString::fromUTF8({text.data(), static_cast<int>(text.size())});
    icu::UnicodeString shown;
    // Steps by whole code points, so a surrogate pair is read once.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) {
        const UChar32 point = units.char32At(i);
        // Tested before the general range below 0x20, which contains the first four of these. CR
        // LF shows as two marks.
        if ((point >= 0x0A && point <= 0x0D) || point == 0x85 || point == 0x2028 || point == 0x2029)
            shown.append(LineBreakMark);
        else if (point < 0x20)
            shown.append(FirstControlPicture + point);
        else if (point == 0x7F)
            shown.append(DeletePicture);
        else if (point >= 0x80 && point < 0xA0)
            shown.append(Replacement);
        else
            shown.append(point);
    }
    std::string utf8;
    shown.toUTF8String(utf8);
    return utf8;
}

}  // namespace Engine
