#pragma once

#include <gtest/gtest.h>

#include <deque>

#include "net/wire/payload.h"
#include "server/scripted_player.h"
#include "support/card_text.h"

namespace vemora::server {

using card_text::cards;
using card_text::oneCard;
using net::dral_json::decode;

inline constexpr ResultCode accepted = ResultCode::SUCCESS, refused = ResultCode::BAD_REQUEST;

using Texts = std::vector<std::string>;
using Stakes = std::vector<Money>;

/// Scripted players at one table, named by their seats. Seat 0 owns it, and its inbox is the one that is watched.
class CardTable {
public:
    static constexpr Money stake = 1000;

    CardTable(const std::string& lobbyName, int people, int bots = 0, std::uint64_t seed = 1);

    ScriptedPlayer& operator[](int seat) { return players_.at(seat); }
    Millis now() const { return server.now(); }

    void fixDeal(const Texts& hands, const std::string& stock = "");
    /// Gets everybody ready, starts the match and waits for the deal to end.
    void start(const Texts& hands = {}, const std::string& stock = "");
    void wait(Millis time);
    /// Lets time pass until the next such notification, and returns it.
    Value waitFor(Code code);
    /// The END_MATCH of the latest match, waited for if need be.
    Value awaitEnd();

    ResultCode act(int seat, RoomAction action, const Value& fields = Value::object());
    ResultCode play(int seat, const std::string& played);
    ResultCode submitSuites(int seat, const Texts& suites);
    /// Makes the plays one after the other; everybody else passes in between.
    void leadUnopposed(int seat, const Texts& plays);
    void passUntilNewRound();
    /// The state of the room as the seat learns it on a new connection.
    Value reconnect(int seat);

    Value latest(Code code) { return players_.front().latest(code); }
    bool cameInOrder(Code first, Code second);
    /// The seat's record among the `users` of a payload.
    Value recordOf(const Value& payload, int seat);
    Value result(int seat) { return recordOf(latest(GameNotifyCode::END_MATCH), seat); }
    Cards shownCards(int seat);
    /// What each seat has won since it sat down.
    Stakes gains();

    ManualClock clock;
    InProcessServer server;

private:
    /// How many messages had come when the latest of this code had; 0 when none has.
    std::size_t arrivalOf(Code code);

    std::deque<ScriptedPlayer> players_;
};

}  // namespace vemora::server
