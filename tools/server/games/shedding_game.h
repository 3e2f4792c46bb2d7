#pragma once

#include "server/games/card_game.h"
#include "server/games/shedding_rules.h"

namespace vemora::server {

/// The rounds of Tiến lên and Sâm: beat the table or pass, and who has passed waits for the next round.
class SheddingGame : public CardGame {
protected:
    /// The play on the table.
    struct Lead {
        Seat* player;
        Play play;
    };

    SheddingGame(Room& room, Shedding rules) : CardGame(room), rules_(rules) {}

    /// Deals, and ends the match if a hand wins at once; otherwise returns true.
    bool dealAndPlayOn(int cardsEach, int instantWinStakes);
    /// The last winner, or else the holder of the lowest card.
    Seat& opener();
    void openRound(Seat& player);

    /// Called after every play. Returns true when it has ended the match.
    virtual bool endsMatch(Seat& player, const Play& play, const std::optional<Lead>& beaten) = 0;
    /// The members by which a notification names a player.
    virtual Value naming(const Seat& player) const;

    /// `winner` first, the others by the cards they still hold.
    void rankAfter(const Seat& winner);

    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override;
    void moveFor(Seat& player) override;
    Value stateOf(const Seat& player) const override;
    Value matchState() const override;

private:
    void winAtOnce(Seat& winner, int stakes);
    void put(Seat& player, const Play& play);
    void pass(Seat& player);
    void passTurnOn(Seat& from);
    void giveTurn(Seat& player);
    void chargeForBomb(Seat& bomber, const Lead& beaten);

    Shedding rules_;
    std::optional<Lead> lead_;
    UserId lastToPass_ = 0;
};

}  // namespace vemora::server
