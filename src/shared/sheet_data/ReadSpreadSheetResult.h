// One spreadsheet document with all its sheets: what the sheet service answers, and what a data file holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/JsonBinding.h"
#include "base/OrderedMap.h"

namespace Shared {

// The operations of the sheet service. The numbers travel in requests and files.
VEXEL_ENUM(EInstruction, SEARCH_DRIVE = 0, READ_SPREADSHEET, WRITE_OBJECT, CREATE_DEFAULT_TABLE = 101, COPY_EXAMPLE,
           COPY_FOLDER);

VEXEL_ENUM(EFileType, DRIVE_DIRECTORY = 0, DRIVE_SPREADSHEET = 2);

struct ErrorResponse {
    std::string message;
    // The request as the service received it.
    JsonValue eReq;
    std::string eType;
    std::string eStackTrace;

    VEXEL_FIELDS(message, eReq, eType, eStackTrace)
};

// What every answer of the sheet service begins with.
struct IResponse {
    EInstruction instruction{};
    std::optional<ErrorResponse> error;

    bool hasError() const { return error.has_value(); }

    VEXEL_FIELDS(instruction, error)
};

// Each column's header with its cells, top row first. The order of the columns is data: it fills a row's fields.
using SheetColumns = OrderedMap<std::string, std::vector<std::string>>;
using Sheets = OrderedMap<std::string, SheetColumns>;

struct ReadSpreadSheetResult : IResponse {
    Sheets jsonObject;
    std::string spreadSheetName;
    std::string spreadSheetID;
    // In the order of the sheets.
    std::vector<std::string> sheetIDList;
    std::vector<EFileType> tableTypes;

    // Nothing for a text that is empty.
    static std::optional<ReadSpreadSheetResult> Parse(std::string_view text);
    std::string ToJsonText() const;

    VEXEL_FIELDS_AFTER(IResponse, jsonObject, spreadSheetName, spreadSheetID, sheetIDList, tableTypes)
};

}  // namespace Shared
