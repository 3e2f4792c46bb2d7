/*
 * Converts a Value to MessagePack bytes and back. Writing walks the Value recursively and appends
 * to a string through the library's packer. Reading runs the other way round: the library's parser
 * drives a visitor, which keeps a stack of unfinished containers and adds each finished one to its
 * parent. The macro has to be defined before the library's header is included, or it has no
 * effect.
 */
#define MSGPACK_NO_BOOST

#include <cmath>
#include <limits>
#include <msgpack.hpp>
#include <vector>

#include "base/utf8.h"
#include "net/wire/payload.h"

namespace vemora::net {
namespace {

struct Output {
    std::string bytes;

    void write(const char* data, std::size_t size) { bytes.append(data, size); }
};

using Packer = msgpack::packer<Output>;

void writeText(Packer& packer, std::string_view text) {
    // The older raw family has no one-byte length form: a text of 40 bytes gets a three-byte
    // header, where str8 would take two.
    packer.pack_v4raw(text.size()).pack_v4raw_body(text.data(), text.size());
}

void writeReal(Packer& packer, double number) {
    // NaN fails the first test and infinity the second, so both stay doubles, and the bound keeps
    // the cast within range. 3.0 is written as the integer 3, 2.5 as a double.
    if (number == std::trunc(number) && std::abs(number) < 0x1p63) {
        packer.pack_int64(static_cast<std::int64_t>(number));
    } else {
        packer.pack_double(number);
    }
}

void write(Packer& packer, const Value& value) {
    if (value.isNull()) {
        packer.pack_nil();
    } else if (value.isBool()) {
        *value.toBool() ? packer.pack_true() : packer.pack_false();
    } else if (value.isInteger()) {
        packer.pack_int64(*value.toInteger());
    } else if (value.isNumber()) {
        writeReal(packer, value.toNumber().value_or(std::numeric_limits<double>::quiet_NaN()));
    } else if (value.isString()) {
        writeText(packer, *value.toString());
    } else if (value.members().empty()) {
        // An object without members takes this branch too, which is how an empty record becomes an
        // empty array.
        packer.pack_array(value.items().size());
        for (const auto& item : value.items()) write(packer, item);
    } else {
        packer.pack_map(value.members().size());
        for (const auto& [key, member] : value.members()) {
            writeText(packer, key);
            write(packer, member);
        }
    }
}

/// Builds a Value from the parser's events. Containers grow with what really arrives, whatever length they claim.
class Builder : public msgpack::null_visitor {
public:
    bool visit_nil() { return add({}); }
    bool visit_boolean(bool flag) { return add(flag); }
    bool visit_positive_integer(std::uint64_t number) {
        // Above 2^63 - 1 the number no longer fits a signed integer and becomes a double, which
        // may lose its low digits.
        return std::in_range<std::int64_t>(number) ? add(number) : add(static_cast<double>(number));
    }
    bool visit_negative_integer(std::int64_t number) { return add(number); }
    bool visit_float32(float number) { return add(static_cast<double>(number)); }
    bool visit_float64(double number) { return add(number); }
    bool visit_str(const char* text, std::uint32_t size) { return add(utf8::repair({text, size})); }
    bool visit_bin(const char* bytes, std::uint32_t size) { return visit_str(bytes, size); }
    bool visit_ext(const char*, std::uint32_t) { return add({}); }
    bool start_array(std::uint32_t) { return open(); }
    bool start_map(std::uint32_t) { return open(); }
    bool end_array() { return add(close()); }
    bool end_map() {
        auto keysAndValues = close();
        Value::Object members;
        // Keys and values lie alternately in one flat level: {"a": 1, "b": nil} arrives as "a", 1,
        // "b", nil and keeps only "a". A pair is also dropped when its key has no text form.
        for (std::size_t index = 0; index + 1 < keysAndValues.size(); index += 2) {
            auto key = keysAndValues[index].toString();
            auto& value = keysAndValues[index + 1];
            if (key && !value.isNull()) members.emplace_back(std::move(*key), std::move(value));
        }
        return add(std::move(members));
    }

    // Moves the value out, so it may be called once, and only after a successful parse has filled
    // the outermost level.
    Value result() { return std::move(levels_.front().front()); }

private:
    bool add(Value value) {
        levels_.back().push_back(std::move(value));
        return true;
    }
    bool open() {
        levels_.emplace_back();
        // False stops the parser. The extra one stands for the outermost level, so exactly
        // maxDepth nested containers are accepted.
        return levels_.size() <= Value::maxDepth + 1;
    }
    // Removes the innermost level before its contents are added, so that add() then reaches the
    // parent.
    Value::Array close() {
        auto items = std::move(levels_.back());
        levels_.pop_back();
        return items;
    }

    /// The outermost level holds the result; each open container adds one.
    std::vector<Value::Array> levels_ = std::vector<Value::Array>(1);
};

}  // namespace

std::string pack(const Value& value) {
    Output output;
    Packer packer(output);
    write(packer, value);
    return std::move(output.bytes);
}

std::optional<Value> unpack(std::string_view bytes) {
    Builder builder;
    std::size_t end = 0;
    // The parser also succeeds when more bytes follow the first value, hence the comparison: 01 02
    // reads as 1 with a byte left over and gives nothing.
    if (!msgpack::parse(bytes.data(), bytes.size(), end, builder) || end != bytes.size()) return std::nullopt;
    return builder.result();
}

}  // namespace vemora::net
