// The `name=value` words and flags of a catalogue line. Each is taken once, so what is left over is a mistake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Color.h"
#include "base/Enum.h"
#include "base/Vec2.h"

namespace Engine {

// A palette name or #rrggbb, with "/40" for 40 % opacity. The seed picks for "warm", "cool", "any" and lists.
Color ParseRecipeColor(std::string_view text, std::uint32_t seed);
// "x,y".
Vec2 ParseRecipePoint(std::string_view text);
// One item of a list with commas.
std::string PickFrom(std::string_view list, std::uint32_t seed);

class RecipeOptions {
public:
    explicit RecipeOptions(std::uint32_t seed) : _seed(seed) {}

    std::uint32_t Seed() const { return _seed; }
    void Add(std::string_view word);
    void TakeOver(RecipeOptions&& other);
    void RequireAllTaken() const;

    bool Flag(std::string_view name) { return Text(name).has_value(); }
    std::optional<std::string> Text(std::string_view name);
    std::optional<float> Number(std::string_view name);
    std::optional<float> Positive(std::string_view name);
    std::optional<int> Count(std::string_view name);
    std::optional<Color> Colour(std::string_view name);
    std::optional<Vec2> Point(std::string_view name);
    // "2" or "2x0.5".
    std::optional<Vec2> Size(std::string_view name);
    std::vector<std::string> List(std::string_view name);
    // Every option that starts with the prefix, by the rest of its name.
    std::vector<std::pair<std::string, std::string>> WithPrefix(std::string_view prefix);

    template <NamedEnum E>
    std::optional<E> Choice(std::string_view name) {
        const auto text = Text(name);
        return text ? std::optional(ParseChoice<E>(*text)) : std::nullopt;
    }

    template <NamedEnum E>
    static E ParseChoice(const std::string& text) {
        const auto value = TryParseEnum<E>(text, true);
        if (!value || !IsDefined(*value))
            throw DataErrorException("\"" + text + "\" is no " + std::string(EnumTableOf(E{}).TypeName()));
        return *value;
    }

private:
    std::uint32_t _seed;
    std::vector<std::pair<std::string, std::string>> _options;
};

}  // namespace Engine
