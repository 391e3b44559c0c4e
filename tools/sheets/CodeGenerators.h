// Writes the C++ of the generated tables. Names come from spreadsheets, so each must be an identifier before it becomes
// code or a path.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "sheets/Namespace.h"

namespace SheetTooling {

// A spreadsheet that cannot be turned into code and data.
struct TabulaValidateException : Exception {
    using Exception::Exception;
};

void RequireIdentifier(std::string_view name);

// What the table of one sheet is generated from.
struct SheetInfo {
    std::string spreadSheetID;
    std::string sheetID;
    // The export's name.
    std::string sheetFileName;
    std::string sheetName;
    std::vector<std::string> sheetTypes;
    std::vector<std::string> sheetVariableNames;
};

class ICodeGenerator {
public:
    virtual ~ICodeGenerator() = default;

    virtual std::string Generate() const = 0;
};

// The text of an export's data file.
class DataGenerator final : public ICodeGenerator {
public:
    explicit DataGenerator(const ReadSpreadSheetResult& info) : _info(info) {}

    std::string Generate() const override { return _info.ToJsonText(); }

private:
    const ReadSpreadSheetResult& _info;
};

// The header of one table: its row struct and the list of its fields.
class MetadataCodeGenerator final : public ICodeGenerator {
public:
    explicit MetadataCodeGenerator(SheetInfo info) : _info(std::move(info)) {}

    std::string Generate() const override;

private:
    SheetInfo _info;
};

// The header of a cell reader for an enumeration that is not in the registry.
class EnumGenerator final : public ICodeGenerator {
public:
    using Callback = std::function<void(const std::string& code)>;

    EnumGenerator(std::string enumNamespace, std::string enumName, Callback onGenerateCallback = {});

    std::string Generate() const override;

private:
    std::string _namespace;
    std::string _enumName;
    Callback _onGenerateCallback;
};

}  // namespace SheetTooling
