#include "platform/desktop/list_painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/desktop/sdl_texture.h"
#include "platform/desktop/triangle_clip.h"

namespace vemora {
namespace {

Rgba premultiplied(Rgba color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.alpha + 127) / 255); };
    return {scale(color.red), scale(color.green), scale(color.blue), color.alpha};
}

/// Whether a triangle of a batch may paint a pixel of the area. Corners out of range are left to the renderer.
bool touches(const DrawList& list, int firstVertex, const int* corners, const Box& area) {
    const auto count = static_cast<int>(list.vertices.size()) - firstVertex;
    if (corners[0] < 0 || corners[1] < 0 || corners[2] < 0 || corners[0] >= count || corners[1] >= count ||
        corners[2] >= count) {
        return true;
    }
    const Vertex &a = list.vertices[firstVertex + corners[0]], &b = list.vertices[firstVertex + corners[1]],
                 &c = list.vertices[firstVertex + corners[2]];
    return std::max({a.x, b.x, c.x}) + 1 >= area.left && std::min({a.x, b.x, c.x}) - 1 <= area.right &&
           std::max({a.y, b.y, c.y}) + 1 >= area.top && std::min({a.y, b.y, c.y}) - 1 <= area.bottom;
}

}  // namespace

void ListPainter::compose(const DrawList& list) {
    colorVertices(list);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_);
    paint(list);
}

void ListPainter::compose(const DrawList& list, std::span<const Box> areas) {
    colorVertices(list);
    for (const Box& area : areas) {
        // A clear would ignore the clip.
        const SDL_Rect cleared = toRect(area);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_, &cleared);
        SDL_SetRenderDrawBlendMode(renderer_, blendMode(isPremultiplied_));
        paint(list, &area);
    }
}

void ListPainter::colorVertices(const DrawList& list) {
    colors_.clear();
    for (const Vertex& vertex : list.vertices) {
        colors_.push_back(isPremultiplied_ ? premultiplied(vertex.color) : vertex.color);
    }
}

