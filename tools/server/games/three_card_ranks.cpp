/*
 * Turns a hand of three cards into a HandRank, whose fields compare in order: kind, points, then
 * rank and suit of the top card. The two games share the mapping of kinds but find the top card
 * differently.
 */
#include "server/games/three_card_ranks.h"

#include <algorithm>

namespace vemora::server {
namespace {

// Whatever is not one of the three special hands ranks as plain points, the lowest kind.
HandRank::Kind kindOf(rules::HandType type) {
    switch (type) {
        case rules::HandType::sap: return HandRank::Kind::sap;
        case rules::HandType::lieng: return HandRank::Kind::lieng;
        case rules::HandType::anh: return HandRank::Kind::anh;
        default: return HandRank::Kind::point;
    }
}

}  // namespace

HandRank baCayRank(const Cards& hand) {
    const auto [type, sum] = rules::BACAY_rule::typeOfTurn(hand);
    // The cards are passed to compareLieng swapped, so that its positive result can serve as the
    // less-than that max expects.
    const CardValue top =
        std::ranges::max(hand, [](CardValue a, CardValue b) { return rules::compareLieng(b, a) > 0; });
    return {kindOf(type), rules::BACAY_rule::shownPoint(sum), rules::aceHighRank(top), top.face};
}

HandRank liengRank(Cards hand) {
    const auto [type, point] = rules::LIENG_rule::typeOfTurn(hand);
    // Only the lowest straight is left with its ace first, and its top card is the three.
    const CardValue top = type == rules::HandType::lieng && hand[0].card == CardValue::ace ? hand[1] : hand[2];
    return {kindOf(type), point, rules::aceHighRank(top), top.face};
}

}  // namespace vemora::server
