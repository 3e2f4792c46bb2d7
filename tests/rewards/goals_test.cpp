/*
 * Checks missions, achievements and the linking of accounts, from the tab the player opens to the
 * balances on both sides. Matches are reported straight to the server, which counts progress; the
 * player then claims a reward or follows a row to its game or link. Many tests hold or drop an
 * answer, because the server may have paid or linked already while the client does not know it. In
 * the end each reward has to be told and credited once, and the client has to agree with the
 * server.
 */
#include "kit/kavo_textfield.h"
#include "net/velt_client.h"
#include "rewards/menu_fixture.h"
#include "screens/install.h"
#include "screens/shared/claims.h"

namespace vemora::rewards {
namespace {

class Goals : public MenuTest {
protected:
    void winTienLen(int matches) {
        for (int match = 0; match < matches; ++match) {
            // No match is played: the event alone moves the counters, and a gain above zero makes
            // it a win.
            server.matchFinished.emit({.account = account, .zoneId = 7, .gain = 1});
        }
    }
    void openTab(std::string_view tab) {
        choose("icon_FreeXu.png");
        press(tab);
    }
    void tapRow(std::string_view button, std::size_t index) {
        // The index counts the buttons with this caption from the top, not the rows, so it can
        // mean another row once a button has changed. A missing button throws.
        tap(placesOf(button).at(index));
        step(400);
    }
    /// A guest opens the own account's link and fills in its name and password.
    void fillAccountLink() {
        tapRow("Đi đến", 0);
        // The fields are looked up anew for each text and filled in the order of the screen: name
        // first, then password.
        for (int field = 0; const char* text : {"hoamai88", "tetvui2027"}) {
            tapNode(*findAll<kavo_textfield>().at(field++));
            type(text);
        }
    }
};

TEST_F(Goals, OverlappingClaimsAreEachCreditedWithTheirOwnReward) {
    winTienLen(3);
    openTab("THÀNH TỰU");
    server.network.hold(RequestCode::GET_ACHIEVEMENT_BONUS);
    tapRow("Nhận", 0);
    press("NHIỆM VỤ");
    shot("rewards/missions");
    server.network.hold(RequestCode::GET_DAILY_BONUS, 3);
    // The second mission is claimed twice before any answer is in. Its second claim must be
    // refused, and that refusal must not take the place of another claim's answer.
    for (const int row : {1, 1, 0}) tapRow("Nhận", row);
    server.network.release();
    step(400);

    for (const char* text : {"Nhận thưởng thành công. Phần thưởng là 5.000 Xu", "Bạn đã nhận thưởng",
                             "Nhận thưởng thành công. Phần thưởng là 20.000 Xu - 200 Ruvo",
                             "Nhận thưởng thành công. Phần thưởng là 10.000 Xu - 100 Ruvo"}) {
        EXPECT_TRUE(hasText(text)) << text << describe();
        press("Đóng");
    }
    // 5.000 + 20.000 + 10.000 make the 35'000 on top of 2'000'000; the refused claim adds nothing.
    EXPECT_EQ(app.player.koin, 2'035'000);
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_EQ(app.player.gold, account.gold);
    EXPECT_EQ(countImage("tick_ok"), 2);
}

TEST_F(Goals, ALostClaimAnswerLeavesTheLaterClaimsTheirOwnRewards) {
    winTienLen(3);
    for (int match = 0; match < 5; ++match) server.matchFinished.emit({.account = account, .zoneId = 9});
    openTab("NHIỆM VỤ");
    server.network.drop(RequestCode::GET_DAILY_BONUS);
    tapRow("Nhận", 0);
    // The claim after this one must show its own 20.000 and not be taken for the answer that is
    // missing here.
    EXPECT_FALSE(hasTextContaining("Nhận thưởng thành công")) << describe();

    tapRow("Nhận", 1);
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 20.000 Xu - 200 Ruvo")) << describe();
    press("Đóng");
    tapRow("Nhận", 0);
    EXPECT_TRUE(hasText("Nhận thưởng thành công. Phần thưởng là 15.000 Xu")) << describe();
    press("Đóng");
    // The two answered claims bring 20.000 and 15.000. The balance of the server is not compared,
    // as it may count the lost reward too.
    EXPECT_EQ(app.player.koin, 2'035'000) << "The reward whose answer was lost is not known to be paid";
    EXPECT_EQ(app.player.gold, account.gold);
}

// Its wait over, the claim is told as not known and the balances are looked up, which count its reward: its answer,
// coming after all, credits nothing more.
TEST_F(Goals, AClaimAnsweredAfterItWasToldLostIsCreditedOnce) {
    winTienLen(3);
    openTab("NHIỆM VỤ");
    server.network.hold(RequestCode::GET_DAILY_BONUS);
    tapRow("Nhận", 0);
    step(waitTimeOut);
    EXPECT_TRUE(hasText(unknownClaimText)) << describe();
    // Already equal before the answer is released, so adding the reward once more would break the
    // same check further down.
    EXPECT_EQ(app.player.koin, account.koin);
    press("Đóng");

    server.network.release();
    step(400);
    EXPECT_TRUE(hasTextContaining("Nhận thưởng thành công.")) << describe();
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_EQ(app.player.gold, account.gold);
}

TEST_F(Goals, MissionsBeginAgainAtMidnightAndAchievementsDoNot) {
    winTienLen(2);
    // One day in milliseconds. The two wins before it drop out of the mission, which shows 1/3,
    // but still count for the achievement, which shows 3/50.
    clock.advance(24 * 3'600'000);
    winTienLen(1);
    open(routes::daily_quest);
    EXPECT_TRUE(hasText("1/3")) << describe();
    shot("rewards/missions_alone");
    open(routes::achievement);
    EXPECT_TRUE(hasText("3/50")) << describe();
    shot("rewards/achievements_alone");
}

TEST_F(Goals, AMissionLeadsToTheChooserOfItsGame) {
    openTab("NHIỆM VỤ");
    // The refused join keeps the player on this page, so the next row can be tapped without coming
    // back.
    server.network.force(RequestCode::JOIN_LOBBY, ResultCode::UNKNOWN_ERROR);
    tapRow("Đi đến", 0);
    EXPECT_GT(server.network.last(RequestCode::JOIN_LOBBY)["lobbyId"].toInteger(), 0) << "any zone, drawn at random";
    EXPECT_EQ(scene(), routes::free_chip_v2.name);

    // A value other than the expected one, so the check for 1 below proves that following the
    // mission set it.
    app.gameID = 3;
    tapRow("Đi đến", 2);
    ASSERT_TRUE(waitForScene(routes::table_chooser_cashout.name));
    EXPECT_EQ(app.gameID, 1);
    EXPECT_EQ(server.network.last(RequestCode::SUBSCRIBE_LOBBY)["lobbyId"], Value(9));
    EXPECT_TRUE(waitForText("1.000")) << describe();
}

TEST_F(Goals, AMissionToAGameThatTheBuildLeftOutKeepsThePlayerOnHerGoals) {
    // Installs two areas alone. The restart makes the app use this list and ends the login, so the
    // lobby has to be entered again.
    install = [](App& app) {
        lobby::install(app);
        rewards::install(app);
    };
    restart();
    enterLobby(*this, "alice");
    openTab("NHIỆM VỤ");
    tapRow("Đi đến", 2);  // Phỏm, whose area is not installed.
    EXPECT_TRUE(hasText("Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!"))
        << describe();
    press("Đóng");
    EXPECT_EQ(scene(), routes::free_chip_v2.name);
    EXPECT_EQ(sent(RequestCode::SUBSCRIBE_GAME), 0);
    EXPECT_EQ(sent(RequestCode::JOIN_LOBBY), 0);
}

TEST_F(Goals, AchievementsAreOrderedByProgressEvenWithoutATarget) {
    app.player.linkFB = true;
    // By progress the order is 7 of 5, 5 of 5, 1 of 2 and last the row without a target, where 4 /
    // 0 must not decide the place. The answer lists them differently, so its order cannot pass by
    // chance.
    serve(RequestCode::GET_USER_ACHIEVEMENT, R"({"data": [
        {"id": 1, "desc": "no target", "actual": 4, "target": 0},
        {"id": 2, "desc": "reached", "actual": 5, "target": 5, "status": 2},
        {"id": 3, "desc": "half", "actual": 1, "target": 2},
        {"id": 4, "desc": "passed", "actual": 7, "target": 5, "status": 1, "koin": 2000000}]})");
    open(routes::achievement);
    EXPECT_TRUE(std::ranges::is_sorted(
        std::vector{heightOf("passed"), heightOf("reached"), heightOf("half"), heightOf("no target")}));
    EXPECT_EQ(countImage("progressbar_2"), 3);
    EXPECT_EQ(countText("Đi đến"), 3);

