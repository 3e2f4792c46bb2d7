/*
 * Plays the login form from the outside: the tests type, tap and resize a simulated window, then
 * read what is drawn and what the simulated server was sent. Most begin with launchToForm(), which
 * puts an empty scene in the lobby's place, so arriving at main_game shows that the login went
 * through without starting the lobby itself. Server answers have to be forced, dropped or replaced
 * before the tap that asks for them. Accounts and request counts on the server outlive a restart()
 * of the app, which is how the remembered login can be followed from one start to the next.
 */
#include "account/account_fixture.h"
#include "app/services/lobby_services.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/transform.h"
#include "net/velt_client.h"
#include "screens/account/client_version.h"
#include "screens/install.h"
#include "support/readability.h"

namespace vemora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Login = AccountTest;

TEST(ClientVersion, ComparesThreePiecesAsNumbers) {
    // As text "1.10.0" would sort before "1.2.0"; only as numbers, 10 against 2, is it the later
    // one.
    for (const char* later : {"1.2.1", "1.10.0", "2", "1.3"})
        EXPECT_TRUE(account::isOlderVersion("1.2.0", later)) << later;
    for (const char* other : {"1.2.0", "1.1.9", "0.9.9", "1.2", "1.2.0.7", "", "x.y"}) {
        EXPECT_FALSE(account::isOlderVersion("1.2.0", other)) << other;
    }
}

TEST_F(Login, FirstStartShowsAnEmptyFormThatSendsNothing) {
    launchToForm();
    shot("account/login");
    EXPECT_TRUE(hasText(" Vemora 1.2.0 - VMR01"));
    EXPECT_TRUE(hasText("Hotline: 1900 0000"));

    // The empty password is caught by the form itself, so the AUTH count below stays at zero and
    // the typed name is kept.
    logIn("alice", "");
    EXPECT_EQ(readPopup(), keyed("login.validate_length_textfield"));
    EXPECT_THAT(fieldTexts(), ElementsAre("alice", ""));
    EXPECT_EQ(server.network.count(RequestCode::AUTH), 0);

    restart({1600, 800});
    launchToForm();
    shot("account/login_wide");
}

// Until the next scene is laid out for the window's new shape, the one on show is drawn whole within it, over the
// backdrop; from then on the window shows what a start at that shape shows.
TEST_F(Login, AWindowOfAnotherShapeShowsTheWholeFormOverTheBackdropAndTheNextSceneFillsIt) {
    restart({1800, 700});
    launchToForm();
    // A text is whole when its visible part equals its box. One that is cut drops out of the list,
    // so comparing the lists from before and after the resize reveals it.
    const auto wholeTexts = [this] {
        std::vector<std::string> whole;
        for (const Sight& sight : tree()) {
            if (sight.kind == Sight::Kind::text && sight.shown == sight.box) whole.push_back(sight.name);
        }
        return whole;
    };
    const auto texts = wholeTexts();
    // Copied before the resize: the margins are measured against the screen that the form was laid
    // out for.
    const Box laidOut = app.engine.screen().box();
    // Where the window shows no part of the screen that the form was laid out for.
    const auto blackMargin = [&](const Bitmap& picture) {
        // The transform is read at each call, so the same box lands where the window of that
        // moment draws it.
        const Box shown = app.engine.toPixels().apply(laidOut);
        int black = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                // Pixels that the edge runs through are left out. With the top at 294.4, row 293
                // is the last one counted as margin, and row 294, partly covered, is not.
                const bool isMargin = y < shown.top - 1 || y > shown.bottom || x < shown.left - 1 || x > shown.right;
                // Only pure opaque black counts, so a backdrop that is merely dark passes.
                black += isMargin && picture.pixels[y * picture.width + x] == Rgba{0, 0, 0, 255};
            }
        }
        return black;
    };

    system.canvas.resize({800, 900});
    // Short on purpose: after a longer wait the window counts as rested and the form is laid out
    // anew, which is the next test's subject.
    step(100);
    EXPECT_EQ(wholeTexts(), texts) << "nothing is cut";
    // The design area has to lie within the window's 800 pixels; the hundredth allows for
    // rounding.
    const Box design = app.engine.toPixels().apply(Box::at({}, designSize));
    EXPECT_GE(design.left, -0.01);
    EXPECT_LE(design.right, 800.01);
    const Bitmap reshaped = shot("account/login_reshaped");
    EXPECT_EQ(blackMargin(reshaped), 0) << "the backdrop covers the margins";

    open(routes::login);
    ASSERT_TRUE(waitForImage("btn_login")) << describe();
    EXPECT_EQ(app.engine.visibleArea(), app.engine.screen().box());
    // 1200 units over 800 pixels make a scale of two thirds. The added height goes to the layout,
    // not to margins.
    EXPECT_EQ(app.engine.screen().W, 1200);
    EXPECT_NEAR(app.engine.toPixels().apply(Box::at({}, designSize)).width(), 800, 0.01)
        << "the design area fills the width";
    shot("account/login_reshaped_anew");
}

