#pragma once

#include <algorithm>

#include "app/remember_info.h"
#include "app/screen.h"
#include "base/value.h"
#include "engine/scenes.h"
#include "screens/shared/playable_games.h"
#include "screens/table_params.h"
#include "support/client/screen_test.h"

namespace vemora::lobby {

using net::NotifyCode;
using net::RequestCode;
using net::ResultCode;

/// Stands in for a scene of another area.
class BlankScreen final : public Screen {
public:
    using Screen::Screen;
    void create() override {}
};

/// A player who is logged in and has seen no screen yet. Every scene that is not the lobby's is blank, and every game
/// counts as playable, whichever areas the build has.
class LobbyTest : public ScreenTest {
protected:
    explicit LobbyTest(Size window = {1200, 800}) : ScreenTest(window), account(loginAs("alice")) {
        blankOtherAreas();
        for (int game = 0; game <= int(net::GameKey::XOCDIA); ++game)
            app.state<PlayableGames>().add(net::GameKey(game));
    }

    void blankOtherAreas() {
        using namespace routes;
        for (const auto route :
             {login, usercp, annoucement, setting, feedback, topup_new, topup_iap, cashout, top_player, free_chip_v2,
              daily_login, daily_quest, achievement, gift_code, friends, message}) {
            app.scenes.add<BlankScreen>(route, app);
        }
    }

    /// Shows a scene and waits until its bars have come to rest.
    void visit(Visit scene) {
        app.scenes.gotoScene(std::move(scene));
        settle();
    }
    void settle() { step(1600); }

    void arriveFromLogin(bool withAnnouncements = false) {
        app.rememberInfo.isDisplayAgain = withAnnouncements;
        app.scenes.gotoScene(routes::login);
        visit(routes::main_game);
    }

    static std::string iconOf(int zoneId) { return "icon_lobby_" + std::to_string(zoneId) + ".png"; }

    /// Scrolls the grid until the zone stands clear of the floating buttons.
    void tapZone(int zoneId) {
        const auto icon = findImage(iconOf(zoneId));
        if (!icon || icon->node->stageBounds().right > 1000) drag({900, 410}, {300, 410});
        step(400);
        tapImage(iconOf(zoneId));
        settle();
    }

    void tapAndSettle(std::string_view text) {
        tapText(text);
        settle();
    }

    /// Makes the next zone list this JSON text.
    void serveZones(const char* json) {
        server.network.force(RequestCode::LIST_LOBBIES, Value::object({{"lobbies", json}}));
    }

    void push(NotifyCode code, const Value& payload) {
        server.notify(account, code, payload);
        step(50);
    }

    int sent(RequestCode code) { return server.network.count(code); }
    Vec2 placeOf(std::string_view image) { return findImage(image).value().node->stageBounds().centre(); }

    server::Account& account;
};

}  // namespace vemora::lobby
