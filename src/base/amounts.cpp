/*
 * Turns amounts into display text with integer division, so digits that are not shown are cut off,
 * not rounded.
 */
#include "base/amounts.h"

#include <array>

namespace vemora {
namespace {

constexpr Money thousand = 1'000, million = 1'000'000, billion = 1'000'000'000;

struct Unit {
    Money from;
    Money size;
    char letter;
};

// Largest first, because format_number takes the first unit whose `from` the value reaches.
constexpr std::array<Unit, 3> compactUnits{{{billion, billion, 'B'}, {million, million, 'M'}, {10'000, thousand, 'K'}}};

}  // namespace

std::string groupThousands(Money value, char separator) {
    std::string text = std::to_string(value);
    // Steps over the minus sign: -123456 becomes -123.456, where a limit of 0 would put a
    // separator straight after the sign.
    const int firstDigit = value < 0 ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, separator);
    return text;
}

std::string formatValue(Money value, Money limit) {
    return value >= limit ? groupThousands(value / thousand) + 'K' : groupThousands(value);
}

std::string convert_number(Money value, Money limit) {
    // With a limit of 100'000, 2'500'000 gives 2M here, while formatValue would give 2.500K.
    if (limit < million && value >= million) return groupThousands(value / million) + 'M';
    return formatValue(value, limit);
}

std::string format_number(Money value) {
    for (const Unit& unit : compactUnits) {
        if (value < unit.from) continue;
        // 12'345 / 100 is 123 tenths, which reads 12,3K; 12'000 gives 120 tenths, and the zero is
        // dropped for 12K.
        const Money tenths = value / (unit.size / 10);
        std::string text = std::to_string(tenths / 10);
        if (tenths % 10 != 0) text += ',' + std::to_string(tenths % 10);
        return text + unit.letter;
    }
    return groupThousands(value, ',');
}

}  // namespace vemora
