#pragma once

#include <map>

#include "screens/comparing/hand_layout.h"
#include "screens/comparing/small_card.h"
#include "screens/table/card_plugin.h"

namespace vemora::comparing {

using net::ResultCode;
using net::RoomAction;
using net::UserId;
using table::Seat;

/// What Ba cây and Liêng share: the player's small hand, and the hands that are shown round the table.
class ThreeCardPlugin : public table::CardPlugin {
public:
    /// In the middle of the table, which is free when the match ends: the player's hand lies above the avatar.
    std::optional<Vec2> levelUpPlace() const override { return Vec2{CX, CY - 35}; }

protected:
    /// What a hand is worth, with the point as it is shown.
    using Rule = rules::HandValue (*)(Cards cards);

    ThreeCardPlugin(table::Table& table, Rule rule, SmallCard::Type faceType);

    /// Replaces the player's hand, card by card from the table's centre.
    void initCard(Cards cards);
    /// A card has set out; once it is the last, isDealt() is true.
    virtual void onCardDealt(SmallCard& card) = 0;
    virtual void onCardLanded(SmallCard&) {}

    /// The player's cards in the order of the deal, whether or not they are on show.
    const Cards& card_array() const { return card_array_; }
    /// Those that have been dealt and are still there.
    std::vector<SmallCard*> listCard() const;
    bool isDealt() const { return listCard_.size() == card_array_.size(); }

    /// Lays a hand out face up with its label, in place of the one that the seat has shown before.
    void initCardLeft(Cards cards, const Seat& seat);
    Group& initPoint(Group& parent, const Cards& cards, const Seat& seat) const;

private:
    HandLayout layoutAt(const Seat& seat, std::size_t count) const;
    void dealCard(std::size_t index);

    Rule Rule_Model;
    SmallCard::Type faceType_;
    Cards card_array_;
    std::vector<Weak<SmallCard>> listCard_;
    std::map<int, Weak<Group>> shownHands_;  // By position.
};

}  // namespace vemora::comparing
