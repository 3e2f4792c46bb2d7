#pragma once

#include "server/rooms/room.h"

namespace vemora::server {

/// Runs one room between its matches: who sits down and leaves, who is ready, and when play starts.
class Host {
public:
    using GameMaker = std::function<std::unique_ptr<Game>(Room&)>;
    /// Finds a computer opponent for the room, or none.
    using BotFinder = std::function<Account*(Room&)>;

    struct Company {
        int bots = 5;          ///< How many computer opponents join a lone player, as far as there are seats.
        bool botOwns = false;  ///< One of them owns the room, and starts when everybody is ready.
    };

    /// After this long the computer opponents are ready again, and one that owns the room starts the match.
    static constexpr Millis intermission = 3000;

    Host(Server& server, int id, const Zone& zone, Money bet, ChipType currency, const GameMaker& makeGame,
         BotFinder findBot);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Seats the first player, at seat 0, and the computer opponents.
    Seat& open(Account& founder, Company company);
    /// Whether a seat is free, or a computer opponent can give one up.
    bool canAdmit(const Account& account);
    Seat& admit(Account& account);
    /// The JOIN_ROOM answer.
    Value welcome(const Seat& newcomer) const;

    /// An UPDATE_PEERS request.
    Answer act(Seat& seat, const Value& payload);
    ResultCode changeOwner(const Seat& asker, UserId heirId);
    /// ROOM_STARTED for a player of a running card match, or of a dice round that holds stakes of the player.
    ResultCode leave(Seat& seat);
    /// Leaves at once if possible, or else when the match has been played out. A dice round gives the stakes back.
    void abandon(Seat& seat);

    /// Nobody is left for whom the room should go on.
    bool isDeserted();

    Room room;

private:
    ResultCode setReady(Seat& seat, bool ready);
    ResultCode start(const Seat& asker);
    ResultCode kick(const Seat& asker, UserId targetId);

    Seat& addSeat(Account& account);
    void remove(Seat& seat, Code announcement);
    void depart(Seat& seat);
    void announceArrival(const Seat& newcomer);
    Seat* findSeat(const std::function<bool(const Seat&)>& matches);
    bool canAfford(const Seat& seat) const;
    bool isInMatch() const { return room.isStarted() && !room.isEndless(); }
    bool isEverybodyReady();

    void beginIntermission();
    /// Replaces abandoned seats and broke computer opponents, and gets the computer opponents ready.
    void tidy();

    BotFinder findBot_;
    Subscription intermission_;
};

}  // namespace vemora::server
