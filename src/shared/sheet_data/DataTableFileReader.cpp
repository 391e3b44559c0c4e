/*
 * Reads data files from one folder as text, once their names have passed the check for plain
 * names. An absent file reads as empty text, not as an error.
 */
#include "shared/sheet_data/DataTableFileReader.h"

#include "base/Files.h"
#include "base/Format.h"

namespace Shared {

DataTableFileReader::DataTableFileReader(std::filesystem::path dataDirectoryPath)
    : _dataDirectoryPath(std::move(dataDirectoryPath)) {}

std::string DataTableFileReader::ReadData(const std::string& fileName) {
    // Comes first, so that a refused name neither creates the folder nor becomes part of a path.
    RequirePlainFileName(fileName);
    std::filesystem::create_directories(_dataDirectoryPath);

    std::filesystem::path path = _dataDirectoryPath / fileName;
    // "Items" is tried as it stands and then as "Items.json"; "Items.json" is tried only once.
    if (!std::filesystem::is_regular_file(path) && !fileName.ends_with(".json"))
        path += ".json";
    if (!std::filesystem::is_regular_file(path))
        return "";

    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadFile(path);
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

std::filesystem::path ShippedSheetDataFolder() {
    return ShareFolder() / "sheets";
}

void RequirePlainFileName(std::string_view fileName) {
    if (!IsPlainFileName(fileName))
        throw DataErrorException(Format("[{0}] is not the plain name of a data file.", fileName));
}

}  // namespace Shared
