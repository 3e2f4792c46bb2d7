#include "screens/table/table.h"

#include "kit/dral_notify.h"
#include "net/lobby.h"
#include "screens/table/chat.h"
#include "screens/table/leaving.h"
#include "screens/table/plugin.h"
#include "screens/table/profile/profiles.h"
#include "screens/table/room_events.h"

namespace vemora::table {
namespace {

/// Whatever its number, the server describes the room that the player is in.
constexpr net::RoomId ownRoom = 1;

}  // namespace

Table::Table(App& app, const TableSceneParams& params)
    : Screen(app),
      app(app),
      entry(params),
      kind(TableKind::of(params.lobbyName)),
      chipType(params.tableDetails.chipType),
      tableDetails(params.tableDetails),
      sound(app),
      localGroup(add<Group>()),
      mainGroup(localGroup.add<Group>()),
      felt(mainGroup.add<Felt>(*this)),
      hand(mainGroup.add<Hand>(*this)),
      bottomGroup(mainGroup.add<Group>()),
      buttonGroup(mainGroup.add<Group>()),
      seats(mainGroup.add<Seats>(*this, params.roomInfo)),
      hud(localGroup.add<Hud>(*this)),
      startButtons(buttonGroup.add<StartButtons>(*this)),
      effects(app, localGroup),
      loading_(localGroup, app),
      profiles_(std::make_unique<Profiles>(*this)) {}

Table::~Table() = default;

void Table::create() {
    bottomGroup.add<Image>({.picture = app.assets.frame("frame", "bgChatSample"),
                            .size = {std::max(1425.0, screen().W), 172},
                            .at = {CX, screen().MAXY},
                            .anchor = anchors::bottom,
                            .color = app.theme.accentColor});
    initChatScreen(*this);
    felt.keepTitleClearOf(hand);
    sound.loadSound();
    Game_Model_ = &app.state<Plugins>().make(*this);
    mainGroup.alpha = 0;
}

void Table::show(Phase phase) {
    if (phase != Phase::did) return;
    startListener();
    getCurrentRoomInfo();
    hud.slideIn();
    mainGroup.tweenTo({.alpha = 1});
    if (tableDetails.quickplay) notify("ingame.quick_play_change");
}

void Table::hide(Phase phase) {
    if (phase == Phase::will) sound.disposeSoundLater();
}

void Table::startListener() {
    listenToRoom(*this);
    listenToLeaving(*this);
    profiles_->startListener();
    listen(net::onNewClaimBonusDone, [this] { hud.showMailBadge(); });
}

void Table::updateOwnSeat() {
    seats.mine().setChip(app.player.balance(chipType));
}

Box Table::btnChat() const {
    // At a dice table the dish and the doors reach to the edges, so the button stands below them.
    return Box::around({screen().MINX + 45, CY + (kind.isDice() ? 245 : 100)}, {90, 114});
}

net::VeltClient& Table::request() {
    initLoadingFade();
    return app.client;
}

void Table::getCurrentRoomInfo() {
    app.client.getCurrentRoomInfo(ownRoom);
}

void Table::initNotification(std::string text) {
    vemora::initNotification(localGroup, app, std::move(text));
}

std::string Table::not_enough_money() const {
    return currencyName(chipType) + " của bạn không đủ để tham gia ván bài!";
}

void Table::clearLastMatch() {
    hand.clearTable();
    hand.clearHand();
    effects.removeEndGameEffect();
}

}  // namespace vemora::table
