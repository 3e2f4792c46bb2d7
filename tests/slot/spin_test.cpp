/*
 * Plays whole spins against the test server and compares the screen, the player's balance and the
 * server's account at chosen moments. A spin is prepared by fixing the dealer's roll before the
 * tap; step then moves time on, and after spinTime the reels rest. Until then the shown balance
 * may lag behind the account, so the checks stand on both sides of that moment. Symbols and lit
 * cells are read back from the scene tree by their position.
 */
#include "app/screen.h"
#include "app/services/lobby_services.h"
#include "base/amounts.h"
#include "kit/chip_rain.h"
#include "screens/shared/win_display.h"
#include "screens/slot/reel_window.h"
#include "slot/slot_fixture.h"
#include "support/shapes.h"

namespace vemora {
namespace {

using net::ResultCode;
using testing::Contains;
using testing::ElementsAre;

class SlotSpin : public SlotTest {
protected:
    // Cells count row by row from 0, with centres 200 apart across and 160 down from (199, 224). A
    // centre at (599, 544) gives row 2 and column 2, so 2 * 5 + 2 = 12; rounding forgives an
    // offset of less than half a cell.
    static int cellAt(Vec2 at) { return int(std::lround((at.y - 224) / 160) * 5 + std::lround((at.x - 199) / 200)); }

    Symbols symbolsOnShow(const std::string& machine = "793") const {
        Symbols symbols(15);
        for (const Sight& sight : tree()) {
            // Blurred images, and those showing a height of 100 or less, are left out, so a cell
            // without a readable symbol stays 0. The last character is the symbol: 793_7 gives 7.
            const bool isSymbol = sight.name.starts_with(machine + "_") && !sight.name.ends_with("blur");
            if (isSymbol && sight.shown.height() > 100)
                symbols.at(cellAt(sight.box.centre())) = sight.name.back() - '0';
        }
        return symbols;
    }

