#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"

struct SDL_Renderer;

namespace vemora {

/// Paints a draw list with the renderer, on whatever is its target.
class ListPainter {
public:
    /// With `cutsLargeTriangles`, a large triangle is cut to its clip box, in tiles, before the renderer has it.
    ListPainter(SDL_Renderer* renderer, bool isPremultiplied, bool cutsLargeTriangles = false)
        : renderer_(renderer), isPremultiplied_(isPremultiplied), cutsLargeTriangles_(cutsLargeTriangles) {}

    /// Paints every pixel afresh.
    void compose(const DrawList& list);
    /// Paints the pixels of the areas afresh.
    void compose(const DrawList& list, std::span<const Box> areas);

private:
    /// Of the vertices, in the form that the renderer blends.
    void colorVertices(const DrawList& list);
    /// The list's batches, within `area` if there is one.
    void paint(const DrawList& list, const Box* area = nullptr);
    /// Of the batch's triangles, into `clipped_` and `clippedIndices_`, cuts the large ones to the box, in tiles, and
    /// puts the corners of the rectangles that the renderer copies on the pixel grid; false when nothing needs either.
    bool fitTriangles(const DrawList& list, const DrawList::Batch& batch, std::span<const int> indices,
                      const Box& within);

    SDL_Renderer* renderer_;
    bool isPremultiplied_;
    bool cutsLargeTriangles_;
    // Of the list being painted; members only to keep their memory.
    std::vector<Rgba> colors_;
    std::vector<int> indices_;
    std::vector<Vertex> clipped_;
    std::vector<int> clippedIndices_;
    std::vector<bool> copied_;
};

}  // namespace vemora
