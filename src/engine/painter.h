#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/lru_cache.h"
#include "engine/transform.h"
#include "platform/canvas.h"
#include "platform/fonts.h"

namespace vemora {

class Node;

/// Turns the display tree into a draw list. A node draws itself through it, in its own coordinates.
class Painter {
public:
    Painter(Canvas& canvas, Fonts& fonts);

    /// Fills `list` anew.
    void paint(const Node& root, const Transform& toPixels, const Box& viewport, DrawList& list);

    /// Draws a child of the node that is being drawn.
    void child(const Node& node);
    /// Narrows what the current node and its children may cover. False when nothing is left.
    bool clip(const Box& box);
    bool isOutsideClip(const Box& box) const;

    void quad(const Box& box, Color color, const std::shared_ptr<Texture>& texture = nullptr, const Box& uv = {});
    /// A convex, clockwise outline with a smooth edge. A texture is laid so that `uv` covers `box`.
    void polygon(std::span<const Vec2> outline, Color color, const std::shared_ptr<Texture>& texture = nullptr,
                 const Box& box = {}, const Box& uv = {});
    void stroke(std::span<const Vec2> outline, double width, Color color);
    void textLine(std::string_view line, Font font, double size, Vec2 topLeft, Color color);

private:
    struct State {
        Transform transform;
        double alpha = 1;
        Box clip;
    };
    struct RasterLine {
        std::shared_ptr<Texture> texture;
        Vec2 origin;
    };
    struct Ring {
        double offset;  // Outwards from the outline.
        bool isOpaque;
    };

    Rgba shade(Color color) const;
    /// Makes room in a batch and gives the index of the first vertex to come.
    int reserve(const std::shared_ptr<Texture>& texture, int vertices, int indices);
    void pixelQuad(const Transform& transform, const Box& box, Color color, const std::shared_ptr<Texture>& texture,
                   const Box& uv);
    int rings(std::span<const Vec2> outline, std::span<const Ring> rings, Color color,
              const std::shared_ptr<Texture>& texture, const Box& box, const Box& uv);
    const RasterLine& raster(std::string_view line, Font font, double pixelSize);

    Canvas& canvas_;
    Fonts& fonts_;
    LruCache<RasterLine> lines_;
    std::string key_;
    DrawList* list_ = nullptr;
    State state_;
    double displayScale_ = 1;
};

}  // namespace vemora
