#pragma once

#include <memory>
#include <optional>

#include "platform/desktop/glx_window.h"
#include "platform/desktop/side_uploads.h"

struct SDL_Renderer;
struct SDL_Window;

namespace vemora {

/// Where the picture on the window is kept between frames, so that a frame repaints only the pixels that changed:
/// drawing everything again costs a software renderer several milliseconds for every blink of a caret.
enum class Keeping {
    nothing,     ///< Every frame paints every pixel: the renderer can keep no picture.
    texture,     ///< In a texture of the window's size, copied whole to the window at every frame.
    backBuffer,  ///< In the window's own back buffer, of which a frame shows only the parts that it repainted.
};

/// What the canvas may do beyond drawing whole frames, each only where the renderer in use is proven to allow it. SDL
/// may draw an X window with OpenGL through GLX or EGL, with OpenGL ES, or in software through a window texture of its
/// own; a step that holds on one of these would show stale or no pixels on another.
struct GraphicsPath {
    /// In the back buffer only for OpenGL through GLX, in the context that SDL made for the window, where the driver
    /// shows a part of the back buffer alone and left the back buffer as it was after the frames that tested it. Not at
    /// all for the software renderer.
    Keeping keeping = Keeping::texture;
    /// Only for the software renderer, whose triangle filler takes colours from outside the texture, or reads outside
    /// it, for a large triangle: such triangles are cut to the clip box, in tiles, first.
    bool cutsLargeTriangles = false;
    /// Where the renderer draws with OpenGL through SDL's own GLX context.
    std::optional<GlxWindow> glx;
    /// Only for OpenGL, where a context of another thread was seen to share the renderer's textures.
    std::unique_ptr<SideUploads> sideUploads;

    /// With the renderer's context current. Paints and shows a few dark frames.
    static GraphicsPath of(SDL_Window* window, SDL_Renderer* renderer);
};

/// Whether the back buffer still holds what the last frame drew, after it was shown, and again after the next. Paints
/// and shows two frames.
bool keepsBackBuffer(SDL_Renderer* renderer);

/// The renderer's pixels, or none where they cannot be read.
Bitmap readPixels(SDL_Renderer* renderer, const Box& area);

}  // namespace vemora