    // The refused claim must add nothing of the 2'000'000 that its row offers, and the list is
    // asked for a second time.
    server.network.force(RequestCode::GET_ACHIEVEMENT_BONUS, ResultCode::BAD_REQUEST);
    press("Nhận");
    EXPECT_TRUE(hasText("unknown error"));
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_EQ(sent(RequestCode::GET_USER_ACHIEVEMENT), 2);
}

TEST_F(Goals, AGuestGetsANameAndAPassword) {
    // Both sides have to agree on a guest: the server's account loses its password, and the client
    // is told that no account is linked.
    account.passwordHash.clear();
    app.player.linkAcc = false;
    winTienLen(9);
    openTab("THÀNH TỰU");
    shot("rewards/achievements");
    tapRow("Đi đến", 0);
    // Sent with empty fields, which is refused; the offer has to stay so that it can be opened
    // again.
    press("Cập nhật");
    EXPECT_TRUE(hasText("Đăng ký tài khoản thất bại. Tài khoản không hợp lệ.")) << describe();
    press("Đóng");

    fillAccountLink();
    shot("rewards/link_account");
    press("Cập nhật");
    EXPECT_EQ(account.username, "hoamai88");
    EXPECT_TRUE(hasTextContaining("Kết nối tài khoản thành công."));
    EXPECT_FALSE(hasText("Kết nối tài khoản Vemora"));
}

