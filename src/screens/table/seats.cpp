/*
 * Lays out the places round a table and ties each to a server seat order once, counting on from
 * the player's own so that she sits at position 1. Later room lists only fill or empty those
 * seats: updateUser() looks up each seat's order and passes the seat to fill() or vacate(), which
 * also switch its invitation picture. Positions count from 1, so places and placeholders are
 * indexed by position less one. The constructor makes the placeholders, then the seats, then
 * applies the first list, which needs both.
 */
#include "screens/table/seats.h"

#include <algorithm>

#include "kit/avatar.h"
#include "screens/table/start_buttons.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr double sideOffset = 30;

/// The centres of positions 1 and up.
std::vector<Vec2> placesOf(SeatLayout layout, const ScreenArea& screen) {
    const auto [width, height] = Felt::tableSize(screen);
    const Vec2 mine = ownPlace(screen);
    const double right = CX + width / 2 + sideOffset;
    const double left = CX - width / 2 - sideOffset;
    const double top = topPlace(screen).y;

    // Positions 2 to 4 go right, top and left before the others fill the gaps, so neighbouring
    // seat orders need not sit side by side: position 5 lies at the bottom right, between 1 and 2.
    if (layout == SeatLayout::nine) {
        const double lower = CY + height / 4;
        const double upper = CY - height / 4 - 10;
        const double bottom = screen.MAXY - 150;
        return {mine,
                {right, lower},
                {CX + width / 6, top},
                {left, lower},
                {CX + width / 3, bottom},
                {right, upper},
                {CX - width / 6, top},
                {left, upper},
                {CX - width / 3, bottom}};
    }
    if (layout == SeatLayout::casino) {
        constexpr double middle = CY + 20;
        constexpr double pitch = 218;
        return {mine,
                {right, middle},
                {CX + width / 4, top},
                {left, middle},
                {right, middle + pitch},
                {right, middle - pitch},
                {CX - width / 4, top},
                {left, middle - pitch},
                {left, middle + pitch}};
    }
    return {mine, {right, CY}, {CX, top}, {left, CY}};
}

// Matters for places that get no seat, since updateUser() sets the others straight after. On a
// solo table 2 and 4 stay hidden; at a casino table so do the places beyond the room's capacity.
bool isShownEmpty(SeatLayout layout, std::size_t pos) {
    if (layout == SeatLayout::casino) return pos == 1;
    return layout != SeatLayout::solo || pos == 1 || pos == 3;
}

// Searches from the back, so the latest of several matches wins. The pointer leads into `users`
// and lasts no longer than that list.
const net::RoomUserRecord* lastWhere(const std::vector<net::RoomUserRecord>& users, const auto& matches) {
    const auto found = std::find_if(users.rbegin(), users.rend(), matches);
    return found == users.rend() ? nullptr : &*found;
}

}  // namespace

Vec2 ownPlace(const ScreenArea& screen) {
    return {CX, screen.MAXY - 80};
}

Vec2 topPlace(const ScreenArea& screen) {
    return {CX, screen.MINY + 89};
}

// A felt 1000 wide with avatars of 120 would give 500 + 30 - 60 = 470.
double sideInnerReach(const ScreenArea& screen) {
    return Felt::tableSize(screen).width / 2 + sideOffset - Avatar::standardSize / 2;
}

Seats::Seats(Table& ingame, const std::vector<net::RoomUserRecord>& users) : Group(ingame.engine()), ingame_(ingame) {
    const std::vector<Vec2> places = placesOf(ingame.kind.layout, screen());
    for (const Vec2 place : places) {
        auto& placeholder =
            add<Image>({.picture = ingame.app.assets.frame("button", "user_invite"), .size = {138, 138}, .at = place});
        seatPlaceholders_.push_back(&placeholder);
        placeholder.isVisible = isShownEmpty(ingame.kind.layout, seatPlaceholders_.size());
    }
    initUser(places, users);
    updateUser(users);
}

