/*
 * Deals the player's hand card by card and lays out finished hands at the seats. initCard() stores
 * the values and starts the deal, which runs dealCard() by index; listCard_ grows with it, and
 * isDealt() compares the two lengths. initCardLeft() builds cards of its own and keeps one group
 * per seat position, so that a new hand replaces the old.
 */
#include "screens/comparing/three_card_plugin.h"

namespace vemora::comparing {
namespace {

constexpr int topupMultiple = 5;
constexpr std::size_t handCount = 3;

void limitToDeck(Cards& cards) {
    cards.resize(std::min(cards.size(), table::deckSize));
}

}  // namespace

ThreeCardPlugin::ThreeCardPlugin(table::Table& table, Rule rule, SmallCard::Type faceType)
    : CardPlugin(table, topupMultiple), Rule_Model(rule), faceType_(faceType) {
    // Above the player's cards the amount lies where the table's title stands, which gives way for that while.
    ingame.seats.mine().keepAmountAbove(layoutAt(ingame.seats.mine(), handCount).top());
    ingame.felt.giveTitleWayTo(ingame.seats, ingame.seats.resultShown);
}

HandLayout ThreeCardPlugin::layoutAt(const Seat& seat, std::size_t count) const {
    return {seat, SmallCard::sizeOn(screen(), faceType_), count};
}

void ThreeCardPlugin::initCard(Cards cards) {
    limitToDeck(cards);
    card_array_ = std::move(cards);
    // Emptied before the deal starts, or isDealt() would count the previous hand's cards.
    listCard_.clear();
    ingame.hand.deal(card_array_.size(), [this](std::size_t index) { dealCard(index); });
}

void ThreeCardPlugin::dealCard(std::size_t index) {
    // Laid out for the full count, so that cards already down need not shift as more arrive.
    const Vec2 place = layoutAt(ingame.seats.mine(), card_array_.size()).place(index);
    auto& card = ingame.hand.cardInHandGroup().add<SmallCard>(app, card_array_[index], faceType_, place);
    // Listed before onCardDealt() runs, so that isDealt() is already true there for the last card.
    listCard_.emplace_back(card);
    card.tweenFrom({.x = CX, .y = CY, .scale = 0.1, .easing = Easing::outBack, .onComplete = [this, &card] {
                        onCardLanded(card);
                    }});
    onCardDealt(card);
}

std::vector<SmallCard*> ThreeCardPlugin::listCard() const {
    std::vector<SmallCard*> cards;
    for (const Weak<SmallCard>& card : listCard_) {
        if (card) cards.push_back(card.get());
    }
    return cards;
}

void ThreeCardPlugin::initCardLeft(Cards cards, const Seat& seat) {
    // An empty hand leaves the one already shown in place.
    if (cards.empty()) return;
    limitToDeck(cards);
    Weak<Group>& shown = shownHands_[seat.pos];
    vemora::remove(shown);
    shown = ingame.hand.cardInTableGroup().add<Group>();

    const HandLayout layout = layoutAt(seat, cards.size());
    const std::vector<SmallCard*> held = listCard();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        auto& card = shown->add<SmallCard>(app, cards[index], faceType_, layout.place(index));
        if (!seat.isMine()) {
            card.tweenFrom({.x = seat.centre.x, .y = seat.centre.y, .scale = 1});
        } else if (index < held.size()) {
            // The player's cards start from where the held ones lie, with the same tilt, matched
            // by index; any beyond those held simply appear at their place.
            card.rotation = held[index]->rotation;
            card.tweenFrom({.x = held[index]->x, .y = held[index]->y});
        }
    }
    initPoint(*shown, cards, seat);
}

Group& ThreeCardPlugin::initPoint(Group& parent, const Cards& cards, const Seat& seat) const {
    return layoutAt(seat, cards.size()).initPoint(parent, app, Rule_Model(cards));
}

}  // namespace vemora::comparing
