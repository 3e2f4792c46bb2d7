#include "platform/desktop/sdl_canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "platform/desktop/changed_area.h"
#include "platform/desktop/desktop_files.h"
#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/image_codec.h"
#include "platform/desktop/sdl_window.h"

namespace vemora {
namespace {

constexpr auto textureFormat = SDL_PIXELFORMAT_ARGB8888;  // The only one that SDL premultiplies.

class SdlTexture final : public Texture {
public:
    SdlTexture(SDL_Texture* handle, Size size) : handle_(handle, SDL_DestroyTexture), size_(size) {}

    SDL_Texture* handle() const { return handle_.get(); }
    Size size() const override { return size_; }

private:
    Owned<SDL_Texture> handle_;
    Size size_;
};

SDL_BlendMode blendMode(bool isPremultiplied) {
    if (!isPremultiplied) return SDL_BLENDMODE_BLEND;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

Rgba premultiplied(Rgba color) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * color.alpha + 127) / 255); };
    return {scale(color.red), scale(color.green), scale(color.blue), color.alpha};
}

/// Loading a sheet passes through buffers of many megabytes. Left to itself, the allocator would keep them for good.
void returnLargeBlocksToTheSystem() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
}

/// On whole pixels.
Bitmap cut(const Bitmap& whole, const Box& part) {
    const auto pixel = [](double fraction, int length, int least) {
        return std::clamp(static_cast<int>(std::lround(fraction * length)), least, length);
    };
    const int left = pixel(part.left, whole.width, 0), right = pixel(part.right, whole.width, left);
    const int top = pixel(part.top, whole.height, 0), bottom = pixel(part.bottom, whole.height, top);
    Bitmap cut{right - left, bottom - top, {}};
    cut.pixels.reserve(static_cast<std::size_t>(cut.width) * cut.height);
    for (int y = top; y < bottom; ++y) {
        const auto row = whole.pixels.begin() + static_cast<std::ptrdiff_t>(y) * whole.width;
        cut.pixels.insert(cut.pixels.end(), row + left, row + right);
    }
    return cut;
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

SDL_Rect toRect(const Box& box) {
    return {static_cast<int>(box.left), static_cast<int>(box.top), static_cast<int>(box.width()),
            static_cast<int>(box.height())};
}

}  // namespace

SdlCanvas::SdlCanvas(SdlWindow& window, std::optional<Keeping> keeping) {
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int decoder = std::clamp(cores / 2, 2, 6); decoder > 0; --decoder) decoders_.emplace_back();
    if (!window.isOpen()) return;
    [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
    returnLargeBlocksToTheSystem();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ = {SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer};
    if (!renderer_) return;
    isPremultiplied_ = SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(true)) == 0;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(isPremultiplied_));
    keeping_ = keeping.value_or(keepsBackBuffer() ? Keeping::backBuffer : Keeping::texture);
    glx_ = GlxWindow::of(window.handle());
    side_ = SideUploads::start(window.handle(), renderer_.get());
}

Size SdlCanvas::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void SdlCanvas::draw(const DrawList& list) {
    [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
    SDL_Renderer* renderer = renderer_.get();
    const bool isResized = keeping_ == Keeping::backBuffer && pictureSize_ != Size{} && pixelSize() != pictureSize_;
    if (!holdsPicture()) {
        compose(list);
        SDL_RenderPresent(renderer);
        return;
    }
    if (keeping_ == Keeping::texture) SDL_SetRenderTarget(renderer, picture_.get());
    std::vector<Box> areas;
    if (!drawn_) {
        compose(list);
    } else if (areas = changedAreas(*drawn_, list); !areas.empty()) {
        compose(list, areas);
    }
    if (keeping_ == Keeping::texture) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderCopy(renderer, picture_.get(), nullptr, nullptr);
    }
    if (keeping_ == Keeping::backBuffer && glx_ && glx_->canShowParts() && !areas.empty() && !mustShowEverything_) {
        SDL_RenderFlush(renderer);
        glx_->showParts(areas, pictureSize_);
    } else {
        SDL_RenderPresent(renderer);
    }
    if (isResized) {
        // The software renderer learns of a new size only when a frame is shown, and paints the first frame after it
        // into the old back buffer: it is painted again into the new one.
        compose(list);
        SDL_RenderPresent(renderer);
    }
    mustShowEverything_ = false;
    drawn_ = list;
}

