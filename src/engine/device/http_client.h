#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace knockabout {

struct HttpLimits {
    std::chrono::milliseconds Timeout{10'000};
    std::size_t MaxBytes = 1 << 20;
};

/// A GET in flight. It moves on only when polled, never blocks, and is abandoned when destroyed.
class HttpRequest {
public:
    HttpRequest(const std::string& url, const HttpLimits& limits);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// True once the request has ended, well or badly.
    bool Poll();

    /// The body of a successful answer. Empty until then, and after any failure: an error page is not an answer.
    const std::string& Text() const { return _text; }
    /// Why the request failed; empty if it has not.
    const std::string& Error() const { return _error; }

private:
    struct Transfer;

    std::unique_ptr<Transfer> _transfer;
    std::string _text;
    std::string _error;
};

/// Fetches text over HTTP or HTTPS, with certificates verified.
class HttpClient {
public:
    HttpRequest Get(const std::string& url) const { return {url, _limits}; }

    void SetLimits(const HttpLimits& limits) { _limits = limits; }

private:
    HttpLimits _limits;
};

}  // namespace knockabout
