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
// Within a shared line.
constexpr double lineMeldGap = 12;
constexpr double rowGap = 10;
constexpr double handGap = 8;
constexpr double badgeGap = 22;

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

double ownLineTop(const ScreenArea& screen, Size card) {
    return table::restingTopOn(screen) - handGap - card.height;
}

double topLineTop(const ScreenArea& screen) {
    return table::topPlace(screen).y + Avatar::standardSize / 2 + badgeGap;
}

double lineTop(const table::Seat& seat, Size card) {
    const ScreenArea& screen = seat.screen();
    if (seat.isMine()) return ownLineTop(screen, card);
    if (seat.pos == topSeat) return topLineTop(screen);
    // Halfway between the bottom of the line at the top and the top of the player's own.
    return (topLineTop(screen) + ownLineTop(screen, card)) / 2;
}

/// How wide a line may be, and where it begins and ends.
struct Span {
    double left, right;
    bool isCentred;
};

double sideRoom(const ScreenArea& screen) {
    return 2 * (table::sideInnerReach(screen) - avatarGap) - 2 * avatarGap;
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

Extent extentOf(const std::array<std::size_t, 4>& counts, std::size_t melds) {
    Extent extent;
    for (const std::size_t count : counts) {
        if (count == 0) continue;
        extent.gaps += extent.cards > 0 ? rowGap : 0;
        extent.cards += 1;
        extent.steps += static_cast<double>(count) - 1;
    }
    if (counts[static_cast<std::size_t>(Row::melds)] > 0) {
        extent.gaps += lineMeldGap * (static_cast<double>(std::max<std::size_t>(melds, 1)) - 1);
    }
    return extent;
}

Vec2 onLine(const table::Seat& seat, const RowPlace& place, Line line) {
    const Size card = tableCardSize(seat.screen());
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

    // From the line's start to the card, in reading order.
    double offset = 0;
    const auto row = static_cast<std::size_t>(place.row);
    for (std::size_t before = 0; before < row; ++before) {
        if (counts[before] == 0) continue;
        offset += card.width + step * (static_cast<double>(counts[before]) - 1) + rowGap;
        if (before == static_cast<std::size_t>(Row::melds)) {
            offset += lineMeldGap * (static_cast<double>(std::max<std::size_t>(line.melds, 1)) - 1);
        }
    }
    offset += step * static_cast<double>(place.index) + lineMeldGap * static_cast<double>(place.meld);

    double left = span.isCentred ? CX - length / 2 + offset : span.left + offset;
    // On the right the line runs towards the middle, so it is read mirrored, row by row.
    if (seat.pos == rightSeat) {
        const double rowStart =
            offset - step * static_cast<double>(place.index) - lineMeldGap * static_cast<double>(place.meld);
        const double rowLength = card.width + step * (static_cast<double>(counts[row]) - 1) +
                                 (place.row == Row::melds ? lineMeldGap * (static_cast<double>(line.melds) - 1) : 0);
        left = span.right - rowStart - rowLength + (offset - rowStart);
    }
    return {left, lineTop(seat, card)};
}

}  // namespace

double naturalLength(const Line& line, Size card) {
    const auto [cards, steps, gaps] = extentOf({line.discards, line.taken, line.meldCards, line.cardsLeft}, line.melds);
    return cards * card.width + steps * card.width / 2 + gaps;
}

double sideReach(const ScreenArea& screen, double length, double opposite) {
    const double room = sideRoom(screen);
    if (length + opposite <= room) return room - opposite;
    return length + opposite > 0 ? room * length / (length + opposite) : room / 2;
}

Size tableCardSize(const ScreenArea& screen) {
    const Size full = table::Card::sizeOn(screen);
    return {full.width * tableCardScale, full.height * tableCardScale};
}

Vec2 rowCorner(const table::Seat& seat, const RowPlace& place, Line line) {
    if (line.isShared || seat.isMine()) return onLine(seat, place, line);
    const Size card = tableCardSize(seat.screen());
    return {leftOf(seat, place, card.width), topOf(seat, place.row, card.height)};
}

Vec2 discardSpot(const table::Seat& seat, const Line& line) {
    return rowCorner(seat, {.count = std::max<std::size_t>(line.discards, 1)}, line) +
           Vec2{seat.isMine() ? avatarGap : 0, 0};
}

}  // namespace vemora::shedding
