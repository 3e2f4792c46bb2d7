/*
 * Stands in for a window's canvas by handing out textures that hold only a size and a recipe for
 * the real thing. Loading checks the picture and stores the recipe; drawing just keeps the list
 * and counts the frame. A screenshot starts an offscreen window and canvas if there is none, runs
 * the recipes of the textures in its list, and captures a copy of the list with the real textures
 * in place. Those are kept for later screenshots until a resize drops them.
 */
#include "platform/headless/headless_canvas.h"

#include <cmath>
#include <functional>
#include <map>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/image_codec.h"
#include "platform/desktop/sdl_canvas.h"
#include "platform/desktop/sdl_window.h"

namespace vemora {
namespace {

struct LazyTexture final : Texture {
    using Recipe = std::function<std::shared_ptr<Texture>(SdlCanvas&)>;

    LazyTexture(Size pixels, Recipe make) : pixels(pixels), make(std::move(make)) {}
    Size size() const override { return pixels; }

    Size pixels;
    Recipe make;
};

/// The size of the picture in `file`. One within bounds comes from outside and may be damaged behind its header: it is
/// decoded, so that it is refused as a window's canvas refuses it.
std::optional<Size> sizeWithin(const std::filesystem::path& file, const ImageBounds& bounds) {
    const auto bytes = readFile(file).value_or("");
    if (bounds == ImageBounds{}) return imageSize(bytes);
    const auto bitmap = decodePngOrJpeg(bytes, bounds);
    return bitmap ? std::optional(Size(bitmap->width, bitmap->height)) : std::nullopt;
}

}  // namespace

// The order of the members matters: the canvas is built on the window, and destruction runs
// backwards, so textures go before the canvas and the canvas before its window.
struct HeadlessCanvas::Offscreen {
    explicit Offscreen(Size pixels) : window({.size = pixels, .isOffscreen = true}) {}

    // Runs a recipe once per texture. A null result is stored as well, so a picture that failed is
    // not tried again before a resize. The cast is unchecked: a texture in the list must come from
    // a HeadlessCanvas.
    const std::shared_ptr<Texture>& realise(const std::shared_ptr<Texture>& lazy) {
        const auto [entry, isNew] = textures.try_emplace(lazy);
        if (isNew) entry->second = static_cast<LazyTexture&>(*lazy).make(canvas);
        return entry->second;
    }

    SdlWindow window;
    SdlCanvas canvas{window};
    // Weak keys let a texture end with its last user. Ordering by owner keeps an expired key in
    // its place, so it can still be found and erased.
    std::map<std::weak_ptr<Texture>, std::shared_ptr<Texture>, std::owner_less<>> textures;
};

HeadlessCanvas::HeadlessCanvas(Size pixels) : pixels_(pixels) {}
HeadlessCanvas::~HeadlessCanvas() = default;

void HeadlessCanvas::resize(Size pixels) {
    pixels_ = pixels;
    offscreen_.reset();
}

void HeadlessCanvas::draw(const DrawList& list) {
    last_ = list;
    ++framesDrawn_;
}

Bitmap HeadlessCanvas::screenshot(const DrawList& list) {
    // Mesa never frees some of what it allocates, and is unloaded before the leak check could know it by name.
    [[maybe_unused]] const IgnoreLeaks ofTheDriver{};
    if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(pixels_);
    if (!offscreen_->canvas.isReady()) return {};
    std::erase_if(offscreen_->textures, [](const auto& entry) { return entry.first.expired(); });

    DrawList real = list;
    for (auto& batch : real.batches) {
        if (!batch.texture) continue;
        batch.texture = offscreen_->realise(batch.texture);
        // A batch without a texture is passed on as it is, so one whose picture failed must draw
        // no indices, or it would pass for such a batch.
        if (!batch.texture) batch.indexCount = 0;
    }
    return offscreen_->canvas.capture(real);
}

std::shared_ptr<Texture> HeadlessCanvas::loadTexture(const std::filesystem::path& file, Filter filter) {
    loaded.push_back(file);
    return whole(file, filter);
}

std::shared_ptr<Texture> HeadlessCanvas::whole(const std::filesystem::path& file, Filter filter) {
    const auto size = imageSize(readFile(file).value_or(""));
    if (!size) return nullptr;
    return std::make_shared<LazyTexture>(*size, [=](SdlCanvas& canvas) { return canvas.loadTexture(file, filter); });
}

std::optional<std::shared_ptr<Texture>> HeadlessCanvas::loadTextureBeside(const std::filesystem::path& file,
                                                                          Filter filter, const Box& part,
                                                                          const ImageBounds& bounds) {
    loadedBeside.push_back(file);
    // No value means still loading, whereas a null pointer means that the load has failed.
    if (holdsBeside) return std::nullopt;
    if (part == wholePicture && bounds == ImageBounds{}) return whole(file, filter);
    const auto size = sizeWithin(file, bounds);
    if (!size) return nullptr;
    // Rounds the edges, not the width, so neighbouring parts meet without gap or overlap: halves
    // of a picture 101 wide get 51 and 50, where rounded widths would add up to 102.
    const Size pixels(std::round(part.right * size->width) - std::round(part.left * size->width),
                      std::round(part.bottom * size->height) - std::round(part.top * size->height));
    if (!(pixels.width > 0 && pixels.height > 0)) return nullptr;
    return std::make_shared<LazyTexture>(
        pixels, [=](SdlCanvas& canvas) { return canvas.loadPart(file, filter, part, bounds); });
}

std::shared_ptr<Texture> HeadlessCanvas::makeTexture(const Bitmap& bitmap) {
    if (!fitsTexture(bitmap)) return nullptr;
    // The recipe holds its own copy of the pixels, since it may run long after the caller's bitmap
    // is gone.
    return std::make_shared<LazyTexture>(Size(bitmap.width, bitmap.height),
                                         [bitmap](SdlCanvas& canvas) { return canvas.makeTexture(bitmap); });
}

std::optional<Bitmap> HeadlessCanvas::decodeImage(std::string_view bytes, const ImageBounds& bounds) {
    return decodePngOrJpeg(bytes, bounds);
}

}  // namespace vemora
