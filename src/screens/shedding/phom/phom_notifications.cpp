/*
 * Connects the network notices of a running Phỏm match to the hand, the board, the seats and the
 * buttons. startListener registers the handlers, and those that go through atSeat receive the
 * user's seat instead of his id. A draw or take at the player's own seat adds a card to the hand,
 * while at another seat it is shown on the board. state_.canTake spans two steps: a submitted turn
 * clears it, and the callback given to the board's discard sets it again.
 */
#include <algorithm>
#include <array>

#include "base/random.h"
#include "screens/shedding/phom/phom.h"
#include "screens/shedding/phom/phom_hand.h"

namespace vemora::shedding {
namespace {

constexpr std::array takeTaunts{"mày hả bưởi!!!", "mình xin!!!",   "đưa tiền đây!!!", "sang tiền!!!",
                                "đợi mãi!!!",     "chuẩn cmnr!!!", "hàng về!!!"};

void onSetKeyTurnDone(table::Seat& seat) {
    seat.initEffect("chot", true);
}

void onCancelKeyTurnDone(table::Seat& seat) {
    seat.destroyEffectGroup();
}

void onUKDone(table::Seat& seat) {
    seat.initEffect("uK", true);
}

}  // namespace

void Phom::startListener() {
    ingame.listen(net::onSetTurnDone, [this](const net::TurnNotice& turn) { onSetTurnDone(turn, 0); });
    ingame.listen(net::onSubmitedTurnDone, std::bind_front(&Phom::onSubmitedTurnDone, this));
    ingame.listen(net::onCardsChangeDone, std::bind_front(&Phom::onCardsChangeDone, this));
    ingame.listen(net::onWhiteWinDone, std::bind_front(&Phom::onWhiteWinDone, this));

    // These name a user first, and mean nothing unless he has a seat.
    const auto atSeat = [this](const auto& listener, auto handler) {
        // The handler is copied into the listener, which outlives this call. The seat is looked up
        // at each notice, so a change of seats after the registration is taken into account.
        ingame.listen(listener, [this, handler](UserId userId, const auto&... rest) {
            if (Seat* seat = ingame.seats.of(userId)) handler(*seat, rest...);
        });
    };
    atSeat(net::onUserGetCardDone, std::bind_front(&Phom::onUserGetCardDone, this));
    atSeat(net::onUserTakeCardDone, std::bind_front(&Phom::onUserTakeCardDone, this));
    atSeat(net::onAttachCardToSuiteDone, std::bind_front(&Phom::onAttachCardToSuiteDone, this));
    atSeat(net::onUserSubmitSuiteDone, std::bind_front(&Phom::onUserSubmitSuiteDone, this));
    atSeat(net::onSetSubmitSuiteDone, std::bind_front(&Phom::onSetSubmitSuiteDone, this));
    atSeat(net::onSetKeyTurnDone, onSetKeyTurnDone);
    atSeat(net::onCancelKeyTurnDone, onCancelKeyTurnDone);
    atSeat(net::onUKDone, onUKDone);
}

void Phom::onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) {
    effectTimer_.cancel();
    setupGroup();
    beginMatch();
    if (!cards) return;
    clearEffects();
    ingame.hand.initCard(*cards);
    ingameBtnGroup.isVisible = true;
    offerOnlyArranging();
}

void Phom::onSetTurnDone(const net::TurnNotice& turn, int elapsedSeconds) {
    ingame.destroyLoadingFade();
    closeChoices();
    const Seat& mine = ingame.seats.mine();
    if (mine.user.isPlayer && mine.userID == turn.userId) {
        ingameBtnGroup.isVisible = true;
        // A new turn goes straight to discarding; otherwise a card must first be drawn or taken.
        if (turn.newTurn) {
            // A resynchronisation repeats the turn while "Gửi bài" may have this place.
            btnXepBai.isVisible = !btnGui.isVisible;
            offerDiscarding();
        } else {
            show({btnBocBai, btnAnBai});
        }
    } else if (mine.user.isPlayer) {
        offerOnlyArranging();
    }

    ingame.seats.giveTurn(turn.userId, elapsedSeconds);
    // The seat on turn keeps its effects even without a key turn; the others lose theirs, so an
    // earlier "chot" goes when the turn passes on.
    for (Seat* seat : ingame.seats.listUser) {
        if (seat->userID != turn.userId) {
            seat->destroyEffectGroup();
        } else if (turn.keyTurn) {
            onSetKeyTurnDone(*seat);
        }
    }
}

