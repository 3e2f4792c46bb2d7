/*
 * Plays one crowded round of either game in each window shape, and takes pictures of the full
 * bets, the reveal and the payout. Between the pictures it compares the stage boxes of dish, dice,
 * doors, title and chips, so that an overlap fails the test without anyone looking at a picture.
 * The steps after the reveal follow the animation, so the checks depend on their order and on the
 * time already spent.
 */
#include "dice/dice_fixture.h"
#include "engine/engine.h"
#include "screens/dice/door.h"
#include "support/shapes.h"

namespace vemora {
namespace {

class DiceGallery : public DiceTest, public testing::WithParamInterface<std::tuple<std::string, WindowShape>> {
protected:
    DiceGallery() : DiceTest(std::get<1>(GetParam()).window) {}

    std::vector<Box> boxesOf(std::string_view image) {
        std::vector<Box> boxes;
        for (const Sight& sight : tree()) {
            if (sight.isImage(image)) boxes.push_back(sight.box);
        }
        return boxes;
    }
    static bool overlap(const Box& one, const Box& other) { return !one.intersection(other).isEmpty(); }
    // An inner box that sticks out anywhere is cut by the intersection and then differs from
    // itself.
    static bool holds(const Box& outer, const Box& inner) { return outer.intersection(inner) == inner; }
    /// Whether the centres lie nearer than the share of the width: for round discs, and for dice turned a little.
    static bool areClose(const Box& one, const Box& other, double share) {
        const Vec2 way = one.centre() - other.centre();
        return std::hypot(way.x, way.y) < share * one.width();
    }
};

// A full table: the bots and the player put chips on every door, and the round is won on three doors.
TEST_P(DiceGallery, KeepsEveryDoorReadableAtTheRevealAndThePayout) {
    const auto& [game, shape] = GetParam();
    const bool isBauCua = game == "BAUCUA";
    if (isBauCua) server.dealer.fixNextRoll("BAUCUA_LUCKY", {5});
    // Bầu cua shows picture 5 twice and picture 2 once, which makes the three dice counted below;
    // xóc đĩa shows three discs of one face and one of the other, which makes four. The throw is
    // fixed before anyone sits down, so that the first round uses it.
    server.dealer.fixNextRoll(game, isBauCua ? std::vector{5, 5, 2} : std::vector{0, 0, 0, 1});
    sitDown(game, {.bots = 8});
    awaitBetting();
    for (const int door : isBauCua ? std::vector{1, 5, 6} : std::vector{1, 2, 3, 4, 5, 6}) {
        for (const char* chip : {"5K", "20K", "100K", "5K", "20K", "5K"}) bet(door, chip);
        step(200);
        // Only the player's own chips are counted, since the bots bet on the same doors.
        EXPECT_EQ(std::ranges::count_if(
                      chips(), [&](auto* chip) { return chip->potNo == door && chip->id == app.player.userId; }),
                  6)
            << "Every bet landed on door " << door;
    }
    step(16'000);
    const std::string name = std::string("dice/") + (isBauCua ? "bau_cua" : "xoc_dia");
    shot(name + "_full_bets" + shape.suffix);
    // A build without the lobby has no launcher.
    if (findImage("icon_minigame")) expectLauncherOffTheFelt("the bets");

    awaitResult();
    step(450);  // The dish has grown.
    shot(name + "_reveal" + shape.suffix);
    EXPECT_EQ(unmeantCovers(), "") << "The house's chips wait behind its name";
    const Box screenBox = app.engine.screen().box();
    // With no dish on show at(0) throws, which fails the test instead of reading past the end.
    const Box dish = boxesOf("1_dia").at(0);
    EXPECT_TRUE(holds(screenBox, dish)) << "The dish stays whole";
    if (isBauCua) {
        for (const Box& door : boxesOf("pot_sample"))
            EXPECT_FALSE(overlap(dish, door)) << "The dish keeps off the doors";
        EXPECT_FALSE(overlap(dish, findText("Mở bát")->box)) << "The notice stands above the dish";
        std::vector<Box> dice = boxesOf("dice_5");
        std::ranges::copy(boxesOf("dice_2"), std::back_inserter(dice));
        ASSERT_EQ(dice.size(), 3u);
        for (const Box& die : dice) {
            // A die is at distance 0 from itself, so a count of 1 means that no other centre lies
            // within 0.85 of its width.
            EXPECT_EQ(std::ranges::count_if(dice, [&](const Box& other) { return areClose(die, other, 0.85); }), 1)
                << "The dice lie apart";
        }
    } else {
        std::vector<Box> discs = boxesOf("vi_0");
        std::ranges::copy(boxesOf("vi_1"), std::back_inserter(discs));
        // The felt shows discs with the same pictures, so only those wholly inside the dish belong
        // to the throw.
        std::erase_if(discs, [&](const Box& disc) { return !holds(dish, disc); });
        ASSERT_EQ(discs.size(), 4u);
        for (const Box& disc : discs) {
            EXPECT_EQ(std::ranges::count_if(discs, [&](const Box& other) { return areClose(disc, other, 1); }), 1)
                << "The discs lie apart";
        }
    }

    const Box title = findText(isBauCua ? "BẦU CUA" : "XÓC ĐĨA").value().box;
    if (const auto notice = findImage("bg_noti")) {
        EXPECT_GE(distance(notice->box, title), 20) << "The notice keeps its distance from the title";
    }
    // The house takes the chips that lost and pays the winners, from behind its name.
    for (double time = 0; time < 2500; time += 50) {
        // Checked every 50 ms from 0 to 2450, so that chips are caught in flight and not just
        // where they come to rest. A chip that is not shown may lie under the title.
        EXPECT_EQ(std::ranges::count_if(
                      chips(),
                      [&](const dice::Chip* chip) { return chip->isShown() && overlap(chip->stageBounds(), title); }),
                  0)
            << time << " ms after the reveal";
        step(50);
    }
    shot(name + "_payout" + shape.suffix);  // The house has paid into the winning doors.
    if (isBauCua) {
        // Each door's name is written on the lower band of its picture.
        for (int door = 1; door <= 6; ++door) {
            // The band is measured from the picture's box: 40 units in from either side, and from
            // 50 to 20 units above the bottom edge.
            const Box picture = boxesOf("pot_" + std::to_string(door)).at(0);
            const Box name{picture.left + 40, picture.bottom - 50, picture.right - 40, picture.bottom - 20};
            for (const dice::Chip* chip : chips()) EXPECT_FALSE(overlap(chip->stageBounds(), name)) << door;
        }
        EXPECT_TRUE(hasImage("char_x"));
    } else {
        const Box felt = table().felt.frame->stageBounds();
        EXPECT_GT(findText("Bàn Xu")->box.top, felt.top) << "The title stands on the plaque of the felt's frame";
        for (const dice::Chip* chip : chips()) EXPECT_TRUE(holds(felt, chip->stageBounds())) << "On the felt";
        for (const Box& glow : boxesOf("effect_small")) {
            // It turns: its box is that of the unturned light.
            EXPECT_TRUE(holds(felt, Box::around(glow.centre(), dice::highlightSize))) << "On the felt";
        }
    }
}

// Each game meets each window shape, and the test's name joins the two.
INSTANTIATE_TEST_SUITE_P(Dice, DiceGallery,
                         testing::Combine(testing::Values("BAUCUA", "XOCDIA"), testing::ValuesIn(windowShapes)),
                         [](const auto& info) { return std::get<0>(info.param) + std::get<1>(info.param).name(); });

}  // namespace
}  // namespace vemora
