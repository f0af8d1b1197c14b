#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace knockabout {

/// A real HTTP server on this machine, which gives every request the same answer.
class LoopbackServer {
public:
    static constexpr int NeverAnswers = 0;

    explicit LoopbackServer(int status, const std::string& body = {});
    ~LoopbackServer();

    std::string Url() const;
    int RequestCount() const { return _requestCount; }

private:
    void Serve(const std::string& reply);

    int _socket;
    int _port = 0;
    std::atomic<int> _requestCount = 0;
    std::thread _thread;
};

}  // namespace knockabout
