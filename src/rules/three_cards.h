#pragma once

#include <string_view>

#include "rules/card_order.h"

namespace vemora::rules {

enum class HandType {
    none,   ///< No hand at all.
    point,  ///< A plain hand, worth its point.
    MotLa,
    Doi,
    sap,    ///< Three of a rank.
    lieng,  ///< A straight.
    anh,    ///< Three court cards.
};

/// What a hand of Ba cây or Liêng is worth.
struct HandValue {
    HandType type = HandType::none;
    int point = 0;  ///< Only for `HandType::point`, where 0 is a value like any other.

    bool operator==(const HandValue&) const = default;
};

/// The name of a hand's banner ("sap" for the frame "efx_sap"); empty for `none` and `point`.
std::string_view nameOf(HandType type);

/// The ace counts 1; the ten and the court cards count 10.
int cardPoint(CardValue value);

namespace BACAY_rule {
/// "sap", or the whole sum of the three cards. Other lists are "MotLa", "Doi" or the point 0.
HandValue typeOfTurn(CardSpan cards);

/// The point shown for a sum: its last digit, with 10 for 10, 20 and 30. A sum of 0 stays 0.
int shownPoint(int sum);
}  // namespace BACAY_rule

namespace BACAY_GA_rule = BACAY_rule;

namespace LIENG_rule {
/// "lieng", "sap", "anh" or a point from 0 to 9. Sorts the hand ace high; ace-two-three ends as ace, three, two.
HandValue typeOfTurn(Cards& cards);
}  // namespace LIENG_rule

}  // namespace vemora::rules
