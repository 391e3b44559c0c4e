/*
 * Sends one blocking request through libcurl and builds the query strings for it. Send returns
 * whatever status the server gave and throws only if the transfer itself fails, so callers must
 * check the status. A request without a JSON body carries its parameters in the URL, which
 * ToQueryString encodes.
 */
#include "sheets/service/HttpHelper.h"

#include <curl/curl.h>

#include <memory>

#include "base/Format.h"

namespace SheetTooling::HttpHelper {
namespace {

// libcurl may deliver a body in several pieces, so each is appended. Returning anything but the
// number of bytes received would abort the transfer.
std::size_t AppendToBody(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

Answer Send(const std::string& url, const std::optional<std::string>& jsonBody, std::chrono::milliseconds timeout) {
    // Owned by smart pointers because the throw below would otherwise leak the handle and the
    // header list.
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> jsonHeader(
        curl_slist_append(nullptr, "Content-Type: application/json"), curl_slist_free_all);
    CURL* curl = request.get();

    Answer answer;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer.Body);
    if (jsonBody) {
        curl_easy_setopt(curl, CURLOPT_HTTPHEADER, jsonHeader.get());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(jsonBody->size()));
        // Setting this option turns the request into a POST. libcurl does not copy the text, so
        // the body has to live until the transfer ends.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, jsonBody->data());
    }

    // A status such as 404 still counts as CURLE_OK here.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        throw SystemErrorException(curl_easy_strerror(result));
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &answer.Status);
    return answer;
}

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char can have.
        const auto byte = static_cast<unsigned char>(c);
        const bool isUnreserved = byte < 128 && (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~');
        encoded += isUnreserved ? std::string(1, c) : Format("%{0:X2}", static_cast<int>(byte));
    }
    return encoded;
}

// Each pair ends in &, so the password can follow directly: a folderId of "a b" gives
// "?folderId=a%20b&password=...". Values that are not strings go in as their JSON text.
std::string ToQueryString(const JsonValue& model, std::string_view password) {
    std::string query = "?";
    for (const auto& [name, value] : model.AsObject())
        if (!value.IsNull())
            query +=
                PercentEncode(name) + "=" + PercentEncode(value.IsString() ? value.AsString() : value.Dump()) + "&";
    return query + "password=" + PercentEncode(password);
}

}  // namespace SheetTooling::HttpHelper
