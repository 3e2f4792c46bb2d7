/*
 * Draws melds, adds cards to them and keeps their rows in order. Laying and attaching both create
 * each card at a provisional spot, fly it in from where `release` says it was, and one flight time
 * later call `reOrderSuiteGroup`, which sorts the melds and sends the cards to their places. The
 * melds are children of the taken-card layer and a seat's `Place` refers to them only weakly, so
 * they are read through `suiteGroup`, which skips those that are gone.
 */
#include <algorithm>

#include "screens/shedding/phom/board.h"

namespace vemora::shedding {
namespace {

using table::Card;

const double flightTime = Tween{}.time;

}  // namespace

void Board::reOrderSuiteList(const Seat& seat, const std::vector<Cards>& melds) {
    Place& place = places_[seat.pos];
    RowPlace next{.row = Row::melds, .count = 0, .meldCount = melds.size()};
    for (const Cards& cards : melds) next.count += cards.size();
    // A seat never shows more meld cards than a deck has: beyond that the whole call is dropped
    // before a card is touched.
    if (meldCardCount(seat) + next.count > table::deckSize) return;

    for (const CardValue value : place.eatenCards) {
        if (Card* card = find(value)) card->remove();
    }
    // The new melds follow those laid before, on the seat's line.
    Line line = lineOf(seat);
    line.taken = 0;
    // With 3 cards in 1 meld on the line and 4 more now laid, the new cards start at index 3 in
    // meld 1, of 7 cards in 2 melds.
    if (line.isShared || seat.isMine()) {
        next.index = line.meldCards;
        next.meld = line.melds;
        next.count += line.meldCards;
        next.meldCount += line.melds;
    }
    for (const Cards& cards : melds) {
        if (cards.empty()) continue;
        auto& meld = eatenCardGroup_.add<Meld>(seat.user.id);
        place.suiteGroup.emplace_back(meld);
        for (const CardValue value : cards) {
            Card& card = *meld.cardList.emplace_back(&addCard(meld, value, rowCorner(seat, next, line)));
            card.cardBorderGreen.isVisible = isTaken(seat, value);
            flyFrom(card, release(seat, value));
            ++next.index;
        }
        ++next.meld;
    }
    if (seat.isMine()) ingame_.hand.orderCards();
    // `seat` is captured by reference, so it must still exist when the timer fires.
    after(flightTime, [this, &seat] { reOrderSuiteGroup(seat); });
}

void Board::attach(const Seat& attacher, const Cards& cards, const Seat* owner, std::optional<CardValue> member) {
    Meld* target = nullptr;
    if (owner && member && meldCardCount(*owner) + cards.size() <= table::deckSize) {
        for (Meld* meld : suiteGroup(*owner)) {
            if (std::ranges::count(meld->cardList, *member, &Card::value) > 0) target = meld;
        }
    }
    // All the added cards land on this one spot, half a card to the right of the meld's last;
    // `reOrderSuiteGroup` spreads them afterwards.
    const Vec2 spot =
        target ? target->cardList.back()->position() + Vec2{tableCardSize(screen(), cardScale_).width / 2, 0} : Vec2{};
    for (const CardValue value : cards) {
        const Vec2 origin = release(attacher, value);
        if (!target) continue;
        Card& card = *target->cardList.emplace_back(&addCard(*target, value, spot));
        card.cardBorderRed.isVisible = true;
        // The meld's own cards may still be in the air, so the height is the row's rather than theirs.
        card.y = rowCorner(*owner, {Row::melds}, lineOf(*owner)).y;
        flyFrom(card, origin);
    }
    if (attacher.isMine()) ingame_.hand.orderCards();
    if (target) after(flightTime, [this, owner] { reOrderSuiteGroup(*owner); });
}

std::vector<Meld*> Board::suiteGroup(const Seat& seat) const {
    std::vector<Meld*> melds;
    if (const auto place = places_.find(seat.pos); place != places_.end()) {
        for (const Weak<Meld>& meld : place->second.suiteGroup) {
            if (meld) melds.push_back(meld.get());
        }
    }
    return melds;
}

void Board::reOrderSuiteGroup(const Seat& seat) {
    const std::vector<Meld*> melds = suiteGroup(seat);
    RowPlace next{.row = Row::melds, .count = meldCardCount(seat), .meldCount = melds.size()};
    for (Meld* meld : melds) {
        std::ranges::stable_sort(meld->cardList, {}, &Card::value);
        for (Card* card : meld->cardList) {
            const Line line = lineOf(seat);
            moveTo(*card, rowCorner(seat, next, line), line, flightTime);
            // Bringing cards and melds to the front in turn makes the drawing order follow the
            // sorted order.
            card->toFront();
            ++next.index;
        }
        meld->toFront();
        ++next.meld;
    }
    relayout(seat);
}

std::size_t Board::meldCardCount(const Seat& seat) const {
    std::size_t count = 0;
    for (const Meld* meld : suiteGroup(seat)) count += meld->cardList.size();
    return count;
}

}  // namespace vemora::shedding
