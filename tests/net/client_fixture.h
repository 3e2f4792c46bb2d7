#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "base/clock.h"
#include "net/velt_client.h"
#include "net/wire/frame.h"
#include "platform/socket.h"
#include "support/test_platform.h"

namespace vemora::net {

/// The bytes of "81 A1 61 01".
std::string hex(std::string_view digits);
Value json(std::string_view text);

/// The far end of one socket.
struct Peer {
    Socket::State state;
    bool closedByClient = false;
    std::size_t acceptsPerCall = std::string::npos;
    std::string toClient;
    std::string fromClient;
};

class FakeNetwork final : public Network {
public:
    Socket::State stateOfNewSockets = Socket::State::connected;
    std::vector<std::shared_ptr<Peer>> peers;

    std::unique_ptr<Socket> connect(const std::string& host, std::uint16_t port) override;
};

/// A client whose server is the test.
class ClientFixture : public testing::Test {
protected:
    static constexpr std::uint32_t session = 5;

    /// The arguments of every call that the listener gets from now on.
    template <Registry registry, typename... Args>
    std::vector<std::tuple<Args...>>& hear(const Listener<registry, Args...>& listener) {
        const auto calls = std::make_shared<std::vector<std::tuple<Args...>>>();
        const auto note = [calls](const Args&... arguments) { calls->emplace_back(arguments...); };
        if constexpr (registry == Registry::request) {
            scope += client.addRequestListener(listener, note);
        } else {
            scope += client.addNotificationListener(listener, note);
        }
        return *calls;
    }

    Peer& peer() { return *network.peers.back(); }
    /// The frames that the newest socket has carried since the last call.
    std::vector<Frame> takeSent();
    std::vector<RequestCode> takeSentCodes();

    void beginLogin();
    /// Ends CONNECTED, with nothing pending and nothing sent.
    void logIn();
    /// Runs a frame at each of the next seconds.
    void wait(int seconds);
    void arrive(const std::string& bytes);
    void answer(RequestCode code, std::string_view payload = "{}", ResultCode result = ResultCode::SUCCESS);
    void notify(int code, std::string_view payload = "{}");
    void serverCloses(const std::string& lastBytes = {});

    TestPlatform system{{1200, 800}};
    FakeNetwork network;
    ManualClock clock;
    VeltClient client{{.httpRequest = "http://127.0.0.1/api/", .apiKey = "key", .apiSecret = "secret", .trace = true},
                      network,
                      system.http,
                      clock,
                      system.log};
    Scope scope;
};

}  // namespace vemora::net
