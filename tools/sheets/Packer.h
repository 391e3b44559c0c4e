// Makes a release of the data from the designers' files: the tables' code, the data files and their service-info list.
#pragma once

#include <filesystem>

#include "shared/sheet_data/SheetDataServiceInfoList.h"
#include "sheets/FileWriter.h"
#include "sheets/IssueCollector.h"

namespace SheetTooling {

// Each folder under the root is an export. The release gives the list's name, version and address.
// With any issue, nothing is written.
void PackSheets(const std::filesystem::path& root, SheetDataServiceInfoList release, IFileWriter& writer,
                IssueCollector& issues);

}  // namespace SheetTooling
