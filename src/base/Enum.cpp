/*
 * Builds an enumeration's lookup tables from the text of its declaration, then answers names and
 * values from them. The constructor numbers members as the language does, so the tables agree with
 * the real enum.
 */
#include "base/Enum.h"

#include <cstdlib>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

// Base 0 lets the prefix choose the radix, as in the language: "0x10" is 16 and "010" is 8. Digit
// separators go first, so "1'000" is 1000.
std::int32_t ParseLiteral(std::string_view literal) {
    const std::string digits = Replace(literal, "'", "");
    char* end = nullptr;
    const long value = std::strtol(digits.c_str(), &end, 0);
    if (*end != '\0')
        throw LogicErrorException(Format("The enumeration value \"{0}\" is not an integer literal.", literal));
    return static_cast<std::int32_t>(value);
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    // Starting at -1 makes a first member without a value 0. "None = 0, Common, Rare = 10" yields
    // 0, 1 and 10.
    std::int32_t value = -1;
    for (std::string_view entry : SplitViews(declaration, ",")) {
        const std::vector<std::string_view> sides = SplitViews(entry, "=");
        const std::string_view name = Trim(sides.front());
        // A trailing comma leaves an empty entry, which is no member.
        if (name.empty())
            continue;
        if (sides.size() == 1) {
            ++value;
        } else {
            const auto earlier = _values.find(Trim(sides.back()));
            value = earlier != _values.end() ? earlier->second : ParseLiteral(Trim(sides.back()));
        }
        _members.push_back({name, value});
        _values.emplace(name, value);
        // emplace keeps what is there, so when two members share a value the one declared first
        // gives its name.
        _names.emplace(value, name);
    }
}

EnumTable::~EnumTable() = default;

bool EnumTable::IsDefined(std::int32_t value) const {
    return _names.contains(value);
}

std::string EnumTable::NameOf(std::int32_t value) const {
    const auto found = _names.find(value);
    return found != _names.end() ? std::string(found->second) : std::to_string(value);
}

std::optional<std::int32_t> EnumTable::TryParse(std::string_view text, bool ignoreCase) const {
    text = Trim(text);
    if (const auto found = _values.find(text); found != _values.end())
        return found->second;
    if (ignoreCase) {
        for (const Member& member : _members) {
            if (EqualsIgnoreCase(member.Name, text))
                return member.Value;
        }
    }
    // A number is accepted even when no member has it; callers that need a member must also ask
    // IsDefined.
    return TryParseInt(text);
}

std::int32_t EnumTable::Parse(std::string_view text) const {
    if (const auto value = TryParse(text))
        return *value;
    throw ArgumentException(Format("Requested value '{0}' was not found in {1}.", text, _typeName));
}

NotImplementedException EnumTable::Unhandled(std::int32_t value) const {
    return NotImplementedException(Format("{0} {1} 구현 안 됨.", _typeName, NameOf(value)));
}

}  // namespace Base
