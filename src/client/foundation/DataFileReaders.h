// The two places that sheet data is read from. Both answer with an empty text for a file that is not there.
#pragma once

#include "shared/sheet_data/DataTableFileReader.h"

namespace Vexel {

// The files that were shipped with the app.
class EngineAssetDataFileReader final : public IDataTableFileReader {
public:
    std::string ReadData(const std::string& fileName) override { return _files.ReadData(fileName); }

private:
    DataTableFileReader _files{ShippedSheetDataFolder()};
};

// The copies in the app's writable data folder, which a data update replaces.
class DeviceLocalDataFileReader final : public IDataTableFileReader {
public:
    explicit DeviceLocalDataFileReader(std::filesystem::path folder) : _folder(std::move(folder)), _files(_folder) {}

    std::string ReadData(const std::string& fileName) override { return _files.ReadData(fileName); }

    // Throws for a name that could lead out of the folder.
    std::filesystem::path LocalDeviceFilePath(const std::string& fileName) const {
        RequirePlainFileName(fileName);
        return _folder / fileName;
    }

private:
    std::filesystem::path _folder;
    DataTableFileReader _files;
};

}  // namespace Vexel
