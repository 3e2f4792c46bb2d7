#pragma once

#include <cstddef>

namespace vemora {
class Random;
class TestClient;
namespace server {
class InProcessServer;
}  // namespace server
}  // namespace vemora

namespace vemora::soak {

/// What a hostile server does to make the client hold more and more: frames that claim gigabytes, and floods of
/// notices and chat. After each, the client's memory and nodes must have stayed within bounds, its session must go on
/// and its balances must be the server's.
class Attacks {
public:
    Attacks(server::InProcessServer& server, TestClient& client, Random& random)
        : server_(server), client_(client), random_(random) {}
    ~Attacks();

    /// From a lobby with a session open and a quiet line.
    void run();

    int hugeFrames = 0;
    int floodedNotices = 0;

private:
    void sendHugeFrame();
    void flood();
    /// The connection is back, and the player still logged in.
    void expectSessionGoesOn();

    server::InProcessServer& server_;
    TestClient& client_;
    Random& random_;
};

}  // namespace vemora::soak
