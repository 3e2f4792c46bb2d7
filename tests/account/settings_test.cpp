#include "account/account_fixture.h"
#include "engine/widgets/switch.h"

namespace vemora {
namespace {

class MenuOverlays : public AccountTest {
protected:
    void SetUp() override { loginAs("alice"); }

    // The switches are gathered before the first tap, so their nodes must survive a tap on any of
    // them.
    void toggleAll() {
        for (const Switch* box : findAll<Switch>()) tapNode(*box);
    }
    // Adds the flags as 0 or 1. A sum of 3 means that all are on, which is how alice starts.
    int settingsOn() const {
        return app.rememberInfo.isSound + app.rememberInfo.isVibrate + app.rememberInfo.isDisplayAgain;
    }
};

TEST_F(MenuOverlays, SettingsChangeOnlyWhenConfirmed) {
    const StandInScene& lobby = openStandIn(routes::main_game);
    // The close button, a tap near the window's corner, and the back key.
    const std::function<void()> waysOut[] = {[&] { tapText("\uF00D"); },
                                             [&] {
                                                 tap({20, 20});
                                             },
                                             [&] { key(Key::back); }};
    for (const auto& leave : waysOut) {
        openOverlay(routes::setting);
        toggleAll();
        leave();
        EXPECT_EQ(overlay(), "");
        EXPECT_EQ(settingsOn(), 3);
    }
    EXPECT_EQ(lobby.overlaysEnded, 3);

    openOverlay(routes::setting);
    toggleAll();
    // All three went off with toggleAll(), and this tap turns the second one on again: 3, then 0,
    // then 1. The restart shows that the confirmed state was stored.
    tapNode(*findAll<Switch>().at(1));
    shot("account/settings");
    tapText("Đồng ý");
    restart();
    EXPECT_TRUE(app.rememberInfo.isVibrate);
    EXPECT_EQ(settingsOn(), 1);
}

TEST_F(MenuOverlays, FeedbackIsSentAsTypedWithItsKind) {
    const StandInScene& lobby = openStandIn(routes::main_game);
    openOverlay(routes::feedback);
    tapText("Gửi góp ý");
    readPopup();
    EXPECT_EQ(server.network.count(RequestCode::FEEDBACK), 0);

    // The trailing space is deliberate: the request compared below must carry it untrimmed.
    fill({"Game rất hay, mong có thêm bàn Phỏm! "});
    tapNode(*findAll<Switch>().at(2));
    shot("account/feedback");
    tapText("Gửi góp ý");
    EXPECT_EQ(readPopup(), keyed("feedback.send_successfull"));
    EXPECT_EQ(server.network.last(RequestCode::FEEDBACK),
              Value::object({{"userId", app.player.userId},
                             {"clientVersion", "1.2.0"},
                             {"platform", "Linux"},
                             {"model", "headless"},
                             {"type", 2},
                             {"content", "Game rất hay, mong có thêm bàn Phỏm! "}}));
    EXPECT_EQ(lobby.overlaysEnded, 1);

    openOverlay(routes::feedback);
    server.network.force(RequestCode::FEEDBACK, ResultCode::BAD_REQUEST);
    // A single space passes the check that stopped the empty text above.
    fill({" "});
    tapText("Gửi góp ý");
    EXPECT_EQ(readPopup(), keyed("feedback.send_failed"));
    // No switch was tapped this time, so this is the default kind; the 2 chosen in the earlier
    // overlay was not carried over.
    EXPECT_EQ(server.network.last(RequestCode::FEEDBACK)["type"], 3);
}

TEST_F(MenuOverlays, OnlyTheMainLobbyHearsThatTheyEnded) {
    const StandInScene& categories = openStandIn(routes::list_game);
    for (const Route<> route : {routes::setting, routes::feedback}) {
        openOverlay(route);
        tapText("\uF00D");
        EXPECT_EQ(overlay(), "");
    }
    EXPECT_EQ(categories.overlaysEnded, 0);
}

}  // namespace
}  // namespace vemora
