/*
 * Keeps the player's own cards in a fan and lays the cards that others still held beside their
 * seats. Two layers made on demand separate the hand from the table's cards, and `listCard` holds
 * weak references to the hand in fan order. A new hand first stops a running deal and drops the
 * old cards, then adds cards one by one or all at once. The fan's step follows from the lane that
 * the side seats leave free, so adding and ordering cards share the same geometry.
 */
#include "screens/table/hand.h"

#include <algorithm>
#include <cmath>

#include "kit/avatar.h"
#include "rules/card_order.h"
#include "screens/table/footprint.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

/// The cards that a player still held, laid out beside the seat. They are told apart from the play in the middle by
/// their kind, so that nothing needs to be kept of them.
class ShownCards : public Group {
public:
    using Group::Group;
};

constexpr double dealTime = 1000;
// A dealt card lands this far right of its place in the fan; orderCards() later slides it there.
constexpr double dealtShift = 50;
// Between the fan and the avatars round it.
constexpr double avatarGap = 4;

constexpr Size shownCardSize{60, 84};
constexpr std::size_t shownPerRow = 5;

/// Where the middle of a fan stands, whatever its size.
double fanMiddle(double cardWidth) {
    // A sixth of a card left of the centre. With cards 90 wide that is 15 units.
    return CX - cardWidth / 6;
}

// Clear of the banner on the avatar, which is wider.
constexpr double shownAvatarGap = 50;
// Used for a seat whose room is unbounded: its block starts this far right of the avatar.
constexpr double topAvatarGap = 30;

}  // namespace

double restingTopOn(const ScreenArea& screen) {
    return ownPlace(screen).y - Avatar::standardSize / 2 - avatarGap - Card::sizeOn(screen).height;
}

Hand::Hand(Table& ingame) : Group(ingame.engine()), ingame_(ingame) {}

Group& Hand::cardInHandGroup() {
    if (!inHand_) inHand_ = add<Group>();
    return *inHand_;
}

Group& Hand::cardInTableGroup() {
    if (!inTable_) {
        inTable_ = add<Group>();
        // Table cards must stay behind the hand, even when their layer is made after the hand's.
        inTable_->toBack();
    }
    return *inTable_;
}

void Hand::clearHand() {
    vemora::remove(inHand_);
}

void Hand::clearTable() {
    vemora::remove(inTable_);
}

std::vector<Card*> Hand::cards() const {
    std::vector<Card*> held;
    // Entries whose card has gone are skipped, and so are hidden cards. selected() and find()
    // build on this list, so a hidden card is neither played nor found.
    for (const Weak<Card>& card : listCard) {
        if (card && card->isVisible) held.push_back(card.get());
    }
    return held;
}

std::vector<Card*> Hand::selected() const {
    std::vector<Card*> chosen = cards();
    std::erase_if(chosen, [](const Card* card) { return !card->isSelected(); });
    return chosen;
}

Cards Hand::selectedValues() const {
    Cards values;
    for (const Card* card : selected()) values.push_back(card->value);
    return values;
}

Card* Hand::find(CardValue value) const {
    const std::vector<Card*> held = cards();
    const auto found = std::ranges::find(held, value, &Card::value);
    return found == held.end() ? nullptr : *found;
}

void Hand::initCard(Cards card_array, const Cards& eaten) {
    const std::size_t count = std::min(card_array.size(), deckSize);
    const double top = restingTop();
    if (!ingame_.isReconnect) {
        ingame_.sound.play("deal_13");
        // The timer calls this after initCard() has returned, so the values are moved into the
        // closure and the other numbers copied.
        return deal(count, [this, values = std::move(card_array), count, top](std::size_t index) {
            flyIn(addCard(values[index], {fanX(index, count) + dealtShift, top}));
        });
    }
    dropHand();
    for (std::size_t index = 0; index < count; ++index) {
        Card& card = addCard(card_array[index], {fanX(index, count), top});
        // Border and `eaten` flag are set from one result, so they cannot disagree here.
        card.cardBorderGreen.isVisible = card.eaten = std::ranges::count(eaten, card.value) > 0;
    }
}

void Hand::deal(std::size_t count, std::function<void(std::size_t)> dealOne) {
    // Comes before the test for 0, so dealing no cards still empties the hand.
    dropHand();
    const int times = static_cast<int>(std::min(count, deckSize));
    if (times == 0) return;
    // The interval shrinks with the count to keep the total at a second: 13 cards come about 77 ms
    // apart. The timer's count is 1 at the first call, hence the subtraction.
    cardTimer_ = every(
        dealTime / times, [dealOne = std::move(dealOne)](Timer& timer) { dealOne(timer.count - 1); }, times);
}

void Hand::orderCards() {
    const std::vector<Card*> held = cards();
    // Rebuilding the list from the visible cards drops hidden and removed entries, which would
    // otherwise leave gaps in the fan.
    listCard.assign(held.begin(), held.end());
    for (std::size_t index = 0; index < held.size(); ++index) {
        // Only x is tweened, so the cards keep their height. Bringing them to the front in order
        // makes each overlap the one on its left.
        held[index]->tweenTo({.x = fanX(index, held.size())});
        held[index]->toFront();
    }
}

double Hand::fanX(std::size_t index, std::size_t count) const {
    const double width = Card::sizeOn(screen()).width;
    const double step = fanStep(count);
    // The steps between the cards plus one whole card. Thirteen cards 90 wide at a step of 60 span
    // 12 * 60 + 90 = 810, so the first one starts 405 left of the fan's middle.
    const double fanWidth = step * (static_cast<double>(std::max<std::size_t>(count, 1)) - 1) + width;
    return fanMiddle(width) - fanWidth / 2 + step * static_cast<double>(index);
}

