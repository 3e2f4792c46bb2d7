/*
 * Shows how a match ends: the banners, the cards left in the other hands and the chips. A white
 * win has its own notice, shown after a delay. The other work hangs on the `CardPlugin` hooks for
 * each seat, which branch on `end.specialty`, while the chips wait until `onEndedMatchDone` has
 * been through the base class.
 */
#include "screens/shedding/phom/phom.h"

#include "screens/table/chips.h"

namespace vemora::shedding {
namespace {

// Matched against `end.specialty`; in `showBanner` a number without a case shows nothing.
enum Ending { whiteWin = 1, denLang = 3, u = 4, uTron = 5, ordinary = 6, uKhan = 7 };

constexpr double whiteWinDelay = 1000;

void showPlace(table::Seat& seat, const net::MatchResultUser& record) {
    const bool laidNothing = record.properties && record.properties->suite_count == 0;
    // An absent `order` also differs from 0. So someone who laid nothing gets "chay" with order 2
    // or with none, while order 2 with a meld laid shows "2".
    if (laidNothing && record.order != 0) return seat.initEffect("chay");
    if (record.order) seat.initEffect(std::to_string(*record.order));
}

}  // namespace

void Phom::onWhiteWinDone(const net::WhiteWin& win) {
    // A repeated notice restarts the wait rather than running the ending twice. `win` is copied,
    // since the reference is gone by the time the timer fires.
    effectTimer_.cancel();
    effectTimer_ = after(whiteWinDelay, [this, win] {
        ingame.sound.play("white_win");
        if (Seat* seat = ingame.seats.of(win.userId)) layOut(*seat, win.cards);
        ingameBtnGroup.isVisible = false;
        startWhiteWinTimer();
    });
}

void Phom::onEndedMatchDone(const net::MatchEnd& end) {
    // Lifted melds must be back on the board before `heapArea` looks for free felt.
    closeChoices();
    CardPlugin::onEndedMatchDone(end);
    // The chips gather once every hand is shown, on the felt that the cards leave free.
    const std::optional<Vec2> winner = winnerPosition(end);
    const Box heap = board().heapArea(table::chipSize);
    for (const auto& [seat, record] : ingame.seats.seated(end.users)) {
        // Only losses fly: a change of -500 sends chips, 0 or +500 sends none.
        if (record->isPlayer && record->chipChange < 0)
            ingame.effects.initChipChangeUI(record->chipChange, *seat, winner, heap);
    }
}

void Phom::flyChips(Seat&, const net::MatchResultUser&, const net::MatchEnd&) {}

void Phom::settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (record.isPlayer) CardPlugin::settleSeat(seat, record, end);
}

void Phom::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    switch (end.specialty) {
        case ordinary: return showPlace(seat, record);
        case u: return showU(seat, record, "u");
        case uTron: return showU(seat, record, "utron");
        // No gain counts as a loss here, so a change of 0 shows "thua".
        case uKhan: return record.chipChange > 0 ? seat.initEffect("ukhan") : seat.initEndgameEffect("thua");
        case denLang:
            if (record.chipChange >= 0) return;
            seat.initEffect("denlang");
            return ingame.effects.initSpecialEffect("denlang", {344, 114});
        default: return;
    }
}

void Phom::showU(Seat& seat, const net::MatchResultUser& record, const std::string& name) {
    ingame.sound.play("white_win");
    if (record.chipChange > 0) {
        seat.initEffect(name);
        // A player without a gain gets "den" only if the record marks him as punished, and
        // otherwise no effect.
        ingame.effects.initSpecialEffect(name, {494, 198});
    } else if (record.properties && record.properties->punished_uhhhh) {
        seat.initEffect("den");
    }
}

void Phom::showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // The player's own cards are left out, and after any special ending no remaining cards are
    // laid out here.
    if (end.specialty == ordinary && !seat.isMine()) board().initCardLeft(seat, record.shownCards);
}

bool Phom::returnsStartButtons(const net::MatchEnd& end) const {
    return end.specialty != whiteWin;
}

}  // namespace vemora::shedding
