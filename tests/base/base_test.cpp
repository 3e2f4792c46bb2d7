/*
 * Pins down the edge cases of the small base helpers: JSON values, UTF-8 repair and shortening,
 * splitting, history trimming and signals. The tests share no state, so each can be read and
 * changed alone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/latest.h"
#include "base/signal.h"
#include "base/split.h"
#include "base/utf8.h"
#include "base/value.h"

namespace vemora {
namespace {

TEST(Value, SurvivesAsciiJson) {
    // The number is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // break the round trip. Byte 0x7f lies just above the allowed 126, and the empty optional
    // leaves 4 members out of 5 entries.
    const auto record = Value::object({{"name", "Tiến lên 🃏\x7f"},
                                       {"koin", 9'007'199'254'740'993},
                                       {"rate", 0.9},
                                       {"list", std::vector{1, 2}},
                                       {"absent", std::optional<int>()}});
    const auto json = record.dumpAscii();
    EXPECT_TRUE(std::ranges::all_of(json, [](char byte) { return byte >= 32 && byte <= 126; })) << json;
    EXPECT_EQ(Value::parse(json), record);
    EXPECT_EQ(record.members().size(), 4U);
}

TEST(Value, RefusesWhatIsNotJsonOrNestsTooDeep) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(Value::parse(nested(Value::maxDepth)));
    for (const std::string& text : {nested(Value::maxDepth + 1), nested(100'000), std::string("{"), std::string()}) {
        EXPECT_FALSE(Value::parse(text));
    }
}

TEST(Value, ConvertsLenientlyButNeverWrongly) {
    EXPECT_EQ(Value(" 42 ").toInteger(), 42);
    EXPECT_EQ(Value("1e3").toInteger(), 1000);
    EXPECT_EQ(Value(1e15).toString(), "1000000000000000");
    // The last value looks up keys and an index in an empty Value, which must give another unfit
    // value instead of failing.
    for (const Value& unfit : {Value("42x"), Value("nan"), Value(1e30), Value(true), Value()["a"]["b"].at(3)}) {
        EXPECT_FALSE(unfit.toInteger()) << unfit.dump();
    }
}

TEST(Utf8, RepairsAndCutsWithoutSplittingALetter) {
    EXPECT_EQ(utf8::repair("Phỏm ភ 🃏"), "Phỏm ភ 🃏");
    // Every bad byte gets its own replacement sign, so both broken pairs turn into two.
    EXPECT_EQ(utf8::repair("a\xC0\x80z\xE1\xBB"), "a��z��");
    EXPECT_EQ(utf8::shorten("Phỏm", 6, 3), "Phỏm");
    // The text has 6 bytes, with "ỏ" in bytes 2 to 4. A cut after 4 bytes would split it, so only
    // "Ph" stays before the dots.
    EXPECT_EQ(utf8::shorten("Phỏm", 5, 4), "Ph..");
}

TEST(Split, KeepsOrDropsTheEmptyPiecesAsItsNameSays) {
    using testing::ElementsAre;
    EXPECT_THAT(splitKeepingEmpty("/a//b/", "/"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(splitKeepingEmpty("", "/"), ElementsAre(""));
    EXPECT_THAT(splitKeepingEmpty("a::b", "::"), ElementsAre("a", "b"));
    EXPECT_THAT(splitDroppingEmpty("..1.22..3.", "."), ElementsAre("1", "22", "3"));
    EXPECT_THAT(splitDroppingEmpty(" a\tb "), ElementsAre("a", "b"));
    EXPECT_THAT(splitDroppingEmpty("", "."), testing::IsEmpty());
}

TEST(Latest, DropsTheOldestFromTheFront) {
    std::vector<int> history{1, 2, 3, 4, 5};
    keepLatest(history, 9);
    EXPECT_EQ(history.size(), 5u);
    keepLatest(history, 2);
    EXPECT_EQ(history, (std::vector<int>{4, 5}));
    keepLatest(history, 0);
    EXPECT_TRUE(history.empty());
}

TEST(Signal, NeverCallsAListenerWhoseScopeWasClearedByAnEarlierOne) {
    Signal<> signal;
    Scope scope;
    int calls = 0;
    // Clearing the scope during the first emit must already silence the second listener, or calls
    // would reach 101.
    scope += signal.connect([&] {
        scope.clear();
        ++calls;
    });
    scope += signal.connect([&] { calls += 100; });
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.listenerCount(), 0U);
}

}  // namespace
}  // namespace vemora