void ListPainter::paint(const DrawList& list, const Box* area) {
    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    for (const auto& batch : list.batches) {
        const SDL_Rect clip = toRect(area ? batch.clip.intersection(*area) : batch.clip);
        if (batch.indexCount == 0 || SDL_RectEmpty(&clip)) continue;
        const int* indices = &list.indices[batch.firstIndex];
        int indexCount = batch.indexCount;
        if (area) {
            // Every triangle costs the renderer its copy and its setup, however little of it shows.
            indices_.clear();
            for (int index = 0; index + 2 < batch.indexCount; index += 3) {
                const int* corners = indices + index;
                if (touches(list, batch.firstVertex, corners, *area))
                    indices_.insert(indices_.end(), corners, corners + 3);
            }
            if (indices_.empty()) continue;
            indices = indices_.data();
            indexCount = static_cast<int>(indices_.size());
        }
        SDL_RenderSetClipRect(renderer_, &clip);
        SDL_Texture* texture = batch.texture ? SdlTexture::handleOf(*batch.texture) : nullptr;
        const Box within{clip.x - 1.0, clip.y - 1.0, clip.x + clip.w + 1.0, clip.y + clip.h + 1.0};
        if (cutsLargeTriangles_ && fitTriangles(list, batch, {indices, static_cast<std::size_t>(indexCount)}, within)) {
            const Vertex& first = clipped_.front();
            SDL_RenderGeometryRaw(renderer_, texture, &first.x, sizeof(Vertex),
                                  reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.u,
                                  sizeof(Vertex), static_cast<int>(clipped_.size()), clippedIndices_.data(),
                                  static_cast<int>(clippedIndices_.size()), sizeof(int));
            continue;
        }
        const Vertex& first = list.vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer_, texture, &first.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&colors_[batch.firstVertex]), sizeof(Rgba), &first.u,
                              sizeof(Vertex), batch.vertexCount, indices, indexCount, sizeof(int));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool ListPainter::fitTriangles(const DrawList& list, const DrawList::Batch& batch, std::span<const int> indices,
                               const Box& within) {
    const auto corner = [&](int index) -> const Vertex& { return list.vertices[batch.firstVertex + index]; };
    const auto isInRange = [&](const int* corners) {
        return std::all_of(corners, corners + 3, [&](int index) { return index >= 0 && index < batch.vertexCount; });
    };
    const auto triangle = [&](std::size_t index) {
        const int* corners = &indices[index];
        return std::array{corner(corners[0]), corner(corners[1]), corner(corners[2])};
    };
    // Corners out of range are left to the renderer, which refuses the batch.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3)
        if (!isInRange(&indices[index])) return false;
    const auto sharesTwoCorners = [&](std::size_t one, std::size_t other) {
        return std::count_if(&indices[one], &indices[one] + 3, [&](int corner) {
                   return std::find(&indices[other], &indices[other] + 3, corner) != &indices[other] + 3;
               }) == 2;
    };
    // Of each triangle, whether the renderer copies it as a rectangle with its neighbour: as SDL's software renderer
    // does, it pairs a triangle with the one before when that is unpaired, they share two corners and they are the
    // halves of one rectangle.
    copied_.assign(indices.size() / 3, false);
    for (std::size_t index = 3, unpaired = 0; index + 2 < indices.size(); index += 3) {
        if (unpaired + 3 == index && sharesTwoCorners(unpaired, index) &&
            isCopiedRectangle(triangle(unpaired), triangle(index))) {
            copied_[unpaired / 3] = copied_[index / 3] = true;
            unpaired = index + 3;
        } else {
            unpaired = index;
        }
    }
    const auto mustCut = [&](std::size_t index) {
        const auto [a, b, c] = triangle(index);
        return isLarge(a, b, c) && !copied_[index / 3];
    };
    const auto isOffTheGrid = [&](std::size_t index) {
        return std::any_of(&indices[index], &indices[index] + 3, [&](int at) {
            const Vertex& vertex = corner(at);
            return vertex.x != std::round(vertex.x) || vertex.y != std::round(vertex.y);
        });
    };
    bool isAny = false;
    for (std::size_t index = 0; index + 2 < indices.size() && !isAny; index += 3)
        isAny = mustCut(index) || (copied_[index / 3] && isOffTheGrid(index));
    if (!isAny) return false;

    // The batch's own vertices first, so that the triangles left whole keep their corners.
    clipped_.assign(list.vertices.begin() + batch.firstVertex,
                    list.vertices.begin() + batch.firstVertex + batch.vertexCount);
    for (int index = 0; index < batch.vertexCount; ++index) clipped_[index].color = colors_[batch.firstVertex + index];
    // SDL copies a rectangle from its corner and for its size, each cut down to whole pixels, so that a pixel may fall
    // between it and the triangles beside it. On the pixel grid it covers the pixels whose middles it holds, as a
    // filled triangle does.
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        if (!copied_[index / 3]) continue;
        for (const int at : {indices[index], indices[index + 1], indices[index + 2]}) {
            clipped_[at].x = std::round(clipped_[at].x);
            clipped_[at].y = std::round(clipped_[at].y);
        }
    }
    clippedIndices_.clear();
    for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
        const int* corners = &indices[index];
        if (!mustCut(index)) {
            clippedIndices_.insert(clippedIndices_.end(), corners, corners + 3);
            continue;
        }
        const auto colored = [&](int at) {
            Vertex vertex = corner(at);
            vertex.color = colors_[batch.firstVertex + at];
            return vertex;
        };
        cutIntoTiles(colored(corners[0]), colored(corners[1]), colored(corners[2]), within, clipped_, clippedIndices_);
    }
    return !clippedIndices_.empty();
}

}  // namespace vemora
