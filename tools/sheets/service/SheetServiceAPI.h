// Reads spreadsheets from the sheet service and generates their tables and data files. Failures go to the console.
#pragma once

#include <iosfwd>
#include <string>

#include "shared/sheet_data/SheetTable.h"
#include "sheets/SpreadSheetParser.h"
#include "sheets/service/SheetServiceWebClient.h"

namespace SheetTooling {

// Where a generated table's sheet stands at the sheet service.
namespace TableUtils {

template <class Table>
std::string GetSpreadSheetID() {
    return std::string(Table::Schema().spreadSheetID);
}

template <class Table>
std::string GetSheetID() {
    return std::string(Table::Schema().sheetID);
}

}  // namespace TableUtils

class SheetServiceAPI {
public:
    SheetServiceAPI(std::string webAppBaseUrl, std::string webAppPassword, ISpreadSheetParser& spreadSheetParser,
                    IDataTableFileReader& reader, IFileWriter& writer, std::ostream& console);

    void ReadDriveFolderInfo(const std::string& folderID, const ResultCallback<ReadDriveFolderResult>& callback);
    void ReadSpreadSheet(const std::string& fileID, const ResultCallback<ReadSpreadSheetResult>& callback);

    void Generate(const std::string& fileID, const CompleteWriteCallback& onCompleted = {});
    // Generates the export that the table belongs to.
    template <class Table>
    void Generate(const CompleteWriteCallback& onCompleted = {}) {
        Generate(TableUtils::GetSpreadSheetID<Table>(), onCompleted);
    }
    // Generates every spreadsheet of the folder; the callback runs once for each.
    void GenerateDriveDirectory(const std::string& folderId, const CompleteWriteCallback& callback = {});

    // The tool is built before any table, so the caller names the tables to load from the data files.
    template <class... Tables>
    void LoadAllTableData() {
        LoadTablesInNamespace<Tables...>("");
    }
    template <class... Tables>
    void LoadTablesInNamespace(std::string_view targetNamespace) {
        for (const SheetSchema* table : {&Tables::Schema()...})
            if (table->ExportName.find(targetNamespace) != std::string_view::npos)
                table->Load(_reader, false);
    }

    bool HasFailed() const { return _hasFailed; }

private:
    void OnError(const std::exception& error);

    SheetServiceWebClient _client;
    ISpreadSheetParser& _spreadSheetParser;
    IDataTableFileReader& _reader;
    IFileWriter& _writer;
    std::ostream& _console;
    bool _hasFailed = false;
};

}  // namespace SheetTooling
