#pragma once

#include <list>
#include <vector>

#include "server/core/module.h"
#include "server/rooms/host.h"

namespace vemora::server {

using net::GameKey;

/// Finds each player a room for the stake asked, and passes the player's requests on to it.
class Rooms : public Module {
public:
    explicit Rooms(Server& server);

    /// The rooms of this game's zones get a `T(room, args...)` each.
    template <std::derived_from<Game> T, typename... Args>
    void addGame(GameKey game, Args... args) {
        games_[game] = [args...](Room& room) { return std::make_unique<T>(room, args...); };
    }

    /// The room that the player is in, or none. A seat that her ended session left does not count.
    Room* roomOf(const Account& account);
    /// The rooms whose match goes on with a seat that her ended session left, which the server plays out for her.
    std::vector<Room*> matchesLeftBy(const Account& account);

    /// For the rooms opened from now on.
    Host::Company company;

private:
    using Action = std::function<Answer(Host&, Seat&, const Request&)>;

    /// Handles a request of a seated player; anybody else gets `otherwise`.
    void onSeated(RequestCode code, ResultCode otherwise, Action action);
    Host* hostOf(const Account& account);
    void abandonSeat(const Account& account);

    Answer join(const Request& request);
    Host& makeRoom(const Zone& zone, Money bet, ChipType currency);
    Account* findBot(Room& room);

    std::map<GameKey, Host::GameMaker> games_;
    std::list<Host> hosts_;
    int lastRoomId_ = 100;
};

}  // namespace vemora::server
