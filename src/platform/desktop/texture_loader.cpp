#include "platform/desktop/texture_loader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <thread>

#include "platform/desktop/desktop_files.h"
#include "platform/desktop/image_codec.h"
#include "platform/desktop/sdl_texture.h"

namespace vemora {
namespace {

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

}  // namespace

TextureLoader::TextureLoader(SDL_Renderer* renderer, bool isPremultiplied, std::unique_ptr<SideUploads> sideUploads)
    : renderer_(renderer), isPremultiplied_(isPremultiplied), side_(std::move(sideUploads)) {
    returnLargeBlocksToTheSystem();
    const auto cores = static_cast<int>(std::thread::hardware_concurrency());
    for (int decoder = std::clamp(cores / 2, 2, 6); decoder > 0; --decoder) decoders_.emplace_back();
}

// SDL keeps the message of a failed decode for each thread, which a thread that SDL did not start must free itself.
TextureLoader::~TextureLoader() {
    for (Worker& decoder : decoders_) decoder.post([] { SDL_TLSCleanup(); });
}

TextureLoader::Upload TextureLoader::convert(const Bitmap& bitmap, bool premultiply) {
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

TextureLoader::Upload TextureLoader::read(const std::filesystem::path& file, Filter filter, bool premultiply,
                                          const Box& part, const ImageBounds& bounds) {
    auto bitmap = decodePngOrJpeg(readFile(file).value_or(""), bounds);
    if (!bitmap) return {};
    if (part != Canvas::wholePicture) bitmap = cut(*bitmap, part);
    if (filter == Filter::grayscale) makeGray(*bitmap);
    return convert(*bitmap, premultiply);
}

std::shared_ptr<Texture> TextureLoader::makeEmpty(const Upload& image, bool isFilledBeside) {
    if (!image.pixels) return nullptr;
    const int width = isFilledBeside ? 1 : image.width, height = isFilledBeside ? 1 : image.height;
    SDL_Texture* handle = SDL_CreateTexture(renderer_, textureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!handle) return nullptr;
    SDL_SetTextureBlendMode(handle, blendMode(isPremultiplied_));
    return std::make_shared<SdlTexture>(handle, Size(image.width, image.height));
}

bool TextureLoader::fillBeside(Pending& pending) {
    const Upload& image = pending.image;
    if (!side_ || !image.pixels) return false;
    auto texture = makeEmpty(image, true);
    if (!texture) return false;
    pending.filledBeside = side_->fill(SdlTexture::handleOf(*texture), image.width, image.height, image.pixels.get());
    pending.texture = std::move(texture);
    return true;
}

bool TextureLoader::isFilledBeside(Pending& pending, bool waits) {
    if (!waits && pending.filledBeside.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (pending.filledBeside.get()) {
        pending.rowsDone = pending.image.height;
    } else {
        pending.texture.reset();  // Made and filled here instead.
    }
    return true;
}

std::shared_ptr<Texture> TextureLoader::upload(const Upload& image) {
    auto texture = makeEmpty(image);
    if (texture) {
        SDL_UpdateTexture(SdlTexture::handleOf(*texture), nullptr, image.pixels.get(),
                          image.width * static_cast<int>(sizeof(Rgba)));
    }
    return texture;
}

void TextureLoader::decode(const std::filesystem::path& file, std::optional<Filter> beside, const Box& part,
                           const ImageBounds& bounds) {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);  // The first use would do it, but not safely on several threads at once.
    auto promise = std::make_shared<std::promise<Upload>>();
    pending_.push_back(
        {.file = file, .beside = beside, .part = part, .bounds = bounds, .decoded = promise->get_future()});
    decoders_[nextDecoder_++ % decoders_.size()].post(
        [promise, file, part, bounds, filter = beside.value_or(Filter::none), premultiply = isPremultiplied_] {
            try {
                promise->set_value(read(file, filter, premultiply, part, bounds));
            } catch (const std::bad_alloc&) {
                promise->set_value({});  // As a damaged file.
            }
        });
}

void TextureLoader::prefetch(const std::filesystem::path& file) {
    if (!isPrefetching(file) && !prefetched_.contains(file)) decode(file, std::nullopt);
}

bool TextureLoader::isPrefetching(const std::filesystem::path& file) const {
    return std::ranges::any_of(pending_, [&](const Pending& pending) { return isPrefetchOf(pending, file); });
}

bool TextureLoader::isPrefetchOf(const Pending& pending, const std::filesystem::path& file) {
    return !pending.beside && pending.file == file;
}

void TextureLoader::fillRows(Pending& pending, int rows) {
    const Upload& image = pending.image;
    rows = std::min(rows, image.height - pending.rowsDone);
    if (pending.texture && rows > 0) {
        const SDL_Rect band{0, pending.rowsDone, image.width, rows};
        SDL_UpdateTexture(SdlTexture::handleOf(*pending.texture), &band,
                          image.pixels.get() + static_cast<std::size_t>(pending.rowsDone) * image.width,
                          image.width * static_cast<int>(sizeof(Rgba)));
    }
    pending.rowsDone += rows;
}

TextureLoader::Part TextureLoader::partOf(const Pending& pending) {
    const Box& part = pending.part;
    return {pending.file,
            pending.beside.value_or(Filter::none),
            {part.left, part.top, part.right, part.bottom},
            pending.bounds.mostPixels,
            pending.bounds.longestSide};
}

void TextureLoader::handOut(Pending& pending) {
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

void TextureLoader::StepCost::learn(double milliseconds, int pixels) {
    perPixel += (milliseconds / std::max(pixels, 1) - perPixel) / 4;
}

// A texture is filled beside the frame where it can be; otherwise the frame makes and fills it in steps.
bool TextureLoader::uploadStep(double millisecondsLeft) {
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
        Upload image = std::move(pending.image);
        pending_.pop_front();
        release(std::move(image), pending_.empty());
    }
    return true;
}

// Making a texture costs the renderer about as much as filling it, so it is a step of its own, and a step fills a band
// of about half a megabyte. What such steps cost of late tells whether the next fits in the time left.
bool TextureLoader::makeOrFill(Pending& pending, double millisecondsLeft) {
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

// Giving the pixels of a sheet back to the system costs the thread that does it milliseconds. The decoders' many
// smaller blocks stay with the allocator's arena of each thread, which keeps them for good; trimming walks every arena.
// Both are one task, so that the trim comes after the free and finds the last pixels gone.
void TextureLoader::release(Upload image, bool thenTrims) {
    if (!image.pixels && !thenTrims) return;
    decoders_[nextDecoder_++ % decoders_.size()].post(
        [pixels = std::make_shared<decltype(image.pixels)>(std::move(image.pixels)), thenTrims] {
            pixels->reset();
            if (thenTrims) malloc_trim(0);
        });
}

// A frame starts no step that is expected to run past its budget, save the first, so that every frame makes progress.
void TextureLoader::uploadPrefetched() {
    constexpr double budget = 3;
    const auto start = std::chrono::steady_clock::now();
    double left = std::numeric_limits<double>::infinity();
    while (left > 0 && uploadStep(left)) {
        left = budget - millisecondsSince(start);
    }
}

std::shared_ptr<Texture> TextureLoader::loadTexture(const std::filesystem::path& file, Filter filter) {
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
        Upload image = std::move(pending->image);
        pending_.erase(pending);
        release(std::move(image), pending_.empty());
        return texture;
    }
    return upload(read(file, filter, isPremultiplied_));
}

// A prefetch of the same picture is waited for, rather than decoded a second time.
std::optional<std::shared_ptr<Texture>> TextureLoader::loadTextureBeside(const std::filesystem::path& file,
                                                                         Filter filter, const Box& part,
                                                                         const ImageBounds& bounds) {
    if (filter == Filter::none && part == Canvas::wholePicture && bounds == ImageBounds{}) {
        if (const auto made = prefetched_.find(file); made != prefetched_.end())
            return prefetched_.extract(made).mapped();
        if (isPrefetching(file)) return std::nullopt;
    }
    const Pending asked{.file = file, .beside = filter, .part = part, .bounds = bounds};
    if (const auto made = madeBeside_.find(partOf(asked)); made != madeBeside_.end()) {
        return madeBeside_.extract(made).mapped();
    }
    const bool isOnItsWay = std::ranges::any_of(
        pending_, [&](const Pending& pending) { return pending.beside && partOf(pending) == partOf(asked); });
    if (!isOnItsWay) decode(file, filter, part, bounds);
    return std::nullopt;
}

std::shared_ptr<Texture> TextureLoader::loadPart(const std::filesystem::path& file, Filter filter, const Box& part,
                                                 const ImageBounds& bounds) {
    return upload(read(file, filter, isPremultiplied_, part, bounds));
}

std::shared_ptr<Texture> TextureLoader::makeTexture(const Bitmap& bitmap) {
    return upload(convert(bitmap, isPremultiplied_));
}

}  // namespace vemora
