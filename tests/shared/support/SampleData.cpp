/*
 * Supplies static data to the tests, either the shipped files loaded once and shared, or copies
 * that a test edits before loading. EditedSheets is itself a file reader: a file is parsed into
 * memory the first time one of its sheets is touched and served from there, while untouched files
 * come from the shipped folder. EditedSampleData passes that reader to a forced rebuild, so edits
 * show only after the next load.
 */
#include "shared/support/SampleData.h"

#include "base/Text.h"
#include "shared/static_data/CellText.h"
#include "shared/static_data/SharedInitializer.h"

namespace Shared {
namespace {

// Exists before any test runs, so that the layers that tests make stack on top of it.
SharedLayer processLayer;

// The data is read in the year of the driven runs' first morning, so that the tests' fixed dates fall in the events'
// windows whatever year they run in.
[[maybe_unused]] const bool dataYearSet = (SetDataYear(DateTime(2026, 3, 4)), true);

std::string ReadShipped(const std::string& fileName) {
    return DataTableFileReader(ShippedSheetDataFolder()).ReadData(fileName);
}

}  // namespace

RecordingLogger& SampleDataLog() {
    static RecordingLogger logger;
    return logger;
}

// Starts the layer only if nothing has done so yet. If a test has already started it, the caller
// gets that data in that test's language, not a fresh English load.
const StaticDataRepository& SampleData() {
    if (!SharedInitializer::IsInitialized()) {
        DataTableFileReader reader(ShippedSheetDataFolder());
        SharedInitializer::Initialize(SampleDataLog(), SheetDataServiceInfoList::Read(reader), reader,
                                      LanguageType::English);
    }
    return StaticDataRepository::Instance();
}

std::string EditedSheets::ReadData(const std::string& fileName) {
    const auto edited = _edited.find(fileName);
    // The text is written out anew on each read, so edits made after an earlier load are seen by
    // the next one.
    return edited == _edited.end() ? ReadShipped(fileName) : edited->second.ToJsonText();
}

SheetColumns& EditedSheets::Sheet(const std::string& sheet) {
    const std::vector<std::string> names = Split(sheet, ".");
    // "LocalizationTable.Texts" means the sheet Texts in LocalizationTable.json, and a plain
    // "Heroes" means that sheet in GameDataTable.json.
    const std::string fileName = (names.size() > 1 ? names.front() : "GameDataTable") + ".json";
    // Parsing only once matters: a second parse would throw away the edits already made to the
    // file.
    if (!_edited.contains(fileName))
        _edited.emplace(fileName, ReadSpreadSheetResult::Parse(ReadShipped(fileName)).value());
    return _edited.at(fileName).jsonObject.At(names.back());
}

std::vector<std::string>& EditedSheets::Column(const std::string& sheet, const std::string& column) {
    for (auto& [header, cells] : Sheet(sheet))
        if (header.starts_with(column + ":"))
            return cells;
    throw KeyNotFoundException(Format("{0} has no column {1}.", sheet, column));
}

void EditedSheets::SetCell(const std::string& sheet, const std::string& column, std::size_t row, std::string text) {
    Column(sheet, column).at(row) = std::move(text);
}

void EditedSheets::RemoveRow(const std::string& sheet, std::size_t row) {
    // Every column loses the same index, which keeps the rows aligned. The row must exist in each
    // column, and rows found earlier below it move up by one.
    for (auto& [header, cells] : Sheet(sheet))
        cells.erase(cells.begin() + row);
}

std::size_t EditedSheets::FindRow(const std::string& sheet, const std::string& column, const std::string& text) {
    const std::vector<std::string>& cells = Column(sheet, column);
    // Compares whole cells exactly and takes the first match from the top, counting from 0.
    const auto found = std::ranges::find(cells, text);
    if (found == cells.end())
        throw KeyNotFoundException(Format("{0}.{1} holds no {2}.", sheet, column, text));
    return found - cells.begin();
}

const StaticDataRepository& EditedSampleData::Load(LanguageType language) {
    // The service list is empty because edited text could not match the shipped digests. Forcing
    // the rebuild lets one test load repeatedly.
    SharedInitializer::ForceReInitialize(Logger, {}, Sheets, language);
    return StaticDataRepository::Instance();
}

std::string EditedSampleData::LoadFailure() {
    try {
        // Some rules act while loading and others in ValidateData, so both have to pass before the
        // result is "loaded".
        Load().ValidateData(Logger);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "loaded";
}

}  // namespace Shared
