#pragma once

#include <string>
#include <string_view>

#include "base/color.h"
#include "base/money.h"
#include "platform/fonts.h"

namespace vemora {

inline constexpr Font fontStyle = Font::regular;
inline constexpr Font fontStyleBold = Font::medium;

inline constexpr double normalTextFieldFontSize = 30;
inline constexpr double smallFontSize = 32;
inline constexpr double normalFontSize = 36;
inline constexpr double largeFontSize = 38;

/// The gap between a seat's name and its balance.
inline constexpr double paddingByVersion = 0;

inline constexpr Color labelColor = Color::rgb(49, 19, 7);

// Each name begins with a blank, so that it can follow a word or an amount.
inline constexpr char gameName[] = " Vemora";
inline constexpr char goldName[] = " Ruvo";
inline constexpr char chipName[] = " Xu";

inline std::string currencyName(ChipType type) {
    return type == ChipType::gold ? goldName : chipName;
}

struct Theme {
    std::string_view name;
    Color backgroundColor;       ///< Panels and backdrops.
    Color accentColor;           ///< Tab bars, inner panels and button plates.
    Color warningColor;          ///< The player's own row, a selection, confirm buttons.
    Color accentHighlightColor;  ///< Pressed plates and unselected toggles.
    Color mainTextColor;

    /// "blue" for a name that no theme has.
    static const Theme& named(std::string_view name);
};

/// What a control is read at, at least, on its plate.
inline constexpr double minInkContrast = 3;
/// The ink of icons and labels on a light plate.
inline constexpr Color darkInk = Color::rgb(61, 10, 30);

/// The colour of an icon or label drawn on a plate of `tint`: plates are painted near white, so the tint is what they
/// show. `preferred` where it reads at minInkContrast or better on it; else dark ink on a light plate, white on a dark.
Color inkOn(Color tint, Color preferred = colors::white);

}  // namespace vemora
