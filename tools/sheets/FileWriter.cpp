/*
 * Puts generated code into one directory and a copy of each data file into every data directory.
 * Both go through one helper that writes only when the content differs, so unchanged files keep
 * their modification time.
 */
#include "sheets/FileWriter.h"

#include "base/Files.h"
#include "shared/sheet_data/DataTableFileReader.h"

namespace SheetTooling {
namespace {

void WriteIfChanged(const std::filesystem::path& directory, const std::string& fileName, const std::string& content) {
    // Checked before the name is joined to the directory, so a refused name touches no file.
    RequirePlainFileName(fileName);
    if (TryReadFile(directory / fileName) != content)
        WriteFileAtomically(directory / fileName, content);
}

}  // namespace

FileWriter::FileWriter(std::filesystem::path codeDirectory, std::vector<std::filesystem::path> dataDirectories)
    : _codeDirectory(std::move(codeDirectory)), _dataDirectories(std::move(dataDirectories)) {}

void FileWriter::WriteMetadataCode(const std::string& fileName, const std::string& content) {
    WriteIfChanged(_codeDirectory, fileName, content);
}

void FileWriter::WriteData(const std::string& fileName, const std::string& content) {
    for (const auto& directory : _dataDirectories)
        WriteIfChanged(directory, fileName, content);
}

}  // namespace SheetTooling
