/*
 * Finds the reader for a column's type text and reads enumeration cells. The constructor registers
 * the enumerations by name, then the value readers by value type and by alias. Resolve picks one
 * of the two kinds, and the resulting ColumnType has either Enum or Value set, which its users
 * test to choose the way to read.
 */
#include "shared/sheet_data/TypeMap.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "base/Format.h"
#include "base/Text.h"
#include "shared/sheet_data/SheetErrors.h"
#include "shared/types/SheetEnums.h"

namespace Shared {
namespace {

void WriteLine(std::ostream* console, const std::string& line) {
    if (console)
        *console << line << '\n';
}

// Serves both maps, and returns a reference into the map so that Resolve can keep the address of
// an enumeration's reader.
template <class Readers>
const auto& ReaderNamed(const Readers& readers, std::string_view name) {
    const auto found = readers.find(name);
    if (found == readers.end())
        throw KeyNotFoundException(Format("The given key '{0}' was not present in the dictionary.", name));
    return found->second;
}

}  // namespace

std::int32_t EnumType::Read(std::string_view text) const {
    const auto fails = [&] { return ArgumentException(Format("{0}를 {1}으로 해석할 수 없습니다.", text, EnumName())); };
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty())
        throw fails();
    // A number is any value of the underlying type, a member or not; a name never starts like one.
    if (std::isdigit(static_cast<unsigned char>(trimmed.front())) || trimmed.front() == '+' || trimmed.front() == '-') {
        // Parsed as a wider number first, so that a value outside the enumeration's range is
        // refused instead of being cut to 32 bits.
        if (const auto number = TryParseLong(trimmed)) {
            if (*number < _least || *number > _most)
                throw fails();
            return static_cast<std::int32_t>(*number);
        }
    }
    if (const auto single = _table->TryParse(trimmed))
        return *single;

    // A list of names is joined bit by bit: members worth 1 and 4 give 5.
    std::int32_t combined = 0;
    for (const std::string_view name : SplitViews(text, ",")) {
        const auto member = _table->TryParse(name);
        // Numbers are allowed only alone, so "1,2" fails even if the table would accept each part.
        if (!member || TryParseInt(name))
            throw fails();
        combined |= *member;
    }
    return combined;
}

std::string ColumnType::Normalize(std::string_view cell) const {
    // Reading and writing back gives a member's name and its number the same text, which makes
    // them equal as keys.
    return Enum ? Enum->Write(Enum->Read(cell)) : Value->Normalize(cell);
}

const TypeMap& TypeMap::Init() {
    static const TypeMap standard(StandardCellTypes());
    return standard;
}

TypeMap::TypeMap(std::vector<IType> readers, std::ostream* console) {
    for (const SheetEnum& sheetEnum : SheetEnums())
        EnumTypeInjection(sheetEnum, console);
    for (IType& reader : readers)
        AddReader(std::move(reader), console);
}

void TypeMap::EnumTypeInjection(const SheetEnum& sheetEnum, std::ostream* console) {
    const std::string_view name = sheetEnum.Table->TypeName();
    if (_enumMap.emplace(name, sheetEnum).second)
        WriteLine(console, Format("[EnumMap] Added  {0}", name));
}

void TypeMap::AddReader(IType reader, std::ostream* console) {
    if (reader.Aliases.empty()) {
        WriteLine(console, Format("[TypeMap] Require Set Type Attribute => {0}", reader.Name));
        throw RequireTypeAttributeException();
    }
    WriteLine(console, Format("[TypeMap] Added {0}  {1}", reader.ValueType, reader.Name));
    // The first reader for a value type stays, and aliases of a later one lead to it. Aliases hold
    // pointers into _map, so its entries must not move or be removed.
    const IType& registered = _map.emplace(reader.ValueType, reader).first->second;
    for (const std::string_view alias : reader.Aliases) {
        _strMap.emplace(alias, &registered);
        WriteLine(console, Format(" ㄴ[TypeMap] Added Aliass {0}", alias));
    }
}

ColumnType TypeMap::Resolve(std::string_view typeText) const {
    // "Enum<Color>" is looked up as "Color"; other texts must equal an alias exactly.
    if (typeText.starts_with("Enum<"))
        return {.Enum = &ReaderNamed(_enumMap, Replace(Replace(typeText, "Enum<", ""), ">", ""))};
    return {.Value = ReaderNamed(_strMap, typeText)};
}

EnumType EnumReaderOf(const EnumTable& table) {
    const auto sheetEnums = SheetEnums();
    // Tables are matched by address. One that is not registered still gets a reader, with the
    // other SheetEnum members at their defaults.
    const auto found = std::ranges::find(sheetEnums, &table, &SheetEnum::Table);
    return EnumType(found != sheetEnums.end() ? *found : SheetEnum{&table});
}

std::vector<std::string> SplitColumnHeader(std::string_view header) {
    // Spaces go everywhere, inside names too: "max count : int" becomes "maxcount" and "int".
    return Split(Replace(header, " ", ""), ":");
}

}  // namespace Shared
