#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>

#include "base/scope.h"
#include "server/core/account.h"

namespace vemora::server {

class Server;

/// The tài xỉu rounds of one currency. A crowd without accounts bets along, so that a lone player's stake is matched.
/// A stake leaves the balance when it is placed. The roll is "TAI_XIU": three dice.
class TaiXiuTable {
public:
    TaiXiuTable(Server& server, ChipType currency);
    TaiXiuTable(const TaiXiuTable&) = delete;
    TaiXiuTable& operator=(const TaiXiuTable&) = delete;

    std::set<UserId> subscribers;

    /// These two return the answer's payload.
    Value subscribe(const Account& account);
    Value addBet(Account& account, std::int64_t pot, Money bet);
    ResultCode clearBet(Account& account);
    /// The player's own past rounds, the latest first.
    Value::Array roundsOf(const Account& account) const;

private:
    enum class State { betting, balancing, result };
    enum class Push { UPDATE_INFO = 1, START_MATCH = 2, END_MATCH = 3, PAYBACK = 7 };

    struct Side {
        std::map<UserId, Money> stakes;
        Money crowdStake = 0;
        int crowdCount = 0;

        Money total() const;
        Money stakeOf(UserId id) const;
    };

    void enter(State state, Millis time, void (TaiXiuTable::*next)());
    void startRound();
    void growCrowd();
    void balanceSides();
    void endRound();
    /// Pays the player, and returns the gain or loss.
    Money settle(Account& account, int point);

    Value record() const;
    Value push(Push type) const;
    void broadcast(Push type);
    std::string shelf() const;

    Server& server_;
    const ChipType currency_;
    State state_ = State::betting;
    Millis stateEnd_ = 0;
    std::array<Side, 2> sides_;  ///< By `pot`: Xỉu, then Tài.
    std::deque<Value> history_;
    std::int64_t roundId_ = 0;
    Scope stateTimers_;
};

}  // namespace vemora::server
