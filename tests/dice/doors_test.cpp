#include <fmt/format.h>

#include "dice/dice_fixture.h"
#include "support/shapes.h"

namespace vemora {
namespace {

/// A point of a door as its table paints it.
struct Spot {
    int door;
    Vec2 at;
};

/// Xóc đĩa's doors are painted on the felt's picture, which is stretched over the felt: these are points of its 1160
/// by 600 units, from its centre, in the bands where the rates and stakes are written, near the corners and in the
/// inner part nearest the dish.
std::vector<Spot> xocDiaSpots() {
    std::vector<Spot> spots;
    for (const double side : {-1, 1}) {
        const int main = side < 0 ? 1 : 2, upper = side < 0 ? 3 : 5, lower = side < 0 ? 4 : 6;
        for (const auto& [door, at] : {Spot{main, {530, 140}},
                                       {main, {280, 198}},
                                       {main, {30, 256}},
                                       {upper, {500, -225}},
                                       {upper, {260, -225}},
                                       {upper, {200, -85}},
                                       {lower, {500, -50}},
                                       {lower, {200, -50}},
                                       {lower, {170, 96}}}) {
            spots.push_back({door, {side * at.x, at.y}});
        }
    }
    return spots;
}

class DoorsAtEveryShape : public DiceTest, public testing::WithParamInterface<WindowShape> {
protected:
    DoorsAtEveryShape() : DiceTest(GetParam().window) {}

    int myChipsOn(int door) {
        return static_cast<int>(std::ranges::count_if(
            chips(), [&](const dice::Chip* chip) { return chip->potNo == door && chip->id == app.player.userId; }));
    }

    Box plateOf(int door) {
        for (const Sight& sight : tree()) {
            if (sight.isImage("pot_sample") && sight.box.contains(doorAt(door))) return sight.box;
        }
        ADD_FAILURE() << "no plate for door " << door;
        return {};
    }

    /// Each tap is one bet of the smallest chip, which lands on the door under it.
    void expectBetOn(const Spot& spot, Vec2 point) {
        const int before = myChipsOn(spot.door);
        tap(point);
        step(200);
        EXPECT_EQ(myChipsOn(spot.door), before + 1)
            << fmt::format("a tap at ({}, {}) bets on door {}", point.x, point.y, spot.door);
    }
};

TEST_P(DoorsAtEveryShape, XocDiaTakesABetAnywhereOnTheDoorThatTheFeltShows) {
    sitDown("XOCDIA", {.bots = 0});
    awaitBetting();
    const Box felt = table().felt.frame->stageBounds();
    const Vec2 scale{felt.width() / 1160, felt.height() / 600};
    for (const Spot& spot : xocDiaSpots())
        expectBetOn(spot, felt.centre() + Vec2{spot.at.x * scale.x, spot.at.y * scale.y});
}

// A door's plate is what shows of it: each takes a tap up to its corners. Three doors a round.
TEST_P(DoorsAtEveryShape, BauCuaTakesABetAnywhereOnTheDoorsPlate) {
    sitDown("BAUCUA", {.bots = 0});
    for (const std::vector<int>& round : {std::vector{1, 2, 3}, std::vector{4, 5, 6}}) {
        awaitBetting();
        for (const int door : round) {
            const Box plate = plateOf(door);
            for (const Vec2 at :
                 {Vec2{plate.left + 4, plate.top + 4}, plate.centre(), Vec2{plate.right - 4, plate.bottom - 4}})
                expectBetOn({door, {}}, at);
        }
        ASSERT_TRUE(waitForText("Mở bát", roundTime)) << describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Dice, DoorsAtEveryShape, testing::ValuesIn(windowShapes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace vemora
