#include <gtest/gtest.h>

#include "rules/play_type.h"
#include "support/card_text.h"

namespace vemora::rules {
namespace {

using namespace card_text;
using enum PlayType;

TEST(TienLenPlay, ShapesAreNamedAlikeByBothClassifiers) {
    const std::pair<const char*, PlayType> cases[] = {
        {"", none},
        {"2", MotLa},
        {"2 2", Doi},
        {"3 4", none},
        {"9 9 9", SamCo},
        {"9 9 9 9", TuQuy},
        {"9 9 9 4", none},
        {"9 9 9 9 9", none},
        {"5 3 4", Sanh},
        {"K A Q", Sanh},
        {"2 3 4", none},
        {"A 2 3", none},
        {"K A 2", none},
        {"A 3 4", none},
        {"A J K", none},
        {"3 3 3 4 4", none},
        {"2 2 3 3", none},
        {"3 4 5 6 7 8 9 10 J Q K A", Sanh},
        {"A A 4 5 6 7 8 9 10 J Q K", SanhRong},
        {"2 3 4 5 6 7 8 9 10 J Q K", none},
        {"A 2 3 4 5 6 7 8 9 10 J Q K", none},
        {"Q Q K K A A", BaDoiThong},
        {"2 2 3 3 4 4", BaDoiThong},
        {"A A 2 2 3 3", none},
        {"3 3 4 4 6 6", none},
        {"3 3 4 4 5 6", none},
        {"3 3 4 4 5 5 6 6", BonDoiThong},
        {"10 10 J J Q Q K K A A", NamDoiThong},
        {"3 3 4 4 5 5 6 6 7 7 8 8", none},
        {"3 3 4 4 5 5 6", none},
    };
    for (const auto& [text, type] : cases) {
        for (const PlayClassifier typeOfTurn : {TLMNDL_rule::typeOfTurn, TLMN_CAM_rule::typeOfTurn}) {
            Cards play = cards(text);
            EXPECT_EQ(typeOfTurn(play), type) << text;
            EXPECT_TRUE(std::ranges::is_permutation(play, cards(text))) << text;
        }
    }
}

TEST(TienLenPlay, TwoConsecutivePairsCountOnlyInTheVariant) {
    for (const char* text : {"3 3 4 4", "K K A A"}) {
        Cards play = cards(text);
        EXPECT_EQ(TLMNDL_rule::typeOfTurn(play), none) << text;
        EXPECT_EQ(TLMN_CAM_rule::typeOfTurn(play), HaiDoiThong) << text;
    }
}

TEST(TienLenPlay, APlayIsSentAceFirstAndAPairAsGiven) {
    Cards straight = cards("K A Q"), pair = cards("7h 7s");
    TLMNDL_rule::typeOfTurn(straight);
    TLMNDL_rule::typeOfTurn(pair);
    EXPECT_EQ(ranksOf(straight), "A Q K");
    EXPECT_EQ(pair, cards("7h 7s"));
}

}  // namespace
}  // namespace vemora::rules
