#include "network/framework/Uri.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include "base/Errors.h"

namespace Tessel {
namespace {

class ParsedUrl {
public:
    explicit ParsedUrl(const std::string& text) { MoveTo(text); }

    void MoveTo(const std::string& reference) {
        if (reference.find('\0') != std::string::npos ||
            curl_url_set(_url.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
            throw ArgumentException("Invalid URI. [" + reference + "]");
    }

    // Empty when the address has no such part.
    std::string Get(CURLUPart part, unsigned flags = 0) const {
        char* text = nullptr;
        if (curl_url_get(_url.get(), part, &text, flags) != CURLUE_OK)
            return {};
        const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
        return text;
    }

private:
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> _url{curl_url(), curl_url_cleanup};
};

}  // namespace

Uri::Uri(const std::string& text) {
    const ParsedUrl url(text);
    _text = url.Get(CURLUPART_URL);
    _scheme = url.Get(CURLUPART_SCHEME);
    _host = url.Get(CURLUPART_HOST);
    if (_host.empty())
        throw ArgumentException("Invalid URI. [" + text + "]");
    if (_host.starts_with('['))
        _host = _host.substr(1, _host.size() - 2);
    if (const std::string port = url.Get(CURLUPART_PORT, CURLU_DEFAULT_PORT); !port.empty())
        _port = std::stoi(port);
}

Uri Uri::Resolve(const std::string& reference) const {
    if (reference.empty())
        return *this;
    ParsedUrl url(_text);
    url.MoveTo(reference);
    return Uri(url.Get(CURLUPART_URL));
}

bool Uri::IsLoopback() const {
    in_addr v4{};
    if (inet_pton(AF_INET, _host.c_str(), &v4) == 1)
        return ntohl(v4.s_addr) >> 24 == 127;
    return _host == "localhost" || _host == "::1";
}

}  // namespace Tessel
