/*
 * Plays a betting match from the notices it listens for: stakes are put in, turns pass with a
 * raise, a call or a fold, the pots are formed and each seat is settled. The buttons for calling
 * and folding just send a request, and the table changes when the notice arrives. The raise panel
 * lives in a weak pointer and is closed whenever a turn or a match moves on. folded_ collects
 * those who gave up in the current match and decides whose cards are shown at its end.
 */
#include "screens/comparing/lieng/lieng.h"

#include <algorithm>

#include "base/amounts.h"
#include "kit/dral_notify.h"

namespace vemora::comparing {
namespace {

rules::HandValue shownValue(Cards cards) {
    return rules::LIENG_rule::typeOfTurn(cards);
}

void showBet(Seat& seat, const net::LiengBet& bet, Money added, const char* effect) {
    const net::UserProperties state = bet.properties.value_or(net::UserProperties());
    // The figure comes from the player's state and is left alone when that is missing, while
    // `added` only says which chips to put down.
    if (state.user_bet) seat.betGroup().setBetValue(*state.user_bet);
    seat.betGroup().addBetChip(added);
    seat.initEffect(state.user_allin ? "xalang" : effect, true);
}

}  // namespace

Lieng::Lieng(table::Table& table)
    : ThreeCardPlugin(table, shownValue, SmallCard::Type::normal),
      btnRaise(addActionButton("Tố", 0, [this] { initSetBetGroup(); })),
      btnCall(addActionButton("Theo", 1, [this] { ingame.request().userCall(); })),
      btnFold(addActionButton("Úp", 2, [this] { ingame.request().userFold(); })),
      pots_(ingame.localGroup.add<Pots>(app)) {
    btnFold.setLeft(screen().MINX + 20);
    ingame.felt.keepTitleClearOf(pots_);

    ingame.listen(net::onUserBetChickenDone, std::bind_front(&Lieng::onUserBetChickenDone, this));
    // A live notice starts the turn's clock at 0; initSubInfo() passes the time that has already
    // gone.
    ingame.listen(net::onSetTurnDone, [this](const net::TurnNotice& turn) { onSetTurnDone(turn, 0); });
    ingame.listen(net::onUserRaiseDone, std::bind_front(&Lieng::onUserRaiseDone, this));
    ingame.listen(net::onUserCall, std::bind_front(&Lieng::onUserCall, this));
    ingame.listen(net::onUserFold, std::bind_front(&Lieng::onUserFold, this));
    ingame.listen(net::onCalculatePotDone, std::bind_front(&Lieng::onCalculatePotDone, this));
}

// Nothing is restored unless somebody has the turn. The maxBet of 1 is no real limit:
// onSetTurnDone() merely tests that it is above 0.
void Lieng::initSubInfo(const table::SubInfoRecord& info) {
    // The room's state names no limit, so a raise is offered and the server judges it.
    if (info.currTurnUser) onSetTurnDone({.userId = info.currTurnUser->id, .maxBet = 1}, info.elapsedSeconds);
}

void Lieng::initReconnect(const table::ReconnectRecord& info) {
    initSubInfo(info);
    // Needed even after initSubInfo(), which removes the fade only when somebody has the turn.
    ingame.destroyLoadingFade();
}

void Lieng::onMatchMissed() {
    closeRaisePanel();
    pots_.destroyPot();
    for (Seat* seat : ingame.seats.occupied()) seat->betGroup().show(0);
}

void Lieng::initSetBetGroup() {
    closeRaisePanel();
    btnRaise.isVisible = false;
    // Runs after the panel has folded. The amount is sent only while the action buttons still
    // show, which onSetTurnDone() ties to the player's own turn.
    const auto onClosed = [this](std::optional<Money> amount) {
        btnRaise.isVisible = true;
        if (amount && ingameBtnGroup.isVisible) ingame.request().userRaise(*amount);
    };
    const Seat& mine = ingame.seats.mine();
    // No bet is given, so the panel starts at minBet.
    setbetGroup_ = ingame.localGroup.add<BetPanel>(app, {.minBet = mine.minBet,
                                                         .maxBet = mine.maxBet,
                                                         .button = btnRaise.bounds(),
                                                         .keepClear = ingame.seats.readableParts(),
                                                         .onClosed = onClosed});
    // The panel has just been added on top, where it would cover the toasts.
    bringToastsForward(ingame.localGroup);
}

void Lieng::closeRaisePanel() {
    // Removing the panel skips onClosed: nothing is raised, and btnRaise stays hidden until
    // onSetTurnDone() decides on it again.
    vemora::remove(setbetGroup_);
}

void Lieng::onUpdatePeersDone(ResultCode result, RoomAction type) {
    // These messages come on top of whatever the base class does with the result, which is passed
    // on in either case.
    if (type == RoomAction::USER_RAISE && result == net::GameResult::INVALID_MAX_BET) {
        ingame.initNotification("Tiền tố đã đạt mức tối đa. Không thể tố thêm!!! ");
    }
    if (type == RoomAction::SET_READY && result == ResultCode::INVALID_CHIP_MIN_BET) {
        ingame.notify("ingame.invalid_min_bet");
    }
    ThreeCardPlugin::onUpdatePeersDone(result, type);
}

void Lieng::onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) {
    beginMatch();
    closeRaisePanel();
    pots_.destroyPot();
    // Has to precede the deal: a leftover entry for the player would make onCardDealt() lay the
    // new cards face down.
    folded_.clear();
    if (!cards) return;
    clearEffects();
    initCard(*cards);
    // The group is shown with its three buttons hidden; the first turn brings them out.
    ingameBtnGroup.isVisible = true;
    btnRaise.isVisible = btnCall.isVisible = btnFold.isVisible = false;
}

