// The requests and answers of the spreadsheet service's web app.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/sheet_data/ReadSpreadSheetResult.h"
#include "sheets/Namespace.h"

namespace SheetTooling {

// The web app answered with an error of its own.
struct TabulaWebError : Exception {
    using Exception::Exception;
};

// A field without a value is left out of a query.
using RequestField = std::optional<std::string>;

struct GetDriveDirectoryReqModel {
    RequestField folderId;
    EInstruction instruction = EInstruction::SEARCH_DRIVE;

    VEXEL_FIELDS(instruction, folderId)
};

struct ReadSpreadSheetReqModel {
    RequestField fileId;
    EInstruction instruction = EInstruction::READ_SPREADSHEET;

    VEXEL_FIELDS(instruction, fileId)
};

struct WriteObjectReqModel {
    RequestField fileID;
    RequestField sheetID;
    // The row's key, and a text per column.
    RequestField key;
    std::vector<std::string> value;
    EInstruction instruction = EInstruction::WRITE_OBJECT;

    VEXEL_FIELDS(instruction, fileID, sheetID, key, value)
};

struct CreateDefaultReqModel {
    RequestField folderID;
    RequestField fileName;
    EInstruction instruction = EInstruction::CREATE_DEFAULT_TABLE;

    VEXEL_FIELDS(instruction, folderID, fileName)
};

struct CopyExampleReqModel {
    EInstruction instruction = EInstruction::COPY_EXAMPLE;

    VEXEL_FIELDS(instruction)
};

struct CopyFolderReqModel {
    RequestField folderId;
    EInstruction instruction = EInstruction::COPY_FOLDER;

    VEXEL_FIELDS(instruction, folderId)
};

// Four lists side by side, with an item per entry of the folder.
struct ReadDriveFolderResult : IResponse {
    std::vector<std::string> fileId;
    std::vector<std::string> fileName;
    std::vector<EFileType> fileType;
    std::vector<std::string> url;

    VEXEL_FIELDS_AFTER(IResponse, fileId, fileName, fileType, url)
};

struct CreateDefaultSheetResult : IResponse {
    std::string fileID;
    std::string fileName;
    std::string fileType;
    std::string url;

    VEXEL_FIELDS_AFTER(IResponse, fileID, fileName, fileType, url)
};

struct CreateExampleResult : IResponse {
    std::string createdFolderId;

    VEXEL_FIELDS_AFTER(IResponse, createdFolderId)
};

struct WriteObjectResult : IResponse {
    bool isUpdate = true;

    VEXEL_FIELDS_AFTER(IResponse, isUpdate)
};

// The earlier protocol named its operations by text. The current client sends neither of these.

struct WriteDataSender {
    std::string password;
    std::string spreadSheetID;
    std::string sheetID;
    std::string key;
    std::vector<std::string> value;
    std::string instruction = "writeData";

    VEXEL_FIELDS(password, instruction, spreadSheetID, sheetID, key, value)
};

struct CreateDefaultTableSender {
    std::string password;
    std::string folderID;
    std::string fileName;
    std::string instruction = "createDefaultTable";

    VEXEL_FIELDS(password, instruction, folderID, fileName)
};

}  // namespace SheetTooling
