// The markup that texts may carry: <color=name>, <color=#rrggbb[aa]>, <#rrggbb[aa]>, <size=n>, <size=n%> and <br>.
// Anything else between angle brackets is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace Engine {

struct CharacterStyle {
    std::optional<Color> Tint;
    float Size = 0;  // absolute; 0 keeps the size of the text
    float Scale = 1;
};

struct RichText {
    std::u16string Characters;
    std::vector<CharacterStyle> Styles;  // one per element of Characters
};

// With markup off, tags stay in the text as they were typed.
RichText ParseRichText(std::string_view text, bool markup = true);

// What the player reads: the text without its tags.
std::string StripMarkup(std::string_view text);

// The text with its line breaks and other control characters turned into visible marks (a line break into "¶", an
// escape into "␛"), so that it stays on one line and shows what was sent.
std::string ShowControlCharacters(std::string_view text);

}  // namespace Engine
