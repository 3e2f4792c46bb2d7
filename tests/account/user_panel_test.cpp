/*
 * Exercises the player's own panel: the profile, the statistics, the avatar choice and the forms
 * for profile and password. Each test changes the server's account or forces an answer, enters the
 * panel, and then compares the screen, the client's copy of the player and the requests counted by
 * the server. Whatever the panel should show on opening must therefore be set before it is
 * entered. The password tests also look at the secret store, which is written only for the account
 * that the device remembers.
 */
#include "account/account_fixture.h"
#include "app/services/zone_list.h"
#include "engine/widgets/switch.h"
#include "kit/dral_notify.h"
#include "net/velt_client.h"
#include "server/account/statistics.h"

namespace vemora {
namespace {

using testing::ElementsAre;

class UserPanel : public AccountTest {
protected:
    void enter() {
        openStandIn(routes::main_game);
        open(routes::usercp);
    }
    // Waiting out the fade matters to the checks that follow, since a tab or overlay on its way
    // out may still have its texts on screen.
    void press(std::string_view button) {
        tapText(button);
        step(fadeTime);
    }
    std::string changePassword(const std::vector<std::string>& texts) {
        fill(texts);
        tapText("Cập nhật");
        return readPopup();
    }

    // Initialised with the fixture, so the login is done before a test body runs. The reference is
    // to the server's own record: changing it alters what the server answers next, not what the
    // client already holds.
    server::Account& alice = loginAs("alice");
};

/// As the server writes a record of 8 losses: its level follows from the matches, and its badges count the matches,
/// the wins and the game's own feat.
Value statisticsRow(int zoneId, const char* name, int level, int win, int feat, std::int64_t feats = 0) {
    const auto badge = [](int type, std::int64_t actual) {
        return Value::object({{"type", type}, {"actual", actual}});
    };
    // For 10 wins the badges read 18 matches (type 3), 10 wins (type 0) and, under the type given
    // as `feat`, the count in `feats`.
    const Value archs = Value::array({badge(3, win + 8), badge(0, win), badge(feat, feats)});
    return Value::object(
        {{"zoneId", zoneId}, {"zoneDesc", name}, {"level", level}, {"win", win}, {"loss", 8}, {"archs", archs}});
}

TEST_F(UserPanel, ShowsThePlayerAndTheStatisticsInOrder) {
    alice.displayName = "Nguyễn Thiện Nhân";  // Byte 14 lies inside the second accented letter.
    server::setStanding(alice, 9, {{{net::AchievementType::WIN, 900}, {net::AchievementType::PLAY, 1500}}});
    app.state<ZoneList>().listZone = {{.id = 9, .name = "PHOM"}, {.id = 16, .name = "SAM"}};
    // The day's cached zone list lacks a zone that the server has since opened: its row takes the stand-in icon.
    const Value rows =
        Value::array({statisticsRow(9, "Phỏm", 3, 10, 16, 2), statisticsRow(6, "Tiến lên nhất nhì", 4, 14, 4),
                      statisticsRow(16, "Sâm", 99, 12'345, 9, 600)});
    // The rows travel as JSON text inside the answer's object, hence the dump().
    server.network.force(RequestCode::GET_USER_STAT, Value::object({{"data", rows.dump()}}));
    enter();
    shot("account/user_panel");

    // The name is cut before the accented letter that takes bytes 13 to 15, so 12 whole bytes are
    // left and the text stays valid UTF-8.
    EXPECT_TRUE(hasText("Nguyễn Thi..")) << describe();
    EXPECT_EQ(app.player.displayName, alice.displayName);
    EXPECT_TRUE(hasText("12.345"));
    ASSERT_TRUE(hasText("Sâm") && hasText("Phỏm") && hasText("Tiến lên nhất nhì"));
    EXPECT_LT(findText("Sâm")->box.top, findText("Tiến lên nhất nhì")->box.top);
    EXPECT_LT(findText("Tiến lên nhất nhì")->box.top, findText("Phỏm")->box.top);
    EXPECT_TRUE(hasImage("small_TLMNDL"));

    restart();
    // The order shown was stored too: after the restart zone 6 is still second.
    EXPECT_EQ(app.rememberInfo.lobbiesOrder.at(1)["zoneId"], 6);
}

// Her record names both balances, which moved where the client did not see it.
TEST_F(UserPanel, TakesBothBalancesFromHerRecord) {
    openStandIn(routes::main_game);
    // Changed after the login, so the client can only learn these amounts from the record that the
    // panel asks for.
    alice.koin = 1'234'000;
    alice.gold = 765'000;
    open(routes::usercp);
    step(300);
    EXPECT_EQ(app.player.koin, alice.koin);
    EXPECT_EQ(app.player.gold, alice.gold);
}

// Another player's record, as a profile looked up by a screen that closed before its answer came.
TEST_F(UserPanel, TakesNothingFromAnotherPlayersRecord) {
    server::Account& bob = server.makeAccount("bob");
    bob.displayName = "Bob Builder";
    bob.koin = 7'654'321;
    enter();
    // Asked for through the client itself, so the answer arrives while the panel is open. It has
    // to be told apart by its user id.
    app.client.getUserInfo(bob.id);
    step(300);
    EXPECT_EQ(app.player.userId, alice.id);
    EXPECT_EQ(app.player.displayName, alice.displayName);
    EXPECT_EQ(app.player.koin, alice.koin);
    EXPECT_FALSE(hasText("Bob Builder")) << describe();
}

TEST_F(UserPanel, ChoosesAnAvatarAndAsksForTheStatisticsOnce) {
    enter();
    EXPECT_TRUE(hasText("Chưa có lịch sử chơi"));
    shot("account/user_panel_new");
    press("THÔNG TIN");
    // Pressing the tab that is already open asks for nothing more.
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_INFO), 1);

    press("CHỌN AVATAR");
    tapImage("f3");
    server.network.force(RequestCode::UPDATE_AVATAR, ResultCode::BAD_REQUEST);
    step();
    tapImage("m2");
    step(100);
    // The refusal of the second picture leaves the one accepted before it.
    EXPECT_EQ(app.player.avatar, "f3");
    shot("account/avatars");

    press("THÔNG TIN");
    EXPECT_TRUE(hasImage("f3"));
    EXPECT_TRUE(hasText("Chưa có lịch sử chơi"));
    // Coming back from the avatars asks for the profile again, but the statistics are kept from
    // the first time.
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_INFO), 2);
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_STAT), 1);

    tapText("\uF053");
    EXPECT_TRUE(waitForScene(routes::main_game.name));
}

