/*
 * Drives the leaderboards through the menu as a player would, against a test server whose answers
 * can be held, dropped, forced or rewritten. A tab asks for its board when pressed, a row opens a
 * player's popup, and a badge opens a tooltip. Most of the tests are about answers that fail or
 * come late: each has to reach the board or popup that asked for it, and what is loaded is not
 * asked for again. The helpers tap fixed places, so they depend on the layout of the rows.
 */
#include "rewards/menu_fixture.h"
#include "server/account/statistics.h"

namespace vemora::ranking {
namespace {

class Leaderboards : public MenuTest {
protected:
    static constexpr Vec2 ownRow{600, 705};

    void enter() { choose("icon_xephang.png"); }
    // A whole board answer with a single player in first place, so that the name on the screen
    // tells which answer was shown.
    static Value boardOf(const char* name) {
        return Value::object({{"topUsers", Value::array({Value::object({{"position", 1}, {"displayName", name}})})}});
    }
    /// The tooltip of the first badge of the only row of a game's board: alice's 50 matches of Tiến lên.
    void openBadge() {
        // The standing has to be set before the tab is pressed, because the board is asked for at
        // that moment.
        server::setStanding(account, 7, {{{net::AchievementType::PLAY, 50}}});
        enter();
        press("TOP TLMN");
        tapImage("1_3");
        step(400);
    }
    void openRow(int index) {
        // Rows are 122 apart: row 0 is tapped at a height of 225, row 1 at 347.
        tap({600, 225.0 + 122 * index});
        step(400);
    }
};

TEST_F(Leaderboards, EveryBoardIsAskedForOnceAndShowsItsPlayers) {
    enter();
    shot("rewards/top_gold");
    press("TOP CAO THỦ");
    EXPECT_TRUE(hasText("500.000 Ruvo"));
    const std::pair<const char*, int> games[] = {{"TOP TLMN", 7},       {"TOP TLMN SOLO", 25}, {"TOP PHỎM", 9},
                                                 {"TOP PHỎM SOLO", 26}, {"TOP SÂM", 16},       {"TOP SÂM SOLO", 27},
                                                 {"TOP 3 CÂY", 11},     {"TOP 3 CÂY GÀ", 17},  {"TOP LIÊNG", 15},
                                                 {"TOP MẬU BINH", 13},  {"TOP XÓC ĐĨA", 19},   {"TOP BẦU CUA", 20}};
    for (const auto& [caption, zoneId] : games) {
        press(caption);
        EXPECT_EQ(server.network.last(RequestCode::TOP_LEVEL_BY_GAME)["zone_id"], Value(zoneId));
        EXPECT_TRUE(hasImage("stt_1") && hasText("Level 0") && hasText("alice")) << caption << describe();
    }
    // A second visit to a loaded board. The count of 12 below, one for each game in the list,
    // shows that it sent nothing.
    press("TOP LIÊNG");
    shot("rewards/top_game");
    EXPECT_EQ(sent(RequestCode::TOP_GOLD), 1);
    EXPECT_EQ(sent(RequestCode::GET_TOP_ALLLEVEL), 1);
    EXPECT_EQ(sent(RequestCode::TOP_LEVEL_BY_GAME), 12);
    goBack(*this);
    EXPECT_EQ(scene(), routes::main_game.name);
}

TEST_F(Leaderboards, RowsShowOddValuesSoundly) {
    // The long name has a letter of several bytes right after the cut, the second row lacks a name
    // and has no valid position, and the own row lacks a target.
    serve(RequestCode::TOP_LEVEL_BY_GAME, R"({"topUsers": [
        {"position": 4, "displayName": "12345678901ễab", "exp": 300, "target": 200},
        {"position": -1, "exp": 29, "target": 100}], "myPosition": {"position": 1234567, "exp": 5}})");
    enter();
    press("TOP TLMN");
    // 300 of 200 is shown as 150% and not capped. 29 of 100 guards the rounding: 0.29 * 100 falls
    // just short of 29 in floating point, and cutting it off would show 28%. Without a target the
    // share is 0% instead of a division by zero.
    for (const char* text : {"4", "12345678901 ...", "150%", "-", "29%", "1.234K", "0%"}) {
        EXPECT_TRUE(hasText(text)) << text << describe();
    }
}

TEST_F(Leaderboards, AFailedBoardIsEmptyAndAskedForAgain) {
    enter();
    server.network.force(RequestCode::GET_TOP_ALLLEVEL, ResultCode::UNKNOWN_ERROR);
    press("TOP CAO THỦ");
    EXPECT_TRUE(hasText("Chưa có thông tin"));
    EXPECT_FALSE(hasText("alice"));
    shot("rewards/top_failed");
    // The failed answer must not count as loaded, so pressing the same tab sends a new request,
    // which is answered normally.
    press("TOP CAO THỦ");
    EXPECT_FALSE(hasText("Chưa có thông tin"));
    EXPECT_TRUE(hasText("alice"));
}

TEST_F(Leaderboards, ALateAnswerGoesToTheBoardThatAskedForIt) {
    enter();
    const char* names[] = {"first", "second"};
    server.network.filter = [&, next = 0](server::Message& message) mutable {
        // The counter lives in the lambda and numbers the answers as they pass: the first carries
        // "first", the next one "second".
        if (message.answers(RequestCode::TOP_LEVEL_BY_GAME)) message.payload = boardOf(names[next++ % 2]);
        return true;
    };
    server.network.hold(RequestCode::TOP_LEVEL_BY_GAME, 2);
    press("TOP TLMN");
    // Lets the wait for the first board run out, so that the second tab can be pressed while both
    // answers are still held.
    step(waitTimeOut);
    press("TOP TLMN SOLO");
    server.network.release();
    step(400);
    EXPECT_TRUE(hasText("second"));
    // The late answer was kept for its own board: it shows here without a third request.
    press("TOP TLMN");
    EXPECT_TRUE(hasText("first"));
    EXPECT_EQ(sent(RequestCode::TOP_LEVEL_BY_GAME), 2);
}