bool SdlCanvas::holdsPicture() {
    if (keeping_ == Keeping::nothing) return false;
    const Size size = pixelSize();
    if (size == pictureSize_ && (picture_ || keeping_ == Keeping::backBuffer)) return true;
    // A new size is a new back buffer, whose pixels are undefined.
    drawn_.reset();
    pictureSize_ = size;
    if (keeping_ == Keeping::backBuffer) return true;
    picture_ = {SDL_CreateTexture(renderer_.get(), textureFormat, SDL_TEXTUREACCESS_TARGET,
                                  static_cast<int>(size.width), static_cast<int>(size.height)),
                SDL_DestroyTexture};
    if (!picture_) return false;
    // Copied pixel for pixel: nothing to blend or filter.
    SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture_.get(), SDL_ScaleModeNearest);
    return true;
}

// Two frames of different shades, each shown: a driver that takes turns between buffers, or hands out a fresh one,
// leaves the first shade or neither in the back buffer. Both are too dark to tell from the black that a window starts
// with.
bool SdlCanvas::keepsBackBuffer() {
    SDL_Renderer* renderer = renderer_.get();
    constexpr std::uint8_t last = 2;
    for (const std::uint8_t shade : {1, 2}) {
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    const Bitmap after = readPixels();
    return !after.pixels.empty() && std::ranges::all_of(after.pixels, [](Rgba pixel) {
        return pixel.red == last && pixel.green == last && pixel.blue == last;
    });
}

Bitmap SdlCanvas::capture(const DrawList& list) {
    drawn_.reset();
    compose(list);
    return readPixels();
}

Bitmap SdlCanvas::shown() {
    return glx_ ? glx_->shown(pixelSize()) : readPixels();
}

Bitmap SdlCanvas::readPixels() {
    const SDL_Rect all = toRect(Box::at({}, pixelSize()));
    Bitmap bitmap{all.w, all.h, std::vector<Rgba>(static_cast<std::size_t>(all.w) * all.h)};
    const int pitch = all.w * sizeof(Rgba);
    if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0)
        return {};
    return bitmap;
}

void SdlCanvas::compose(const DrawList& list) {
    colorVertices(list);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    paint(list);
}

void SdlCanvas::compose(const DrawList& list, std::span<const Box> areas) {
    SDL_Renderer* renderer = renderer_.get();
    colorVertices(list);
    for (const Box& area : areas) {
        // A clear would ignore the clip.
        const SDL_Rect cleared = toRect(area);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer, &cleared);
        SDL_SetRenderDrawBlendMode(renderer, blendMode(isPremultiplied_));
        paint(list, &area);
    }
}

void SdlCanvas::colorVertices(const DrawList& list) {
    colors_.clear();
    for (const Vertex& vertex : list.vertices) {
        colors_.push_back(isPremultiplied_ ? premultiplied(vertex.color) : vertex.color);
    }
}

void SdlCanvas::paint(const DrawList& list, const Box* area) {
    SDL_Renderer* renderer = renderer_.get();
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
        SDL_RenderSetClipRect(renderer, &clip);
        const Vertex& first = list.vertices[batch.firstVertex];
        SDL_RenderGeometryRaw(renderer, batch.texture ? static_cast<SdlTexture&>(*batch.texture).handle() : nullptr,
                              &first.x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&colors_[batch.firstVertex]),
                              sizeof(Rgba), &first.u, sizeof(Vertex), batch.vertexCount, indices, indexCount,
                              sizeof(int));
    }
    SDL_RenderSetClipRect(renderer, nullptr);
}

SdlCanvas::Upload SdlCanvas::convert(const Bitmap& bitmap, bool premultiply) {
    if (!fitsTexture(bitmap)) return {};
    const int width = bitmap.width, height = bitmap.height, pitch = width * sizeof(Rgba);
    auto pixels = std::make_unique_for_overwrite<std::uint32_t[]>(bitmap.pixels.size());
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch, textureFormat, pixels.get(),
                      pitch);
    if (premultiply) {
        SDL_PremultiplyAlpha(width, height, textureFormat, pixels.get(), pitch, textureFormat, pixels.get(), pitch);
    }
    return {width, height, std::move(pixels)};
}

