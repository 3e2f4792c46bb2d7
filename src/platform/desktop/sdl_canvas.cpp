/*
 * Sets up the SDL renderer for a window and passes drawing and texture calls on to the parts that
 * do the work. The constructor builds all three parts even when no renderer came about, so the
 * forwarding methods never meet an empty optional, though isReady() is then false. The blend mode
 * is settled before them, since the painter and the loader must prepare colours to match it.
 */
#include "platform/desktop/sdl_canvas.h"

#include <SDL.h>

#include "platform/desktop/ignore_leaks.h"
#include "platform/desktop/image_codec.h"
#include "platform/desktop/sdl_texture.h"
#include "platform/desktop/sdl_window.h"

namespace vemora {

SdlCanvas::SdlCanvas(SdlWindow& window, std::optional<Keeping> keeping) {
    bool isPremultiplied = false;
    GraphicsPath path;
    if (window.isOpen()) {
        [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
        // SDL reads this hint when a texture is created, so it is set before there are any.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        renderer_ = {SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer};
        window.holdItsPlace();
    }
    if (renderer_) {
        [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
        // A renderer that refuses this blend mode returns non-zero; the next line then sets the
        // one for colours that are not premultiplied, and the painter and the loader are told the
        // same.
        isPremultiplied = SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(true)) == 0;
        SDL_SetRenderDrawBlendMode(renderer_.get(), blendMode(isPremultiplied));
        path = GraphicsPath::of(window.handle(), renderer_.get());
    }
    // Comes before the picture, which keeps a reference to it.
    painter_.emplace(renderer_.get(), isPremultiplied, path.cutsLargeTriangles);
    // The caller's choice goes before the path's, yet KeptPicture takes a texture instead of the
    // back buffer where parts cannot be shown.
    picture_.emplace(renderer_.get(), *painter_, keeping.value_or(path.keeping), std::move(path.glx));
    textures_.emplace(renderer_.get(), isPremultiplied, std::move(path.sideUploads));
}

std::string SdlCanvas::describe() const {
    SDL_RendererInfo info{};
    const char* name = renderer_ && SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "no";
    // Asked anew at each call, as KeptPicture may have gone over to a texture since.
    const char* way = keeping() == Keeping::backBuffer ? "keeps the picture in the back buffer and shows its parts"
                      : keeping() == Keeping::texture  ? "keeps the picture in a texture"
                                                       : "paints every pixel of a frame";
    return std::string("Drawing with the ") + name + " renderer, which " + way +
           (textures_->fillsBeside() ? ", filling textures beside the frame" : "");
}

Size SdlCanvas::pixelSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    return {width, height};
}

void SdlCanvas::draw(const DrawList& list) {
    [[maybe_unused]] const IgnoreLeaks ofTheGraphicsDriver{};
    picture_->draw(list);
}

std::shared_ptr<Texture> SdlCanvas::loadTexture(const std::filesystem::path& file, Filter filter) {
    return textures_->loadTexture(file, filter);
}

std::optional<std::shared_ptr<Texture>> SdlCanvas::loadTextureBeside(const std::filesystem::path& file, Filter filter,
                                                                     const Box& part, const ImageBounds& bounds) {
    return textures_->loadTextureBeside(file, filter, part, bounds);
}

std::shared_ptr<Texture> SdlCanvas::loadPart(const std::filesystem::path& file, Filter filter, const Box& part,
                                             const ImageBounds& bounds) {
    return textures_->loadPart(file, filter, part, bounds);
}

void SdlCanvas::prefetch(const std::filesystem::path& file) {
    textures_->prefetch(file);
}

bool SdlCanvas::isPrefetching(const std::filesystem::path& file) const {
    return textures_->isPrefetching(file);
}

std::shared_ptr<Texture> SdlCanvas::makeTexture(const Bitmap& bitmap) {
    return textures_->makeTexture(bitmap);
}

std::optional<Bitmap> SdlCanvas::decodeImage(std::string_view bytes, const ImageBounds& bounds) {
    // Needs neither the renderer nor any other member.
    return decodePngOrJpeg(bytes, bounds);
}

}  // namespace vemora
