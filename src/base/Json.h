// A JSON document. Members keep their order, and 64-bit integers never pass through a double.
// Records are not built by hand from it: see JsonBinding.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/Errors.h"

namespace Base {

// Malformed JSON, or a value of the wrong type.
struct JsonException : FormatException {
    using FormatException::FormatException;
};

class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Object = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue();  // null
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(const char* text);
    JsonValue(std::string text);
    JsonValue(Array items);
    JsonValue(Object members);
    JsonValue(const JsonValue&);
    JsonValue(JsonValue&&) noexcept;
    JsonValue& operator=(const JsonValue&);
    JsonValue& operator=(JsonValue&&) noexcept;
    ~JsonValue();

    static JsonValue Parse(std::string_view text);
    std::string Dump() const;
    std::string DumpIndented() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each throws a JsonException when the value is something else or does not fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    Array& AsArray();
    const Object& AsObject() const;
    Object& AsObject();

    // An object's member, or null when it has none of that name.
    const JsonValue* Find(std::string_view name) const;
    JsonValue* Find(std::string_view name);
    const JsonValue& At(std::string_view name) const;
    // Adds or replaces a member. A null value becomes an object first.
    JsonValue& Set(std::string_view name, JsonValue value);

    bool operator==(const JsonValue& other) const;

private:
    template <class T>
    const T& As(std::string_view expected) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace Base
