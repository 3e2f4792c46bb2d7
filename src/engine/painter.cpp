/*
 * Turns a tree of nodes into a list of vertices, indices and batches in display pixels. `paint`
 * sets up the state and enters the root; `child` extends transform and alpha for each node, lets
 * it draw, and puts the outer state back, which also ends any clip or fade that the node set. The
 * shapes work in the node's own coordinates and end in `reserve`, which opens a new batch when the
 * texture or clip changes. Text is rasterised line by line, kept in a cache and drawn as a
 * textured quad.
 */
#include "engine/painter.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/node.h"

namespace vemora {
namespace {

// Each cached line costs at least the 1000 that `raster` adds, so no more than 4000 lines are
// kept, however short they are.
constexpr double cachedTextPixels = 4e6;

// Rounds to the nearest step, so 0.5 gives 128. Values above 1 give 255; negative ones and NaN
// give 0, as converting those to a byte would be undefined.
std::uint8_t toByte(double fraction) {
    return fraction > 0 ? static_cast<std::uint8_t>(std::min(fraction * 255 + 0.5, 255.0)) : 0;
}

// Clockwise from the top left, with y pointing down. `edgeNormal` depends on this direction, and
// the indices in `pixelQuad` on this order.
std::array<Vec2, 4> corners(const Box& box) {
    return {Vec2(box.left, box.top), Vec2(box.right, box.top), Vec2(box.right, box.bottom), Vec2(box.left, box.bottom)};
}

// Mirrored boxes pass as well; a quarter turn does not.
bool isUpright(const Transform& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

/// Points out of a clockwise outline; zero for an edge without length.
Vec2 edgeNormal(Vec2 from, Vec2 to) {
    // The top edge from (0, 0) to (10, 0) gives (0, -1), which is up and so outwards.
    const Vec2 along = to - from;
    const double length = std::sqrt(along.x * along.x + along.y * along.y);
    return length > 1e-6 ? Vec2(along.y, -along.x) * (1 / length) : Vec2();
}

/// The step that moves both edges at a corner outwards by one unit.
Vec2 miter(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 first = edgeNormal(before, corner);
    const Vec2 second = edgeNormal(corner, after);
    // At the top right corner of a box the normals (0, -1) and (1, 0) give (1, -1). The lower
    // bound of 0.5 keeps the step at a sharp corner from growing beyond two units.
    return (first + second) * (1 / std::max(1 + first.x * second.x + first.y * second.y, 0.5));
}

/// The scale at which a text is rasterised: exact at rest, in coarse steps while a tween runs through many.
double rasterZoom(double zoom) {
    if (std::abs(zoom - 1) < 1e-3) return 1;
    // Four steps to each doubling, rounded up so that the bitmap is shrunk rather than stretched
    // between 0.5 and 4: a zoom of 1.1 is rasterised at about 1.19.
    return std::exp2(std::ceil(std::log2(std::clamp(zoom, 0.5, 4.0)) * 4) / 4);
}

}  // namespace

Painter::Painter(Canvas& canvas, Fonts& fonts) : canvas_(canvas), fonts_(fonts), lines_(cachedTextPixels) {}

void Painter::paint(const Node& root, const Transform& toPixels, const Box& viewport, DrawList& list) {
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
    list_ = &list;
    state_ = {toPixels, 1, viewport};
    // Kept apart from the nodes' own scales, so that `textLine` can tell a zoomed node from a
    // dense display.
    displayScale_ = toPixels.scale();
    child(root);
}

void Painter::child(const Node& node) {
    if (!node.isVisible || !(node.alpha > 0)) return;
    const State outer = state_;
    state_.transform = outer.transform * node.transform();
    state_.alpha *= std::min(node.alpha, 1.0);
    // A node scaled to nothing is skipped with all below it; the shapes divide by the scale.
    if (state_.transform.isInvertible()) node.draw(*this);
    state_ = outer;
}

bool Painter::clip(const Box& box) {
    const Box pixels = state_.transform.apply(box);
    // Whole pixels keep the edge of the clip sharp. A clip can only narrow the one around it, and
    // false tells the caller that nothing inside can show.
    state_.clip = state_.clip.intersection(
        {std::round(pixels.left), std::round(pixels.top), std::round(pixels.right), std::round(pixels.bottom)});
    return !state_.clip.isEmpty();
}

bool Painter::isOutsideClip(const Box& box) const {
    return state_.transform.apply(box).intersection(state_.clip).isEmpty();
}

void Painter::fade(const Box& box, bool isVertical, double start, double end) {
    const Box pixels = state_.transform.apply(box);
    const double scale = state_.transform.scale();
    const double from = isVertical ? pixels.top : pixels.left;
    const double to = isVertical ? pixels.bottom : pixels.right;
    // Replaces an outer fade instead of combining with it. For a box from 100 to 500 pixels at
    // scale 2, a start of 20 puts `fullFrom` at 140; an end of 0 leaves the far side unfaded.
    state_.fade = {.isVertical = isVertical,
                   .from = from,
                   .fullFrom = from + std::max(start, 0.0) * scale,
                   .fullTo = to - std::max(end, 0.0) * scale,
                   .to = to};
}

double Painter::Fade::share(Vec2 pixel) const {
    const double along = isVertical ? pixel.y : pixel.x;
    double share = 1;
    // With a fade from 100 to 140, a pixel at 110 keeps a quarter. The condition also prevents a
    // division by zero at a side without a fade.
    if (from < fullFrom) share *= std::clamp((along - from) / (fullFrom - from), 0.0, 1.0);
    if (fullTo < to) share *= std::clamp((to - along) / (to - fullTo), 0.0, 1.0);
    return share;
}

Vertex Painter::vertex(Vec2 pixel, Rgba color, Vec2 uv) const {
    if (state_.fade.isOn()) color.alpha = toByte(color.alpha / 255.0 * state_.fade.share(pixel));
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, static_cast<float>(uv.x),
            static_cast<float>(uv.y)};
}

Rgba Painter::shade(Color color) const {
    return {toByte(color.red), toByte(color.green), toByte(color.blue), toByte(color.alpha * state_.alpha)};
}

int Painter::reserve(const std::shared_ptr<Texture>& texture, int vertices, int indices) {
    auto& batches = list_->batches;
    // Only the last batch is ever extended, so shapes stay in the order in which they were drawn.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != state_.clip) {
        batches.push_back({.texture = texture,
                           .clip = state_.clip,
                           .firstVertex = static_cast<int>(list_->vertices.size()),
                           .firstIndex = static_cast<int>(list_->indices.size())});
    }
    batches.back().indexCount += indices;
    // Returns the count before the addition, which is the number of the first new vertex within
    // its batch: 4 for a second quad. Indices count from the batch's `firstVertex`, and the caller
    // must then append exactly what it reserved.
    return std::exchange(batches.back().vertexCount, batches.back().vertexCount + vertices);
}

