/*
 * Plays a series of matches for a common pot, shown as a chicken in the middle. Bets reported by
 * the server go from the seats to the chicken, and the match end either leaves the pot for the
 * next match or gives it to the winner. A single timer, destroyTimer_, delays the clearing between
 * two matches. Whatever begins or replaces a match must cancel it, or it would clear a table
 * already in use.
 */
#include "screens/comparing/ba_cay/ba_cay_ga.h"

#include "base/random.h"
#include "net/games/comparing.h"
#include "rules/chips.h"
#include "screens/table/chips.h"
#include "screens/table/leaving.h"
#include "screens/table/room_events.h"

namespace vemora::comparing {
namespace {

// Compared with the specialty of a match end.
enum Ending { seriesGoesOn = 0, seriesOver = 1 };

constexpr double resultTime = 3000;
constexpr double chipInterval = 100;
constexpr double flourishScale = 0.6;
constexpr double chatterChance = 0.2;
// "ingamebacay.chat<n>": first the chicken's lines, then the winner's.
constexpr int lastChickenLine = 5;
constexpr int lastWinnerLine = 13;

// Order 0 marks the winner. The result is empty if no seated record has it.
std::optional<Vec2> firstPlace(const table::Seats& seats, const net::MatchEnd& end) {
    std::optional<Vec2> position;
    for (const auto& [seat, record] : seats.seated(end.users)) {
        if (record->order == 0) position = seat->centre;
    }
    return position;
}

}  // namespace

BaCayGa::BaCayGa(table::Table& table) : RevealTable(table, {.countdownRise = 120, .backSize = Size{122, 164}}) {
    ingame.listen(net::onUserBetChickenDone, std::bind_front(&BaCayGa::onUserBetChickenDone, this));
}

// Builds the chicken anew from the room's turn count and pot, after removing an earlier one, so a
// repeated call does not leave two.
void BaCayGa::initChicken() {
    vemora::remove(chickenGroup_);
    const net::RoomRecord& room = ingame.seats.mine().currRoom;
    chickenGroup_ = ingame.mainGroup.add<Chicken>(app, room.turnCount, room.koinGA);
}

void BaCayGa::onMatchMissed() {
    // The state about to be restored must not be cleared by an announcement still pending from the
    // match before.
    destroyTimer_.cancel();
    RevealTable::onMatchMissed();
}

void BaCayGa::onUserBetChickenDone(const std::vector<net::ChipChangeRecord>& users, const net::RoomRecord& room) {
    if (!chickenGroup_) return;
    chickenGroup_->beginTurn(room.turnCount);
    for (const auto& [seat, record] : ingame.seats.seated(users)) {
        // The signed change goes to the balance, its size to the chips: a record of -200 lowers
        // the seat by 200 and sends chips worth 200 to the chicken.
        const Money amount = std::abs(record->chipChange);
        seat->updateChip(record->chipChange);
        if (seat->isMine()) table::takeOwnChange(ingame, *record);
        table::BetStack& stack = seat->betGroup();
        // The stack is redrawn if it has no chip picture yet or shows a bet other than the room's,
        // so that the chips set off from a stack of the right size.
        if (stack.chipImage().empty() || stack.bet() != room.bet) stack.show(amount);
        stack.initChickenChip(amount, Chicken::centre, chickenGroup_->expect(amount));
    }
}

void BaCayGa::onStartedMatchDone(const std::optional<Cards>& cards,
                                 const std::optional<net::MatchProperties>& properties) {
    // The next match can start before resultTime has passed; the pending announcement would then
    // clear the new hands.
    destroyTimer_.cancel();
    RevealTable::onStartedMatchDone(cards, properties);
}

void BaCayGa::onEndedMatchDone(const net::MatchEnd& end) {
    ingame.sound.play("winchip");
    // The seats are settled before the series ends, because awardPot reads the chicken's value and
    // endSeries empties it.
    for (const auto& [seat, record] : ingame.seats.seated(end.users)) settleSeat(*seat, *record, end);
    stopMatch();
    destroyTimer_.cancel();
    if (end.specialty == seriesOver) {
        endSeries();
    } else {
        // Leaves the result on show for a while. The end of a series has no such delay and resets
        // the seats at once.
        destroyTimer_ = after(resultTime, [this] { announceNextMatch(); });
    }
    if (ingame.autoQuit) table::quitGame(ingame);
}

void BaCayGa::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // The winner of a match within the series gets just the "thang" effect, since the pot stays in
    // play. The pot is paid when the series does not go on.
    if (record.order == 0) return end.specialty == seriesGoesOn ? seat.initEndgameEffect("thang") : awardPot(seat);
    seat.initEndgameEffect("thua");
    if (const auto winner = firstPlace(ingame.seats, end)) {
        seat.betGroup().initEndMatchChip(*winner, table::BetStack::Outcome::lose);
    }
    seat.betGroup().setBetValue(0);
}

void BaCayGa::awardPot(Seat& seat) {
    seat.initEffect("anga");
    // Between the hands shown round a full table, and above the row where a notice can still drop in.
    ingame.effects.initSpecialEffect("anga", {344 * flourishScale, 114 * flourishScale});
    seat.betGroup().show(0);
    if (chickenGroup_) {
        chickenGroup_->fadeOut();
        // The value is read while the chicken still holds it; endSeries empties it later.
        takeChicken(chickenGroup_->valueChicken(), seat);
    }
    seat.initChat(randomLine(lastChickenLine + 1, lastWinnerLine));
}

// Splits the pot into denominations and sends one flying chip for each entry, 100 apart: three
// entries leave at 0, 100 and 200. This is display alone and changes no balance.
void BaCayGa::takeChicken(Money amount, const Seat& seat) {
    double delay = 0;
    for (const rules::ChipCount& chips : rules::convertBet2Chip(amount, rules::chipDenominations)) {
        table::addChip(ingame.chipLayer, app, chips.value, Chicken::centre)
            .tweenAndRemove(table::chipFlight(Chicken::centre, seat.centre, delay));
        delay += chipInterval;
    }
}

void BaCayGa::endSeries() {
    resetSeats();
    ingame.currentGameStage = table::GameState::Waiting;
    ingame.updateStartGameButton();
    if (chickenGroup_) chickenGroup_->empty();
}

void BaCayGa::announceNextMatch() {
    ingame.hand.clearTable();
    ingame.effects.removeEndGameEffect();
    ingame.notify("ingame.newmatch");
    // The chicken speaks after about one match in five, with one of its own lines.
    if (chickenGroup_ && app.random.chance(chatterChance)) {
        chickenGroup_->initChickenChat(randomLine(1, lastChickenLine));
    }
}

// Builds a key such as "ingamebacay.chat7". The callers keep to their own ranges, 1 to 5 for the
// chicken and 6 to 13 for the winner, so a changed limit must match the dictionary.
std::string BaCayGa::randomLine(int first, int last) const {
    return app.dictionary.getString("ingamebacay.chat" + std::to_string(app.random.between(first, last)));
}

}  // namespace vemora::comparing
