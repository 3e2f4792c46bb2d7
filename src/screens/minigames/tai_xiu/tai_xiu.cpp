/*
 * Builds the window hidden, sends the player's requests and shows what the answers bring. The
 * game's requests go out through request(), which also tells StandingStakes of bets and cancels;
 * answers return through onTaiXiuRequestDone(), where a subscription leads by way of subscribed()
 * to transition(), which makes the window visible. Requests, pads and stakes share the chosen
 * currency, so a switch first leaves the old currency's round and then subscribes anew. A closed
 * window keeps its listeners and goes on taking answers and pushes.
 */
#include "screens/minigames/tai_xiu/tai_xiu.h"

#include "app/app.h"
#include "app/services/lobby_services.h"
#include "app/services/mini_games.h"
#include "base/clock.h"
#include "engine/scenes.h"
#include "engine/shape.h"
#include "kit/dral_notify.h"
#include "kit/kavo_button.h"
#include "kit/labels.h"
#include "net/velt_client.h"
#include "screens/minigames/tai_xiu/notices.h"
#include "screens/routes.h"

namespace vemora::minigames {
namespace {

using net::ResultCode;
using net::TaiXiuAction;

constexpr Vec2 centre{CX, CY};
constexpr ResultCode betsAreClosed{23};

}  // namespace

TaiXiu::TaiXiu(App& app)
    : Group(app.engine),
      app_(app),
      gui_(add<Group>()),
      loading_(*this, app),
      stakes_(app, *this, [this](ChipType currency) { forgetStakes(currency); }) {
    // The children have to exist before the listeners are added, as the handlers use the pads and
    // the bowl even while the window is hidden.
    setupGUI();
    gui_.isVisible = false;
    scope() +=
        app.client.addRequestListener(net::onTaiXiuRequestDone, std::bind_front(&TaiXiu::onTaiXiuRequestDone, this));
    scope() +=
        app.client.addNotificationListener(net::onTaiXiuNotifyDone, std::bind_front(&TaiXiu::onTaiXiuNotifyDone, this));
}

void TaiXiu::setupGUI() {
    const auto addImage = [this](const char* frame, Size size, Vec2 offset) -> Image& {
        return gui_.add<Image>({.picture = app_.assets.frame("minigame", frame), .size = size, .at = centre + offset});
    };
    const auto addRoundButton = [this](const char* frame, Vec2 offset, std::function<void()> onRelease) {
        addImageButton(gui_, app_, app_.assets.frame("minigame", frame), {64, 64}, centre + offset,
                       std::move(onRelease));
    };

    addDim(gui_, 0.5).onTap([this] { close(); });
    // The panel keeps its touches, or a tap on it would reach the dim behind and close the window.
    addImage("layout_pocker", {1050, 414}, {}).swallowTouches();
    addImage("taixiu", {508, 188}, {0, -250});
    addImage("layout_thanhvi", {686, 42}, {-50, -150});
    addRoundButton("btn_x", {350, -150}, [this] { close(); });

    tai_ = gui_.add<TaiXiuPad>(app_, Side::tai);
    xiu_ = gui_.add<TaiXiuPad>(app_, Side::xiu);
    for (const Side side : {Side::tai, Side::xiu}) pad(side).surface().onTap([this, side] { addBet(side); });
    setupBowl();
    // The row below the plate lies over it: grown while it is shaken, the plate would hide the chips and buttons.
    addButton(gui_, app_, "HỦY CƯỢC", centre + Vec2{375, 207}, [this] { request(TaiXiuAction::CLEAR_BET); });
    tray_ = gui_.add<ChipTray>(app_, {.values = {500, 5000, 50'000, 500'000}, .at = centre + Vec2{-150, 207}});
    addRoundButton("btn_i", {243, 207}, [this] { request(TaiXiuAction::GET_USER_HISTORY); });
    addRoundButton("btn_hoi", {169, 207}, [this] { showTaiXiuRules(*this, app_); });
    road_ = gui_.add<Group>();
    notifyGroup_ = gui_.add<Group>();
}

// The plate in the middle, with the side timer and the currency icon beside the cover and the dice above it.
void TaiXiu::setupBowl() {
    constexpr double timerFontSize = 40;
    bowl_ = gui_.add<DiceBowl>(app_, {.at = centre, .countdownFontSize = timerFontSize, .ringDegreesPerFrame = 2});
    sideTimer_ = bowl_->underBowl().add<Group>(Vec2{87, 88});
    sideTimer_->add<Circle>({.radius = 40, .color = colors::black, .strokeWidth = 3, .strokeColor = trimColor});
    bowl_->countdown().mirrorTo(sideTimer_->add<Text>({.size = timerFontSize, .color = {1, 0, 0}, .fitWidth = 66}));
    moneyIcon_ = bowl_->underBowl().add<Image>(
        {.picture = app_.assets.frame("minigame", "_gold"), .size = {68, 68}, .at = {-87, -88}});
    moneyIcon_->onTap([this] { moneyTouch(); });
    dice_ = gui_.add<Group>(centre);
}

// Shows nothing by itself: the window appears once a successful answer has run through
// subscribed() to transition(). A failed one leaves it as it was.
void TaiXiu::subscribe() {
    request(TaiXiuAction::SUBSCRIBE);
}

void TaiXiu::transition() {
    app_.state<Headlines>().removeHeadMessage();
    gui_.isVisible = true;
    drawRoad(*road_, app_, history_);
    restPads();
    // Shown again while the house shakes (the launcher lies above the window): the shake goes on, and its end opens
    // the bets as it would have.
    if (takesBets() && isShaking()) return;
    coverPlate();
    // Outside betting, an unknown state included, the newest result of the history lies open at
    // once, with no lift to watch. An empty history leaves the plate bare.
    if (!takesBets()) endMatch(history_.empty() ? nullptr : &history_.back(), 0);
}

// The subscription and her stakes stay, so the round goes on unseen. coverPlate() also cancels a
// running shake, whose end would otherwise still come behind the hidden window.
void TaiXiu::close() {
    if (routes::isMainLobbyScreen(app_.scenes.currentName())) app_.state<Headlines>().displayHeadMessage();
    app_.state<Launcher>().restoreAlpha();
    gui_.isVisible = false;
    vemora::remove(ownRounds_);
    notifyGroup_->clear();
    road_->clear();
    restPads();
    coverPlate();
}

void TaiXiu::moneyTouch() {
    if (isShaking()) return;
    // The server stops telling her of the rounds of the currency left, and of the settlement of its stakes.
    stakes_.leave(chipType_);
    chipType_ = chipType_ == ChipType::gold ? ChipType::koin : ChipType::gold;
    moneyIcon_->setPicture(app_.assets.frame("minigame", chipType_ == ChipType::gold ? "_gold" : "_chip"));
    // The new currency's last known totals, or zeros if it has none yet, fill the gap until the
    // answer comes. Her own stakes return with that answer.
    takeCachedPots();
    tai_->myBet = xiu_->myBet = 0;
    changeText();
    subscribe();
}

void TaiXiu::addBet(Side side) {
    // The state can already be betting while the dice are still being shaken, so both are asked.
    if (!takesBets() || isShaking()) return toast("Nhà cái chưa nhận cược!");
    request(TaiXiuAction::ADD_BET, tray_->betValue(), side);
}

void TaiXiu::request(TaiXiuAction action, Money bet, Side side) {
    const bool movesMoney = action == TaiXiuAction::ADD_BET || action == TaiXiuAction::CLEAR_BET;
    if (movesMoney && !betting_.mayGoAgain()) return;
    app_.client.taiXiuRequest({.type = action, .chipType = chipType_, .bet = bet, .pot = static_cast<int>(side)});
    if (movesMoney) betting_.sent();
    // StandingStakes files the bet under the client's last ticket, so no other request may go out
    // between taiXiuRequest() and this call.
    if (action == TaiXiuAction::ADD_BET) stakes_.betSent(chipType_, bet);
    if (action == TaiXiuAction::CLEAR_BET) return stakes_.cancelSent(chipType_);
    // A cancel has returned by now, as it has a time-out of its own. When this wait ends, bets and
    // cancels still unanswered are given up and the balances asked for, whichever request raised
    // the overlay.
    loading_.show({.callback = [this] { stakes_.waitEnded(); }});
}

void TaiXiu::onTaiXiuRequestDone(ResultCode result, const net::TaiXiuReply& reply) {
    loading_.hide();
    // Her stakes settle the balances of one told lost (StandingStakes): the word needs only its answer.
    if (reply.type == TaiXiuAction::ADD_BET || reply.type == TaiXiuAction::CLEAR_BET) betting_.answered();
    if (reply.type == TaiXiuAction::ADD_BET) return betAnswered(result, reply);
    if (result != ResultCode::SUCCESS) {
        // The failed cancel must leave the list of unanswered requests, or a later answer could be
        // matched to it and the end of a wait would ask for balances without need.
        if (reply.type == TaiXiuAction::CLEAR_BET) stakes_.refused(false);
        return;
    }

    if (reply.type == TaiXiuAction::SUBSCRIBE) subscribed(reply);
    if (reply.type == TaiXiuAction::GET_USER_HISTORY) showOwnRounds(reply.userHistory);
    if (reply.type == TaiXiuAction::CLEAR_BET) {
        tai_->myBet = xiu_->myBet = 0;
        stakes_.cancelled(chipType_);
        changeText();
    }
}

// The server tells a refusal in the payload, whatever the answer's own result is.
void TaiXiu::betAnswered(ResultCode result, const net::TaiXiuReply& reply) {
    // An error that still brings a total counts as accepted.
    const bool isRefused = reply.refusal || (result != ResultCode::SUCCESS && !reply.total);
    if (isRefused) stakes_.refused(true);
    if (reply.refusal == betsAreClosed) return toast("Ván mới chưa bắt đầu. Vui lòng đợi giây lát!");
    if (isRefused) return toast("Tiền cược không hợp lệ");

    app_.state<MiniGames>().globalExpire = app_.clock.epochSeconds();
    std::optional<Side> staked;
    for (const Side side : {Side::tai, Side::xiu}) {
        if (reply.pot != static_cast<int>(side)) continue;
        // The total replaces the figure instead of adding to it: after two bets of 500 the second
        // answer brings 1,000, while the balance moves by the 500 just sent.
        pad(side).myBet = reply.total.value_or(0);
        pad(side).allBet = reply.totalPot;
        staked = side;
    }
    // The server took the stake from her balance as it accepted the bet.
    stakes_.betAccepted(chipType_, staked, reply.total.value_or(0));
    changeText();
}

void TaiXiu::showOwnRounds(const std::vector<net::TaiXiuHistoryEntry>& rounds) {
    if (rounds.empty()) return toast("Chưa có lịch sử");
    vemora::remove(ownRounds_);
    if (isOpen()) ownRounds_ = showTaiXiuHistory(gui_, app_, rounds);
}

void TaiXiu::changeText() {
    tai_->changeText();
    xiu_->changeText();
}

void TaiXiu::toast(std::string text) {
    // Rounds go on behind a closed window, so their notices are dropped here and the callers need
    // not check.
    if (isOpen()) initNotification(*notifyGroup_, app_, std::move(text), dral_notify::defaultTag, toastLanes(screen()));
}

}  // namespace vemora::minigames
