/*
 * Adds betting against the banker to the shared reveal table. A bet leaves as a request, from the
 * panel or from a chip, and a seat's label changes when the server reports the bet, for the own
 * seat as for the others. That report also points the player to the ready button. The start of a
 * match removes the panel, and at its end each seat's chips are settled with the banker's seat.
 */
#include "screens/comparing/ba_cay/ba_cay.h"

#include "kit/dral_notify.h"
#include "net/games/comparing.h"

namespace vemora::comparing {
namespace {

// Finds the banker among the match's records that have a seat. Without one the result is empty,
// and showBanner leaves out the flying chips.
std::optional<Vec2> bankerPosition(const table::Seats& seats, const net::MatchEnd& end) {
    for (const auto& [seat, record] : seats.seated(end.users)) {
        if (record->owner) return seat->centre;
    }
    return std::nullopt;
}

}  // namespace

BaCay::BaCay(table::Table& table) : RevealTable(table, {.countdownRise = 100}) {
    ingame.listen(net::onUserSetBetDone, std::bind_front(&BaCay::onUserSetBetDone, this));
}

void BaCay::onMatchMissed() {
    // A lost bet is gone, and the chips add to what the label shows.
    for (Seat* seat : ingame.seats.occupied()) {
        // Seats without match properties or without a bet keep their label as it is.
        const auto& state = seat->user.properties;
        if (state && state->user_bet) seat->betGroup().show(*state->user_bet);
    }
    RevealTable::onMatchMissed();
}

// Opens the bet panel in place of its button. The button comes back through onClosed, whether or
// not an amount was chosen.
void BaCay::setBet() {
    ingame.clearLastMatch();
    const Seat& mine = ingame.seats.mine();
    kavo_button& button = ingame.startButtons.btnSetBet;
    button.isVisible = false;
    const auto onClosed = [this, &mine, &button](std::optional<Money> amount) {
        // Ownership is read through the reference when the panel closes, not when it opens, so a
        // player who became the banker meanwhile does not get the button back.
        button.isVisible = !mine.user.owner;
        if (amount) ingame.request().userSetBet(*amount);
    };
    // Removes a panel that is still there, so that two are never open at once.
    vemora::remove(setbetGroup_);
    setbetGroup_ = ingame.localGroup.add<BetPanel>(app, {.bet = mine.betGroup().bet(),
                                                         .minBet = mine.minBet,
                                                         .maxBet = mine.maxBet,
                                                         .button = button.bounds(),
                                                         .keepClear = ingame.seats.readableParts(),
                                                         .onClosed = onClosed});
    bringToastsForward(ingame.localGroup);
}

void BaCay::addBet(Money chipValue) {
    const Seat& mine = ingame.seats.mine();
    // The request carries the whole bet, not the increase: with 2000 on the label, a chip of 500
    // asks for 2500. Somebody who is not playing sends nothing.
    if (mine.user.isPlayer) ingame.request().userSetBet(mine.betGroup().bet() + chipValue);
}

void BaCay::onUpdatePeersDone(ResultCode result, RoomAction type) {
    kavo_button& btnSetBet = ingame.startButtons.btnSetBet;
    if (type == RoomAction::USER_SET_BET) onBetAnswer(result);
    // Getting ready was refused because the bet is too small, so the player is pointed back to the
    // bet button.
    if (type == RoomAction::SET_READY && result == ResultCode::INVALID_CHIP_MIN_BET) {
        ingame.notify("ingame.invalid_min_bet");
        ingame.startButtons.pointAt(btnSetBet);
    }
    // The bet button is hidden while the player is ready and returns when that is taken back.
    if (type == RoomAction::SET_READY && result == ResultCode::SUCCESS) btnSetBet.isVisible = false;
    if (type == RoomAction::SET_UNREADY && result == ResultCode::SUCCESS) btnSetBet.isVisible = true;
    RevealTable::onUpdatePeersDone(result, type);
}

// Handles the answer to the player's own request. The bet itself is shown by onUserSetBetDone,
// which serves every seat.
void BaCay::onBetAnswer(ResultCode result) {
    if (result == ResultCode::INVALID_CHIP) ingame.initNotification(ingame.not_enough_money());
    if (result == ResultCode::INVALID_CHIP_MAX_BET) ingame.notify("ingame.too_much_money");
    if (result != ResultCode::SUCCESS) return;
    for (Seat* seat : ingame.seats.listUser) seat->destroyEffectGroup();
}

void BaCay::onUserSetBetDone(UserId userId, Money bet) {
    ingame.destroyLoadingFade();
    const Seat* seat = ingame.seats.of(userId);
    // The user may have no seat here, and then there is no label to change.
    if (!seat) return;
    seat->betGroup().show(bet);
    if (seat->isMine()) ingame.startButtons.pointAt(ingame.startButtons.btnReady);
}

void BaCay::onStartedMatchDone(const std::optional<Cards>& cards,
                               const std::optional<net::MatchProperties>& properties) {
    // The betting is over, so a panel left open must go before the cards are dealt.
    vemora::remove(setbetGroup_);
    RevealTable::onStartedMatchDone(cards, properties);
}

void BaCay::onEndedMatchDone(const net::MatchEnd& end) {
    stopMatch();
    RevealTable::onEndedMatchDone(end);
}

void BaCay::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (end.specialty != 0 || record.chipChange == 0) return;
    const bool hasWon = record.chipChange > 0;
    // Comes before the check for the owner, so a losing banker's bet is cleared too. The banner
    // and the chips below are for the other players: a change of -500 shows the loss and settles
    // the stack with the banker as lost.
    if (!hasWon) seat.betGroup().setBetValue(0);
    if (record.owner) return;
    showWinOrLoss(seat, record.chipChange);
    using enum table::BetStack::Outcome;
    if (const auto banker = bankerPosition(ingame.seats, end)) {
        seat.betGroup().initEndMatchChip(*banker, hasWon ? win : lose);
    }
}

}  // namespace vemora::comparing
