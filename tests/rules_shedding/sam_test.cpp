#include <gtest/gtest.h>

#include "rules/play_type.h"
#include "support/card_text.h"

namespace vemora::rules {
namespace {

using namespace card_text;
using enum PlayType;

TEST(SamPlay, ShapesAndTheOrderSent) {
    const struct {
        const char* selected;
        PlayType type;
        const char* sent;
    } cases[] = {
        {"", none, ""},
        {"2", MotLa, "2"},
        {"2 2", Doi, "2 2"},
        {"2 A", none, "2 A"},
        {"A 2 3", Sanh, "3 A 2"},
        {"2 5 4 3", Sanh, "3 4 5 2"},
        {"A K Q", Sanh, "Q K A"},
        {"A 2 3 4 5", Sanh, "3 4 5 A 2"},
        {"K A 2", none, "K A 2"},
        {"Q K A 2", none, "Q K A 2"},
        {"A 3 4", none, "3 4 A"},
        {"2 4 5", none, "4 5 2"},
        {"A A 2", none, "A A 2"},
        {"2 2 3", none, "3 2 2"},
        {"3 3 4 4 5 5", none, "3 3 4 4 5 5"},
        {"2 2 2", SamCo, "2 2 2"},
        {"A A A A", TuQuy, "A A A A"},
        {"9 4 9 4 9 4 9 4", HaiTuQuy, "4 4 4 4 9 9 9 9"},
        {"4 4 4 4 9 9 9 J", none, "4 4 4 4 9 9 9 J"},
        {"3 4 5 6 7 8 9 10", Sanh, "3 4 5 6 7 8 9 10"},
    };
    for (const auto& [selected, type, sent] : cases) {
        Cards play = cards(selected);
        EXPECT_EQ(SAM_rule::typeOfTurn(play), type) << selected;
        EXPECT_EQ(ranksOf(play), sent);
    }
}

}  // namespace
}  // namespace vemora::rules
