#include "screens/rewards/go_to_game.h"

#include "app/remember_info.h"
#include "app/services/zone_list.h"
#include "base/random.h"
#include "engine/scenes.h"
#include "net/reader.h"
#include "net/velt_client.h"
#include "screens/shared/framed_screen.h"
#include "screens/shared/playable_games.h"
#include "screens/table_params.h"

namespace vemora::rewards {

GoToGame::GoToGame(App& app, FramedScreen& host)
    : app_(app),
      host_(host),
      entry_(host, app,
             {.showLoading = [&host] { host.showLoading(); },
              .hideLoading = [&host] { host.hideLoading(); },
              .onEntered = [this](const TableChooserParams& params) { openChooser(params); }}) {
    host.scope() +=
        app.client.addRequestListener(net::onSubGameDone, [this](net::ResultCode result) { gameSubscribed(result); });
}

void GoToGame::operator()(int zoneId) {
    const ZoneList& zones = app_.state<ZoneList>();
    if (zones.listZone.empty() || app_.rememberInfo.lobbies.isNull()) return;
    const net::ZoneRecord* known = zones.find(zoneId);
    const net::ZoneRecord zone = known ? *known : app_.random.pick(zones.listZone);
    // As in the lobby: a game that this build left out has no table to lead to, and the player stays here.
    if (app_.state<PlayableGames>().leavesOut(zone.name)) {
        target_.reset();
        return tellNotOpenYet(app_);
    }
    target_ = zone;

    const ZoneList cache{net::fromValue<std::vector<net::ZoneRecord>>(app_.rememberInfo.lobbies)};
    if (const net::ZoneRecord* cached = cache.find(target_->id)) app_.gameID = cached->gameId;
    host_.showLoading();
    app_.client.getSubGame(app_.gameID);
}

void GoToGame::gameSubscribed(net::ResultCode result) {
    host_.hideLoading();
    if (!target_ || result != net::ResultCode::SUCCESS) return;
    host_.showLoading();
    entry_.join(target_->id, target_->name);
}

void GoToGame::openChooser(const TableChooserParams& params) {
    host_.frame().leave([this, params] {
        host_.hideLoading();
        app_.scenes.gotoScene(routes::table_chooser_cashout(params));
    });
}

}  // namespace vemora::rewards
