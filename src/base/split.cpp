/*
 * Cuts text either at a whole separator, copying the pieces, or at any of several characters,
 * returning views that are valid only as long as the original text.
 */
#include "base/split.h"

namespace vemora {

std::vector<std::string> splitKeepingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would match at 0 for ever, so it skips the loop and the text comes back
    // whole.
    for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> splitDroppingEmpty(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        // For a last run `end` is npos: substr stops at the end of the text, and the next search
        // finds nothing.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

}  // namespace vemora
