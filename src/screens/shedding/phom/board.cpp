/*
 * Keeps the cards that lie on the felt and finds room for the chips between them. places_ holds
 * the card values of each seat, listCards_ leads from a value to its loose card, and moves_
 * remembers where a card is heading, at what scale and tilt. A change first updates places_, then
 * lineOf() counts and fits the seat's rows, and moveTo() slides the cards to their corners.
 * relayout() follows, because a row that grows can change the room of another seat's line. The
 * chips' area is found from the places where the cards will come to rest.
 */
#include "screens/shedding/phom/board.h"

#include <algorithm>
#include <cmath>

#include "base/random.h"
#include "kit/avatar.h"
#include "screens/table/footprint.h"
#include "screens/table/seats.h"

namespace vemora::shedding {
namespace {

using table::Card;

constexpr double slideTime = 300;
constexpr Size drawnCardSize{60, 84};

/// The first cards, as many as a deck holds.
Cards bounded(Cards cards) {
    // Invalid values go before the cut, so they use up none of the deck's worth of cards.
    std::erase_if(cards, [](CardValue value) { return !value.isValid(); });
    cards.resize(std::min(cards.size(), table::deckSize));
    return cards;
}

}  // namespace

Board::Board(table::Table& ingame)
    : Group(ingame.engine()),
      ingame_(ingame),
      eatenCardGroup_(add<Group>()),
      playedCardGroup_(add<Group>()),
      hasSides_(ingame.kind.layout != table::SeatLayout::solo),
      cardScale_(hasSides_ ? sharedLineScale(screen()) : tableCardScale) {}

void Board::restore(const Seat& seat) {
    Place& place = places_[seat.pos];
    place.playedCards = bounded(seat.user.playedCards);
    place.eatenCards = bounded(seat.user.acquiredCards);
    // The cards must exist before the row is ordered, since reOrderPlayedCards() asks for the room
    // info again when it misses one.
    for (const CardValue value : place.playedCards) addLooseCard(value, {CX, CY});
    reOrderPlayedCards(seat);
    // Her own taken cards are not laid on the felt; isTaken() looks for them in her hand.
    if (!seat.isMine()) {
        for (const CardValue value : place.eatenCards) addLooseCard(value, {CX, CY});
        reOrderEatenCards(seat);
    }
    if (const std::vector<Cards> suites = seat.suites(); !suites.empty()) reOrderSuiteList(seat, suites);
}

// An invalid value does nothing, and onLanded is not called either. The seat is captured by
// reference and must still exist when the slide ends.
void Board::discard(const Seat& seat, CardValue value, Cards playedCards, std::function<void()> onLanded) {
    if (!value.isValid()) return;
    // Stored before lineOf() is asked, so that the spot is reckoned with the new card counted in.
    places_[seat.pos].playedCards = bounded(std::move(playedCards));
    flyFrom(addLooseCard(value, discardSpot(seat, lineOf(seat))), release(seat, value), slideTime);
    // The row is ordered only after the flight, because moveTo() would cut it short.
    after(slideTime, [this, &seat, onLanded = std::move(onLanded)] {
        reOrderPlayedCards(seat);
        if (seat.isMine()) ingame_.hand.orderCards();
        onLanded();
    });
}

void Board::setPlayedCards(const Seat& seat, Cards playedCards) {
    places_[seat.pos].playedCards = bounded(std::move(playedCards));
    reOrderPlayedCards(seat);
}

// A passing picture only: it is entered in neither places_ nor listCards_, and removes itself at
// the seat.
void Board::showDraw(const Seat& seat) {
    add<Image>(
        {.picture = ingame_.app.assets.frame("cards", "card_0_4"), .size = drawnCardSize, .at = {CX, CY}, .alpha = 0})
        .tweenAndRemove({.x = seat.centre.x, .y = seat.centre.y, .alpha = 1, .time = slideTime});
}

void Board::take(const Seat& seat, CardValue value) {
    // A card that the seat has already taken is skipped, so a repeated call adds no second entry.
    if (!value.isValid() || isTaken(seat, value)) return;
    forgetDiscard(value);
    places_[seat.pos].eatenCards.push_back(value);
    reOrderEatenCards(seat);
}

// Gives the place where the card lay, or nothing when no loose card has that value.
std::optional<Vec2> Board::pickUp(CardValue value) {
    forgetDiscard(value);
    Card* card = find(value);
    if (!card) return std::nullopt;
    card->remove();
    return card->position();
}

void Board::initCardLeft(const Seat& seat, const Cards& remainCard) {
    Weak<Group>& row = places_[seat.pos].cardsLeft;
    vemora::remove(row);
    row = add<Group>();
    const Cards cards = bounded(remainCard);
    std::vector<Card*> added;
    for (const CardValue value : cards) added.push_back(&addCard(*row, value, seat.centre));
    // Placed once the row is whole, since its length moves the rest of the line.
    const Line line = lineOf(seat);
    for (std::size_t index = 0; index < added.size(); ++index) {
        added[index]->setPosition(rowCorner(seat, {Row::cardsLeft, index, added.size()}, line));
        added[index]->setScale(cardScaleOf(line));
        moves_[added[index]].scale = cardScaleOf(line);
        // flyFrom() takes the card's present position as its goal, so the corner has to be set
        // before.
        flyFrom(*added[index], seat.centre);
    }
    relayout(seat);
}

Line Board::lineOf(const Seat& seat) const {
    Line line = unfittedLineOf(seat);
    line.fit = lineFit(seat, line);
    // The lines at the two sides keep one height, and so one size of card.
    if (const Seat* other = opposite(seat)) line.fit = std::min(line.fit, lineFit(*other, unfittedLineOf(*other)));
    return line;
}

// Leaves the fit out. lineOf() needs the opposite line as well, and two calls of lineOf() asking
// for each other would not end.
Line Board::unfittedLineOf(const Seat& seat) const {
    Line line = countsOf(seat);
    if (const Seat* other = opposite(seat)) {
        const Size card = tableCardSize(screen(), cardScale_);
        line.reach = sideReach(screen(), card, naturalLength(line, card), naturalLength(countsOf(*other), card));
    }
    if (seat.isMine()) line.clearOf = clearOfMine();
    return line;
}

// Gives the lower edge of another seat's row of remaining cards, which her own line has to keep
// clear of. It is 0 when the layout has sides or no such row is shown.
double Board::clearOfMine() const {
    if (hasSides_) return 0;
    for (const Seat* other : ingame_.seats.others()) {
        const auto found = places_.find(other->pos);
        if (found == places_.end() || !found->second.cardsLeft || found->second.cardsLeft->numChildren() == 0) continue;
        return rowCorner(*other, {.row = Row::cardsLeft}, countsOf(*other)).y +
               tableCardSize(screen(), cardScale_).height;
    }
    return 0;
}

const table::Seat* Board::opposite(const Seat& seat) const {
    if (!hasSides_ || (seat.pos != 2 && seat.pos != 4)) return nullptr;
    for (const Seat* other : ingame_.seats.listUser) {
        // Positions 2 and 4 face each other: 6 - 2 = 4 and 6 - 4 = 2.
        if (other->pos == 6 - seat.pos) return other;
    }
    return nullptr;
}

Line Board::countsOf(const Seat& seat) const {
    Line line{.isShared = hasSides_, .scale = cardScale_};
    if (const auto found = places_.find(seat.pos); found != places_.end()) {
        const Place& place = found->second;
        line.discards = place.playedCards.size();
        // Counts only taken cards that still have a loose card, as reOrderEatenCards() places no
        // others. For her own seat the count stays 0.
        if (!seat.isMine())
            line.taken =
                std::ranges::count_if(place.eatenCards, [this](CardValue value) { return find(value) != nullptr; });
        line.cardsLeft = place.cardsLeft ? place.cardsLeft->numChildren() : 0;
    }
    line.meldCards = meldCardCount(seat);
    line.melds = suiteGroup(seat).size();
    return line;
}

void Board::relayout(const Seat& seat) {
    relayoutOne(seat);
    // A line at one side that grows leaves less room to the other.
    if (const Seat* other = opposite(seat)) relayoutOne(*other);
    // Without sides, her line depends on the other seat's remaining cards through clearOfMine(),
    // so it is laid out again too.
    if (!hasSides_ && !seat.isMine()) relayoutOne(ingame_.seats.mine());
}

void Board::relayoutOne(const Seat& seat) {
    if (!hasSides_ && !seat.isMine()) return;
    const Line line = lineOf(seat);
    const Place& place = places_[seat.pos];
    // The row place is passed by value, so each row starts from index 0, and its count is that of
    // the cards really found.
    const auto moveAll = [&](const std::vector<Card*>& cards, RowPlace at) {
        at.count = cards.size();
        for (Card* card : cards) {
            moveTo(*card, rowCorner(seat, at, line), line, slideTime);
            ++at.index;
        }
    };
    const auto lying = [this](const Cards& values) {
        std::vector<Card*> cards;
        for (const CardValue value : values) {
            if (Card* card = find(value)) cards.push_back(card);
        }
        return cards;
    };
    moveAll(lying(place.playedCards), {.row = Row::discards});
    if (!seat.isMine()) moveAll(lying(place.eatenCards), {.row = Row::taken});
    // The index runs on across the melds while meld counts them: after a meld of three, the next
    // one starts at index 3 with meld 1.
    RowPlace meld{.row = Row::melds, .count = line.meldCards, .meldCount = line.melds};
    for (Meld* each : suiteGroup(seat)) {
        for (Card* card : each->cardList) {
            moveTo(*card, rowCorner(seat, meld, line), line, slideTime);
            ++meld.index;
        }
        ++meld.meld;
    }
    if (place.cardsLeft) {
        std::vector<Card*> left;
        // The cast relies on this row holding nothing but cards, which is all that initCardLeft()
        // puts in it.
        for (Node* node : place.cardsLeft->children()) left.push_back(static_cast<Card*>(node));
        moveAll(left, {.row = Row::cardsLeft});
    }
}

void Board::reOrderPlayedCards(const Seat& seat) {
    const Cards& row = places_[seat.pos].playedCards;
    const Line line = lineOf(seat);
    for (std::size_t index = 0; index < row.size(); ++index) {
        Card* card = find(row[index]);
        // A listed value without its card means that the felt and the list disagree. The rest of
        // the row is left as it is and the room info is asked for.
        if (!card) return ingame_.getCurrentRoomInfo();
        card->toFront();
        moveTo(*card, rowCorner(seat, {Row::discards, index, row.size()}, line), line, slideTime);
    }
    relayout(seat);
}

void Board::reOrderEatenCards(const Seat& seat) {
    // A copy, since values without a loose card are dropped for this layout but stay in places_.
    Cards row = places_[seat.pos].eatenCards;
    std::erase_if(row, [this](CardValue value) { return !find(value); });
    const Line line = lineOf(seat);
    for (std::size_t index = 0; index < row.size(); ++index) {
        Card& card = *find(row[index]);
        // Moves the card out of the layer of discards, where addLooseCard() had put it.
        eatenCardGroup_.insert(card);
        card.toFront();
        moveTo(card, rowCorner(seat, {Row::taken, index, row.size()}, line), line, slideTime);
        card.after(slideTime, [&card] { card.cardBorderGreen.isVisible = true; });
    }
    relayout(seat);
}

void Board::flyFrom(Card& card, Vec2 origin, double time) {
    // A tween from the origin puts the card there at once: its place is read before.
    const Vec2 to = card.position();
    // Scale and tilt fly in a tween of their own; only the one for the position is kept in moves_,
    // where takenOnFelt() checks whether it is active.
    card.tweenFrom({.scale = 1, .rotation = 0, .time = time});
    Move& move = moves_[&card];
    move.tween = card.tweenFrom({.x = origin.x, .y = origin.y, .time = time});
    move.to = to;
}

void Board::moveTo(Card& card, Vec2 to, const Line& line, double time) {
    Move& move = moves_[&card];
    // A flight that is under way ends here, the card's size and tilt with it.
    card.cancelTweens();
    move.scale = cardScaleOf(line);
    // Goes back to the tilt that the card was given when it was made, as a cancelled flight may
    // have left it in between.
    move.tween = card.tweenTo({.x = to.x, .y = to.y, .scale = move.scale, .rotation = move.tilt, .time = time});
    move.to = to;
}

std::vector<Box> Board::takenOnFelt() const {
    std::vector<Box> taken;
    // A card on its way counts where it will lie, at the size it will have.
    const std::function<void(const Node&)> collect = [&](const Node& node) {
        if (const auto* lying = dynamic_cast<const Card*>(&node)) {
            const auto move = moves_.find(lying);
            const bool isKnown = move != moves_.end();
            const Vec2 corner = isKnown && move->second.tween.isActive() ? move->second.to : lying->position();
            // A card that moves_ does not know counts at its present position and the common
            // scale. The box is upright and leaves the tilt out.
            const Size card = tableCardSize(screen(), isKnown ? move->second.scale : cardScale_);
            taken.push_back(Box{corner.x, corner.y, corner.x + card.width, corner.y + card.height});
            return;
        }
        if (const auto* group = dynamic_cast<const Group*>(&node)) {
            for (const Node* child : group->children()) collect(*child);
        }
    };
    collect(*this);
    for (const Seat* seat : ingame_.seats.occupied()) {
        taken.push_back(seat->avatarReach());
        taken.push_back(seat->resultZone());
    }
    return taken;
}

// Gives the area for the heap without the chip's own size and clearance: a spread of 22 searches
// for a clear place 56 larger than the chip each way, but returns a box of 44 by 44.
Box Board::heapArea(Size chip) const {
    constexpr double clearance = 6;
    constexpr double step = 8;
    constexpr double spreads[]{22, 10, 0};
    const ScreenArea& area = screen();
    const Vec2 middle{CX, CY};
    const double reach = table::sideInnerReach(area);
    const Box felt{CX - reach, table::topPlace(area).y + Avatar::standardSize / 2, CX + reach,
                   ingame_.hand.restingTop() - Card::raise};
    const std::vector<Box> taken = takenOnFelt();

    // A wide heap only near the middle; further out, a narrow one.
    constexpr double nearMiddle = 120;
    std::optional<Vec2> nearest;
    for (const double spread : spreads) {
        const Size heap{chip.width + 2 * (spread + clearance), chip.height + 2 * (spread + clearance)};
        const std::optional<Vec2> best = table::nearestClearPlace(felt, heap, middle, taken, step);
        if (best && std::hypot(best->x - middle.x, best->y - middle.y) <= nearMiddle)
            return Box::around(*best, {2 * spread, 2 * spread});
        // A narrower heap's place replaces a wider one's, which is kept only if the narrower
        // search finds nothing.
        nearest = best ? best : nearest;
    }
    // No heap fitted near the middle, so the area shrinks to a single point: the last clear place
    // found, or the middle itself.
    return Box::around(nearest.value_or(middle), {0, 0});
}

Card& Board::addCard(Group& layer, CardValue value, Vec2 at) {
    auto& card = layer.add<Card>(ingame_.app, {.value = value, .at = at});
    card.setScale(cardScale_);
    table::tiltAtRandom(card, ingame_.app);
    // Read after the random tilt has been set, so that moveTo() can restore it.
    moves_[&card] = {.scale = cardScale_, .tilt = card.rotation};
    card.onTouch = nullptr;
    return card;
}

Card& Board::addLooseCard(CardValue value, Vec2 at) {
    Weak<Card>& card = listCards_[value];
    // One loose card for each value: an earlier one is removed before its entry is reused.
    vemora::remove(card);
    card = addCard(playedCardGroup_, value, at);
    return *card;
}

Card* Board::find(CardValue value) const {
    const auto found = listCards_.find(value);
    return found == listCards_.end() ? nullptr : found->second.get();
}

// Takes the card out of her hand and gives the place it left. For other seats, or a card not in
// her hand, the flight starts at the seat's centre.
Vec2 Board::release(const Seat& seat, CardValue value) {
    Card* held = seat.isMine() ? ingame_.hand.find(value) : nullptr;
    if (!held) return seat.centre;
    held->remove();
    return held->position();
}

void Board::forgetDiscard(CardValue value) {
    // Searches every seat, since the caller names only the card and not who discarded it.
    for (auto& [pos, place] : places_) std::erase(place.playedCards, value);
}

bool Board::isTaken(const Seat& seat, CardValue value) {
    const Card* held = seat.isMine() ? ingame_.hand.find(value) : nullptr;
    // While she holds the card, its own mark decides; otherwise the seat's list does.
    return held ? held->eaten : std::ranges::count(places_[seat.pos].eatenCards, value) > 0;
}

}  // namespace vemora::shedding
