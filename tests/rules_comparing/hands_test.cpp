#include <gtest/gtest.h>

#include "rules/mau_binh.h"
#include "rules/three_cards.h"
#include "support/card_text.h"
#include "support/wild_cards.h"

namespace vemora::rules {
namespace {

using namespace card_text;
using enum HandType;
using enum ChiType;

TEST(BaCay, SumsAndShownPoints) {
    const struct {
        const char* hand;
        HandValue value;
        int shown;
    } cases[] = {
        {"A 2 3", {point, 6}, 6},  {"7 8 9", {point, 24}, 4}, {"K 5 5", {point, 20}, 10}, {"10 J Q", {point, 30}, 10},
        {"9 9 A", {point, 19}, 9}, {"K K K", {sap}, 0},       {"A A A", {sap}, 0},        {"", {point, 0}, 0},
        {"7", {MotLa}, 0},         {"7 7", {Doi}, 0},         {"7 8", {point, 0}, 0},     {"7 7 7 7", {point, 0}, 0},
    };
    for (const auto& [hand, value, shown] : cases) {
        EXPECT_EQ(BACAY_rule::typeOfTurn(cards(hand)), value) << hand;
        EXPECT_EQ(BACAY_rule::shownPoint(value.point), shown) << hand;
    }
}

TEST(Lieng, NamesAndOrder) {
    const struct {
        const char* hand;
        HandValue value;
        const char* order;
    } cases[] = {
        {"2 A 3", {lieng}, "A 3 2"},
        {"A K Q", {lieng}, "Q K A"},
        {"K J Q", {lieng}, "J Q K"},
        {"10 J Q", {lieng}, "10 J Q"},
        {"J J J", {sap}, "J J J"},
        {"A A A", {sap}, "A A A"},
        {"K J J", {anh}, "J J K"},
        {"K A 2", {point, 3}, "2 K A"},
        {"J Q A", {point, 1}, "J Q A"},
        {"5 6 5", {point, 6}, "5 5 6"},
        {"10 J K", {point, 0}, "10 J K"},
        {"A A 9", {point, 1}, "9 A A"},
        {"", {none}, ""},
        {"7", {MotLa}, "7"},
        {"7 7", {Doi}, "7 7"},
        {"8 7", {point, 0}, "8 7"},
        {"6 5 4 3", {lieng}, "3 4 5 6"},
        {"7 7 7 7", {none}, "7 7 7 7"},
    };
    for (const auto& [text, value, order] : cases) {
        Cards hand = cards(text);
        EXPECT_EQ(LIENG_rule::typeOfTurn(hand), value) << text;
        EXPECT_EQ(LIENG_rule::typeOfTurn(hand), value) << text << " judged again";
        EXPECT_EQ(ranksOf(hand), order);
    }
}

TEST(MauBinh, CategoriesPutTheDecisiveCardsFirst) {
    const struct {
        const char* row;
        std::optional<ChiType> type;
        const char* order;
    } cases[] = {
        {"J Q K A 2", MAU_THAU, "2 J Q K A"},
        {"3 5 5 8 K", DOI, "5 5 3 8 K"},
        {"9 9 5 5 3", THU, "5 5 9 9 3"},
        {"4 9 9 9 K", SAM_CO, "9 9 9 4 K"},
        {"K Q J 10 9", SANH, "9 10 J Q K"},
        {"A 2 3 4 5", SANH_HA, "2 3 4 5 A"},
        {"A K Q J 10", SANH_THUONG, "10 J Q K A"},
        {"Ah 9h 7h 4h 2h", THUNG, "2 4 7 9 A"},
        {"5 5 K K K", CU_LU, "K K K 5 5"},
        {"A K K K K", TU_QUY, "K K K K A"},
        {"5 A A A A", TU_QUY_A, "A A A A 5"},
        {"2s 3s 4s 5s 6s", THUNG_PHA_SANH, "2 3 4 5 6"},
        {"As 2s 3s 4s 5s", THUNG_PHA_SANH_HA, "2 3 4 5 A"},
        {"As Ks Qs Js 10s", THUNG_PHA_SANH_THUONG, "10 J Q K A"},
        {"7 7 7", SAM_CO, "7 7 7"},
        {"4 9 9", DOI, "9 9 4"},
        {"4s 3s 2s", MAU_THAU, "2 3 4"},
        {"9 3 9 4", std::nullopt, "9 3 9 4"},
    };
    for (const auto& [text, type, order] : cases) {
        Cards row = cards(text);
        EXPECT_EQ(MAUBINH_rule::typeOfChi(row), type) << text;
        EXPECT_EQ(ranksOf(row), order);
    }
    EXPECT_EQ(nameOf(DOI), "Dách");
    EXPECT_EQ(nameOf(THUNG_PHA_SANH_THUONG), "Thùng Phá Sảnh Thượng");
}

TEST(MauBinh, RowsCompare) {
    const std::tuple<const char*, const char*, int> cases[] = {
        {"A 2 3 4 5", "9 10 J Q K", 1},
        {"A 2 3 4 5", "10 J Q K A", -1},
        {"A 2 3 4 5", "5 4 3 2 A", 0},
        {"3 4 5 6 7", "2 3 4 5 6", 1},
        {"3 5 5 9 9", "4 4 9 9 K", 1},
        {"3 5 5 9 9", "4 5 5 9 9", -1},
        {"2 2 A A 3", "Q Q K K 3", 1},
        {"Q Q 3 8 K", "Q Q A", -1},
        {"A A 2", "K K Q J 9", 1},
        {"9 9 2 5 J", "9 9 3 4 J", 1},
        {"2 4 7 9 J", "5 9 J", 1},
        {"2 3 5 9 J", "5 9 J", 0},
        {"2h 4h 7h 9h Ah", "3s 4s 7s 9s As", -1},
        {"3 3 3 A A", "4 4 4 2 2", -1},
        {"2 2 2 2 A", "3 3 3 3 4", -1},
        {"8 8 8 A K", "9 9 9", -1},
    };
    for (const auto& [row, other, result] : cases) {
        EXPECT_EQ(MAUBINH_rule::compareChi(cards(row), cards(other)), result) << row << " against " << other;
        EXPECT_EQ(MAUBINH_rule::compareChi(cards(other), cards(row)), -result) << other << " against " << row;
    }
}

TEST(MauBinh, ARowStrongerThanTheOneBeforeFouls) {
    const auto fouled = [](const char* a, const char* b, const char* c) {
        return MAUBINH_rule::isFouled({cards(a), cards(b), cards(c)});
    };
    EXPECT_FALSE(fouled("3 4 5 6 7", "3 4 5 6 7", "A A K"));
    EXPECT_TRUE(fouled("9 9 2 3 K", "9 9 2 3 A", "4 5 7"));
    EXPECT_TRUE(fouled("3 4 5 6 7", "9 9 2 5 J", "9 9 Q"));
}

TEST(ComparingRules, ImpossibleListsKeepTheirCards) {
    Random random(1);
    for (int round = 0; round < 2000; ++round) {
        const Cards wild = wildCards(random), other = wildCards(random);
        Cards row = wild;
        MAUBINH_rule::typeOfChi(row);
        ASSERT_LE(LIENG_rule::typeOfTurn(row).point, 9);
        ASSERT_LE(BACAY_rule::typeOfTurn(row).point, 30);
        ASSERT_TRUE(std::ranges::is_permutation(row, wild));
        ASSERT_EQ(MAUBINH_rule::compareChi(wild, other), -MAUBINH_rule::compareChi(other, wild));
    }
}

}  // namespace
}  // namespace vemora::rules