TEST_F(Leaderboards, ARetryAfterALostAnswerDoesNotShiftLaterBoards) {
    enter();
    server.network.drop(RequestCode::TOP_LEVEL_BY_GAME);
    press("TOP TLMN");
    step(waitTimeOut);
    press("TOP TLMN");
    // Three requests now have two answers. Pairing them by count would give this board the answer
    // meant for another.
    server.network.force(RequestCode::TOP_LEVEL_BY_GAME, boardOf("solo"));
    press("TOP TLMN SOLO");
    EXPECT_TRUE(hasText("solo"));
}

TEST_F(Leaderboards, ThePopupShowsAPlayerAndMakesAndEndsAFriendship) {
    enter();
    // Requests from before the popup are counted out, so the check below measures the popup alone.
    const int infoRequests = sent(RequestCode::GET_USER_INFO);
    openRow(0);
    shot("rewards/user_info");
    for (const char* tab : {"CHIẾN TÍCH", "THÔNG TIN", "CHIẾN TÍCH"}) press(tab);
    shot("rewards/user_statistics");
    // One request for opening the popup and one for coming back to its first tab. The statistics
    // are opened twice but asked for once.
    EXPECT_EQ(sent(RequestCode::GET_USER_INFO), infoRequests + 2);
    EXPECT_EQ(sent(RequestCode::GET_USER_STAT), 1);
    // Looking at another player's statistics must not set the order of the own games.
    EXPECT_TRUE(app.rememberInfo.lobbiesOrder.items().empty());

    press("THÔNG TIN");
    press("Kết bạn");
    EXPECT_TRUE(hasText("Kết bạn thành công!"));
    press("Đóng");
    openRow(0);
    press("Xóa bạn");
    EXPECT_TRUE(hasText("Đã xóa bạn thành công"));
    EXPECT_FALSE(hasText("THÔNG TIN"));
}

TEST_F(Leaderboards, TheOwnPopupKeepsTheOrderOfGames) {
    // Zone 7 comes first in time but has one match against three in zone 9, so the order checked
    // below cannot come from the sequence of play.
    for (const int zoneId : {7, 9, 9, 9}) server.matchFinished.emit({.account = account, .zoneId = zoneId, .gain = 1});
    enter();
    tap(ownRow);
    step(400);
    EXPECT_TRUE(hasText("Giới tính:"));
    EXPECT_FALSE(hasText("Kết bạn"));
    press("CHIẾN TÍCH");
    // The order is read after a restart, which shows that it was saved and not just held in
    // memory.
    restart();
    EXPECT_EQ(app.rememberInfo.lobbiesOrder.at(0)["zoneId"], Value(9));
    EXPECT_EQ(app.rememberInfo.lobbiesOrder.at(1)["zoneId"], Value(7));
}

TEST_F(Leaderboards, LateAnswersStayOutOfAnotherPlayersPopup) {
    enter();
    server.network.hold(RequestCode::GET_USER_INFO);
    server.network.hold(RequestCode::GET_USER_STAT);
    openRow(0);
    step(waitTimeOut);
    press("CHIẾN TÍCH");
    step(waitTimeOut);
    press(glyphs::close);

    openRow(1);
    // Everything on the screen is noted before the release, so a single text taken from the first
    // player's answers would show as a difference.
    const auto shown = texts();
    server.network.release();
    step(400);
    EXPECT_EQ(texts(), shown);
    press("CHIẾN TÍCH");
    // The second player's statistics need their own request; the late ones of the first player
    // must not stand in for them.
    EXPECT_EQ(sent(RequestCode::GET_USER_STAT), 2);
}

TEST_F(Leaderboards, TheLateAnswerToARetryIsNotTakenForTheNextBoard) {
    enter();
    server.network.filter = [next = 0](server::Message& message) mutable {
        // The first two answers belong to the same board, pressed twice, and the third to the
        // next. Taking the retry's answer for the next board would show "first" there.
        if (message.answers(RequestCode::TOP_LEVEL_BY_GAME)) message.payload = boardOf(next++ < 2 ? "first" : "solo");
        return true;
    };
    server.network.hold(RequestCode::TOP_LEVEL_BY_GAME, 3);
    for (const char* tab : {"TOP TLMN", "TOP TLMN", "TOP TLMN SOLO"}) {
        press(tab);
        step(waitTimeOut);
    }
    server.network.release();
    step(400);
    EXPECT_TRUE(hasText("solo")) << describe();
}

TEST_F(Leaderboards, ABadgeOpensItsTooltipAndNotThePlayer) {
    openBadge();
    EXPECT_TRUE(hasTextContaining("Nghiệp dư")) << describe();
    // The badge lies on a row that opens the player's popup, so the tap must not reach the row as
    // well.
    EXPECT_FALSE(hasText("THÔNG TIN"));
    shot("rewards/top_badge");
}

TEST_F(Leaderboards, ABadgesTooltipReadsAtEveryShape) {
    for (const Size window : {Size{1200, 900}, Size{1600, 800}}) {
        restart(window);
        // The restart ends the login, so the player has to enter the lobby again before the board
        // can be opened.
        enterLobby(*this, "alice");
        openBadge();
        EXPECT_TRUE(hasTextContaining("Nghiệp dư")) << describe();
        shot(shaped("rewards/top_badge"));
        tap({CX, CY});
    }
}

}  // namespace
}  // namespace vemora::ranking
