// The one file that compiles the JSON library.
#include <nlohmann/json.hpp>

#include "base/utf8.h"
#include "base/value.h"

namespace vemora {
namespace {

using Json = nlohmann::json;

/// Builds a Value straight from the parser's events, which is where the depth can be bounded.
class Builder final : public nlohmann::json_sax<Json> {
public:
    // Complete only once the parser has reported success; a handler that returns false stops the
    // parse.
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool flag) override { return add(flag); }
    bool number_integer(std::int64_t number) override { return add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Above 2^63 - 1 the number no longer fits the signed type and is kept as the nearest
        // double.
        return add(std::in_range<std::int64_t>(number) ? Value(number) : Value(static_cast<double>(number)));
    }
    bool number_float(double number, const std::string&) override { return add(number); }
    bool string(std::string& text) override { return add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(std::string& name) override {
        // The key arrives before its value, so a null member is put in place for add to fill.
        open_.back().members.emplace_back(std::move(name), Value());
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

private:
    // One container still being read; isObject tells which of the two lists is in use.
    struct Container {
        bool isObject;
        Value::Object members;
        Value::Array items;
    };

    bool open(bool isObject) {
        open_.push_back({isObject});
        // Counted after the push: the 64th nested container is still accepted, the 65th ends the
        // parse.
        return open_.size() <= Value::maxDepth;
    }

    bool close() {
        Container done = std::move(open_.back());
        // Popped before add, so that the finished container lands in its parent, or in result if
        // it was the outermost.
        open_.pop_back();
        return add(done.isObject ? Value(std::move(done.members)) : Value(std::move(done.items)));
    }

    bool add(Value value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Container> open_;
};

Json toJson(const Value& value) {
    if (value.isBool()) return *value.toBool();
    if (value.isInteger()) return *value.toInteger();
    if (value.isString()) return *value.toString();
    // Must follow the string case, because toNumber would turn the text "12" into a number. A real
    // that is not finite gives nothing and ends up as null.
    if (const auto number = value.toNumber()) return *number;
    Json json = value.isArray() ? Json::array() : value.isObject() ? Json::object() : Json();
    for (const auto& item : value.items()) json.push_back(toJson(item));
    // Assigning by key lets the last of repeated keys win, and Json sorts its keys, so the order
    // of insertion is not written.
    for (const auto& [key, member] : value.members()) json[key] = toJson(member);
    return json;
}

std::string write(const Value& value, bool asciiOnly) {
    // An indent of -1 writes a single line; the replace handler puts U+FFFD for broken UTF-8,
    // where the default would throw.
    return toJson(value).dump(-1, ' ', asciiOnly, Json::error_handler_t::replace);
}

}  // namespace

std::optional<Value> Value::parse(std::string_view json) {
    Builder builder;
    // Repaired first, because the parser rejects malformed UTF-8.
    if (!Json::sax_parse(utf8::repair(json), &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string Value::dump() const {
    return write(*this, false);
}

std::string Value::dumpAscii() const {
    return write(*this, true);
}

}  // namespace vemora
