#pragma once

#include <map>
#include <tuple>

#include "server/in_process_server.h"
#include "system/web_damage.h"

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

    /// The client has started again, with none of its answers unheard.
    void restarted() { unheardDamage_ = 0; }
    /// Call it between inputs.
    void stir();
    /// Replays favour the frames that come from now on, for which somebody is likely to be listening.
    void forgetRecent();
    /// Nothing has been lost, or has come late, since the server last told the client its balances.
    bool hasKeptBalances() const { return losses_ == lossesAtBalances_; }
    /// The server changed the balances and told the client nothing: it learns them when it asks again.
    void missChange() { ++losses_; }
    /// The answers that found nobody, but for the damaged frames.
    std::size_t unheardAnswers() const;
    /// Passes nothing, until the client has found out and connected again.
    bool isStalled() const { return isStalled_; }

    Trouble trouble = Trouble::none;

    int cuts = 0;
    int disturbedAnswers = 0;
    /// Answers that brought or changed the balances in the lobby and its floating games, and that came late or a
    /// second time, out of their order.
    int lateBalances = 0;
    int withheldLogins = 0;
    int damagedFrames = 0;
    int hostileFrames = 0;  ///< Damaged frames that a listener took.
    /// The web API's answers, damaged on a hostile line only.
    WebDamage web;

private:
    /// Whether it is an answer, its code and its `type`.
    using Kind = std::tuple<bool, int, std::int64_t>;
    using Samples = std::map<Kind, server::Message>;

    bool pass(server::Message& message);
    bool givesBalances(const server::Message& message) const;
    bool disturb(const server::Message& answer);
    void sendLater(const server::Message& message, server::Millis delay);
    void damage(server::Message& message);
    void deliver(const server::Message& message);
    void replay();
    void cut();

    server::InProcessServer& server_;
    TestClient& client_;
    Random& random_;
    Samples seen_;
    Samples recent_;
    std::vector<server::Message> damaged_;  ///< Held back until the next stir, to learn whether anybody takes them.
    bool isStalled_ = false;
    int losses_ = 0;  ///< Cuts, answers that came late, twice or never, and changes that nobody was told of.
    int lossesAtBalances_ = 0;
    std::size_t unheardDamage_ = 0;
    std::size_t largestFrame_ = 0;
    std::string largestFrameCode_;
    Scope timers_;
};

}  // namespace vemora::soak
