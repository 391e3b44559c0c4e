/*
 * Keeps the name=value words of a recipe as a list and turns them into typed values on request.
 * Taking an option removes it, so once all takers have run, what remains was unknown, repeated or
 * misplaced. The typed getters build on `Text`, which does the removing, and return nothing for an
 * absent option so that callers can supply defaults. Where a list of choices is given, the pick
 * depends only on the seed and the text of the list.
 */
#include "engine/assets/RecipeOptions.h"

#include "base/Text.h"
#include "engine/render/Noise.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, int> Palette[] = {
    {"red", 0xff3b3b},    {"blood", 0xb8163a},  {"lava", 0xff5a1f},   {"orange", 0xff8a24}, {"amber", 0xffb224},
    {"gold", 0xffcc33},   {"yellow", 0xffe94d}, {"poison", 0xb5e02c}, {"pink", 0xff7eb6},   {"magenta", 0xff3dcb},
    {"purple", 0xb44dff}, {"violet", 0x7d6bff}, {"blue", 0x3d8bff},   {"cyan", 0x35d6ff},   {"ice", 0xaee6ff},
    {"teal", 0x1fc7b6},   {"mint", 0x6bffc4},   {"green", 0x45d65c},  {"navy", 0x2b3066},   {"white", 0xffffff},
    {"grey", 0xb4b6c2},   {"steel", 0xa9bbd1},  {"stone", 0x958b85},  {"sand", 0xe3c385},   {"brown", 0x96603a},
    {"dark", 0x1c1530},   {"black", 0x000000},
};
// A pick depends on the whole text of its list, so adding or reordering names can recolour
// addresses that use it.
constexpr std::string_view WarmColors = "red,lava,orange,amber,pink,magenta,blood";
constexpr std::string_view CoolColors = "violet,blue,cyan,ice,teal,mint";
constexpr std::string_view AnyColor = "red,orange,gold,poison,pink,purple,violet,blue,cyan,teal,green";

float ParsePositive(std::string_view text) {
    const float value = ParseFloat(text);
    // The negated test also turns away NaN, which fails any comparison.
    if (!(value > 0 && std::isfinite(value)))
        throw DataErrorException("\"" + std::string(text) + "\" is not above zero");
    return value;
}

}  // namespace

std::string PickFrom(std::string_view list, std::uint32_t seed) {
    const auto items = Split(list, ",");
    // Mixing in the list's own text lets two different lists pick independently for one address.
    // With three items, a scrambled value of 7 picks the second, as 7 % 3 is 1.
    return items[Scramble(seed, SeedOf(list)) % items.size()];
}

Color ParseRecipeColor(std::string_view text, std::uint32_t seed) {
    // The part behind the slash is an opacity in percent: "red,blue/50" picks one of the two and
    // gives it an alpha of 0.5.
    if (const std::size_t slash = text.find('/'); slash != std::string_view::npos)
        return ParseRecipeColor(text.substr(0, slash), seed).WithAlpha(ParseFloat(text.substr(slash + 1)) / 100);
    // The group words count only when they are the whole text; in "warm,blue" the first item is
    // looked up as a plain colour name.
    const std::string name = PickFrom(text == "warm"   ? WarmColors
                                      : text == "cool" ? CoolColors
                                      : text == "any"  ? AnyColor
                                                       : text,
                                      seed);
    for (const auto& [known, rgb] : Palette)
        if (known == name)
            return Color::FromHex(rgb);
    if (const auto color = Color::TryParse(name))
        return *color;
    throw DataErrorException("\"" + name + "\" is no colour");
}

Vec2 ParseRecipePoint(std::string_view text) {
    const auto numbers = SplitViews(text, ",");
    if (numbers.size() != 2)
        throw DataErrorException("\"" + std::string(text) + "\" is no x,y point");
    return {ParseFloat(numbers[0]), ParseFloat(numbers[1])};
}

void RecipeOptions::Add(std::string_view word) {
    // Splits at the first "=", so "limb.arm=disc~color=red" keeps "disc~color=red" as its value. A
    // word without one becomes a name with an empty value, and the `min` keeps `substr` within the
    // word.
    const std::size_t equals = std::min(word.size(), word.find('='));
    _options.emplace_back(word.substr(0, equals), word.substr(std::min(word.size(), equals + 1)));
}

void RecipeOptions::TakeOver(RecipeOptions&& other) {
    // Appends, so options from earlier layers stay in front and are found first.
    std::ranges::move(other._options, std::back_inserter(_options));
}

void RecipeOptions::RequireAllTaken() const {
    if (!_options.empty())
        throw DataErrorException("\"" + _options.front().first + "\" is unknown, repeated or out of place");
}

// Takes the first option of that name. A second one stays behind, and that is how repeats come to
// light.
std::optional<std::string> RecipeOptions::Text(std::string_view name) {
    const auto found = std::ranges::find_if(_options, [name](const auto& option) { return option.first == name; });
    if (found == _options.end())
        return std::nullopt;
    std::string value = std::move(found->second);
    _options.erase(found);
    return value;
}

std::optional<float> RecipeOptions::Number(std::string_view name) {
    const auto text = Text(name);
    return text ? std::optional(ParseFloat(*text)) : std::nullopt;
}

std::optional<float> RecipeOptions::Positive(std::string_view name) {
    const auto text = Text(name);
    return text ? std::optional(ParsePositive(*text)) : std::nullopt;
}

std::optional<int> RecipeOptions::Count(std::string_view name) {
    const auto value = Positive(name);
    // Rounds up, so a value above zero gives at least 1: 0.2 becomes 1 and 2.1 becomes 3.
    return value ? std::optional(CeilToInt(*value)) : std::nullopt;
}

std::optional<Color> RecipeOptions::Colour(std::string_view name) {
    const auto text = Text(name);
    return text ? std::optional(ParseRecipeColor(*text, _seed)) : std::nullopt;
}

std::optional<Vec2> RecipeOptions::Point(std::string_view name) {
    const auto text = Text(name);
    return text ? std::optional(ParseRecipePoint(*text)) : std::nullopt;
}

std::optional<Vec2> RecipeOptions::Size(std::string_view name) {
    const auto text = Text(name);
    if (!text)
        return std::nullopt;
    // "2x1.5" gives width and height; a single number such as "3" is used for both.
    const std::size_t by = text->find('x');
    return Vec2{ParsePositive(text->substr(0, by)),
                ParsePositive(by == std::string::npos ? *text : text->substr(by + 1))};
}

std::vector<std::string> RecipeOptions::List(std::string_view name) {
    const auto text = Text(name);
    return text ? Split(*text, ",") : std::vector<std::string>();
}

// Gives the names without the prefix, in the order written: "clip.idle" becomes "idle". The result
// is a copy, so callers may take further options while looping over it.
std::vector<std::pair<std::string, std::string>> RecipeOptions::WithPrefix(std::string_view prefix) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& [name, value] : _options)
        if (name.starts_with(prefix))
            found.emplace_back(name.substr(prefix.size()), value);
    std::erase_if(_options, [prefix](const auto& option) { return option.first.starts_with(prefix); });
    return found;
}

}  // namespace Engine
