#pragma once

#include "engine/group.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {

/// The colours of the painted plates, for plaques whose size follows their text.
inline constexpr Color trimColor = Color::rgb(240, 190, 70);
inline constexpr Color ivoryColor = Color::rgb(255, 243, 212);

/// Sets a wrapped text smaller until it fits, but never too small to read.
void shrinkToHeight(Text& text, double height);

/// A text that stays readable on any ground, over a black copy of itself.
Group& addShadowedText(Group& parent, Text::Options text);

/// The faint line between rows or columns, from its top-left corner: `addRule(row, {0, 0}, {width, 2})`.
Rect& addRule(Group& parent, Vec2 topLeft, Size size);

}  // namespace vemora
