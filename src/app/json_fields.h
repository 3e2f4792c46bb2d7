/*
 * A family of overloads that read a JSON value into a field by the field's type. Those for
 * containers and optionals call readField again for what they hold, so nested types work; the
 * lookup goes through the namespace of Value and also finds overloads declared further down.
 */
#pragma once

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/value.h"

namespace vemora {

// Reading the app's own files. Each overwrites `field` and gives true only when `json` is of a fitting type.

inline bool readField(const Value& json, bool& field) {
    field = json.toBool().value_or(field);
    return json.isBool();
}

inline bool readField(const Value& json, std::string& field) {
    const auto text = json.toString();
    if (text) field = *text;
    return text.has_value();
}

inline bool readField(const Value& json, double& field) {
    const auto number = json.toNumber();
    if (number) field = *number;
    return number.has_value();
}

template <std::integral T>
bool readField(const Value& json, T& field) {
    const auto number = json.toInteger();
    // A number that does not fit the type is refused, not cut: 300 leaves a std::uint8_t as it
    // was.
    if (!number || !std::in_range<T>(*number)) return false;
    field = static_cast<T>(*number);
    return true;
}

template <typename T>
bool readField(const Value& json, std::vector<T>& field) {
    if (!json.isArray()) return false;
    field.clear();
    for (const Value& item : json.items()) {
        // An unfitting item is dropped without failing the whole: [1, "x", 2] read into integers
        // gives 1 and 2, and true.
        if (T read{}; readField(item, read)) field.push_back(std::move(read));
    }
    return true;
}

template <typename T>
bool readField(const Value& json, std::map<std::string, T>& field) {
    if (!json.isObject()) return false;
    field.clear();
    for (const auto& [key, member] : json.members()) {
        if (T read{}; readField(member, read)) field[key] = std::move(read);
    }
    return true;
}

template <typename T>
bool readField(const Value& json, std::optional<T>& field) {
    T read{};
    // A null or unfitting value keeps what the optional held; it does not reset it.
    if (!readField(json, read)) return false;
    field = std::move(read);
    return true;
}

}  // namespace vemora