// Once the window rests at its new shape, the login lays itself out for it in place, as a start at that shape would,
// and keeps what was typed and where the keyboard was; both forms' corners follow the window's edges.
TEST_F(Login, OnceAReshapedWindowRestsTheFormIsLaidOutForItAndKeepsWhatWasTyped) {
    restart({1800, 700});
    launchToForm();
    tapText("Tài khoản");
    type("alice");
    // Uncut is not enough here: both corners must also lie within the current screen, so a text
    // left at a place of the old layout fails.
    const auto isWhole = [this](std::string_view text) {
        const std::optional<Sight> sight = findText(text);
        const Box screen = app.engine.screen().box();
        return sight && sight->shown == sight->box && screen.contains({sight->box.left, sight->box.top}) &&
               screen.contains({sight->box.right, sight->box.bottom});
    };
    // Two signs together: the window shows exactly the laid-out screen, with no margin, and the
    // design area takes the full 800 pixels.
    const auto isAsAtAStart = [this] {
        return app.engine.visibleArea() == app.engine.screen().box() &&
               std::abs(app.engine.toPixels().apply(Box::at({}, designSize)).width() - 800) < 0.01;
    };

    const std::string version =
        fmt::format("{} {} - {}", gameName, app.client_config.clientVersion, app.client_config.providerCode);
    // MAXX is read anew each time because the edge moves with the layout. The distance to it is
    // what must stay the same.
    const auto fromTheRightEdge = [&] { return app.engine.screen().MAXX - findText(version).value().box.right; };
    const double versionGap = fromTheRightEdge();

    // The input method's candidates stay beside the field, on the letter box and on the new layout.
    const auto areCandidatesByTheField = [this] {
        // Without a focused field this is false, so the check also proves that the focus outlived
        // the new layout.
        const Node* field = app.engine.input().keyboardFocus();
        return field && system.window.candidates() == app.engine.toPixels().apply(field->stageBounds());
    };
    system.canvas.resize({800, 900});
    step(100);
    EXPECT_FALSE(isAsAtAStart()) << "still resting";
    EXPECT_TRUE(areCandidatesByTheField()) << "letter-boxed";
    // Together with the 100 before, the window has now kept its shape for 400, long enough to
    // count as rested.
    step(300);
    EXPECT_TRUE(isAsAtAStart());
    EXPECT_TRUE(areCandidatesByTheField()) << "laid out anew";
    EXPECT_EQ(app.engine.screen().W, 1200);
    EXPECT_NEAR(fromTheRightEdge(), versionGap, 0.01) << "in the top right corner";
    EXPECT_TRUE(isWhole("Tài khoản") || isWhole("alice"));
    // No field is tapped first, so "alicex" shows that the text, the focus and the caret's place
    // behind the text all came through.
    type("x");
    step(100);
    EXPECT_THAT(fieldTexts(), ElementsAre("alicex", ""));
    shot("account/login_reshaped_rested");

    tapImage("btn_register");
    step(500);
    // The counterpart of fromTheRightEdge() for the register form, whose back button keeps to the
    // left edge.
    const auto fromTheLeftEdge = [this] { return findText("\uF053").value().box.left - app.engine.screen().MINX; };
    const double backGap = fromTheLeftEdge();
    system.canvas.resize({1800, 700});
    step(400);
    EXPECT_EQ(app.engine.visibleArea(), app.engine.screen().box());
    EXPECT_TRUE(isWhole("\uF053")) << describe();
    EXPECT_NEAR(fromTheLeftEdge(), backGap, 0.01) << "in the top left corner";
    shot("account/register_reshaped_rested");
}

