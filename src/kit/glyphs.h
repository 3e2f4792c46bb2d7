#pragma once

/// Letters of the icon font, Font::icons.
namespace vemora::glyphs {

inline constexpr const char* back = "\uF053";
inline constexpr const char* forward = "\uF054";
inline constexpr const char* close = "\uF00D";
inline constexpr const char* settings = "\uF013";
inline constexpr const char* mail = "\uF003";
inline constexpr const char* history = "\uF1DA";
inline constexpr const char* people = "\uF0C0";

}  // namespace vemora::glyphs
