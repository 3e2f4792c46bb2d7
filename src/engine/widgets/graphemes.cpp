/*
 * Finds where letters with their marks begin and end, and composes text, both through utf8proc.
 * Each single query scans from the start of the text, so its cost grows with the position;
 * boundaries() carries the state along instead and is the one to use for a whole text.
 */
#include "engine/widgets/graphemes.h"

#include <utf8proc.h>

#include <memory>

#include "base/utf8.h"

namespace vemora::graphemes {
namespace {

/// The boundaries between clusters depend on what went before, back to the start.
bool breaksBefore(std::u32string_view text, std::size_t position) {
    // Both ends count as boundaries, which is also what stops the loops in next() and previous().
    if (position == 0 || position >= text.size()) return true;
    // The state remembers earlier characters. Four regional indicators in a row form two flags,
    // with a break at 2 but not at 1 or 3, and the neighbours alone would not tell.
    utf8proc_int32_t state = 0;
    bool breaks = true;
    for (std::size_t i = 1; i <= position; ++i) {
        breaks = utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                                  static_cast<utf8proc_int32_t>(text[i]), &state);
    }
    return breaks;
}

}  // namespace

std::u32string composed(std::string_view text) {
    const std::string repaired = utf8::repair(text);
    utf8proc_uint8_t* result = nullptr;
    const auto length = utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(repaired.data()),
                                     static_cast<utf8proc_ssize_t>(repaired.size()), &result,
                                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc allocates the result with malloc, so it goes back through free, which accepts the
    // null left by a failure.
    const std::unique_ptr<utf8proc_uint8_t, void (*)(void*)> owner(result, std::free);
    // A negative length is an error code; the text is then returned repaired but not composed.
    if (length < 0) return utf8::decode(repaired);
    return utf8::decode({reinterpret_cast<const char*>(result), static_cast<std::size_t>(length)});
}

std::u32string composed(std::u32string_view characters) {
    return composed(utf8::encode(characters));
}

bool isBoundary(std::u32string_view text, std::size_t position) {
    return breaksBefore(text, position);
}

std::size_t next(std::u32string_view text, std::size_t position) {
    if (position >= text.size()) return text.size();
    do ++position;
    while (!breaksBefore(text, position));
    return position;
}

std::size_t previous(std::u32string_view text, std::size_t position) {
    if (position == 0) return 0;
    position = std::min(position, text.size());
    do --position;
    while (!breaksBefore(text, position));
    return position;
}

std::vector<std::size_t> boundaries(std::u32string_view text) {
    std::vector<std::size_t> found{0};
    utf8proc_int32_t state = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(text[i - 1]),
                                             static_cast<utf8proc_int32_t>(text[i]), &state)) {
            found.push_back(i);
        }
    }
    // An empty text yields just 0, not 0 twice; "ab" yields 0, 1 and 2.
    if (!text.empty()) found.push_back(text.size());
    return found;
}

}  // namespace vemora::graphemes
