/*
 * Runs the stretch of a match in which players turn their cards and show them. A start clears the
 * last round, deals face down and begins the countdown; a landed card can then be tapped to open a
 * CardReveal, or the button turns the whole hand. Both ways end in submitTurn(), and the notice
 * that comes back moves the hand to its seat. canReveal_ says whether cards may be turned at all,
 * and isTurningOver_ covers the time between the decision and the sending.
 */
#include "screens/comparing/ba_cay/reveal_table.h"

#include <algorithm>

namespace vemora::comparing {
namespace {

constexpr double matchSeconds = 30;
constexpr double quickMatchSeconds = 20;

// The point passes through shownPoint() for display, so don't compare hands by this value.
rules::HandValue shownValue(Cards cards) {
    rules::HandValue value = rules::BACAY_rule::typeOfTurn(cards);
    value.point = rules::BACAY_rule::shownPoint(value.point);
    return value;
}

}  // namespace

RevealTable::RevealTable(table::Table& table, const Look& look)
    : ThreeCardPlugin(table, shownValue, SmallCard::Type::threeCards),
      look_(look),
      btnReveal(addActionButton("Lật bài", 0, [this] { submitTurn(); })) {
    ingameBtnGroup.isVisible = true;
    btnReveal.isVisible = false;
    ingame.listen(net::onSubmitedTurnDone,
                  [this](const net::SubmittedTurn& turn) { onSubmitedTurnDone(turn.userId, turn.cards); });
}

void RevealTable::initSubInfo(const table::SubInfoRecord& info) {
    // The table is cleared first, then hands already shown are replayed through the same method as
    // a live notice, so one who enters late sees the same picture.
    ingame.hand.clearTable();
    for (const Seat* seat : ingame.seats.occupied()) {
        const auto user = std::ranges::find(info.users, *seat->userID, &net::RoomUserRecord::id);
        if (user == info.users.end() || !user->properties) continue;
        const net::UserProperties& state = *user->properties;
        if (state.isShowCard && !state.showCards.empty()) onSubmitedTurnDone(user->id, state.showCards);
    }
}

void RevealTable::onUpdatePeersDone(ResultCode result, RoomAction type) {
    if (type == RoomAction::SUBMIT_TURN) answerPlay(result, btnReveal);
    ThreeCardPlugin::onUpdatePeersDone(result, type);
}

void RevealTable::onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) {
    // Stopping comes first, so that no countdown or open card from the match before survives into
    // this one. Without cards nothing is dealt and canReveal_ stays false, but the countdown still
    // runs.
    stopMatch();
    beginMatch();
    if (cards) {
        clearEffects();
        initCard(*cards);
        canReveal_ = true;
    }
    startCountdown();
}

void RevealTable::stopMatch() {
    vemora::remove(rrt_);
    stopRevealing();
}

void RevealTable::startCountdown() {
    constexpr Size bar = rect_timer::size;
    rrt_ =
        ingame.mainGroup.add<rect_timer>(app, {.time = ingame.seats.mine().quickplay ? quickMatchSeconds : matchSeconds,
                                               .at = {CX - bar.width / 2, CY - look_.countdownRise - bar.height / 2}});
}

void RevealTable::onCardDealt(SmallCard& card) {
    card.setFaceUp(false);
    if (look_.backSize) card.back().setSize(*look_.backSize);
}

void RevealTable::onCardLanded(SmallCard& card) {
    // The button appears with the last card to land, since isDealt() must hold; a single card can
    // be tapped as soon as it lies there.
    card.back().onTap([this, &card] { initRevealOne(card); });
    if (canReveal_ && isDealt() && ingame.currentGameStage == table::GameState::Playing) {
        ingameBtnGroup.isVisible = btnReveal.isVisible = true;
    }
}

void RevealTable::initRevealOne(SmallCard& card) {
    if (!canReveal_ || card.isFaceUp() || ingame.currentGameStage != table::GameState::Playing) return;
    // An open card must be cancelled before revealGroup_ is overwritten, or its small card would
    // stay hidden in the hand.
    if (revealGroup_) revealGroup_->cancel();
    revealGroup_ = ingame.localGroup.add<CardReveal>(app, card, [this] { checkSubmit(); });
}

void RevealTable::checkSubmit() {
    if (isDealt() && std::ranges::all_of(listCard(), &SmallCard::isFaceUp)) submitTurn();
}

void RevealTable::submitTurn() {
    const std::vector<SmallCard*> cards = listCard();
    // A second press while the cards are turning ends here, so the hand isn't turned or sent
    // twice.
    if (cards.empty() || isTurningOver_) return;
    ingame.initLoadingFade();
    isTurningOver_ = true;
    // Swapping the flag lets the hand go out once at most. If stopRevealing() has cleared it
    // meanwhile, a turn that completes late sends nothing.
    const auto send = [this] {
        if (std::exchange(isTurningOver_, false)) app.client.submitTurn(card_array());
    };
    // Read before the loop, as turning changes the answer. The last card carries the sending in
    // its completion; if the player has already turned that one, nothing would trigger it, so it
    // goes out right after the loop. With cards one and three up, the second is set turning and
    // the hand is sent at once.
    const bool waitsForLast = !cards.back()->isFaceUp();
    for (SmallCard* card : cards) {
        if (!card->isFaceUp()) card->turnOver(card == cards.back() ? send : std::function<void()>());
    }
    if (!waitsForLast) send();
}

void RevealTable::stopRevealing() {
    canReveal_ = btnReveal.isVisible = false;
    if (revealGroup_) revealGroup_->cancel();
    // The fade is taken away here only if nothing was sent yet; after sending, the flag is already
    // false.
    if (std::exchange(isTurningOver_, false)) ingame.destroyLoadingFade();
}

// An empty hand counts for the player, whose own cards are known here, but is ignored without a
// sound for others.
void RevealTable::onSubmitedTurnDone(UserId userId, const Cards& cards) {
    if (userId == app.player.userId) {
        showOwnHand(cards);
    } else if (cards.empty()) {
        return;
    } else if (const Seat* seat = ingame.seats.of(userId)) {
        initCardLeft(cards, *seat);
    }
    ingame.sound.play("flip");
}

void RevealTable::showOwnHand(const Cards& cards) {
    Seat& mine = ingame.seats.mine();
    mine.stopRRT();
    stopRevealing();
    // One who has missed the deal holds no cards, or those of an earlier match.
    const bool isHeld = cards.empty() || std::ranges::is_permutation(cards, card_array());
    // The permutation test ignores order: if the notice lists the held cards differently, the
    // player's own order is kept. The hand is emptied last, because card_array() still has to be
    // read.
    initCardLeft(isHeld ? card_array() : cards, mine);
    initCard({});
}

}  // namespace vemora::comparing
