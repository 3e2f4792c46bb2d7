/*
 * Keeps the cards in three lists, one per row, and flies them between the line in the lane and the
 * arranging grid. deal() fills the lists; after that a swap exchanges pointers in them, and
 * sortOrderCard() or sortSubmitCard() makes the cards on screen follow. canSwap gates taps and
 * swapChi(), and sortSubmitCard() clears it before anything moves.
 */
#include "screens/comparing/mau_binh/row_hand.h"

#include <algorithm>

#include "app/app.h"

namespace vemora::comparing {
namespace {

using table::Card;

constexpr double cellGap = 5;
constexpr double rowGap = 100;
constexpr double narrowestGap = 20;
constexpr double moveTime = 300;

void moveTo(Card& card, Vec2 corner, Easing easing, double scale = 1) {
    card.cancelTweens();
    card.tweenTo({.x = corner.x, .y = corner.y, .scale = scale, .time = moveTime, .easing = easing});
}

}  // namespace

Vec2 gridCell(const ScreenArea& screen, std::size_t row, std::size_t column) {
    const auto [width, height] = Card::sizeOn(screen);
    // Column 2 is centred on CX + 10, since the widths cancel and two gaps of 5 remain. A higher
    // row has a smaller y.
    return {CX - 2 * width + static_cast<double>(column) * (width + cellGap),
            CY + height - static_cast<double>(row) * (height + cellGap)};
}

RowHand::RowHand(App& app, const Box& lane, const Box& waitingLane, std::function<void()> onArranged)
    : Group(app.engine), app_(app), lineTop_(lane.top), waitingLane_(waitingLane), onArranged_(std::move(onArranged)) {
    const double width = Card::sizeOn(screen()).width;
    const double steps = fullSize - 1;
    // The line is centred on CX, so the tighter side sets the room on both. One card width goes
    // off because twelve steps and two gaps only reach the last card's left edge.
    const double space = 2 * std::min(CX - lane.left, lane.right - CX) - width;
    step_ = width / 2;
    rowGap_ = rowGap;
    if (const double excess = steps * step_ + 2 * rowGap_ - space; excess > 0) {
        // The rows close up first, then the cards, which still show their ranks.
        rowGap_ = std::max(narrowestGap, rowGap - excess / 2);
        // With an excess of 200 the gaps fall from 100 to 20 and give 160, so the other 40 comes
        // off the twelve steps. The lower bound of 0 piles the cards up in a lane too narrow even
        // for the gaps.
        step_ = std::clamp((space - 2 * rowGap_) / steps, 0.0, step_);
    }
}

Vec2 RowHand::placeInLine(std::size_t count, double shift) const {
    const double width = Card::sizeOn(screen()).width;
    const double middle = static_cast<double>(fullSize - 1) / 2;
    return {CX + step_ * (static_cast<double>(count) - middle) - width / 2 + shift * rowGap_ / rowGap, lineTop_};
}

void RowHand::deal(CardValue value, std::function<void()> onLanded) {
    std::size_t row = listCard_.size() - 1;
    while (row > 0 && listCard_[row].size() == rules::rowSizes[row]) --row;
    // numChildren() is read before the card is added, so it is this card's index. Rows 2, 1 and 0
    // get shifts of -100, 0 and 100, the same that sortSubmitCard() steps through.
    const Vec2 place = placeInLine(numChildren(), rowGap * (1 - static_cast<double>(row)));
    auto& card = add<Card>(app_, {.value = value, .at = place});
    card.onTap([this, &card] { cardTouch(card); });
    card.tweenFrom({.x = CX, .y = CY, .scale = 0.1, .easing = Easing::outBack, .onComplete = std::move(onLanded)});
    listCard_[row].push_back(&card);
}

rules::Rows RowHand::rows() const {
    rules::Rows values;
    for (std::size_t row = 0; row < values.size(); ++row) {
        for (const Card* card : listCard_[row]) values[row].push_back(card->value);
    }
    return values;
}

void RowHand::sortOrderCard() {
    const auto [width, height] = Card::sizeOn(screen());
    for (std::size_t row = 0; row < listCard_.size(); ++row) {
        std::size_t column = 0;
        for (Card* card : listCard_[row]) {
            moveTo(*card, gridCell(screen(), row, column++) - Vec2{width / 2, height / 2}, Easing::outQuad);
        }
    }
    onArranged_();
}

void RowHand::sortSubmitCard() {
    canSwap = false;
    deselect();
    // A row's first card speaks for the whole row, here and in layWaiting(), so a row must be
    // hidden or shown as one.
    const bool isWhole =
        std::ranges::all_of(listCard_, [](const auto& row) { return row.empty() || row.front()->isVisible; });
    if (!isWhole) return layWaiting();
    std::size_t count = 0;
    double shift = -rowGap;
    for (auto row = listCard_.rbegin(); row != listCard_.rend() && !row->empty(); ++row) {
        for (Card* card : *row) {
            card->toFront();
            moveTo(*card, placeInLine(count++, shift), Easing::inQuad);
        }
        shift += rowGap;
    }
}

void RowHand::layWaiting() {
    std::vector<const std::vector<Card*>*> held;  // The last row first, as in the whole line.
    std::size_t count = 0;
    for (auto row = listCard_.rbegin(); row != listCard_.rend(); ++row) {
        if (row->empty() || !row->front()->isVisible) continue;
        held.push_back(&*row);
        count += row->size();
    }
    // With every row hidden, held.size() - 1 would wrap round below.
    if (count == 0) return;
    const auto [width, height] = Card::sizeOn(screen());
    const double gaps = narrowestGap * static_cast<double>(held.size() - 1);
    // Cards overlap by half: ten cards take 4.5 steps plus one full card, 5.5 widths. The gaps do
    // not shrink with the scale, so they come off the lane's width first.
    const double steps = static_cast<double>(count - 1) / 2;
    const double scale =
        std::min({1.0, waitingLane_.height() / height, (waitingLane_.width() - gaps) / (width * (steps + 1))});
    const double step = scale * width / 2;
    double left = waitingLane_.centre().x - (gaps + scale * width * (steps + 1)) / 2;
    const double top = waitingLane_.bottom - scale * height;
    for (const std::vector<Card*>* row : held) {
        for (Card* card : *row) {
            card->toFront();
            moveTo(*card, {left, top}, Easing::inQuad, scale);
            left += step;
        }
        left += narrowestGap;
    }
}

void RowHand::swapChi() {
    if (!canSwap) return;
    std::swap(listCard_[0], listCard_[1]);
    sortOrderCard();
}

bool RowHand::gather(std::size_t index, const Cards& cards) {
    std::vector<Card*>& row = listCard_.at(index);
    const auto isHeldOnce = [&](CardValue value) { return slotOf(value) && std::ranges::count(cards, value) == 1; };
    if (cards.size() != row.size() || !std::ranges::all_of(cards, isHeldOnce)) return false;
    if (std::ranges::is_permutation(rows()[index], cards)) return true;
    // slotOf() looks afresh each time, since an earlier swap may have moved the card. A row A B C
    // asked for C A D becomes C B A, C A B, C A D. Only the lists change; the cards on screen stay
    // until the next layout.
    for (std::size_t column = 0; column < row.size(); ++column) std::swap(row[column], *slotOf(cards[column]));
    return true;
}

Card** RowHand::slotOf(CardValue value) {
    for (std::vector<Card*>& row : listCard_) {
        if (const auto slot = std::ranges::find(row, value, &Card::value); slot != row.end()) return &*slot;
    }
    return nullptr;
}

void RowHand::cardTouch(Card& card) {
    if (!canSwap) return;
    card.toFront();
    if (!card1_) {
        card1_ = &card;
        card.cardBorderRed.isVisible = true;
        return;
    }
    // Read before deselect() clears card1_. A second tap on the same card finds its own value and
    // only drops the selection.
    const CardValue selected = card1_->value;
    deselect();
    if (selected == card.value) return;
    std::swap(*slotOf(selected), *slotOf(card.value));
    sortOrderCard();
}

void RowHand::deselect() {
    if (card1_) std::exchange(card1_, nullptr)->cardBorderRed.isVisible = false;
}

}  // namespace vemora::comparing
