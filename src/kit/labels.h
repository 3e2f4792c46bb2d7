#pragma once

#include "engine/group.h"
#include "engine/shape.h"
#include "engine/text.h"

namespace vemora {

/// Sets a wrapped text smaller until it fits, but never too small to read.
void shrinkToHeight(Text& text, double height);

/// A text that stays readable on any ground, over a black copy of itself.
Group& addShadowedText(Group& parent, Text::Options text);

/// The faint line between rows or columns, from its top-left corner: `addRule(row, {0, 0}, {width, 2})`.
Rect& addRule(Group& parent, Vec2 topLeft, Size size);

}  // namespace vemora
