/*
 * Computes from the pay tables what each game returns on average and holds it to between 90 and 95
 * percent of the stakes, so a changed weight or prize that tips the balance fails here.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "base/value.h"

namespace vemora {
namespace {

Value table(std::string_view game) {
    std::ifstream file(PAY_TABLES);
    return Value::parse(std::string(std::istreambuf_iterator<char>(file), {})).value()[game];
}

// An entry that is missing or not a number counts as 0.
double number(const Value& value) {
    return value.toNumber().value_or(0);
}

double totalWeight(const Value& entries) {
    double total = 0;
    for (const Value& entry : entries.items()) total += number(entry["weight"]);
    return total;
}

/// The share of the stakes that comes back, the jackpot aside.
auto isFairReturn() {
    return testing::AllOf(testing::Ge(0.90), testing::Le(0.95));
}

TEST(PayTables, TheSlotHasTwentyDifferentLinesAndAFairReturn) {
    const Value slot = table("slot");
    std::set<std::string> lines;
    for (const Value& line : slot["lines"].items()) {
        // Five numbers from 0 to 2, one row for each reel. Kept as text in a set, equal lines fall
        // together and miss the count of 20.
        EXPECT_THAT(line.dump(), testing::MatchesRegex(R"(\[[012](,[012]){4}\])"));
        lines.insert(line.dump());
    }
    EXPECT_EQ(lines.size(), 20u);

    ASSERT_EQ(slot["symbols"].items().size(), 7u);
    constexpr std::array arrangements{10, 5, 1};  // Of three, four and five like symbols on five reels.
    double paid = 0, freeSpins = 0;
    for (const Value& symbol : slot["symbols"].items()) {
        const double p = number(symbol["weight"]) / totalWeight(slot["symbols"]);
        for (int i = 0; i < 3; ++i) {
            // Exactly 3 + i of five reels show the symbol. With p = 0.2, three of them come to 10
            // * 0.008 * 0.64 = 0.0512.
            const double chance = arrangements.at(i) * std::pow(p, 3 + i) * std::pow(1 - p, 2 - i);
            paid += chance * number(symbol["pays"].at(i));
            // Any of the twenty lines can win free spins.
            freeSpins += 20 * chance * number(symbol["freeSpins"].at(i));
        }
    }
    // Free spins win further ones, a geometric series: 0.82 paid and 0.1 free spins give 0.82 /
    // 0.9, about 0.91.
    EXPECT_THAT(paid / (1 - freeSpins), isFairReturn());
}

TEST(PayTables, MiniPokerHasAFairReturn) {
    constexpr double deals = 2598960;
    const std::map<std::string, int> ways{{"royalFlush", 4},       {"straightFlush", 36}, {"fourOfAKind", 624},
                                          {"fullHouse", 3744},     {"flush", 5108},       {"straight", 10200},
                                          {"threeOfAKind", 54912}, {"twoPairs", 123552},  {"jacksOrBetter", 337920}};
    const Value hands = table("miniPoker")["hands"];
    double paid = 0;
    // at() throws on a hand that the counts above do not know.
    for (const Value& hand : hands.items()) paid += ways.at(hand["hand"].toString().value()) * number(hand["pays"]);
    EXPECT_THAT(paid / deals, isFairReturn());
}

TEST(PayTables, TheWheelsHaveTwelveAndEightSegmentsAndAFairReturn) {
    const Value wheel = table("wheel");
    EXPECT_EQ(wheel["outer"].items().size(), 12u);
    EXPECT_EQ(wheel["inner"].items().size(), 8u);
    double paid = 0;
    for (const Value& segment : wheel["outer"].items()) paid += number(segment["weight"]) * number(segment["gold"]);
    EXPECT_THAT(paid / totalWeight(wheel["outer"]) / number(wheel["price"]), isFairReturn());
}

}  // namespace
}  // namespace vemora