void Seats::initUser(const std::vector<Vec2>& places, const std::vector<net::RoomUserRecord>& users) {
    // The buttons stand below the bottom row of a table for nine, and the level badges there keep off them.
    const auto badgeFloorAt = [this](int pos) -> std::optional<double> {
        if (ingame_.kind.layout != SeatLayout::nine || (pos != 5 && pos != 9)) return std::nullopt;
        constexpr double gap = 6;
        // The top edge of the button row, less the gap: buttons 60 high would put the floor at
        // MAXY - 71.
        return actionButtonPlace(screen(), 0).y - kavo_button::standardSize.height / 2 - gap;
    };
    const bool isSolo = ingame_.kind.layout == SeatLayout::solo;
    const int capacity = ingame_.tableDetails.max_player;
    // A capacity above mostSeats leaves only the player's own seat; one below 1 is raised to 1,
    // which keeps mine() valid. A table for four with a capacity of 6 gets 4 seats.
    const int count = capacity > mostSeats ? 1 : std::clamp(capacity, 1, isSolo ? 2 : static_cast<int>(places.size()));
    const auto* own = lastWhere(users, [&](const auto& user) { return user.id == ingame_.app.player.userId; });

    int seatOrder = own ? own->seatOrder : 0;
    for (int index = 1; index <= count; ++index) {
        // The second solo player sits opposite, at the top, so `pos` can differ from the place in
        // listUser.
        const int pos = isSolo && index == 2 ? 3 : index;
        listUser.push_back(&add<Seat>(ingame_.app, ingame_.localGroup,
                                      Seat::Options{.pos = pos,
                                                    .seatOrder = seatOrder,
                                                    .at = places[pos - 1],
                                                    .hasSideLabels = ingame_.is(GameKey::XOCDIA),
                                                    .isCrowded = ingame_.kind.layout == SeatLayout::nine,
                                                    .chipLayer = &ingame_.chipLayer,
                                                    .badgeFloor = badgeFloorAt(pos)}));
        // Wraps at the room's capacity, not at `count`. With a capacity of 4 and her own order 2,
        // positions 1 to 4 show orders 2, 3, 0 and 1.
        seatOrder = seatOrder >= std::max(capacity, 1) - 1 ? 0 : seatOrder + 1;
    }
    for (Seat* seat : listUser) {
        seat->resultShown = [this] { resultShown.emit(); };
        std::ranges::copy_if(listUser, std::back_inserter(seat->neighbours),
                             [seat](Seat* other) { return other != seat; });
        // Worked out at each call, so it follows who is seated by then, and openPanel may be set
        // after construction.
        seat->speechClearOf = [this, seat] {
            std::vector<Box> clear;
            for (const Seat* other : seat->neighbours) {
                if (!other->userID) continue;
                const std::vector<Box> parts = other->readableParts();
                clear.insert(clear.end(), parts.begin(), parts.end());
            }
            if (const std::optional<Box> panel = openPanel ? openPanel() : std::nullopt) clear.push_back(*panel);
            return clear;
        };
    }
}

Seat* Seats::of(net::UserId userId) const {
    const auto found = std::ranges::find_if(listUser, [&](const Seat* seat) { return seat->userID == userId; });
    return found == listUser.end() ? nullptr : *found;
}

std::vector<Seat*> Seats::occupied() const {
    std::vector<Seat*> seats = listUser;
    std::erase_if(seats, [](const Seat* seat) { return !seat->userID; });
    return seats;
}

std::vector<Box> Seats::readableParts() const {
    std::vector<Box> parts;
    for (const Seat* seat : occupied()) std::ranges::copy(seat->readableParts(), std::back_inserter(parts));
    return parts;
}

std::vector<std::pair<Seat*, const net::MatchResultUser*>> Seats::seated(
    const std::vector<net::MatchResultUser>& records) const {
    std::vector<std::pair<Seat*, const net::MatchResultUser*>> found;
    for (const net::MatchResultUser& record : records) {
        // The pointers lead into `records`, which must outlive the result. The size test keeps the
        // limit even if a user is listed twice.
        if (Seat* seat = of(record.id); seat && std::ssize(found) < mostSeats) found.emplace_back(seat, &record);
    }
    return found;
}

void Seats::updateUser(const std::vector<net::RoomUserRecord>& users) {
    for (Seat* seat : listUser) {
        const auto* record = lastWhere(users, [&](const auto& user) { return user.seatOrder == seat->seatOrder; });
        record ? fill(*seat, *record) : vacate(*seat);
    }
}

void Seats::fill(Seat& seat, const net::RoomUserRecord& record) {
    // Compared before updateUser() takes in the record, while the seat still holds the previous
    // occupant's id.
    const bool isNewcomer = seat.userID != record.id;
    seat.updateUser(record, ingame_.tableDetails, ingame_.chipType);
    // Only a change of occupant puts up the stake from the room list; a repeated list does not. An
    // absent user_bet fails the comparison too.
    if (isNewcomer && ingame_.is(GameKey::BACAY) && record.properties && record.properties->user_bet > 0) {
        seat.betGroup().show(*record.properties->user_bet);
    }
    if (!ingame_.kind.isDice()) seat.setOwner(record.owner);
    seat.showCardLeft(ingame_.kind.countsCards && !seat.isMine() && record.isPlayer);
    // In Ba cây the owner is the banker, who places no stake.
    if (ingame_.kind.layout == SeatLayout::nine)
        seat.betGroup().isVisible = !(ingame_.is(GameKey::BACAY) && record.owner);
    placeholderOf(seat).isVisible = false;
}

void Seats::vacate(Seat& seat) {
    // Read before the seat is emptied, while it still holds her id. A seat that is already empty
    // gives false, so repeated lists announce the loss once.
    const bool wasHers = seat.isMine() && seat.userID == ingame_.app.player.userId;
    seat.vacate();
    placeholderOf(seat).isVisible = true;
    if (wasHers) ownSeatVacated.emit();
}

void Seats::giveTurn(net::UserId userId, int elapsedSeconds) {
    for (Seat* seat : listUser) seat->userID == userId ? seat->setUpRRT(elapsedSeconds) : seat->stopRRT();
}

}  // namespace vemora::table
