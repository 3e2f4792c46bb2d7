/*
 * Sets up the Phỏm table: makes the buttons, rebuilds a running match from its record and switches
 * between the sets of buttons that go with each stage. Both ways of rebuilding pass the current
 * turn to `onSetTurnDone`, and only a reconnect deals the player's own hand. The board is reached
 * through `board()`, which makes a new one whenever the old has been cleared away.
 */
#include "screens/shedding/phom/phom.h"

#include <algorithm>

#include "rules/card_order.h"
#include "screens/shedding/phom/phom_hand.h"

namespace vemora::shedding {
namespace {

constexpr int topupMultiple = 5;
constexpr std::size_t handSize = 9;
constexpr std::size_t discardsBeforeLaying = 3;

/// Whether the player has drawn for the last turn: he holds a tenth card, or has laid melds and is still to discard.
bool isLaying(const table::Seat& mine, const table::ReconnectRecord& match) {
    if (!match.cards || mine.user.playedCards.size() != discardsBeforeLaying) return false;
    const bool isToDiscard = match.isNewTurn && match.currTurnUser && match.currTurnUser->id == mine.userID;
    // Ten cards mean a draw. Once a meld of three is laid only seven are left, so the count no
    // longer tells and the turn and the laid melds decide.
    return match.cards->size() > handSize || (isToDiscard && !mine.suites().empty());
}

}  // namespace

Phom::Phom(table::Table& table)
    : CardPlugin(table, topupMultiple),
      state_(app.state<PhomState>()),
      btnDanhBai(addActionButton("Đánh bài", 0, [this] { submitTurn(); })),
      btnBocBai(addActionButton("Bốc bài", 1, [this] { ingame.request().callCard(); })),
      btnXepBai(addActionButton("Xếp bài", 0, [this] { orderCardInHand(); })),
      btnHaPhom(addActionButton("Hạ phỏm", 1, [this] { submitSuite(); })),
      btnGui(addActionButton("Gửi bài", 0, [this] { attachCardToSuite(); })),
      btnAnBai(addActionButton("Ăn bài", 0, [this] { takeCard(); })) {
    // These two share one spot, so they must not be visible together.
    btnXepBai.x = btnGui.x = ingame.seats.mine().centre.x - 400;
    startListener();
}

void Phom::initSubInfo(const table::SubInfoRecord& match) {
    // Clearing comes first, so that the seats are restored onto a fresh board.
    setupGroup();
    markTaken(ingame.hand, ingame.seats.mine().user.acquiredCards);
    for (const Seat* seat : ingame.seats.occupied()) {
        if (seat->user.properties) board().restore(*seat);
    }
    if (match.currTurnUser)
        onSetTurnDone({match.currTurnUser->id, match.isNewTurn, match.keyTurn}, match.elapsedSeconds);
    // `state_` outlives a table and may still say false from the last one.
    state_.canTake = true;
}

void Phom::initReconnect(const table::ReconnectRecord& match) {
    Seat& mine = ingame.seats.mine();
    if (match.cards) {
        Cards cards = *match.cards;
        rules::sortCards(cards);
        ingame.hand.initCard(std::move(cards), mine.user.acquiredCards);
        ingameBtnGroup.isVisible = true;
        offerOnlyArranging();
        // This counts as a press of the button: it also flips `arrangeToggle`.
        orderCardInHand();
    }
    if (match.currTurnUser)
        onSetTurnDone({match.currTurnUser->id, match.isNewTurn, match.keyTurn}, match.elapsedSeconds);
    state_.canTake = true;
    if (isLaying(mine, match)) {
        onSetSubmitSuiteDone(mine);
    } else if (match.cards && match.cards->size() > handSize) {
        // Only a draw or a take offers a U, and this player's is past.
        checkU();
    }
    ingame.destroyLoadingFade();
}

/// The frame clears the table when the player gets ready, so the board may be gone at any time.
Board& Phom::board() {
    if (!board_) board_ = ingame.hand.cardInTableGroup().add<Board>(ingame);
    return *board_;
}

void Phom::setupGroup() {
    // Melds lifted by a choice lie outside the board, so they go back before the table is cleared.
    closeChoices();
    ingame.hand.clearTable();
}

void Phom::closeChoices() {
    vemora::remove(selectSuiteGroup_);
    if (meldChoice_) meldChoice_->close();
}

void Phom::show(Buttons buttons) {
    for (kavo_button& button : buttons) button.isVisible = true;
}

void Phom::hide(Buttons buttons) {
    for (kavo_button& button : buttons) button.isVisible = false;
}

void Phom::offerOnlyArranging() {
    show({btnXepBai});
    hide({btnDanhBai, btnBocBai, btnHaPhom, btnGui, btnAnBai});
}

// Leaves `btnHaPhom`, `btnGui` and `btnXepBai` as they are, since laying may be under way.
void Phom::offerDiscarding() {
    show({btnDanhBai});
    hide({btnBocBai, btnAnBai});
}

void Phom::checkU() {
    rules::PhomHand arranged = phomHandOf(ingame.hand.cards());
    const bool isU = rules::checkU(arranged);
    // The hand takes on the arrangement even without a U. With one, its melds are also selected,
    // so that `btnHaPhom` submits them at once.
    adoptOrder(ingame.hand, arranged);
    if (!isU) return;
    selectMelds(ingame.hand, arranged);
    show({btnHaPhom});
}

}  // namespace vemora::shedding
