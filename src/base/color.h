#pragma once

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

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace vemora
