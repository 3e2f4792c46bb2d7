/*
 * Compares versions piece by piece as numbers, so "2.9" is older than "2.10", and equal versions
 * are not older.
 */
#include "screens/account/client_version.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "base/split.h"

namespace vemora::account {
namespace {

std::array<unsigned, 3> numbersOf(std::string_view version) {
    std::array<unsigned, 3> numbers{};
    const auto pieces = splitDroppingEmpty(version, ".");
    for (std::size_t i = 0; i < std::min(numbers.size(), pieces.size()); ++i) {
        // On failure or overflow from_chars leaves the 0 in place; for "3b" it stops at the letter
        // and stores 3.
        std::from_chars(pieces[i].data(), pieces[i].data() + pieces[i].size(), numbers[i]);
    }
    return numbers;
}

}  // namespace

bool isOlderVersion(std::string_view version, std::string_view than) {
    return numbersOf(version) < numbersOf(than);
}

}  // namespace vemora::account
