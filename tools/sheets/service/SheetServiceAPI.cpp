/*
 * Connects the web client to the parser: a spreadsheet that arrives is parsed at once, and its
 * files go to the writer. Requests block and their callbacks run before the call returns, so a
 * whole folder is generated one spreadsheet after another. Failures end in OnError, which prints
 * them and sets a flag for the caller to query afterwards.
 */
#include "sheets/service/SheetServiceAPI.h"

#include <ostream>

namespace SheetTooling {

SheetServiceAPI::SheetServiceAPI(std::string webAppBaseUrl, std::string webAppPassword,
                                 ISpreadSheetParser& spreadSheetParser, IDataTableFileReader& reader,
                                 IFileWriter& writer, std::ostream& console)
    : _client(std::move(webAppBaseUrl), std::move(webAppPassword), console),
      _spreadSheetParser(spreadSheetParser),
      _reader(reader),
      _writer(writer),
      _console(console) {}

void SheetServiceAPI::ReadDriveFolderInfo(const std::string& folderID,
                                          const ResultCallback<ReadDriveFolderResult>& callback) {
    _client.GetDriveDirectory({folderID}, std::bind_front(&SheetServiceAPI::OnError, this), callback);
}

void SheetServiceAPI::ReadSpreadSheet(const std::string& fileID,
                                      const ResultCallback<ReadSpreadSheetResult>& callback) {
    _client.ReadSpreadSheet({fileID}, std::bind_front(&SheetServiceAPI::OnError, this), callback);
}

void SheetServiceAPI::Generate(const std::string& fileID, const CompleteWriteCallback& onCompleted) {
    // Capturing by reference relies on the client running the callback before it returns.
    ReadSpreadSheet(fileID, [&](const ReadSpreadSheetResult& document) {
        _spreadSheetParser.ParseSheet(document, {.Writer = &_writer, .OnCompleted = onCompleted});
    });
}

void SheetServiceAPI::GenerateDriveDirectory(const std::string& folderId, const CompleteWriteCallback& callback) {
    // An exception from the parser is caught inside the client's request for that spreadsheet, so
    // the loop goes on with the next one. A name or type list shorter than the ids throws from
    // at() and ends the loop, which the folder request reports.
    ReadDriveFolderInfo(folderId, [&](const ReadDriveFolderResult& folder) {
        for (std::size_t entry = 0; entry < folder.fileId.size(); ++entry) {
            _console << "Wait Generate for " << folder.fileName.at(entry) << "...\n";
            // Other entries of the folder are announced but not generated, nor are folders within
            // it searched.
            if (folder.fileType.at(entry) == EFileType::DRIVE_SPREADSHEET)
                Generate(folder.fileId[entry], callback);
        }
    });
}

// The flag is never reset, so one failure marks the whole run as failed.
void SheetServiceAPI::OnError(const std::exception& error) {
    _hasFailed = true;
    _console << "error: " << _client.WithoutPassword(error.what()) << '\n';
}

}  // namespace SheetTooling
