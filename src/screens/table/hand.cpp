#include "screens/table/hand.h"

#include <algorithm>

#include "rules/card_order.h"
#include "screens/table/table.h"

namespace vemora::table {
namespace {

constexpr double dealTime = 1000;
constexpr double dealtShift = 50;
// From the bottom of the screen to the bottom of the cards.
constexpr double dealtMargin = 80;
constexpr double restoredMargin = 90;

constexpr Size shownCardSize{60, 84};
constexpr std::size_t shownPerRow = 5;

Vec2 shownBlockOrigin(const Seat& seat, Size block) {
    const Box avatar = seat.avatarBox();
    return {seat.pos == 2 ? avatar.left - block.width - 50 : avatar.right + 60,
            seat.pos == 3 ? avatar.top + block.height / 2 : avatar.centre().y - block.height / 2 + 32};
}

}  // namespace

Hand::Hand(Table& ingame) : Group(ingame.engine()), ingame_(ingame) {}

Group& Hand::cardInHandGroup() {
    if (!inHand_) inHand_ = add<Group>();
    return *inHand_;
}

Group& Hand::cardInTableGroup() {
    if (!inTable_) {
        inTable_ = add<Group>();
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
    const double lowestTop = screen().MAXY - Card::sizeOn(screen()).height;
    if (!ingame_.isReconnect) {
        ingame_.sound.play("deal_13");
        return deal(count, [this, values = std::move(card_array), count, lowestTop](std::size_t index) {
            flyIn(addCard(values[index], {fanX(index, count) + dealtShift, lowestTop - dealtMargin}));
        });
    }
    dropHand();
    for (std::size_t index = 0; index < count; ++index) {
        Card& card = addCard(card_array[index], {fanX(index, count), lowestTop - restoredMargin});
        card.cardBorderGreen.isVisible = card.eaten = std::ranges::count(eaten, card.value) > 0;
    }
}

void Hand::deal(std::size_t count, std::function<void(std::size_t)> dealOne) {
    dropHand();
    const int times = static_cast<int>(std::min(count, deckSize));
    if (times == 0) return;
    cardTimer_ = every(
        dealTime / times, [dealOne = std::move(dealOne)](Timer& timer) { dealOne(timer.count - 1); }, times);
}

void Hand::orderCards() {
    const std::vector<Card*> held = cards();
    listCard.assign(held.begin(), held.end());
    for (std::size_t index = 0; index < held.size(); ++index) {
        held[index]->tweenTo({.x = fanX(index, held.size())});
        held[index]->toFront();
    }
}

double Hand::fanX(std::size_t index, std::size_t count) const {
    const double step = Card::sizeOn(screen()).width * 2 / 3;
    return CX + step * (static_cast<double>(index) - (static_cast<double>(count) + 1) / 2);
}

void Hand::initCardLeft(Cards cards, const Seat& seat) {
    for (Seat* other : ingame_.seats.occupied()) other->showCardLeft(false);
    cards.resize(std::min(cards.size(), deckSize));
    rules::sortCards(cards);

    auto& block = cardInTableGroup().add<Group>();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const std::size_t row = index / shownPerRow;
        block.add<Image>({.picture = cardPicture(ingame_.app, cards[index]),
                          .size = shownCardSize,
                          .at = {(index % shownPerRow) * shownCardSize.width / 2, row * shownCardSize.height}});
    }
    block.setPosition(shownBlockOrigin(seat, block.localBounds().size()));
    for (Node* card : block.children()) card->tweenFrom({.xScale = 0.1});
}

void Hand::dropHand() {
    cardTimer_.cancel();
    for (Weak<Card>& card : listCard) vemora::remove(card);
    listCard.clear();
    clearHand();
}

Card& Hand::addCard(CardValue value, Vec2 at) {
    auto& card = cardInHandGroup().add<Card>(ingame_.app, {.value = value, .at = at});
    listCard.emplace_back(card);
    return card;
}

void Hand::flyIn(Card& card) const {
    card.isLocked = true;
    card.tweenFrom({.x = CX - card.width() / 2,
                    .y = CY - card.height() / 2,
                    .scale = 0.1,
                    .easing = Easing::outBack,
                    .onComplete = [&card] { card.isLocked = false; }});
}

}  // namespace vemora::table
