// What every generated table shares. A table is a plain row struct that lists its fields in a SheetSchema; the one
// loader behind all of them fills the fields from the sheet's columns by position, never by name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/OrderedMap.h"

namespace Shared {

class IDataTableFileReader;

struct SheetField {
    void* (*Locate)(void* row) = nullptr;
    // For a field of an enumeration, its name; otherwise the field's type.
    std::string_view EnumName;
    const std::type_info* Type = nullptr;
};

struct SheetSchema {
    using Sheets = OrderedMap<std::string, OrderedMap<std::string, std::vector<std::string>>>;

    std::string_view ExportName;
    std::string_view SheetName;
    // Where the sheet stands at the sheet service; only the tools read them.
    std::string_view spreadSheetID;
    std::string_view sheetID;
    std::vector<SheetField> Fields;
    std::shared_ptr<void> (*MakeRows)(std::size_t count) = nullptr;
    void* (*RowAt)(void* rows, std::size_t index) = nullptr;

    // Loading a second time is an error unless it is forced. A failed load keeps the rows from before.
    void Load(IDataTableFileReader& reader, bool forceReload) const;
    // Builds the rows, and makes them the table's if it is unloaded or the reload is forced.
    std::shared_ptr<const void> CommonLoad(const Sheets& jsonObject, bool forceReload) const;
    bool IsLoaded() const;
    // The table's vector of rows, empty while it is unloaded.
    std::shared_ptr<const void> Rows() const;
};

template <class Row>
struct SheetTable {
    // A reload makes a new list; whoever holds the old one keeps the old rows.
    using RowList = std::shared_ptr<const std::vector<Row>>;

    static void Load(IDataTableFileReader& reader, bool forceReload = false) {
        Row::Schema().Load(reader, forceReload);
    }

    static RowList CommonLoad(const SheetSchema::Sheets& jsonObject, bool forceReload) {
        return Typed(Row::Schema().CommonLoad(jsonObject, forceReload));
    }

    // The rows in sheet order, as last loaded.
    static RowList List() { return Typed(Row::Schema().Rows()); }

    // The rows, loaded first if need be.
    static RowList GetList(IDataTableFileReader& reader) {
        if (!Row::Schema().IsLoaded())
            Load(reader);
        return List();
    }

    // The same by their first column.
    static auto GetDictionary(IDataTableFileReader& reader) {
        const RowList rows = GetList(reader);
        std::map<std::remove_cvref_t<decltype(rows->front().TableKey())>, Row> rowsByKey;
        for (const Row& row : *rows)
            rowsByKey.emplace(row.TableKey(), row);
        return rowsByKey;
    }

protected:
    template <auto Member>
    static SheetField Field(std::string_view enumName = {}) {
        SheetField field{[](void* row) -> void* { return &(static_cast<Row*>(row)->*Member); }, enumName};
        using Value = std::remove_cvref_t<decltype(std::declval<Row>().*Member)>;
        if constexpr (!std::is_enum_v<Value>)
            field.Type = &typeid(Value);
        return field;
    }

    static std::shared_ptr<void> MakeRows(std::size_t count) { return std::make_shared<std::vector<Row>>(count); }
    static void* RowAt(void* rows, std::size_t index) { return &static_cast<std::vector<Row>*>(rows)->at(index); }

private:
    static RowList Typed(const std::shared_ptr<const void>& rows) {
        return std::static_pointer_cast<const std::vector<Row>>(rows);
    }
};

}  // namespace Shared
