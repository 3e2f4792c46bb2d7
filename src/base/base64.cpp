/*
 * Encodes each three bytes as four characters of six bits, filling a short last group with zero
 * bits.
 */
#include "base/base64.h"

namespace vemora::base64 {

std::string encode(std::string_view bytes) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const auto group = bytes.substr(at, 3);
        unsigned bits = 0;
        // The mask undoes the sign extension of a negative char, which would spoil the bytes
        // already gathered.
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? group[i] & 0xFF : 0);
        // A group of n bytes yields n + 1 characters, then padding: "M" gives "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? alphabet[bits >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace vemora::base64
