#pragma once

#include <span>
#include <vector>

#include "platform/canvas.h"

struct SDL_Renderer;

namespace vemora {

/// Paints a draw list with the renderer, on whatever is its target.
class ListPainter {
public:
    ListPainter(SDL_Renderer* renderer, bool isPremultiplied)
        : renderer_(renderer), isPremultiplied_(isPremultiplied) {}

    /// Paints every pixel afresh.
    void compose(const DrawList& list);
    /// Paints the pixels of the areas afresh.
    void compose(const DrawList& list, std::span<const Box> areas);

private:
    /// Of the vertices, in the form that the renderer blends.
    void colorVertices(const DrawList& list);
    /// The list's batches, within `area` if there is one.
    void paint(const DrawList& list, const Box* area = nullptr);

    SDL_Renderer* renderer_;
    bool isPremultiplied_;
    // Of the list being painted; members only to keep their memory.
    std::vector<Rgba> colors_;
    std::vector<int> indices_;
};

}  // namespace vemora
