/*
 * Listens on a loopback port and has one thread give each client the same prepared reply. The
 * constructor opens the socket before it starts the thread, and the destructor stops the thread
 * before it closes the socket.
 */
#include "support/loopback_server.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace knockabout {

LoopbackServer::LoopbackServer(int status, const std::string& body) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // Keeps clients that honour this variable from sending these requests through a proxy.
    setenv("no_proxy", "127.0.0.1", 1);

    // The port stays 0, which lets the system pick a free one; getsockname then writes the choice
    // back into `address`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(_socket, generic, size) != 0 || listen(_socket, 4) != 0 || getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("Can't listen on the loopback interface");
    }
    _port = ntohs(address.sin_port);

    // Without a thread to accept them, connections wait in the queue for ever.
    if (status == NeverAnswers) return;
    _thread =
        std::thread(&LoopbackServer::Serve, this,
                    fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: {}\r\n\r\n{}", status, body.size(), body));
}

LoopbackServer::~LoopbackServer() {
    // This makes the waiting accept fail, which ends the loop in Serve; without it the join would
    // wait for ever.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable()) _thread.join();
    close(_socket);
}

std::string LoopbackServer::Url() const {
    return fmt::format("http://127.0.0.1:{}/", _port);
}

void LoopbackServer::Serve(const std::string& reply) {
    // The close stands in the loop's step so that `continue` reaches it too: a client that sends
    // nothing is closed without being counted.
    for (int client = 0; (client = accept(_socket, nullptr, nullptr)) >= 0; close(client)) {
        std::array<char, 4096> request{};
        if (recv(client, request.data(), request.size(), 0) <= 0) continue;
        ++_requestCount;
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    }
}

}  // namespace knockabout
