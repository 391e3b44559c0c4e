// Records to and from JSON. A record lists its fields once, and the field names are the member names:
//
//     struct Reward {
//         ItemType Type{};
//         std::int64_t Amount = 0;
//         VEXEL_FIELDS(Type, Amount)
//     };
//
// A derived record writes VEXEL_FIELDS_AFTER(BaseRecord, ...). Enumerations are numbers, but names as map keys; pairs
// are Item1 and Item2; an absent optional is null; times are ISO 8601. Reading ignores unknown members and leaves
// missing and null ones at their defaults. A type with a form of its own has the methods ToJson() and
// static FromJson(json); to be a map key, that form must be a string or an integer.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>

#include "base/Json.h"
#include "base/OrderedMap.h"
#include "base/Time.h"

#define VEXEL_FIELDS(...)                               \
    template <class Visitor>                            \
    void VisitFields(Visitor& visit) {                  \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

#define VEXEL_FIELDS_AFTER(BaseRecord, ...)             \
    template <class Visitor>                            \
    void VisitFields(Visitor& visit) {                  \
        BaseRecord::VisitFields(visit);                 \
        visit(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
    }

namespace Base {

template <class T>
JsonValue ToJson(const T& value);
template <class T>
void ReadJson(const JsonValue& json, T& value);

namespace JsonDetail {

// A field with its type erased, so that the code which walks a record is compiled once.
struct Field {
    void* Value;
    JsonValue (*Write)(const void* value);
    void (*Read)(const JsonValue& json, void* value);
};

template <class T>
JsonValue WriteErased(const void* value) {
    return ToJson(*static_cast<const T*>(value));
}

template <class T>
void ReadErased(const JsonValue& json, void* value) {
    ReadJson(json, *static_cast<T*>(value));
}

struct Writer {
    JsonValue Json = JsonValue::Object();

    template <class... Ts>
    void operator()(std::string_view names, Ts&... values) {
        Write(names, {Field{&values, &WriteErased<Ts>, nullptr}...});
    }
    void Write(std::string_view names, std::initializer_list<Field> fields);
};

struct Reader {
    const JsonValue& Json;

    template <class... Ts>
    void operator()(std::string_view names, Ts&... values) {
        Read(names, {Field{&values, nullptr, &ReadErased<Ts>}...});
    }
    void Read(std::string_view names, std::initializer_list<Field> fields) const;
};

template <class T, template <class...> class Template>
inline constexpr bool Is = false;
template <template <class...> class Template, class... Ts>
inline constexpr bool Is<Template<Ts...>, Template> = true;

template <class T>
concept Map = Is<T, OrderedMap> || Is<T, std::map>;

template <class Key>
std::string WriteKey(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return EnumName(key);
    } else {
        const JsonValue json = ToJson(key);
        return json.IsString() ? json.AsString() : std::to_string(json.AsLong());
    }
}

std::int64_t ReadIntegerKey(const std::string& name);
std::int32_t ReadEnum(const JsonValue& json, const EnumTable& table);
TimeSpan ReadTimeSpan(const JsonValue& json);
[[noreturn]] void ThrowOutOfRange(std::int64_t value);

template <class Key, class Value, class Target>
void ReadMap(const JsonValue& json, Target& map) {
    map = {};
    for (const auto& [name, member] : json.AsObject()) {
        Key key{};
        if constexpr (std::integral<Key>)
            ReadJson(ReadIntegerKey(name), key);
        else
            ReadJson(name, key);
        Value value{};
        ReadJson(member, value);
        if constexpr (Is<Target, OrderedMap>)
            map.Set(key, std::move(value));
        else
            map.insert_or_assign(key, std::move(value));
    }
}

}  // namespace JsonDetail

template <class T>
JsonValue ToJson(const T& value) {
    using namespace JsonDetail;
    if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else if constexpr (std::is_enum_v<T>) {
        return ToNumber(value);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, JsonValue>) {
        return value;
    } else if constexpr (std::same_as<T, DateTime> || std::same_as<T, TimeSpan>) {
        return value.ToString();
    } else if constexpr (Is<T, std::optional>) {
        return value ? ToJson(*value) : JsonValue();
    } else if constexpr (Map<T>) {
        JsonValue::Object members;
        for (const auto& [key, member] : value)
            members.emplace_back(WriteKey(key), ToJson(member));
        return members;
    } else if constexpr (Is<T, std::vector> || Is<T, std::set>) {
        JsonValue::Array items;
        for (const typename T::value_type& item : value)
            items.push_back(ToJson(item));
        return items;
    } else {
        // One field list serves both directions, so it cannot be const; the writer changes nothing.
        T& record = const_cast<T&>(value);
        Writer writer;
        if constexpr (Is<T, std::pair>)
            writer("Item1, Item2", record.first, record.second);
        else
            record.VisitFields(writer);
        return std::move(writer.Json);
    }
}

// Throws a JsonException that names the path to a value of the wrong type.
template <class T>
void ReadJson(const JsonValue& json, T& value) {
    using namespace JsonDetail;
    if constexpr (std::same_as<T, JsonValue>) {
        value = json;
    } else if constexpr (Is<T, std::optional>) {
        if (json.IsNull())
            value.reset();
        else
            ReadJson(json, value.emplace());
    } else if (json.IsNull()) {
        return;
    } else if constexpr (requires { T::FromJson(json); }) {
        value = T::FromJson(json);
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(ReadEnum(json, EnumTableOf(value)));
    } else if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(json.AsInt());
    } else if constexpr (std::same_as<T, bool>) {
        value = json.AsBool();
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(json.AsLong()))
            ThrowOutOfRange(json.AsLong());
        value = static_cast<T>(json.AsLong());
    } else if constexpr (std::floating_point<T>) {
        value = static_cast<T>(json.AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.AsString();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime::Parse(json.AsString());
    } else if constexpr (std::same_as<T, TimeSpan>) {
        value = ReadTimeSpan(json);
    } else if constexpr (Is<T, OrderedMap>) {
        ReadMap<typename T::Entry::first_type, typename T::Entry::second_type>(json, value);
    } else if constexpr (Is<T, std::map>) {
        ReadMap<typename T::key_type, typename T::mapped_type>(json, value);
    } else if constexpr (Is<T, std::vector> || Is<T, std::set>) {
        value.clear();
        for (const JsonValue& element : json.AsArray()) {
            typename T::value_type item{};
            ReadJson(element, item);
            value.insert(value.end(), std::move(item));
        }
    } else if constexpr (Is<T, std::pair>) {
        Reader{json}("Item1, Item2", value.first, value.second);
    } else {
        Reader reader{json};
        value.VisitFields(reader);
    }
}

template <class T>
T FromJson(const JsonValue& json) {
    T value{};
    ReadJson(json, value);
    return value;
}

template <class T>
std::string ToJsonText(const T& value) {
    return ToJson(value).Dump();
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(JsonValue::Parse(text));
}

}  // namespace Base
