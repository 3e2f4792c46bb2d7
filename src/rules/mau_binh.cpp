/*
 * Ranks rows by category first and by deciding cards second. `typeOfChi` sorts a row and moves its
 * groups to the front, and the tie-break relies on that layout, so it must run on both rows before
 * they are compared. The foul check applies the same comparison to neighbouring rows.
 */
#include "rules/mau_binh.h"

#include <algorithm>
#include <functional>

#include "rules/card_order.h"

namespace vemora::rules {
namespace {

using enum ChiType;

constexpr std::array<std::string_view, 14> chiTypeNames{
    "Mậu thầu", "Dách",  "Thú",    "Sám Cô",   "Sảnh",           "Sảnh Hạ",           "Sảnh Thượng",
    "Thùng",    "Cù Lũ", "Tứ Quý", "Tứ Quý A", "Thùng Phá Sảnh", "Thùng Phá Sảnh Hạ", "Thùng Phá Sảnh Thượng"};

/// For five sorted cards.
bool isStraight(CardSpan row) {
    // The ace sorts last but has number 1, so a run ending in it is tested on its first four
    // cards: 2-3-4-5 or 10-J-Q-K.
    if (row.back().card != CardValue::ace) return consecutive(row);
    return (row.front().card == 2 || row.front().card == 10) && consecutive(row.first(4));
}

ChiType straightType(CardSpan row, bool flush) {
    if (row.back().card != CardValue::ace) return flush ? THUNG_PHA_SANH : SANH;
    if (row.front().card == 2) return flush ? THUNG_PHA_SANH_HA : SANH_HA;
    return flush ? THUNG_PHA_SANH_THUONG : SANH_THUONG;
}

/// Moves the largest groups of one rank to the front of a sorted row and names what they make.
ChiType groupByRank(Cards& row) {
    // The sizes are counted on a copy, because the sort moves the row's own cards while it asks
    // for them.
    const auto groupSize = [all = row](CardValue value) {
        return std::ranges::count(all, value.card, &CardValue::card);
    };
    // Stability keeps the ranks ascending within equal group sizes: 3 3 5 9 9 becomes 3 3 9 9 5.
    std::ranges::stable_sort(row, std::greater{}, groupSize);
    const auto largest = static_cast<std::size_t>(groupSize(row.front()));
    // The size check matters for three of a kind in a row of three, where no card follows.
    const bool pairFollows = largest < row.size() && groupSize(row[largest]) == 2;
    switch (largest) {
        case 1: return MAU_THAU;
        case 2: return pairFollows ? THU : DOI;
        case 3: return pairFollows ? CU_LU : SAM_CO;
        default: return row.front().card == CardValue::ace ? TU_QUY_A : TU_QUY;
    }
}

/// Compares from the last cards down, for as long as both stretches have cards.
int compareFromTop(CardSpan a, CardSpan b) {
    const auto [first, second] = std::mismatch(a.rbegin(), a.rend(), b.rbegin(), b.rend(), equal);
    // A row of three against one of five ties once its three cards are used up.
    return first == a.rend() || second == b.rend() ? 0 : compareMauBinh(*first, *second);
}

/// For two rows of one category, as `typeOfChi` left them.
int breakTie(ChiType type, CardSpan a, CardSpan b) {
    switch (type) {
        case MAU_THAU:
        case THUNG: return compareFromTop(a, b);
        case DOI: return equal(a[0], b[0]) ? compareFromTop(a.subspan(2), b.subspan(2)) : compareMauBinh(a[0], b[0]);
        case THU: {
            // The higher pair stands second, so comparing from the end looks at it first.
            const int byPairs = compareFromTop(a.first(4), b.first(4));
            return byPairs != 0 ? byPairs : compareMauBinh(a[4], b[4]);
        }
        // The first card belongs to the largest group or is the lowest of a straight, which
        // settles either kind.
        default: return compareMauBinh(a[0], b[0]);
    }
}

}  // namespace

std::string_view nameOf(ChiType type) {
    // The categories start at 1, and `at` throws for a number outside the table.
    return chiTypeNames.at(static_cast<std::size_t>(type) - 1);
}

void MAUBINH_rule::sortCard(Cards& row) {
    std::ranges::stable_sort(row, {}, aceHighRank);
}

std::optional<ChiType> MAUBINH_rule::typeOfChi(Cards& row) {
    if (row.size() != 5 && row.size() != 3) return std::nullopt;
    sortCard(row);
    // Three cards never count as a straight or a flush.
    if (row.size() == 5) {
        const bool flush = sameSuit(row);
        if (isStraight(row)) return straightType(row, flush);
        if (flush) return THUNG;
    }
    return groupByRank(row);
}

int MAUBINH_rule::compareChi(Cards row, Cards other) {
    const auto type = typeOfChi(row);
    const auto otherType = typeOfChi(other);
    // An empty optional compares below every category, which makes a row without one lose.
    if (type != otherType) return type > otherType ? 1 : -1;
    return type ? breakTie(*type, row, other) : 0;
}

bool MAUBINH_rule::isFouled(const Rows& rows) {
    // Equal rows are no foul.
    return compareChi(rows[0], rows[1]) < 0 || compareChi(rows[1], rows[2]) < 0;
}

}  // namespace vemora::rules
