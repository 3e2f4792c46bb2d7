/*
 * Leads a player into a zone in two requests, the second sent when the first succeeds. zoneId_
 * marks a join in progress, and both listeners ignore answers while it is empty.
 */
#include "screens/shared/zone_entry.h"

#include <utility>

#include "app/app.h"
#include "engine/node.h"
#include "net/velt_client.h"
#include "screens/table_params.h"

namespace vemora {

using net::ResultCode;

ZoneEntry::ZoneEntry(Node& host, App& app, Hooks hooks) : app_(app), hooks_(std::move(hooks)) {
    host.scope() += app.client.addRequestListener(net::onJoinLobbyDone, [this](ResultCode result) {
        if (!zoneId_) return;
        hooks_.hideLoading();
        if (result == ResultCode::SUCCESS) {
            // The overlay was hidden for any result of the join; success puts it up again for the
            // second step.
            hooks_.showLoading();
            app_.client.subscribeLobby(*zoneId_);
        } else if (result == ResultCode::BAD_REQUEST && hooks_.onBadRequest) {
            hooks_.onBadRequest();
        }
    });
    host.scope() += app.client.addRequestListener(
        net::onSubscribeLobbyDone, [this](ResultCode result, const auto& listBet, const auto& listBetAvailable) {
            if (!zoneId_ || result != ResultCode::SUCCESS) return;
            // Emptied before the hook runs, so a repeated answer is ignored and the hook may join
            // again.
            const int zoneId = *std::exchange(zoneId_, std::nullopt);
            hooks_.onEntered({.title = "game_" + std::to_string(zoneId),
                              .zoneId = zoneId,
                              .lobbyName = lobbyName_,
                              .listBet = listBet,
                              .listBetAvailable = listBetAvailable});
        });
}

void ZoneEntry::join(int zoneId, std::string lobbyName) {
    // Stored before the request goes out, since the listeners read both. A second join() replaces
    // the first one's zone.
    zoneId_ = zoneId;
    lobbyName_ = std::move(lobbyName);
    app_.client.joinLobby(zoneId);
}

}  // namespace vemora
