#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace vemora::art {

/// A colour, each channel from 0 to 1.
struct Ink {
    double r = 0, g = 0, b = 0, a = 1;

    [[nodiscard]] constexpr Ink alpha(double value) const { return {r, g, b, value}; }
    [[nodiscard]] constexpr Ink mixed(Ink other, double share) const {
        return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a};
    }
    [[nodiscard]] constexpr Ink lighter(double share) const { return mixed({1, 1, 1}, share); }
    [[nodiscard]] constexpr Ink darker(double share) const { return mixed({0, 0, 0}, share); }
};

constexpr Ink rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

/// One colour or a gradient. A gradient spans the bounds of whatever shape it fills.
struct Paint {
    enum class Kind { Down, Across, Slant, Radial };
    struct Stop {
        double at;
        Ink ink;
    };

    Paint(Ink ink);
    Paint(Kind kind, std::vector<Stop> stops);
    /// Evenly spaced colours.
    Paint(Kind kind, std::initializer_list<Ink> inks);

    Kind kind = Kind::Down;
    std::vector<Stop> stops;
    /// The bright spot of a radial gradient, as shares of the bounds.
    double focusX = 0.5, focusY = 0.5;
};

Paint down(std::initializer_list<Ink> inks);
Paint across(std::initializer_list<Ink> inks);
/// From the top left to the bottom right.
Paint slant(std::initializer_list<Ink> inks);
/// From the focus outwards.
Paint radial(std::initializer_list<Ink> inks, double focusX = 0.5, double focusY = 0.5);
/// The colour, lit from above.
Paint shaded(Ink ink);
Paint goldLeaf();
Paint silverLeaf();

namespace ink {
inline constexpr Ink white = rgb(0xffffff), black = rgb(0x000000), ivory = rgb(0xfff8e7), clear = rgb(0, 0);
inline constexpr Ink night = rgb(0x1e040e), burgundy = rgb(0x3d0a1e), wine = rgb(0x8a0037), red = rgb(0xd21f2b);
inline constexpr Ink paleGold = rgb(0xfff2b8), gold = rgb(0xf5c244), deepGold = rgb(0xb5741a), umber = rgb(0x421a05);
inline constexpr Ink felt = rgb(0x0c6358), green = rgb(0x2ea043), blue = rgb(0x1f6fd0), violet = rgb(0x7a2fc0);
inline constexpr Ink orange = rgb(0xf07c14), pink = rgb(0xf0508c), slate = rgb(0x6d6672), silver = rgb(0xc9d0da);
}  // namespace ink

}  // namespace vemora::art
