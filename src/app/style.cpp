/*
 * Holds the table of colour themes and chooses an ink that can be read on a given plate.
 */
#include "app/style.h"

#include <algorithm>
#include <array>

namespace vemora {
namespace {

constexpr auto rgb = Color::rgb;
constexpr Color white = colors::white;

// The colours stand in the order of Theme's fields: background, accent, warning, highlight, main
// text.
constexpr std::array<Theme, 8> themeStyle{{
    {"white", white, white, white, white, rgb(236, 215, 142)},
    {"red", rgb(76, 1, 1), rgb(102, 0, 0), rgb(238, 136, 0), rgb(170, 0, 0), white},
    {"blue", rgb(0, 80, 128), rgb(0, 120, 180), rgb(0, 180, 220), rgb(0, 80, 128), white},
    {"violet", rgb(70, 21, 127), rgb(94, 0, 204), rgb(118, 0, 255), rgb(59, 0, 127), white},
    {"pink", rgb(61, 10, 30), rgb(138, 0, 55), rgb(189, 0, 75), rgb(61, 0, 24), white},
    {"green", rgb(10, 61, 43), rgb(0, 138, 90), rgb(0, 189, 123), rgb(0, 61, 40), white},
    {"orange", rgb(61, 33, 10), rgb(138, 62, 59), rgb(214, 115, 35), rgb(86, 61, 40), white},
    {"purple", rgb(89, 27, 118), rgb(106, 39, 137), rgb(100, 17, 142), rgb(104, 0, 109), white},
}};

}  // namespace

const Theme& Theme::named(std::string_view name) {
    const auto found = std::ranges::find(themeStyle, name, &Theme::name);
    // "blue" must stay in the table: the fallback searches by the same function and would call
    // itself without end if it were missing.
    return found != themeStyle.end() ? *found : named("blue");
}

Color inkOn(Color tint, Color preferred) {
    if (contrast(preferred, tint) >= minInkContrast) return preferred;
    // White on a white plate has a contrast of 1, below 3, while dark ink reaches about 16.7
    // there, so dark ink is returned.
    return contrast(darkInk, tint) >= contrast(colors::white, tint) ? darkInk : colors::white;
}

}  // namespace vemora
