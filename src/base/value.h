#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vemora {

/// A JSON-shaped value: what files, HTTP answers and frames hold before they become types.
/// Reading never throws: a missing member is null, and a conversion that does not fit gives nothing.
class Value {
public:
    using Array = std::vector<Value>;
    using Member = std::pair<std::string, Value>;
    using Object = std::vector<Member>;  ///< In the order of insertion.

    /// Outside input that nests deeper than this is refused.
    static constexpr int maxDepth = 64;

    Value();
    Value(std::nullptr_t);
    Value(bool flag);
    Value(std::int64_t number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(Array items);
    Value(Object members);

    template <typename T>
    requires std::integral<T> || std::is_enum_v<T> Value(T number) : Value(static_cast<std::int64_t>(number)) {}

    template <typename T>
    Value(const std::optional<T>& maybe) : Value(maybe ? Value(*maybe) : Value()) {}

    template <typename T>
    Value(const std::vector<T>& items) : Value(Array(items.begin(), items.end())) {}

    // Out of line, so that no user pays for compiling the recursive variant.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    /// Null members are left out, so an empty optional makes an absent field.
    static Value object(std::initializer_list<Member> members = {});
    static Value array(std::initializer_list<Value> items = {});

    /// Nothing when the text is not JSON or nests too deep. Broken UTF-8 is repaired.
    static std::optional<Value> parse(std::string_view json);
    std::string dump() const;
    /// As dump(), with everything outside printable ASCII escaped.
    std::string dumpAscii() const;

    bool isNull() const;
    bool isBool() const;
    bool isInteger() const;
    bool isNumber() const;  ///< Integer or real.
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    std::optional<bool> toBool() const;             ///< Only true and false.
    std::optional<std::int64_t> toInteger() const;  ///< Also a real (truncated) or a number written as text.
    std::optional<double> toNumber() const;         ///< Also a number written as text. Always finite.
    std::optional<std::string> toString() const;    ///< Also a number; a whole one is written as plain digits.

    const Array& items() const;     ///< Empty unless this is an array.
    const Object& members() const;  ///< Empty unless this is an object.

    const Value& operator[](std::string_view key) const;  ///< Null when absent.
    const Value& at(std::size_t index) const;             ///< Null when out of range.
    bool contains(std::string_view key) const;            ///< Present and not null.

    /// Adds or replaces a member; null erases it. Anything but an object becomes one first.
    Value& set(std::string_view key, Value value);
    /// Appends an item. Anything but an array becomes one first.
    Value& push(Value item);

    /// Objects are equal whatever the order of their members; 1 equals 1.0.
    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> data_;
};

}  // namespace vemora
