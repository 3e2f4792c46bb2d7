#pragma once

#include <functional>
#include <map>
#include <optional>

#include "screens/shedding/phom/meld.h"
#include "screens/shedding/phom/rows.h"
#include "screens/table/table.h"

namespace vemora::shedding {

/// All that lies on a Phỏm table: the discards, the other players' taken cards and the melds. The cards and what is
/// known about them live and go together, so a new match or a resynchronisation simply makes a new board.
class Board : public Group {
public:
    using Seat = table::Seat;

    explicit Board(table::Table& ingame);

    /// Lays out what the seat's record says.
    void restore(const Seat& seat);

    /// The card flies from the player to the table, then `playedCards` is laid out as the seat's row.
    void discard(const Seat& seat, CardValue value, Cards playedCards, std::function<void()> onLanded);
    /// Replaces the seat's discard row. If it names a card that is not on the table, the room's state is asked for.
    void setPlayedCards(const Seat& seat, Cards playedCards);
    /// Another player's draw.
    void showDraw(const Seat& seat);

    /// Moves a discard to another player's taken cards.
    void take(const Seat& seat, CardValue value);
    /// Takes a discard off the table and tells where it lay.
    std::optional<Vec2> pickUp(CardValue value);

    /// Draws newly laid melds, which replace the seat's row of taken cards.
    void reOrderSuiteList(const Seat& seat, const std::vector<Cards>& melds);
    /// Adds `cards` to the meld of `owner` that holds `member`. They leave the hand even if there is no such meld.
    void attach(const Seat& attacher, const Cards& cards, const Seat* owner, std::optional<CardValue> member);
    /// In laying order.
    std::vector<Meld*> suiteGroup(const Seat& seat) const;

    /// What another player still held at the end.
    void initCardLeft(const Seat& seat, const Cards& remainCard);

    /// Of the cards that lie here.
    double cardScale() const { return cardScale_; }
    /// Where the chips of a settlement may gather: the free felt nearest the middle, clear of the hand and of every
    /// card here as it will lie once it has arrived. Each chip's middle is to lie inside it.
    Box heapArea(Size chip) const;

private:
    /// What the chips keep clear of: every card here, as it will lie, and every seat's avatar and result.
    std::vector<Box> takenOnFelt() const;
    /// What lies in front of one seat.
    struct Place {
        Cards playedCards;
        Cards eatenCards;
        std::vector<Weak<Meld>> suiteGroup;
        Weak<Group> cardsLeft;
    };

    table::Card& addCard(Group& layer, CardValue value, Vec2 at);
    /// Brings a card to where it stands from `origin`, where it has its full size and stands upright.
    void flyFrom(table::Card& card, Vec2 origin, double time = Tween{}.time);
    /// Sends a card to its place, at the size of the line's cards. A place that it is still on its way to no longer
    /// counts, since a line that changes meanwhile moves it on.
    void moveTo(table::Card& card, Vec2 to, const Line& line, double time);
    table::Card& addLooseCard(CardValue value, Vec2 at);
    table::Card* find(CardValue value) const;
    /// Where the card comes from. The player's own leaves the hand.
    Vec2 release(const Seat& seat, CardValue value);
    void forgetDiscard(CardValue value);
    bool isTaken(const Seat& seat, CardValue value);

    /// The lengths of the seat's rows as they stand, and the size of its cards.
    Line lineOf(const Seat& seat) const;
    /// The same, at the size of the cards that lie here.
    Line unfittedLineOf(const Seat& seat) const;
    /// Where the rows share a line, a row that grows moves those after it: every card of the seat slides to its place.
    void relayout(const Seat& seat);
    void relayoutOne(const Seat& seat);
    /// The seat across the table at the other side, if there is one.
    const Seat* opposite(const Seat& seat) const;
    /// The bottom of the cards that the player's own line keeps clear of: at a table for two, those that the other
    /// player still held at the end.
    double clearOfMine() const;
    Line countsOf(const Seat& seat) const;
    void reOrderPlayedCards(const Seat& seat);
    void reOrderEatenCards(const Seat& seat);
    void reOrderSuiteGroup(const Seat& seat);
    std::size_t meldCardCount(const Seat& seat) const;

    table::Table& ingame_;
    Group& eatenCardGroup_;
    Group& playedCardGroup_;
    std::map<CardValue, Weak<table::Card>> listCards_;  ///< The discards and the taken cards.
    struct Move {
        Handle tween;
        Vec2 to;
        double scale = 1;
        double tilt = 0;
    };
    std::map<const table::Card*, Move> moves_;  ///< What takes each card to its place.
    std::map<int, Place> places_;               ///< By the seat's position.
    const bool hasSides_;
    const double cardScale_;
};

}  // namespace vemora::shedding
