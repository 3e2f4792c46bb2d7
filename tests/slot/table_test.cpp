/*
 * Covers what surrounds a spin at the slot table: choosing lines, opening popups, the jackpot
 * field, the ways out and the layout on wide windows. The fixture registers plain screens for the
 * two scenes the table leads to, so a test can wait for the scene and read the parameters handed
 * over. Requests are held or forced to fail before the tap that sends them. Counts of spins and
 * leaves then show whether the table acted too early or too often.
 */
#include <fmt/format.h>

#include "app/screen.h"
#include "engine/engine.h"
#include "engine/transform.h"
#include "screens/slot/reel_window.h"
#include "slot/slot_fixture.h"

namespace vemora {
namespace {

using net::RequestCode;
using net::ResultCode;

/// Stands where the table sends the player.
struct Destination : Screen {
    // The default for given lets one type serve both a route that passes TableChooserParams and
    // one that passes nothing.
    Destination(App& app, TableChooserParams given = {}) : Screen(app), params(std::move(given)) {}
    void create() override {}

    TableChooserParams params;
};

class SlotTable : public SlotTest {
protected:
    SlotTable() {
        app.scenes.add<Destination>(routes::table_chooser_cashout, app);
        app.scenes.add<Destination>(routes::list_game, app);
    }

