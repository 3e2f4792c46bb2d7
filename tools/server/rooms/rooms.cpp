/*
 * Finds rooms for players and routes their requests to the host of the room they sit in. join
 * gives up the current seat, then takes a place in a room with the same zone, stake and currency,
 * or opens a new room. The other requests go through onSeated, which looks up host and seat afresh
 * each time. A seat whose session has ended is skipped in that lookup, so its account can sit
 * elsewhere while the old match is played out. A timer sweeps out deserted rooms.
 */
#include "server/rooms/rooms.h"

#include <algorithm>

#include "server/core/server.h"
#include "server/lobby/lobby.h"
#include "server/rooms/bots.h"

namespace vemora::server {
namespace {

constexpr Millis sweepPeriod = 1000;
/// A computer opponent brings at least this many stakes.
constexpr Money botStakes = 500;

Answer leave(Host& host, Seat& seat, const Request&) {
    return host.leave(seat);
}

Answer chat(Host& host, Seat& seat, const Request& request) {
    const std::string line = chatLineOf(request);
    if (line.empty()) return ResultCode::BAD_REQUEST;
    Value said = Value::object({{"userName", seat.account.displayName}, {"message", line}});
    const bool isPlain = request.code == RequestCode::CHAT;
    // Only NEW_CHAT carries these two fields; the sender's id is added to both kinds by announce.
    if (!isPlain) said.set("type", request.number("type")).set("pack", request.text("pack"));
    host.room.announce(isPlain ? NotifyCode::CHAT_NOTIFICATION : NotifyCode::NEW_CHAT_NOTIFICATION, seat, said);
    return {};
}

}  // namespace

Rooms::Rooms(Server& server) : Module(server) {
    ensureBots(server.accounts);

    // A player is in one room at most, so the `roomId` of a request is never needed.
    using enum RequestCode;
    using enum ResultCode;
    on(JOIN_ROOM, &Rooms::join);
    onSeated(LEAVE_ROOM, BAD_REQUEST, leave);
    // Unsubscribing without a seat counts as done, whereas LEAVE_ROOM without one is a bad
    // request.
    onSeated(UNSUBSCRIBE_ROOM, SUCCESS, leave);
    onSeated(CHAT, NOT_IN_THE_ROOM, chat);
    onSeated(NEW_CHAT, NOT_IN_THE_ROOM, chat);
    onSeated(GET_ROOM_INFO, NOT_IN_THE_ROOM,
             [](Host& host, Seat& seat, const Request&) { return host.room.infoFor(seat); });
    onSeated(UPDATE_PEERS, NOT_IN_THE_ROOM,
             [](Host& host, Seat& seat, const Request& request) { return host.act(seat, request.payload); });
    onSeated(CHANGE_OWNER, NOT_IN_THE_ROOM, [](Host& host, Seat& seat, const Request& request) {
        return host.changeOwner(seat, request.number("userId"));
    });

    scope_ += server.sessions.loggedOut.connect([this](Account& account) { abandonSeat(account); });
    // Rooms are freed only here, never while one of their own calls runs.
    scope_ +=
        server.timers.every(sweepPeriod, [this] { hosts_.remove_if([](Host& host) { return host.isDeserted(); }); });
}

Room* Rooms::roomOf(const Account& account) {
    Host* host = hostOf(account);
    return host ? &host->room : nullptr;
}

std::vector<Room*> Rooms::matchesLeftBy(const Account& account) {
    std::vector<Room*> rooms;
    for (Host& host : hosts_) {
        const Seat* seat = host.room.seatOf(account.id);
        // There can be several of these for one account, since hostOf ignores such seats and lets
        // her join another room meanwhile.
        if (seat && seat->hasLeft && host.room.isStarted()) rooms.push_back(&host.room);
    }
    return rooms;
}

void Rooms::onSeated(RequestCode code, ResultCode otherwise, Action action) {
    on(code, [this, otherwise, action = std::move(action)](const Request& request) -> Answer {
        Host* host = hostOf(request.account);
        if (!host) return otherwise;
        // The seat can't be null here, because hostOf has just found it by the same id.
        return action(*host, *host->room.seatOf(request.account.id), request);
    });
}

Host* Rooms::hostOf(const Account& account) {
    for (Host& host : hosts_) {
        if (const Seat* seat = host.room.seatOf(account.id); seat && !seat->hasLeft) return &host;
    }
    return nullptr;
}

void Rooms::abandonSeat(const Account& account) {
    if (Host* host = hostOf(account)) host->abandon(*host->room.seatOf(account.id));
}

Answer Rooms::join(const Request& request) {
    Account& account = request.account;
    const Zone* zone = server_.module<Lobby>().zoneOf(account);
    const Money bet = request.number("bet");
    const ChipType currency = currencyOf(request.number("type"));
    // The stake must be exactly one of those the zone offers in this currency; nothing is rounded
    // to the nearest.
    if (!zone || std::ranges::count(stakesOf(*zone, currency), bet) == 0) return ResultCode::BAD_REQUEST;
    // The balance has to cover several stakes, not one: if `stakesToSit` were 5, a bet of 1000
    // would need 5000.
    if (account.balance(currency) < bet * zone->stakesToSit) return ResultCode::INVALID_CHIP;

    // Comes after every check, so a refused request leaves the player where she sits, and before
    // the search, so the old seat is given up before a new one is taken.
    abandonSeat(account);
    for (Host& host : hosts_) {
        // Zones are compared by address, so a copy of a zone would never match.
        const bool suits = &host.room.zone == zone && host.room.bet == bet && host.room.currency == currency;
        if (suits && host.canAdmit(account)) return host.welcome(host.admit(account));
    }
    Host& host = makeRoom(*zone, bet, currency);
    return host.welcome(host.open(account, company));
}

Host& Rooms::makeRoom(const Zone& zone, Money bet, ChipType currency) {
    const GameKey game = net::gameKeyOf(zone.name).value();
    // A game that nobody has registered gets the plain Game, so its rooms can still be opened.
    if (!games_.contains(game)) addGame<Game>(game);
    // A list keeps its elements in place when others come or go, which the Host references and
    // Room pointers handed out here rely on. Ids count up from 100, so the first room is 101.
    return hosts_.emplace_back(server_, ++lastRoomId_, zone, bet, currency, games_[game],
                               [this](Room& room) { return findBot(room); });
}

Account* Rooms::findBot(Room& room) {
    // At a bet of 1000 the bot is asked to hold 1000 * 500 = 500'000 in the room's currency.
    const auto pick = [&](auto isFree) { return pickBot(server_, room.currency, room.bet * botStakes, isFree); };
    Account* idle = pick([this](const Account& bot) { return !hostOf(bot); });
    // When every suitable bot is busy, one that sits in another room will do, but not one that
    // already has a seat here.
    return idle ? idle : pick([&](const Account& bot) { return !room.seatOf(bot.id); });
}

}  // namespace vemora::server