// A window that rests at its new shape while the scenes cross-fade leaves the leaving one whole: the login is laid
// out for the new shape once it is on show alone.
TEST_F(Login, AWindowThatRestsDuringTheFadeIsLaidOutForOnceTheLoginIsOnShow) {
    launchToForm();
    app.scenes.gotoScene(routes::login, fade(1200));
    system.canvas.resize({1800, 700});
    // The window has rested by now, but 800 of the fade's 1200 are still to come, so no new layout
    // may happen yet.
    step(400);
    EXPECT_NE(app.engine.visibleArea(), app.engine.screen().box()) << "the leaving login is shown whole";
    // Brings the total to 1400, past the end of the fade, when the login stands alone.
    step(1000);
    EXPECT_EQ(app.engine.visibleArea(), app.engine.screen().box());
}

TEST_F(Login, UnderARefusalTheFieldsShowNoButtonThatWouldTakeNothing) {
    server.makeAccount("alice");
    for (const Size window : {Size{1200, 800}, Size{1200, 900}, Size{1600, 800}}) {
        app.rememberInfo.typeLogin.reset();  // No login by itself on the next start.
        app.saveRememberInfo();
        restart(window);
        launchToForm();
        logIn("alice", "wrong");
        step(500);
        // usableFields() leaves out covered fields, so an empty list means that the popup covers
        // both. Hence no clear mark may be drawn, while the typed name stays visible.
        EXPECT_THAT(fieldTexts(), IsEmpty()) << "no field takes typing under the popup";
        EXPECT_FALSE(hasImage("clear"));
        EXPECT_TRUE(hasText("alice")) << "The form keeps its look under the dim";
        if (window != Size{1200, 800}) shot(shaped("account/login_refused"));
        EXPECT_EQ(readPopup(), keyed("loading_scene.login_failed"));
        EXPECT_EQ(fieldTexts().size(), 2) << "the form takes typing again";
        EXPECT_TRUE(hasImage("clear"));
    }
}

TEST_F(Login, ABuildWithoutTheLobbyTellsThatItIsNotOpenYetAndGivesTheFormBack) {
    server.makeAccount("alice");
    // The hook is read when the app starts, so the restart must follow it. Here it installs the
    // account scenes and nothing else.
    install = [](App& app) { account::install(app); };
    restart();
    // Not launchToForm(): that would add a scene for main_game, the very one that has to be absent
    // here.
    launch();
    ASSERT_TRUE(waitForImage("btn_login")) << describe();
    step(300);
    logIn("alice", "secret123");
    EXPECT_EQ(readPopup(), "Chức năng này sẽ được mở trong thời gian sớm nhất. Cám ơn bạn đã ủng hộ Vemora!");
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(scene(), routes::login.name);
    EXPECT_EQ(fieldTexts().size(), 2) << "the form takes typing again";
}

