/*
 * Makes TCP connections without blocking the caller. A numeric host is tried at once, while a name
 * is looked up on a thread of its own. The caller's repeated poll() collects the lookup, watches
 * the current attempt and moves on to the next address; send() and receive() pass bytes only once
 * poll() has found the socket connected.
 */
#include "platform/desktop/services/tcp_network.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <future>
#include <thread>

#include "platform/desktop/descriptor.h"
#include "platform/desktop/owned.h"

namespace vemora {
namespace {

using namespace std::chrono_literals;
using Addresses = Owned<addrinfo>;

constexpr auto patienceWhileOthersWait = 2s;     // For an address that does not answer, when the host has more.
constexpr std::size_t maxBytesAtOnce = 1 << 20;  // So that a flood cannot hold up a frame.

Addresses lookUp(const std::string& host, std::uint16_t port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    return {found, ::freeaddrinfo};
}

/// A lookup cannot be cancelled, so its thread is left to end by itself.
std::future<Addresses> lookUpInBackground(const std::string& host, std::uint16_t port) {
    // The task copies host and port, since the thread may outlive the caller. A future from a
    // packaged task does not wait in its destructor, unlike one from std::async, so a socket can
    // go away in the middle of a lookup.
    std::packaged_task<Addresses()> task([=] { return lookUp(host, port, 0); });
    auto result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

bool isOnlyBusy() {
    // Reads errno, so it must come straight after the failed call.
    return errno == EAGAIN || errno == EINTR;
}

class TcpSocket final : public Socket {
public:
    TcpSocket(const std::string& host, std::uint16_t port) {
        // AI_NUMERICHOST accepts only a written-out address and asks no name server, so this
        // lookup is quick enough for the caller's thread.
        if (auto numeric = lookUp(host, port, AI_NUMERICHOST)) {
            begin(std::move(numeric));
        } else {
            lookup_ = lookUpInBackground(host, port);
        }
    }

    State poll() override {
        // get() leaves the future invalid, so begin() runs once for each lookup.
        if (lookup_.valid() && lookup_.wait_for(0s) == std::future_status::ready) begin(lookup_.get());
        if (state_ == State::connecting && socket_) checkAttempt();
        return state_;
    }

    // A broken connection is left for receive() to find, after the last bytes that came.
    std::size_t send(std::string_view bytes) override {
        if (state_ != State::connected) return 0;
        // May take fewer bytes than given; the caller keeps the rest. A failure counts as 0 bytes,
        // and MSG_NOSIGNAL keeps a broken connection from raising SIGPIPE.
        return std::max<ssize_t>(0, ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL));
    }

    std::string receive() override {
        std::string bytes;
        std::array<char, 16 * 1024> buffer;
        // The limit is checked before each read, so a result can exceed it by just under one
        // buffer of 16 KiB.
        while (state_ == State::connected && bytes.size() < maxBytesAtOnce) {
            const ssize_t count = ::recv(socket_.get(), buffer.data(), buffer.size(), 0);
            if (count < 0 && isOnlyBusy()) break;
            // 0 means that the other side has finished sending. Bytes gathered before that are
            // still returned, with the state already closed.
            if (count <= 0) {
                close();
            } else {
                bytes.append(buffer.data(), count);
            }
        }
        return bytes;
    }

private:
    void begin(Addresses addresses) {
        addresses_ = std::move(addresses);
        // Points into the list that `addresses_` owns. A failed lookup gives an empty list, and
        // the socket closes at once.
        next_ = addresses_.get();
        tryNextAddress();
    }

    void tryNextAddress() {
        while (next_) {
            // Steps on before the attempt, so that no address is tried twice.
            const addrinfo& address = *std::exchange(next_, next_->ai_next);
            socket_ = Descriptor(::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            const int on = 1;
            ::setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
            attemptStart_ = std::chrono::steady_clock::now();
            if (::connect(socket_.get(), address.ai_addr, address.ai_addrlen) == 0 || errno == EINPROGRESS) return;
        }
        close();
    }

    void checkAttempt() {
        pollfd watch{socket_.get(), POLLOUT};
        if (::poll(&watch, 1, 0) <= 0) {
            // The last address has no such limit: it is given up only when the system reports an
            // error.
            if (next_ && std::chrono::steady_clock::now() - attemptStart_ > patienceWhileOthersWait) tryNextAddress();
        } else if (watch.revents & POLLERR) {
            tryNextAddress();
        } else {
            state_ = State::connected;
        }
    }

    void close() {
        socket_ = Descriptor();
        state_ = State::closed;
    }

    State state_ = State::connecting;
    std::future<Addresses> lookup_;
    Addresses addresses_;
    const addrinfo* next_ = nullptr;
    Descriptor socket_;
    std::chrono::steady_clock::time_point attemptStart_;
};

}  // namespace

std::unique_ptr<Socket> TcpNetwork::connect(const std::string& host, std::uint16_t port) {
    return std::make_unique<TcpSocket>(host, port);
}

}  // namespace vemora
