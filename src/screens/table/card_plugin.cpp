/*
 * Carries a card game's table from getting ready through play to settlement, driven by three
 * network signals. The constructor registers the listeners, and these call virtual handlers, so a
 * game overrides a handler without listening for itself. At the end of a match each seated record
 * passes through settleSeat, and closeMatch then resets the seats and ends play. beginMatch and
 * stopPlay move the table's shared currentGameStage between Playing and Waiting, and the start
 * buttons are updated after that change.
 */
#include "screens/table/card_plugin.h"

#include "screens/table/leaving.h"

namespace vemora::table {
namespace {

constexpr double whiteWinPause = 3000;

// A toast for one request and one answer: both must match before the text under `key` is shown.
struct Refusal {
    RoomAction type;
    ResultCode result;
    const char* key;
};
// A failed answer without a row here passes without a toast; INVALID_CHIP has a branch of its own
// in onUpdatePeersDone.
constexpr Refusal refusals[]{
    {RoomAction::KICK_USER, ResultCode::ROOM_STARTED, "ingame.room_start_kick_error"},
    {RoomAction::KICK_USER, ResultCode::NOT_ROOM_OWNER, "ingame.owner_kick_error"},
    {RoomAction::START_MATCH, ResultCode::BAD_REQUEST, "ingame.all_ready_error"},
};

}  // namespace

CardPlugin::CardPlugin(Table& table, int topupMultiple) : Plugin(table), topupMultiple_(topupMultiple) {
    // The virtual call stands inside the lambda and is resolved when an answer arrives. Made
    // directly in the constructor, it would not reach the derived game's override.
    ingame.listen(net::onUpdatePeersDone, [this](ResultCode result, RoomAction type) {
        onUpdatePeersDone(result, type);
        ingame.destroyLoadingFade();
    });
    ingame.listen(net::onStartedMatchDone, [this](const auto& cards, const auto& properties) {
        onStartedMatchDone(cards, properties);
        ingame.destroyLoadingFade();
    });
    ingame.listen(net::onEndedMatchDone, [this](const net::MatchEnd& end) { onEndedMatchDone(end); });
}

void CardPlugin::onUpdatePeersDone(ResultCode result, RoomAction type) {
    if (result == ResultCode::SUCCESS) {
        if (type == RoomAction::SET_READY) onReadyAnswer(true);
        if (type == RoomAction::SET_UNREADY) onReadyAnswer(false);
        // Success hides just the button; the stage changes in beginMatch.
        if (type == RoomAction::START_MATCH) ingame.startButtons.btnStart.isVisible = false;
    }
    if (result == ResultCode::INVALID_CHIP && (type == RoomAction::SET_READY || type == RoomAction::START_MATCH)) {
        ingame.initNotification(ingame.not_enough_money());
    }
    for (const Refusal& refusal : refusals) {
        if (refusal.type == type && refusal.result == result) ingame.notify(refusal.key);
    }
}

void CardPlugin::onReadyAnswer(bool isReady) {
    ingame.startButtons.btnReady.isVisible = !isReady;
    ingame.startButtons.btnUnready.isVisible = isReady;
    // Going back to unready leaves the effects of the last match in place; getting ready clears
    // them at all seats, not just the player's own.
    if (!isReady) return;
    for (Seat* seat : ingame.seats.listUser) seat->destroyEffectGroup();
}

kavo_button& CardPlugin::addActionButton(std::string text, int place, std::function<void()> onRelease) {
    return addButton(ingameBtnGroup, app, std::move(text), actionButtonPlace(screen(), place), std::move(onRelease));
}

void CardPlugin::answerPlay(ResultCode result, Node& playButton) {
    // Returns before the button is hidden, so that other cards can still be played with it.
    if (result == ResultCode::BAD_REQUEST) return ingame.notify("ingame.invalid_card_turn");
    playButton.isVisible = false;
}

void CardPlugin::beginMatch() {
    ingame.currentGameStage = GameState::Playing;
    ingame.updateStartGameButton();
    ingame.startButtons.cancelReadyTimer();
    ingame.hand.clearTable();
}

void CardPlugin::clearEffects() {
    ingame.effects.removeEndGameEffect();
    for (Seat* seat : ingame.seats.listUser) seat->destroyEffectGroup();
}

void CardPlugin::stopPlay() {
    ingameBtnGroup.isVisible = false;
    ingame.currentGameStage = GameState::Waiting;
}

void CardPlugin::startWhiteWinTimer() {
    // A second call restarts the pause instead of leaving two callbacks pending.
    whiteWinTimer_.cancel();
    whiteWinTimer_ = after(whiteWinPause, [this] { ingame.updateStartGameButton(); });
}

void CardPlugin::onEndedMatchDone(const net::MatchEnd& end) {
    ingame.sound.play("winchip");
    for (const auto& [seat, record] : ingame.seats.seated(end.users)) settleSeat(*seat, *record, end);
    closeMatch(end);
}

void CardPlugin::settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // Someone who did not play gets no banner and no change to the app's player, but the three
    // steps below still run for the record.
    if (record.isPlayer) {
        showBanner(seat, record, end);
        takeBalances(seat, record);
    }
    showBalance(seat, record);
    flyChips(seat, record, end);
    showCards(seat, record, end);
}

