#pragma once

#include <algorithm>
#include <array>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/card_value.h"

namespace vemora {
namespace card_text {

inline constexpr std::array<std::string_view, 13> ranks{"A", "2", "3",  "4", "5", "6", "7",
                                                        "8", "9", "10", "J", "Q", "K"};
inline constexpr std::string_view suits = "scdh";

/// Cards from a text such as "3s 10h Ad" (spades, clubs, diamonds, hearts). Cards without a suit take them in turn.
inline Cards cards(const std::string& text) {
    Cards list;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        std::size_t suit = suits.find(word.back());
        if (suit == std::string_view::npos) {
            suit = list.size() % suits.size();
        } else {
            word.pop_back();
        }
        list.push_back(
            {static_cast<int>(std::ranges::find(ranks, word) - ranks.begin()) + 1, static_cast<int>(suit) + 1});
    }
    return list;
}

inline CardValue oneCard(const std::string& text) {
    return cards(text).at(0);
}

/// The ranks alone, as in "3 10 A".
inline std::string ranksOf(const Cards& list) {
    std::string text;
    for (const CardValue value : list) text.append(text.empty() ? "" : " ").append(ranks.at(value.card - 1));
    return text;
}

}  // namespace card_text

inline void PrintTo(const CardValue& value, std::ostream* out) {
    *out << value.card << '/' << value.face;
}

}  // namespace vemora
