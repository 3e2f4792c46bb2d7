#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vemora::graphemes {

/// The text in its composed form (NFC), as a field keeps what is typed and pasted. Broken UTF-8 is repaired first.
std::u32string composed(std::string_view text);
std::u32string composed(std::u32string_view characters);
/// Whether a caret may stand before `position`: not within a letter and the marks that go with it, nor within one
/// emoji.
bool isBoundary(std::u32string_view text, std::size_t position);
/// The nearest place on that side of `position` where a caret may stand.
std::size_t next(std::u32string_view text, std::size_t position);
std::size_t previous(std::u32string_view text, std::size_t position);
/// Every place where a caret may stand, from 0 to the text's end, in one pass.
std::vector<std::size_t> boundaries(std::u32string_view text);

}  // namespace vemora::graphemes
