#include <algorithm>

#include "server/core/server.h"
#include "server/dice/dice_game.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr std::size_t historyLength = 32;
constexpr int evenDoor = 1, oddDoor = 2;

struct SmallDoor {
    int door = 0;
    Money odds = 0;
};
/// By the number of discs that show face 1. Two and two wins no small door.
constexpr std::array<SmallDoor, 5> smallDoors{{{3, 10}, {5, 3}, {}, {6, 3}, {4, 10}}};

/// The roll is "XOCDIA": four discs, each 0 or 1.
class XocDia final : public DiceGame {
public:
    explicit XocDia(Room& room) : DiceGame(room, doorCount, historyLength) {}

private:
    Throw openBowl() override {
        const std::vector<int> face = room_.server.dealer.roll("XOCDIA", 4, 0, 1);
        const auto ones = std::ranges::count(face, 1);
        const int mainDoor = ones % 2 == 0 ? evenDoor : oddDoor;
        const SmallDoor small = smallDoors[ones];
        // The client takes half of each amount for the door's winnings.
        return {.vi = Value::object({{"face", face}, {"mainPot", mainDoor}, {"smallPot", small.door}}),
                .odds = {{mainDoor, 1}, {small.door, small.odds}},
                .amounts = Value::object(
                    {{"mainPot", 2 * totalOn(mainDoor)}, {"smallPot", 2 * totalOn(small.door) * small.odds}})};
    }
};

}  // namespace

void addXocDia(Rooms& rooms) {
    rooms.addGame<XocDia>(GameKey::XOCDIA);
}

}  // namespace vemora::server
