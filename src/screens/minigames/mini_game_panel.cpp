/*
 * Runs the talk between a mini-game panel and the server. Each action goes out through request,
 * which shows the loading overlay, and comes back through onRequestDone, which hides it and acts
 * by the reply's type. A panel shows itself once its subscription succeeds, and leaves by hiding,
 * unsubscribing and being destroyed on the answer. isSpin_ is set by an accepted spin and cleared
 * by the game through endSpin; meanwhile new spins and the history are refused and closing is put
 * off.
 */
#include "screens/minigames/mini_game_panel.h"

#include "app/app.h"
#include "app/services/lobby_services.h"
#include "engine/scenes.h"
#include "engine/shape.h"
#include "kit/dral_notify.h"
#include "net/velt_client.h"
#include "screens/minigames/history_popup.h"
#include "screens/minigames/show_balances.h"
#include "screens/routes.h"
#include "screens/shared/win_display.h"

namespace vemora::minigames {

using net::MiniGameAction;
using net::ResultCode;
using Tab = HistoryPopup::Tab;

MiniGamePanel::MiniGamePanel(App& app)
    : Group(app.engine), app_(app), heldBalances_(app.player), spin_(app, *this, [this] { toast(unknownSpinText); }) {
    isVisible = false;
    addDim(*this, 0.8);
    // The push names no room, so while both panels are open it reaches only the later one.
    scope() += app.client.addNotificationListener(net::onNotifyMiniRoomChanged,
                                                  [this](Money jackpot) { jackpotValue_->autoCountUp(jackpot); });
}

void MiniGamePanel::unSubscribe(std::function<void()> callback) {
    unSubCallback_ = std::move(callback);
    request(MiniGameAction::UNSUBSCRIBE_ROOM);
}

void MiniGamePanel::destroy() {
    // Comes before the removal, so that balances held for an unfinished spin are still written. If
    // the result has already paid them out, nothing happens.
    payOut();
    remove();
    // Brings back the headline that onSubscribed took away, but only over a main lobby screen.
    if (routes::isMainLobbyScreen(app_.scenes.currentName())) app_.state<Headlines>().displayHeadMessage();
}

void MiniGamePanel::startMatch() {
    if (!isSpin_ && spin_.mayGoAgain()) request(MiniGameAction::START_MATCH);
}

void MiniGamePanel::initHistory() {
    if (isSpin_) return;
    tab_popup_ = add<HistoryPopup>(app_, [this](Tab tab) {
        request(tab == Tab::ownSpins ? MiniGameAction::GET_USER_HISTORY : MiniGameAction::GET_JACKPOT_HISTORY);
    });
    tab_popup_->show(Tab::ownSpins);
}

void MiniGamePanel::close() {
    if (!isSpin_) return leave();
    // Only noted here: the game calls closeIfAsked at the end of the result's display, and that
    // leaves.
    autoQuit_ = true;
    toast("Bạn sẽ thoát sau khi vòng quay kết thúc!!!");
}

bool MiniGamePanel::closeIfAsked() {
    // leave hides the panel and sends a request; destroy waits for the answer.
    if (autoQuit_) leave();
    return autoQuit_;
}

void MiniGamePanel::leave() {
    isVisible = false;
    unSubscribe([this] { destroy(); });
}

void MiniGamePanel::payOut() {
    if (heldBalances_.payOut()) showBalances(app_);
}

void MiniGamePanel::request(MiniGameAction action) {
    send(action);
    // Its wait is the overlay's: the balances are asked for once the overlay has given up on it.
    if (action == MiniGameAction::START_MATCH) spin_.sent();
    // When the overlay gives up, the game hears through showRoom that the wait for its room is
    // over.
    loading_.show({.callback = [this] { showRoom(); }});
}

bool MiniGamePanel::onRequestDone(ResultCode result, const net::MiniGameReply& reply, bool hasSpin) {
    loading_.hide();
    switch (reply.type) {
        case MiniGameAction::START_MATCH:
            spin_.answered();  // A spin waits behind its overlay, which ends every earlier wait.
            return onSpinAnswer(result, hasSpin);
        case MiniGameAction::SUBSCRIBE_ROOM: onSubscribed(result, reply.jackpot); break;
        case MiniGameAction::UNSUBSCRIBE_ROOM:
            // Taken out of the member before it runs, because the callback may destroy the panel
            // or send a new request. A second answer then finds nothing to call.
            if (const auto callback = std::exchange(unSubCallback_, nullptr)) callback();
            break;
        case MiniGameAction::GET_USER_HISTORY:
            // The popup may have been closed while the list was on its way.
            if (tab_popup_) tab_popup_->fill(Tab::ownSpins, myHistory(reply.userHistory));
            break;
        case MiniGameAction::GET_JACKPOT_HISTORY:
            if (tab_popup_) tab_popup_->fill(Tab::jackpots, jackpotWinners(reply.jackpotHistory, fullAmountLimit));
            break;
    }
    return false;
}

void MiniGamePanel::onSubscribed(ResultCode result, Money jackpot) {
    // A panel that was not let in has never been visible, so it goes without a message.
    if (result != ResultCode::SUCCESS) return destroy();
    isVisible = true;
    app_.state<Headlines>().removeHeadMessage();
    jackpotValue_->setValue(jackpot);
    showRoom();
}

bool MiniGamePanel::onSpinAnswer(ResultCode result, bool hasSpin) {
    // A success that holds no spin counts as an error, as there would be nothing to show.
    if (result == ResultCode::SUCCESS && hasSpin) {
        isSpin_ = true;
        return true;
    }
    if (result == ResultCode::INVALID_CHIP_MAX_BET || result == ResultCode::INVALID_CHIP_MIN_BET) {
        toast(currency() == ChipType::koin ? "Xu không đủ để quay!!!" : "Ruvo không đủ để quay!!!");
    } else {
        toast("Có lỗi xảy ra, vui lòng thử lại!!!");
    }
    return false;
}

void MiniGamePanel::addJackpotLabel(CountUpText::Options options) {
    jackpotValue_ = add<CountUpText>(app_, std::move(options));
}

void MiniGamePanel::showWinPicture(std::string_view frame, Vec2 at) {
    initBigWinEfx(*celebrations_, app_.assets.getImageFromFrameAndIndex(frame), winPictureSize, at);
}

void MiniGamePanel::toast(std::string text) {
    // First, so that the banner of the last win does not lie in the toast's way.
    makeWayForToast(winBanner_);
    initNotification(*this, app_, std::move(text));
}

}  // namespace vemora::minigames
