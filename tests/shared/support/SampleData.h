// The game's packed data for tests, as it ships or with single sheets changed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/support/RecordingLogger.h"
#include "shared/sheet_data/DataTableFileReader.h"
#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "shared/static_data/SharedLayer.h"
#include "shared/static_data/StaticDataRepository.h"
#include "shared/static_data/localization/LanguageType.h"

namespace Shared {

// Loads the shipped data in English on the first call, and publishes it for the rest of the process.
const StaticDataRepository& SampleData();
// What the shared layer has logged since then.
RecordingLogger& SampleDataLog();

// The shipped data files, in memory and open to changes. A sheet is named "<Export>.<Sheet>"; for the main export the
// sheet's name is enough. Rows count from 0.
class EditedSheets final : public IDataTableFileReader {
public:
    std::string ReadData(const std::string& fileName) override;

    SheetColumns& Sheet(const std::string& sheet);
    std::vector<std::string>& Column(const std::string& sheet, const std::string& column);
    void SetCell(const std::string& sheet, const std::string& column, std::size_t row, std::string text);
    void RemoveRow(const std::string& sheet, std::size_t row);
    // The first row that has the text in that column.
    std::size_t FindRow(const std::string& sheet, const std::string& column, const std::string& text);

private:
    std::map<std::string, ReadSpreadSheetResult> _edited;
};

// A shared layer of its own, hiding the sample data while it lives. Change Sheets, then Load.
struct EditedSampleData {
    RecordingLogger Logger;
    EditedSheets Sheets;
    SharedLayer Layer;

    const StaticDataRepository& Load(LanguageType language = LanguageType::English);
    // Loads and validates; what that failed with, or "loaded".
    std::string LoadFailure();
};

}  // namespace Shared
