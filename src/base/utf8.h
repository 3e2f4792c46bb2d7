#pragma once

#include <string>
#include <string_view>

namespace vemora::utf8 {

/// Every byte that is not part of a well-formed character becomes U+FFFD.
std::u32string decode(std::string_view text);
std::string encode(std::u32string_view characters);
std::string repair(std::string_view text);

/// The longest start of `text` that has at most `maxBytes` bytes and splits no character.
std::string_view prefix(std::string_view text, std::size_t maxBytes);

/// `text` itself while it has at most `limit` bytes; otherwise its first `keep` bytes, less a split character, and
/// the suffix.
std::string shorten(std::string_view text, std::size_t limit, std::size_t keep, std::string_view suffix = "..");

}  // namespace vemora::utf8
