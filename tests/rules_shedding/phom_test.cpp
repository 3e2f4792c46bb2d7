#include "rules/phom.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "rules/bot_phom.h"
#include "rules/play_type.h"
#include "support/card_text.h"
#include "support/wild_cards.h"

namespace vemora::rules {
namespace {

using namespace card_text;
using enum SortMode;

const std::string grid = "4s 5s 6s 4c 5c 6c 4d 5d 6d";

PhomHand hand(const std::string& text, const std::string& eaten = "") {
    return phomHand(cards(text), cards(eaten));
}

/// The hand in its order; each stretch is headed by its meld id in tenths, or by "p" and its `pair`.
std::string marks(const PhomHand& arranged) {
    std::string text, lastMark;
    for (const PhomCard& card : arranged) {
        const auto mark =
            card.suite ? fmt::format("{}:", *card.suite) : fmt::format("p{}:", static_cast<int>(card.pair));
        if (mark != std::exchange(lastMark, mark)) text += " " + mark;
        text += fmt::format(" {}{}", ranksOf({card.value}), suits[card.value.face - 1]);
    }
    return text.substr(1);
}

TEST(PhomMeld, RunsAndSets) {
    for (const char* meld : {"3c Ac 2c", "7s 7c 7h", "9d 10d Jd Qd Kd"})
        EXPECT_TRUE(PHOM_rule::isPhom(cards(meld))) << meld;
    for (const char* other : {"", "7s 7c", "Qs Ks As", "4d 5d 7d", "4s 5c 6s"})
        EXPECT_FALSE(PHOM_rule::isPhom(cards(other))) << other;
}

TEST(PhomMeld, Attaching) {
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"3s 4s 5s", "6s", true}, {"3s 4s 5s", "2s 6s", true}, {"3s 4s 5s", "7s", false},
        {"7s 7c 7d", "7h", true}, {"7s 7c", "7h", false},      {"7s 7c 7d", "", false},
    };
    for (const auto& [meld, added, fits] : cases)
        EXPECT_EQ(checkAttach(cards(meld), cards(added)), fits) << meld << '+' << added;
}

TEST(PhomArrangement, MeldsMarksAndOrder) {
    const struct {
        std::string dealt;
        SortMode mode;
        int inMelds;
        const char* arranged;
    } cases[] = {
        {"6d 6c 6s 5s 4s 3s", face, 6, "10: 3s 4s 5s 1000: 6s 6c 6d"},
        {"6d 6c 6s 5s 4s 3s", number, 6, "10: 6s 6c 6d 120: 3s 4s 5s"},
        {"6d 6c 6s 5s 4s 3s 9h", face, 4, "10: 3s 4s 5s 6s p2: 6c 6d p4: 9h"},
        {"5s 5c 5d 5h 6s 7s 9c 9d 9h", number, 9, "10: 5c 5d 5h 20: 9c 9d 9h 1000: 5s 6s 7s"},
        {"5s 5c 5d 5h 6s 7s 9c 9d 9h", face, 9, "10: 5s 6s 7s 120: 5c 5d 5h 130: 9c 9d 9h"},
        {"2d 3d 4d 5d 6d 7d 8d Ks", face, 7, "10: 2d 3d 4d 13: 5d 6d 7d 8d p4: Ks"},
        {"2d 3d 4d 5d 6d 7d", number, 6, "120: 2d 3d 4d 123: 5d 6d 7d"},
        {"Ac 2c 3c 4c 5c 6c 7c 8c 9c 10c", face, 10, "10: Ac 2c 3c 13: 4c 5c 6c 16: 7c 8c 9c 10c"},
        {grid, face, 9, "10: 4s 5s 6s 20: 4c 5c 6c 30: 4d 5d 6d"},
        {grid, number, 9, "10: 4s 4c 4d 20: 5s 5c 5d 30: 6s 6c 6d"},
        {"3s 4s 5s 7s 5c Qd Kd", face, 3, "10: 3s 4s 5s p2: Qd Kd p3: 5c 7s"},
        {"Ah 2h 7s 8s 9s", face, 3, "20: 7s 8s 9s p2: Ah 2h"},
        {"Qs Ks As", face, 0, "p2: Qs Ks p4: As"},
        {"10s Js Qs Qc Qd Qh Ks Kc Kd Kh", number, 10, "10: Qc Qd Qh 20: Kc Kd Kh 1000: Qs Ks 10s Js"},
    };
    for (const auto& [dealt, mode, inMelds, arranged] : cases) {
        PhomHand held = hand(dealt);
        sortSuite(held, mode == face ? number : face);  // Earlier marks must leave no trace.
        EXPECT_EQ(sortSuite(held, mode), inMelds) << dealt;
        EXPECT_EQ(marks(held), arranged);
        for (const PhomCard& card : held) EXPECT_EQ(cards(dealt)[card.index], card.value);
    }
}

TEST(PhomArrangement, TheUCheckWantsNineAndKeepsRunsOnATie) {
    PhomHand nine = hand(grid + " Kh");
    EXPECT_TRUE(checkU(nine));
    EXPECT_EQ(valuesOf(nine), cards(grid + " Kh"));

    PhomHand setsWin = hand("4s 5s 6s 4c 4d 5c 5h Kd");
    EXPECT_EQ(sortSuiteBest(setsWin, face), 6);
    EXPECT_EQ(setsWin[1].value, oneCard("4c"));

    PhomHand eight = hand("2s 3s 4s 5s 9s 9c 9d 9h Kd Qh");
    EXPECT_FALSE(checkU(eight));
}