SdlCanvas::Upload SdlCanvas::read(const std::filesystem::path& file, Filter filter, bool premultiply, const Box& part) {
    auto bitmap = decodePngOrJpeg(readFile(file).value_or(""));
    if (!bitmap) return {};
    if (part != wholePicture) bitmap = cut(*bitmap, part);
    if (filter == Filter::grayscale) makeGray(*bitmap);
    return convert(*bitmap, premultiply);
}

std::shared_ptr<Texture> SdlCanvas::makeEmpty(const Upload& image, bool isFilledBeside) {
    if (!image.pixels) return nullptr;
    const int width = isFilledBeside ? 1 : image.width, height = isFilledBeside ? 1 : image.height;
    SDL_Texture* handle = SDL_CreateTexture(renderer_.get(), textureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, blendMode(isPremultiplied_));
    return std::make_shared<SdlTexture>(handle, Size(image.width, image.height));
}

bool SdlCanvas::fillBeside(Pending& pending) {
    const Upload& image = pending.image;
    if (!side_ || !image.pixels) return false;
    auto texture = makeEmpty(image, true);
    if (!texture) return false;
    pending.filledBeside =
        side_->fill(static_cast<SdlTexture&>(*texture).handle(), image.width, image.height, image.pixels.get());
    pending.texture = std::move(texture);
    return true;
}

bool SdlCanvas::isFilledBeside(Pending& pending, bool waits) {
    if (!waits && pending.filledBeside.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (pending.filledBeside.get()) {
        pending.rowsDone = pending.image.height;
    } else {
        pending.texture.reset();  // Made and filled here instead.
    }
    return true;
}

std::shared_ptr<Texture> SdlCanvas::upload(const Upload& image) {
    auto texture = makeEmpty(image);
    if (texture) {
        SDL_UpdateTexture(static_cast<SdlTexture&>(*texture).handle(), nullptr, image.pixels.get(),
                          image.width * static_cast<int>(sizeof(Rgba)));
    }
    return texture;
}

void SdlCanvas::decode(const std::filesystem::path& file, std::optional<Filter> beside, const Box& part) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // The first use would do it, but not safely on several threads at once.
    auto promise = std::make_shared<std::promise<Upload>>();
    pending_.push_back({.file = file, .beside = beside, .part = part, .decoded = promise->get_future()});
    decoders_[nextDecoder_++ % decoders_.size()].post(
        [promise, file, part, filter = beside.value_or(Filter::none), premultiply = isPremultiplied_] {
            try {
                promise->set_value(read(file, filter, premultiply, part));
            } catch (const std::bad_alloc&) {
                promise->set_value({});  // As a damaged file.
            }
        });
}

void SdlCanvas::prefetch(const std::filesystem::path& file) {
    if (!isPrefetching(file) && !prefetched_.contains(file)) decode(file, std::nullopt);
}

bool SdlCanvas::isPrefetching(const std::filesystem::path& file) const {
    return std::ranges::any_of(pending_, [&](const Pending& pending) { return isPrefetchOf(pending, file); });
}

bool SdlCanvas::isPrefetchOf(const Pending& pending, const std::filesystem::path& file) {
    return !pending.beside && pending.file == file;
}

void SdlCanvas::fillRows(Pending& pending, int rows) {
    const Upload& image = pending.image;
    rows = std::min(rows, image.height - pending.rowsDone);
    if (pending.texture && rows > 0) {
        const SDL_Rect band{0, pending.rowsDone, image.width, rows};
        SDL_UpdateTexture(static_cast<SdlTexture&>(*pending.texture).handle(), &band,
                          image.pixels.get() + static_cast<std::size_t>(pending.rowsDone) * image.width,
                          image.width * static_cast<int>(sizeof(Rgba)));
    }
    pending.rowsDone += rows;
}

SdlCanvas::Part SdlCanvas::partOf(const Pending& pending) {
    const Box& part = pending.part;
    return {pending.file, pending.beside.value_or(Filter::none), {part.left, part.top, part.right, part.bottom}};
}

void SdlCanvas::handOut(Pending& pending) {
    if (pending.beside) {
        madeBeside_[partOf(pending)] = std::move(pending.texture);
    } else {
        prefetched_[pending.file] = std::move(pending.texture);
    }
}

namespace {

double millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double millisecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return millisecondsSince(start);
}

}  // namespace

void SdlCanvas::StepCost::learn(double milliseconds, int pixels) {
    perPixel += (milliseconds / std::max(pixels, 1) - perPixel) / 4;
}

