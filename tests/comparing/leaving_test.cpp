/*
 * Runs two checks at each of four card tables: reconnecting after a match has gone closes the open
 * panel and its countdown, and a leave registered during play is carried out once the match ends.
 * The fixture opens and recognises a panel according to the game's name, so both checks share one
 * body for all four tables.
 */
#include "screens/table/leaving.h"
#include "comparing_test.h"
#include "kit/rect_timer.h"

namespace vemora {
namespace {

Value spades(int count) {
    Value list = Value::array();
    for (int rank = 1; rank <= count; ++rank) list.push(Value::object({{"card", rank}, {"face", 1}}));
    return list;
}

class EveryComparingGame : public ComparingTest, public testing::WithParamInterface<std::string> {
protected:
    /// Opens whatever the game lays over the table.
    void openPanel() {
        if (GetParam() == "LIENG") {
            tapText("Tố");
        } else if (GetParam() == "MAUBINH") {
            tapText("Xếp bài");
        } else {
            tapNode(*smallCards().at(2));
        }
        step(panelTime);
    }
    bool isPanelOpen() { return hasText("Xong") || hasImage("thumb_1"); }
};

TEST_P(EveryComparingGame, MatchThatEndedDuringABreakLeavesNothingOpen) {
    sitDown(GetParam(), {.bots = 0});
    admit("bobby");
    // The deal reaches the client as a bare notice with no server match behind it, so the later
    // reconnect finds the table waiting. MAUBINH gets ranks 1 to 13, the others 1 to 3.
    notify(net::NotifyCode::START_MATCH, Value::object({{"cards", spades(GetParam() == "MAUBINH" ? 13 : 3)}}));
    step(1600);
    if (GetParam() == "LIENG") notify(Notice::SET_TURN, about(1).set("maxBet", 1));
    openPanel();
    ASSERT_TRUE(isPanelOpen());

    cutAndReconnect();
    EXPECT_TRUE(isWaiting());
    EXPECT_FALSE(isPanelOpen());
    EXPECT_TRUE(findAll<rect_timer>().empty());
}

TEST_P(EveryComparingGame, RegisteredLeaveTakesEffectWhenTheMatchEnds) {
    sitDown(GetParam(), {.bots = 1});
    step(3100);
    startMatch();
    table::backTouch(table());
    ASSERT_TRUE(waitForText("Đăng ký rời phòng thành công!!!"));
    EXPECT_TRUE(waitForScene("screen.game.table_chooser_cashout", 120'000)) << describe();
}

INSTANTIATE_TEST_SUITE_P(Games, EveryComparingGame, testing::Values("BACAY", "BACAY_GA", "LIENG", "MAUBINH"));

}  // namespace
}  // namespace vemora
