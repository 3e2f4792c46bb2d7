#pragma once

#include <array>
#include <vector>

#include "platform/canvas.h"

namespace vemora {

/// Whether a renderer that fills triangles in fixed point may go wrong on the triangle: SDL's software renderer takes
/// colours from outside the texture, or reads outside it, where a triangle spans more than some hundreds of pixels.
/// A triangle with a corner that is no finite number counts as large: cutting it leaves nothing to draw.
bool isLarge(const Vertex& a, const Vertex& b, const Vertex& c);
/// Whether the two triangles are the halves of one rectangle along the axes of the window and of the texture, in one
/// colour, sharing its diagonal, which SDL's software renderer copies as a rectangle rather than filling them.
bool isCopiedRectangle(const std::array<Vertex, 3>& first, const std::array<Vertex, 3>& second);

/// Appends to `vertices` the parts of the triangle within the box, in tiles small enough for any renderer, and to
/// `indices` the corners of the triangles that cover them, counted from the first of `vertices`. Places in the texture
/// and colours are interpolated along the edges, as a renderer does across the triangle.
void cutIntoTiles(const Vertex& a, const Vertex& b, const Vertex& c, const Box& box, std::vector<Vertex>& vertices,
                  std::vector<int>& indices);

}  // namespace vemora
