// The 128-bit ids of owned heroes and equipment. In text and JSON an id is 32 lower-case hexadecimal digits.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Shared {

struct Guid {
    std::uint64_t High = 0;
    std::uint64_t Low = 0;

    static Guid CreateNew();
    // Takes the digits with or without dashes, braces or parentheses. Throws a JsonException for anything else.
    static Guid Parse(std::string_view text);
    // Also takes null as the empty id, and an object that holds the text in "rawValue" or "RawValue".
    static Guid FromJson(const JsonValue& json);
    std::string ToString() const;

    auto operator<=>(const Guid&) const = default;
};

// The tag keeps the id of one kind of thing from being used as another's. A default-made id is Invalid.
template <class Tag>
struct InstanceId {
    static const InstanceId Invalid;

    Guid RawValue;

    static InstanceId CreateNew() { return {Guid::CreateNew()}; }
    static InstanceId FromJson(const JsonValue& json) { return {Guid::FromJson(json)}; }
    JsonValue ToJson() const { return ToString(); }
    std::string ToString() const { return RawValue.ToString(); }

    auto operator<=>(const InstanceId&) const = default;
};

template <class Tag>
const InstanceId<Tag> InstanceId<Tag>::Invalid{};

using HeroInstanceId = InstanceId<struct HeroData>;
using EquipmentInstanceId = InstanceId<struct EquipmentData>;

}  // namespace Shared