    int leavesSent() const { return server.network.count(RequestCode::LEAVE_ROOM); }
};

TEST_F(SlotTable, LinesAreSentInTheOrderInWhichTheyWereChosen) {
    sitDown();
    tapImage("slot_bgLine");
    EXPECT_EQ(countImage("slot_btnLine_selected"), 20);
    tapImage("slot_btn_chan");
    tapImage("slot_btn_le");
    // The button before has left the ten odd lines. Tapping 5 twice removes it and puts it back at
    // the end, 2 is appended and 19 is removed: 1, 3, 7 to 17, 5, 2. These ten lines at 100 cost
    // 1000, which takes 500'000 to 499'000.
    for (const char* button : {"slot_btnLine_5", "slot_btnLine_5", "slot_btnLine_2", "slot_btnLine_19"})
        tapImage(button);
    tapText("CHỌN DÒNG");
    EXPECT_EQ(countImage("slot_btnLine_selected"), 10);
    shot("slot/line_picker");
    tapOutside();
    EXPECT_TRUE(hasText("10") && hasText("1.000")) << describe();

    spinTo(nothing);
    EXPECT_EQ(server.network.last(spinRequest)["line"], Value::array({1, 3, 7, 9, 11, 13, 15, 17, 5, 2}));
    EXPECT_EQ(alice.gold, 499'000);
}

TEST_F(SlotTable, DuringASpinOnlyTheRewardTableAndTheWinnersOpen) {
    sitDown();
    tapImage("slot_btn_user_history");
    EXPECT_TRUE(waitForText("Chưa có lịch sử quay được ghi nhận!!!"));
    step(3000);

    spinTo(nothing);
    step(100);
    tapImage("slot_btn_help");
    // Taps on a symbol and on the table's picture come before the one on its title, which closes
    // it.
    tapImage("793_5");
    tapImage("slot_rewardTable");
    shot("slot/reward_table");
    tapText("BẢNG THƯỞNG");
    EXPECT_FALSE(hasImage("slot_rewardTable"));
    tapImage("slot_bgLine");
    EXPECT_FALSE(hasText("CHỌN DÒNG"));
    tapImage("slot_btn_user_history");
    EXPECT_TRUE(waitForText("Vui lòng đợi quay xong!!!"));
    EXPECT_TRUE(waitForText("498.000")) << "The spin outlasts the popup";
}

TEST_F(SlotTable, TheJackpotFollowsOnlyItsOwnMachine) {
    sitDown();
    // The stake of 100 seats the player at machine 793. The message for 794 comes last, so a table
    // that took it in would show 999.
    for (const auto& [machine, funds] : {std::pair{793, 612'345}, {794, 999}}) {
        server.notify(alice, net::NotifyCode::ACTIONS_IN_LOBBY,
                      Value::object({{"roomId", machine}, {"jackpot", funds}}));
    }
    step(1300);
    EXPECT_TRUE(hasText("612.345"));
}

TEST_F(SlotTable, BackDuringAutoSpinLeavesAfterThatSpin) {
    sitDown();
    server.dealer.fixNextRoll("slot", nothing);
    tapImage("slot_spin_auto_off");
    step(100);
    tapImage("slot_btn_back");
    EXPECT_TRUE(waitForText("Bạn sẽ thoát khỏi phòng sau khi lượt quay kết thúc."));
    step(spinTime + 1500);
    // The leave is still unsent well after the reels have come to rest; it follows later, without
    // a second spin in between.
    EXPECT_EQ(leavesSent(), 0);

    ASSERT_TRUE(waitForScene(routes::table_chooser_cashout.name));
    EXPECT_EQ(spinsSent(), 1);
    EXPECT_EQ(server.network.last(RequestCode::LEAVE_ROOM)["roomId"], 793);
    const auto& params = dynamic_cast<Destination&>(*app.currentScreen()).params;
    EXPECT_EQ(params.zoneId, zoneId);
    EXPECT_EQ(params.lobbyName, "SLOT");
    EXPECT_TRUE(params.listBet && params.listBetAvailable);
}

TEST_F(SlotTable, NoSpinStartsOnceTheWayOutHasBegun) {
    const server::RequestKind userHistory{RequestCode::UPDATE_PEERS, net::RoomAction::GET_USER_HISTORY};
    // Both ways lead out: the back button directly, and the history through its forced
    // BAD_REQUEST. The held LEAVE_ROOM keeps the table up for another 3000, long enough for the
    // next auto spin to start if nothing stopped it. Spins are counted from spinsBefore because
    // the second pass adds to the same total.
    for (const char* wayOut : {"slot_btn_back", "slot_btn_user_history"}) {
        SCOPED_TRACE(wayOut);
        sitDown();
        const int spinsBefore = spinsSent();
        server.network.hold(RequestCode::LEAVE_ROOM);
        server.network.force(userHistory, ResultCode::BAD_REQUEST);
        server.dealer.fixNextRoll("slot", nothing);
        tapImage("slot_spin_auto_off");
        step(spinTime + 1200);
        tapImage(wayOut);
        step(3000);
        EXPECT_EQ(spinsSent(), spinsBefore + 1) << "The line cycle runs on under the wait, but spins no more";
        EXPECT_TRUE(hasImage("slot_spin_auto_off"));
        server.network.release();
        ASSERT_TRUE(waitForScene(routes::table_chooser_cashout.name));
    }
}

TEST_F(SlotTable, ARefusedLeaveSlowsTheNextAndABadRequestLeadsOut) {
    sitDown();
    server.network.force(RequestCode::LEAVE_ROOM, ResultCode::ROOM_STARTED);
    tapImage("slot_btn_back");
    ASSERT_TRUE(waitForText("Bạn sẽ rời phòng sau khi ván bài kết thúc!!!"));

    // The refused spin makes the table leave again, but after the earlier ROOM_STARTED this must
    // wait: at 1900 the count is still 1. When that leave and the lobby are refused too, a popup
    // leads to the game list.
    server.network.force(spinRequest, ResultCode::BAD_REQUEST);
    server.network.force(RequestCode::LEAVE_ROOM, ResultCode::BAD_REQUEST);
    server.network.force(RequestCode::SUBSCRIBE_LOBBY, ResultCode::BAD_REQUEST);
    tapImage("slot_btn_spin_nor");
    step(1900);
    EXPECT_EQ(leavesSent(), 1);
    ASSERT_TRUE(waitForText("Có lỗi xảy ra vui lòng quay trở về màn hình chính"));
    step(500);
    tapText("Đóng");
    EXPECT_TRUE(waitForScene(routes::list_game.name));
}

TEST_F(SlotTable, ASceneChangeInMidSpinLeavesNothingBehindButTheBalance) {
    open(routes::list_game);
    // Taken on the game list, where the last check is made too, so a node or task left by the
    // table would show as a difference.
    const Stats before = stats();
    sitDown();
    spinTo(sevens);
    step(2500);
    // The spin's new balance is not yet the player's here; leaving the scene must hand it over at
    // once rather than drop it with the reels.
    EXPECT_EQ(app.player.gold, 500'000);
    open(routes::list_game);
    EXPECT_EQ(app.player.gold, alice.gold) << "The balance of the spin is not lost";
    step(spinTime);
    EXPECT_EQ(stats(), before);
    EXPECT_EQ(app.player.gold, alice.gold);
}

TEST_F(SlotTable, TheBarsSpreadOverAWideScreen) {
    TestClient wide(world(), {1600, 800});
    wide.loginAs("bobby");
    // Opens the table straight by its route, without joining a room. Twenty lines at 100K make
    // 2.000K, and 1'234'567'890 is cut, not rounded, to 1.234.567K.
    wide.open(routes::ingame2({.tableDetails = {.id = 1, .bet = 100'000, .funds = 1'234'567'890}}));
    EXPECT_THAT(wide.texts(), testing::IsSupersetOf({"100K", "2.000K", "1.234.567K", "500.000"}));
    EXPECT_GT(wide.findImage("slot_btn_spin_nor").value().box.right, 1300);
    wide.shot("slot/wide");
}

// Beyond the hall, however wide the window, only the hall goes on: no second casing with its lights.
TEST_F(SlotTable, AnUltraWideScreenShowsTheHallBesideTheMachineAndNoOtherCasing) {
    for (const auto& [window, name] : {std::pair{Size{2560, 1080}, "21x9"}, {Size{3840, 1080}, "32x9"}}) {
        TestClient ultra(world(), window);
        ultra.loginAs(fmt::format("player_{}", name));
        ultra.open(routes::ingame2({.tableDetails = {.id = 1, .bet = 100, .funds = 1'234'567}}));
        ultra.shot(fmt::format("slot/wide_{}", name));

        const Bitmap picture = ultra.screenshot();
        const Transform toPixels = ultra.app.engine.toPixels();
        // The height of a casing's lights, between the bars and their controls.
        const Box casing = toPixels.apply(Box::around(slot::ReelWindow::reelArea().centre(), {1100, 530}));
        // The hall is 1425 wide around CX in scene units. Its edges are turned into pixels because
        // the loop below walks the screenshot and skips the columns between them.
        const double hallLeft = toPixels.apply(Vec2{CX - 1425 / 2.0, CY}).x;
        const double hallRight = toPixels.apply(Vec2{CX + 1425 / 2.0, CY}).x;
        int lit = 0, all = 0;
        for (int y = static_cast<int>(casing.top); y < static_cast<int>(casing.bottom); ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (x >= hallLeft && x < hallRight) continue;
                const Rgba pixel = picture.at(x, y);
                ++all;
                lit += pixel.red > 235 && pixel.green > 235 && pixel.blue > 220;  // The white heart of a bulb.
            }
        }
        // Without a pixel beside the hall, the check for zero lit ones would pass and prove
        // nothing.
        EXPECT_GT(all, 0) << name;
        EXPECT_EQ(lit, 0) << name << ": " << lit << " of " << all << " pixels beside the hall are lit";
    }
}

}  // namespace
}  // namespace vemora