void Painter::quad(const Box& box, Color color, const std::shared_ptr<Texture>& texture, const Box& uv) {
    if (color.alpha <= 0 || isOutsideClip(box)) return;
    // A turned box needs the smooth edges of a polygon; an upright one does not.
    if (!texture && !isUpright(state_.transform)) return polygon(corners(box), color);

    // A picture at its own size is moved onto the pixel grid, where it is not blurred by filtering.
    Transform transform = state_.transform;
    if (texture && isUpright(transform) &&
        std::abs(transform.xAxis.x * box.width() - texture->size().width * uv.width()) < 0.01) {
        // A corner that lands at 10.4 moves the whole quad by -0.4.
        const Vec2 corner = transform.apply(Vec2(box.left, box.top));
        transform.origin = transform.origin + Vec2(std::round(corner.x), std::round(corner.y)) - corner;
    }
    pixelQuad(transform, box, color, texture, uv);
}

void Painter::pixelQuad(const Transform& transform, const Box& box, Color color,
                        const std::shared_ptr<Texture>& texture, const Box& uv) {
    // Colours blend linearly between vertices, so a quad that reaches into a fade is cut where the fade bends.
    const Fade& fade = state_.fade;
    if (fade.isOn() && isUpright(transform)) {
        const bool isVertical = fade.isVertical;
        const Vec2 first = transform.apply(Vec2(box.left, box.top));
        const Vec2 last = transform.apply(Vec2(box.right, box.bottom));
        const double start = isVertical ? first.y : first.x;
        const double end = isVertical ? last.y : last.x;
        // The quad is cut at the first bend inside it, and both parts come back here for the
        // others. A bend at pixel 50 of a quad from 0 to 200 cuts box and `uv` alike at 0.25, so
        // the texture does not shift.
        for (const double bend : {fade.from, fade.fullFrom, fade.fullTo, fade.to}) {
            const double share = (bend - start) / (end - start);
            // The margin ignores bends on an edge, where a part has just been cut, so the
            // recursion ends. Written as a negation, it also skips the NaN that a quad without
            // length can give.
            if (!(share > 1e-6 && share < 1 - 1e-6)) continue;
            auto cut = [&](const Box& whole, double upTo, bool isFirst) {
                Box part = whole;
                double& edge = isVertical ? (isFirst ? part.bottom : part.top) : (isFirst ? part.right : part.left);
                edge = isVertical ? std::lerp(whole.top, whole.bottom, upTo) : std::lerp(whole.left, whole.right, upTo);
                return part;
            };
            pixelQuad(transform, cut(box, share, true), color, texture, cut(uv, share, true));
            return pixelQuad(transform, cut(box, share, false), color, texture, cut(uv, share, false));
        }
    }
    const int first = reserve(texture, 4, 6);
    const Rgba shaded = shade(color);
    const auto points = corners(box);
    const auto uvs = corners(uv);
    for (std::size_t i = 0; i < 4; ++i) list_->vertices.push_back(vertex(transform.apply(points[i]), shaded, uvs[i]));
    for (const int corner : {0, 1, 2, 0, 2, 3}) list_->indices.push_back(first + corner);
}

