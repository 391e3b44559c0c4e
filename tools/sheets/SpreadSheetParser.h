// Turns a spreadsheet into the two things the game ships: its data file and a table per sheet.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "sheets/CodeGenerators.h"
#include "sheets/FileWriter.h"

namespace SheetTooling {

// Receives the last sheet's code and the data file's text, each if it was generated.
using CompleteWriteCallback =
    std::function<void(const std::optional<std::string>& metadataScript, const std::optional<std::string>& dataJson)>;

struct ParseOptions {
    bool GenerateCode = true;
    bool GenerateJson = true;
    // Null writes nothing.
    IFileWriter* Writer = nullptr;
    CompleteWriteCallback OnCompleted;
};

class ISpreadSheetParser {
public:
    virtual ~ISpreadSheetParser() = default;

    // A failure ends the parse; the files written before it stay.
    virtual void ParseSheet(const ReadSpreadSheetResult& sheetJsonData, const ParseOptions& options) = 0;
};

class SpreadSheetParser final : public ISpreadSheetParser {
public:
    void ParseSheet(const ReadSpreadSheetResult& sheetJsonData, const ParseOptions& options) override;

    static std::string GenerateData(const ReadSpreadSheetResult& result) { return DataGenerator(result).Generate(); }
    static std::string GenerateCS(const SheetInfo& info) { return MetadataCodeGenerator(info).Generate(); }
};

}  // namespace SheetTooling
