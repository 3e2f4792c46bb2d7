#include "platform/desktop/graphics_path.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "platform/desktop/sdl_texture.h"

namespace vemora {

GraphicsPath GraphicsPath::of(SDL_Window* window, SDL_Renderer* renderer) {
    GraphicsPath path;
    SDL_RendererInfo info{};
    // The software renderer presents through a window texture that SDL may draw with OpenGL of its own; an OpenGL ES
    // renderer may be on EGL or GLX.
    if (SDL_GetRendererInfo(renderer, &info) != 0) return path;
    // Clipped to a box, the software renderer stretches a texture by whole pixels of the texture: a box repainted
    // alone would differ from the same pixels of a whole frame.
    if (std::string_view(info.name) == "software") {
        path.keeping = Keeping::nothing;
        path.cutsLargeTriangles = true;
    }
    if (std::string_view(info.name) != "opengl") return path;
    path.glx = GlxWindow::of(window);
    if (path.glx && path.glx->canShowParts() && keepsBackBuffer(renderer)) path.keeping = Keeping::backBuffer;
    path.sideUploads = SideUploads::start(window, renderer);
    return path;
}

// Two frames of different shades, each shown: a driver that takes turns between buffers, or hands out a fresh one,
// leaves the first shade or neither in the back buffer. Both are too dark to tell from the black that a window starts
// with.
bool keepsBackBuffer(SDL_Renderer* renderer) {
    constexpr std::uint8_t last = 2;
    for (const std::uint8_t shade : {1, 2}) {
        SDL_SetRenderDrawColor(renderer, shade, shade, shade, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Bitmap after = readPixels(renderer, Box::at({}, Size(width, height)));
    return !after.pixels.empty() && std::ranges::all_of(after.pixels, [](Rgba pixel) {
        return pixel.red == last && pixel.green == last && pixel.blue == last;
    });
}

Bitmap readPixels(SDL_Renderer* renderer, const Box& area) {
    const SDL_Rect all = toRect(area);
    Bitmap bitmap{all.w, all.h, std::vector<Rgba>(static_cast<std::size_t>(all.w) * all.h)};
    const int pitch = all.w * sizeof(Rgba);
    if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), pitch) != 0) return {};
    return bitmap;
}

}  // namespace vemora
