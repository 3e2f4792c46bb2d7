/*
 * Defines the listeners for the answers about games and lobbies, and the mapping between their
 * records and Value. Each listener names a request code and then the parts of the answer in the
 * order of the types its header declaration gives.
 */
#include "net/zones.h"

#include "net/catalogue.h"

namespace vemora::net {

using namespace catalogue;

// constinit has these ready before any dynamic initialisation runs, so start-up code elsewhere can
// refer to them in any order.
constinit decltype(onListGameDone) onListGameDone = on(RequestCode::LIST_GAMES, result, field("games"));
constinit decltype(onListLobbiesDone) onListLobbiesDone = on(RequestCode::LIST_LOBBIES, result, field("lobbies"));
constinit decltype(onSubGameDone) onSubGameDone = on(RequestCode::SUBSCRIBE_GAME, result);
constinit decltype(onUnsubGameDone) onUnsubGameDone = on(RequestCode::UNSUBSCRIBE_GAME, result);
constinit decltype(onJoinLobbyDone) onJoinLobbyDone = on(RequestCode::JOIN_LOBBY, result);
constinit decltype(onLeaveLobbyDone) onLeaveLobbyDone = on(RequestCode::LEAVE_LOBBY, result);
// Both stake lists have the same type, so the compiler would not notice them swapped.
constinit decltype(onSubscribeLobbyDone) onSubscribeLobbyDone =
    on(RequestCode::SUBSCRIBE_LOBBY, result, field("listBet"), fieldBeside("listBet", "listBetAvailable"));

void GameCategoryRecord::read(const Reader& in) {
    in("id", id);
    in("name", name);
    in("status", status);
}

void ZoneRecord::read(const Reader& in) {
    in("id", id);
    in("name", name);
    in("gameId", gameId);
    in("status", status);
    in("releaseDate", releaseDate);
    hot = in.isMarked("hot");
    in("level", level);
    in("win", win);
}

void StakeLists::read(const Reader& in) {
    in("gold", gold);
    in("koin", koin);
}

Value GameCategoryRecord::toValue() const {
    return Value::object({{"id", id}, {"name", name}, {"status", status}});
}

// Uses the same keys as read(), so a key renamed in one has to be renamed in the other.
Value ZoneRecord::toValue() const {
    return Value::object({{"id", id},
                          {"name", name},
                          {"gameId", gameId},
                          {"status", status},
                          {"releaseDate", releaseDate},
                          {"hot", hot},
                          {"level", level},
                          {"win", win}});
}

}  // namespace vemora::net
