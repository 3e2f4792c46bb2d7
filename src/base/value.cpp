/*
 * Keeps a JSON-shaped value in one variant and reads it without raising errors. Typed readers take
 * the stored alternative or try a conversion: toInteger and toString fall back on toNumber, which
 * also reads numeric text. Lookups by key or index return references, to a shared empty value
 * where nothing fits, so they can be chained unchecked. Objects are plain vectors of pairs
 * searched from the front; set keeps their keys unique and nulls out.
 */
#include "base/value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vemora {
namespace {

// These have static storage, so the references that operator[], at, items and members return for a
// miss stay valid after the call.
const Value null;
const Value::Array noItems;
const Value::Object noMembers;

// Trims blanks at both ends, then demands that from_chars uses up all that is left: " 42 " gives
// 42, while "42px", "+42" and "" give nothing.
template <typename Number>
std::optional<Number> parseWhole(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(" \t\r\n") + 1;
    Number number{};
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return number;
}

}  // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool flag) : data_(flag) {}
Value::Value(std::int64_t number) : data_(number) {}
Value::Value(double number) : data_(number) {}
Value::Value(const char* text) : data_(std::string(text)) {}
Value::Value(std::string text) : data_(std::move(text)) {}
Value::Value(std::string_view text) : data_(std::string(text)) {}
Value::Value(Array items) : data_(std::move(items)) {}
Value::Value(Object members) : data_(std::move(members)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// By value, so that a value may be assigned one of its own members.
Value& Value::operator=(Value other) noexcept {
    data_ = std::move(other.data_);
    return *this;
}

Value Value::object(std::initializer_list<Member> members) {
    Value result{Object{}};
    // Going through set drops null members and lets a repeated key replace the earlier value in
    // its old place.
    for (const auto& [key, value] : members) result.set(key, value);
    return result;
}

Value Value::array(std::initializer_list<Value> items) {
    // Nulls are kept here, unlike in object(), because each item's position counts.
    return Array(items);
}

bool Value::isNull() const {
    return std::holds_alternative<std::monostate>(data_);
}
bool Value::isBool() const {
    return std::holds_alternative<bool>(data_);
}
bool Value::isInteger() const {
    return std::holds_alternative<std::int64_t>(data_);
}
bool Value::isNumber() const {
    return isInteger() || std::holds_alternative<double>(data_);
}
bool Value::isString() const {
    return std::holds_alternative<std::string>(data_);
}
bool Value::isArray() const {
    return std::holds_alternative<Array>(data_);
}
bool Value::isObject() const {
    return std::holds_alternative<Object>(data_);
}

std::optional<bool> Value::toBool() const {
    if (const auto* flag = std::get_if<bool>(&data_)) return *flag;
    return std::nullopt;
}

std::optional<std::int64_t> Value::toInteger() const {
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return *integer;
    if (const auto* text = std::get_if<std::string>(&data_)) {
        // Whole-number text is read directly, since a double would round it above 2^53:
        // "9007199254740993" would end in 2. Text such as "2.9" or "1e3" fails here and goes
        // through toNumber, giving 2 and 1000.
        if (const auto exact = parseWhole<std::int64_t>(*text)) return exact;
    }
    const auto number = toNumber();
    // Casting a double outside the 64-bit range is undefined, so the size is checked before the
    // cast.
    if (!number || std::abs(*number) >= 0x1p63) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> Value::toNumber() const {
    std::optional<double> number;
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) number = static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&data_)) number = *real;
    if (const auto* text = std::get_if<std::string>(&data_)) number = parseWhole<double>(*text);
    // from_chars accepts "inf" and "nan" as text, so the finite check covers strings as well as
    // stored reals.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<std::string> Value::toString() const {
    if (const auto* text = std::get_if<std::string>(&data_)) return *text;
    // Integers are written before the detour through double, which would lose digits above 2^53.
    if (const auto* integer = std::get_if<std::int64_t>(&data_)) return std::to_string(*integer);
    const auto number = toNumber();
    if (!number) return std::nullopt;
    // 3.0 becomes "3" and 2.5 becomes "2.5"; a large whole real is written out in digits, without
    // an exponent.
    return *number == std::trunc(*number) ? fmt::format("{:.0f}", *number) : fmt::format("{}", *number);
}

const Value::Array& Value::items() const {
    const auto* items = std::get_if<Array>(&data_);
    return items ? *items : noItems;
}

const Value::Object& Value::members() const {
    const auto* members = std::get_if<Object>(&data_);
    return members ? *members : noMembers;
}

const Value& Value::operator[](std::string_view key) const {
    // The search is linear, and the first member with the key answers.
    const auto found = std::ranges::find(members(), key, &Member::first);
    return found == members().end() ? null : found->second;
}

const Value& Value::at(std::size_t index) const {
    return index < items().size() ? items()[index] : null;
}

bool Value::contains(std::string_view key) const {
    return !(*this)[key].isNull();
}

Value& Value::set(std::string_view key, Value value) {
    // Whatever another kind of value held is discarded, even when the new member is null and
    // nothing gets added.
    if (!isObject()) data_ = Object{};
    auto& members = std::get<Object>(data_);
    const auto found = std::ranges::find(members, key, &Member::first);
    if (found == members.end()) {
        if (!value.isNull()) members.emplace_back(key, std::move(value));
    } else if (value.isNull()) {
        members.erase(found);
    } else {
        found->second = std::move(value);
    }
    return *this;
}

Value& Value::push(Value item) {
    if (!isArray()) data_ = Array{};
    std::get<Array>(data_).push_back(std::move(item));
    return *this;
}

bool Value::operator==(const Value& other) const {
    // An integer and a real are compared as doubles. Two integers skip this and are compared
    // exactly below.
    if (isNumber() && other.isNumber() && isInteger() != other.isInteger()) return toNumber() == other.toNumber();
    if (!isObject() || !other.isObject()) return data_ == other.data_;
    // With unique keys and no null members, as set keeps them, equal sizes and a match for each
    // member here leave no room for an extra one in the other object.
    return members().size() == other.members().size() &&
           std::ranges::all_of(members(), [&](const Member& member) { return other[member.first] == member.second; });
}

}  // namespace vemora
