#pragma once

#include "base/card_value.h"

namespace vemora::rules {

/// The shape of a play in the shedding games. Whether it beats the table is the server's decision.
enum class PlayType {
    none,
    MotLa,        ///< A single card.
    Doi,          ///< A pair.
    Sanh,         ///< A straight.
    SamCo,        ///< Three of a kind.
    TuQuy,        ///< Four of a kind.
    HaiTuQuy,     ///< Two fours of a kind.
    HaiDoiThong,  ///< Two consecutive pairs.
    BaDoiThong,
    BonDoiThong,
    NamDoiThong,
    SanhRong,
};

/// A game's classifier. It sorts three or more cards into the order in which the play is sent.
using PlayClassifier = PlayType (*)(Cards& cards);

namespace TLMNDL_rule {
/// Tiến lên. Sorts by number, ace first.
PlayType typeOfTurn(Cards& cards);
}  // namespace TLMNDL_rule

namespace TLMN_rule = TLMNDL_rule;

namespace TLMN_CAM_rule {
/// Tiến lên where two consecutive pairs are a play too.
PlayType typeOfTurn(Cards& cards);
}  // namespace TLMN_CAM_rule

namespace SAM_rule {
/// Sâm, whose straights may begin with the ace or the 2. Sorts into the shedding order.
PlayType typeOfTurn(Cards& cards);
}  // namespace SAM_rule

}  // namespace vemora::rules
