#pragma once

#include <chrono>
#include <vector>

#include "platform/http.h"
#include "platform/socket.h"

namespace vemora {

/// Passes everything on, and knows when an answer is on its way. A driven client runs far faster than its server, and
/// would otherwise time out before any answer could come.
class WatchedTraffic final : public Network, public Http {
public:
    WatchedTraffic(Network& network, Http& http) : network_(network), http_(http) {}

    bool isAwaitingAnswer() const;

    std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port) override;
    Subscription request(HttpRequest request, std::function<void(const HttpResponse&)> onDone) override;
    void poll() override;

private:
    class WatchedSocket;

    Network& network_;
    Http& http_;
    std::vector<Handle> calls_;
    std::chrono::steady_clock::time_point awaitedUntil_;
};

}  // namespace vemora
