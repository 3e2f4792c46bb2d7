#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/card_value.h"
#include "base/money.h"
#include "base/value.h"
#include "net/wire/codes.h"

namespace vemora::net {

/// Outside numbers are clamped so that screen arithmetic cannot overflow: 64-bit ones to maxMoney, others to these.
inline constexpr int maxInt = 10'000'000;
inline constexpr double maxReal = 1e9;
inline constexpr double maxSeconds = 86'400;

class Reader;

/// A struct that lists its fields in `read`. One that has `isValid` counts as absent where that fails.
template <typename T>
concept Record = requires(T record, const Reader& reader) {
    record.read(reader);
};

// Each convert takes every form that the server may send (a number as text, a list or record as JSON text). When the
// value is absent or of no use, it returns false and leaves the target alone.
bool convert(const Value& value, bool& target);
bool convert(const Value& value, int& target);
bool convert(const Value& value, std::int64_t& target);
bool convert(const Value& value, double& target);
bool convert(const Value& value, std::string& target);
bool convert(const Value& value, ChipType& target);
bool convert(const Value& value, ResultCode& target);
bool convert(const Value& value, CardValue& target);
bool convert(const Value& value, Value& target);
template <typename T>
requires std::is_enum_v<T>
bool convert(const Value& value, T& target);
template <typename T>
bool convert(const Value& value, std::optional<T>& target);
template <typename T>
bool convert(const Value& value, std::vector<T>& target);
template <typename T>
bool convert(const Value& value, std::map<std::string, T>& target);
template <Record T>
bool convert(const Value& value, T& target);

/// Reads the fields of one record, which may have come nested or as JSON text.
class Reader {
public:
    explicit Reader(const Value& value);
    Reader(const Reader&) = delete;

    template <typename T>
    bool operator()(std::string_view key, T& target) const {
        return convert(value_[key], target);
    }

    template <typename T>
    void clamped(std::string_view key, T& target, std::type_identity_t<T> low, std::type_identity_t<T> high) const {
        if ((*this)(key, target)) target = std::clamp(target, low, high);
    }

    /// Reads the same fields as another record.
    template <typename T>
    void whole(T& target) const {
        convert(value_, target);
    }

    Reader operator[](std::string_view key) const { return Reader(value_[key]); }
    /// Present with any value but false; even 0 counts.
    bool isMarked(std::string_view key) const;
    /// An empty record travels as an empty list.
    bool isRecord() const;
    const Value& value() const { return value_; }

private:
    Value decoded_;
    const Value& value_;
};

constexpr bool isWithin(int number, int low, int high) {
    return number >= low && number <= high;
}

/// Whether `numbers` are exactly `count`, each from `low` to `high`.
bool areWithin(const std::vector<int>& numbers, std::size_t count, int low, int high);

/// The id of the player whom a notification is about: games send either `userId` or a whole `user`.
Value playerIdOf(const Value& payload);

/// `value` as a record, list or number; an empty one when it is not that.
template <typename T>
T fromValue(const Value& value) {
    T result{};
    convert(value, result);
    return result;
}

/// The stored form of a list of records, which fromValue reads back.
template <Record T>
Value toValue(const std::vector<T>& records) {
    Value list = Value::array();
    for (const auto& record : records) list.push(record.toValue());
    return list;
}

template <typename T>
requires std::is_enum_v<T>
bool convert(const Value& value, T& target) {
    int number = 0;
    if (!convert(value, number)) return false;
    target = static_cast<T>(number);
    return true;
}

template <typename T>
bool convert(const Value& value, std::optional<T>& target) {
    if (T item{}; convert(value, item)) target = std::move(item);
    return true;  // Absent is a value of an optional.
}

/// Items that cannot be read are left out.
template <typename T>
bool convert(const Value& value, std::vector<T>& target) {
    const Reader list(value);
    if (!list.value().isArray() && !list.value().isObject()) return false;
    target.clear();
    for (const auto& entry : list.value().items()) {
        if (T item{}; convert(entry, item)) target.push_back(std::move(item));
    }
    return true;
}

/// A list is taken as keyed "1", "2" and so on.
template <typename T>
bool convert(const Value& value, std::map<std::string, T>& target) {
    const Reader table(value);
    if (!table.value().isArray() && !table.value().isObject()) return false;
    const auto add = [&](const std::string& key, const Value& entry) {
        if (T item{}; convert(entry, item)) target[key] = std::move(item);
    };
    for (const auto& [key, entry] : table.value().members()) add(key, entry);
    for (int index = 0; const auto& entry : table.value().items()) add(std::to_string(++index), entry);
    return true;
}

template <Record T>
bool convert(const Value& value, T& target) {
    const Reader fields(value);
    if (!fields.isRecord()) return false;
    T record{};
    record.read(fields);
    if constexpr (requires { record.isValid(); }) {
        if (!record.isValid()) return false;
    }
    target = std::move(record);
    return true;
}

}  // namespace vemora::net