double Hand::fanStep(std::size_t count) const {
    const double width = Card::sizeOn(screen()).width;
    const double step = width * 2 / 3;
    if (count < 2) return step;
    const Box lane = restingLane();
    const double middle = fanMiddle(width);
    // The fan is centred, so the narrower side counts for both. One card's width is taken off
    // because the last card shows whole: with 300 free on the narrower side and cards 90 wide, 510
    // remain, and 13 cards stand 42.5 apart instead of 60. Without room the step is 0 and the
    // cards lie on one another.
    const double room = 2 * std::min(middle - lane.left, lane.right - middle) - width;
    return std::clamp(room / static_cast<double>(count - 1), 0.0, step);
}

Box Hand::restingLane() const {
    const double top = restingTop();
    double left = screen().MINX;
    double right = screen().MAXX;
    for (const Seat* seat : ingame_.seats.others()) {
        const Box reach = seat->avatarReach();
        // A seat that ends above the cards, with the gap, does not narrow the lane.
        if (reach.bottom + avatarGap <= top) continue;
        if (reach.centre().x < CX) left = std::max(left, reach.right + avatarGap);
        if (reach.centre().x > CX) right = std::min(right, reach.left - avatarGap);
    }
    return {left, top, right, top + Card::sizeOn(screen()).height};
}

void Hand::initCardLeft(Cards cards, const Seat& seat) {
    for (Seat* other : ingame_.seats.occupied()) other->showCardLeft(false);
    cards.resize(std::min(cards.size(), deckSize));
    rules::sortCards(cards);

    // Measured before the new block is added. Blocks already on the table are left out of the play
    // by their type.
    const Box room = roomForShownCards(seat);
    const auto rows = static_cast<std::size_t>(std::max(1.0, std::floor(room.height() / shownCardSize.height)));
    // At least five in a row, and more when the room has too few rows. Thirteen cards in a room
    // 170 high get two rows of 84, so the division rounds up to 7 and the rows hold 7 and 6.
    const std::size_t perRow = std::max(shownPerRow, (cards.size() + rows - 1) / rows);
    auto& block = cardInTableGroup().add<ShownCards>();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const std::size_t row = index / perRow;
        block.add<Image>({.picture = cardPicture(ingame_.app, cards[index]),
                          .size = shownCardSize,
                          .at = {(index % perRow) * shownCardSize.width / 2, row * shownCardSize.height}});
    }
    const Size size = block.localBounds().size();
    // Shrinks the block evenly until both sides fit, and never enlarges it.
    block.setScale(std::min({1.0, room.width() / size.width, room.height() / size.height}));
    placeShownBlock(block, seat, room);
    for (Node* card : block.children()) card->tweenFrom({.xScale = 0.1});
}

Box Hand::roomForShownCards(const Seat& seat) const {
    constexpr double unbounded = 1e6;
    constexpr double gap = 10;
    const Box avatar = seat.avatarBox();
    // What was played last stays in the middle of the table.
    Box play = Box::around({CX, CY}, {2 * gap, shownCardSize.height * 2});
    // Extends the minimum box in the centre by whatever is visible of the play. Hidden pieces take
    // no room.
    for (Node* node : inTable_ ? inTable_->children() : std::vector<Node*>()) {
        const bool isShownHand = dynamic_cast<const ShownCards*>(node) != nullptr;
        if (const auto cards = isShownHand ? std::nullopt : footprintOf(*node)) play = play.united(*cards);
    }
    const double above = seat.labelsTop().value_or(-unbounded);
    const double below = restingTop() - gap;
    if (seat.pos == 2) return {play.right + gap, above, avatar.left - shownAvatarGap, below};
    if (seat.pos == 4) return {avatar.right + shownAvatarGap, above, play.left - gap, below};
    if (seat.pos == 3) return {seat.resultZone().right + gap, avatar.top, ingame_.hud.topLane().right, play.top - gap};
    return {-unbounded, -unbounded, unbounded, unbounded};
}

void Hand::placeShownBlock(Group& block, const Seat& seat, const Box& room) {
    const Box avatar = seat.avatarBox();
    const double height = block.bounds().height();
    if (seat.pos == 3) {
        block.setLeft(room.left);
        return block.setTop(room.top);
    }
    // Level with the avatar, as far as the room allows.
    block.setTop(std::clamp(avatar.centre().y - height / 2 - 10, room.top, std::max(room.top, room.bottom - height)));
    if (seat.pos == 2) return block.setRight(room.right);
    if (seat.pos == 4) return block.setLeft(room.left);
    block.setLeft(avatar.right + topAvatarGap);
}

void Hand::dropHand() {
    // Must stop first, or the old deal would go on adding cards to the new hand.
    cardTimer_.cancel();
    for (Weak<Card>& card : listCard) vemora::remove(card);
    listCard.clear();
    // Takes away what the list no longer names, such as hidden cards that orderCards() dropped.
    clearHand();
}

Card& Hand::addCard(CardValue value, Vec2 at) {
    auto& card = cardInHandGroup().add<Card>(ingame_.app, {.value = value, .at = at});
    listCard.emplace_back(card);
    return card;
}

void Hand::flyIn(Card& card) const {
    // Locked until the flight ends. The card already stands at its goal, and the tween only starts
    // it small in the table's centre.
    card.isLocked = true;
    card.tweenFrom({.x = CX - card.width() / 2,
                    .y = CY - card.height() / 2,
                    .scale = 0.1,
                    .easing = Easing::outBack,
                    .onComplete = [&card] { card.isLocked = false; }});
}

}  // namespace vemora::table
