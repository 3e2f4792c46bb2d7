/*
 * Gives the panel tests a logged-in player and a plain scene under the panels that counts the
 * taps, balance updates and seat updates reaching it. The same scene serves two routes, so a test
 * can change scenes without the real ones.
 */
#pragma once

#include "app/screen.h"
#include "app/services/mini_games.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "screens/table_params.h"
#include "support/client/screen_test.h"

namespace vemora {

/// A scene beneath the panels, which counts what reaches it.
struct SceneBeneath : Screen {
    using Screen::Screen;

    void create() override {
        // The picture takes the taps that no panel above has stopped, so an unchanged count means
        // that the scene is covered.
        add<Image>({.picture = app_.assets.getImageFromFrameAndIndex("slot_bkg_slot"), .at = {CX, CY}}).onTap([this] {
            ++taps;
        });
    }
    void updateMoney() override { ++moneyUpdates; }
    void updateOwnSeat() override { ++seatUpdates; }

    int taps = 0;
    int moneyUpdates = 0;
    int seatUpdates = 0;
};

class PanelTest : public ScreenTest {
protected:
    using enum net::MiniGameAction;

    // The login of alice, a member's initialiser, has run before this body. The scenes are
    // registered before the first one is opened.
    PanelTest() {
        app.scenes.add<SceneBeneath>(routes::main_game, app);
        app.scenes.add<SceneBeneath>(routes::ingame, app);
        open(routes::main_game);
    }

    static server::RequestKind poker(net::MiniGameAction action) { return {net::RequestCode::MINI_POKER, action}; }
    static server::RequestKind wheel(net::MiniGameAction action) { return {net::RequestCode::LUCKY_SPIN, action}; }

    // The cast throws if the current screen is another kind of scene. After a change of route it
    // gives the new scene with its own counts.
    SceneBeneath& beneath() { return dynamic_cast<SceneBeneath&>(*app.currentScreen()); }
    void openPanel(MiniGame game) {
        app.state<MiniGames>().open(game);
        // Leaves time for the answer to the room request, without which the panel does not yet
        // cover the scene.
        step(200);
    }

    server::Account& alice = loginAs("alice");
};

}  // namespace vemora
