/*
 * Adapts the shared turn play to two games by choosing a classifier and options in the
 * constructor. One adds two notices that end the match early; the other changes how results appear
 * at the seats.
 */
#include "screens/shedding/tien_len.h"

#include "net/games/shedding.h"

namespace vemora::shedding {
namespace {

constexpr Size threeOfSpadesBanner{344, 144};

}  // namespace

TienLen::TienLen(table::Table& table)
    : SheddingPlugin(table, {.Rule_Model = rules::TLMNDL_rule::typeOfTurn, .reconnectClearsTable = true}) {
    ingame.listen(net::onDut3BichDone, std::bind_front(&TienLen::onDut3BichDone, this));
    ingame.listen(net::onThoi3BichDone, std::bind_front(&TienLen::onThoi3BichDone, this));
}

// Reuses the sole-winner display, which also stops the play, before the start button is refreshed.
void TienLen::onDut3BichDone(UserId userId) {
    showSoleWinner(userId, "dut3bich", threeOfSpadesBanner);
    ingame.updateStartGameButton();
}

void TienLen::onThoi3BichDone(UserId loserId, UserId winnerId) {
    ingame.sound.play("white_win");
    // The table banner depends on finding the loser's seat; the play stops either way.
    if (Seat* loser = ingame.seats.of(loserId)) {
        loser->initEffect("thoi3bich");
        ingame.effects.initSpecialEffect("thoi3bich", threeOfSpadesBanner);
    }
    if (Seat* winner = ingame.seats.of(winnerId)) winner->initEffect("cuulang");
    stopPlay();
    ingame.updateStartGameButton();
}

PlainTienLen::PlainTienLen(table::Table& table)
    : SheddingPlugin(table, {.Rule_Model = rules::TLMN_rule::typeOfTurn, .topupMultiple = 5}) {
    btnDanhBai.y = btnBoLuot.y = screen().MAXY - ingame.bottomGroup.height() / 2;
}

void PlainTienLen::showBanner(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // The order itself names the effect, so 2 shows "2". A special ending or a missing order shows
    // none.
    if (end.specialty == 0 && record.order) seat.initEffect(std::to_string(*record.order));
}

void PlainTienLen::showCards(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // A missing order counts as 0, so only a negative one lays out cards.
    if (record.order.value_or(0) < 0) layOut(seat, end.cards);
}

}  // namespace vemora::shedding
