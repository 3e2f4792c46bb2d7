/*
 * Chooses between JSON and MessagePack by content type, and unwraps fields that may hold JSON as
 * text.
 */
#include "net/wire/payload.h"

namespace vemora::net {

std::string encodePayload(const Value& value, VeltContentTypeCode contentType) {
    // Every type but JSON is written as MessagePack, whereas decodePayload() gives null for a type
    // it does not name.
    return contentType == VeltContentTypeCode::JSON ? dral_json::encode(value) : pack(value);
}

std::optional<Value> decodePayload(std::string_view payload, VeltContentTypeCode contentType) {
    switch (contentType) {
        case VeltContentTypeCode::JSON: return Value::parse(payload);
        case VeltContentTypeCode::MESSAGE_PACK: return unpack(payload);
        default: return Value();
    }
}

Value dral_json::decode(const Value& field) {
    return field.isString() ? Value::parse(*field.toString()).value_or(Value()) : field;
}

std::string dral_json::encode(const Value& value) {
    return value.dump();
}

}  // namespace vemora::net
