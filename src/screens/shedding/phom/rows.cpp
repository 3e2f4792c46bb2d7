#include "screens/shedding/phom/rows.h"

#include <algorithm>
#include <array>

#include "kit/avatar.h"
#include "screens/table/card.h"
#include "screens/table/hand.h"
#include "screens/table/seats.h"

namespace vemora::shedding {
namespace {

constexpr int rightSeat = 2;
constexpr int topSeat = 3;
constexpr int leftSeat = 4;

constexpr double avatarGap = 10;
constexpr double meldGap = 40;
// Within a shared line, where the last card of each row and of each meld shows whole.
constexpr double lineMeldGap = 10;
constexpr double rowGap = 16;
// Between the lines, and from the player's own to her hand.
constexpr double lineGap = 8;
constexpr double badgeGap = 22;
/// Of a card's width, what the next card leaves of it at least: its rank and suit, even where both are tilted.
constexpr double readableStep = 0.45;
/// Smaller still, a rank no longer reads however much of the card shows.
constexpr double smallestFit = 0.5;

struct RowHeight {
    double aboveOwnAvatar;  ///< To the cards' middle.
    double belowTopAvatar;  ///< To their top.
    double belowCentre;     ///< To their middle, at the sides.
};

constexpr RowHeight heightOf(Row row) {
    // The player's own taken cards and cards left are in the hand, and her rows on a line.
    constexpr RowHeight heights[]{{150, 70, 0}, {0, 20, -50}, {210, 20, -60}, {0, 120, 50}};
    return heights[static_cast<int>(row)];
}

double topOf(const table::Seat& seat, Row row, double cardHeight) {
    const RowHeight height = heightOf(row);
    if (seat.pos == topSeat && row == Row::discards) return seat.centre.y - cardHeight / 2;
    if (seat.isMine()) return seat.avatarBox().top - height.aboveOwnAvatar - cardHeight / 2;
    if (seat.pos == topSeat) return seat.avatarBox().bottom + height.belowTopAvatar;
    return CY + height.belowCentre - cardHeight / 2;
}

double leftOf(const table::Seat& seat, const RowPlace& place, double cardWidth) {
    const double step = cardWidth / 2;
    const double rowWidth = step * (static_cast<double>(place.count) + 1);
    const double offset = step * static_cast<double>(place.index) + meldGap * static_cast<double>(place.meld);
    if (seat.pos == leftSeat) return seat.avatarBox().right + avatarGap + offset;
    // The discards at the top lie beside the avatar, so that the rows below it keep apart.
    if (seat.pos == topSeat && place.row == Row::discards) return seat.resultZone().right + avatarGap + offset;
    if (seat.pos != rightSeat) return CX - rowWidth / 2 + offset;
    const double gaps = meldGap * (static_cast<double>(place.meldCount) - 1);
    return seat.avatarBox().left - avatarGap - rowWidth - gaps + offset;
}

// A shared line: the rows side by side, read from the avatar towards the middle, or from left to right where the
// line is centred.

/// A card that she lifts from her hand stays clear of the line.
double ownLineBottom(const ScreenArea& screen) {
    return table::restingTopOn(screen) - table::Card::raise - lineGap;
}

double ownLineTop(const ScreenArea& screen, Size card, double clearOf = 0) {
    const double top = ownLineBottom(screen) - card.height;
    return clearOf > 0 ? std::max(top, clearOf + lineGap) : top;
}

double topLineTop(const ScreenArea& screen) {
    return table::topPlace(screen).y + Avatar::standardSize / 2 + badgeGap;
}

double lineTop(const table::Seat& seat, Size card, const Line& line) {
    const ScreenArea& screen = seat.screen();
    if (seat.isMine()) return ownLineTop(screen, card, line.clearOf);
    if (seat.pos == topSeat) return topLineTop(screen);
    // Halfway between the bottom of the line at the top and the top of the player's own.
    return (topLineTop(screen) + ownLineTop(screen, card)) / 2;
}

/// How wide a line may be, and where it begins and ends.
struct Span {
    double left, right;
    bool isCentred;
};

double sideRoom(const ScreenArea& screen, Size card) {
    // Wide enough that the two lines do not read as one.
    const double middleGap = 1.5 * card.width;
    return 2 * (table::sideInnerReach(screen) - avatarGap) - middleGap;
}

Span spanOf(const table::Seat& seat, const Line& line) {
    const double reach = table::sideInnerReach(seat.screen()) - avatarGap;
    const double side = line.reach > 0 ? line.reach : reach - avatarGap;
    if (seat.pos == leftSeat)
        return {seat.avatarBox().right + avatarGap, seat.avatarBox().right + avatarGap + side, false};
    if (seat.pos == rightSeat)
        return {seat.avatarBox().left - avatarGap - side, seat.avatarBox().left - avatarGap, false};
    return {CX - reach, CX + reach, true};
}

struct Extent {
    double cards = 0;
    double steps = 0;
    double gaps = 0;
};

constexpr auto meldRow = static_cast<std::size_t>(Row::melds);

/// The cards of a row that show whole: the last, and in the row of melds the last of each meld.
double wholeCards(std::size_t row, std::size_t melds) {
    return row == meldRow ? static_cast<double>(std::max<std::size_t>(melds, 1)) : 1;
}

double gapsWithin(std::size_t row, std::size_t melds) {
    return row == meldRow ? lineMeldGap * (wholeCards(row, melds) - 1) : 0;
}

Extent extentOf(const std::array<std::size_t, 4>& counts, std::size_t melds) {
    Extent extent;
    for (std::size_t row = 0; row < counts.size(); ++row) {
        if (counts[row] == 0) continue;
        extent.gaps += extent.cards > 0 ? rowGap : 0;
        const double whole = std::min(wholeCards(row, melds), static_cast<double>(counts[row]));
        extent.cards += whole;
        extent.steps += static_cast<double>(counts[row]) - whole;
        extent.gaps += gapsWithin(row, melds);
    }
    return extent;
}

double rowLength(std::size_t row, std::size_t count, std::size_t melds, double width, double step) {
    const double whole = std::min(wholeCards(row, melds), static_cast<double>(count));
    return whole * width + (static_cast<double>(count) - whole) * step + gapsWithin(row, melds);
}

Vec2 onLine(const table::Seat& seat, const RowPlace& place, Line line) {
    const Size card = tableCardSize(seat.screen(), cardScaleOf(line));
    switch (place.row) {
        case Row::discards: line.discards = place.count; break;
        case Row::taken: line.taken = place.count; break;
        case Row::melds:
            line.meldCards = place.count;
            line.melds = place.meldCount;
            break;
        case Row::cardsLeft: line.cardsLeft = place.count; break;
    }
    // In reading order from the avatar.
    const std::array<std::size_t, 4> counts{line.discards, line.taken, line.meldCards, line.cardsLeft};
    const auto [cards, steps, gaps] = extentOf(counts, line.melds);

    const Span span = spanOf(seat, line);
    const double room = span.right - span.left - cards * card.width - gaps;
    const double step = steps > 0 ? std::clamp(room / steps, card.width / 5, card.width / 2) : card.width / 2;
    const double length = cards * card.width + steps * step + gaps;

    // From the line's start to the row, in reading order, and from there to the card.
    double rowStart = 0;
    const auto row = static_cast<std::size_t>(place.row);
    for (std::size_t before = 0; before < row; ++before) {
        if (counts[before] == 0) continue;
        rowStart += rowLength(before, counts[before], line.melds, card.width, step) + rowGap;
    }
    // Each meld begins after the last card of the one before.
    const double within =
        step * static_cast<double>(place.index) + (card.width - step + lineMeldGap) * static_cast<double>(place.meld);

    double left = span.isCentred ? CX - length / 2 + rowStart + within : span.left + rowStart + within;
    // On the right the line runs towards the middle, so it is read mirrored, row by row.
    if (seat.pos == rightSeat) {
        left = span.right - rowStart - rowLength(row, counts[row], line.melds, card.width, step) + within;
    }
    return {left, lineTop(seat, card, line)};
}

}  // namespace

double lineFit(const table::Seat& seat, const Line& line) {
    if (!line.isShared && !seat.isMine()) return 1;
    const Size card = tableCardSize(seat.screen(), line.scale);
    const auto [cards, steps, gaps] = extentOf({line.discards, line.taken, line.meldCards, line.cardsLeft}, line.melds);
    const Span span = spanOf(seat, line);
    const double room = span.right - span.left - gaps;
    const double needed = (cards + steps * readableStep) * card.width;
    if (needed <= room) return 1;
    return std::max(smallestFit, room / needed);
}

double naturalLength(const Line& line, Size card) {
    const auto [cards, steps, gaps] = extentOf({line.discards, line.taken, line.meldCards, line.cardsLeft}, line.melds);
    return cards * card.width + steps * card.width / 2 + gaps;
}

double sideReach(const ScreenArea& screen, Size card, double length, double opposite) {
    const double room = sideRoom(screen, card);
    if (length + opposite <= room) return room - opposite;
    return length + opposite > 0 ? room * length / (length + opposite) : room / 2;
}

Size tableCardSize(const ScreenArea& screen, double scale) {
    const Size full = table::Card::sizeOn(screen);
    return {full.width * scale, full.height * scale};
}

double sharedLineScale(const ScreenArea& screen) {
    constexpr int lines = 3;
    // A taller window gives the lines more height but the sides no more width: the cards keep the size at which two
    // side lines fit across the felt.
    const double taller = std::max(0.0, screen.H - designSize.height);
    const double room = ownLineBottom(screen) - topLineTop(screen) - taller - (lines - 1) * lineGap;
    return std::min(tableCardScale, room / lines / table::Card::sizeOn(screen).height);
}

Vec2 rowCorner(const table::Seat& seat, const RowPlace& place, Line line) {
    if (line.isShared || seat.isMine()) return onLine(seat, place, line);
    const Size card = tableCardSize(seat.screen(), line.scale);
    return {leftOf(seat, place, card.width), topOf(seat, place.row, card.height)};
}

Vec2 discardSpot(const table::Seat& seat, const Line& line) {
    return rowCorner(seat, {.count = std::max<std::size_t>(line.discards, 1)}, line) +
           Vec2{seat.isMine() ? avatarGap : 0, 0};
}

}  // namespace vemora::shedding