TEST_F(UserPanel, ARefusedAnswerLeavesAnEmptyPanelThatCanBeLeft) {
    server.network.force(RequestCode::GET_USER_INFO, ResultCode::INVALID_USER);
    enter();
    EXPECT_FALSE(hasText("CẬP NHẬT"));
    // The statistics are asked for only after a good profile, so a refusal there ends the chain;
    // the back button must work without either.
    EXPECT_EQ(server.network.count(RequestCode::GET_USER_STAT), 0);
    tapText("\uF053");
    EXPECT_TRUE(waitForScene(routes::main_game.name));
}

TEST_F(UserPanel, UpdatesTheProfileAndShowsTheNewName) {
    enter();
    press("CẬP NHẬT");
    // The phone and the passport start as "0" for an account that has neither.
    EXPECT_THAT(fieldTexts(), ElementsAre("alice", "0", "0"));
    // Empties the name alone; the other fields keep their values.
    fill({""});
    tapText("Cập nhật");
    EXPECT_EQ(readPopup(), keyed("update.validate_length_textfield"));

    fill({"Bích Ngọc", "0912345678", "001199000123"});
    tapNode(*findAll<Switch>().back());
    shot("account/profile_update");
    tapText("Cập nhật");
    EXPECT_EQ(readPopup(), keyed("update.update_info_successful"));
    // The whole request is compared, so the fields that the form does not offer are pinned down as
    // well.
    EXPECT_EQ(server.network.last(RequestCode::UPDATE_INFO), Value::object({{"name", "Bích Ngọc"},
                                                                            {"email", "player@example.com"},
                                                                            {"address", "Unknown"},
                                                                            {"mobile", "0912345678"},
                                                                            {"passport", "001199000123"},
                                                                            {"gender", 0}}));
    EXPECT_TRUE(hasText("Bích Ngọc")) << describe();

    press("CẬP NHẬT");
    server.network.force(RequestCode::UPDATE_INFO, ResultCode::BAD_REQUEST);
    tapText("Cập nhật");
    EXPECT_EQ(readPopup(), keyed("update.update_info_failed"));
    // A refused update closes the overlay, whereas the password form stays open after a refusal.
    EXPECT_EQ(overlay(), "");
}

