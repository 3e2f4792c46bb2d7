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
    /// Lets what the current node draws next fade out towards two opposite edges of `box`, in its own coordinates:
    /// over `start` units inside its top (or left) edge and over `end` units inside its bottom (or right) edge. Only
    /// the last fade counts; lengths of 0 end it.
    void fade(const Box& box, bool isVertical, double start, double end);

    void quad(const Box& box, Color color, const std::shared_ptr<Texture>& texture = nullptr, const Box& uv = {});
    /// A convex, clockwise outline with a smooth edge. A texture is laid so that `uv` covers `box`.
    void polygon(std::span<const Vec2> outline, Color color, const std::shared_ptr<Texture>& texture = nullptr,
                 const Box& box = {}, const Box& uv = {});
    void stroke(std::span<const Vec2> outline, double width, Color color);
    void textLine(std::string_view line, Font font, double size, Vec2 topLeft, Color color);

private:
    /// Along one axis of the window, in pixels: nothing before `from`, everything from `fullFrom` to `fullTo`.
    struct Fade {
        bool isVertical = true;
        double from = 0;
        double fullFrom = 0;
        double fullTo = 0;
        double to = 0;

        bool isOn() const { return from < fullFrom || fullTo < to; }
        double share(Vec2 pixel) const;
    };
    struct State {
        Transform transform;
        double alpha = 1;
        Box clip;
        Fade fade;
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
    Vertex vertex(Vec2 pixel, Rgba color, Vec2 uv) const;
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
