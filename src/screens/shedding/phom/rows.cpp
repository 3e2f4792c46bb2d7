#include "screens/shedding/phom/rows.h"

#include "screens/table/card.h"
#include "screens/table/seat/seat.h"

namespace vemora::shedding {
namespace {

constexpr int rightSeat = 2;
constexpr int topSeat = 3;
constexpr int leftSeat = 4;

constexpr double avatarGap = 10;
constexpr double meldGap = 40;

struct RowHeight {
    double aboveOwnAvatar;  ///< To the cards' middle.
    double belowTopAvatar;  ///< To their top.
    double belowCentre;     ///< To their middle, at the sides.
};

constexpr RowHeight heightOf(Row row) {
    // The player's own taken cards and cards left are in the hand.
    constexpr RowHeight heights[]{{150, 70, 0}, {0, 20, -50}, {210, 20, -60}, {0, 120, 50}};
    return heights[static_cast<int>(row)];
}

double topOf(const table::Seat& seat, Row row, double cardHeight) {
    const RowHeight height = heightOf(row);
    if (seat.isMine()) return seat.avatarBox().top - height.aboveOwnAvatar - cardHeight / 2;
    if (seat.pos == topSeat) return seat.avatarBox().bottom + height.belowTopAvatar;
    return CY + height.belowCentre - cardHeight / 2;
}

double leftOf(const table::Seat& seat, const RowPlace& place, double cardWidth) {
    const double step = cardWidth / 2;
    const double rowWidth = step * (static_cast<double>(place.count) + 1);
    const double offset = step * static_cast<double>(place.index) + meldGap * static_cast<double>(place.meld);
    if (seat.pos == leftSeat) return seat.avatarBox().right + avatarGap + offset;
    if (seat.pos != rightSeat) return CX - rowWidth / 2 + offset;
    const double gaps = meldGap * (static_cast<double>(place.meldCount) - 1);
    return seat.avatarBox().left - avatarGap - rowWidth - gaps + offset;
}

}  // namespace

Size tableCardSize(const ScreenArea& screen) {
    const Size full = table::Card::sizeOn(screen);
    return {full.width * tableCardScale, full.height * tableCardScale};
}

Vec2 cornerOf(const table::Seat& seat, const RowPlace& place) {
    const Size card = tableCardSize(seat.screen());
    return {leftOf(seat, place, card.width), topOf(seat, place.row, card.height)};
}

Vec2 discardSpot(const table::Seat& seat) {
    return cornerOf(seat, {}) + Vec2{seat.isMine() ? avatarGap : 0, 0};
}

}  // namespace vemora::shedding
