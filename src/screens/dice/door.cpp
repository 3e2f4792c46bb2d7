/*
 * Keeps the amounts that the doors show: a game makes the texts with the two helpers and stores
 * them in its doors, and the records' totals are then written into them. clearValues goes through
 * all doors, so each needs both texts before the table is first cleared.
 */
#include "screens/dice/door.h"

#include "app/style.h"
#include "base/amounts.h"

namespace vemora::dice {

void Doors::updatePotMyValue(const std::optional<net::UserProperties>& properties) {
    if (!properties) return;
    for (const auto& [door, stake] : properties->pot_bet) (*this)[door].myValue->setText(format_number(stake));
}

void Doors::updateTotalPotValue(const net::RoomRecord& room) {
    for (const net::DoorBet& slot : room.slots) (*this)[slot.pot].totalValue->setText(format_number(slot.bet));
}

void Doors::clearValues() {
    for (const Door& door : doors_) {
        door.totalValue->setText("0");
        door.myValue->setText("0");
    }
}

Text& addMyValue(Group& layer, Vec2 at, Vec2 anchor) {
    return layer.add<Text>(
        {.text = "0", .font = fontStyleBold, .size = smallFontSize - 8, .at = at, .anchor = anchor, .fitWidth = 115});
}

Text& addTotalValue(Group& layer, Vec2 at, Vec2 anchor) {
    Text& total = addMyValue(layer, at, anchor);
    total.color = Color::rgb(7, 134, 135);
    return total;
}

// The door is looked up before at(), which would throw for a missing one: with 50 on door 3 only,
// door 4 gives 0.
Money stakeOn(const std::optional<net::UserProperties>& properties, int door) {
    return properties && properties->pot_bet.contains(door) ? properties->pot_bet.at(door) : 0;
}

}  // namespace vemora::dice
