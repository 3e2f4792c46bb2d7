/*
 * Damages one spot of a JSON-like value and returns the result, leaving the original as it was.
 * `mutated` goes down one random path through objects, lists and JSON text, and each level
 * rebuilds its container around the changed child on the way back. At the end of the path, or
 * earlier by chance, `oddValue` supplies a replacement; `mutatedList` may disturb the list itself
 * instead.
 */
#include "system/mutation.h"

#include <limits>

#include "base/random.h"

namespace vemora::soak {
namespace {

using Limits = std::numeric_limits<std::int64_t>;
using IntLimits = std::numeric_limits<int>;

constexpr std::int64_t oddIntegers[] = {
    0,
    -1,
    -2,
    1,
    2,
    4,
    5,
    9,
    10,
    14,
    53,
    255,
    1000,
    -1000,
    1'000'000,
    IntLimits::max(),
    IntLimits::min(),
    1LL << 32,
    1LL << 53,
    -(1LL << 53),
    Limits::max() / 2,
    Limits::max(),
    Limits::min(),
};
constexpr double oddReals[] = {
    0.5, -0.5, 1e19, -1e19, 1e308, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
constexpr const char* oddTexts[] = {
    "",         " ",       "abc",    "-1",     "1e99", "99999999999999999999", "{", "[]", "{}", "[[", "{0}{9}%s%n",
    "\xff\xc3", "../../x", "\n\n\n", "1,2,,x", "#",    "9999-99-99 99:99:99"};
constexpr std::size_t hugeTextBytes = 3000;
constexpr std::size_t hugeListItems = 120;

Value oddNumber(Random& random) {
    return random.chance(0.85) ? Value(random.pick(oddIntegers)) : Value(random.pick(oddReals));
}

Value oddText(Random& random) {
    return random.chance(0.1) ? Value(std::string(hugeTextBytes, 'W')) : Value(random.pick(oddTexts));
}

// What one test leaves falls to the next, and at last to the switch: an integer has 20% for a
// neighbour, 56% for an odd number and 24% for the switch. The neighbour flips some of the lowest
// three bits, as in 12 ^ 5 = 9.
Value oddValue(const Value& original, Random& random) {
    // A neighbour of an id, a seat or a card is often a valid one, which no range check stops.
    if (original.isInteger() && random.chance(0.2)) return *original.toInteger() ^ random.between(1, 7);
    if (original.toNumber() && random.chance(0.7)) return oddNumber(random);
    if (original.isString() && random.chance(0.5)) return oddText(random);
    if (original.isBool() && random.chance(0.5)) return !*original.toBool();
    switch (random.between(0, 7)) {
        case 0: return oddNumber(random);
        case 1: return oddText(random);
        case 2: return random.chance(0.5);
        case 3: return Value::array();
        case 4: return Value::array({original});
        case 5: return Value::object({{"1", original}});
        default: return {};
    }
}

Value mutatedList(Value::Array items, Random& random) {
    // Needs at least one item, which `mutated` has checked.
    const int index = random.between(0, static_cast<int>(items.size()) - 1);
    // A copy, since erasing or resizing would leave a reference dangling.
    const Value item = items[index];
    switch (random.between(0, 19)) {
        case 0:
        case 1: items.erase(items.begin() + index); break;
        // Cuts off the tail: index 2 keeps two items, index 0 none.
        case 2: items.resize(index); break;
        case 3: items.push_back(item); break;
        case 4: random.shuffle(items); break;
        case 5: items.resize(hugeListItems, item); break;
        default: items[index] = mutated(item, random);
    }
    return items;
}

}  // namespace

Value mutated(const Value& value, Random& random) {
    // Drawn anew at each level, so the damage gets below three nested containers about 83% of the
    // time.
    if (random.chance(0.06)) return oddValue(value, random);
    if (!value.items().empty()) return mutatedList(value.items(), random);
    if (!value.members().empty()) {
        // Two draws favour the members that hold most of the fields.
        const auto isPlain = [](const Value& member) { return member.isNumber() || member.isBool(); };
        const Value::Member* member = &random.pick(value.members());
        // With three plain members and one list, the list is chosen 7 times in 16 instead of 1 in
        // 4.
        if (isPlain(member->second)) member = &random.pick(value.members());
        return Value(value).set(member->first, mutated(member->second, random));
    }
    if (value.isString()) {
        const auto nested = Value::parse(*value.toString());
        // Dumped again, so the field stays a string with the damage inside its text. A text such
        // as "12" is no container and goes on to `oddValue`.
        if (nested && (nested->isArray() || nested->isObject())) return mutated(*nested, random).dump();
    }
    return oddValue(value, random);
}

}  // namespace vemora::soak
