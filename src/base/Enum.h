// Enumerations that know their names, from one declaration at namespace scope:
//
//     VEXEL_ENUM(Grade, None = 0, Common, Rare = 10);
//
// A value is an integer literal or an earlier member. A variable may hold any number; one without a name is printed as
// that number.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "base/Errors.h"

#define VEXEL_ENUM(Type, ...)                                      \
    enum class Type : std::int32_t;                                \
    inline const ::Base::EnumTable& EnumTableOf(Type) {            \
        static const ::Base::EnumTable table(#Type, #__VA_ARGS__); \
        return table;                                              \
    }                                                              \
    enum class Type : std::int32_t { __VA_ARGS__ }

namespace Base {

class EnumTable {
public:
    struct Member {
        std::string_view Name;
        std::int32_t Value;
    };

    // Both texts must outlive the table.
    EnumTable(std::string_view typeName, std::string_view declaration);
    ~EnumTable();

    std::string_view TypeName() const { return _typeName; }
    // In the order of declaration.
    const std::vector<Member>& Members() const { return _members; }
    bool IsDefined(std::int32_t value) const;
    std::string NameOf(std::int32_t value) const;
    // A member's name or a number, with blanks around it ignored.
    std::optional<std::int32_t> TryParse(std::string_view text, bool ignoreCase = false) const;
    std::int32_t Parse(std::string_view text) const;
    NotImplementedException Unhandled(std::int32_t value) const;

private:
    std::string_view _typeName;
    std::vector<Member> _members;
    std::unordered_map<std::string_view, std::int32_t> _values;
    std::unordered_map<std::int32_t, std::string_view> _names;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumTableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr std::int32_t ToNumber(E value) {
    return static_cast<std::int32_t>(value);
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(ToNumber(value));
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf(value).IsDefined(ToNumber(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumTableOf(E{}).TryParse(text, ignoreCase);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

// Throws an ArgumentException for an unknown name.
template <NamedEnum E>
E ParseEnum(std::string_view text) {
    return static_cast<E>(EnumTableOf(E{}).Parse(text));
}

// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members())
        values.push_back(static_cast<E>(member.Value));
    return values;
}

// For the end of a switch: throw Unhandled(type);
template <NamedEnum E>
NotImplementedException Unhandled(E value) {
    return EnumTableOf(value).Unhandled(ToNumber(value));
}

}  // namespace Base
