/*
 * Generates one spreadsheet's data file and then a header per sheet, passing each text to the
 * writer, if there is one, as soon as it is made. The completion callback runs last and only if
 * nothing threw. Code generation works from a description of the sheet's columns, drawn from their
 * name:type headers.
 */
#include "sheets/SpreadSheetParser.h"

#include "shared/sheet_data/SheetErrors.h"
#include "shared/sheet_data/TypeMap.h"

namespace SheetTooling {
namespace {

// The names and types are filled in step, so the same index in both lists means the same column.
SheetInfo DescribeSheet(const ReadSpreadSheetResult& document, std::size_t position) {
    const auto& [sheetName, columns] = *(document.jsonObject.begin() + position);
    SheetInfo info{
        .spreadSheetID = document.spreadSheetID, .sheetFileName = document.spreadSheetName, .sheetName = sheetName};
    for (const auto& [header, cells] : columns) {
        const auto parts = SplitColumnHeader(header);
        if (parts.size() != 2)
            throw TabulaValueParseException(
                Format("값 오류. 테이블의 첫행은 {{name}}:{{type}} 형식으로 작성되어야 합니다. "
                       "SpreadSheet이름[{0}.{1}] 잘못된 값[{2}] ",
                       document.spreadSheetName, sheetName, header));
        info.sheetVariableNames.push_back(parts.at(0));
        info.sheetTypes.push_back(parts.at(1));
    }
    if (position >= document.sheetIDList.size())
        throw TabulaValidateException(Format("{0}.{1} has no sheet id.", document.spreadSheetName, sheetName));
    info.sheetID = document.sheetIDList[position];
    return info;
}

}  // namespace

void SpreadSheetParser::ParseSheet(const ReadSpreadSheetResult& sheetJsonData, const ParseOptions& options) {
    // Checked before anything is written, since the name becomes part of every file name: Items
    // with a sheet Weapon gives Items.json and Items.Weapon.h.
    RequireIdentifier(sheetJsonData.spreadSheetName);

    std::optional<std::string> dataJson;
    if (options.GenerateJson) {
        dataJson = GenerateData(sheetJsonData);
        if (options.Writer)
            options.Writer->WriteData(sheetJsonData.spreadSheetName + ".json", *dataJson);
    }

    // Overwritten by each sheet in turn. It stays without a value if code is not wanted or the
    // spreadsheet has no sheets.
    std::optional<std::string> code;
    for (std::size_t position = 0; options.GenerateCode && position < sheetJsonData.jsonObject.size(); ++position) {
        const SheetInfo info = DescribeSheet(sheetJsonData, position);
        code = GenerateCS(info);
        if (options.Writer)
            options.Writer->WriteMetadataCode(Format("{0}.{1}.h", info.sheetFileName, info.sheetName), *code);
    }

    if (options.OnCompleted)
        options.OnCompleted(code, dataJson);
}

}  // namespace SheetTooling
