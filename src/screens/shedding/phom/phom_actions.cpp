/*
 * Turns the player's button presses into requests, and the room's answers into messages and button
 * changes. Each move first checks the selected cards here and sends nothing if they fail. A press
 * lays no card on the table by itself; `onUpdatePeersDone` only handles the answer to the request.
 * Where a selection can be played in more than one way, a choice popup sends the request instead.
 */
#include <algorithm>

#include "screens/shedding/phom/phom.h"
#include "screens/shedding/phom/phom_hand.h"

namespace vemora::shedding {
namespace {

using net::ResultCode;
using net::RoomAction;
using rules::SortMode;
using table::Card;

bool hasTakenCard(const std::vector<Card*>& cards) {
    return std::ranges::any_of(cards, &Card::eaten);
}

}  // namespace

void Phom::submitTurn() {
    const Cards discard = ingame.hand.selectedValues();
    // A taken card may not be discarded, even when the selection is otherwise a valid turn.
    if (!rules::PHOM_rule::typeOfTurn(discard) || hasTakenCard(ingame.hand.selected())) {
        return ingame.notify("ingame.invalid_card_turn");
    }
    ingame.request().submitTurn(discard);
}

void Phom::takeCard() {
    if (state_.canTake) ingame.request().takeCard();
}

void Phom::orderCardInHand() {
    const std::vector<Card*> held = ingame.hand.cards();
    // Cards that are still to be dealt would land on top of those moved now.
    if (std::ranges::any_of(held, &Card::isLocked)) return;
    // The flip comes before the sort, so the first press after the initial `face` sorts by
    // `number`. It comes after the lock check, so a press during the deal doesn't use up an
    // arrangement.
    state_.arrangeToggle = state_.arrangeToggle == SortMode::face ? SortMode::number : SortMode::face;
    rules::PhomHand arranged = phomHandOf(held);
    rules::sortSuite(arranged, state_.arrangeToggle);
    adoptOrder(ingame.hand, arranged);
    ingame.hand.orderCards();
}

void Phom::submitSuite() {
    const std::vector<Card*> selection = ingame.hand.selected();
    if (selection.empty()) return ingame.initNotification("phỏm không hợp lệ!");
    const std::vector<rules::Melds> choices = rules::layChoices(phomHandOf(selection));
    if (choices.empty()) return ingame.initNotification("phỏm không hợp lệ! Vui lòng thử hạ từng phỏm một!");
    // One grouping is sent at once; with more, the first two are offered.
    choices.size() == 1 ? ingame.request().submitSuite(choices[0]) : initSeclectSuiteGUI(choices[0], choices[1]);
}

void Phom::initSeclectSuiteGUI(const rules::Melds& runFirst, const rules::Melds& setFirst) {
    // A second press replaces the open popup instead of stacking another on it.
    closeChoices();
    selectSuiteGroup_ = ingame.localGroup.add<GroupingChoice>(
        app, runFirst, setFirst, [this](const rules::Melds& melds) { ingame.request().submitSuite(melds); });
}

void Phom::attachCardToSuite() {
    closeChoices();
    if (board().suiteGroup(ingame.seats.mine()).empty()) {
        return ingame.initNotification("phải hạ phỏm trước mới có thẻ gửi!");
    }
    if (hasTakenCard(ingame.hand.selected())) return ingame.initNotification("bài gửi không hợp lệ!");
    const Cards cards = ingame.hand.selectedValues();
    if (cards.empty()) return ingame.initNotification("vui lòng chọn bài để gửi vào phỏm!");

    std::vector<Meld*> fitting;
    for (const Seat* seat : ingame.seats.listUser) {
        for (Meld* meld : board().suiteGroup(*seat)) {
            // The selection is tested as a whole against each meld; it is never split between
            // melds.
            if (rules::checkAttach(meld->values(), cards)) fitting.push_back(meld);
        }
    }
    // `cards` is captured by value because `MeldChoice` keeps this callback until a tap, long
    // after this method has returned. The meld's values are read only when it is sent.
    const auto send = [this, cards](const Meld& meld) {
        ingame.request().attachCardToSuite({meld.owner, meld.values()}, cards);
    };
    if (fitting.size() == 1) send(*fitting.front());
    if (fitting.size() > 1) meldChoice_ = ingame.localGroup.add<MeldChoice>(fitting, send);
}

void Phom::onUpdatePeersDone(ResultCode result, RoomAction type) {
    const bool isAccepted = result == ResultCode::SUCCESS;
    switch (type) {
        case RoomAction::SUBMIT_TURN:
            if (result != net::GameResult::TAKE_CARD_FIRST) return answerPlay(result, btnDanhBai);
            return ingame.initNotification("bạn phải rút bài hoặc ăn bài trước khi đánh!");
        // Even a refusal: it is the way back to discarding for a player who has drawn before a reconnect.
        case RoomAction::CALL_CARD: return offerDiscarding();
        case RoomAction::TAKE_CARD:
            if (result == net::GameResult::CANNOT_TAKE_CARD) ingame.initNotification("bài ăn không hợp lệ");
            if (isAccepted) offerDiscarding();
            return;
        case RoomAction::SUBMIT_SUITE:
            // A refusal leaves the buttons alone, so that another selection can be tried.
            if (!isAccepted) return;
            hide({btnHaPhom, btnXepBai});
            return show({btnGui});
        // Accepted or not, the answer ends the choice, which also puts lifted melds back.
        case RoomAction::ATTACH_CARD_TO_SUITE: return closeChoices();
        default: return CardPlugin::onUpdatePeersDone(result, type);
    }
}

}  // namespace vemora::shedding