// Smooth edges are a band one pixel wide that fades from the colour to nothing. Each ring is the outline moved
// outwards; neighbouring rings are joined by triangles. The vertices of one corner lie together.
int Painter::rings(std::span<const Vec2> outline, std::span<const Ring> rings, Color color,
                   const std::shared_ptr<Texture>& texture, const Box& box, const Box& uv) {
    const auto count = static_cast<int>(outline.size());
    const auto depth = static_cast<int>(rings.size());
    // Each corner adds one vertex per ring, and two triangles for each gap between rings: four
    // corners with two rings make 8 vertices and 24 indices.
    const int first = reserve(texture, count * depth, count * (depth - 1) * 6);
    const Rgba opaque = shade(color);
    // The same colour at alpha 0, so only the alpha changes across the band.
    const Rgba faded = shade(color.withAlpha(0));

    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Vec2 point = outline[i];
        // The neighbours wrap around, as the outline is closed. A counterclockwise outline would
        // turn outwards into inwards.
        const Vec2 outwards = miter(outline[(i + count - 1) % count], point, outline[next]);
        // Taken from the corner before it is moved, so the soft band does not read the texture
        // outside `uv`. A textured outline needs a `box` with width and height.
        const Vec2 texel = !texture ? Vec2()
                                    : Vec2(std::lerp(uv.left, uv.right, (point.x - box.left) / box.width()),
                                           std::lerp(uv.top, uv.bottom, (point.y - box.top) / box.height()));
        for (const Ring& ring : rings) {
            const Vec2 pixel = state_.transform.apply(point + outwards * ring.offset);
            list_->vertices.push_back(vertex(pixel, ring.isOpaque ? opaque : faded, texel));
        }
        for (int ring = 0; ring + 1 < depth; ++ring) {
            const int here = first + i * depth + ring;
            const int there = first + next * depth + ring;
            list_->indices.insert(list_->indices.end(), {here, here + 1, there + 1, here, there + 1, there});
        }
    }
    return first;
}

