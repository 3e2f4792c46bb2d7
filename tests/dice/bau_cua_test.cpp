/*
 * Plays a three-dice betting game with fixed rolls and checks payouts, chips, the lucky door, the
 * history and the player list. A test sits down, waits for the betting phase, places bets on
 * numbered doors and follows the round by its on-screen texts. Where a whole round would be too
 * slow or could not yield the needed values, a server notice is injected instead.
 */
#include <algorithm>
#include <filesystem>

#include "dice/dice_fixture.h"

namespace vemora {
namespace {

using net::GameNotifyCode;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class BauCua : public DiceTest {
protected:
    // The lucky door is fixed before sitting down, so that it already holds for the first round.
    // The default leaves the round without one.
    void sit(int luckyDoor = noLuckyDoor, int bots = 0, ChipType currency = ChipType::koin) {
        server.dealer.fixNextRoll("BAUCUA_LUCKY", {luckyDoor});
        sitDown("BAUCUA", {.bots = bots}, 1000, currency);
    }
};

TEST_F(BauCua, PaysEachDieAndDoublesTheLuckyDoor) {
    server.dealer.fixNextRoll("BAUCUA", {3, 3, 5});
    sit(5, 5);
    shot("dice/bau_cua_shake");
    awaitBetting();
    bet(5);
    bet(3, "20K");
    bet(1, "100K");
    // A fourth door; the limit of three refuses it, so it costs nothing below.
    bet(2);
    EXPECT_TRUE(hasText("Không thể đặt quá 3 cửa!!!"));
    step(16'000);
    shot("dice/bau_cua_bets");

    ASSERT_TRUE(waitForText("Ngừng nhận cược"));
    step(2500);
    // The lucky door stays hidden for a while after betting closes: no multiplier at 2.5 seconds,
    // shown 0.4 seconds later.
    EXPECT_FALSE(hasImage("char_x"));
    step(400);
    EXPECT_THAT(placesOf("layout_doimau"), ElementsAre(doorAt(5)));
    EXPECT_TRUE(hasImage("char_x") && hasImage("char_2"));

    awaitResult();
    // Door 3 fell twice and pays 2 x 20,000, the lucky door 5 fell once and pays double its 5000,
    // and door 1 loses 100,000: 1,950,000 in the end.
    expectBalance(2'000'000 + 2 * 20'000 + 2 * 5000 - 100'000);
    // One effect for each die, hence two at door 3.
    EXPECT_THAT(placesOf("effect_small"), UnorderedElementsAre(doorAt(3), doorAt(3), doorAt(5)));
    EXPECT_EQ(countImage("dice_3"), 2);
    const auto isMine = [this](const dice::Chip* chip) { return chip->id == app.player.userId; };
    EXPECT_EQ(std::ranges::count_if(chips(), isMine), 3) << "The stakes; the pay-ins wait behind the house's name";
    step(2600);
    EXPECT_EQ(std::ranges::count_if(chips(), isMine), 2 + 1 + 2)
        << "The winning stakes, and pay-ins of 20K and twice 5K; the house has taken the losing stake";
    shot("dice/bau_cua_result");
    awaitBetting();
    EXPECT_FALSE(hasImage("layout_doimau"));
}

TEST_F(BauCua, ShowsAFractionalRate) {
    sit();
    // No lucky door was rolled here, so the rate can come only from the room data in the bet
    // notice. 1.5 is drawn as three pictures: 1, the dot and 5.
    const Value room = Value::object({{"lucky", true}, {"luckySlot", Value::object({{"pot", 2}, {"rate", 1.5}})}});
    notify(GameNotifyCode::NOTIFY_USER_SET_BET, Value::object({{"pot", 1}, {"room", room}}));
    ASSERT_TRUE(waitForImage("char_x", roundTime));
    EXPECT_TRUE(hasImage("char_1") && hasImage("char_dot") && hasImage("char_5"));
}

TEST_F(BauCua, KeepsTheLuckyDoorOverAReconnectOnlyWithinItsRound) {
    sit(4);
    awaitBetting();
    bet(1);
    // Back within the same round, the client must still know the door. The second absence of 33
    // seconds runs into a later round, where the old door must not light up.
    stayAwayFor(1000);
    ASSERT_TRUE(waitForImage("char_x", roundTime));
    stayAwayFor(33'000);
    ASSERT_TRUE(hasText("Ngừng nhận cược")) << describe();
    EXPECT_FALSE(waitForImage("layout_doimau", 1000));
}

TEST_F(BauCua, StacksTwentyChipsOfAValueAndStrewsTheRest) {
    sit(noLuckyDoor, 0, ChipType::gold);
    awaitBetting();
    for (int count = 0; count < 40; ++count) bet(1, "2K");
    step(600);
    // The stack grows upwards from the door's centre, and the strewn chips lie below it, so height
    // alone tells the two apart.
    const auto isStacked = [this](const dice::Chip* chip) { return chip->y <= doorAt(1).y; };
    EXPECT_EQ(std::ranges::count_if(chips(), isStacked), 20);
    for (const dice::Chip* chip : chips()) {
        EXPECT_EQ(chip->picture().number, 18);
        EXPECT_EQ(chip->picture().sheet, chips().front()->picture().sheet) << "The table cuts its sheet once";
        // The stack stands 75 - 52 = 23 to the left of the door's centre.
        if (isStacked(chip)) EXPECT_NEAR(chip->x, doorAt(1).x - 75 + 52, 3);
    }
}

TEST_F(BauCua, BetsMadeBeforeTheChipsPictureIsDecodedWaitForIt) {
    // Keeps the picture from finishing its decoding, so the bets are accepted while there is
    // nothing to draw them with.
    system.canvas.holdsBeside = true;
    sit(noLuckyDoor, 0, ChipType::gold);
    awaitBetting();
    bet(1, "2K");
    bet(4, "2K");
    step(600);
    EXPECT_THAT(chips(), testing::IsEmpty());

    system.canvas.holdsBeside = false;
    step(1000);
    ASSERT_EQ(chips().size(), 2U);
    EXPECT_EQ(chipsNear(doorAt(1), 150) + chipsNear(doorAt(4), 150), 2);
    for (const dice::Chip* chip : chips()) EXPECT_TRUE(chip->picture().sheet);
    // The projection compares bare file names, whatever folder the picture was loaded from.
    EXPECT_FALSE(std::ranges::count(system.canvas.loaded, "sprite_chip.png", &std::filesystem::path::filename))
        << "Never decoded in the frame";
}

TEST_F(BauCua, RemembersTwentyRounds) {
    sit();
    // Sends 21 rounds, one more than is remembered. Only the first holds sixes, as the later
    // formulas stay within 1 to 5, so any six in the history would betray that round. What remains
    // is 20 x 3 = 60 dice.
    for (int round = 0; round <= 20; ++round) {
        const std::vector faces =
            round == 0 ? std::vector{6, 6, 6} : std::vector{round % 5 + 1, round % 3 + 1, round % 4 + 2};
        notify(GameNotifyCode::END_MATCH, Value::object({{"vi", Value::object({{"faces", faces}})}}));
    }
    tapText(glyphs::history);
    EXPECT_EQ(countImage("Layout_xucxac"), 60);
    EXPECT_EQ(countImage("pot_6"), 1) << "Only the door itself";
    shot("dice/bau_cua_history");
    tap({20, 400});
    EXPECT_FALSE(hasText("LỊCH SỬ"));
}

TEST_F(BauCua, ListsTheOtherPlayersByBalance) {
    sit();
    tapText(glyphs::people);
    EXPECT_TRUE(waitForText("Trong phòng chỉ có mình bạn!!!", 200));
    step(3000);

    auto& poor = admit("bobby").account();
    poor.koin = 12'300;
    poor.displayName = "Hoàng Đạt Thịnh";
    // Carol comes in after bob but has more, so finding her above him shows that the balance
    // decides, not the order of arrival.
    admit("carol").account().koin = 7'500'000;
    tapText(glyphs::people);
    step(300);
    const auto rich = findText("7,5M"), cut = findText("Hoàng Đ..");
    ASSERT_TRUE(rich && cut) << describe();
    EXPECT_LT(rich->box.top, cut->box.top);
    EXPECT_EQ(countText("alice"), 1) << "Only on her seat";
    shot("dice/players");
    tap({300, 400});
    EXPECT_FALSE(hasText("7,5M"));
}

}  // namespace
}  // namespace vemora
