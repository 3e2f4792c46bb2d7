#include "net/wire/frame.h"

#include <utility>

#include "net/wire/payload.h"

namespace vemora::net {
namespace {

using enum VeltMessageTypeCode;

// Every header ends alike: a reserved byte, the content type and the payload length.
constexpr std::size_t contentTypeFromEnd = 5;
constexpr std::size_t lengthFromEnd = 4;

constexpr std::size_t headerLength(VeltMessageTypeCode type) {
    return type == REQUEST ? 16 : type == RESPONSE ? 9 : 8;
}

void appendInteger(std::string& bytes, std::uint32_t number) {
    for (const int shift : {24, 16, 8, 0}) bytes += static_cast<char>(number >> shift);
}

std::uint32_t integerAt(std::string_view bytes, std::size_t offset) {
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(offset, 4)) number = number << 8 | byte;
    return number;
}

std::string withPayload(Frame frame, const Value& payload, VeltContentTypeCode contentType) {
    frame.contentType = contentType;
    frame.payload = encodePayload(payload, contentType);
    return frame.bytes();
}

}  // namespace

std::string Frame::bytes() const {
    constexpr std::uint32_t requestId = 0;
    constexpr char reserved = 0;

    std::string bytes{static_cast<char>(type), static_cast<char>(code)};
    if (type == REQUEST) {
        appendInteger(bytes, sessionId);
        appendInteger(bytes, requestId);
    }
    if (type == RESPONSE) bytes += static_cast<char>(result);
    bytes += reserved;
    bytes += static_cast<char>(contentType);
    appendInteger(bytes, payload.size());
    return bytes + payload;
}

std::optional<Value> Frame::decode() const {
    return decodePayload(payload, contentType);
}

std::string buildVeltRequest(RequestCode code, std::uint32_t sessionId, const Value& payload,
                             VeltContentTypeCode contentType) {
    return withPayload({.type = REQUEST, .code = static_cast<std::uint8_t>(code), .sessionId = sessionId}, payload,
                       contentType);
}

std::string buildVeltResponse(RequestCode code, ResultCode result, const Value& payload,
                              VeltContentTypeCode contentType) {
    return withPayload({.type = RESPONSE, .code = static_cast<std::uint8_t>(code), .result = result}, payload,
                       contentType);
}

std::string buildVeltUpdate(std::uint8_t code, const Value& payload, VeltContentTypeCode contentType) {
    return withPayload({.type = UPDATE, .code = code}, payload, contentType);
}

void FrameSplitter::append(std::string_view bytes) {
    if (broken_) return;
    // Moving the rest forward only once it is the smaller half keeps the total cost linear.
    if (start_ >= heldBytes()) buffer_.erase(0, std::exchange(start_, 0));
    buffer_ += bytes;
}

std::optional<Frame> FrameSplitter::next() {
    const auto rest = std::string_view(buffer_).substr(start_);
    if (rest.empty()) return std::nullopt;

    Frame frame{.type = static_cast<VeltMessageTypeCode>(rest[0])};
    const bool isKnown = side_ == Side::server ? frame.type == REQUEST : frame.type == RESPONSE || frame.type == UPDATE;
    if (!isKnown) return breakStream();
    const auto header = headerLength(frame.type);
    if (rest.size() < header) return std::nullopt;
    const auto length = integerAt(rest, header - lengthFromEnd);
    if (length > mostPayloadBytes) return breakStream();
    if (rest.size() - header < length) return std::nullopt;

    frame.code = static_cast<std::uint8_t>(rest[1]);
    if (frame.type == REQUEST) frame.sessionId = integerAt(rest, 2);
    if (frame.type == RESPONSE) frame.result = static_cast<ResultCode>(rest[2]);
    frame.contentType = static_cast<VeltContentTypeCode>(rest[header - contentTypeFromEnd]);
    frame.payload = rest.substr(header, length);
    start_ += header + length;
    return frame;
}

std::nullopt_t FrameSplitter::breakStream() {
    buffer_ = {};
    start_ = 0;
    broken_ = true;
    return std::nullopt;
}

void FrameSplitter::clear() {
    *this = FrameSplitter(side_);
}

}  // namespace vemora::net
