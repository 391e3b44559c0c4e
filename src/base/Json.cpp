#include "base/Json.h"

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Text.h"

namespace Base {
namespace {

using Document = nlohmann::ordered_json;

// Builds a JsonValue from the parser's events, without a document in between.
class Builder final : public nlohmann::json_sax<Document> {
public:
    JsonValue Root;

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // The parser reports integers without a minus sign here. One above the signed 64-bit maximum,
    // such as 9223372036854775808, becomes a double and may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return std::in_range<std::int64_t>(value) ? Put(static_cast<std::int64_t>(value))
                                                  : Put(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& text) override { return Put(std::move(text)); }
    bool binary(Document::binary_t&) override { return false; }
    // Appends the member with a null value, which the next Put overwrites. Names are not compared,
    // so a repeated one is stored twice and Find returns the first.
    bool key(std::string& name) override {
        _open.back().AsObject().emplace_back(std::move(name), JsonValue());
        return true;
    }
    bool start_object(std::size_t) override { return Open(JsonValue::Object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(JsonValue::Array()); }
    bool end_array() override { return Close(); }

    // The library's own message quotes the text, which may hold a secret.
    bool parse_error(std::size_t position, const std::string&, const Document::exception&) override {
        throw JsonException(Format("The JSON is malformed or cut short at byte {0}.", position));
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    // Puts a finished value where it belongs: the root when nothing is open, the end of an open
    // array, or the member that key has just added. For {"a":[1]} the 1 enters the array, closing
    // the array fills a, and closing the object sets the root.
    bool Put(JsonValue value) {
        if (_open.empty())
            Root = std::move(value);
        else if (_open.back().IsArray())
            _open.back().AsArray().push_back(std::move(value));
        else
            _open.back().AsObject().back().second = std::move(value);
        return true;
    }

    bool Open(JsonValue container) {
        if (_open.size() == MaxDepth)
            throw JsonException("The JSON is nested too deeply.");
        _open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before Put runs, since Put stores into whatever is on
    // top, which then is the parent.
    bool Close() {
        JsonValue container = std::move(_open.back());
        _open.pop_back();
        return Put(std::move(container));
    }

    // The containers that have begun but not ended, outermost first.
    std::vector<JsonValue> _open;
};

Document ToDocument(const JsonValue& value) {
    if (value.IsArray()) {
        Document items = Document::array();
        for (const JsonValue& item : value.AsArray())
            items.push_back(ToDocument(item));
        return items;
    }
    if (value.IsObject()) {
        Document::object_t members;
        members.reserve(value.AsObject().size());
        // Here emplace_back appends without searching for the name, so repeated members survive
        // and a large object does not take quadratic time.
        for (const auto& [name, member] : value.AsObject())
            members.emplace_back(name, ToDocument(member));
        return members;
    }
    if (value.IsString())
        return value.AsString();
    // Must come before IsNumber, which is true for integers too; as a double, 5 would be written
    // as 5.0.
    if (value.IsInteger())
        return value.AsLong();
    if (value.IsNumber())
        return value.AsDouble();
    return value.IsBool() ? Document(value.AsBool()) : Document();
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : _value(value) {}
// Widened so that there is a single integer kind for IsInteger and AsLong to look for.
JsonValue::JsonValue(int value) : _value(std::int64_t{value}) {}
JsonValue::JsonValue(std::int64_t value) : _value(value) {}
// By way of its shortest text, so that 0.1f is written as 0.1.
JsonValue::JsonValue(float value) : _value(ParseDouble(ToText(value))) {}
JsonValue::JsonValue(double value) : _value(value) {}
// Without this overload a string literal would turn into a bool, as that conversion ranks above
// the one to std::string.
JsonValue::JsonValue(const char* text) : _value(std::string(text)) {}
JsonValue::JsonValue(std::string text) : _value(std::move(text)) {}
JsonValue::JsonValue(Array items) : _value(std::move(items)) {}
JsonValue::JsonValue(Object members) : _value(std::move(members)) {}
JsonValue::JsonValue(const JsonValue&) = default;
// Being noexcept lets a growing vector move its values instead of copying whole subtrees.
JsonValue::JsonValue(JsonValue&&) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue&) = default;
JsonValue& JsonValue::operator=(JsonValue&&) noexcept = default;
JsonValue::~JsonValue() = default;

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    // The result can go unread: malformed input, empty text and anything after the value included,
    // makes parse_error throw.
    Document::sax_parse(text, &builder);
    return std::move(builder.Root);
}

// On one line, with text beyond ASCII left as it is. Invalid UTF-8 is replaced by U+FFFD, where
// the library's default would be to throw.
std::string JsonValue::Dump() const {
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

std::string JsonValue::DumpIndented() const {
    return ToDocument(*this).dump(2, ' ', false, Document::error_handler_t::replace);
}

bool JsonValue::IsNull() const {
    return std::holds_alternative<std::nullptr_t>(_value);
}

bool JsonValue::IsBool() const {
    return std::holds_alternative<bool>(_value);
}

bool JsonValue::IsInteger() const {
    return std::holds_alternative<std::int64_t>(_value);
}

bool JsonValue::IsNumber() const {
    return IsInteger() || std::holds_alternative<double>(_value);
}

bool JsonValue::IsString() const {
    return std::holds_alternative<std::string>(_value);
}

bool JsonValue::IsArray() const {
    return std::holds_alternative<Array>(_value);
}

bool JsonValue::IsObject() const {
    return std::holds_alternative<Object>(_value);
}

template <class T>
const T& JsonValue::As(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value))
        return *value;
    // Indexed by the variant's index, so the order must match that of the alternatives of _value.
    constexpr const char* Kinds[] = {"null",     "a boolean", "an integer", "a number",
                                     "a string", "an array",  "an object"};
    throw JsonException(Format("Expected {0} but found {1}.", expected, Kinds[_value.index()]));
}

bool JsonValue::AsBool() const {
    return As<bool>("a boolean");
}

// Throws for a value such as 3000000000 instead of cutting it off. 2.0 is refused as well, because
// the parser delivers it as a double.
int JsonValue::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value))
        throw JsonException(Format("{0} does not fit a 32-bit integer.", value));
    return static_cast<int>(value);
}

