/*
 * Plays xóc đĩa with fixed throws or altered server messages and checks what is particular to it:
 * the odds of each door, the highlights, the layout of chips and discs, and the tally of past
 * rounds. Rounds played in one test share a balance, so each expected amount builds on the one
 * before.
 */
#include <cmath>

#include "dice/dice_fixture.h"

namespace vemora {
namespace {

using XocDia = DiceTest;

TEST_F(XocDia, PaysTheMainDoorAndThePatternThatShows) {
    struct Round {
        std::vector<int> face;
        int door;
        Money odds;
        int highlights;
    };
    // Three discs of face 0 and one of face 1 pay door 5 three times its stake: 5,000 gains
    // 15,000. An even split lights up one door, while the other throws light up two. Odds of -1
    // mean that the stake is lost.
    const Round rounds[] = {{{0, 0, 0, 0}, 3, 10, 2}, {{1, 1, 1, 1}, 4, 10, 2}, {{0, 1, 0, 0}, 5, 3, 2},
                            {{1, 0, 1, 1}, 6, 3, 2},  {{1, 0, 0, 0}, 2, 1, 2},  {{1, 0, 0, 1}, 1, 1, 1},
                            {{1, 0, 0, 1}, 5, -1, 1}};
    sitDown("XOCDIA", {.bots = 0});
    Money balance = account().koin;
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.door);
        server.dealer.fixNextRoll("XOCDIA", round.face);
        awaitBetting();
        bet(round.door);
        awaitResult();
        expectBalance(balance += 5000 * round.odds);
        EXPECT_EQ(countImage("effect_small"), round.highlights);

        std::vector<Vec2> discs = placesOf("vi_0");
        std::ranges::copy(placesOf("vi_1"), std::back_inserter(discs));
        const auto distance = [](Vec2 one, Vec2 other) { return std::hypot(one.x - other.x, one.y - other.y); };
        // The felt shows the same discs on its doors; those within 60 units of the dish's centre
        // are the throw.
        std::erase_if(discs, [&](Vec2 disc) { return distance(disc, {CX, 340}) > 60; });
        ASSERT_EQ(discs.size(), 4u) << "All lie under the bowl";
        for (const Vec2 disc : discs) {
            EXPECT_EQ(std::ranges::count_if(discs, [&](Vec2 other) { return distance(disc, other) < 22; }), 1);
        }
    }
}

TEST_F(XocDia, HidesNeitherADoorsPatternNorItsTotal) {
    sitDown("XOCDIA", {.bots = 0});
    awaitBetting();
    for (int count = 0; count < 40; ++count) bet(5);
    step(600);
    const Value slots = Value::array({Value::object({{"pot", 5}, {"bet", 888'000}})});
    notify(net::GameNotifyCode::NOTIFY_USER_SET_BET,
           Value::object({{"pot", 5}, {"room", Value::object({{"slots", slots}})}}));
    const auto total = findText("888K");
    ASSERT_TRUE(total) << describe();
    for (const dice::Chip* chip : chips()) {
        // A chip that reaches below the top edge of the total has to stand wholly to the right of
        // it.
        if (chip->bounds().bottom > total->box.top) EXPECT_GT(chip->bounds().left, total->box.right);
    }

    const double buttonsTop = placesOf("btn_chat").at(0).y - table().btnChat().height() / 2;
    for (const char* face : {"vi_0", "vi_1"}) {
        for (const Vec2 disc : placesOf(face)) EXPECT_LT(disc.y + 15, buttonsTop);
    }
}

TEST_F(XocDia, SizesThePayInOfEverySmallDoorByTen) {
    server.dealer.fixNextRoll("XOCDIA", {0, 0, 1, 0});
    sitDown("XOCDIA");
    awaitBetting();
    bet(5);
    bet(1, "100K");
    step(18'000);
    shot("dice/xoc_dia_bets");
    awaitResult();
    step(2600);
    shot("dice/xoc_dia_result");
    // Door 5's column of discs stands near the felt's right edge; what the house pays lands on the felt.
    const Box landing = Box::around({CX + 1160 / 2 - 113, 220}, {101, 101});
    const auto isMyPayIn = [&](auto* chip) {
        return chip->id == app.player.userId && landing.contains(chip->position());
    };
    // Ten times the stake of 5K is 50K, which four chips make up: 20 + 20 + 5 + 5.
    EXPECT_EQ(std::ranges::count_if(chips(), isMyPayIn), 4) << "Twice 20K and twice 5K";
}

TEST_F(XocDia, HasNoLimitOfDoors) {
    sitDown("XOCDIA", {.bots = 0});
    awaitBetting();
    for (int door = 1; door <= 6; ++door) bet(door);
    expectBalance(2'000'000 - 6 * 5000);
    // Even when the server answers with MAX_POT, no notice may appear; the "!!!" is how the game's
    // refusals end.
    server.network.force(net::RequestCode::UPDATE_PEERS, net::GameResult::MAX_POT);
    bet(1);
    EXPECT_FALSE(hasTextContaining("!!!"));
}

TEST_F(XocDia, TalliesTheLatest32Rounds) {
    server.network.filter = [](server::Message& message) {
        if (!message.answers(net::RequestCode::GET_ROOM_INFO)) return true;
        Value history;
        // Rounds divisible by 3 go to door 2. The latest 32 are rounds 8 to 39, with 11 of these
        // and 21 others; counting all 40 would give 14 and 26.
        for (int round = 0; round < 40; ++round) history.push(Value::object({{"mainPot", round % 3 == 0 ? 2 : 1}}));
        message.payload.set("history", history);
        return true;
    };
    sitDown("XOCDIA", {.bots = 0});
    tapText(glyphs::history);
    EXPECT_TRUE(hasText("21") && hasText("11")) << describe();
    EXPECT_EQ(countImage("vi_1"), 8 + 11);
    shot("dice/xoc_dia_history");
    tapText(glyphs::close);
    EXPECT_FALSE(hasText("LỊCH SỬ"));
}

TEST_F(XocDia, FollowsTheFeltOnAWideScreen) {
    restart({1422, 800});
    sitDown("XOCDIA", {}, 1000, ChipType::gold);
    awaitBetting();
    // Tapped by its picture, since doorAt holds only for a screen of the design's size.
    tapImage("text_le");
    step(18'000);
    expectBalance(500'000 - 500);
    shot("dice/xoc_dia_wide");
}

}  // namespace
}  // namespace vemora
