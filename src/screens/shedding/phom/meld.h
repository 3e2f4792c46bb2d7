#pragma once

#include <vector>

#include "net/room_records.h"
#include "screens/table/card.h"

namespace vemora::shedding {

/// A laid meld: a group of cards, in the scene's coordinates.
class Meld : public Group {
public:
    Meld(Engine& engine, net::UserId owner) : Group(engine), owner(owner) {}

    const net::UserId owner;
    std::vector<table::Card*> cardList;  ///< Its children, in the order shown.

    Cards values() const {
        Cards cards;
        for (const table::Card* card : cardList) cards.push_back(card->value);
        return cards;
    }
};

}  // namespace vemora::shedding
