#pragma once

#include <map>
#include <tuple>

#include "server/in_process_server.h"

namespace vemora {
class Random;
class TestClient;
}  // namespace vemora

namespace vemora::soak {

enum class Trouble {
    none,
    unreliable,  ///< Connections are cut; answers come late, twice or never.
    hostile,     ///< Frames are damaged on their way, and damaged copies of earlier ones come unasked.
};

/// Stands between the server and its one client, and makes trouble.
class Line {
public:
    Line(server::InProcessServer& server, TestClient& client, Random& random);
    ~Line();

    /// Call it between inputs.
    void stir();
    /// Replays favour the frames that come from now on, for which somebody is likely to be listening.
    void forgetRecent() { recent_.clear(); }

    Trouble trouble = Trouble::none;

    int cuts = 0;
    int disturbedAnswers = 0;
    int hostileFrames = 0;

private:
    /// Whether it is an answer, its code and its `type`.
    using Kind = std::tuple<bool, int, std::int64_t>;
    using Samples = std::map<Kind, server::Message>;

    bool pass(server::Message& message);
    bool disturb(const server::Message& answer);
    void sendLater(const server::Message& message, server::Millis delay);
    void damage(server::Message& message);
    void replay();
    void cut();

    server::InProcessServer& server_;
    TestClient& client_;
    Random& random_;
    Samples seen_;
    Samples recent_;
    Scope timers_;
};

}  // namespace vemora::soak
