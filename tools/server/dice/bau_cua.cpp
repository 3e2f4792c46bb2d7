#include "server/core/server.h"
#include "server/dice/dice_game.h"
#include "server/rooms/rooms.h"

namespace vemora::server {
namespace {

constexpr int mostDoors = 3;
constexpr std::size_t historyLength = 20;
constexpr int roundsPerLuckyDoor = 3;
constexpr Money luckyRate = 2;

/// A door pays its stake once for each die that shows it, and twice that when it is the round's lucky door.
/// The rolls are "BAUCUA" (three doors) and "BAUCUA_LUCKY" (a door, or a larger number for none).
class BauCua final : public DiceGame {
public:
    explicit BauCua(Room& room) : DiceGame(room, mostDoors, historyLength) {}

private:
    void beginRound() override {
        luckyDoor_ = room_.server.dealer.roll("BAUCUA_LUCKY", 1, 1, doorCount * roundsPerLuckyDoor).front();
    }

    Value roundFields() const override {
        if (luckyDoor_ > doorCount) return Value::object();
        return Value::object(
            {{"lucky", true}, {"luckySlot", Value::object({{"pot", luckyDoor_}, {"rate", luckyRate}})}});
    }

    Throw openBowl() override {
        const std::vector<int> faces = room_.server.dealer.roll("BAUCUA", 3, 1, doorCount);
        std::map<int, Money> odds;
        for (const int door : faces) odds[door] += door == luckyDoor_ ? luckyRate : 1;

        Value pots = Value::array();
        for (const auto& [door, pays] : odds) {
            pots.push(Value::object({{"pot", door}, {"bet", totalOn(door) * (pays + 1)}}));
        }
        return {.vi = Value::object({{"faces", faces}}), .odds = odds, .amounts = roundFields().set("pots", pots)};
    }

    int luckyDoor_ = 0;
};

}  // namespace

void addBauCua(Rooms& rooms) {
    rooms.addGame<BauCua>(GameKey::BAUCUA);
}

}  // namespace vemora::server
