// How the text of a cell becomes a value and back. Numbers read the same on every device: '.' is the decimal point
// and ',' a group separator.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Shared {

// The example of a cell type made of several values.
struct MyCustomStruct {
    std::string value;
    std::int32_t value2 = 0;
    float value3 = 0;

    bool operator==(const MyCustomStruct&) const = default;
};

// One cell reader: the header texts that name it and its conversions, with the value's type erased.
struct IType {
    std::string_view Name;
    // The value's type as generated code spells it.
    std::string_view ValueType;
    std::vector<std::string_view> Aliases;
    const std::type_info* Type = nullptr;
    void (*ReadInto)(std::string_view text, void* value) = nullptr;
    std::string (*Write)(const void* value) = nullptr;
    // Reads the text and writes the value again, which gives equal values equal texts.
    std::string (*Normalize)(std::string_view text) = nullptr;
};

// Every cell reader but those of enumerations.
std::vector<IType> StandardCellTypes();

namespace ReadUtil {

// The comma-separated items between '[' and ']', untrimmed and with empty ones kept; nothing without the brackets.
std::optional<std::vector<std::string>> GetBracketValueToArray(std::string_view text);
// The same between '(' and ')'.
std::optional<std::vector<std::string>> GetParenthesisValueToArray(std::string_view text);

}  // namespace ReadUtil

}  // namespace Shared