void Painter::polygon(std::span<const Vec2> outline, Color color, const std::shared_ptr<Texture>& texture,
                      const Box& box, const Box& uv) {
    const auto count = static_cast<int>(outline.size());
    if (count < 3 || color.alpha <= 0) return;
    // In the node's units, so that the band is one pixel wide on the display with the true edge in
    // its middle: 0.25 at scale 2.
    const double halfPixel = 0.5 / state_.transform.scale();
    const int first =
        rings(outline, std::array{Ring{-halfPixel, true}, Ring{halfPixel, false}}, color, texture, box, uv);

    // Adds indices only. Texture and clip are unchanged since `rings`, so the batch is the same
    // and `first` still counts within it.
    reserve(texture, 0, 3 * (count - 2));
    // Fills the inner ring as a fan from its first corner, which suits convex outlines. The inner
    // vertices are two apart: four corners give the triangles 0, 2, 4 and 0, 4, 6.
    for (int i = 1; i + 1 < count; ++i)
        list_->indices.insert(list_->indices.end(), {first, first + 2 * i, first + 2 * i + 2});
}

void Painter::stroke(std::span<const Vec2> outline, double width, Color color) {
    if (outline.size() < 3 || color.alpha <= 0) return;
    const double pixel = 1 / state_.transform.scale();
    // A width of 4 with pixels of 1 gives rings at -2.5, -1.5, 1.5 and 2.5, and the middles of the
    // soft bands lie 4 apart. Below one pixel the core is 0, and a soft hairline remains.
    const double core = std::max(width - pixel, 0.0) / 2;
    const std::array band{Ring{-core - pixel, false}, Ring{-core, true}, Ring{core, true}, Ring{core + pixel, false}};
    rings(outline, band, color, nullptr, {}, {});
}

void Painter::textLine(std::string_view line, Font font, double size, Vec2 topLeft, Color color) {
    const double zoom = rasterZoom(state_.transform.scale() / displayScale_);
    // Bitmap pixels per unit of the node at the chosen zoom. The transform below divides by it, so
    // the coarse steps change the sharpness of the letters and not their size.
    const double density = displayScale_ * zoom;
    // The reference holds until the next insert into the cache, so the line is drawn before
    // another is rasterised.
    const RasterLine& drawn = raster(line, font, size * density);
    if (!drawn.texture) return;

    auto toPixels =
        state_.transform * Transform::of(topLeft - drawn.origin * (1 / density), 0, {1 / density, 1 / density});
    // On the pixel grid, the letters reach the display exactly as they were rasterised.
    if (zoom == 1 && isUpright(toPixels))
        toPixels.origin = {std::round(toPixels.origin.x), std::round(toPixels.origin.y)};
    pixelQuad(toPixels, Box::at({}, drawn.texture->size()), color, drawn.texture, {0, 0, 1, 1});
}

const Painter::RasterLine& Painter::raster(std::string_view line, Font font, double pixelSize) {
    // As a float, sizes that differ only by the rounding of a double share one entry.
    const auto sizeKey = static_cast<float>(pixelSize);
    // Size and font take a fixed number of bytes before the text, so two different lines cannot
    // make the same key.
    key_.assign(reinterpret_cast<const char*>(&sizeKey), sizeof sizeKey)
        .append(1, static_cast<char>(font))
        .append(line);
    if (const RasterLine* cached = lines_.find(key_)) return *cached;

    constexpr double overheadPixels = 1000;
    const auto [bitmap, origin] = fonts_.rasterise(font, pixelSize, line);
    // The cache gets its own copy of the key, and the miss above ensures that it is new, as
    // `insert` requires.
    return lines_.insert(key_, {canvas_.makeTexture(bitmap), origin},
                         static_cast<double>(bitmap.pixels.size()) + overheadPixels);
}

}  // namespace vemora