// The server rewards the link; its answer lost with the line, the balances are looked up once it is back.
TEST_F(Goals, ALinkWhoseAnswerIsLostShowsItsRewardOnceTheLineIsBack) {
    app.player.linkAcc = false;
    openTab("THÀNH TỰU");
    tapRow("Đi đến", 1);
    press("Đồng ý");
    // Noted before the link, so that the check further down proves the server paid. Without it,
    // equal balances could just mean that no reward was given.
    const Money before = account.koin;
    server.network.drop(RequestCode::LINK_FB);
    press("Đăng nhập thử");
    // Waits for the server to have linked the account before the line is cut; otherwise the
    // request itself might be lost, not just its answer.
    ASSERT_TRUE(waitFor([&] { return !account.socialKey.empty(); })) << describe();
    ASSERT_GT(account.koin, before);
    server.network.cutAll();
    step(10'000);
    EXPECT_EQ(app.player.koin, account.koin) << describe();
}

// A guest's link whose answer is lost: once the balances are known, her reward shows and the offer is gone.
TEST_F(Goals, AnOwnAccountLinkWhoseAnswerIsLostEndsAsTheServerHasIt) {
    account.passwordHash.clear();
    app.player.linkAcc = false;
    openTab("THÀNH TỰU");
    fillAccountLink();
    server.network.drop(RequestCode::LINK_ACC);
    press("Cập nhật");
    // Long enough for the wait to run out and for the balances to be looked up after it.
    step(12'000);
    EXPECT_EQ(account.username, "hoamai88");
    EXPECT_TRUE(hasTextContaining("Chưa rõ kết quả kết nối tài khoản.")) << describe();
    EXPECT_EQ(app.player.koin, account.koin);
    EXPECT_TRUE(app.player.linkAcc);
    EXPECT_FALSE(hasText("Kết nối tài khoản Vemora")) << describe();
}

// Logged in by a name that the link replaced, a recovery after a renewed session logs in by the new one.
TEST_F(Goals, AfterALinkARenewedSessionLogsInByTheNewName) {
    account.passwordHash.clear();
    app.player.linkAcc = false;
    openTab("THÀNH TỰU");
    fillAccountLink();
    press("Cập nhật");
    ASSERT_EQ(account.username, "hoamai88");
    const auto session = app.client.sessionId();
    // The order matters: connections are refused before the line is cut, so the client cannot
    // return to its old session before that has expired.
    server.network.refusesConnections = true;
    server.network.cutAll();
    step(500);
    server.sessions.expire(account);
    server.network.refusesConnections = false;
    // A changed session id proves a new login; an open session alone could still be the old one.
    EXPECT_TRUE(waitFor([&] { return app.client.isSessionOpen() && app.client.sessionId() != session; }, 8000))
        << describe();
    EXPECT_EQ(app.player.userId, account.id);
}

TEST_F(Goals, TheOwnAccountOfferCanBeSkippedAndTheSocialOneTaken) {
    app.player.linkAcc = false;
    openTab("THÀNH TỰU");
    tapRow("Đi đến", 0);
    press("Bỏ qua");
    EXPECT_EQ(sent(RequestCode::LINK_ACC), 0);

    tapRow("Đi đến", 1);
    press("Đồng ý");
    // Cancelling the social login shows an error and leaves the offer in place, so the same row
    // can be tapped again.
    press("Huỷ");
    EXPECT_TRUE(hasText(app.dictionary.getString("login.cannot_login_facebook"))) << describe();
    press("Đóng");

    tapRow("Đi đến", 1);
    press("Đồng ý");
    press("Đăng nhập thử");
    EXPECT_TRUE(waitFor([&] { return app.player.linkFB; })) << describe();
    EXPECT_FALSE(account.socialKey.empty());
    // The social link removes both offers, though the own account was skipped and never linked.
    EXPECT_FALSE(hasText("Kết nối tài khoản Facebook") || hasText("Kết nối tài khoản Vemora"));
}

}  // namespace
}  // namespace vemora::rewards
