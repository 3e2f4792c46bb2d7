#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/signal.h"
#include "screens/table/seat/seat.h"

namespace vemora::table {

class Table;

inline constexpr int mostSeats = 9;

/// The centre of the player's own avatar, at the bottom of every table.
Vec2 ownPlace(const ScreenArea& screen);
/// The centre of the avatar at the top of a table for four.
Vec2 topPlace(const ScreenArea& screen);
/// From the middle to the inner edge of the avatars at the sides of a table for four.
double sideInnerReach(const ScreenArea& screen);

/// The seat layer: the places round the table, turned so that the player sits at the bottom.
class Seats : public Group {
public:
    /// Which server seat each place shows is settled here, for the whole visit.
    Seats(Table& ingame, const std::vector<net::RoomUserRecord>& users);

    /// Never empty and never changed; the player's own seat comes first.
    std::vector<Seat*> listUser;

    Seat& mine() const { return *listUser.front(); }
    /// Null when that user has no seat.
    Seat* of(net::UserId userId) const;
    std::vector<Seat*> occupied() const;
    /// What a panel over the table leaves showing of each occupied seat.
    std::vector<Box> readableParts() const;
    /// All but the player's own, empty ones too.
    std::vector<Seat*> others() const { return {listUser.begin() + 1, listUser.end()}; }

    /// The records that name a seated user, each with that seat, in list order. No more than a table can hold.
    std::vector<std::pair<Seat*, const net::MatchResultUser*>> seated(
        const std::vector<net::MatchResultUser>& records) const;

    /// `users` is the room's complete list: a seat without a record becomes empty.
    void updateUser(const std::vector<net::RoomUserRecord>& users);
    void vacate(Seat& seat);

    /// Starts the countdown of this user and stops everybody else's.
    void giveTurn(net::UserId userId, int elapsedSeconds = 0);

    /// A seat has put up a banner or an amount of a result.
    Signal<> resultShown;
    /// The player's own seat has been left or taken from her.
    Signal<> ownSeatVacated;
    /// A panel that lies over the table while it is open, which the speech bubbles keep out of.
    std::function<std::optional<Box>()> openPanel;

private:
    void initUser(const std::vector<Vec2>& places, const std::vector<net::RoomUserRecord>& users);
    void fill(Seat& seat, const net::RoomUserRecord& record);
    Node& placeholderOf(const Seat& seat) const { return *seatPlaceholders_[seat.pos - 1]; }

    Table& ingame_;
    std::vector<Node*> seatPlaceholders_;
};

}  // namespace vemora::table
