// Where the generated table code and data files go.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sheets/Namespace.h"

namespace SheetTooling {

class IFileWriter {
public:
    virtual ~IFileWriter() = default;

    virtual void WriteMetadataCode(const std::string& fileName, const std::string& content) = 0;
    virtual void WriteData(const std::string& fileName, const std::string& content) = 0;
};

// Leaves a file that already has the content untouched, so that the build sees nothing new in it.
class FileWriter final : public IFileWriter {
public:
    FileWriter(std::filesystem::path codeDirectory, std::vector<std::filesystem::path> dataDirectories);

    void WriteMetadataCode(const std::string& fileName, const std::string& content) override;
    void WriteData(const std::string& fileName, const std::string& content) override;

private:
    std::filesystem::path _codeDirectory;
    std::vector<std::filesystem::path> _dataDirectories;
};

}  // namespace SheetTooling
