// Holds what has been loaded from the data files: each parsed export, so that its many sheets share one parse, and the
// rows of each table.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/ProcessWide.h"

namespace Shared {

class IDataTableFileReader;
struct ReadSpreadSheetResult;
struct SheetSchema;

// Is the process-wide one for as long as it lives.
class DataTableFastLoadHelper {
public:
    static DataTableFastLoadHelper& Instance();

    // Reads and parses the file on the first request, whose reader it takes. Null for an absent or empty file.
    const ReadSpreadSheetResult* GetSheetResult(IDataTableFileReader& reader, const std::string& fileName);

    // A table's vector of rows; null until the table is loaded.
    std::shared_ptr<const void> RowsOf(const SheetSchema& table) const;
    void SetRows(const SheetSchema& table, std::shared_ptr<const void> rows);

    // Makes the next request of each file read it again.
    void ForgetExports();
    // Also returns every table to unloaded.
    void ForgetEverything();

private:
    std::map<std::string, std::shared_ptr<const ReadSpreadSheetResult>> _results;
    std::map<const SheetSchema*, std::shared_ptr<const void>> _rows;
    ProcessWide<DataTableFastLoadHelper> _published{*this};
};

}  // namespace Shared
