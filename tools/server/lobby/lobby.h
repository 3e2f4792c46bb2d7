#pragma once

#include <map>

#include "server/core/module.h"
#include "server/lobby/zones.h"

namespace vemora::server {

/// The lists of games and zones, the zone that each player is in, its stakes, and the global chat.
/// It also answers PROMOTION_CONFIGURE and GET_USER_MESSAGE_COUNT with nothing to tell, for other modules to amend.
class Lobby : public Module {
public:
    explicit Lobby(Server& server);

    /// The zone that the player entered last and has not left.
    const Zone* zoneOf(const Account& account) const;
    /// As JOIN_LOBBY does.
    void enter(const Account& account, const Zone& zone) { zones_[account.id] = &zone; }
    /// Tells everybody in the zone, at its tables too.
    void notifyZone(const Zone& zone, Code code, const Value& payload);

private:
    Answer join(const Request& request);
    Answer subscribe(const Request& request);
    Answer leave(const Request& request);
    Answer chat(const Request& request);

    std::map<UserId, const Zone*> zones_;
};

/// The `message` of a chat request, cut to a length that a panel can show.
std::string chatLineOf(const Request& request);

}  // namespace vemora::server
