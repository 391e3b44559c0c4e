/*
 * Turns catalogue text into entries and finds the one that answers for an address. Each line is
 * split into a pattern and a recipe left unparsed, braces in the pattern are multiplied out, and
 * the results go into one vector. A map from pattern to index serves exact lookups, and a list of
 * indices serves the patterns with a star. Both hold positions in that vector, so entries may be
 * appended but not moved or removed. File endings are dropped on storing and on lookup alike.
 */
#include "engine/assets/Catalog.h"

#include <algorithm>
#include <fstream>
#include <ranges>

#include "base/Errors.h"

namespace Engine {
namespace {

constexpr std::string_view Blanks = " \t\r";

// Tries each length for the first star, from nothing upwards, and matches what follows by
// recursion. For "a*c" and "abbc" the star takes "", "b" and then "bb", after which "c" fits.
bool Matches(std::string_view pattern, std::string_view text) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos)
        return pattern == text;
    if (!text.starts_with(pattern.substr(0, star)))
        return false;
    // The round with `rest` at the very end compares against empty text, which is what lets a
    // trailing star match.
    for (std::size_t rest = star; rest <= text.size(); ++rest)
        if (Matches(pattern.substr(star + 1), text.substr(rest)))
            return true;
    return false;
}

std::ptrdiff_t SpelledOutLength(const std::string& pattern) {
    return std::ssize(pattern) - std::ranges::count(pattern, '*');
}

// "A{1,2}" gives "A1" and "A2".
std::vector<std::string> ExpandBraces(const std::string& pattern, const std::string& origin) {
    const std::size_t open = pattern.find('{'), close = pattern.find('}');
    if (open == std::string::npos && close == std::string::npos)
        return {pattern};
    if (close == std::string::npos || close < open)
        throw DataErrorException(origin + ": the braces do not match");
    std::vector<std::string> result;
    // Going up to and including `close` allows an empty choice: "A{,2}" gives "A" and "A2". The
    // recursion expands the braces that follow, so "{a,b}{1,2}" gives four patterns.
    for (std::size_t begin = open + 1; begin <= close;) {
        const std::size_t end = std::min(pattern.find(',', begin), close);
        const std::string choice = pattern.substr(0, open) + pattern.substr(begin, end - begin);
        for (std::string& expanded : ExpandBraces(choice + pattern.substr(close + 1), origin))
            result.push_back(std::move(expanded));
        begin = end + 1;
    }
    return result;
}

// Takes the first word off the line; quotes let it hold blanks.
std::string TakeWord(std::string_view& line) {
    line.remove_prefix(std::min(line.size(), line.find_first_not_of(Blanks)));
    const bool isQuoted = line.starts_with('"');
    line.remove_prefix(isQuoted);
    // A quote that is never closed takes the rest of the line.
    const std::size_t end = std::min(line.size(), line.find_first_of(isQuoted ? "\"" : Blanks));
    const std::string word(line.substr(0, end));
    line.remove_prefix(std::min(line.size(), end + isQuoted));
    return word;
}

}  // namespace

std::string_view WithoutFileEnding(std::string_view address) {
    for (std::string_view ending :
         {".png", ".jpg", ".prefab", ".asset", ".mat", ".controller", ".anim", ".wav", ".ogg", ".mp3"})
        if (address.ends_with(ending))
            return address.substr(0, address.size() - ending.size());
    return address;
}

void Catalog::AddFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder))
        throw DataErrorException("The catalogue folder " + folder.string() + " is missing");
    std::vector<std::filesystem::path> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder))
        if (file.path().extension() == ".catalog")
            files.push_back(file.path());
    // Directories are walked in no specified order, yet order counts: the first of two equal
    // patterns keeps its recipe, and the earlier wildcard wins a tie.
    std::ranges::sort(files);
    for (const auto& file : files) {
        std::ifstream stream(file);
        if (!stream)
            throw DataErrorException("Cannot read " + file.string());
        AddText(std::string(std::istreambuf_iterator<char>(stream), {}), file.lexically_relative(folder).string());
    }
}

void Catalog::AddText(std::string_view text, std::string_view fileName) {
    std::string folder;
    int lineNumber = 0;
    for (const auto part : std::views::split(text, '\n')) {
        ++lineNumber;
        std::string_view line(part.begin(), part.end());
        const std::string word = TakeWord(line);
        if (word.empty() || word.starts_with('#'))
            continue;
        // The folder holds until the next "in" line or the end of this text; a bare "in" clears
        // it.
        if (word == "in") {
            folder = TakeWord(line);
            if (!folder.empty() && !folder.ends_with('/'))
                folder += '/';
            continue;
        }
        const std::string origin = std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + folder + word;
        for (const std::string& pattern : ExpandBraces(folder + word, origin))
            Add({origin, std::string(WithoutFileEnding(pattern)), std::string(line), {}});
    }
}

void Catalog::Add(CatalogEntry entry) {
    const std::size_t star = entry.Pattern.find('*');
    if (star != std::string::npos && entry.Pattern.find('/') > star)
        throw DataErrorException(entry.Origin + ": a pattern has to name its folder");
    const auto [found, isNew] = _indexByPattern.emplace(entry.Pattern, _entries.size());
    // The first entry stays in force and only remembers where it was last repeated.
    if (!isNew) {
        _entries[found->second].DuplicateOrigin = entry.Origin;
        return;
    }
    if (star != std::string::npos)
        _wildcards.push_back(_entries.size());
    _entries.push_back(std::move(entry));
}

const CatalogEntry* Catalog::Find(std::string_view address) const {
    address = WithoutFileEnding(address);
    if (const auto exact = _indexByPattern.find(std::string(address)); exact != _indexByPattern.end())
        return &_entries[exact->second];
    const CatalogEntry* best = nullptr;
    for (std::size_t index : _wildcards) {
        const CatalogEntry& entry = _entries[index];
        if (Matches(entry.Pattern, address) &&
            (!best || SpelledOutLength(entry.Pattern) > SpelledOutLength(best->Pattern)))
            best = &entry;
    }
    return best;
}

}  // namespace Engine
