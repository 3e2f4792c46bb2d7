#pragma once

#include <map>
#include <optional>
#include <string>

#include "server/machines/spins.h"

namespace vemora::server {

/// One stake of a mini-game, with a jackpot of its own.
struct MiniRoom {
    ChipType currency = ChipType::gold;
    Money bet = 0;
    Money lowestJackpot = 0;

    bool operator==(const MiniRoom&) const = default;
};

/// What mini poker and the lucky wheel share: subscriptions, jackpots and histories. Results are told in the answer
/// alone, never by UPDATE_MONEY.
class MiniRooms : public Module {
protected:
    MiniRooms(Server& server, RequestCode code, std::string name);

    /// The room that a subscription or a spin names.
    virtual std::optional<MiniRoom> roomOf(const Request& request) const = 0;
    /// Plays a spin whose stake has been paid, and returns the answer.
    virtual Value play(Account& player, const MiniRoom& room) = 0;

    /// Once for each spin: feeds the jackpot, or gives it away and starts it again. Returns what it pays.
    Money moveJackpot(const Account& player, const MiniRoom& room, bool isWon);

    SpinLog log_;

private:
    Answer subscribe(const Request& request);
    Answer spin(const Request& request);
    std::string shelfOf(const MiniRoom& room) const;
    Money jackpot(const MiniRoom& room) const;

    std::string name_;
    std::map<UserId, MiniRoom> subscribers_;
};

}  // namespace vemora::server
