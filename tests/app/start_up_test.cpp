/*
 * Runs the app from the splash screen to the login against a test server, and checks what the
 * server's answers, their absence and lost connections lead to. Blank screens stand at the routes,
 * so navigation works without the real screens' content. Unusual answers are set up before
 * start(), because the requests go out from there.
 */
#include "screens/start_up.h"

#include "app/screen.h"
#include "app/settings_store.h"
#include "app/version_check.h"
#include "engine/engine.h"
#include "engine/scenes.h"
#include "net/reader.h"
#include "net/velt_client.h"
#include "net/version_config.h"
#include "screens/table_params.h"
#include "support/client/screen_test.h"

namespace vemora {
namespace {

using namespace testing;

constexpr char retryText[] = "Mạng không ổn định, vui lòng kiểm tra và thử lại";

struct Blank : Screen {
    using Screen::Screen;
    void create() override {}
};

struct StartUp : ScreenTest {
    void start() {
        app.scenes.add<Blank>(routes::login, app);
        startUp(app);
    }
    void answerVersion(HttpResponse response) { server.http.replace("version_cfg", std::move(response)); }
    // Gives false when the time runs out. The time waited stays spent, so the limits of successive
    // calls add up.
    bool reachesLogin(double time) {
        return waitFor([this] { return scene() == routes::login.name; }, time);
    }
    // Goes past the server, so a test can apply two records in a row to the same app.
    void apply(const char* json) {
        applyVersionConfiguration(app, net::fromValue<net::VersionConfigureData>(Value(json)));
    }
    void enterTableWithOverlay() {
        app.scenes.add<Blank>(routes::login, app);
        app.scenes.add<Blank>(routes::ingame, app);
        app.scenes.add<Blank>(routes::setting, app);
        loginAs("alice");
        open(routes::ingame);
        openOverlay(routes::setting);
    }
};

TEST_F(StartUp, AnAnswerLeadsToTheLoginAfterASecondAndSixteenFrames) {
    start();
    ASSERT_TRUE(waitFor([this] { return scene() == routes::splash.name; }));
    EXPECT_NEAR(app.engine.now(), 1000, Engine::frameTime + 1);
    // Checks the change from both sides: 14.5 frames on, the splash is still there, and one step
    // later the login is. The half keeps the check away from a frame's edge.
    step(14.5 * Engine::frameTime);
    EXPECT_EQ(scene(), routes::splash.name);
    shot("kit/splash");
    step();
    EXPECT_EQ(scene(), routes::login.name);
    EXPECT_FALSE(app.underReview);
    EXPECT_THAT(app.client_config.hotline, SizeIs(1));
    EXPECT_TRUE(app.client.apiToken());
}

TEST_F(StartUp, WithoutAUsableAnswerTheCopyOfAnEarlierRunServes) {
    start();
    ASSERT_TRUE(reachesLogin(2000));
    const struct {
        HttpResponse response;
        // How much longer than usual this answer delays the login.
        double wait;
    } cases[] = {
        {{}, 0},
        {{200, R"({"status":0,"data":"{broken"})"}, 0},
        {{200, R"({"status":1})"}, 10'000},
    };
    // The first start has left a copy of a good configuration, which these runs fall back on.
    // Without extra wait the login must come between 900 and 1400; after the answer with status 1,
    // which adds 10,000, between 10,900 and 11,400.
    for (const auto& [response, wait] : cases) {
        restart();
        answerVersion(response);
        start();
        EXPECT_FALSE(reachesLogin(wait + 900)) << response.body;
        EXPECT_TRUE(reachesLogin(500)) << response.body;
        EXPECT_FALSE(app.underReview);
        EXPECT_THAT(app.client_config.hotline, SizeIs(1));
    }
}

TEST_F(StartUp, TheCopyHoldsTheWholeRecord) {
    const auto record = *Value::parse(R"({"server": "10.0.0.1", "hotline": ["1900"]})");
    // The record travels as a string inside the answer's JSON, so it is dumped once by itself and
    // once more within the answer.
    answerVersion({200, Value::object({{"status", 0}, {"data", record.dump()}}).dump()});
    start();
    ASSERT_TRUE(reachesLogin(2000));
    EXPECT_TRUE(app.sav.loadObject("cf.dat") == record);
}

TEST_F(StartUp, WithADamagedCopyItTriesThreeTimesAndGoesOnInReviewMode) {
    // An array is valid JSON but no record, so this copy cannot serve.
    app.sav.saveCValue("cf.dat", "[1,2]");
    answerVersion({});
    start();
    for (int tries = 1; tries <= 3; ++tries) {
        ASSERT_TRUE(waitForText(retryText, 2000));
        // Leaves time for an unwanted further request, so that the count proves one request for
        // each message.
        step(300);
        EXPECT_EQ(server.http.count("version_cfg"), tries);
        if (tries == 1) shot("kit/splash_retry");
        tapText("Đóng");
        step(300);
    }
    EXPECT_EQ(scene(), routes::login.name);
    EXPECT_EQ(server.http.count("version_cfg"), 3);
    EXPECT_TRUE(app.underReview);
    EXPECT_FALSE(app.client_config.forcedDownload);
}

TEST_F(StartUp, AbroadItDoesNotWaitAndDropsTheLateAnswer) {
    // Keeps the answers back until the login is reached. The step after their release gives them
    // time to arrive, and nothing of them may show in the app.
    server.http.isHeld = true;
    start();
    EXPECT_TRUE(reachesLogin(1350));
    server.http.isHeld = false;
    step(500);
    EXPECT_EQ(app._location, "VN");
    EXPECT_TRUE(app.underReview);
    EXPECT_FALSE(app.client_config.latest_version);
}

TEST_F(StartUp, OnlyAnObjectFromTheGeolocationChangesTheCountry) {
    // An object without a country gives VN, while an array, a page or no answer leaves US.
    const std::pair<HttpResponse, const char*> cases[] = {{{200, R"({"country":"KH"})"}, "KH"},
                                                          {{200, "{}"}, "VN"},
                                                          {{200, "[]"}, "US"},
                                                          {{200, "<html>"}, "US"},
                                                          {{}, "US"}};
    for (const auto& [response, country] : cases) {
        restart();
        server.http.replace("/geo", response);
        start();
        step(100);
        EXPECT_EQ(app._location, country) << response.body;
    }
}

TEST_F(StartUp, TheVersionConfigurationChoosesTheRowOfTheEdition) {
    config.platform = "Android";
    restart();
    apply(R"({"supported_versions":["1.2.0 "],"provider_by_package":{"example.vemora":"NEW01"},"hotline":["19"],
              "download_urls":[{"provider_code":"VMR02","link":"old"},
                               {"provider_code":"NEW01","link":"new","latest_version":"1.3.0",
                                "current_versions":["1.2.0"]}]})");
    // A reference, so it shows the effects of the second record too. That one has no rows and no
    // hotline: latest_version and hotline keep their values, while forcedDownload and underReview
    // change.
    const ClientConfig& applied = app.client_config;
    EXPECT_EQ(app.providerCode, "NEW01");
    EXPECT_EQ(applied.downloadURL, "new");
    EXPECT_EQ(applied.fanpage, config.fbPage);
    EXPECT_TRUE(app.underReview);
    EXPECT_FALSE(applied.forcedDownload);

    apply(R"({"supported_versions":["1.2.0  "]})");
    EXPECT_TRUE(applied.forcedDownload);
    EXPECT_FALSE(app.underReview);
    EXPECT_EQ(applied.latest_version, "1.3.0");
    EXPECT_THAT(applied.hotline, ElementsAre("19"));
}

TEST_F(StartUp, AnExpiredSessionEndsOnTheLoginWhichALaterLossDoesNotReload) {
    enterTableWithOverlay();
    server.notify(*server.accounts.findByName("alice"), net::NotifyCode::NOTIFY_SESSION_EXPIRED, Value::object());
    ASSERT_TRUE(waitForText("Phiên làm việc hết hạn, Vui lòng đăng nhập lại"));
    EXPECT_EQ(scene(), routes::login.name);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(app.client.sessionId(), 0u);

    restart();
    app.scenes.add<Blank>(routes::login, app);
    installFrame(app);
    open(routes::login);
    // A weak reference empties when its screen is destroyed, so it tells the same login screen
    // from a new one on the same route.
    const Weak<Screen> login = app.currentScreen();
    app.client.joinLobby(7);
    ASSERT_TRUE(waitForText("Mất kết nối với máy chủ, Vui lòng kiểm tra lại đường truyền"));
    EXPECT_TRUE(login);
}

TEST_F(StartUp, ARecoveryThatGivesUpEndsOnTheLogin) {
    enterTableWithOverlay();
    // Refusing comes before cutting, or the app could reconnect in between and recover.
    server.network.refusesConnections = true;
    server.network.cutAll();
    ASSERT_TRUE(waitForText("Quá thời gian kết nối, Vui lòng đăng nhập lại", 90'000)) << describe();
    EXPECT_EQ(scene(), routes::login.name);
}

TEST_F(StartUp, TheBackKeyClosesAnOverlayAndExitsOnlyFromTheLogin) {
    enterTableWithOverlay();
    key(Key::back);
    // The first press closes the overlay; this second one, at the bare table, must neither leave
    // it nor exit.
    key(Key::back);
    EXPECT_EQ(overlay(), "");
    EXPECT_EQ(scene(), routes::ingame.name);
    EXPECT_FALSE(app.engine.isExiting());

    open(routes::login);
    key(Key::back);
    EXPECT_TRUE(app.engine.isExiting());
}

TEST_F(StartUp, ClosingTheAppSignsOut) {
    loginAs("alice");
    restart();
    // The sign-out is sent as the old app ends, and the server, which outlives it, needs a step to
    // receive it.
    step();
    EXPECT_EQ(server.network.count(net::RequestCode::SIGNOUT), 1);
}

}  // namespace
}  // namespace vemora
