/*
 * Turns the text columns of a sheet into typed rows. Load fetches the parsed export and hands its
 * sheets to CommonLoad, which splits the headers, binds each column to the field at the same
 * position, reads the cells row by row and publishes the result last. An exception on the way thus
 * leaves the earlier rows in place. The first column is the key and sets the number of rows.
 */
#include "shared/sheet_data/SheetTable.h"

#include <cstring>
#include <unordered_set>

#include "shared/sheet_data/DataTableFastLoadHelper.h"
#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "shared/sheet_data/TypeMap.h"

namespace Shared {
namespace {

struct Column {
    std::string Name;
    std::string TypeText;
    const std::vector<std::string>* Cells = nullptr;
    ColumnType Type;
    const SheetField* Field = nullptr;
};

std::vector<Column> ReadHeaders(const SheetColumns& sheet) {
    std::vector<Column> columns;
    for (const auto& [header, cells] : sheet) {
        // "id:int" gives the name id and the type text int; parts after the second are ignored.
        const auto parts = SplitColumnHeader(header);
        if (parts.size() < 2)
            throw ArgumentOutOfRangeException(Format("The column header [{0}] has no type.", header));
        columns.push_back({parts.at(0), parts.at(1), &cells});
    }
    return columns;
}

void BindToFields(std::vector<Column>& columns, const SheetSchema& table) {
    // Fewer columns than fields are accepted; the fields left over keep the values MakeRows gave
    // them.
    if (columns.size() > table.Fields.size())
        throw ArgumentOutOfRangeException(
            Format("{0} has {1} columns for {2} fields.", table.SheetName, columns.size(), table.Fields.size()));

    for (std::size_t i = 0; i < columns.size(); ++i) {
        Column& column = columns[i];
        column.Type = TypeMap::Init().Resolve(column.TypeText);
        column.Field = &table.Fields[i];
        // Enumerations are matched by name because their fields carry no type_info. That null Type
        // also refuses a plain value column over an enumeration field.
        const bool fits = column.Type.Enum ? column.Type.Enum->EnumName() == column.Field->EnumName
                                           : column.Field->Type && *column.Field->Type == *column.Type.Value->Type;
        if (!fits)
            throw ArgumentException(Format("The column {0}.{1} of type {2} does not fit the field in its place.",
                                           table.SheetName, column.Name, column.TypeText));
        // With 3 keys, a column of 2 cells is refused, while the fourth cell of a longer column is
        // never read.
        if (column.Cells->size() < columns.front().Cells->size())
            throw ArgumentOutOfRangeException(
                Format("The column {0}.{1} has fewer cells than the first.", table.SheetName, column.Name));
    }
}

void ReadCell(const Column& column, std::size_t rowIndex, void* row) {
    const std::string& cell = column.Cells->at(rowIndex);
    void* field = column.Field->Locate(row);
    if (column.Type.Enum) {
        const std::int32_t value = column.Type.Enum->Read(cell);
        // The field's own enumeration type is unknown here, so the raw 32 bits are copied; the
        // field must be four bytes wide.
        std::memcpy(field, &value, sizeof value);
    } else {
        column.Type.Value->ReadInto(cell, field);
    }
}

std::shared_ptr<void> ReadRows(std::vector<Column>& columns, const SheetSchema& table) {
    const Column& keyColumn = columns.front();
    const std::size_t rowCount = keyColumn.Cells->size();
    // Binding also sets the key column's type, which Normalize needs below. A sheet with headers
    // but no cells skips these checks.
    if (rowCount > 0)
        BindToFields(columns, table);

    const std::shared_ptr<void> rows = table.MakeRows(rowCount);
    std::unordered_set<std::string> keys;
    for (std::size_t i = 0; i < rowCount; ++i) {
        for (const Column& column : columns)
            ReadCell(column, i, table.RowAt(rows.get(), i));
        // Keys are compared as normalized text, so two spellings of one value count as duplicates.
        if (const auto [key, isNew] = keys.insert(keyColumn.Type.Normalize(keyColumn.Cells->at(i))); !isNew)
            throw ArgumentException("An item with the same key has already been added. Key: " + *key);
    }
    return rows;
}

}  // namespace

void SheetSchema::Load(IDataTableFileReader& reader, bool forceReload) const {
    if (IsLoaded() && !forceReload)
        throw InvalidOperationException(
            Format("{0} is already loaded! if you want reload then, forceReload parameter set true", SheetName));

    const std::string fileName = Format("{0}.json", ExportName);
    // Forcing a reload does not reread the file by itself: a cached export is used until
    // ForgetExports.
    const ReadSpreadSheetResult* result = DataTableFastLoadHelper::Instance().GetSheetResult(reader, fileName);
    if (!result)
        throw DataErrorException(Format("{0} cannot be loaded: {1} is missing or empty.", SheetName, fileName));
    CommonLoad(result->jsonObject, forceReload);
}

std::shared_ptr<const void> SheetSchema::CommonLoad(const Sheets& jsonObject, bool forceReload) const {
    std::vector<Column> columns = ReadHeaders(jsonObject.At(std::string(SheetName)));
    if (columns.empty())
        return MakeRows(0);

    const std::shared_ptr<const void> rows = ReadRows(columns, *this);
    // If the table is loaded and nothing is forced, the caller gets the new rows while the table
    // keeps its own.
    if (forceReload || !IsLoaded())
        DataTableFastLoadHelper::Instance().SetRows(*this, rows);
    return rows;
}

bool SheetSchema::IsLoaded() const {
    return DataTableFastLoadHelper::Instance().RowsOf(*this) != nullptr;
}

std::shared_ptr<const void> SheetSchema::Rows() const {
    const auto rows = DataTableFastLoadHelper::Instance().RowsOf(*this);
    return rows ? rows : MakeRows(0);
}

}  // namespace Shared
