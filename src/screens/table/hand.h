#pragma once

#include <functional>
#include <vector>

#include "screens/table/card.h"

namespace vemora::table {

class Seat;
class Table;

/// No list of cards is drawn beyond this length, whatever the server sends.
inline constexpr std::size_t deckSize = 52;
/// No hand of the shedding games holds more, so no play shows more.
inline constexpr std::size_t mostInHand = 13;

/// The top of the player's own cards at rest: the fan stands on her avatar and hides none of it.
double restingTopOn(const ScreenArea& screen);

/// The table's `cardGroup`: the player's own cards, and those that lie on the table.
class Hand : public Group {
public:
    explicit Hand(Table& ingame);

    /// In fan order. An entry is empty once its card has been removed.
    std::vector<Weak<Card>> listCard;

    // Each layer is made when it is asked for and missing, so hold it only as a Weak.
    Group& cardInHandGroup();
    Group& cardInTableGroup();
    void clearHand();
    void clearTable();

    /// The cards that are there and not hidden.
    std::vector<Card*> cards() const;
    std::vector<Card*> selected() const;
    Cards selectedValues() const;
    /// Null unless it is among cards().
    Card* find(CardValue value) const;

    /// Replaces the hand: card by card from the table's centre, or at once after a reconnect, when the cards among
    /// `eaten` get their green border.
    void initCard(Cards card_array, const Cards& eaten = {});
    /// For a game that lays out its own hand: drops the old one, then calls `dealOne(0)` to `dealOne(count - 1)` in
    /// the course of a second. A new deal ends one that is under way.
    void deal(std::size_t count, std::function<void(std::size_t index)> dealOne);
    /// Forgets the hidden cards and slides the others into the fan.
    void orderCards();
    /// The left edge of a card in a fan of `count`; `index` counts from 0.
    double fanX(std::size_t index, std::size_t count) const;
    /// From one card of the fan to the next. A fan that would reach under a seat at the sides closes up.
    double fanStep(std::size_t count) const;
    double restingTop() const { return restingTopOn(screen()); }
    /// Where the cards of a hand at rest may lie: on the player's avatar, and under none of the seats at the sides.
    Box restingLane() const;

    /// Lays a player's remaining cards out beside the seat, and hides every seat's counter.
    void initCardLeft(Cards cards, const Seat& seat);
    /// Where a seat's shown cards may lie: beside it, clear of the play in the middle, the hand and the buttons.
    /// Unbounded for a seat that has no such room.
    Box roomForShownCards(const Seat& seat) const;

private:
    static void placeShownBlock(Group& block, const Seat& seat, const Box& room);
    void dropHand();
    Card& addCard(CardValue value, Vec2 at);
    void flyIn(Card& card) const;

    Table& ingame_;
    Weak<Group> inHand_;
    Weak<Group> inTable_;
    Handle cardTimer_;
};

}  // namespace vemora::table