TEST_F(Login, TheKeyboardAloneLogsInAndThePlayerIsFilled) {
    // An account made without a password takes "secret123", as the logins here show.
    server.makeAccount("alice").koin = 4321;
    // The login must clear what the previous player left, even a value that the new account does
    // not have.
    app.player.passport = "012345678";  // Of an account before.
    launchToForm();
    tapText("Tài khoản");
    type("alice");
    // The first Enter moves on to the password field; the second, typed there, sends the form.
    key(Key::enter);
    type("secret123");
    key(Key::enter);

    ASSERT_TRUE(waitForScene(routes::main_game.name)) << describe();
    EXPECT_EQ(app.player.koin, 4321);
    EXPECT_EQ(app.player.passport, "");
    // The password may not turn up in any log line, not even on a successful login.
    EXPECT_THAT(system.log.messages, Each(Not(HasSubstr("secret123"))));
}

TEST_F(Login, AWordInCompositionStaysInItsFieldAndThePasswordNowhereElse) {
    server.makeAccount("Việt Nam", "matkhau");
    launchToForm();
    tapText("Mật khẩu");
    system.window.typeComposing("matkhau");
    // Tapping the other field ends the composition. The word must settle in the field being left,
    // not follow the focus into the name.
    tapText("Tài khoản");
    system.window.typeComposing("Việt Nam");
    system.window.pressKey(Key::tab);
    step(100);
    EXPECT_THAT(fieldTexts(), ElementsAre("Việt Nam", "matkhau"));
    // fieldTexts() reads what a field holds, hasText() what is drawn: the password is in its field
    // but not legible on the screen.
    EXPECT_FALSE(hasText("matkhau"));

    system.window.pressKey(Key::enter);
    ASSERT_TRUE(waitForScene(routes::main_game.name)) << describe();
}

TEST_F(Login, ALongNameEndsVisiblyBeforeTheClearMark) {
    launchToForm();
    tapText("Tài khoản");
    type("Nguyễn Thị Phương Thảo Ngọc Bích Hoàng");
    step(100);
    shot("account/login_long_name");
    const Box mark = findImage("clear").value().shown;
    for (const Sight& sight : lookAt(app.engine)) {
        // Texts at the height of the clear mark are the ones that could run into it. Each must end
        // at least 8 units to its left.
        if (sight.kind == Sight::Kind::text && sight.shown.centre().y == mark.centre().y) {
            EXPECT_LE(sight.shown.right, mark.left - 8) << sight.name;
        }
    }
}

