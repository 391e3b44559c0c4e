/*
 * Runs HTTP requests through one libcurl multi handle that a single worker thread drives. Send
 * builds a Transfer on the caller's thread, queues it and wakes the worker, which moves it into
 * its map of running transfers and settles the transfer's task once libcurl reports an end.
 * Callers and worker meet at the queue, the stop flag and libcurl's wake-up call; the map belongs
 * to the worker thread until the destructor has joined it. A request refused while it is being
 * built comes back as a failed task.
 */
#include "network/api/CurlHttpTransport.h"

#include <curl/curl.h>

#include <thread>

#include "base/Format.h"
#include "base/Text.h"
#include "network/framework/concurrency/ConcurrentTools.h"

namespace VexelClient {
namespace {

// One request, from its options to its task. libcurl points into it, so it never moves.
class Transfer {
public:
    // The smaller limit wins: with 134217728 bytes from the limits and 1000 from the request, 1000
    // holds. A request without a limit counts as SIZE_MAX, so the transport's own limit holds.
    Transfer(HttpRequest request, const HttpLimits& limits)
        : _request(std::move(request)),
          _maxResponseBytes(std::min(limits.MaxResponseBytes, _request.MaxResponseBytes.value_or(SIZE_MAX))) {
        if (!_easy)
            throw HttpRequestException("Could not start a transfer.");
        SetMessage();
        SetSecurity();
        Set(CURLOPT_CONNECTTIMEOUT_MS, ToLong(limits.ConnectTimeout.TotalMilliseconds()));
        Set(CURLOPT_TIMEOUT_MS, ToLong(limits.RequestTimeout.TotalMilliseconds()));
        // Keeps libcurl from using signals for its time-outs, which does not go with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // or ending the transfer would wait for its name look-up
        Set(CURLOPT_ERRORBUFFER, _errorText);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
        Set(CURLOPT_WRITEDATA, this);
    }
    Transfer(const Transfer&) = delete;

    CURL* Easy() const { return _easy.get(); }
    Task<HttpResponse> Answer() const { return _answer.GetTask(); }

    void Fail(const std::string& reason) const { _answer.TrySetException(HttpRequestException(reason)); }

    // Call it after the transfer has left the multi handle, while the easy handle still lives: the
    // Location text belongs to that handle and is copied into the response here. Request -1 asks
    // for the headers of the last answer, so a redirect that was followed does not leave its
    // Location behind.
    void Finish(CURLcode result) {
        if (result != CURLE_OK)
            return Fail(Format("{0}. {1}", curl_easy_strerror(result), static_cast<const char*>(_errorText)));
        long status = 0;
        curl_easy_getinfo(Easy(), CURLINFO_RESPONSE_CODE, &status);
        curl_header* location = nullptr;
        const bool hasLocation = curl_easy_header(Easy(), "Location", 0, CURLH_HEADER, -1, &location) == CURLHE_OK;
        _answer.TrySetResult(
            {static_cast<HttpStatusCode>(status), std::move(_body), hasLocation ? location->value : ""});
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // curl_easy_setopt is variadic and converts nothing, so a value must already have the
        // exact type its option expects. Hence the 1L constants and the curl_off_t cast.
        if (const CURLcode result = curl_easy_setopt(Easy(), option, value); result != CURLE_OK)
            throw HttpRequestException(curl_easy_strerror(result));
    }

    void SetMessage() {
        // libcurl copies string options, so this temporary may go at once.
        Set(CURLOPT_URL, _request.Url.ToString().c_str());
        if (_request.Method == HttpMethod::Post || _request.Method == HttpMethod::Put) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.Body.size()));
            // The body, in contrast, is not copied: libcurl reads it from _request while sending.
            // The explicit size lets it hold zero bytes.
            Set(CURLOPT_POSTFIELDS, _request.Body.data());
        }
        // Setting the post fields has made the request a POST; this replaces just the method word,
        // so Put goes out as "PUT" with the same body.
        if (_request.Method == HttpMethod::Put || _request.Method == HttpMethod::Delete)
            Set(CURLOPT_CUSTOMREQUEST, ToUpper(EnumName(_request.Method)).c_str());

        AddHeader("Expect:");  // spares a round trip before a long body
        for (const auto& [name, value] : _request.Headers)
            AddHeader(name + ": " + value);
        // Set after the last AddHeader, because the list has no head before the first one. libcurl
        // keeps the pointer, so _headers must outlive the transfer.
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void SetSecurity() {
        const Uri& url = _request.Url;
        if (url.Scheme() != "https" && !(url.Scheme() == "http" && url.IsLoopback()))
            throw HttpRequestException(
                Format("Only HTTPS, or HTTP to this machine, is spoken. [{0}://{1}]", url.Scheme(), url.Host()));
        // The pattern matches every host, so a request to this machine does not go through a
        // configured proxy.
        if (url.IsLoopback())
            Set(CURLOPT_NOPROXY, "*");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // The value 2 demands that the certificate's name matches the host.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 10L);
        // Covers redirects, which the scheme test above never sees. Even a plain HTTP request to
        // this machine can be sent on to HTTPS only.
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    }

