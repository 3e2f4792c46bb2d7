#pragma once

#include <algorithm>

#include "app/remember_info.h"
#include "base/value.h"
#include "engine/scenes.h"
#include "kit/glyphs.h"
#include "support/client/screen_test.h"

namespace vemora {

using net::RequestCode;
using net::ResultCode;

/// "alice" in the real lobby, for the screens behind its menu.
class MenuTest : public ScreenTest {
protected:
    static constexpr double waitTimeOut = 10'100;

    explicit MenuTest(Size window = {1200, 800}) : ScreenTest(window), account(enterLobby(*this, "alice")) {}

    static server::Account& enterLobby(TestClient& client, const std::string& name) {
        server::Account& account = client.loginAs(name);
        client.app.rememberInfo.isDisplayAgain = false;
        client.open(routes::main_game);
        client.step(600);
        return account;
    }

    /// Taps a button of the lobby's bottom bar, and waits for the screen behind it to come to rest.
    static void choose(TestClient& client, std::string_view icon) {
        client.tapImage(icon);
        client.step(1300);
    }
    /// Taps a text and waits for the answers and the popups that follow.
    static void press(TestClient& client, std::string_view text) {
        client.tapText(text);
        client.step(600);
    }
    static void goBack(TestClient& client) {
        client.tapText(glyphs::back);
        client.step(1500);
    }

    void choose(std::string_view icon) { choose(*this, icon); }
    void press(std::string_view text) { press(*this, text); }

    /// Where the texts that read `text` stand, from the top down.
    std::vector<Vec2> placesOf(std::string_view text) const {
        std::vector<Vec2> places;
        for (const Sight& sight : tree()) {
            if (sight.isText(text)) places.push_back(sight.shown.centre());
        }
        std::ranges::sort(places, {}, &Vec2::y);
        return places;
    }
    double heightOf(std::string_view text) const { return placesOf(text).at(0).y; }

    int sent(RequestCode code) { return server.network.count(code); }
    /// The next answer to `code` is a success with this JSON as its payload.
    void serve(RequestCode code, std::string_view json) { server.network.force(code, Value::parse(json).value()); }

    server::Account& account;
};

}  // namespace vemora
