/*
 * Runs one HTTP request without blocking, by way of a curl multi handle that holds a single easy
 * handle. The constructor sets the transfer up, and each Poll moves it on while Receive collects
 * the body. When nothing is running any more, Poll keeps either the text or the error and frees
 * the handles.
 */
#include "engine/device/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace knockabout {

struct HttpRequest::Transfer {
    Transfer(const std::string& url, const HttpLimits& limits) : MaxBytes(limits.MaxBytes) {
        curl_easy_setopt(Easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(Easy, CURLOPT_MAXREDIRS, 5L);
        // Keeps curl from using signals for its timeouts, which would affect the whole process.
        curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a slow name lookup waits for the lookup.
        curl_easy_setopt(Easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(Easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Timeout.count()));
        curl_easy_setopt(Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        // Curl keeps this address, so a Transfer must stay where it is. Moving an HttpRequest
        // moves only the pointer to it.
        curl_easy_setopt(Easy, CURLOPT_WRITEDATA, this);
        curl_multi_add_handle(Multi, Easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle must leave the multi handle before either is cleaned up.
        curl_multi_remove_handle(Multi, Easy);
        curl_easy_cleanup(Easy);
        curl_multi_cleanup(Multi);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Makes curl end the transfer with CURLE_WRITE_ERROR, which Failure words as too long.
        // With a limit of 1000 and 900 held, 100 more bytes pass and 101 do not.
        if (transfer.Body.size() + count > transfer.MaxBytes) return CURL_WRITEFUNC_ERROR;
        transfer.Body.append(bytes, count);
        return count;
    }

    /// Empty when the finished transfer brought an answer.
    std::string Failure() const {
        int queued = 0;
        // Takes the outcome off curl's queue, so it can be read only once. There is none if
        // curl_multi_perform itself failed.
        const CURLMsg* outcome = curl_multi_info_read(Multi, &queued);
        const CURLcode code = outcome ? outcome->data.result : CURLE_FAILED_INIT;
        if (code == CURLE_WRITE_ERROR) return "the answer is too long";
        if (code != CURLE_OK) return curl_easy_strerror(code);

        long status = 0;
        curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &status);
        // Integer division accepts 200 to 299; a 404 becomes "status 404".
        return status / 100 == 2 ? "" : fmt::format("status {}", status);
    }

    CURL* Easy = curl_easy_init();
    CURLM* Multi = curl_multi_init();
    std::size_t MaxBytes;
    std::string Body;
};

HttpRequest::HttpRequest(const std::string& url, const HttpLimits& limits)
    : _transfer(std::make_unique<Transfer>(url, limits)) {}
// Defaulted here because Transfer is an incomplete type outside this file.
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

bool HttpRequest::Poll() {
    if (!_transfer) return true;
    int running = 0;
    // An error from curl falls through as well, so that Poll does not wait forever.
    if (curl_multi_perform(_transfer->Multi, &running) == CURLM_OK && running > 0) return false;

    _error = _transfer->Failure();
    // The body of a failed request, such as an error page, is dropped.
    if (_error.empty()) _text = std::move(_transfer->Body);
    _transfer.reset();
    return true;
}

}  // namespace knockabout
