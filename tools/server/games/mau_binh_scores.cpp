/*
 * Finds natural wins, scores one hand against another by the pay table, and arranges thirteen
 * cards without the player's help. duel() tries its cases in a fixed order: natural wins, then
 * fouls, and at last the rows one by one. Its points are seen from the first hand, so swapping the
 * two hands turns the signs around.
 */
#include "server/games/mau_binh_scores.h"

#include <algorithm>
#include <bit>

#include "server/games/card_lists.h"

namespace vemora::server {
namespace {

using rules::MAUBINH_rule::compareChi;
using rules::MAUBINH_rule::typeOfChi;

constexpr int rankCount = 13;

int numberOf(const Value& field) {
    return static_cast<int>(field.toInteger().value_or(0));
}

/// Whether the cards make straights of the given lengths; an ace may stand at either end.
bool makesStraights(const Cards& cards, std::span<const std::size_t> lengths) {
    if (lengths.empty()) return true;
    const int length = static_cast<int>(lengths.front());
    // For five cards, first runs from 0 to 9. At 9 the steps 9 to 13 give the ranks 10 to 13 and
    // then, through the remainder, 1: the ace on top.
    for (int first = 0; first + length <= rankCount + 1; ++first) {
        Cards rest = cards;
        for (int step = first; step < first + length; ++step) {
            const auto card = std::ranges::find(rest, step % rankCount + 1, &CardValue::card);
            if (card == rest.end()) break;
            rest.erase(card);
        }
        // If a rank was missing, too few cards were taken out and the sizes disagree. If the
        // remaining cards cannot make the other straights, the next start is tried.
        if (std::ssize(rest) + length == std::ssize(cards) && makesStraights(rest, lengths.subspan(1))) return true;
    }
    return false;
}

/// Whether every suit fills whole rows. Of thirteen cards, only one suit can then hold the row of three.
bool makesFlushes(const Cards& hand) {
    return std::ranges::all_of(hand, [&](CardValue card) {
        // Suits of 3, 5, 8, 10 or 13 cards pass; one of 6 leaves a remainder of 1 and fails.
        const auto beyondLongRows = std::ranges::count(hand, card.face, &CardValue::face) % 5;
        return beyondLongRows == 0 || beyondLongRows == 3;
    });
}

bool isNatural(const Cards& hand, std::string_view key) {
    const auto red = std::ranges::count_if(hand, isRed);
    // Thirteen cards without a pair hold every rank once.
    if (key == "sanh_rong") return countGroups(hand, 2) == 0;
    if (key == "sau_doi") return countGroups(hand, 2) == 6;
    if (key == "ba_thung") return makesFlushes(hand);
    if (key == "ba_sanh") return makesStraights(hand, rules::rowSizes);
    return (key == "muoiba_lado" && red == 13) || (key == "muoi2do_1den" && red == 12) ||
           (key == "muoi2den_1do" && red == 1) || (key == "muoiba_laden" && red == 0);
}

/// The name of a row's category in the table of bonuses.
std::string_view bonusName(rules::ChiType type) {
    using enum rules::ChiType;
    // The tests run from the top of the enum downwards, so each range takes what the one above it
    // left.
    if (type >= THUNG_PHA_SANH) return "straightFlush";
    if (type >= TU_QUY) return "fourOfAKind";
    if (type == CU_LU) return "fullHouse";
    return type == SAM_CO ? "threeOfAKind" : "";
}

/// A lump sum shown as three nearly equal rows.
Duel spread(int total) {
    // The first row takes the remainder: 10 becomes 4, 3, 3 and -10 becomes -4, -3, -3.
    return {.rows = {total - total / 3 * 2, total / 3, total / 3}, .total = total};
}

Cards strongestFive(const Cards& cards) {
    Cards best;
    std::optional<rules::ChiType> bestType;
    for (unsigned chosen = 0; chosen < 1U << cards.size(); ++chosen) {
        // Each bit of `chosen` stands for a card. Thirteen cards have 8192 subsets, of which 1287
        // have five cards.
        if (std::popcount(chosen) != 5) continue;
        Cards row;
        for (unsigned left = chosen; left != 0; left &= left - 1) row.push_back(cards[std::countr_zero(left)]);
        const auto type = typeOfChi(row);
        // An empty bestType compares below every type, so the first typed row is taken without
        // comparing it to the empty `best`.
        if (type > bestType || (type == bestType && compareChi(row, best) > 0)) {
            best = std::move(row);
            bestType = type;
        }
    }
    return best;
}

}  // namespace

std::optional<NaturalWin> MauBinhScores::naturalWin(const Cards& hand) const {
    std::optional<NaturalWin> best;
    for (const Value& entry : table_["naturalWins"].items()) {
        const NaturalWin win{entry["key"].toString().value_or(""), numberOf(entry["pays"])};
        // Strictly more, so of two equal pays the entry listed first stays.
        if ((!best || win.pays > best->pays) && isNatural(hand, win.key)) best = win;
    }
    return best;
}

Duel MauBinhScores::duel(const MauBinhHand& hand, const MauBinhHand& other) const {
    if (hand.natural || other.natural) {
        const int mine = hand.natural ? hand.natural->pays : 0;
        const int theirs = other.natural ? other.natural->pays : 0;
        // The higher pay counts in full, not the difference: 10 against 6 wins 10.
        return spread(mine == theirs ? 0 : mine > theirs ? mine : -theirs);
    }
    if (hand.isFouled() || other.isFouled())
        return spread((other.isFouled() - hand.isFouled()) * numberOf(table_["foul"]));

    Duel result;
    int rowsAhead = 0;
    for (std::size_t row = 0; row < result.rows.size(); ++row) {
        const int outcome = compareChi(hand.rows[row], other.rows[row]);
        // The winner's row sets the prize, whichever side is asking. The sums rely on outcome
        // being -1, 0 or 1.
        result.rows[row] = outcome * rowPrize((outcome > 0 ? hand : other).rows[row], row);
        result.total += result.rows[row];
        rowsAhead += outcome;
    }
    // Rows keep their plain prizes: 1, 1 and 4 with a factor of 2 give a total of 12. A swept
    // loser's total is multiplied too, but `sweep` is set just for the winner.
    if (std::abs(rowsAhead) == std::ssize(result.rows)) result.total *= numberOf(table_["sweepFactor"]);
    result.sweep = rowsAhead == std::ssize(result.rows);
    return result;
}

int MauBinhScores::rowPrize(Cards row, std::size_t index) const {
    const Value name = bonusName(typeOfChi(row).value_or(rules::ChiType::MAU_THAU));
    for (const Value& bonus : table_["bonuses"].items()) {
        // The table counts rows from 1.
        if (bonus["hand"] == name && bonus["row"] == Value(index + 1)) return numberOf(bonus["pays"]);
    }
    return numberOf(table_["rowWin"]);
}

rules::Rows arrangeRows(Cards hand) {
    rules::Rows rows;
    // The hand shrinks from 13 cards to 8 and then 3. As the first row had the choice of all
    // cards, the second cannot beat it.
    for (Cards& row : std::span(rows).first(2)) {
        row = strongestFive(hand);
        hand = without(std::move(hand), row);
    }
    rows.back() = std::move(hand);
    return rows;
}

}  // namespace vemora::server
