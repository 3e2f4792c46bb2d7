/*
 * Pins down the exact text of four amount formats and of the Base64 encoder, with cases on either
 * side of each point where the output changes shape.
 */
#include <gmock/gmock.h>

#include "base/amounts.h"
#include "base/base64.h"

namespace vemora {
namespace {

TEST(Amounts, EachFormatterShortensInItsOwnWay) {
    const struct {
        Money amount;
        const char *general, *stake, *compact, *bet;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {999, "999", "999", "999", "999"},
        {1'000, "1.000", "1.000", "1,000", "1K"},
        {9'999, "9.999", "9.999", "9,999", "9K"},
        {10'000, "10.000", "10K", "10K", "10K"},
        {12'345, "12.345", "12K", "12,3K", "12K"},
        {999'999, "999.999", "999K", "999,9K", "999K"},
        {1'000'000, "1.000K", "1M", "1M", "1.000K"},
        {1'050'000, "1.050K", "1M", "1M", "1.050K"},
        {999'999'999, "999.999K", "999M", "999,9M", "999.999K"},
        {12'345'678'901, "12.345.678K", "12.345M", "12,3B", "12.345.678K"},
        {1'000'000'000'000, "1.000.000.000K", "1.000.000M", "1000B", "1.000.000.000K"},
        {-500, "-500", "-500", "-500", "-500"},
        {-2'500'000, "-2.500.000", "-2.500.000", "-2,500,000", "-2.500.000"},
    };
    // Shortening cuts and does not round: 999'999 gives "999K" or "999,9K", not a million. A tenth
    // of zero is dropped, so 1'050'000 is "1M" in the compact form. Amounts below zero are grouped
    // but not shortened, whatever their size.
    for (const auto& [amount, general, stake, compact, bet] : cases) {
        EXPECT_EQ(convert_number(amount), general);
        EXPECT_EQ(convert_number(amount, 10'000), stake);
        EXPECT_EQ(format_number(amount), compact);
        EXPECT_EQ(formatValue(amount, 1'000), bet);
    }
}

TEST(Base64, PadsAndTakesEveryByte) {
    EXPECT_EQ(base64::encode(""), "");
    EXPECT_EQ(base64::encode("f"), "Zg==");
    EXPECT_EQ(base64::encode("fo"), "Zm8=");
    EXPECT_EQ(base64::encode("foobar"), "Zm9vYmFy");
    // The length is given because the third byte is zero and would end a plain literal. Four bytes
    // make one full group and one byte over, hence the two padding signs.
    EXPECT_EQ(base64::encode({"\xFF\xEF\x00\x80", 4}), "/+8AgA==");
}

}  // namespace
}  // namespace vemora
