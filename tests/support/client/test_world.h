#pragma once

#include <vector>

#include "base/clock.h"
#include "server/in_process_server.h"

namespace vemora {

class TestClient;

/// One server and its clients on one clock. A step of any client moves them all.
class TestWorld {
public:
    explicit TestWorld(std::uint64_t serverSeed = 1) : server(clock, serverSeed) {}

    void runFrame();

    ManualClock clock;
    vemora::server::InProcessServer server;

private:
    friend class TestClient;

    std::vector<TestClient*> clients_;
    int clientsMade_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace vemora
