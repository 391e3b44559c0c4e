/*
 * Walks a record's comma-separated name list and its type-erased fields in step, so the nth name
 * belongs to the nth field. Writing appends one member per field; reading looks each name up and
 * hands the member found to that field's own reader. The other functions convert keys,
 * enumerations and durations, and report text they cannot convert as a JsonException.
 */
#include "base/JsonBinding.h"

#include "base/Text.h"

namespace Base::JsonDetail {
namespace {

// Takes the first name off a comma-separated list.
std::string_view TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find(','));
    // The last name has no comma after it, so the min keeps the cut inside the view: "Type,
    // Amount" leaves " Amount", then nothing.
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return Trim(name);
}

// Servers differ in how they case their members, so an exact match is only preferred.
const JsonValue* FindMember(const JsonValue& object, std::string_view name) {
    if (const JsonValue* exact = object.Find(name))
        return exact;
    // Among members that differ only in case, the first in member order wins.
    for (const auto& [key, member] : object.AsObject()) {
        if (EqualsIgnoreCase(key, name))
            return &member;
    }
    return nullptr;
}

}  // namespace

void Writer::Write(std::string_view names, std::initializer_list<Field> fields) {
    for (const Field& field : fields)
        Json.AsObject().emplace_back(TakeName(names), field.Write(field.Value));
}

void Reader::Read(std::string_view names, std::initializer_list<Field> fields) const {
    for (const Field& field : fields) {
        // Taken before the lookup, so a missing member still uses up its name and later fields
        // stay aligned.
        const std::string_view name = TakeName(names);
        const JsonValue* member = FindMember(Json, name);
        if (!member)
            continue;
        try {
            field.Read(*member, field.Value);
        } catch (const Exception& error) {
            // Each enclosing record puts its own member name in front, which builds a path such as
            // "Reward: Amount: ...".
            throw JsonException(Format("{0}: {1}", name, error.what()));
        }
    }
}

std::int64_t ReadIntegerKey(const std::string& name) {
    if (const auto key = TryParseLong(name))
        return *key;
    throw JsonException(Format("The key \"{0}\" is not an integer.", name));
}

std::int32_t ReadEnum(const JsonValue& json, const EnumTable& table) {
    if (!json.IsString())
        return json.AsInt();
    if (const auto value = table.TryParse(json.AsString(), true))
        return *value;
    throw JsonException(Format("\"{0}\" is not a {1}.", json.AsString(), table.TypeName()));
}

TimeSpan ReadTimeSpan(const JsonValue& json) {
    if (const auto span = TimeSpan::TryParse(json.AsString()))
        return *span;
    throw JsonException(Format("\"{0}\" is not a duration.", json.AsString()));
}

void ThrowOutOfRange(std::int64_t value) {
    throw JsonException(Format("{0} is out of range.", value));
}

}  // namespace Base::JsonDetail
