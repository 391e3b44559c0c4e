// Speaks to the spreadsheet service's web app. Each call blocks until it is answered and then runs one of its two
// callbacks, either of which may be empty. The password never reaches the console.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "sheets/service/SheetServiceProtocol.h"

namespace SheetTooling {

using ErrorCallback = std::function<void(const std::exception& error)>;
template <class Result>
using ResultCallback = std::function<void(const Result& result)>;

class SheetServiceWebClient {
public:
    SheetServiceWebClient(std::string webAppBaseUrl, std::string password, std::ostream& console);

    void GetDriveDirectory(const GetDriveDirectoryReqModel& mdl, const ErrorCallback& errCallback,
                           const ResultCallback<ReadDriveFolderResult>& callback);
    void ReadSpreadSheet(const ReadSpreadSheetReqModel& mdl, const ErrorCallback& errCallback,
                         const ResultCallback<ReadSpreadSheetResult>& callback);
    void WriteObject(const WriteObjectReqModel& mdl, const ErrorCallback& errCallback,
                     const ResultCallback<WriteObjectResult>& callback);
    void CreateDefaultSheet(const CreateDefaultReqModel& mdl, const ErrorCallback& errCallback,
                            const ResultCallback<CreateDefaultSheetResult>& callback);
    void CopyExample(const CopyExampleReqModel& mdl, const ErrorCallback& errCallback,
                     const ResultCallback<CreateExampleResult>& callback);
    // The service has no such operation yet: this throws without sending anything.
    [[noreturn]] void CopyFolder(const CopyFolderReqModel& mdl, const ErrorCallback& errCallback,
                                 const ResultCallback<CreateExampleResult>& callback);

    // The text with the password blanked out, however it is written there. A service may quote the request in an error.
    std::string WithoutPassword(std::string_view text) const;

private:
    template <class Result>
    void Get(const JsonValue& model, const ErrorCallback& errCallback, const ResultCallback<Result>& callback);
    template <class Result>
    void Post(JsonValue model, const ErrorCallback& errCallback, const ResultCallback<Result>& callback);

    std::string _webAppBaseUrl;
    std::string _password;
    std::ostream& _console;
};

}  // namespace SheetTooling
