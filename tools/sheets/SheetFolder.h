// Reads an export from the designers' tab-separated files. data/sheets/README.md describes their format.
#pragma once

#include <filesystem>

#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "sheets/IssueCollector.h"

namespace SheetTooling {

// The export named like the folder. Whatever would keep its tables from loading is added to the issues.
ReadSpreadSheetResult ReadSheetFolder(const std::filesystem::path& folder, IssueCollector& issues);

}  // namespace SheetTooling
