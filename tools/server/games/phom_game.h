#pragma once

#include "server/games/card_game.h"
#include "server/games/phom_melds.h"

namespace vemora::server {

/// Phỏm: draw or take, then discard, until everybody has four discards; melds are laid before the fourth.
class PhomGame final : public CardGame {
public:
    using CardGame::CardGame;

private:
    enum Ending { denLang = 3, u = 4, uTron = 5, ordinary = 6, uKhan = 7 };

    /// What lies in front of one player.
    struct Place {
        Cards discards;
        Cards taken;
        rules::Melds melds;
        int laidAt = 0;  ///< The earlier to lay wins a tie.
    };

    void begin() override;
    ResultCode judgeMove(Seat& player, RoomAction action, const Value& request) override;
    void moveFor(Seat& player) override;
    Value stateOf(const Seat& player) const override;
    Value matchState() const override;

    void giveTurn(Seat& player, bool opens);
    ResultCode draw(Seat& player);
    ResultCode take(Seat& player);
    void shiftDiscards(Seat& robbed);
    void drawn(Seat& player);
    ResultCode lay(Seat& player, const rules::Melds& melds);
    ResultCode attach(Seat& player, Seat* owner, const Cards& meld, const Cards& cards);
    ResultCode discard(Seat& player, const Cards& cards);

    // phom_moves.cpp: the turn of a computer player, or of somebody whose time ran out.
    bool wantsToTake(Seat& player);
    bool attachOne(Seat& player);
    CardValue chooseDiscard(Seat& player);

    // phom_endings.cpp
    bool endsAtTheDeal();
    void winByU(Seat& winner, Ending ending);
    void settleByPoints();
    void end(Ending ending);

    Place& placeOf(const Seat& player) { return places_[player.seatOrder]; }
    const Place& placeOf(const Seat& player) const { return places_[player.seatOrder]; }
    bool isOnLastTurn(const Seat& player) const;
    /// The best melds of the hand with `gone` left out; nothing if that would strand a taken card.
    std::optional<MeldPlan> planWithout(const Seat& player, CardSpan gone = {}) const;

    std::vector<Place> places_;
    Cards stock_;
    Seat* roundOpener_ = nullptr;   ///< The first of those who have the most discards.
    Seat* keyCardTaker_ = nullptr;  ///< The last to take a card from a player about to lay.
    bool hasDrawn_ = false;
    int layings_ = 0;
};

}  // namespace vemora::server