void Phom::onSubmitedTurnDone(const net::SubmittedTurn& turn) {
    state_.canTake = false;
    ingame.hand.cardInHandGroup().toFront();
    const Seat* seat = ingame.seats.of(turn.userId);
    // The player's own turn goes on even with no played cards; another's is dropped. After this
    // return, and where `cards` is empty, canTake stays false.
    if (!seat || (!seat->isMine() && turn.playedCards.empty())) return;
    ingame.sound.play("flip");
    if (!turn.cards.empty())
        board().discard(*seat, turn.cards.front(), turn.playedCards, [this] { state_.canTake = true; });
}

void Phom::onUserGetCardDone(Seat& seat, std::optional<CardValue> card) {
    if (!seat.isMine()) return board().showDraw(seat);
    if (!card) return;
    addDrawnCard(ingame.hand, app, *card);
    checkU();
}

void Phom::onUserTakeCardDone(Seat& seat, CardValue card) {
    if (seat.isMine()) {
        // A card for which the board gives no place flies from {CX, CY}.
        addTakenCard(ingame.hand, app, card, board().pickUp(card).value_or(Vec2{CX, CY}), board().cardScale());
    } else {
        board().take(seat, card);
    }
    seat.initChat(app.random.pick(takeTaunts));
    checkU();
}

void Phom::onAttachCardToSuiteDone(Seat& seat, const Cards& cards, const net::Suite& suite) {
    if (seat.isMine() && !cards.empty()) show({btnGui});
    // atSeat has checked only the player who attaches. The meld's owner may have no seat, which
    // reaches the board as null, and an empty suite names no member.
    const auto member = suite.cards.empty() ? std::nullopt : std::optional(suite.cards.front());
    board().attach(seat, cards, ingame.seats.of(suite.userId), member);
}

void Phom::onUserSubmitSuiteDone(Seat& seat, std::optional<rules::Melds> suites) {
    if (!suites) return;
    if (seat.isMine()) {
        // Keeps only what the hand still holds: 5, 6, 7 with the 6 gone becomes 5, 7. A meld left
        // with nothing stays in the list as an empty one.
        for (Cards& meld : *suites) std::erase_if(meld, [this](CardValue value) { return !ingame.hand.find(value); });
        show({btnHaPhom});
    }
    board().reOrderSuiteList(seat, *suites);
}

void Phom::onCardsChangeDone(const std::vector<net::RoomUserRecord>& users) {
    for (const Seat* seat : ingame.seats.occupied()) {
        const auto record = std::ranges::find(users, *seat->userID, &net::RoomUserRecord::id);
        if (record != users.end()) board().setPlayedCards(*seat, record->playedCards);
    }
}

void Phom::onSetSubmitSuiteDone(Seat& seat) {
    if (!seat.isMine()) return;
    rules::PhomHand arranged = phomHandOf(ingame.hand.cards());
    // phomHandOf sets no `suite`, so the marks that selectMelds reads come from this sort, which
    // must run first.
    rules::sortSuiteBest(arranged, rules::SortMode::number);
    adoptOrder(ingame.hand, arranged);
    selectMelds(ingame.hand, arranged);
    // Hidden first, as btnGui may take the place of btnXepBai.
    hide({btnAnBai, btnBocBai, btnXepBai});
    show({btnHaPhom, btnDanhBai, btnGui});
}

}  // namespace vemora::shedding
