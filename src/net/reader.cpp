/*
 * Converts the values of a server answer into typed fields and gives a Reader its view of one
 * record. The templates in net/reader.h end in these overloads for single values and call
 * themselves again for lists, maps and nested records.
 */
#include "net/reader.h"

#include <utility>

#include "net/wire/payload.h"

namespace vemora::net {
namespace {

template <typename Number, typename Source>
bool assignClamped(std::optional<Source> number, Number limit, Number& target) {
    // Clamped in the source type before the cast: for an int, 5000000000 becomes 10000000.
    if (number) target = static_cast<Number>(std::clamp<Source>(*number, -limit, limit));
    return number.has_value();
}

/// Through a real where need be, so that a number beyond 64 bits is clamped rather than lost.
template <typename Number>
bool convertWhole(const Value& value, Number limit, Number& target) {
    return assignClamped(value.toInteger(), limit, target) || assignClamped(value.toNumber(), limit, target);
}

}  // namespace

bool convert(const Value& value, bool& target) {
    if (value.isNull()) return false;
    // An empty optional differs from 0.0, so where toBool has no answer, text that is no number
    // counts as true; 0 and "false" do not.
    target = value.toBool().value_or(value.toNumber() != 0.0 && value != "false" && value != "");
    return true;
}

bool convert(const Value& value, int& target) {
    return convertWhole(value, maxInt, target);
}

bool convert(const Value& value, std::int64_t& target) {
    return convertWhole(value, maxMoney, target);
}

bool convert(const Value& value, double& target) {
    return assignClamped(value.toNumber(), maxReal, target);
}

bool convert(const Value& value, std::string& target) {
    auto text = value.toString();
    if (text) target = std::move(*text);
    return text.has_value();
}

bool convert(const Value& value, ChipType& target) {
    const auto number = value.toNumber();
    // Any number but 0 is gold, so 2 does not become a ChipType without a name.
    if (number) target = *number == 0 ? ChipType::koin : ChipType::gold;
    return number.has_value();
}

bool convert(const Value& value, ResultCode& target) {
    int number = 0;
    if (!convert(value, number)) return false;
    // 256 and -1 become UNKNOWN_ERROR; a number from 0 to 255 is kept even if no enumerator has
    // it.
    target = std::in_range<std::uint8_t>(number) ? static_cast<ResultCode>(number) : ResultCode::UNKNOWN_ERROR;
    return true;
}

bool convert(const Value& value, CardValue& target) {
    const Reader in(value);
    // Read into a local card, so that a half-read or invalid one never reaches the target.
    CardValue card;
    in("card", card.card);
    in("face", card.face);
    if (card.isValid()) target = card;
    return card.isValid();
}

bool convert(const Value& value, Value& target) {
    target = dral_json::decode(value);
    return true;
}

Reader::Reader(const Value& value)
    : decoded_(value.isString() ? dral_json::decode(value) : Value()), value_(value.isString() ? decoded_ : value) {}

bool Reader::isMarked(std::string_view key) const {
    // Without the contains test, value_or(true) could mark a missing key.
    return value_.contains(key) && value_[key].toBool().value_or(true);
}

bool Reader::isRecord() const {
    return value_.isObject() || (value_.isArray() && value_.items().empty());
}

bool areWithin(const std::vector<int>& numbers, std::size_t count, int low, int high) {
    return numbers.size() == count &&
           std::ranges::all_of(numbers, [&](int number) { return isWithin(number, low, high); });
}

Value playerIdOf(const Value& payload) {
    // userId wins when both are there. The temporary Reader lasts until the id has been copied
    // into the result.
    return payload.contains("userId") ? payload["userId"] : Reader(payload["user"]).value()["id"];
}

}  // namespace vemora::net
