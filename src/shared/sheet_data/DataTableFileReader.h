// Where the text of the data files comes from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/Namespaces.h"

namespace Shared {

class IDataTableFileReader {
public:
    virtual ~IDataTableFileReader() = default;

    // The file's whole text; empty when there is no such file.
    virtual std::string ReadData(const std::string& fileName) = 0;
};

// Reads the files of one folder, which it makes when missing. A name may leave out its ".json".
class DataTableFileReader final : public IDataTableFileReader {
public:
    explicit DataTableFileReader(std::filesystem::path dataDirectoryPath = "./DataTableJsons");

    std::string ReadData(const std::string& fileName) override;

private:
    std::filesystem::path _dataDirectoryPath;
};

// The folder of the data files and the service-info list that were packed with this build.
std::filesystem::path ShippedSheetDataFolder();

// Data file names come from a downloaded list, so one that could lead out of its folder is a DataErrorException.
void RequirePlainFileName(std::string_view fileName);

}  // namespace Shared
