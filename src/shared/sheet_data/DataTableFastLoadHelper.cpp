/*
 * Keeps two caches: parsed exports by file name, and finished rows by the address of their schema.
 * Loading a table takes its export from the first and stores the rows built from it in the second.
 * The exports can be dropped alone, and the rows stay.
 */
#include "shared/sheet_data/DataTableFastLoadHelper.h"

#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/sheet_data/ReadSpreadSheetResult.h"

namespace Shared {

DataTableFastLoadHelper& DataTableFastLoadHelper::Instance() {
    return ProcessWide<DataTableFastLoadHelper>::Get("DataTableFastLoadHelper");
}

const ReadSpreadSheetResult* DataTableFastLoadHelper::GetSheetResult(IDataTableFileReader& reader,
                                                                     const std::string& fileName) {
    if (const auto cached = _results.find(fileName); cached != _results.end())
        return cached->second.get();

    // Parsing comes before the entry is made, so an exception here caches nothing. An absent file
    // does leave a null entry, and is not looked for again until ForgetExports.
    auto parsed = ReadSpreadSheetResult::Parse(reader.ReadData(fileName));
    auto& result = _results[fileName];
    if (parsed)
        result = std::make_shared<ReadSpreadSheetResult>(std::move(*parsed));
    return result.get();
}

std::shared_ptr<const void> DataTableFastLoadHelper::RowsOf(const SheetSchema& table) const {
    const auto found = _rows.find(&table);
    return found == _rows.end() ? nullptr : found->second;
}

void DataTableFastLoadHelper::SetRows(const SheetSchema& table, std::shared_ptr<const void> rows) {
    _rows[&table] = std::move(rows);
}

void DataTableFastLoadHelper::ForgetExports() {
    _results.clear();
}

void DataTableFastLoadHelper::ForgetEverything() {
    ForgetExports();
    _rows.clear();
}

}  // namespace Shared
