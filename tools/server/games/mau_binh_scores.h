#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "rules/mau_binh.h"

namespace vemora::server {

/// A hand that wins without being arranged.
struct NaturalWin {
    std::string key;
    int pays = 0;
};

/// A hand as it meets the others.
struct MauBinhHand {
    rules::Rows rows;
    std::optional<NaturalWin> natural;

    bool isFouled() const { return !natural && rules::MAUBINH_rule::isFouled(rows); }
};

/// What one hand wins from another, in stakes; negative when it loses.
struct Duel {
    std::array<int, 3> rows{};
    int total = 0;       ///< The rows' sum, multiplied for a sweep.
    bool sweep = false;  ///< All three rows were won.
};

/// Scores hands by the "mauBinh" section of the pay tables.
class MauBinhScores {
public:
    explicit MauBinhScores(Value payTable) : table_(std::move(payTable)) {}

    /// The best-paying natural win of thirteen cards.
    std::optional<NaturalWin> naturalWin(const Cards& hand) const;
    Duel duel(const MauBinhHand& hand, const MauBinhHand& other) const;

private:
    int rowPrize(Cards row, std::size_t index) const;

    Value table_;
};

/// The strongest five cards, the strongest five of the others, and the rest: never fouled.
rules::Rows arrangeRows(Cards hand);

}  // namespace vemora::server
