/*
 * Forwards sockets and HTTP calls while keeping track of whether an answer may be on its way.
 * Sockets work by a deadline that all of them share: connecting or sending pushes it out, and
 * receiving pulls it in. HTTP calls count for as long as their handles are active.
 */
#include "drive/program/watched_traffic.h"

namespace vemora {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::chrono::milliseconds longestWait{500};       // Some requests have no answer.
constexpr std::chrono::milliseconds timeForStragglers{40};  // And some have several.

}  // namespace

class WatchedTraffic::WatchedSocket final : public Socket {
public:
    // Holds a reference to the deadline, so the socket must not outlive the `WatchedTraffic` that
    // made it.
    WatchedSocket(std::unique_ptr<Socket> socket, Steady::time_point& awaitedUntil)
        : socket_(std::move(socket)), awaitedUntil_(awaitedUntil) {}

    State poll() override {
        const State state = socket_->poll();
        if (state == State::connecting) awaitedUntil_ = Steady::now() + longestWait;
        return state;
    }
    std::size_t send(std::string_view bytes) override {
        if (!bytes.empty()) awaitedUntil_ = Steady::now() + longestWait;
        return socket_->send(bytes);
    }
    std::string receive() override {
        std::string bytes = socket_->receive();
        // The `min` only ever shortens the wait. After a send at 0 ms the deadline is 500; bytes
        // at 120 bring it to 160, and more at 150 leave it there. Bytes that nobody asked for
        // start no wait.
        if (!bytes.empty()) awaitedUntil_ = std::min(awaitedUntil_, Steady::now() + timeForStragglers);
        return bytes;
    }

private:
    std::unique_ptr<Socket> socket_;
    Steady::time_point& awaitedUntil_;
};

bool WatchedTraffic::isAwaitingAnswer() const {
    return !calls_.empty() || Steady::now() < awaitedUntil_;
}

std::unique_ptr<Socket> WatchedTraffic::connect(const std::string& host, std::uint16_t port) {
    return std::make_unique<WatchedSocket>(network_.connect(host, port), awaitedUntil_);
}

Subscription WatchedTraffic::request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) {
    Subscription call = http_.request(std::move(request), std::move(onDone));
    calls_.push_back(call.handle());
    return call;
}

void WatchedTraffic::poll() {
    http_.poll();
    // Runs after the poll, so a call that ended in it no longer holds up the frames.
    std::erase_if(calls_, [](const Handle& call) { return !call.isActive(); });
}

}  // namespace vemora
