/*
 * Converts between UTF-8 and code points, and shortens text without cutting through a character.
 * decode takes one character at a time from firstCharacter and does not stop at malformed input.
 * repair relies on that: a round trip through decode and encode leaves well-formed text.
 */
#include "base/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vemora::utf8 {
namespace {

constexpr char32_t replacement = 0xFFFD;
/// The first code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> firstOfLength{0, 0x80, 0x800, 0x10000};

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The defaults are the answer for malformed input: the replacement character at a cost of one
// byte, so that decoding moves on and tries again at the next byte.
struct Character {
    char32_t code = replacement;
    std::size_t bytes = 1;
};

// `text` must not be empty, as its first byte is read at once.
Character firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, two for 0xC3. Exactly one marks a
    // continuation byte, which cannot begin a character.
    const auto bytes = static_cast<std::size_t>(std::countl_one(lead));
    if (bytes == 0) return {lead, 1};
    if (bytes == 1 || bytes > 4 || bytes > text.size()) return {};

    // The mask keeps the lead's payload. For C3 A9 it is 0x1F, which leaves 3; the next byte adds
    // 0x29, making 0xE9.
    char32_t code = lead & (0x7FU >> bytes);
    for (const char byte : text.substr(1, bytes - 1)) {
        if (!isContinuation(byte)) return {};
        code = code << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Refuses characters written with more bytes than they need: C0 80 would give 0, below the
    // 0x80 where two bytes begin.
    if (code < firstOfLength[bytes - 1] || code > 0x10FFFF || isSurrogate) return {};
    return {code, bytes};
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [code, bytes] = firstCharacter(text);
        characters += code;
        text.remove_prefix(bytes);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    constexpr std::array<unsigned, 4> leadBits{0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        // Counts the continuation bytes: 0xE9 passes only the 0x80 threshold, so one follows, and
        // the result is C3 A9.
        int following = (code >= firstOfLength[1]) + (code >= firstOfLength[2]) + (code >= firstOfLength[3]);
        text += static_cast<char>(leadBits[following] | code >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return text;
}

std::string repair(std::string_view text) {
    // ASCII is well formed already, so it is copied without decoding.
    const bool isAscii = std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
    return isAscii ? std::string(text) : encode(decode(text));
}

std::string_view prefix(std::string_view text, std::size_t maxBytes) {
    // Past this return text[maxBytes] exists. If it is a continuation byte the cut would split a
    // character, so the cut moves back to that character's lead: a two-byte character cut at 1
    // gives an empty text.
    if (text.size() <= maxBytes) return text;
    while (maxBytes > 0 && isContinuation(text[maxBytes])) --maxBytes;
    return text.substr(0, maxBytes);
}

std::string shorten(std::string_view text, std::size_t limit, std::size_t keep, std::string_view suffix) {
    if (text.size() <= limit) return std::string(text);
    // The suffix comes on top of `keep`, so the result can exceed `limit` unless the two together
    // fit into it.
    return std::string(prefix(text, keep)).append(suffix);
}

}  // namespace vemora::utf8