// A texture is filled beside the frame where it can be; otherwise the frame makes and fills it in steps.
bool SdlCanvas::uploadStep(double millisecondsLeft) {
    if (pending_.empty()) return false;
    Pending& pending = pending_.front();
    if (pending.decoded.valid()) {
        if (pending.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        pending.image = pending.decoded.get();
        if (fillBeside(pending)) return true;
    }
    if (pending.filledBeside.valid() && !isFilledBeside(pending, false)) return false;
    if (!makeOrFill(pending, millisecondsLeft)) return false;
    if (!pending.texture || pending.rowsDone >= pending.image.height) {
        handOut(pending);
        release(std::move(pending.image));
        pending_.pop_front();
    }
    return true;
}

// Making a texture costs the renderer about as much as filling it, so it is a step of its own, and a step fills a band
// of about half a megabyte. What such steps cost of late tells whether the next fits in the time left.
bool SdlCanvas::makeOrFill(Pending& pending, double millisecondsLeft) {
    constexpr int bandPixels = 128 * 1024;
    const Upload& image = pending.image;
    const int pixels = image.width * image.height;
    const int rows = std::min(std::max(1, bandPixels / std::max(image.width, 1)), image.height - pending.rowsDone);
    if (!pending.texture && image.pixels) {
        if (!making_.fits(pixels, millisecondsLeft)) return false;
        making_.learn(millisecondsOf([&] { pending.texture = makeEmpty(image); }), pixels);
    } else if (pending.texture && rows > 0) {
        if (!filling_.fits(rows * image.width, millisecondsLeft)) return false;
        filling_.learn(millisecondsOf([&] { fillRows(pending, rows); }), rows * image.width);
    }
    return true;
}

// Giving the pixels of a sheet back to the system costs the thread that does it milliseconds.
void SdlCanvas::release(Upload image) {
    if (!image.pixels) return;
    decoders_[nextDecoder_++ % decoders_.size()].post(
        [pixels = std::make_shared<decltype(image.pixels)>(std::move(image.pixels))] { pixels->reset(); });
}

// A frame starts no step that is expected to run past its budget, save the first, so that every frame makes progress.
void SdlCanvas::uploadPrefetched() {
    constexpr double budget = 3;
    const auto start = std::chrono::steady_clock::now();
    double left = std::numeric_limits<double>::infinity();
    while (left > 0 && uploadStep(left)) {
        left = budget - millisecondsSince(start);
    }
}

std::shared_ptr<Texture> SdlCanvas::loadTexture(const std::filesystem::path& file, Filter filter) {
    if (filter == Filter::none && prefetched_.contains(file)) return prefetched_.extract(file).mapped();
    const auto pending =
        std::ranges::find_if(pending_, [&](const Pending& pending) { return isPrefetchOf(pending, file); });
    if (filter == Filter::none && pending != pending_.end()) {
        // Asked for before it is ready: the rest is done at once.
        if (pending->decoded.valid()) pending->image = pending->decoded.get();
        if (pending->filledBeside.valid()) isFilledBeside(*pending, true);
        if (!pending->texture) pending->texture = makeEmpty(pending->image);
        fillRows(*pending, pending->image.height);
        auto texture = std::move(pending->texture);
        release(std::move(pending->image));
        pending_.erase(pending);
        return texture;
    }
    return upload(read(file, filter, isPremultiplied_));
}

std::optional<std::shared_ptr<Texture>> SdlCanvas::loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                                     const Box& part) {
    const Pending asked{.file = file, .beside = filter, .part = part};
    if (const auto made = madeBeside_.find(partOf(asked)); made != madeBeside_.end()) {
        return madeBeside_.extract(made).mapped();
    }
    const bool isOnItsWay = std::ranges::any_of(pending_, [&](const Pending& pending) {
        return pending.beside == filter && pending.file == file && pending.part == part;
    });
    if (!isOnItsWay) decode(file, filter, part);
    return std::nullopt;
}

std::shared_ptr<Texture> SdlCanvas::loadPart(const std::filesystem::path& file, Filter filter, const Box& part) {
    return upload(read(file, filter, isPremultiplied_, part));
}

std::shared_ptr<Texture> SdlCanvas::makeTexture(const Bitmap& bitmap) {
    return upload(convert(bitmap, isPremultiplied_));
}

std::optional<Bitmap> SdlCanvas::decodeImage(std::string_view bytes) {
    return decodePngOrJpeg(bytes);
}

}  // namespace vemora
