#include "screens/account/client_version.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace vemora::account {
namespace {

std::array<unsigned, 3> numbersOf(std::string_view version) {
    std::array<unsigned, 3> numbers{};
    const auto pieces = splitString(version, ".");
    for (std::size_t i = 0; i < std::min(numbers.size(), pieces.size()); ++i) {
        std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), numbers[i]);
    }
    return numbers;
}

}  // namespace

std::vector<std::string_view> splitString(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

bool isOlderVersion(std::string_view version, std::string_view than) {
    return numbersOf(version) < numbersOf(than);
}

}  // namespace vemora::account