    std::vector<int> litCells() const {
        std::vector<int> cells;
        for (const Sight& sight : tree()) {
            if (sight.name.starts_with("slot_efx_slot_")) cells.push_back(cellAt(sight.box.centre()));
        }
        return cells;
    }
};

TEST(SpinWinTest, CountsWholeStakesAndSurvivesAnyAmount) {
    // A positive win counts its whole stakes plus one: 157'999 / 2000 is 78, so 79, while 158'000
    // gives 80 and is big. A stake of 0 must not be divided by, and maxMoney + 1 must still fit.
    const std::tuple<SpinWin, Money, bool> cases[] = {
        {{0, 2000}, 0, false},        {{-5, 2000}, 0, false},
        {{200, 2000}, 1, false},      {{2000, 2000}, 2, false},
        {{157'999, 2000}, 79, false}, {{158'000, 2000}, 80, true},
        {{500, 0}, 1, false},         {{maxMoney, 1}, maxMoney + 1, true}};
    for (const auto& [win, multiplier, isBig] : cases) {
        EXPECT_EQ(win.multiplier(), multiplier) << win.amount;
        EXPECT_EQ(win.isBig(), isBig) << win.amount;
    }
}

TEST_F(SlotSpin, RestsOnTheServersSymbolsAndShowsEachWonLineInTurn) {
    sitDown();
    shot("slot/machine");
    spinTo(sevens);
    step(1800);
    shot("slot/spinning");
    EXPECT_EQ(app.player.gold, 500'000);
    step(spinTime - 1800);

    EXPECT_EQ(symbolsOnShow(), sevens);
    EXPECT_EQ(alice.gold, 500'000 - 2000 + 600);
    EXPECT_EQ(app.player.gold, alice.gold);
    EXPECT_FALSE(findAll<efx_chip>().empty());

    step(1000);
    EXPECT_TRUE(hasImage("slot_line_3"));
    EXPECT_THAT(litCells(), ElementsAre(10, 12, 13, 14));
    EXPECT_TRUE(hasText("0")) << "The win field waits for the second step";
    shot("slot/won_line");
    step(1000);
    EXPECT_FALSE(hasImage("slot_line_3"));
    EXPECT_THAT(litCells(), ElementsAre(10, 13, 14));
    EXPECT_THAT(texts(), testing::IsSupersetOf({"498.600", "500.020", "600"})) << "Balance, jackpot and win";
    EXPECT_FALSE(hasText("0"));
    step(2000);
    EXPECT_TRUE(hasImage("slot_line_3")) << "The list repeats";
    for (const char* sound : {"reverse", "combo_12", "slow_down", "state_cleared"}) {
        EXPECT_THAT(system.audio.played, Contains(testing::HasSubstr(sound)));
    }
}

TEST_F(SlotSpin, TheWinBannerMakesWayForAToast) {
    sitDown();
    spinTo(sevens);
    step(spinTime + 1100);
    ASSERT_TRUE(hasImage("addgold_1"));
    // Emptying the line picker makes the next tap on spin bring a toast instead of a spin, while
    // the banner is still up.
    tapImage("slot_bgLine");
    tapImage("slot_btn_bochon");
    tapOutside();
    tapImage("slot_btn_spin_nor");
    step(300);
    EXPECT_TRUE(hasText("Bạn chưa chọn dòng cược nào"));
    EXPECT_FALSE(hasImage("addgold_1")) << "Both stand at three quarters of the height";
}

TEST_F(SlotSpin, AJackpotShowsItsPictureAloneAndEntersTheHistories) {
    alice.displayName = "Nguyễn Thị Phương Thảo";
    sitDown(1000);
    spinTo({2, 3, 4, 5, 6, 1, 1, 1, 1, 1, 3, 4, 5, 6, 7});
    step(spinTime + 500);
    EXPECT_TRUE(hasImage("slot_794_win_1"));
    EXPECT_FALSE(hasImage("slot_794_win_2"));
    EXPECT_GT(app.player.gold, 5'000'000);
    EXPECT_EQ(app.player.gold, alice.gold);
    shot("slot/jackpot");
    EXPECT_EQ(unmeantCovers(), "") << "The chips fall behind the balance and the jackpot";

    step(3000);
    tapImage("slot_btn_jackpot_history");
    ASSERT_TRUE(waitForText("LỊCH SỬ ĐẬP HŨ"));
    EXPECT_TRUE(hasText("Nguyễn Thị Ph..")) << describe();
    shot("slot/jackpot_history");
    tapOutside();
    tapImage("slot_btn_user_history");
    ASSERT_TRUE(waitForText("Đập Hũ"));
    shot("slot/own_history");
    tapText("Đập Hũ");
    EXPECT_TRUE(hasText("LỊCH SỬ QUAY")) << "The list keeps its taps";
    tapText("LỊCH SỬ QUAY");
    EXPECT_FALSE(hasText("LỊCH SỬ QUAY"));
}

TEST_F(SlotSpin, FreeSpinsShowOnceTheReelsRestAndCostNothing) {
    sitDown(10'000);
    spinTo({3, 3, 3, 3, 1, 1, 2, 4, 5, 6, 2, 4, 5, 6, 7});
    // At 500 before rest the free spins must not yet give the result away.
    step(spinTime - 500);
    EXPECT_FALSE(hasTextContaining("Miễn Phí"));
    step(3500);
    EXPECT_TRUE(hasText("Miễn Phí x3")) << describe();
    shot("slot/free_spins");

    const Money before = alice.gold;
    spinTo(nothing);
    step(spinTime);
    EXPECT_TRUE(hasText("Miễn Phí x2"));
    EXPECT_EQ(alice.gold, before);
}

TEST_F(SlotSpin, OnlyARealSpinWritesTheBalanceThatAMoneyUpdateShows) {
    sitDown();
    spinTo(nothing);
    tapImage("slot_btn_choithu");
    step(spinTime + 1000);
    EXPECT_FALSE(hasText("Chế độ chơi thử")) << "No switch during a spin";

    tapImage("slot_btn_choithu");
    EXPECT_TRUE(hasText("Chế độ chơi thử"));
    // Puts 77'777 into the messages that carry chips, an amount the account does not hold, so the
    // shown number tells where it came from. The trial's balance must not enter the player's own,
    // which updateMoney brings back.
    server.network.filter = [](server::Message& message) {
        if (message.payload.contains("chips")) message.payload.set("chips", 77'777);
        return true;
    };
    spinTo(sevens);
    step(spinTime + 1200);
    EXPECT_EQ(server.network.last(spinRequest)["deal"], 0);
    EXPECT_TRUE(hasText("77.777"));
    EXPECT_EQ(alice.gold, 498'000);
    shot("slot/trial");

    app.currentScreen()->updateMoney();
    EXPECT_TRUE(waitForText("498.000"));
}

TEST_F(SlotSpin, ABalanceHeardOfInMidSpinIsTheOneShownAtRest) {
    app.state<ServerNotices>().startListening();
    sitDown();
    spinTo(nothing);
    step(1000);
    // The account ends at 500'000 - 2000 + 5000 = 503'000; the 498'000 of the spin alone must not
    // be what stands at rest.
    server.credit(alice, ChipType::gold, 5000, net::UpdateMoneyTypeCode::ADMIN);
    step(spinTime + 1500);
    EXPECT_EQ(app.player.gold, alice.gold);
    EXPECT_TRUE(hasText(convert_number(alice.gold))) << describe();
}

TEST_F(SlotSpin, AutoSpinShowsEveryLineFirstAndEndsWithTheMoney) {
    // This pays for two spins: 4000 - 2000 + 600 leaves 2600, and the second leaves 600. A third
    // request still goes out, but the reels keep the symbols of the second.
    alice.gold = 4000;
    sitDown();
    server.dealer.fixNextRoll("slot", sevens);
    server.dealer.fixNextRoll("slot", nothing);
    tapImage("slot_spin_auto_off");
    step(spinTime + 3500);
    EXPECT_EQ(spinsSent(), 1);
    step(500);
    EXPECT_EQ(spinsSent(), 2);

    ASSERT_TRUE(waitForText(" Ruvo của bạn không đủ để quay tiếp!", spinTime + 2200));
    EXPECT_TRUE(hasImage("slot_spin_auto_off"));
    step(4000);
    EXPECT_EQ(spinsSent(), 3);
    EXPECT_EQ(symbolsOnShow(), nothing);
}

TEST_F(SlotSpin, APickerEmptiedDuringAutoSpinCountsTheWinByTheLinesSent) {
    sitDown();
    server.dealer.fixNextRoll("slot", nothing);
    server.dealer.fixNextRoll("slot", {1, 3, 4, 5, 6, 2, 2, 2, 2, 2, 3, 4, 5, 6, 7});
    tapImage("slot_spin_auto_off");
    step(spinTime + 1200);
    // The picker does not open while the reels turn, so it is opened between the spins and emptied
    // once the second is sent. With the emptied picker's stake of 0, SpinWin would count just 1
    // and the win would not be big.
    tapImage("slot_bgLine");
    ASSERT_TRUE(waitFor([&] { return spinsSent() == 2; }));
    step(200);
    tapImage("slot_btn_bochon");

    EXPECT_TRUE(waitForImage("slot_793_win_2"));
    tapOutside();
    step(500);
    shot("slot/big_win");
    EXPECT_TRUE(waitForText("Bạn chưa chọn dòng cược nào", 20'000));
    EXPECT_TRUE(hasImage("slot_spin_auto_off"));
    EXPECT_EQ(spinsSent(), 2);
}

TEST_F(SlotSpin, StaysPlayableAfterFailedLostAndLateAnswers) {
    sitDown();
    // The three requests meet an error, a forced success and a held answer. After the first two
    // the button must work again within 100; during the third it must not.
    server.network.force(spinRequest, ResultCode::UNKNOWN_ERROR);
    server.network.force(spinRequest, ResultCode::SUCCESS);
    server.network.hold(spinRequest);
    tapImage("slot_btn_spin_nor");
    step(100);
    tapImage("slot_btn_spin_nor");
    step(100);
    spinTo(sevens);
    tapImage("slot_btn_spin_nor");
    EXPECT_EQ(spinsSent(), 3) << "The wait blocks taps";

    step(10'100);
    spinTo(nothing);
    step(2200);
    server.network.release();
    step(spinTime + 1000);
    // The sevens were fixed for the third request, whose held answer was released 2200 after the
    // fourth spin was tapped.
    EXPECT_EQ(symbolsOnShow(), sevens);
    spinTo(nothing);
    EXPECT_EQ(spinsSent(), 5);
}

class SlotShapes : public SlotTest, public testing::WithParamInterface<WindowShape> {
protected:
    SlotShapes() : SlotTest(GetParam().window) {}
};

TEST_P(SlotShapes, ShowsTheWinBannerBetweenTheReelsAndTheBar) {
    sitDown();
    spinTo(sevens);
    step(spinTime + 450);
    shot("slot/win_banner" + std::string(GetParam().suffix));
    EXPECT_EQ(unmeantCovers(), "");
    std::optional<Box> banner;
    for (const Sight& sight : tree()) {
        if (sight.name.starts_with("addgold_")) banner = banner ? banner->united(sight.box) : sight.box;
    }
    ASSERT_TRUE(banner && hasText("600"));
    EXPECT_GE(banner->top, slot::ReelWindow::reelArea().bottom) << "On the reels' symbols";
    for (const Sight& sight : tree()) {
        // The prefix slot_b also matches the bottom bar and the slot's background, on which the
        // banner may lie, so these two are taken out by name.
        const bool isControl =
            sight.name.starts_with("slot_b") && sight.name != "slot_bottomBar" && sight.name != "slot_bkg_slot";
        if (isControl) EXPECT_TRUE(banner->intersection(sight.shown).isEmpty()) << sight.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Slot, SlotShapes, testing::ValuesIn(windowShapes),
                         [](const auto& info) { return info.param.name(); });

}  // namespace
}  // namespace vemora
