#pragma once

#include "engine/scenes.h"
#include "net/room.h"
#include "net/velt_client.h"
#include "screens/table_params.h"
#include "support/client/screen_test.h"

namespace vemora {

class SlotTest : public ScreenTest {
protected:
    explicit SlotTest(Size window = {1200, 800}) : ScreenTest(window) {}

    using Symbols = std::vector<int>;  ///< Row by row.

    static constexpr int zoneId = 21;
    /// From the tap until the last reel has stopped.
    static constexpr double spinTime = 4850;

    /// No two reels share a symbol.
    const Symbols nothing{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 6};
    /// Line 3 has four sevens, which pay 4; three of them are also on the lines 7 and 9, which pay 1 each.
    const Symbols sevens{1, 2, 3, 4, 5, 2, 3, 4, 5, 6, 7, 1, 7, 7, 7};

    const server::RequestKind spinRequest{net::RequestCode::UPDATE_PEERS, net::RoomAction::START_MATCH};
    server::Account& alice = loginAs("alice");

    /// Joins the machine with this stake as the table chooser does.
    void sitDown(Money bet = 100) {
        std::optional<TableSceneParams> params;
        const auto listening = app.client.addRequestListener(
            net::onJoinRoomDone, [&](auto, const auto& users, const auto& room, auto freeSpin) {
                params = {zoneId, users, "", "SLOT", room.value(), freeSpin.value()};
            });
        app.client.subscribeLobby(zoneId);
        app.client.joinRoom(bet, ChipType::gold);
        ASSERT_TRUE(waitFor([&] { return params.has_value(); }));
        app.client.setCurrentGame(net::GameKey::SLOT);
        open(routes::ingame2(*params));
    }

    void spinTo(const Symbols& symbols) {
        server.dealer.fixNextRoll("slot", symbols);
        tapImage("slot_btn_spin_nor");
    }

    int spinsSent() const { return server.network.count(spinRequest); }
    /// A tap on the dim of a popup.
    void tapOutside() { tap({20, 400}); }
};

}  // namespace vemora
