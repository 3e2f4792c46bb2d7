#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/value.h"
#include "net/wire/codes.h"

namespace vemora::net {

/// MessagePack as the server reads it: no str8, no bin, whole reals as integers, an empty record as an empty array.
std::string pack(const Value& value);

/// Reads exactly one value of any standard type; nothing when the bytes are not that, or nest too deep.
/// Binary is read as text, broken UTF-8 is repaired, an extension is null and a number used as a key becomes text.
std::optional<Value> unpack(std::string_view bytes);

std::string encodePayload(const Value& value, VeltContentTypeCode contentType);
/// Nothing when the payload is malformed; null when it is of a content type that is not read.
std::optional<Value> decodePayload(std::string_view payload, VeltContentTypeCode contentType);

namespace dral_json {

/// Reads a field that may come as JSON text or already nested. Text that is not JSON gives null.
Value decode(const Value& field);
std::string encode(const Value& value);

}  // namespace dral_json
}  // namespace vemora::net
