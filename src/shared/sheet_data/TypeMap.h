// The registry of cell types: which reader a column header's type text names.
#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include "base/Enum.h"
#include "base/Errors.h"
#include "shared/sheet_data/CellValues.h"
#include "shared/types/SheetEnums.h"

namespace Shared {

// The cell reader of one enumeration.
class EnumType {
public:
    explicit EnumType(const SheetEnum& sheetEnum)
        : _table(sheetEnum.Table), _least(sheetEnum.Least), _most(sheetEnum.Most) {}

    std::string_view EnumName() const { return _table->TypeName(); }
    // Any number the underlying type holds, a member's name, or names separated by commas, whose values are combined
    // bit by bit.
    std::int32_t Read(std::string_view text) const;
    std::string Write(std::int32_t value) const { return _table->NameOf(value); }

private:
    const EnumTable* _table;
    std::int64_t _least;
    std::int64_t _most;
};

// What a column header's type text stands for: exactly one of the two is set.
struct ColumnType {
    const IType* Value = nullptr;
    const EnumType* Enum = nullptr;

    // Reads the cell and writes its value again. Throws what the reader throws.
    std::string Normalize(std::string_view cell) const;
};

class TypeMap {
public:
    // The registry of the standard readers and the sheet enumerations, filled on first use.
    static const TypeMap& Init();

    // Of two readers that claim one name the first stays. Each registration is a line on the console, if given.
    explicit TypeMap(std::vector<IType> readers, std::ostream* console = nullptr);
    TypeMap(const TypeMap&) = delete;

    // Readers by the name of their value type, by header text, and by the name of their enumeration.
    const std::map<std::string_view, IType>& Map() const { return _map; }
    const std::map<std::string_view, const IType*>& StrMap() const { return _strMap; }
    const std::map<std::string_view, EnumType>& EnumMap() const { return _enumMap; }

    // "int", "list<float>", "Enum<Grade>"... Throws a KeyNotFoundException for a text that names no reader.
    ColumnType Resolve(std::string_view typeText) const;

private:
    void EnumTypeInjection(const SheetEnum& sheetEnum, std::ostream* console);
    void AddReader(IType reader, std::ostream* console);

    std::map<std::string_view, IType> _map;
    std::map<std::string_view, const IType*> _strMap;
    std::map<std::string_view, EnumType> _enumMap;
};

// A header's parts between its colons, without blanks: the column's name, then its type text.
std::vector<std::string> SplitColumnHeader(std::string_view header);

// The reader of a table's enumeration as an Enum<X> column reads it, with the range of numbers that the column takes;
// one that is no sheet enumeration takes any 32-bit number.
EnumType EnumReaderOf(const EnumTable& table);

// A cell of E read as an Enum<E> column reads it, for the readers that are generated per enumeration. What it cannot
// read is an ArgumentException of the enumeration's own "Requested value" form.
template <class E>
E ReadEnumCell(std::string_view text) {
    static const EnumType reader = EnumReaderOf(EnumTableOf(E{}));
    try {
        return static_cast<E>(reader.Read(text));
    } catch (const ArgumentException&) {
        throw ArgumentException("Requested value '" + std::string(text) + "' was not found in " +
                                std::string(reader.EnumName()) + ".");
    }
}

}  // namespace Shared
