#pragma once

#include <algorithm>
#include <cmath>

namespace vemora {

/// Fractions from 0 to 1, not premultiplied.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    /// From bytes, 0 to 255.
    static constexpr Color rgb(double red, double green, double blue) { return {red / 255, green / 255, blue / 255}; }
    static constexpr Color gray(double level) { return {level, level, level}; }

    constexpr Color withAlpha(double opacity) const { return {red, green, blue, opacity}; }
    bool operator==(const Color&) const = default;
};

/// How bright a colour looks, 0 for black to 1 for white, as the eye weighs its channels (sRGB).
inline double luminance(Color color) {
    const auto linear = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

/// How well one colour reads on the other: 1 for the same, 21 for black on white.
inline double contrast(Color one, Color other) {
    const double a = luminance(one), b = luminance(other);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace vemora