std::int64_t JsonValue::AsLong() const {
    return As<std::int64_t>("an integer");
}

// Accepts integers too, since a number written without a point is stored as one; beyond 2^53 the
// conversion may round.
double JsonValue::AsDouble() const {
    return IsInteger() ? static_cast<double>(AsLong()) : As<double>("a number");
}

const std::string& JsonValue::AsString() const {
    return As<std::string>("a string");
}

const JsonValue::Array& JsonValue::AsArray() const {
    return As<Array>("an array");
}

JsonValue::Array& JsonValue::AsArray() {
    // Casting const away is allowed because this overload only runs on a value that is not const.
    return const_cast<Array&>(std::as_const(*this).AsArray());
}

const JsonValue::Object& JsonValue::AsObject() const {
    return As<Object>("an object");
}

JsonValue::Object& JsonValue::AsObject() {
    return const_cast<Object&>(std::as_const(*this).AsObject());
}

// A linear search in stored order. Null means that the member is missing; a value that is not an
// object throws.
const JsonValue* JsonValue::Find(std::string_view name) const {
    for (const auto& [key, member] : AsObject()) {
        if (key == name)
            return &member;
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view name) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(name));
}

const JsonValue& JsonValue::At(std::string_view name) const {
    if (const JsonValue* member = Find(name))
        return *member;
    throw JsonException(Format("The member \"{0}\" is missing.", name));
}

// A null value becomes an object first, so a tree can be built from a default JsonValue; other
// kinds throw in Find. An existing member keeps its place, and a new one goes to the end.
JsonValue& JsonValue::Set(std::string_view name, JsonValue value) {
    if (IsNull())
        _value = Object();
    if (JsonValue* member = Find(name))
        return *member = std::move(value);
    return AsObject().emplace_back(name, std::move(value)).second;
}

// The kinds must match too, so the integer 1 and the double 1.0 are not equal.
bool JsonValue::operator==(const JsonValue& other) const {
    return _value == other._value;
}

}  // namespace Base
