#pragma once

#include <array>
#include <functional>
#include <vector>

#include "rules/mau_binh.h"
#include "screens/table/card.h"

namespace vemora::comparing {

/// The centre of a cell of the arranging grid. Rows and columns count from 0; row 0 is the bottom one.
Vec2 gridCell(const ScreenArea& screen, std::size_t row, std::size_t column);

/// The player's thirteen cards in their three rows: in one line at the bottom of the screen, or on the grid, where two
/// taps exchange two of them.
class RowHand : public Group {
public:
    static constexpr std::size_t fullSize = 13;

    /// The whole line rests in `lane`, closing up to fit between its sides; once rows have gone to be compared, the
    /// rest wait in `waitingLane`, as large as it allows. `onArranged` runs whenever the cards have been laid on the
    /// grid anew.
    RowHand(App& app, const Box& lane, const Box& waitingLane, std::function<void()> onArranged);

    bool canSwap = false;

    /// The next of at most `fullSize` cards flies to its place in the line. The last row fills first.
    void deal(CardValue value, std::function<void()> onLanded);
    bool isComplete() const { return numChildren() == fullSize; }
    rules::Rows rows() const;
    const std::vector<table::Card*>& row(std::size_t index) const { return listCard_.at(index); }

    void sortOrderCard();
    /// Locks the cards and puts them back in the line.
    void sortSubmitCard();
    /// Exchanges the two long rows.
    void swapChi();
    /// Swaps these cards into a row. False, with nothing moved, unless they are held and would fill it.
    bool gather(std::size_t index, const Cards& cards);

private:
    Vec2 placeInLine(std::size_t count, double shift) const;
    /// The rows that are still held, in one line, out of the way of those that are compared.
    void layWaiting();
    table::Card** slotOf(CardValue value);
    void cardTouch(table::Card& card);
    void deselect();

    App& app_;
    double lineTop_;
    Box waitingLane_;
    double step_;    // From one card of the whole line to the next.
    double rowGap_;  // Between two rows of it.
    std::function<void()> onArranged_;
    std::array<std::vector<table::Card*>, 3> listCard_;
    table::Card* card1_ = nullptr;  // The selected one.
};

}  // namespace vemora::comparing