TEST(PhomLaying, OffersAChoiceOnlyBetweenDifferentGroupings) {
    const Melds runs{cards("4s 5s 6s"), cards("4c 5c 6c"), cards("4d 5d 6d")};
    const Melds sets{cards("4s 4c 4d"), cards("5s 5c 5d"), cards("6s 6c 6d")};
    using Choices = std::vector<Melds>;
    EXPECT_EQ(layChoices(hand(grid)), (Choices{runs, sets}));
    EXPECT_EQ(layChoices(hand(grid, "4s 5s")), Choices{sets});
    EXPECT_EQ(layChoices(hand(grid, "4s 4c")), Choices{runs});
    EXPECT_EQ(layChoices(hand("9c 9d 9h 3s 4s 5s")), (Choices{{cards("3s 4s 5s"), cards("9c 9d 9h")}}));
    EXPECT_EQ(layChoices(hand("3s 4s 5s 7c")), Choices{});
    EXPECT_EQ(layChoices({}), Choices{});
}

TEST(PhomAdvisor, Taking) {
    const struct {
        const char *held, *eaten, *discard;
        bool advised;
    } cases[] = {
        {"3s 4s 9h Kd", "", "5s", true},
        {"3s 4s 9h Kd", "", "6s", false},
        {"3s 4s 5s 9h Kd", "", "6s", true},
        {"3s 4s 5s 9h Kd", "4s", "6s", false},  // A second taken card in one meld.
        {"3s 4s 5s 9h 9d", "4s", "9c", true},
        {"3s 4s 5s 9h Kd", "", "Jc", false},  // Equal counts, the card in no meld.
        {"5s 5c 5d 6s Kd", "", "7s", true},   // Equal counts, the card in a run.
        {"5s 5c 5d 6s Kd", "5s", "7s", false},
        {"3s 4s 5s 9h 9d 9c Jd Qd", "4s 9h", "Kd", true},
        {"3s 4s 5s 9h 9d 9c Jd Qd Kd", "4s 9h Kd", "6s", false},
    };
    for (const auto& [held, eaten, discard, advised] : cases) {
        EXPECT_EQ(bot_phom::checkEatenCard(hand(held, eaten), oneCard(discard)), advised) << held << '+' << discard;
    }
}

TEST(PhomAdvisor, Discarding) {
    const struct {
        const char *held, *seen;
        bot_phom::DiscardOptions options;
        const char* discard;
    } cases[] = {
        {"3s 4s 5s", "", {}, ""},
        {"4h 9c 10c 7d", "", {}, "7d"},
        {"4h 9c Qd", "4s 4c 3h 5h", {}, "4h"},  // Chance 0.
        {"4h 9c Qd", "4s 4c 3h 5h", {.lastLoose = true}, "Qd"},
        {"4h 9c Qd", "4s 4c 3h 9s 9d 8c", {}, "9c"},  // Both chance 1: the later card.
        {"4h 9c Qd", "4s 4c 3h 5h 9s 9d 8c", {}, "4h"},
        {"4h 9c Qd", "4s 4c", {}, "Qd"},  // Chance 3 counts only at the key turn.
        {"4h 9c Qd", "4s 4c", {.keyTurn = true}, "4h"},
        {"Ah 9c Qd", "As Ac", {}, "Ah"},  // An ace's rank rules out two runs.
    };
    for (const auto& [held, seen, options, discard] : cases) {
        const bot_phom::Seat seats[] = {{.playedCards = cards(seen)}};
        const auto card = bot_phom::getSubmitCard(hand(held), seats, options);
        EXPECT_EQ(card ? Cards{*card} : Cards{}, cards(discard)) << held << " with " << seen;
    }
}

TEST(PhomAdvisor, Laying) {
    EXPECT_EQ(bot_phom::getSubmitSuite(hand("3s 4s 9h")), std::nullopt);
    EXPECT_EQ(bot_phom::getSubmitSuite(hand("3s 4s 5s 9h", "3s 4s")), Melds{});
    EXPECT_EQ(bot_phom::getSubmitSuite(hand(grid + " Kh"))->front(), cards("4s 4c 4d"));
    EXPECT_EQ(bot_phom::getSubmitSuite(hand(grid + " Kh", "5c"))->front(), cards("4s 5s 6s"));
}

TEST(PhomAdvisor, AttachingNamesEveryFitAndTheLastMeld) {
    const bot_phom::Seat seats[] = {{.userID = 1, .suiteList = {cards("3s 4s 5s")}},
                                    {.userID = 2, .suiteList = {cards("6c 6d 6h")}}};
    EXPECT_FALSE(bot_phom::getAttachCard(cards("7s Kd"), seats));
    const auto found = bot_phom::getAttachCard(cards("2s 6s Kd"), seats);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->cards, cards("2s 6s 6s"));
    EXPECT_EQ(found->suite, cards("6c 6d 6h"));
    EXPECT_EQ(found->userId, 2);
}

TEST(SheddingRules, ImpossibleListsKeepTheirCards) {
    Random random(1);
    for (int round = 0; round < 300; ++round) {
        const Cards wild = wildCards(random);
        for (const PlayClassifier typeOfTurn :
             {TLMNDL_rule::typeOfTurn, TLMN_CAM_rule::typeOfTurn, SAM_rule::typeOfTurn}) {
            Cards play = wild;
            typeOfTurn(play);
            ASSERT_TRUE(std::ranges::is_permutation(play, wild));
        }
        PhomHand held = phomHand(wild);
        checkU(held);
        ASSERT_TRUE(std::ranges::is_permutation(valuesOf(held), wild));
        const bot_phom::Seat seats[] = {{.playedCards = wildCards(random)}};
        const auto discard = bot_phom::getSubmitCard(held, seats);
        ASSERT_TRUE(!discard || std::ranges::count(wild, *discard) > 0);
    }
}

}  // namespace
}  // namespace vemora::rules
