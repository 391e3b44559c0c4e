// The one text formatter. Patterns come from data, so they are read at run time:
//
//     Format("{0} deals {1:N0} damage, {2,5:0.##}%", name, damage, percent)
//
// A hole is {index[,width][:format]}; a negative width aligns left, and a doubled brace stands for itself.
// Number formats are D, F, N, P and X with a precision, or a picture of 0, #, comma, point and %. Halves round away
// from zero. With no format a float gives its shortest text, an enumeration its name and a bool "True" or "False".
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "base/Enum.h"

namespace Base {

// A value on its way into a pattern. Any type with a ToString() method can be one.
class FormatArgument {
public:
    FormatArgument(std::string_view text);
    FormatArgument(const std::string& text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(const char* text) : FormatArgument(std::string_view(text)) {}
    FormatArgument(float value);
    FormatArgument(double value);

    template <std::integral T>
    FormatArgument(T value) {
        if constexpr (std::same_as<T, bool>)
            _text = value ? "True" : "False";
        else if constexpr (std::same_as<T, char>)
            _text = std::string(1, value);
        else
            _text = std::to_string(value), _isNumber = true;
    }

    template <class E>
    requires std::is_enum_v<E> FormatArgument(E value) {
        if constexpr (NamedEnum<E>)
            _text = EnumName(value);
        else
            _text = std::to_string(ToNumber(value));
    }

    template <class T>
    requires requires(const T& value) {
        { value.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArgument(const T& value) : _text(value.ToString()) {}

    std::string ToText(std::string_view format) const;

private:
    std::string _text;
    bool _isNumber = false;
};

template <class T>
concept Formattable = std::constructible_from<FormatArgument, const T&>;

// Throws a FormatException for a malformed pattern or an index that has no argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::initializer_list<FormatArgument> list = {FormatArgument(arguments)...};
    return FormatList(pattern, {list.begin(), list.size()});
}

// One value on its own: ToText(1234, "N0") is "1,234".
std::string ToText(const FormatArgument& value, std::string_view format = {});

}  // namespace Base
