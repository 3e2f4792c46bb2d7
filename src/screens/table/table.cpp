#include "screens/table/table.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "kit/dral_notify.h"
#include "net/lobby.h"
#include "screens/shared/settlement_look_ups.h"
#include "screens/table/chat.h"
#include "screens/table/footprint.h"
#include "screens/table/leaving.h"
#include "screens/table/plugin.h"
#include "screens/table/profile/profiles.h"
#include "screens/table/room_events.h"

namespace vemora::table {
namespace {

/// Whatever its number, the server describes the room that the player is in.
constexpr net::RoomId ownRoom = 1;

constexpr double noticeDrop = 20;
constexpr double noticeGap = 10;
/// Beyond the gap, on each side of the game's writing.
constexpr double writingBerth = 10;
/// A notice shrunk further than this would be hard to read, so it goes lower down instead.
constexpr double smallestNotice = 0.5;

/// The server plays out a match that her session left at the pace of those still at the table, and tells no session of
/// hers when it ends: the balances are looked up at doubling waits, the last once the longest match must have ended.
constexpr double firstSettlementLookUp = 15'000, longestMatch = 480'000;

/// The widest stretch of [left, right] that none of the pieces covers.
std::pair<double, double> widestGap(double left, double right, std::vector<Box> pieces) {
    std::ranges::sort(pieces, {}, &Box::left);
    std::pair<double, double> widest{left, left};
    double from = left;
    for (const Box& piece : pieces) {
        if (piece.left - noticeGap - from > widest.second - widest.first) widest = {from, piece.left - noticeGap};
        from = std::max(from, piece.right + noticeGap);
    }
    if (right - from > widest.second - widest.first) widest = {from, right};
    return widest;
}

/// The widest stretch of `row` that the pieces lying in it leave free.
Box widestInRow(const Box& row, std::vector<Box> pieces) {
    std::erase_if(pieces, [&row](const Box& piece) { return piece.intersection(row).isEmpty(); });
    const auto [left, right] = widestGap(row.left, row.right, std::move(pieces));
    return {left, row.top, right, row.bottom};
}

/// widestInRow(), if a notice there would still be large enough to read.
std::optional<Box> roomForNotice(const Box& row, std::vector<Box> pieces) {
    const Box stretch = widestInRow(row, std::move(pieces));
    if (stretch.width() < smallestNotice * topNoticeSize.width) return std::nullopt;
    return stretch;
}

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
      chipLayer(mainGroup.add<Group>()),
      hand(mainGroup.add<Hand>(*this)),
      bottomGroup(mainGroup.add<Group>()),
      buttonGroup(mainGroup.add<Group>()),
      seats(mainGroup.add<Seats>(*this, params.roomInfo)),
      hud(localGroup.add<Hud>(*this)),
      startButtons(buttonGroup.add<StartButtons>(*this)),
      effects(
          app, localGroup, [this] { return noticeLane(); },
          [this](Size size, Vec2 wanted, const Box& within, const Fits& fits) {
              return placeClear(size, wanted, within, fits);
          }),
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
    launcherLane_ = chooseLauncherLane();
    freeLanes.launcher = launcherLane_.centre();
    mainGroup.alpha = 0;
}

void Table::show(Phase phase) {
    if (phase != Phase::did) return;
    session_ = app.client.sessionId();
    startListener();
    getCurrentRoomInfo();
    hud.slideIn();
    mainGroup.tweenTo({.alpha = 1});
    if (tableDetails.quickplay) notify("ingame.quick_play_change");
}

void Table::hide(Phase phase) {
    if (phase != Phase::will) return;
    sound.disposeSoundLater();
    if (isMatchLeft()) {
        for (double wait = firstSettlementLookUp; wait <= longestMatch; wait *= 2)
            app.state<SettlementLookUps>().lookUpAt(engine().now() + wait);
    }
}

// She plays in a match and her session has gone: the client gave it up, the server ended it or renewed it.
bool Table::isMatchLeft() const {
    return currentGameStage == GameState::Playing && seats.mine().user.isPlayer && app.client.sessionId() != session_;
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

std::vector<Box> Table::fixedControls() {
    std::vector<Box> controls = placesOf(hud);
    controls.push_back(btnChat());
    for (const Seat* seat : seats.listUser) {
        for (const Box& part : {seat->avatarReach(), seat->resultZone(), seat->labelsReach()}) controls.push_back(part);
    }
    controls.push_back(hand.restingLane());
    for (const Box& place : startButtons.places()) controls.push_back(place);
    for (const Box& place : placesOf(plugin().ingameBtnGroup)) controls.push_back(place);
    for (const Box& text : textsWithin(mainGroup, screen().box())) controls.push_back(text);
    return controls;
}

// Where no row below the top bar leaves a notice room, it drops into the top row's widest free stretch, which is
// wider still once the seats' labels there are known: a box keeps out of it unless enough of it is left.
Fits Table::leavesTheNoticeRoomBeside(const std::vector<Box>& taken) {
    const Box top = hud.topLane();
    const Box row{top.left, screen().MINY + noticeDrop, top.right, screen().MINY + noticeDrop + topNoticeSize.height};
    const Box stretch = widestInRow(row, taken);
    if (noticeLaneFrom(top.bottom, taken).has_value()) return [](const Box&) { return true; };
    return [row, taken, stretch](const Box& box) {
        if (box.intersection(stretch).isEmpty()) return true;
        std::vector<Box> pieces = taken;
        pieces.push_back(box);
        return roomForNotice(row, std::move(pieces)).has_value();
    };
}

Box Table::chooseLauncherLane() {
    constexpr Size disc{116, 116};  // The folded launcher.
    constexpr double fromEdge = 60, gap = 8;
    const Box top = hud.topLane();
    const Size spaced{disc.width + 2 * gap, disc.height + 2 * gap};
    const ScreenArea& area = screen();
    // Where the hand and the buttons leave the bottom corner free, else beside the top bar's buttons on the left,
    // where the top seat of a table for four lays no cards, or on the right, else at a side.
    const Vec2 places[]{{area.MINX + fromEdge, area.MAXY - fromEdge},
                        {top.left + spaced.width / 2, area.MINY + fromEdge},
                        {top.right - spaced.width / 2, area.MINY + fromEdge},
                        {area.MAXX - fromEdge, CY - 100},
                        {area.MINX + fromEdge, btnChat().top - spaced.height / 2}};
    const std::vector<Box> controls = fixedControls();
    // At the end of a match at a table for four, the cards left in a hand show beside its seat.
    std::vector<Box> taken = controls;
    for (const Seat* seat : kind.layout == SeatLayout::four ? seats.listUser : std::vector<Seat*>()) {
        if (const Box room = hand.roomForShownCards(*seat); room.width() < area.W) taken.push_back(room);
    }
    const Fits leavesTheNoticeRoom = leavesTheNoticeRoomBeside(taken);
    // Off the felt, where the play goes on: the disc keeps off it, though its margin may reach the felt's edge. On it
    // only where the rest of the screen leaves no room, and then first at one of the places, such as the top bar.
    const Box cloth = felt.clothBounds();
    std::vector<Box> offTheFelt = taken;
    offTheFelt.push_back({cloth.left + gap, cloth.top + gap, cloth.right - gap, cloth.bottom - gap});
    const Box within{area.MINX + fromEdge - disc.width / 2, area.MINY, area.MAXX - fromEdge + disc.width / 2,
                     area.MAXY};
    for (const std::vector<Box>* obstacles : {&std::as_const(offTheFelt), &std::as_const(taken)}) {
        const auto isClear = [&](const Box& box) {
            return leavesTheNoticeRoom(box) && std::ranges::none_of(*obstacles, [&box](const Box& piece) {
                       return !piece.intersection(box).isEmpty();
                   });
        };
        for (const Vec2 place : places) {
            if (isClear(Box::around(place, spaced))) return Box::around(place, disc);
        }
        if (const auto nearest = nearestClearPlace(within, spaced, places[0], *obstacles, 5, leavesTheNoticeRoom))
            return Box::around(*nearest, disc);
    }
    const std::optional<Vec2> nearest = nearestClearPlace(within, spaced, places[0], controls, 5);
    return Box::around(nearest.value_or(places[0]), disc);
}

std::vector<Box> Table::piecesWithin(const Box& area) {
    std::vector<Box> pieces = table::piecesWithin(seats, area);
    for (const Box& piece : table::piecesWithin(hand, area)) pieces.push_back(piece);
    // The game's own writing, such as the title in the top bar.
    for (const Box& piece : textsWithin(mainGroup, area)) pieces.push_back(piece);
    if (!launcherLane_.intersection(area).isEmpty()) pieces.push_back(launcherLane_);
    // A result, or a hand shown at the end, may follow.
    for (Seat* seat : seats.occupied()) {
        for (const Box& zone : {seat->resultZone(), hand.roomForShownCards(*seat)}) {
            if (zone.width() < screen().W && !zone.intersection(area).isEmpty()) pieces.push_back(zone);
        }
    }
    return pieces;
}

Box Table::noticeLane() {
    const Box band = hud.topLane();
    // Down to the own hand: when the top is full, the middle of the felt may be free.
    const Box area{band.left, band.top, band.right, screen().MAXY};
    std::vector<Box> pieces = piecesWithin(area);
    // A plate beside large writing, such as the game's title, would seem to touch it at the usual gap.
    for (const Box& text : textsWithin(mainGroup, area)) {
        pieces.push_back({text.left - writingBerth, text.top, text.right + writingBerth, text.bottom});
    }

    // The first row from the top with a lane wide enough, clear of the banners of the moment if it can be.
    const double top = screen().MINY + noticeDrop;
    const std::vector<Box> banners = effects.shownWithin(area);
    std::vector<Box> withBanners = pieces;
    withBanners.insert(withBanners.end(), banners.begin(), banners.end());
    for (const std::vector<Box>* obstacles : {&withBanners, &pieces}) {
        if (const std::optional<Box> lane = noticeLaneFrom(top, *obstacles)) return *lane;
    }
    return Box::around({CX, top + topNoticeSize.height / 2}, {topNoticeSize.width, 2});
}

std::optional<Box> Table::noticeLaneFrom(double rowTop, const std::vector<Box>& pieces) {
    const Box band = hud.topLane();
    const double bottom = seats.mine().avatarBox().top;
    // Below a row in the top bar's band, the rows start under the bar.
    for (; rowTop + topNoticeSize.height <= bottom; rowTop = rowTop < band.bottom ? band.bottom : rowTop + noticeGap) {
        const Box row{band.left, rowTop, band.right, rowTop + topNoticeSize.height};
        const double middle = row.centre().y;
        if (const auto room = roomForNotice(row, pieces)) return Box{room->left, middle - 1, room->right, middle + 1};
    }
    return std::nullopt;
}

std::optional<Vec2> Table::placeClear(Size size, Vec2 wanted, const Box& within, const Fits& fits) {
    // Below the top bar, where the caller allows.
    const Box area = Box{screen().MINX, hud.topLane().bottom, screen().MAXX, screen().MAXY}.intersection(within);
    std::vector<Box> pieces = piecesWithin(area);
    for (const Box& piece : table::piecesWithin(buttonGroup, area)) pieces.push_back(piece);
    for (const Box& piece : effects.shownWithin(area)) pieces.push_back(piece);
    pieces.push_back(btnChat());
    // A notice may come while it shows: it keeps out of the notice's row.
    const Box lane = noticeLane();
    const double middle = lane.centre().y;
    pieces.push_back({lane.left, middle - topNoticeSize.height / 2, lane.right, middle + topNoticeSize.height / 2});
    constexpr double step = 5;
    return table::nearestClearPlace(area, size, wanted, pieces, step, fits);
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
