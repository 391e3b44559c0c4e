// The list of stand-in art and sound: one line says what to make for an address. The format is in docs/art.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

struct CatalogEntry {
    // "file:line: address", for error messages.
    std::string Origin;
    // Without its file ending; `*` stands for any run of characters.
    std::string Pattern;
    // The rest of the line. It is parsed when first used, so one bad line spoils only its own addresses.
    std::string Recipe;
    // Where the same address is listed again, which is an error.
    std::string DuplicateOrigin;
};

class Catalog {
public:
    // Reads every `.catalog` file under the folder.
    void AddFolder(const std::filesystem::path& folder);
    void AddText(std::string_view text, std::string_view fileName);

    // The entry for exactly this address, or else the matching pattern that spells out the most; null when none does.
    const CatalogEntry* Find(std::string_view address) const;
    const std::vector<CatalogEntry>& Entries() const { return _entries; }

private:
    void Add(CatalogEntry entry);

    std::vector<CatalogEntry> _entries;
    std::unordered_map<std::string, std::size_t> _indexByPattern;
    std::vector<std::size_t> _wildcards;
};

// Drops an ending such as ".png" or ".prefab". Other dots belong to the name.
std::string_view WithoutFileEnding(std::string_view address);

}  // namespace Engine
