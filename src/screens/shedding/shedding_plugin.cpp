/*
 * Runs a shedding-card match on the table from what the player presses and what the server
 * reports. A button press sends a request and moves no card; the hand and the table change when
 * the matching notice arrives. A play notice fades the earlier cards, then flies the new ones to
 * the middle, while a turn notice sets the buttons and hands over the turn. Reconnecting feeds the
 * recorded last move and current turn through the same handlers. The spacing of a play and the
 * place of the chips both derive from the size, scale and tilt given to played cards.
 */
#include "screens/shedding/shedding_plugin.h"

#include <cmath>
#include <numbers>
#include <unordered_set>

#include "base/random.h"
#include "kit/avatar.h"
#include "rules/card_order.h"
#include "screens/table/chips.h"
#include "screens/table/seats.h"

namespace vemora::shedding {
namespace {

constexpr Size playedSize = table::Card::standardSize;
constexpr double playedScale = 0.8;
// In degrees, to either side. The random rotation in flyToTable and the margin from tiltReach
// share this limit, so that the space kept free matches the tilt.
constexpr int playedTilt = 15;
constexpr int topSeat = 3;
// How far apart the chips of a heap may lie.
constexpr double heapSpread = 30;
// Between a play and the seats at the sides.
constexpr double seatGap = 6;

/// How far beyond its upright self a tilted card of a play may reach, across a side of this length.
double tiltReach(double side) {
    // The sine gives how far the far end of a tilted side moves sideways: a side of 100 is drawn
    // 80 long and reaches 80 * sin 15°, about 20.7.
    return side * playedScale * std::sin(playedTilt * std::numbers::pi / 180);
}

/// A card of a play in the middle of the table.
class PlayedCard : public Image {
public:
    using Image::Image;
};

}  // namespace

using table::Card;

SheddingPlugin::SheddingPlugin(table::Table& table, const Options& options)
    : CardPlugin(table, options.topupMultiple),
      btnDanhBai(addActionButton("Đánh bài", 0, [this] { submitTurn(); })),
      btnBoLuot(addActionButton("Bỏ lượt", 1, [this] { passTurn(); })),
      options_(options) {
    ingame.listen(net::onSubmitedTurnDone, [this](const net::SubmittedTurn& turn) {
        onSubmitedTurnDone(turn.userId, turn.remainCardCount, turn.cards);
    });
    ingame.listen(net::onPassTurnDone, [this](UserId userId) { onPassTurnDone(userId); });
    ingame.listen(net::onWhiteWinDone, [this](const net::WhiteWin& win) { onWhiteWinDone(win); });
    // A live notice starts the turn's clock at 0; initSubInfo passes the seconds already gone
    // instead.
    ingame.listen(net::onSetTurnDone,
                  [this](const net::TurnNotice& turn) { onSetTurnDone(turn.userId, turn.newTurn, 0); });
}

void SheddingPlugin::submitTurn() {
    Cards play = ingame.hand.selectedValues();
    // An unplayable selection is refused here without a request, and stays selected so that the
    // player can correct it.
    if (options_.Rule_Model(play) == rules::PlayType::none) return ingame.notify("ingame.invalid_card_turn");
    ingame.request().submitTurn(play);
}

void SheddingPlugin::passTurn() {
    ingame.request().passTurn();
    // Deselects at once, without waiting for onPassTurnDone.
    for (Card* card : ingame.hand.selected()) card->setSelected(false);
}

void SheddingPlugin::onUpdatePeersDone(ResultCode result, RoomAction type) {
    // The answer to a play concerns the play button; other answers go to the base class.
    type == RoomAction::SUBMIT_TURN ? answerPlay(result, btnDanhBai) : CardPlugin::onUpdatePeersDone(result, type);
}

void SheddingPlugin::onStartedMatchDone(const std::optional<Cards>& cards, const std::optional<net::MatchProperties>&) {
    beginMatch();
    // A start without cards begins the match but deals no hand and sets no card counts.
    if (!cards) return;
    clearEffects();
    takeHand(*cards);
    for (Seat* seat : ingame.seats.others()) {
        // The others' counts are taken from the size of this player's hand. takeHand received a
        // copy, so the size still holds here.
        seat->setCardLeft(static_cast<int>(cards->size()));
        seat->showCardLeft(true);
    }
}

void SheddingPlugin::takeHand(Cards cards) {
    rules::sortCards(cards);
    ingame.hand.initCard(std::move(cards));
    ingameBtnGroup.isVisible = true;
    // Both buttons stay hidden inside the visible group until onSetTurnDone shows them, so a turn
    // must be set after the hand is taken.
    btnDanhBai.isVisible = btnBoLuot.isVisible = false;
}

void SheddingPlugin::onSetTurnDone(UserId userId, bool newTurn, int elapsedSeconds) {
    ingame.destroyLoadingFade();
    if (newTurn) fadeTableCards();
    // Someone who is not playing keeps the buttons as they are, but still sees the turn move.
    if (const Seat& mine = ingame.seats.mine(); mine.user.isPlayer) {
        ingameBtnGroup.isVisible = mine.userID == userId;
        btnDanhBai.isVisible = true;
        // Whoever opens a round must play.
        btnBoLuot.isVisible = !newTurn;
    }
    ingame.seats.giveTurn(userId, elapsedSeconds);
}

void SheddingPlugin::onSubmitedTurnDone(UserId userId, std::optional<int> remainCardCount, Cards cards) {
    const bool isMine = userId == app.player.userId;
    // An empty play by somebody else changes nothing; the player's own goes on and ends with the
    // hand put in order.
    if (!isMine && cards.empty()) return;
    // The minimum makes this a cut only: a short play is not padded with blank cards. The cut
    // comes before the sort, so it keeps the first cards as they were sent.
    cards.resize(std::min(cards.size(), table::mostInHand));
    rules::sortCards(cards);
    // Must come before the new cards are added, or they would fade along with the old ones.
    fadeTableCards();
    ingame.sound.play("flip");

    if (isMine) {
        for (std::size_t index = 0; index < cards.size(); ++index) {
            Card* held = ingame.hand.find(cards[index]);
            // A card that is not in the hand is skipped, but keeps its index, so the others land
            // where they would in the full play.
            if (!held) continue;
            // The flight starts where the held card lies, so its position is read before the card
            // is removed.
            flyToTable(cards, index, held->position());
            held->remove();
        }
        return ingame.hand.orderCards();
    }

    Seat* seat = ingame.seats.of(userId);
    if (seat) {
        seat->setCardLeft(remainCardCount);
        seat->showCardLeft(true);
        // An absent count does not equal 0, so an unknown remainder does not mark the seat as out
        // of cards.
        if (remainCardCount == 0) seat->currentState = Seat::State::OutofCard;
    }
    for (std::size_t index = 0; index < cards.size(); ++index)
        flyToTable(cards, index, seat ? seat->centre : Vec2{CX, CY});
}

void SheddingPlugin::fadeTableCards() {
    // What fades already fades once: a burst of plays would otherwise give each card a tween for every play after it.
    std::erase_if(fading_, [](const Weak<Node>& node) { return !node; });
    std::unordered_set<const Node*> isFading;
    for (const Weak<Node>& node : fading_) isFading.insert(node.get());
    for (Node* node : ingame.hand.cardInTableGroup().children()) {
        if (isFading.contains(node)) continue;
        node->tweenAndRemove({.alpha = 0, .delay = 1000});
        fading_.emplace_back(*node);
    }
}

// Finds how far the outermost card may shift from the middle, then divides twice that among the
// gaps. With room for 120 and five cards, 240 / 4 gives 60, capped at half a card's width.
double SheddingPlugin::playStep(std::size_t count) const {
    const double step = playedSize.width / 2;
    // A single card has no gap, and count - 1 would divide by zero.
    if (count < 2) return step;
    const Size drawn{playedSize.width * playedScale, playedSize.height * playedScale};
    const double top = CY - playedSize.height / 2 - tiltReach(playedSize.width);
    const double bottom = CY - playedSize.height / 2 + drawn.height + tiltReach(playedSize.width);
    double left = screen().MINX, right = screen().MAXX;
    for (const Seat* seat : ingame.seats.others()) {
        const Box reach = seat->sideReach();
        // Seats wholly above or below the band that the tilted cards may cover do not narrow the
        // play.
        if (reach.bottom < top || reach.top > bottom) continue;
        if (reach.centre().x < CX) left = std::max(left, reach.right);
        if (reach.centre().x > CX) right = std::min(right, reach.left);
    }
    // A card is scaled from its top left corner, so the middle of the drawn play lies left of CX.
    const double middle = CX - step + drawn.width / 2;
    const double room =
        std::min(middle - left, right - middle) - seatGap - drawn.width / 2 - tiltReach(playedSize.height);
    // Negative room clamps to 0, which stacks the cards on one spot.
    return std::clamp(2 * room / static_cast<double>(count - 1), 0.0, step);
}

void SheddingPlugin::flyToTable(const Cards& play, std::size_t index, Vec2 from) {
    Group& onTable = ingame.hand.cardInTableGroup();
    // A flood of plays makes the oldest go, as no real round keeps more than a deck on the table.
    std::vector<Node*> played = onTable.children();
    // The list is a copy, so removing nodes below does not disturb the loop. Other kinds of node
    // in the group do not count towards the limit.
    std::erase_if(played, [](Node* node) { return !dynamic_cast<PlayedCard*>(node); });
    // Leaves one place free for the card added next: at exactly the limit one card goes, at two
    // above it three go.
    for (std::size_t gone = 0; gone + mostPlayedCards <= played.size(); ++gone) played[gone]->remove();
    auto& card = onTable.add<PlayedCard>(
        {.picture = table::cardPicture(app, play[index]), .size = playedSize, .at = from, .anchor = anchors::topLeft});
    const double step = playStep(play.size());
    // Centres the play: three cards sit at -1, 0 and 1 steps, four at -1.5, -0.5, 0.5 and 1.5.
    card.tweenTo({.x = CX - playedSize.width / 2 +
                       step * (static_cast<double>(index) - (static_cast<double>(play.size()) - 1) / 2),
                  .y = CY - playedSize.height / 2,
                  .scale = playedScale,
                  .rotation = app.random.between(-playedTilt, playedTilt),
                  .time = 300});
}

void SheddingPlugin::flyChips(Seat& seat, const net::MatchResultUser& record, const net::MatchEnd& end) {
    // Only a loss sends chips from a seat.
    if (record.chipChange >= 0) return;
    // Between the seat at the top and the highest corner that a tilted card of the play may reach.
    constexpr double gap = 6;
    const double playTop = CY - playedSize.height / 2 - tiltReach(playedSize.width);
    double top = table::topPlace(ingame.hand.screen()).y + Avatar::standardSize / 2;
    for (const Seat* other : ingame.seats.listUser) {
        if (other->pos == topSeat) top = other->avatarReach().bottom;
    }
    // Inset by the gap and half a chip: with the top at 100, the play at 200 and chips 20 high,
    // the heap spans 116 to 184.
    const Box heap{CX - heapSpread, top + gap + table::chipSize.height / 2, CX + heapSpread,
                   playTop - gap - table::chipSize.height / 2};
    // Too little height between seat and play leaves the flight to the base class.
    if (heap.height() < 0) return CardPlugin::flyChips(seat, record, end);
    ingame.effects.initChipChangeUI(record.chipChange, seat, winnerPosition(end), heap);
}

void SheddingPlugin::onPassTurnDone(UserId userId) {
    if (Seat* seat = ingame.seats.of(userId)) seat->initChat(app.dictionary.getString("ingame.pass_turn"));
    ingame.sound.play("pass");
}

void SheddingPlugin::onWhiteWinDone(const net::WhiteWin& win) {
    showSoleWinner(win.userId, "thangtrang", {482, 144});
    // Follows showSoleWinner, which has stopped the play by then; without a seat or cards nothing
    // is laid out.
    if (Seat* seat = ingame.seats.of(win.userId); seat && !win.cards.empty()) layOut(*seat, win.cards);
    startWhiteWinTimer();
}

void SheddingPlugin::showSoleWinner(UserId userId, const std::string& name, Size size) {
    ingame.sound.play("white_win");
    for (Seat* seat : ingame.seats.occupied()) {
        if (seat->userID == userId) {
            seat->initEffect(name);
            ingame.effects.initSpecialEffect(name, size);
        } else {
            seat->initEndgameEffect("thua");
        }
    }
    stopPlay();
}

void SheddingPlugin::initSubInfo(const table::SubInfoRecord& match) {
    // Without a current turn the buttons stay as takeHand left them.
    if (match.currTurnUser) onSetTurnDone(match.currTurnUser->id, match.isNewTurn, match.elapsedSeconds);
}

// The order matters: takeHand hides the buttons that the turn shows again, and the last move is
// replayed before a new round's turn fades the table.
void SheddingPlugin::initReconnect(const table::ReconnectRecord& match) {
    if (options_.reconnectClearsTable) ingame.hand.clearTable();
    if (match.cards) {
        takeHand(*match.cards);
        for (Seat* seat : ingame.seats.others()) seat->showCardLeft(true);
    }
    if (const auto& last = match.lastTurnUser) {
        // A last move without cards is replayed as a pass.
        last->lastPlayedCards.empty() ? onPassTurnDone(last->id)
                                      : onSubmitedTurnDone(last->id, last->remainCardCount, last->lastPlayedCards);
    }
    initSubInfo(match);
    // Needed although onSetTurnDone does the same, since that does not run when the record names
    // no current turn.
    ingame.destroyLoadingFade();
}

}  // namespace vemora::shedding