    void AddHeader(const std::string& line) {
        curl_slist* head = curl_slist_append(_headers.get(), line.c_str());
        if (!head)
            throw std::bad_alloc();
        // Appending returns the head of the list, which changes only when the list was empty.
        // Resetting to the same head later would free the list still in use. On failure the old
        // list stays intact and owned.
        if (!_headers)
            _headers.reset(head);
    }

    // libcurl passes an item size of 1, so count is the number of bytes. The body never grows past
    // the limit, so the subtraction cannot wrap. With a limit of 10 and 8 bytes held, a piece of 2
    // is taken, while one of 3 ends the transfer with a write error.
    static size_t OnBody(char* bytes, size_t, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        if (count > self._maxResponseBytes - self._body.size())
            return CURL_WRITEFUNC_ERROR;
        self._body.append(bytes, count);
        return count;
    }

    HttpRequest _request;
    size_t _maxResponseBytes;
    std::string _body;
    char _errorText[CURL_ERROR_SIZE] = {};
    TaskCompletionSource<HttpResponse> _answer;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
    // Declared last so that it is destroyed first, while the headers, body and error buffer it
    // points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

// The static makes the global start-up run once, even with several threads here at the same time.
// Its result is kept, so after a failure every later call throws too.
CURLM* CreateMultiHandle() {
    // Never undone: an abandoned name look-up may still be running when the program ends.
    static const CURLcode Initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = Initialized == CURLE_OK ? curl_multi_init() : nullptr;
    if (!multi)
        throw SystemErrorException("Could not start the HTTP library.");
    return multi;
}

}  // namespace

class CurlHttpTransport::Worker {
public:
    explicit Worker(HttpLimits limits) : _limits(limits), _thread(&Worker::Run, this) {}

    // The flag must be set before the wake-up, or the worker could go back to its long wait. After
    // the join this thread alone owns the map. Queued transfers are started first so that they
    // also land there and fail; otherwise their tasks would never end.
    ~Worker() {
        _isStopping = true;
        curl_multi_wakeup(_multi.get());
        _thread.join();

        StartQueuedTransfers();
        while (!_running.empty())
            Remove(_running.begin()->first)->Fail("The HTTP client has been disposed.");
    }

    Task<HttpResponse> Start(HttpRequest request) {
        auto transfer = std::make_unique<Transfer>(std::move(request), _limits);
        // Taken before the transfer is handed over: once queued, the worker may finish and destroy
        // it at any moment.
        const Task<HttpResponse> answer = transfer->Answer();
        _queued.Enqueue(std::move(transfer));
        curl_multi_wakeup(_multi.get());
        return answer;
    }

private:
    void Run() {
        constexpr int IdleWaitMilliseconds = 60'000;  // libcurl shortens it to its next time-out
        while (!_isStopping) {
            StartQueuedTransfers();
            int remaining = 0;
            curl_multi_perform(_multi.get(), &remaining);
            while (const CURLMsg* done = curl_multi_info_read(_multi.get(), &remaining)) {
                // Removing the handle invalidates the message, so the result is copied out first.
                const CURLcode result = done->data.result;
                Remove(done->easy_handle)->Finish(result);
            }
            // A wake-up sent before this call is remembered and ends the wait at once, so a
            // request queued just after the queue was emptied is not left waiting.
            curl_multi_poll(_multi.get(), nullptr, 0, IdleWaitMilliseconds, nullptr);
        }
    }

    void StartQueuedTransfers() {
        while (auto transfer = _queued.TryDequeue()) {
            CURL* easy = (*transfer)->Easy();
            if (const CURLMcode result = curl_multi_add_handle(_multi.get(), easy); result != CURLM_OK)
                (*transfer)->Fail(curl_multi_strerror(result));
            else
                _running.emplace(easy, std::move(*transfer));
        }
    }

    // The handle must be in the map, since extracting an unknown one gives an empty node. It
    // leaves the multi handle before the caller can destroy it, as libcurl requires.
    std::unique_ptr<Transfer> Remove(CURL* easy) {
        curl_multi_remove_handle(_multi.get(), easy);
        return std::move(_running.extract(easy).mapped());
    }

    const HttpLimits _limits;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{CreateMultiHandle(), curl_multi_cleanup};
    ConcurrentQueue<std::unique_ptr<Transfer>> _queued;
    std::map<CURL*, std::unique_ptr<Transfer>> _running;
    std::atomic<bool> _isStopping = false;
    // Declared last: Run starts as soon as the thread is built and uses the members above.
    std::thread _thread;
};

CurlHttpTransport::CurlHttpTransport(HttpLimits limits) : _worker(std::make_unique<Worker>(limits)) {}

// Defined here because destroying the pointer needs the complete Worker.
CurlHttpTransport::~CurlHttpTransport() = default;

// Turns a refusal from building the transfer, such as a forbidden scheme, into a failed task.
// Other exceptions, such as std::bad_alloc, still reach the caller directly.
Task<HttpResponse> CurlHttpTransport::Send(HttpRequest request) {
    try {
        return _worker->Start(std::move(request));
    } catch (const HttpRequestException& refusal) {
        const TaskCompletionSource<HttpResponse> refused;
        refused.TrySetException(refusal);
        return refused.GetTask();
    }
}

}  // namespace VexelClient
