#include "server/rooms/host.h"

#include <algorithm>

#include "server/core/server.h"

namespace vemora::server {
namespace {

constexpr int fewestPlayers = 2;

bool isHuman(const Seat& seat) {
    return !seat.isAutomatic();
}

}  // namespace

Host::Host(Server& server, int id, const Zone& zone, Money bet, ChipType currency, const GameMaker& makeGame,
           BotFinder findBot)
    : room(server, id, zone, bet, currency), findBot_(std::move(findBot)) {
    room.onOpen_ = [this] { beginIntermission(); };
    room.game_ = makeGame(room);
}

Seat& Host::open(Account& founder, Company company) {
    room.ownerId_ = founder.id;
    Seat& first = addSeat(founder);
    for (int wanted = std::min(company.bots, room.zone.seats - 1); wanted > 0; --wanted) {
        if (Account* bot = findBot_(room)) addSeat(*bot);
    }
    if (company.botOwns) room.ownerId_ = room.playerAfter(first)->id();

    for (Seat* seat : room.seats()) {
        seat->isReady = room.isEndless() || room.isOwner(*seat) || seat->account.isBot;
        if (seat->account.isBot && !room.isEndless() && !room.isOwner(*seat)) room.game_->prepareBot(*seat);
    }
    if (room.isEndless()) room.beginMatch();
    return first;
}

bool Host::canAdmit(const Account& account) {
    if (!findSeat(isHuman) || room.seatOf(account.id)) return false;
    return std::ssize(room.seats_) < room.zone.seats || (!isInMatch() && findSeat(&Seat::isAutomatic));
}

Seat& Host::admit(Account& account) {
    if (std::ssize(room.seats_) == room.zone.seats) {
        Seat* guest = findSeat([this](const Seat& seat) { return seat.isAutomatic() && !room.isOwner(seat); });
        remove(guest ? *guest : room.owner(), NotifyCode::LEAVE_ROOM);
    }
    Seat& newcomer = addSeat(account);
    announceArrival(newcomer);
    return newcomer;
}

Value Host::welcome(const Seat& newcomer) const {
    Value answer = Value::object({{"users", room.users(newcomer).dump()}, {"room", room.record()}});
    room.game_->describeJoin(newcomer, answer);
    return answer;
}

Answer Host::act(Seat& seat, const Value& payload) {
    const auto action = static_cast<RoomAction>(std::clamp<std::int64_t>(numberOf(payload, "type"), 0, 255));
    if (action == RoomAction::GET_PLAYERS_IN_ROOM) return Value::object({{"users", room.users(seat)}});
    if (!room.isEndless()) {
        if (action == RoomAction::SET_READY) return setReady(seat, true);
        if (action == RoomAction::SET_UNREADY) return setReady(seat, false);
        if (action == RoomAction::START_MATCH) return start(seat);
        if (action == RoomAction::KICK_USER) return kick(seat, numberOf(payload, "userId"));
    }
    return room.game_->move(seat, action, payload);
}

ResultCode Host::setReady(Seat& seat, bool ready) {
    if (isInMatch()) return ResultCode::ROOM_STARTED;
    if (!ready && room.isOwner(seat)) return ResultCode::BAD_REQUEST;
    if (ready) {
        const ResultCode verdict = canAfford(seat) ? room.game_->checkReady(seat) : ResultCode::INVALID_CHIP;
        if (verdict != ResultCode::SUCCESS) return verdict;
        if (isHuman(seat)) beginIntermission();
    }
    seat.isReady = ready;
    room.announce(ready ? NotifyCode::SET_READY : NotifyCode::SET_UNREADY, seat);
    return ResultCode::SUCCESS;
}

ResultCode Host::start(const Seat& asker) {
    if (isInMatch()) return ResultCode::ROOM_STARTED;
    if (!room.isOwner(asker)) return ResultCode::NOT_ROOM_OWNER;
    if (!canAfford(asker)) return ResultCode::INVALID_CHIP;
    tidy();  // Nobody has to wait for a computer.
    if (!isEverybodyReady()) return ResultCode::BAD_REQUEST;
    room.beginMatch();
    return ResultCode::SUCCESS;
}

ResultCode Host::kick(const Seat& asker, UserId targetId) {
    if (isInMatch()) return ResultCode::ROOM_STARTED;
    if (!room.isOwner(asker)) return ResultCode::NOT_ROOM_OWNER;
    Seat* target = room.seatOf(targetId);
    if (!target || target == &asker) return ResultCode::NOT_IN_THE_ROOM;
    room.send(*target, NotifyCode::KICK_USER, Value::object({{"userId", targetId}}));
    remove(*target, NotifyCode::KICK_USER);
    return ResultCode::SUCCESS;
}

ResultCode Host::changeOwner(const Seat& asker, UserId heirId) {
    if (room.isStarted()) return ResultCode::ROOM_STARTED;
    if (!room.isOwner(asker)) return ResultCode::NOT_ROOM_OWNER;
    Seat* heir = room.seatOf(heirId);
    if (!heir) return ResultCode::NOT_IN_THE_ROOM;
    room.passOwner(*heir);
    return ResultCode::SUCCESS;
}

ResultCode Host::leave(Seat& seat) {
    if (seat.isPlayer && (isInMatch() || room.game_->holdsLeaver(seat))) {
        seat.askedToLeave = true;
        return ResultCode::ROOM_STARTED;
    }
    depart(seat);
    return ResultCode::SUCCESS;
}

void Host::abandon(Seat& seat) {
    if (isInMatch() && seat.isPlayer) {
        seat.askedToLeave = seat.hasLeft = true;
    } else {
        depart(seat);
    }
}

void Host::depart(Seat& seat) {
    remove(seat, seat.isPlayer ? NotifyCode::LEAVE_ROOM : NotifyCode::USER_UNSUBSCRIBE_ROOM);
    beginIntermission();
}

bool Host::isDeserted() {
    return !isInMatch() && !findSeat(isHuman);
}

Seat& Host::addSeat(Account& account) {
    int order = 0;
    while (room.seats_.contains(order)) ++order;
    const Seat taken{.account = account, .seatOrder = order, .isReady = room.isEndless(), .isPlayer = !isInMatch()};
    Seat& seat = room.seats_.emplace(order, taken).first->second;
    room.game_->seated(seat);
    return seat;
}

void Host::remove(Seat& seat, Code announcement) {
    const UserId id = seat.id();
    const int order = seat.seatOrder;
    room.game_->leaving(seat);
    room.stopWaiting(seat);
    room.seats_.erase(order);
    room.broadcast(announcement, Value::object({{"userId", id}}));

    if (id == room.ownerId_ && !room.seats_.empty()) {
        Seat* human = findSeat(isHuman);
        room.passOwner(human ? *human : *room.seats().front());
    }
}

void Host::announceArrival(const Seat& newcomer) {
    const NotifyCode code = newcomer.isPlayer ? NotifyCode::JOIN_ROOM : NotifyCode::USER_SUBSCRIBE_ROOM;
    for (const Seat* seat : room.seats()) {
        if (seat != &newcomer && isHuman(*seat))
            room.send(*seat, code, Value::object({{"users", room.users(*seat).dump()}}));
    }
}

Seat* Host::findSeat(const std::function<bool(const Seat&)>& matches) {
    for (Seat* seat : room.seats()) {
        if (matches(*seat)) return seat;
    }
    return nullptr;
}

bool Host::canAfford(const Seat& seat) const {
    return room.balanceOf(seat) >= room.bet * room.zone.stakesToSit;
}

bool Host::isEverybodyReady() {
    return std::ssize(room.seats_) >= fewestPlayers && std::ranges::all_of(room.seats(), &Seat::isReady);
}

void Host::beginIntermission() {
    intermission_ = room.server.timers.after(intermission, [this] {
        if (room.isStarted() || isDeserted()) return;
        tidy();
        if (room.owner().account.isBot && isEverybodyReady()) room.beginMatch();
    });
}

void Host::tidy() {
    const auto mustGo = [this](const Seat& seat) { return seat.hasLeft || (seat.account.isBot && !canAfford(seat)); };
    while (Seat* leaver = findSeat(mustGo)) {
        remove(*leaver, NotifyCode::LEAVE_ROOM);
        if (Account* bot = findBot_(room)) announceArrival(addSeat(*bot));
    }
    for (Seat* seat : room.seats()) {
        if (!seat->account.isBot || seat->isReady) continue;
        room.game_->prepareBot(*seat);
        setReady(*seat, true);
    }
}

}  // namespace vemora::server
