/*
 * Answers requests for games, zones and stakes, passes on the global chat, and remembers where
 * each player is. The shared state is zones_, from account id to a zone: join and enter write it,
 * leave and logout erase from it, and zoneOf and notifyZone read it. Some requests get a fixed
 * answer that never looks at the request.
 */
#include "server/lobby/lobby.h"

#include "base/utf8.h"
#include "server/core/server.h"

namespace vemora::server {
namespace {

constexpr int statusOpen = 1;
constexpr int everyGame = -1;
constexpr std::size_t longestChatLine = 400;

Answer listGames(const Request&) {
    constexpr std::pair<Category, const char*> categories[] = {
        {Category::Card, "Card"}, {Category::Casino, "Casino"}, {Category::Slot, "Slot"}};
    Value games = Value::array();
    for (const auto& [id, name] : categories)
        games.push(Value::object({{"id", id}, {"name", name}, {"status", statusOpen}}));
    return Value::object({{"games", games}});
}

Answer listZones(const Request& request) {
    // A gameId that is missing or not an integer becomes -1, which lets every zone through.
    const auto gameId = request["gameId"].toInteger().value_or(everyGame);
    Value list = Value::array();
    for (const Zone& zone : zones()) {
        if (gameId != everyGame && gameId != Code(zone.category).value) continue;
        list.push(Value::object({
            {"id", zone.id},
            {"name", zone.name},
            {"gameId", zone.category},
            {"status", statusOpen},
            {"hot", zone.hot ? Value(true) : Value()},  // The client takes any value but false for hot.
        }));
    }
    // The list travels as JSON text inside the answer, unlike the array that listGames nests
    // directly.
    return Value::object({{"lobbies", list.dump()}});
}

/// The zone's stakes in both currencies, as JSON text; with a player, only those that the player can afford.
std::string stakeLists(const Zone& zone, const Account* player) {
    const auto stakes = [&](ChipType currency) {
        std::vector<Money> list = stakesOf(zone, currency);
        // Drops a stake if the balance is below stake * stakesToSit. Where 20 stakes are needed, a
        // stake of 100 stays in the list from a balance of 2000 upwards. A null player skips the
        // test, so the full list remains.
        std::erase_if(list,
                      [&](Money stake) { return player && player->balance(currency) < stake * zone.stakesToSit; });
        return list;
    };
    return Value::object({{"gold", stakes(ChipType::gold)}, {"koin", stakes(ChipType::koin)}}).dump();
}

// The payload is built once, when the handler is registered, and the closure owns it; a request
// gets a copy.
Router::Handler always(Value payload) {
    return [payload = std::move(payload)](const Request&) { return payload; };
}

}  // namespace

Lobby::Lobby(Server& server) : Module(server) {
    using enum RequestCode;
    on(LIST_GAMES, listGames);
    on(LIST_LOBBIES, listZones);
    on(SUBSCRIBE_GAME, always(Value::object()));
    on(UNSUBSCRIBE_GAME, always(Value::object()));
    on(JOIN_LOBBY, &Lobby::join);
    on(SUBSCRIBE_LOBBY, &Lobby::subscribe);
    on(LEAVE_LOBBY, &Lobby::leave);
    on(GLOBAL_CHAT, &Lobby::chat);
    on(PROMOTION_CONFIGURE, always(Value::object({{"status", 0}, {"data", Value::object()}})));
    on(GET_USER_MESSAGE_COUNT, always(Value::object({{"countMsg", 0}, {"countAchi", 0}, {"countTask", 0}})));

    // Without this a player who logged out would keep the entry, so zoneOf would still name a zone
    // and notifyZone would go on addressing them.
    scope_ += server.sessions.loggedOut.connect([this](Account& account) { zones_.erase(account.id); });
}

const Zone* Lobby::zoneOf(const Account& account) const {
    const auto found = zones_.find(account.id);
    return found == zones_.end() ? nullptr : found->second;
}

void Lobby::notifyZone(const Zone& zone, Code code, const Value& payload) {
    for (const auto& [id, entered] : zones_) {
        // Zones are compared by address, so `zone` must be the object from the zone table; an
        // equal copy would reach nobody. The account is dereferenced unchecked, so it has to exist
        // as long as its entry here.
        if (entered == &zone) server_.notify(*server_.accounts.find(id), code, payload);
    }
}

Answer Lobby::join(const Request& request) {
    const Zone* zone = findZone(request.number("lobbyId"));
    if (!zone) return ResultCode::BAD_REQUEST;
    // Replaces the entry for any earlier zone, so a player is in one zone at a time.
    enter(request.account, *zone);
    return {};
}

Answer Lobby::subscribe(const Request& request) {
    // Joining comes first: it rejects an unknown zone, and its success is what makes the zoneOf
    // below non-null.
    if (const Answer joined = join(request); !joined.succeeded()) return joined;
    const Zone& zone = *zoneOf(request.account);
    return Value::object(
        {{"listBet", stakeLists(zone, nullptr)}, {"listBetAvailable", stakeLists(zone, &request.account)}});
}

Answer Lobby::leave(const Request& request) {
    // Erasing a missing entry does nothing, so leaving succeeds for a player who is in no zone.
    zones_.erase(request.account.id);
    return {};
}

Answer Lobby::chat(const Request& request) {
    const std::string line = chatLineOf(request);
    if (line.empty()) return ResultCode::BAD_REQUEST;
    const Value user = Value::object({{"id", request.account.id}, {"displayName", request.account.displayName}});
    // Goes through the sessions and not through notifyZone, so the sender's zone does not limit
    // who reads it.
    server_.sessions.notifyAll(NotifyCode::GLOBAL_CHAT, Value::object({{"user", user}, {"message", line}}));
    return {};
}

std::string chatLineOf(const Request& request) {
    return std::string(utf8::prefix(request.text("message"), longestChatLine));
}

}  // namespace vemora::server
