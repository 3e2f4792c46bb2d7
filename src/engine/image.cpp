/*
 * Draws a picture into a node's local box, either as a quad with an optional trim over it or cut
 * to a mask's outline. A frame may hold only part of the full box, so drawing first narrows the
 * box to the kept part, and `shownBounds` reports that part on the stage. Both ask the virtual
 * `picture()`, so a subclass can choose the picture at that moment.
 */
#include "engine/image.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/painter.h"
#include "engine/pictures.h"

namespace vemora {
namespace {

// Fractions count from 0 to 1 across `whole`: 0.25 to 0.75 of a box from 10 to 210 gives 60 to
// 160.
Box partOf(const Box& whole, const Box& fractions) {
    return {whole.left + whole.width() * fractions.left, whole.top + whole.height() * fractions.top,
            whole.left + whole.width() * fractions.right, whole.top + whole.height() * fractions.bottom};
}

}  // namespace

Box keptPart(const Picture& picture, const Box& whole) {
    return picture ? partOf(whole, picture.frame()->kept) : whole;
}

// The base is built first, so it reads the picture's size before the move empties it.
Image::Image(Engine& engine, Options options)
    : Visual(engine, options.size == Size() ? options.picture.size() : options.size, options.at, options.anchor,
             options.color, options.alpha),
      picture_(std::move(options.picture)) {}

Box Image::shownBounds() const {
    return stageTransform().apply(keptPart(picture(), localBounds()));
}

void Image::setMask(std::string path, double scale) {
    mask_ = std::move(path);
    maskScale_ = scale;
}

void Image::draw(Painter& painter) const {
    const Picture shown = picture();
    if (!shown) return;
    const Box whole = localBounds();
    const Box box = partOf(whole, shown.frame()->kept);
    // A gray picture shows once it has been made.
    const auto gray = isGrayscale ? shown.sheet->grayFrame(shown.number) : std::nullopt;
    if (isGrayscale && !gray) return;
    const auto& texture = gray ? *gray->texture : shown.sheet->texture();
    const Box& uv = gray ? gray->uv : shown.frame()->uv;
    if (mask_.empty()) {
        painter.quad(box, color, texture, uv);
        if (!shown.trim) return;
        // The trim spans the whole box and takes the image's alpha, but not its tint.
        const Color untinted = colors::white.withAlpha(color.alpha);
        const auto grayTrim = isGrayscale ? shown.trim->grayFrame(1) : std::nullopt;
        if (isGrayscale && !grayTrim) return;
        return painter.quad(whole, untinted, grayTrim ? *grayTrim->texture : shown.trim->texture(),
                            grayTrim ? grayTrim->uv : shown.trim->frame(1)->uv);
    }
    // An empty box would make the painter divide by zero when it maps corners to the texture.
    if (box.isEmpty() || painter.isOutsideClip(box)) return;

    auto outline = engine().pictures().maskOutline(mask_);
    for (Vec2& point : outline) {
        point = whole.centre() + point * maskScale_;
        // Corners past the kept part are pulled to its edge, so the mask never reads beyond `uv`.
        point = {std::clamp(point.x, box.left, box.right), std::clamp(point.y, box.top, box.bottom)};
    }
    painter.polygon(outline, color, texture, box, uv);
}

}  // namespace vemora
