#include <gtest/gtest.h>

#include "rules/card_order.h"
#include "rules/chips.h"
#include "support/card_text.h"

namespace vemora::rules {
namespace {

using namespace card_text;

TEST(CardOrder, EachGameRanksInItsOwnWay) {
    const struct {
        const char* pair;
        std::optional<bool> shedding;
        int mauBinh, lieng;
    } cases[] = {
        {"As Kh", true, 1, 1},  {"Kh As", false, -1, -1}, {"2s Ah", true, -1, -1},
        {"Ah 2s", false, 1, 1}, {"2h 3s", true, -1, -1},  {"10h Js", false, -1, -1},
        {"5d 5c", {}, 0, 1},    {"5c 5d", {}, 0, -1},     {"7s 7s", {}, 0, -1},
    };
    for (const auto& [text, shedding, mauBinh, lieng] : cases) {
        const Cards pair = cards(text);
        EXPECT_EQ(compare(pair[0], pair[1]), shedding) << text;
        EXPECT_EQ(compareMauBinh(pair[0], pair[1]), mauBinh) << text;
        EXPECT_EQ(compareLieng(pair[0], pair[1]), lieng) << text;
        EXPECT_EQ(equal(pair[0], pair[1]), mauBinh == 0) << text;
    }
}

TEST(CardOrder, AHandRunsFromThreeToTwoThenBySuit) {
    Cards hand = cards("2s Ah 3h Kd 3s Ac");
    sortCards(hand);
    EXPECT_EQ(hand, cards("3s 3h Kd Ac Ah 2s"));
}

TEST(Chips, OnlyTheSeatHasAChipOfTwentyThousand) {
    EXPECT_EQ(convertBet2Chip(25'000), (ChipList{{10'000, 2}, {5'000, 1}}));
    EXPECT_EQ(convertBet2Chip(25'000, chipDenominations), (ChipList{{20'000, 1}, {5'000, 1}}));
    EXPECT_EQ(convertBet2Chip(37), (ChipList{{20, 1}, {5, 3}, {1, 2}}));
    EXPECT_EQ(
        convertBet2Chip(1'234'567, chipDenominations),
        (ChipList{
            {1'000'000, 1}, {200'000, 1}, {20'000, 1}, {10'000, 1}, {2'000, 2}, {500, 1}, {50, 1}, {5, 3}, {1, 2}}));
}

TEST(Chips, NothingIsOneChipInAPotAndNoneAtASeat) {
    for (const Money amount : {0, -500}) {
        EXPECT_EQ(convertBet2Chip(amount), (ChipList{{1, 1}}));
        EXPECT_EQ(convertBet2Chip(amount, chipDenominations), ChipList{});
    }
}

TEST(Chips, AHugeAmountIsDrawnWithFewChips) {
    EXPECT_EQ(eachChip(convertBet2Chip(27)), (std::vector<Money>{20, 5, 1, 1}));
    EXPECT_EQ(eachChip(convertBet2Chip(maxMoney), 3), std::vector<Money>(3, 100'000'000));
}

}  // namespace
}  // namespace vemora::rules