TEST_F(UserPanel, ARefusedPasswordStaysOnTheFormAndChangesNothing) {
    // With her own name remembered, an accepted change would store the new password. Without this
    // line the last check would prove nothing.
    app.rememberInfo.username = "alice";
    enter();
    press("ĐỔI MK");
    EXPECT_EQ(changePassword({"secret123", "brandnew9", ""}), keyed("change_pass.validate_length"));
    EXPECT_EQ(changePassword({"secret123", "brandnew9", "Brandnew9"}), keyed("change_pass.validate_new_renew_pass"));
    // The empty field and the mismatch, here only a capital letter, are caught on the form; the
    // three refusals further down come from the server.
    EXPECT_EQ(server.network.count(RequestCode::CHANGE_PASS), 0);
    shot("account/change_password");

    EXPECT_EQ(changePassword({"wrong", "brandnew9", "brandnew9"}), keyed("change_pass.old_pass_wrong"));
    EXPECT_EQ(changePassword({"secret123", "abc", "abc"}), keyed("change_pass.pass_length_wrong"));
    EXPECT_EQ(changePassword({"secret123", "secret123", "secret123"}), keyed("change_pass.old_new_equal_pass"));
    // A refusal clears the form, so each attempt has to fill all three fields again.
    EXPECT_THAT(fieldTexts(), ElementsAre("", "", ""));
    EXPECT_FALSE(system.secrets.get(secretNames::password));
}

TEST_F(UserPanel, ARecoveryUsesTheNewPasswordEvenWhenItsAnswerCameLate) {
    // Written in capitals to show that the remembered name is matched to the account without
    // regard to case.
    app.rememberInfo.username = "ALICE";
    enter();
    press("ĐỔI MK");
    // Keeps the answer back until release(), so that the form is already gone when it comes. The
    // password must be stored all the same, or the recovery would log in with the old one.
    server.network.hold(RequestCode::CHANGE_PASS);
    fill({"secret123", "brandnew9", "brandnew9"});
    tapText("Cập nhật");
    key(Key::back);
    ASSERT_EQ(overlay(), "");
    server.network.release();
    step(100);
    EXPECT_EQ(system.secrets.get(secretNames::password), "brandnew9");

    server.network.cut(alice);
    step(10'000);
    // One login from the fixture and one from the recovery, which leaves the player on the same
    // scene.
    EXPECT_EQ(server.network.count(RequestCode::AUTH), 2);
    EXPECT_EQ(app.client.connectionState(), net::VeltConnectionState::CONNECTED);
    EXPECT_EQ(scene(), routes::usercp.name);
}

TEST_F(UserPanel, ThePasswordRememberedForAnotherAccountStays) {
    app.rememberInfo.username = "bobby";
    // The device remembers another account, so alice's change must not overwrite the password
    // stored for it.
    system.secrets.set(secretNames::password, "bobs-own");
    enter();
    press("ĐỔI MK");
    EXPECT_EQ(changePassword({"secret123", "brandnew9", "brandnew9"}), keyed("change_pass.successful"));
    EXPECT_EQ(system.secrets.get(secretNames::password), "bobs-own");
}

TEST_F(UserPanel, AGuestHasNoPasswordToChange) {
    app.player.linkAcc = false;
    enter();
    tapText("ĐỔI MK");
    EXPECT_THAT(readPopup(), testing::HasSubstr("Bạn chưa tạo tài khoản game"));
    EXPECT_EQ(overlay(), "");
}

TEST_F(UserPanel, AClosingOverlayLeavesOtherAnimationsRunning) {
    enter();
    press("CẬP NHẬT");
    initNotification(app, "Xin chào");
    step(100);
    press("\uF00D");
    EXPECT_EQ(overlay(), "");
    // Must still be there right after the overlay has closed, or the wait below would pass at
    // once. If closing stopped every animation, the notification would never leave and that wait
    // would fail.
    ASSERT_TRUE(hasText("Xin chào"));
    EXPECT_TRUE(waitFor([&] { return !hasText("Xin chào"); }));
}

}  // namespace
}  // namespace vemora
