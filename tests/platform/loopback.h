#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/desktop/descriptor.h"

namespace vemora {

/// Asks again and again; false when even a very slow machine would have got there.
inline bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    for (int attempt = 0; attempt < 20'000; ++attempt, std::this_thread::sleep_for(1ms)) {
        if (condition()) return true;
    }
    return false;
}

/// The far end of one connection at a time, worked by the test's own thread.
class LoopbackPeer {
public:
    LoopbackPeer() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (::bind(listener_.get(), generic, length) == 0 && ::listen(listener_.get(), 4) == 0 &&
            ::getsockname(listener_.get(), generic, &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }

    std::uint16_t port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }

    /// Accepts if need be, and gives all that has come on this connection.
    const std::string& heard() {
        if (!connection_) connection_ = Descriptor(::accept(listener_.get(), nullptr, nullptr));
        std::string chunk(1 << 16, '\0');
        for (ssize_t count; (count = ::recv(connection_.get(), chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0;) {
            heard_.append(chunk, 0, count);
        }
        return heard_;
    }
    void say(std::string_view bytes) { ::send(connection_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    void hangUp() {
        connection_ = Descriptor();
        heard_.clear();
    }

private:
    Descriptor listener_{::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    Descriptor connection_;
    std::uint16_t port_ = 0;
    std::string heard_;
};

}  // namespace vemora