void CardPlugin::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (end.specialty == 0 && end.reason == 0) showWinOrLoss(seat, record.chipChange);
}

void CardPlugin::flyChips(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // When nobody gained, the target is absent and the chips end where they gathered at the
    // centre.
    if (record.chipChange < 0) ingame.effects.initChipChangeUI(record.chipChange, seat, winnerPosition(end));
}

void CardPlugin::showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd&) {
    if (record.order != 0) layOut(seat, record.shownCards);
}

bool CardPlugin::returnsStartButtons(const net::MatchEnd& end) const {
    // Unlike showBanner, this ignores `reason`: an end with specialty 0 and reason 1 shows no
    // banner, yet brings the start buttons back.
    return end.specialty == 0;
}

void CardPlugin::showWinOrLoss(Seat& seat, Money chipChange) {
    if (chipChange != 0) seat.initEndgameEffect(chipChange > 0 ? "thang" : "thua");
}

void CardPlugin::takeBalances(const Seat& seat, const net::MatchResultUser& record) {
    if (!seat.isMine()) return;
    Player& player = app.player;
    player.takeBalances(record.gold, record.koin);
    // Compares the balance just taken over, in the currency of this table. With a multiple of 5
    // and a bet of 1000, 4999 gives the hint and 5000 does not.
    if (topupMultiple_ > 0 && player.balance(ingame.chipType) < topupMultiple_ * seat.currRoom.bet) {
        ingame.initTopupMessage();
    }
}

void CardPlugin::showBalance(Seat& seat, const net::MatchResultUser& record) {
    // A record without a balance in the table's currency keeps the amount that the seat already
    // shows.
    seat.setChip((ingame.chipType == ChipType::koin ? record.koin : record.gold).value_or(seat.chipValue()));
    seat.setupChipChangeUI(record.chipChange);
}

void CardPlugin::layOut(Seat& seat, const Cards& cards) {
    if (seat.isMine()) return;
    // The counter goes even when there are no cards to put in its place.
    seat.showCardLeft(false);
    if (!cards.empty()) ingame.hand.initCardLeft(cards, seat);
}

std::optional<Vec2> CardPlugin::winnerPosition(const net::MatchEnd& end) const {
    std::optional<Vec2> position;
    for (const auto& [seat, record] : ingame.seats.seated(end.users)) {
        // Later gains overwrite earlier ones: changes of +200, -500 and +300 give the third
        // record's seat.
        if (record->chipChange > 0) position = seat->centre;
    }
    return position;
}

void CardPlugin::resetSeats() {
    for (Seat* seat : ingame.seats.occupied()) {
        seat->user.isPlayer = true;
        // The owner's ready state is left as it is.
        if (!seat->user.owner) seat->setReady(false);
        seat->stopRRT();
    }
}

void CardPlugin::closeMatch(const net::MatchEnd& end) {
    if (!end.users.empty()) resetSeats();
    stopPlay();
    if (returnsStartButtons(end)) ingame.updateStartGameButton();
    // Comes last, so that the seats are settled and the stage is Waiting before the table is left.
    if (ingame.autoQuit) quitGame(ingame);
}

}  // namespace vemora::table