TEST_F(Login, EveryRefusalLeadsBackToAUsableForm) {
    // The account is kept by reference because the hand-made answer further down is addressed to
    // it.
    const auto& alice = server.makeAccount("alice");
    launchToForm();
    logIn("alice", "wrong");
    step(500);
    shot("account/login_refused");
    EXPECT_EQ(readPopup(), keyed("loading_scene.login_failed"));

    // A result without a text of its own gets the connection error with its number behind it, as
    // 30 for INVALID_PROVIDER.
    const std::pair<ResultCode, std::string> refusals[] = {
        {ResultCode::USER_IS_LOCK, "đang bị khóa"},
        {ResultCode::USER_LOGGED, "ở thiết bị khác"},
        {ResultCode::INVALID_PROVIDER, keyed("loading_scene.connection_error") + " (30)"},
        {ResultCode::SUCCESS, keyed("loading_scene.connection_error") + " (0)"},  // Without a user record.
    };
    for (const auto& [result, text] : refusals) {
        server.network.force(RequestCode::AUTH, result);
        logIn("alice", "secret123");
        EXPECT_THAT(readPopup(), HasSubstr(text));
        // The loading screen must be gone before the next round, which has to reach the fields
        // again.
        EXPECT_EQ(overlay(), "");
    }

    // An answer that cannot be read, from a server that goes on answering the keep-alives.
    server.network.drop(RequestCode::AUTH);
    logIn("alice", "secret123");
    step(100);
    // The length is given because the bytes include zeros; without it the string would end at the
    // first zero, after two bytes.
    server.network.inject(alice, std::string("\x01\x01\x00\x00\x03\x00\x00\x00\x01\xC1", 10));
    EXPECT_EQ(readPopup(), keyed("loading_scene.connection_error") + " (0)");
    EXPECT_EQ(overlay(), "");

    server.network.refusesConnections = true;
    // The form still holds the name and password of the last attempt, so the button alone starts
    // the next one.
    tapImage("btn_login");
    step(12'000);
    EXPECT_EQ(overlay(), routes::loading_screen.name);
    shot("account/login_wait");
    ASSERT_TRUE(waitFor([&] { return overlay().empty(); }));

    server.network.refusesConnections = false;
    logIn("alice", "secret123");
    EXPECT_TRUE(waitForScene(routes::main_game.name)) << describe();
}

// The toast of the lost line keeps off the form's buttons and fields at every shape.
TEST_F(Login, AnAuthThatIsNeverAnsweredTimesOutAndGivesTheFormBack) {
    server.makeAccount("alice");
    for (const Size window : {Size{1200, 800}, Size{1200, 900}, Size{1600, 800}, Size{800, 600}}) {
        app.rememberInfo.typeLogin.reset();  // No login by itself on the next start.
        app.saveRememberInfo();
        restart(window);
        launchToForm();
        server.network.drop(RequestCode::AUTH);
        logIn("alice", "secret123");
        // Still waiting after 14 seconds and done within 3 more, so the limit for the answer lies
        // between 14 and about 17 seconds.
        step(14'000);
        EXPECT_EQ(overlay(), routes::loading_screen.name);
        // Keep-alives went out meanwhile, so it is the login's own limit that ends the wait and
        // not a broken connection.
        EXPECT_GT(server.network.count(RequestCode::SEND_KEEP_ALIVE), 0) << "The line itself is alive";
        ASSERT_TRUE(waitFor([&] { return overlay().empty(); }, 3000)) << describe();
        EXPECT_TRUE(waitForText("Quá thời gian kết nối, Vui lòng đăng nhập lại", 1000)) << describe();
        step(600);
        // 800 by 600 has the same 4 to 3 shape as 1200 by 900, so its picture is told apart by its
        // size.
        shot(window == Size{800, 600} ? "account/login_timed_out_800x600" : shaped("account/login_timed_out"));
        EXPECT_TRUE(hasImage("btn_login"));
    }

    logIn("alice", "secret123");
    EXPECT_TRUE(waitForScene(routes::main_game.name)) << describe();
}

TEST_F(Login, TheLastWayIsRepeatedOncePerStart) {
    launchToForm();
    tapImage("btn_quickLogin");
    ASSERT_TRUE(waitForScene(routes::main_game.name));
    const auto guest = app.player.userId;

    // From here nothing is tapped: the remembered quick login runs by itself and must lead to the
    // same guest.
    restart();
    launchToForm();
    ASSERT_TRUE(waitForScene(routes::main_game.name));
    EXPECT_EQ(app.player.userId, guest);

    open(routes::login);
    step(1000);
    EXPECT_EQ(scene(), routes::login.name);
    // One AUTH from the tap and one from the second start. Coming back to the form adds none;
    // otherwise a player who left the lobby would be sent straight back.
    EXPECT_EQ(server.network.count(RequestCode::AUTH), 2);
}

TEST_F(Login, LeavingTheLobbyEndsItsServices) {
    // One object plays both services and notes which of them was told to end.
    struct Services : GlobalChat, ServerNotices {
        void remove() override { hasChat = false; }
        void stopListening() override { isListening = false; }
        bool hasChat = true, isListening = true;
    };
    app.provide<GlobalChat, Services>();
    app.provide<ServerNotices, Services>();
    const auto& services = app.state<Services>();

    // Coming from cashout, the notices stop but the chat stays. Coming from main_game, below, the
    // chat goes too.
    openStandIn(routes::cashout);
    open(routes::login);
    EXPECT_FALSE(services.isListening);
    EXPECT_TRUE(services.hasChat);

    openStandIn(routes::main_game);
    open(routes::login);
    EXPECT_FALSE(services.hasChat);
}

TEST_F(Login, SocialLoginSendsTheTokenAndFetchesThePicture) {
    launchToForm();
    tapImage("btn_facebook");
    ASSERT_TRUE(waitForText("Huỷ"));
    // Backing out of the dialog must be reported and leave a form on which the same button works
    // again.
    tapText("Huỷ");
    EXPECT_EQ(readPopup(), keyed("login.cannot_login_facebook"));

    tapImage("btn_facebook");
    ASSERT_TRUE(waitForText("Đăng nhập thử"));
    tapText("Đăng nhập thử");
    ASSERT_TRUE(waitForScene(routes::main_game.name)) << describe();
    const Value sent = server.network.last(RequestCode::AUTH);
    // The server gets the token alone, the same one that is kept among the secrets; the id is not
    // sent along.
    EXPECT_FALSE(sent.contains("fbId"));
    EXPECT_EQ(sent["fbToken"].toString(), system.secrets.get(secretNames::fbAccessToken));
    EXPECT_EQ(app.rememberInfo.typeLogin, TypeLogin::socialNetwork);
    EXPECT_TRUE(app.player.avaDownloaded);
}

TEST_F(Login, OnlyARealPictureOfAPlainIdCountsAsDownloaded) {
    launchToForm();
    // Forces an AUTH answer whose user record, packed as text in "desc", carries the given id,
    // then returns to the form so that the next id can be tried.
    const auto logInWithId = [&](const char* id) {
        const Value user = Value::object({{"id", 7}, {"faceBookId", id}});
        server.network.force(RequestCode::AUTH, Value::object({{"sessionid", 1}, {"desc", user.dump()}}));
        tapImage("btn_quickLogin");
        ASSERT_TRUE(waitForScene(routes::main_game.name));
        open(routes::login);
    };
    // Dots and slashes would change the path of the picture's address, so for such an id no
    // request is made at all.
    logInWithId("../../evil");
    EXPECT_EQ(server.http.count("/picture"), 0);

    logInWithId("plain_id-1");
    EXPECT_TRUE(app.player.avaDownloaded);

    // The 200 with a page as its body matters most: a good status is not enough, the body must be
    // a picture.
    for (const int status : {404, 200}) {
        server.http.replace("/picture", {status, "<html>Sorry</html>"});
        logInWithId("42");
        // The flag was true after "plain_id-1", so a failed fetch has to clear it and not just
        // leave it alone.
        EXPECT_FALSE(app.player.avaDownloaded) << status;
    }
    EXPECT_EQ(server.http.count("/42/picture?width=150&height=150"), 2);
}

TEST_F(Login, AnOutdatedClientOffersTheUpdateAndWaitsForThePlayer) {
    // Set in the configuration that the restart hands to the app; 1.1.9 is older than the version
    // offered.
    config.client_config.clientVersion = "1.1.9";
    // With a remembered way this start would log in by itself. The zero AUTH count at the end
    // shows that the update notice holds that back, even after it is answered.
    app.rememberInfo.typeLogin = TypeLogin::quick;
    app.saveRememberInfo();
    restart();
    launchToForm();
    ASSERT_TRUE(waitForText("Đồng ý"));
    EXPECT_TRUE(hasTextContaining("bạn cần phải cập nhật"));
    EXPECT_THAT(fieldTexts(), IsEmpty());
    shot("account/login_outdated");

    tapText("Đồng ý");
    step(fadeTime);
    EXPECT_THAT(system.device.openedUrls, ElementsAre(app.client_config.downloadURL));
    EXPECT_EQ(fieldTexts().size(), 2);
    EXPECT_EQ(server.network.count(RequestCode::AUTH), 0);
}

TEST_F(Login, ReviewModeHasNoPhoneAndNoHotline) {
    // The list holds a number, so its absence from the form is the mode's doing and not for want
    // of one.
    app.client_config.hotline = {"1900 0000"};
    open(routes::login);
    step(fadeTime);
    EXPECT_FALSE(hasTextContaining("Hotline"));
    tapImage("btn_register");
    EXPECT_EQ(fieldTexts().size(), 3);
    EXPECT_FALSE(hasText(keyed("register.phone_note")));

    tapText("\uF053");
    EXPECT_TRUE(hasText(" Vemora 1.2.0 - VMR01"));
}

TEST_F(Login, ForgottenPasswordTellsEachOutcomeAndReturnsToTheForm) {
    server.makeAccount("alice").mobile = "912345678";
    server.makeAccount("bobby");
    launchToForm();
    // The form may still be open after the previous answer, so it is opened only when no overlay
    // is there. Returns the popup's text.
    const auto ask = [&](const std::string& name, const std::string& phone) {
        if (overlay().empty()) tapText(keyed("login.forgot_password"));
        step(fadeTime);
        fill({name, phone});
        tapText("Gửi");
        return readPopup();
    };
    EXPECT_EQ(ask("", "0912345678"), keyed("forgot_password.validate_length_textfield"));
    EXPECT_EQ(server.http.count("forgot"), 0);
    shot("account/forgot_password");

    // The hyphen, the space and the leading zero are dropped: "091-234 5678" becomes 912345678,
    // the way the account stores it.
    EXPECT_EQ(ask("alice", "091-234 5678"), keyed("forgot_password.request_successful"));
    EXPECT_EQ(lastWebForm(), "username=alice&mobile=912345678");
    // One letter spoils the whole number. It is sent empty, not as the digits that are left, and
    // so matches no account's phone.
    EXPECT_EQ(ask("alice", "091 234x"), keyed("forgot_password.mobile_not_equal"));
    EXPECT_EQ(lastWebForm(), "username=alice&mobile=");
    EXPECT_EQ(ask("bobby", "1"), keyed("forgot_password.no_mobile_number"));
    EXPECT_EQ(ask("nobody", "1"), keyed("forgot_password.invalid_user"));
    server.http.isOnline = false;
    EXPECT_EQ(ask("alice", "1"), keyed("forgot_password.not_internet_connecttion"));
    EXPECT_EQ(overlay(), "");
    // The names and numbers typed into the overlay must not end up in the login's own fields.
    EXPECT_THAT(fieldTexts(), ElementsAre("", ""));
}

TEST_F(Login, ForgottenPasswordTellsADamagedAnswerAtOnce) {
    server.makeAccount("alice").mobile = "912345678";
    launchToForm();
    // Each row damages one answer. Bodies that cannot be read, a 503 even with a good body, and
    // data with a line break in it all count as no connection; a readable status that is not known
    // gives the unknown error.
    const struct {
        const char* path;
        HttpResponse answer;
        const char* text;
    } cases[] = {
        {"forgot", {200, "\xff\xfe<html>"}, "forgot_password.not_internet_connecttion"},
        {"forgot", {200, R"({"status": 0, "mess)"}, "forgot_password.not_internet_connecttion"},
        {"forgot", {503, R"({"status": 0})"}, "forgot_password.not_internet_connecttion"},
        {"forgot", {200, R"({"status": 4096})"}, "forgot_password.unknown_error"},
        {"forgot", {200, R"({"status": 1})"}, "forgot_password.unknown_error"},  // The token goes with it.
        {"initialize", {200, R"({"status": 0, "data": "a\r\nb"})"}, "forgot_password.not_internet_connecttion"},
    };
    for (const auto& [path, answer, text] : cases) {
        server.http.replace(path, answer);
        tapText(keyed("login.forgot_password"));
        step(fadeTime);
        fill({"alice", "0912345678"});
        tapText("Gửi");
        EXPECT_EQ(readPopup(), keyed(text)) << answer.body;
        EXPECT_EQ(overlay(), "") << describe();
        // Puts the usual answer back, so that the next row meets one damaged answer and not two.
        server.http.restore(path);
    }
}

}  // namespace
}  // namespace vemora
