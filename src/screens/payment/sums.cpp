/*
 * Does the payment arithmetic in whole billionths, so that a factor such as 0.29 does not lose a
 * unit to binary fractions, and turns amounts to and from text.
 */
#include "screens/payment/sums.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/style.h"
#include "base/amounts.h"

namespace vemora::payment {
namespace {

constexpr std::int64_t billion = 1'000'000'000;

std::int64_t billionths(double factor, double limit) {
    // With the limit at a billion the result is at most 10^18, which still fits 64 bits.
    return std::llround(std::clamp(factor, 0.0, limit) * billion);
}

}  // namespace

Money scaled(Money amount, double factor) {
    __extension__ using Wide = __int128;
    // The product can pass 64 bits before the division, hence the wide type.
    const Wide product = Wide{amount} * billionths(factor, billion) / billion;
    return static_cast<Money>(std::clamp<Wide>(product, -maxMoney, maxMoney));
}

std::string factorText(double factor) {
    const std::int64_t parts = billionths(factor, billion);
    const Money whole = parts / billion;
    std::string fraction = fmt::format("{:09}", parts % billion);
    // For 1500.5 "500000000" becomes "5"; all zeros leave an empty string, since npos + 1 is 0.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.empty() ? convert_number(whole) : groupThousands(whole) + ',' + fraction;
}

int feePercent(double rate) {
    // A rate of 0.97 leaves 30,000,000 billionths, which is 3 percent.
    return static_cast<int>((billion - billionths(rate, 1)) * 100 / billion);
}

std::optional<Money> readAmount(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Money amount = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9') return std::nullopt;
        amount = std::min(amount * 10 + (digit - '0'), maxMoney);
    }
    return amount;
}

std::string goldText(Money amount) {
    return convert_number(amount) + goldName;
}

std::string chipText(Money amount) {
    return convert_number(amount) + chipName;
}

}  // namespace vemora::payment