void Lieng::onCardDealt(SmallCard& card) {
    // The player can have folded while cards are still flying in; those land face down and the
    // hand gets no label.
    if (folded_.contains(app.player.userId)) return card.setFaceUp(false);
    if (isDealt()) handLabel_ = initPoint(ingame.hand.cardInHandGroup(), card_array(), ingame.seats.mine());
}

void Lieng::onUserBetChickenDone(const std::vector<net::ChipChangeRecord>& users, const net::RoomRecord& room) {
    for (const auto& [seat, record] : ingame.seats.seated(users)) seat->betGroup().show(room.bet);
}

void Lieng::onSetTurnDone(const net::TurnNotice& turn, int elapsedSeconds) {
    ingame.destroyLoadingFade();
    closeRaisePanel();
    // For one who only watches, the buttons stay as they are. For a player all is prepared at
    // every turn, but the group itself shows on their own turn alone.
    if (ingame.seats.mine().user.isPlayer) {
        ingameBtnGroup.isVisible = turn.userId == app.player.userId;
        btnFold.isVisible = btnCall.isVisible = true;
        btnRaise.isVisible = turn.maxBet > 0;
    }
    ingame.seats.giveTurn(turn.userId, elapsedSeconds);
}

void Lieng::onUserRaiseDone(const net::LiengBet& raise) {
    // Null when nobody with that id has a seat; the player's own raise panel has been closed by
    // then all the same.
    Seat* seat = finishTurn(raise.userId);
    if (!seat) return;
    showBet(*seat, raise, raise.bet, "to");
    seat->initChat("Tố thêm " + convertChip(raise.bet));
}

void Lieng::onUserCall(const net::LiengBet& call) {
    Seat* seat = finishTurn(call.userId);
    if (!seat) return;
    showBet(*seat, call, call.call_chips, "theo");
    // A call that costs nothing plays its effect but says no amount.
    if (call.call_chips > 0) seat->initChat("Theo " + convertChip(call.call_chips));
}

void Lieng::onUserFold(UserId userId) {
    Seat* seat = finishTurn(userId);
    if (!seat) return;
    seat->initEffect("upbai", true);
    // Recorded for every seat, before the return for other players, because settleSeat() counts
    // all who folded.
    folded_.insert(userId);
    if (!seat->isMine()) return;
    // The label would otherwise still give away the value of cards that now lie face down.
    vemora::remove(handLabel_);
    for (SmallCard* card : listCard()) {
        if (card->isFaceUp()) card->turnOver();
    }
}

Seat* Lieng::finishTurn(UserId userId) {
    // The server moves for a player whose time is up, and no further turn need follow.
    if (userId == app.player.userId) closeRaisePanel();
    return ingame.seats.of(userId);
}

std::string Lieng::convertChip(Money amount) const {
    return formatValue(amount) + currencyName(ingame.chipType);
}

void Lieng::onCalculatePotDone(const std::vector<net::PotRecord>& pots) {
    ingameBtnGroup.isVisible = false;
    closeRaisePanel();
    // Bets are swept from all occupied seats before the pots are drawn. With an empty list they
    // are swept just the same, and no pot is drawn.
    for (Seat* seat : ingame.seats.occupied()) {
        seat->stopRRT();
        pots_.sweep(*seat);
    }
    if (!pots.empty()) pots_.initPot(pots);
}

void Lieng::onEndedMatchDone(const net::MatchEnd& end) {
    closeRaisePanel();
    ThreeCardPlugin::onEndedMatchDone(end);
    // Cleared only after the base class has dealt with the end, since settleSeat() reads it.
    folded_.clear();
}

void Lieng::settleSeat(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    if (!record.isPlayer) return;
    seat.betGroup().setBetValue(0);
    showWinOrLoss(seat, record.chipChange);
    takeBalances(seat, record);
    // A showdown needs at least two players who have not folded. Of four players with two folded,
    // 2 + 1 < 4 holds and hands are shown; with three folded, 3 + 1 < 4 fails and the winner's
    // cards stay hidden.
    const bool isShowdown = std::ssize(folded_) + 1 < std::ranges::count_if(end.users, &net::MatchResultUser::isPlayer);
    // The player's own hand is left out, as are folded ones even in a showdown.
    if (isShowdown && !seat.isMine() && !folded_.contains(record.id)) initCardLeft(record.shownCards, seat);
    showBalance(seat, record);
    // Every pot is offered to every player's seat, so initEndmatchPot() is called for each pairing
    // of the two.
    for (const net::PotRecord& pot : end.pots) pots_.initEndmatchPot(pot, seat);
}

}  // namespace vemora::comparing
