/*
 * Talks to the web app through two paths, Get with the model in the query and Post with the model
 * as a JSON body, and the public operations choose one of them. Both add the password, require
 * status 200 and let Deliver unpack the answer. An exception on the way, even one from the result
 * callback, goes to the error callback instead of the caller. What is printed leaves the password
 * out.
 */
#include "sheets/service/SheetServiceWebClient.h"

#include <ostream>

#include "base/Text.h"
#include "sheets/service/HttpHelper.h"

namespace SheetTooling {
namespace {

constexpr std::chrono::milliseconds GetTimeout(120000);
constexpr std::chrono::milliseconds PostTimeout(30000);
constexpr long StatusOk = 200;
constexpr long StatusRequestTimeout = 408;

// Reports an answer in one of three ways: a blank body throws DataErrorException, an error sent by
// the web app throws TabulaWebError with its message, and otherwise the callback receives the
// result. The callback may be empty, and the reference it gets is valid only during the call.
template <class Result>
void Deliver(const std::string& body, const ResultCallback<Result>& callback) {
    const auto result = IsBlank(body) ? std::nullopt : FromJsonText<std::optional<Result>>(body);
    if (!result)
        throw DataErrorException("Response data is null");
    if (result->hasError())
        throw TabulaWebError(result->error->message);
    if (callback)
        callback(*result);
}

}  // namespace

SheetServiceWebClient::SheetServiceWebClient(std::string webAppBaseUrl, std::string password, std::ostream& console)
    : _webAppBaseUrl(std::move(webAppBaseUrl)), _password(std::move(password)), _console(console) {}

template <class Result>
void SheetServiceWebClient::Get(const JsonValue& model, const ErrorCallback& errCallback,
                                const ResultCallback<Result>& callback) {
    try {
        const auto answer =
            HttpHelper::Send(_webAppBaseUrl + HttpHelper::ToQueryString(model, _password), std::nullopt, GetTimeout);
        // Redirects have been followed by now, so this is the status of the final answer.
        if (answer.Status != StatusOk)
            throw SystemErrorException("Http Status Error");
        // Builds the query again with an empty password, so the printed address ends in
        // "password=".
        _console << _webAppBaseUrl << HttpHelper::ToQueryString(model, "") << '\n';
        // Inside the try on purpose: what the callback throws is handled like a failed request.
        Deliver(answer.Body, callback);
    } catch (const std::exception& error) {
        _console << WithoutPassword(error.what()) << '\n';
        if (errCallback)
            errCallback(error);
    }
}

// Takes the model by value, as the password is added to it and must not end up in the caller's
// object.
template <class Result>
void SheetServiceWebClient::Post(JsonValue model, const ErrorCallback& errCallback,
                                 const ResultCallback<Result>& callback) {
    try {
        // Has to stay before the password is set, or the password would be printed with the model.
        _console << model.Dump() << '\n';
        model.Set("password", _password);
        const auto answer = HttpHelper::Send(_webAppBaseUrl, model.Dump(), PostTimeout);
        // Only adds a hint; a 408 then fails the next check like any other status.
        if (answer.Status == StatusRequestTimeout)
            _console << "Timeout - Tabula Initialize Failed! Try Check Setting Window.\n";
        if (answer.Status != StatusOk)
            throw SystemErrorException("HTTP STATUS ERROR");
        Deliver(answer.Body, callback);
    } catch (const std::exception& error) {
        // Unlike Get, nothing is printed here, so reporting the failure is up to this callback.
        if (errCallback)
            errCallback(error);
    }
}

void SheetServiceWebClient::GetDriveDirectory(const GetDriveDirectoryReqModel& mdl, const ErrorCallback& errCallback,
                                              const ResultCallback<ReadDriveFolderResult>& callback) {
    Get(ToJson(mdl), errCallback, callback);
}

void SheetServiceWebClient::ReadSpreadSheet(const ReadSpreadSheetReqModel& mdl, const ErrorCallback& errCallback,
                                            const ResultCallback<ReadSpreadSheetResult>& callback) {
    Get(ToJson(mdl), errCallback, callback);
}

void SheetServiceWebClient::WriteObject(const WriteObjectReqModel& mdl, const ErrorCallback& errCallback,
                                        const ResultCallback<WriteObjectResult>& callback) {
    Post(ToJson(mdl), errCallback, callback);
}

// Goes through Get although it creates something, so its fields travel in the query and the longer
// timeout applies.
void SheetServiceWebClient::CreateDefaultSheet(const CreateDefaultReqModel& mdl, const ErrorCallback& errCallback,
                                               const ResultCallback<CreateDefaultSheetResult>& callback) {
    Get(ToJson(mdl), errCallback, callback);
}

void SheetServiceWebClient::CopyExample(const CopyExampleReqModel& mdl, const ErrorCallback& errCallback,
                                        const ResultCallback<CreateExampleResult>& callback) {
    // Printed before sending, so the address shows even if the request fails; Get prints it again
    // on success.
    _console << _webAppBaseUrl << HttpHelper::ToQueryString(ToJson(mdl), "") << '\n';
    Get(ToJson(mdl), errCallback, callback);
}

// Throws straight to the caller, without a request and without using either callback.
void SheetServiceWebClient::CopyFolder(const CopyFolderReqModel& mdl, const ErrorCallback&,
                                       const ResultCallback<CreateExampleResult>&) {
    throw Unhandled(mdl.instruction);
}

// Replaces the password in each form that a request gives it: percent-encoded in a query, escaped
// in a JSON body, and plain.
std::string SheetServiceWebClient::WithoutPassword(std::string_view text) const {
    std::string cleaned(text);
    if (_password.empty())
        return cleaned;
    // Dump puts quotes around the text; cutting them off lets the form match inside a longer
    // string too.
    const std::string quoted = JsonValue(_password).Dump();
    // The plain form comes last because it can be part of an encoded one. For the password "p%",
    // encoded as "p%25", replacing the plain form first would leave "***25".
    for (const std::string& form :
         {HttpHelper::PercentEncode(_password), quoted.substr(1, quoted.size() - 2), _password})
        cleaned = Replace(cleaned, form, "***");
    return cleaned;
}

}  // namespace SheetTooling
